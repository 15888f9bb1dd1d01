#pragma once

#include <vector>

#include "data/Enums.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class HeroUIManager;
class Image;

/// The rank gallery: a hero as it looks at each of its grades, to page through.
class InforRankDialog : public BaseDialog {
public:
    /// One slot.
    struct HeroData {
        static void describe(Schema<HeroData>& schema);

        void OnShowHero(int hero, ERank grade, int rankUps, bool isLocked) const;
        void OnDiableHero() const;
        void Focus(bool isFocused) const;

        Ref<HeroUIManager> heroUI;
        Ref<Image> imgLock;
        Ref<Image> imgrank;
        Ref<Object> objMe;
        Ref<Object> objRank;
    };

    static void describe(Schema<InforRankDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkIn() override;
    void OnGoTo(int index);
    void OnNext() { Page(1); }
    void OnPrev() { Page(-1); }
    void OnBack();

private:
    void Page(int step);

    std::vector<HeroData> heroes;
    std::vector<float> pos;  ///< The strip's x for each slot in focus.
    Ref<Object> rectTf;
    Refs<Image> elemental;
    Ref<Button> btnNext;
    Ref<Button> btnPrev;
    Ref<Button> btnBack;
    Ref<Text> txtName;
    int idHero = 0;
    int totalRank = 0;
    int index_start = 0;  ///< The slot in focus.
};

}  // namespace vq
