// BaseCharacter's line-up: loading it, showing it on the HUD, and switching between its members.

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/BaseCharacter.h"
#include "match/hud/CharHub.h"
#include "match/hud/Hub.h"
#include "match/hud/InGameGUI.h"
#include "skills/effects/FighterEffectSpam.h"
#include "skills/interface/FxHero.h"

namespace vq {
namespace {

constexpr float kFallSeconds = 1.0f;
constexpr float kArrivalSeconds = 0.4f;

/// Ordinary enemies wear their chapter's rank.
ERank BadgeRank(const BaseCharInfo& slot) {
    if (slot.isHero) return ConfigDataManager::Hero(slot.charId).getRank();
    if (GameManager::I().isFinalBoss(CampaignSelection::LevelSelected())) {
        return ConfigDataManager::Enemy(slot.charId).rank;
    }
    // The chapter index is clamped to the ranks that exist: -1 gives rank 0, and an index past SSS
    // gives SSS.
    return ERank(std::clamp(CampaignSelection::MapSelected(), 0, int(ERank::SSS)));
}

/// The match context's team is led by whoever is fighting; the former leader takes that member's place.
void MakeLeader(const BaseCharInfo& slot) {
    GameManager& match = GameManager::I();
    if (slot.isHero) {
        // The old leader is stored in the newcomer's place before the lead is overwritten. With a
        // team of 4, 7, 9 and member 9 coming in, the third place becomes 4 and the team reads 9,
        // 7, 4.
        if (match.player2() == slot.charId) match.SetPlayer2(match.player());
        if (match.player3() == slot.charId) match.SetPlayer3(match.player());
        match.SetPlayer(slot.charId);
    } else {
        if (match.npc2 == slot.charId) match.npc2 = match.npc;
        if (match.npc3 == slot.charId) match.npc3 = match.npc;
        match.npc = slot.charId;
    }
}

}  // namespace

void BaseCharacter::LoadCharInfo(const std::vector<int>& charIds, bool isHero) {
    const bool reservesAreCharged = TutorialFlags::isTutorial() || (!isHero && IsTeamBattle());
    baseCharInfos.clear();
    for (int charId : charIds) {
        BaseCharInfo slot = BaseCharInfo::Load(charId, isHero);
        // The list is still empty for the first member, who therefore keeps the loaded ki; those
        // behind start full, in a tutorial on both sides and otherwise just for an enemy team.
        if (reservesAreCharged && !baseCharInfos.empty()) slot.ki = slot.maxKI;
        baseCharInfos.push_back(std::move(slot));
    }
}

void BaseCharacter::InitHub(bool isPlayer) {
    hub = isPlayer ? InGameGUI::I().p1Hub : InGameGUI::I().p2Hub;
    if (!IsTeamBattle()) return;
    // Slot 0 is fighting, so the first button shows slot 1, the second slot 2; a button beyond the
    // line-up is left as it is.
    for (int i = 0; i < Count(hub->charHubs); ++i) ShowOnButton(hub->charHubs[i], i + 1);
}

void BaseCharacter::ShowActiveChar() {
    const BaseCharInfo& slot = currentCharInfo();
    OnUpdateHP();
    SetKI(slot.ki);
    if (hub) hub->SetAvatar(slot.charId, slot.isHero);
    ShowRank(BadgeRank(slot));
}

void BaseCharacter::ShowRank(ERank rank) {
    if (hub) hub->SetRank(rank);
    if (fxHero) fxHero->OnShow(rank);
}

void BaseCharacter::SwitchChar(int id) {
    if (!InRange(id, baseCharInfos) || !baseCharInfos[id].IsAlive()) return;
    // The index changes first, because the display, the leader, the buttons and OnCharSwitched all
    // work on the current member. If id is already active, the effect and redraw still run, but
    // leader and buttons stay.
    const int previous = std::exchange(currentChar, id);
    effectSpam->SpawnFxChangeHero(Position());
    ShowActiveChar();
    if (IsTeamBattle() && previous != id) {
        MakeLeader(currentCharInfo());
        SwapTeamButtons(previous);
    }
    OnCharSwitched();
}

void BaseCharacter::ShowOnButton(CharHub& button, int slot) {
    if (!InRange(slot, baseCharInfos)) return;
    const BaseCharInfo& member = baseCharInfos[slot];
    button.Show(slot, member.charId, member.HpShare(), member.isHero, {this, &BaseCharacter::SwitchChar});
}

void BaseCharacter::SwapTeamButtons(int previous) {
    if (!hub) return;
    for (CharHub& button : hub->charHubs) {
        // The button that showed the newcomer takes the member who left: with 0 fighting and 1 and
        // 2 on the buttons, calling 2 leaves 1 and 0. For a hero every button then starts its
        // delay, not just the one swapped.
        if (button.charSlot == currentChar) ShowOnButton(button, previous);
        if (currentCharInfo().isHero) button.StartDelay();
    }
}

void BaseCharacter::RedrawTeamButtons() {
    if (!hub || !IsTeamBattle()) return;
    // Each button keeps its slot; showing it again reads the member's health share anew.
    for (CharHub& button : hub->charHubs) ShowOnButton(button, button.charSlot);
}

void BaseCharacter::OnOutOfHP() {
    // While a replacement is under way, running out of health again starts neither a second
    // replacement nor a death.
    if (isSwitchWenDead) return;
    // The search runs from the front of the line-up, not from the fallen member: if 1 falls while
    // 0 and 2 live, 0 comes in.
    const auto next = std::ranges::find_if(baseCharInfos, &BaseCharInfo::IsAlive);
    if (!IsTeamBattle() || next == baseCharInfos.end()) return OnDead();
    StartSequence(IEReborWithChar(int(next - baseCharInfos.begin())));
}

// Replaces a fallen member while the fight is held. The dead state lasts through the fall and the
// arrival, 1.4 seconds together once a running skill of the opponent has ended. The flag is
// cleared and the controls return after the newcomer has gone to idle.
Sequence BaseCharacter::IEReborWithChar(int slot) {
    isSwitchWenDead = true;
    HoldFight();
    // A loop, since a wait gives up a step even when the skill is already over.
    if (_oppenent->isStrongSkill) {
        while (_oppenent->isStrongSkill) co_await NextFrame();
        HoldFight();  // The end of that skill has brought the controls back.
    }
    RebornWithCharStart();
    co_await Seconds(kFallSeconds);
    SwitchChar(slot);
    RebornWithCharEnter();
    co_await Seconds(kArrivalSeconds);
    RebornWithCharComplete();
    isSwitchWenDead = false;
    ResumeFight();
}

}  // namespace vq
