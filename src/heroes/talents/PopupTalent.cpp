/*
 * Sells a talent upgrade and plays the roulette that reveals it. OnUpgrade checks the offer, the
 * slot and the coins; OnRandomTalent then draws and stores the result before the first step of the
 * light, so the animation decides nothing. IESpin walks the light to the drawn node, shows the new
 * level and reopens the dialog for input. Meanwhile isSpin makes OnUpgrade, Close and LoadUpgrade
 * hold back. Setup subscribes to item changes and OnDisable unsubscribes.
 */
#include "heroes/talents/PopupTalent.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/talents/TalentNode.h"
#include "heroes/talents/TalentText.h"
#include "match/guides/TutorialView1.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {
namespace {

constexpr float kLitScale = 1.2f;
constexpr float kScaleSeconds = 0.06f;
// Each half is one dimming or one lighting, so six make three blinks. An even count ends on a lit
// node.
constexpr int kBlinkHalves = 6;
constexpr Color kShortOfCoins{1, 0.25f, 0.25f, 1};
constexpr Color kAffordable{1, 1, 1, 1};

int Price() {
    return ConfigDataManager::configTalentData().UpgradeCoin();
}

}  // namespace

VQ_COMPONENT(PopupTalent);

void PopupTalent::describe(Schema<PopupTalent>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(tfButtonBack, tfContent, btnUpgrade, imgUpgrade, objCoin, txtCoinUpgrade, txtUpgradeNoti);
    VQ_FIELDS(talentNodes, needle, objSpinning, tutorial, spinMaxTime, spinMinTime, maxRound);
    VQ_FIELDS(objTalentUpgrade, imgBGTalentUpgrade, imgIconTalentUpgrade, txtTitleTalentUpgrade, txtLevelTalentUpgrade,
              txtInfoTalentUpgrade, txtOldValueTalentUpgrade, txtValueTalentUpgrade);
    VQ_HANDLERS(OnUpgrade, Close, CloseResult);
}

void PopupTalent::Setup(std::shared_ptr<DialogParams>) {
    CloseResult();
    tutorial->OnShow();
    // OnDisable leaves isSpin alone, so it is cleared here; a flag left over from an interrupted
    // spin would block both upgrading and closing.
    SetSpinning(false);
    for (const Ref<TalentNode>& node : talentNodes) {
        node->Show();
        node->OnScale(1, 0);
    }
    DataManager::I().OnItemChange.Subscribe(this, &PopupTalent::LoadUpgrade);
}

void PopupTalent::WalkIn() {
    BaseDialog::WalkIn();
    LoadUpgrade();
}

void PopupTalent::WalkOut() {
    BaseDialog::WalkOut();
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
}

void PopupTalent::OnDisable() {
    // Only the pending display is dropped. The level was stored when the talent was drawn, and the
    // next Setup draws it through node->Show().
    _targetId.reset();
    DataManager::I().OnItemChange.Unsubscribe(this);
    StopFollowingLanguage();
    BaseDialog::OnDisable();
}

void PopupTalent::Close() {
    PlayClick();
    if (!isSpin) object().SetActive(false);
}

void PopupTalent::CloseResult() {
    SetActive(objTalentUpgrade, false);
}

void PopupTalent::LoadUpgrade() {
    // An item change during the spin must not redraw the price and count early; IESpin calls this
    // again once the flag is cleared.
    if (isSpin) return;
    const DataManager& player = DataManager::I();
    const bool isFree = tutorial->isTutorialRunning;
    // The price turns red only when coins are the one thing missing. Without a free slot the
    // button is grey and the price stays white.
    const bool isShort = !isFree && player.CanUpgradeTalent() && player.zeni() < Price();
    imgUpgrade->grey = !player.CanUpgradeTalent();
    txtCoinUpgrade->color = isShort ? kShortOfCoins : kAffordable;
    txtCoinUpgrade->SetText(isFree ? Localize("Menu.Free") : ToText(Price()));
    SetActive(objCoin, !isFree);
    txtUpgradeNoti->SetText(Localize("Talent.Upgraded", player.GetTalentUpgradeCount()));
}

void PopupTalent::OnUpgrade() {
    if (isSpin) return;
    // An accepted tutorial offer comes first because it is free: it skips the slot and coin checks
    // and the payment below.
    if (tutorial->TakeOffer()) return OnRandomTalent();
    DataManager& player = DataManager::I();
    if (!player.CanUpgradeTalent()) return ExplainNoSlot();
    const int price = Price();
    if (player.zeni() < price) return OpenShop(ShopPanel::COINS);
    // The price of this upgrade: the roulette stores the level, which raises the next one's.
    OnRandomTalent();
    player.SpendZeni(price, "PopupTalent_ButtonUpgrade");
}

void PopupTalent::ExplainNoSlot() {
    const DataManager& player = DataManager::I();
    // Both numbers are passed one higher than stored: level 4 on map 2 gives 5 and 3.
    const std::string text = Localize("Talent.NextLevel", player.LevelCurrent() + 1, player.MapCurrent() + 1);
    DialogManager::I().ShowToolTip(btnUpgrade->object().Position(), Localize("Talent.ToContinue"), text, {}, 0);
}

void PopupTalent::OnRandomTalent() {
    // Set before anything is stored or paid, so that an item change raised by either finds
    // LoadUpgrade already held back.
    SetSpinning(true);
    _targetId = GameManager::I().RandomTalentID();
    // The drawn id is an index into talentNodes, and the talent stored is the one set on that
    // node. The same index steers the light, so the two can't differ.
    DataManager::I().UpgradeTalent(talentNodes[*_targetId]->talent);
    StartSequence(IESpin(*_targetId));
    StartSequence(PlaySounSpin());
}

void PopupTalent::SetSpinning(bool value) {
    isSpin = value;
    SetActive(objSpinning, value);
    for (const Ref<TalentNode>& node : talentNodes) node->btnTalent->interactable = !value;
}

// Speeds up for one lap, runs at spinMinTime, then slows down for one lap. With 9 nodes, the
// default 5 rounds and target 4, the fast part ends at step 49 and the slow lap at 58, and 58 % 9
// is 4 again. The slow part must stay a whole lap, or the light would stop on another node.
Sequence PopupTalent::IESpin(int target) {
    const int nodes = Count(talentNodes);
    const float delta = (spinMaxTime - spinMinTime) / static_cast<float>(nodes);
    steps = 0;
    // The last spin left several turns on the needle. Bringing -2320 down to -160 lets it swing
    // back to the top without unwinding them.
    needle->angle = std::remainder(needle->angle, 360.0f);
    tween::Rotate(*needle, 0, spinMaxTime / 2).SetEase(Ease::OutBack);
    OnScaleNode(0, true);
    co_await Seconds(spinMaxTime);
    // Starts at 1 because the wait above was already the slowest beat, on node 0.
    for (int i = 1; i < nodes; ++i) co_await Step(spinMaxTime - delta * static_cast<float>(i));
    while (steps < maxRound * nodes + target) co_await Step(spinMinTime);
    for (int i = 0; i < nodes; ++i) co_await Step(spinMinTime + delta * static_cast<float>(i));
    for (int half = 0; half < kBlinkHalves; ++half) {
        OnScaleNode(target, half % 2 == 1);
        co_await Seconds(spinMinTime);
    }
    // Must run before the flag is cleared, since a new upgrade would overwrite _targetId.
    ShowUpgrade();
    ShowTalentUpgrade(target);
    co_await Seconds(1);
    OnScaleNode(target, false);
    SetSpinning(false);
    LoadUpgrade();
}

Sequence PopupTalent::PlaySounSpin() {
    co_await Seconds(1);
    AudioManager::I().PlaySound(MenuSoundIndex::SPIN);
}

Wait PopupTalent::Step(float seconds) {
    OnScaleNode(steps, false);
    OnScaleNode(++steps, true);
    // The angle grows past a full turn instead of wrapping, so the needle keeps turning one way
    // when the light passes node 0. With 9 nodes each step is -40 degrees.
    const float angle = -360.0f * static_cast<float>(steps) / static_cast<float>(Count(talentNodes));
    tween::Kill(*needle);
    // At full speed the steps join into an even turn; slower ones overshoot a little and settle,
    // like a ticking wheel.
    tween::Rotate(*needle, angle, seconds).SetEase(seconds > spinMinTime ? Ease::OutBack : Ease::Linear);
    return Seconds(seconds);
}

void PopupTalent::OnScaleNode(int id, bool up) {
    talentNodes[id % Count(talentNodes)]->OnScale(up ? kLitScale : 1, kScaleSeconds);
}

void PopupTalent::ShowUpgrade() {
    // Taking the value out shows it at most once, and after OnDisable has reset it nothing
    // happens.
    if (const std::optional<int> drawn = std::exchange(_targetId, std::nullopt)) talentNodes[*drawn]->ShowUpgrade();
}

void PopupTalent::ShowTalentUpgrade(int id) {
    const TalentNode& node = *talentNodes[id];
    const ConfigTalentData& table = ConfigDataManager::configTalentData();
    // This is already the raised level, counted from 0. A stored 3 is shown as level 4, with the
    // table's values for 2 and 3 as old and new; a stored 0 asks the table for -1.
    const int level = DataManager::I().GetTalentLevel(node.talent);
    SetActive(objTalentUpgrade, true);
    AudioManager::I().PlaySound(MenuSoundIndex::UNLOCK);
    imgBGTalentUpgrade->sprite = node.spBgNormal;
    imgIconTalentUpgrade->sprite = node.spIconNormal;
    txtLevelTalentUpgrade->SetText(ToText(level + 1));
    txtTitleTalentUpgrade->SetText(ToUpper(talent_text::Title(node.talent)));
    txtInfoTalentUpgrade->SetText(talent_text::Info(node.talent));
    txtOldValueTalentUpgrade->SetText(talent_text::Figure(node.talent, table.GetTalentValue(node.talent, level - 1)));
    txtValueTalentUpgrade->SetText(talent_text::Figure(node.talent, table.GetTalentValue(node.talent, level)));
}

}  // namespace vq
