/*
 * Runs a screen of snapping chapter cards with a switch between two tracks. OnSelectDif stores the
 * track, lets the subclass lock or open the cards through ShowCards, and scrolls to the chapter
 * that it answers. A change of selection in the list comes back through OnSelectItem, which names
 * the chapter, marks its card and passes it to OnCardFocused.
 */
#include "menus/campaign/ChapterListView.h"

#include "data/match/GameManager.h"
#include "menus/campaign/CampaignRules.h"
#include "menus/campaign/MapScrollItem.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"

namespace vq {

void ChapterListView::describe(Schema<ChapterListView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(mapScrollItems, magnetic, txtChapterName, imgButtonEasy, imgButtonHard, spriteButtonDefault_Easy,
              spriteButtonSelect_Easy, spriteButtonDefault_Hard, spriteButtonSelect_Hard, spriteButtonLock_Hard,
              objSelectEasy, objSelectHard, objLockHard, tfBack);
    VQ_HANDLERS(OnSelectDif, OnGotoMap);
}

void ChapterListView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().KeepMusicPlaying(MusicIndex::MENU);
    // Subscribed before OnSelectDif, so that a selection made by its scroll is heard.
    magnetic->onSelectionChanged.Subscribe(this, &ChapterListView::OnSelectItem);
    OnSelectDif(GameManager::I().dif());
}

void ChapterListView::WalkedOut() {
    View::WalkedOut();
    magnetic->onSelectionChanged.Unsubscribe(this);
}

void ChapterListView::OnBack() {
    GoBackTo(ViewIndex::MenuView);
}

void ChapterListView::OnSelectDif(int dif) {
    if (dif == kHardTrack && isLockedHard) {
        // The inner call takes the normal path, so this goes only one level deep, and the screen
        // is on a valid track before the message appears.
        OnSelectDif(kNormalTrack);
        ShowMessage(Localize("Other.NotificationSelectMode"));
        return;
    }
    const int track = dif == kHardTrack ? kHardTrack : kNormalTrack;
    // Compared before SetDif overwrites the old track; ShowCards in turn relies on the new one
    // being stored.
    const bool isNewTrack = track != GameManager::I().dif();
    GameManager::I().SetDif(track);
    ShowTrackButtons(track == kHardTrack);
    OnGotoMap(ShowCards(isNewTrack));
}

void ChapterListView::ShowTrackButtons(bool isHard) {
    const Sprite& restingHard = isLockedHard ? spriteButtonLock_Hard : spriteButtonDefault_Hard;
    imgButtonEasy->sprite = isHard ? spriteButtonDefault_Easy : spriteButtonSelect_Easy;
    imgButtonHard->sprite = isHard ? spriteButtonSelect_Hard : restingHard;
    SetActive(objSelectEasy, !isHard);
    SetActive(objSelectHard, isHard);
    SetActive(objLockHard, isLockedHard);
}

void ChapterListView::OnGotoMap(int chapter) {
    magnetic->ScrollTo(chapter);
}

void ChapterListView::OnSelectItem() {
    const int chapter = magnetic->Selected();
    AudioManager::I().PlaySound(MenuSoundIndex::CHAR_SELECTED);
    txtChapterName->SetText(Localize("Other.Chapter", chapter + 1));
    for (const Ref<MapScrollItem>& card : mapScrollItems) card->SetFocused(card->mapId == chapter);
    // Looks the card up by position, while the line above matches by mapId, so the cards must
    // stand in mapId order.
    OnCardFocused(*mapScrollItems.at(chapter));
}

void ChapterListView::RefuseChapter(int wayBack) {
    const bool isHard = GameManager::I().dif() != kNormalTrack;
    // `wayBack` is captured by value, as OK is pressed after this call has returned.
    ShowOption(Localize(isHard ? "Other.NotificationSelectMode" : "Other.NotificationSelectMap"), Localize("Other.OK"),
               {this, [this, wayBack] { OnGotoMap(wayBack); }});
}

}  // namespace vq
