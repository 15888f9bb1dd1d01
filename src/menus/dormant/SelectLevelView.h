#pragma once

#include <vector>

#include "platform/core/Shared.h"
#include "shell/views/View.h"

namespace vq {

class SelectLevelGroup;
class Text;
class TutorialView1;

/// The selected chapter's level map on a screen of its own, as the older campaign flow had it.
class SelectLevelView : public View {
public:
    static void describe(Schema<SelectLevelView>& schema);

    /// The enemies of the map shown last. The campaign's own list is another.
    static std::vector<int>& ListEnemyId() { return Shared<Enemies>().ids; }

    void Setup(std::shared_ptr<ViewParams> params) override;
    void WalkedIn() override;
    void WalkedOut() override;
    void Update() override;
    void OnDisable() override;
    void OnBack() override;

    void OnShopHero();
    void OnLevelSelected(int level);
    void OnSelectBackground(int) {}

private:
    struct Enemies {
        std::vector<int> ids;
    };

    void OfferChapterPack();

    Ref<Object> tfMap;
    Ref<Object> topui;
    Ref<Object> objShop;
    Ref<Object> tfButtonBack;
    Ref<Text> txtNameView;
    Ref<Text> txtStarCollect;
    Ref<TutorialView1> tutorialView;
    Ref<SelectLevelGroup> currenLevelGroup;
};

}  // namespace vq
