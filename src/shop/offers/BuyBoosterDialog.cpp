/*
 * Sells one booster and returns the player to the fight's preparation. Setup takes the booster
 * from the parameters and fills in its texts and price. OnGem and OnVideo differ only in the
 * payment: both end in SwitchOn, which sets the booster's flag in GameManager and hides the
 * dialog. WalkOut then opens the pre-fight dialog that suits the kind of battle.
 */
#include "shop/offers/BuyBoosterDialog.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"

namespace vq {
namespace {

constexpr int kBasePrice = 50;
constexpr int kPricePerChapter = 10;

}  // namespace

VQ_COMPONENT(BuyBoosterDialog);

void BuyBoosterDialog::describe(Schema<BuyBoosterDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(txtName, txtEffect, txtDescription, txtPrice, btnBack, btnGem, btnVideo, imgIcon, sprites);
    VQ_HANDLERS(OnGem, OnVideo, OnBack);
}

int BuyBoosterDialog::Price() {
    // The price rises with the current map: 50 gems at map 0, 80 at map 3.
    return kBasePrice + kPricePerChapter * DataManager::I().MapCurrent();
}

void BuyBoosterDialog::Setup(std::shared_ptr<DialogParams> params) {
    // Without parameters of this type the dialog keeps the booster it had before, which is damage
    // at first.
    if (const auto wanted = ParamsAs<BuyBoosterParams>(params)) boosterType = wanted->boosterType;
    ShowBooster();
    txtPrice->SetText(ToText(Price()));
    BaseDialog::Setup(params);
}

void BuyBoosterDialog::ShowBooster() {
    imgIcon->sprite = sprites.at(size_t(boosterType));
    // Ki is described as a full refill and has no percentage, so it returns before one is looked
    // up.
    if (boosterType == BoosterType::KI) {
        return Describe(Localize("Heroes.KI"), Localize("Other.FullKi"), Localize("Other.BuyBoosterDesc3"));
    }
    const float percent = BoostPercent(boosterType);
    // The effect line gets the bare number, the description the text with its percent sign.
    const std::string share = Format("{0}%", percent);
    if (boosterType == BoosterType::HP) {
        Describe(Localize("Other.HealthPoint"), Localize("PreFight.Health", percent),
                 Localize("Other.BuyBoosterDesc2", share));
    } else {
        Describe(Localize("Heroes.Damage"), Localize("PreFight.Damage", percent),
                 Localize("Other.BuyBoosterDesc1", share));
    }
}

void BuyBoosterDialog::Describe(const std::string& name, const std::string& effect, const std::string& description) {
    txtName->SetText(ToUpper(name));
    txtEffect->SetText(effect);
    txtDescription->SetText(description);
}

// Reopening the pre-fight dialog here, and not in the handlers, covers a purchase and a plain step
// back alike.
void BuyBoosterDialog::WalkOut() {
    BaseDialog::WalkOut();
    const bool isTeamFight = IsTeamBattle();
    DialogManager::Show(isTeamFight ? DialogIndex::BoosterDialog3vs3 : DialogIndex::BoosterDialog);
}

// Names the booster as well as the dialog, so gem spending and videos are reported separately for
// each booster.
std::string BuyBoosterDialog::Source() const {
    return "BuyBoosterDialog_" + std::string(EnumName(boosterType));
}

void BuyBoosterDialog::OnGem() {
    PlayClick();
    // The price is worked out anew at the tap. Having exactly that many gems is enough.
    if (DataManager::I().diamond() < Price()) {
        ShowNotEnough(CurrencyType::GEM, {}, "Other.OK");
        return;
    }
    DataManager::I().SpendDiamond(Price(), Source());
    SwitchOn();
}

void BuyBoosterDialog::OnVideo() {
    PlayClick();
    AdsManager::I().ShowRewardBasedVideo(Source(), {this, &BuyBoosterDialog::OnVideoClosed});
}

void BuyBoosterDialog::OnVideoClosed(bool isRewarded) {
    // A video without a reward changes nothing, and the dialog stays open for another try.
    if (!isRewarded) return;
    DataManager::I().SaveGameData();
    SwitchOn();
}

void BuyBoosterDialog::SwitchOn() {
    // The flags are picked by the number of the enum, so their order must match BoosterType, as
    // that of `sprites` must. A number past the end throws instead of setting a wrong flag.
    constexpr std::array kFlags{&GameManager::BoostPower, &GameManager::BoostHp, &GameManager::BoostKi};
    GameManager::I().*kFlags.at(size_t(boosterType)) = true;
    // The dialog may no longer be showing when a video ends. The booster is switched on all the
    // same, and only the hiding is skipped.
    if (isShow) DialogManager::Hide(this);
}

void BuyBoosterDialog::OnBack() {
    BackOutOfDialog();
}

}  // namespace vq
