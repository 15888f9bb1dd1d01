#pragma once

#include "menus/campaign/ChapterListView.h"
#include "menus/campaign/MapScrollItem.h"

namespace vq {

/// A chapter's card in the 3v3 list. Its team is the campaign table's.
using Map3vs3ScrollItem = MapScrollItem;

/// The boss teams as a list of chapter cards. The arena has taken its place, and it has no screen index.
class Select3vs3View : public ChapterListView {
public:
    static void describe(Schema<Select3vs3View>& schema);

    void Awake() override;
    void Setup(std::shared_ptr<ViewParams> params) override;
    void SelectMap(const Map3vs3ScrollItem& card);

private:
    int ShowCards(bool isNewTrack) override;
};

}  // namespace vq
