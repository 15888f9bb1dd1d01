#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/scene/Object.h"
#include "shell/views/View.h"

namespace vq {

class ClipPlayer;
class FxHero;
class Image;
class Skeleton;
class Text;

/// The versus splash: the fighters face each other for a moment before the battle loads.
class PrepareFightView : public View {
public:
    /// One fighter's place.
    struct CharUI {
        static void describe(Schema<CharUI>& schema);

        void Show(const std::string& name, const std::string& skin, ERank grade) const;
        void ShowHero(int id) const;
        void ShowEnemy(int id) const;

        Ref<Object> objChar;
        Ref<Skeleton> spineChar;
        Ref<FxHero> fxHero;
        Ref<Text> txtName;
        Ref<Image> imgRank;
    };

    static void describe(Schema<PrepareFightView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;

private:
    Sequence Effect();
    void ShowFighters() const;
    void EnterBattle();

    std::vector<CharUI> p1UIs;
    std::vector<CharUI> p2UIs;
    Ref<ClipPlayer> formation;  ///< Places the leaders: "Duel" or "Teams".
};

}  // namespace vq
