/*
 * Runs the merge and split pages of soul stones on two benches, of which `isMerge` picks the one
 * in use. A tap on a listed stone arrives through the shared event and fills the bench, or empties
 * it when there is no kind to turn the stone into. `Work` reads the kind back from the bench,
 * checks stones and gems, spends both and passes the result to the reward dialog.
 */
#include "heroes/converter/MergeSplitStone.h"

#include "data/player/DataManager.h"
#include "heroes/converter/ItemStone.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/BaseDialog.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {
namespace {

constexpr int kGemsPerKind = 10;
constexpr std::string_view kHighestKindKey = "Other.WarningSoulMaximum";
constexpr std::string_view kLowestKindKey = "Other.WarningSoul\035Minimum";  // The table's key has this separator.

}  // namespace

void StoneBench::describe(Schema<StoneBench>& schema) {
    VQ_FIELDS(group, sources, targets, txtGem, skeleton);
}

int StoneBench::Kind() const {
    // The first source slot is the only record of the choice, so a bench needs at least one
    // source.
    return sources.front()->ID;
}

void StoneBench::Fill(int kind, int targetKind, int price) const {
    const int held = DataManager::I().GetStone(kind);
    // Slots count up to the number held: with two slots and one stone, `held > 0` shows 1 in the
    // first and `held > 1` fails, so the second shows 0 and is faded.
    for (int i = 0; i < Count(sources); ++i) sources[i]->OnShow(kind, held > i ? 1 : 0);
    for (const Ref<ItemStone>& target : targets) target->OnShow(targetKind, 1);
    txtGem->SetText(ToText(price));
    skeleton->Play("update");
}

void StoneBench::Empty() const {
    for (const Ref<ItemStone>& slot : sources) slot->OnReset();
    for (const Ref<ItemStone>& slot : targets) slot->OnReset();
    txtGem->SetText("-");
    skeleton->Play("off");
}

VQ_COMPONENT(MergeSplitStone);

void MergeSplitStone::describe(Schema<MergeSplitStone>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(itemStones, merge, split, baseGem);
    VQ_HANDLERS(OnMerge, OnSplit);
}

Event<int>& MergeSplitStone::OnSelected() {
    struct Selection {
        Event<int> event;
    };
    return Shared<Selection>().event;
}

void MergeSplitStone::OnEnable() {
    // Changes are heard only while enabled, so the list is drawn afresh here to catch up with
    // earlier ones.
    DrawList();
    DataManager::I().OnItemChange.Subscribe(this, &MergeSplitStone::DrawList);
    OnSelected().Subscribe(this, &MergeSplitStone::OnSelectStone);
}

void MergeSplitStone::OnDisable() {
    DataManager::I().OnItemChange.Unsubscribe(this);
    OnSelected().Unsubscribe(this);
}

void MergeSplitStone::OnShow(bool merges) {
    object().SetActive(true);
    isMerge = merges;
    SetActive(merge.group, isMerge);
    SetActive(split.group, !isMerge);
    Mark(-1);
    // `Bench()` depends on `isMerge`, so this has to come after the mode is set.
    Bench().Empty();
}

void MergeSplitStone::DrawList() {
    for (const Ref<ItemStone>& item : itemStones) item->OnShow();
}

void MergeSplitStone::Mark(int kind) {
    for (const Ref<ItemStone>& item : itemStones) item->OnSelectedCard(item->ID == kind);
}

void MergeSplitStone::OnSelectStone(int kind) {
    Mark(kind);
    const int target = TargetKind(kind);
    // Merging aims one kind up and splitting one kind down. Splitting kind 0 gives -1, and merging
    // the last kind gives `kStoneKinds`; both fall outside the range. The bench is then emptied,
    // so `Kind()` is -1 and `Work` refuses.
    if (target >= 0 && target < Reward::kStoneKinds) return Bench().Fill(kind, target, Price(kind));
    Bench().Empty();
    ShowMessage(Localize(isMerge ? kHighestKindKey : kLowestKindKey));
}

int MergeSplitStone::Price(int kind) const {
    // With `baseGem` at 30, kind 0 costs 30 gems and kind 2 costs 30 + 10 * 2 = 50. The source
    // kind sets the price, in both directions.
    return baseGem + kGemsPerKind * kind;
}

std::string_view MergeSplitStone::Refusal() const {
    const DataManager& player = DataManager::I();
    const int kind = Bench().Kind();
    // This check comes first because the stone count and the price below need a real kind.
    if (kind < 0) return "Other.ChooseSoul";
    if (player.GetStone(kind) < Count(Bench().sources)) return "Other.NotEnoughSoul";
    return player.diamond() < Price(kind) ? "Other.NotEnoughGem" : "";
}

void MergeSplitStone::Work() {
    if (const std::string_view refusal = Refusal(); !refusal.empty()) {
        PlayClick();
        ShowMessage(Localize(refusal));
        return;
    }
    // Spending is tagged with the source kind and the reward with the target: merging kind 1
    // spends under "Merge_Stone_1" and pays under "Merge_Stone_2".
    const auto tag = [this](int kind) { return Format("{0}_Stone_{1}", isMerge ? "Merge" : "Split", kind); };
    const int kind = Bench().Kind();
    const int target = TargetKind(kind);
    DataManager& player = DataManager::I();
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    player.SpendDiamond(Price(kind), tag(kind));
    player.SpendStone(kind, Count(Bench().sources), tag(kind));
    player.UpdateDailyMission(isMerge ? TypeMission::MERGE : TypeMission::SPLIT, 1);
    BaseDialog* reward = ShowReward(StoneDialogParams(target, Count(Bench().targets), tag(target)));
    if (reward) reward->onClose.SubscribeOnce(this, &MergeSplitStone::OnRewardClosed);
}

void MergeSplitStone::OnRewardClosed() {
    const int kind = Bench().Kind();
    if (!IsLive() || kind < 0) return;
    // With enough stones left, the same kind is chosen again, which redraws the slots from the new
    // count and leaves the bench ready for another round.
    if (DataManager::I().GetStone(kind) >= Count(Bench().sources)) return OnSelectStone(kind);
    Bench().Empty();
}

}  // namespace vq
