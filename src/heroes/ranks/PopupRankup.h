#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class HeroUIManager;
class Image;

/// Sets a hero beside what a rank-up would make of it, and takes the price in soul stones and gems.
class PopupRankup : public BaseDialog {
public:
    /// One of the two columns.
    struct InforRankup {
        static void describe(Schema<InforRankup>& schema);

        void OnShow(int id) const;

        bool isCurrentRank = false;
        Ref<HeroUIManager> heroui;
        Ref<Image> imgRank;
        Refs<Image> elemental;
        Ref<Text> txtLevel;
        Ref<Text> txtDamage;
        Ref<Text> txtKI;
        Ref<Text> txtHP;
        Ref<Text> txtSpeed;
    };

    static void describe(Schema<PopupRankup>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkIn() override;
    void WalkOut() override;
    void OnRankup();
    void OnBack();

private:
    void OnShowTextPriceColor();

    InforRankup heroCurrent;
    InforRankup heroNext;
    Ref<Image> imgStoneRequire;
    Ref<Image> imgProgressStone;
    Ref<Text> txtStoneRequire;
    Ref<Object> objUP;  ///< There are stones enough.
    Ref<Text> txtGemRequire;
    int IDHero = 0;
};

}  // namespace vq
