/*
 * Runs the calendar page. Show works out today's tile from the number of days played, paints the
 * tiles and sets a timer that claims the gift a second later. A claim from that timer and one from
 * the template's handler both pass through OnClaim, where the collected flag in DataManager lets a
 * day pay only once. Back hides the page and may bring up a sale. Between these steps Update keeps
 * rewriting the labels, and a language change repaints the tiles.
 */
#include "shop/gifts/PopupDailyGift.h"

#include <functional>

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "heroes/HeroGrowth.h"
#include "heroes/ranks/PopupUnlock.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "shell/common/Navigation.h"
#include "shop/gifts/DailyItemUI.h"
#include "shop/offers/RandomSale.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {
namespace {

using Type = PopupDailyGift::TypeItem;

constexpr const char* kSource = "PopupDailyGift";
constexpr const char* kSeenKey = "first.hero3";
constexpr float kClaimDelay = 1;
constexpr int kFirstHeroFragments = 2;
constexpr int kLevelOfSales = 3;
constexpr Color kCountdownColor = Color::Hex(0xffd23a);

/// What a hero day gives in place of a new hero, which its tile shows and its claim hands out: to a player who owns
/// every hero, the fragments of the one that the draw would fall on. None while there is a hero to draw.
std::optional<Reward> HeroDayFragments() {
    const std::optional<int> hero = GameManager::I().KnownHeroUnlock();
    return hero ? FragmentsInPlaceOf(*hero) : std::nullopt;
}

/// Owes the day's goods, or hands out its hero, and answers what then shows them.
std::function<void()> Give(const PopupDailyGift::DailyItem& item) {
    // A hero day has two outcomes, and HandOut gets a hero number in both: the one whose fragments
    // the tile shows, or else the one that RandomHeroUnlock returns.
    if (item.typeItem == Type::RANDOM_HERO) {
        const std::optional<Reward> fragments = HeroDayFragments();
        const int hero = fragments ? fragments->id : GameManager::I().RandomHeroUnlock();
        // The capture runs HandOut here and now. The returned function only shows the result, so
        // the caller can save the claim in between.
        return [given = HandOut(hero)] { ShowHandedOut(given); };
    }
    return [goods = item.AsReward().Owe(kSource)] { ShowReward(goods, true); };
}

}  // namespace

VQ_COMPONENT(PopupDailyGift);

void PopupDailyGift::DailyItem::describe(Schema<DailyItem>& schema) {
    VQ_FIELDS(typeItem, value, itemLevel);
}

// The fragments of hero 0 come in a fixed number and ignore `value`. The default serves coins;
// Give and LookOf branch off a hero day before they would get here with one.
Reward PopupDailyGift::DailyItem::AsReward() const {
    switch (typeItem) {
        case Type::GEM: return Reward::Gems(value);
        case Type::COMMON_KEY: return {CurrencyType::KEY_COMMON, value};
        case Type::EPIC_KEY: return {CurrencyType::KEY_EPIC, value};
        case Type::HERO_0: return Reward::Fragments(0, kFirstHeroFragments);
        case Type::STONE: return Reward::Stones(itemLevel, value);
        default: return Reward::Coins(value);
    }
}

void PopupDailyGift::describe(Schema<PopupDailyGift>& schema) {
    VQ_FIELDS(dailyItems, dailyItemUIs, spriteItem);
    VQ_HANDLERS(OnClaim, Back, OnShowCoinPacks, OnShowGemPacks);
}

DailyItemUI::Look PopupDailyGift::LookOf(const DailyItem& item) const {
    if (item.typeItem == Type::RANDOM_HERO) {
        if (const std::optional<Reward> fragments = HeroDayFragments()) {
            return {fragments->Icon(), fragments->amount, Localize("DailyGift.HeroFragments", fragments->Name()), true};
        }
    }
    // Apart from stones, the sprite is found by the number of the enum, so `spriteItem` must
    // follow the order of TypeItem: a gem takes entry 1. A hero day that still has a hero to draw
    // also ends up here.
    const Sprite icon =
        item.typeItem == Type::STONE ? item.AsReward().Icon() : spriteItem.at(static_cast<size_t>(item.typeItem));
    return {icon, item.value};
}

void PopupDailyGift::Show() {
    object().SetActive(true);
    // The stored key limits this timer reset to the first time the page is ever shown.
    if (Prefs().GetInt(kSeenKey, 0) == 0) {
        Prefs().SetInt(kSeenKey, 1);
        CurrentUser::main()._SaleHeroSchedule.OnResetTimer();
    }
    DataManager& data = DataManager::I();
    // Comes before `playedDay` and the collected flag are read, so that both are seen as they
    // stand after the check for a new day.
    data.CheckResetNewDay();
    // With seven days, a `playedDay` of 6 gives the last tile, 7 the first again and 9 the third;
    // a negative count is taken as 0. The list must not be empty, since its length is the divisor.
    _giftId = std::max(0, data.saveData.playedDay) % Count(dailyItems);
    ShowDays();
    Update();
    // No check is needed here for a day already collected, because OnClaim returns at once in that
    // case.
    After(kClaimDelay, [this] { OnClaim(); });
}

void PopupDailyGift::ShowDays() {
    using State = DailyItemUI::State;
    const bool isTaken = DataManager::I().isCollectDailyGift();
    for (int day = 0; day < Count(dailyItems); ++day) {
        // With `_giftId` 2, days 0 and 1 are done and day 2 is today's until it is taken, then
        // done as well. There must be at least as many tiles as days.
        const bool isDone = day < _giftId || (day == _giftId && isTaken);
        dailyItemUIs.at(day)->Show(isDone           ? State::Done
                                   : day == _giftId ? State::Today
                                                    : State::Later,
                                   LookOf(dailyItems[day]));
    }
}

void PopupDailyGift::OnEnable() {
    Shared<Localization>().onLanguageChanged.Subscribe(this, &PopupDailyGift::ShowDays);
}

void PopupDailyGift::OnDisable() {
    Shared<Localization>().onLanguageChanged.Unsubscribe(this);
}

void PopupDailyGift::OnClaim() {
    if (DataManager::I().isCollectDailyGift()) return;
    // Owed and marked collected in this one step, before anything shows the day: a tile or a dialog that fails then
    // loses nothing.
    const std::function<void()> show = Give(dailyItems[_giftId]);
    DataManager::I().SetIsCollectDailyGift(true);
    // Remembered for Back, which uses it up when it brings the sale.
    isCollected = true;
    dailyItemUIs.at(_giftId)->Claimed();
    show();
}

void PopupDailyGift::Back() {
    object().SetActive(false);
    // Below the level for sales the flag stays set, so a later closing can still bring the sale
    // that this claim earned.
    if (!isCollected || GameManager::I().GetTotalLevel() < kLevelOfSales) return;
    isCollected = false;
    ShowRandomSale();
}

void PopupDailyGift::Update() {
    const bool isTaken = DataManager::I().isCollectDailyGift();
    for (int day = 0; day < Count(dailyItemUIs); ++day) {
        // Once today's gift is taken, the next tile counts down in place of its day number. After
        // the last day no tile matches, and each keeps its number.
        if (isTaken && day == _giftId + 1) {
            dailyItemUIs[day]->SetLabel(CurrentUser::main()._OnedaySchedule.GetTimerMinutesAndHour(), kCountdownColor);
        } else {
            dailyItemUIs[day]->SetLabel(Localize("DailyGift.Day", day + 1), kWhite);
        }
    }
}

void PopupDailyGift::OnShowCoinPacks() {
    OpenShop(ShopPanel::COINS);
}

void PopupDailyGift::OnShowGemPacks() {
    OpenShop(ShopPanel::GEMS);
}

}  // namespace vq
