#pragma once

#include "platform/render/Sprite.h"
#include "shell/views/View.h"

namespace vq {

class Image;
class MapScrollItem;
class SnapList;
class Text;

/// A screen with the chapters' cards on a snapping list, and a switch between the two tracks.
class ChapterListView : public View {
public:
    static void describe(Schema<ChapterListView>& schema);

    void WalkedIn() override;
    void WalkedOut() override;
    void OnBack() override;

    void OnSelectDif(int dif);
    virtual void OnGotoMap(int chapter);

protected:
    /// Locks and opens the cards for the stored track, and answers the chapter to go to.
    virtual int ShowCards(bool isNewTrack) = 0;
    /// A card has come to the middle.
    virtual void OnCardFocused(MapScrollItem& /*card*/) {}
    /// Says why a chapter is locked; OK leads to `wayBack`.
    void RefuseChapter(int wayBack);

    Refs<MapScrollItem> mapScrollItems;
    Ref<SnapList> magnetic;
    bool isLockedHard = false;

private:
    void ShowTrackButtons(bool isHard);
    void OnSelectItem();

    Ref<Text> txtChapterName;
    Ref<Object> tfBack;
    Ref<Image> imgButtonEasy;
    Ref<Image> imgButtonHard;
    Sprite spriteButtonDefault_Easy{"ui/button:quiet"};
    Sprite spriteButtonSelect_Easy{"ui/button:buy"};
    Sprite spriteButtonDefault_Hard{"ui/button:quiet"};
    Sprite spriteButtonSelect_Hard{"ui/button:alert"};
    Sprite spriteButtonLock_Hard{"ui/button:disabled"};
    Ref<Object> objSelectEasy;
    Ref<Object> objSelectHard;
    Ref<Object> objLockHard;
};

}  // namespace vq
