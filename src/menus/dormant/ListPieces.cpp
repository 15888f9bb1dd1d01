/*
 * Implements a level button, a holder for the parts of a scrolling list, and a trial of a snapping
 * list. The level button is filled by OnShow, which also connects its press; the answer then
 * depends on the unlocked flag stored there.
 */
#include "menus/dormant/ListPieces.h"

#include "menus/dormant/SelectLevelView.h"
#include "platform/core/Log.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Prompts.h"

namespace vq {

VQ_COMPONENT(LevelItem);
VQ_COMPONENT(MapScroll);
VQ_COMPONENT(TestScrollview);

void LevelItem::describe(Schema<LevelItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(imgSelected, objUnlocked, txtLevel, btnSelected);
}

void LevelItem::OnShow(int level, bool unlocked, SelectLevelView* view) {
    // Switched on first, so that a button hidden earlier can be used again.
    object().SetActive(true);
    Level = level;
    isUnlocked = unlocked;
    owner = view;
    // Levels count from zero but are shown from one: level 0 reads "1".
    txtLevel->SetText(ToText(level + 1));
    SetActive(objUnlocked, unlocked);
    btnSelected->Listen(*this, "OnPlay", [this] { OnPlay(); });
}

void LevelItem::OnSelected(bool isSelected) {
    imgSelected->SetEnabled(isSelected);
}

void LevelItem::OnPlay() {
    PlayClick();
    // Returning here keeps the locked message below for levels that aren't open.
    if (isUnlocked) return AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    ShowMessage(Localize("Story.LevelLocked"));
}

void MapScroll::describe(Schema<MapScroll>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(scrollRect, content, layout);
}

void TestScrollview::describe(Schema<TestScrollview>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(magnetic);
}

void TestScrollview::Start() {
    constexpr int kFirstShown = 3;
    // Subscribed before ScrollTo, so that a selection change caused by that first scroll is logged
    // too.
    magnetic->onSelectionChanged.Subscribe(
        this, [this] { LogDebug("{}_{}", magnetic->SelectedItem()->name, magnetic->Selected()); });
    magnetic->ScrollTo(kFirstShown);
}

}  // namespace vq
