/*
 * Flies owed goods to their counters as icons and pays them off piece by piece. `Fly` splits the
 * sum into a shared claim, the icons' callbacks keep that claim alive, and `Land` pays a share as
 * each one arrives. `inAir` holds only weak references, for `IsFlying` to consult. Once `OnQuit`
 * has disabled the manager, `Fly` pays directly instead.
 */
#include <algorithm>

#include "data/player/DataManager.h"
#include "platform/core/Random.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Owed.h"
#include "shell/dialogs/DialogManager.h"
#include "skills/interface/Fx_ClampItem.h"

namespace vq {
namespace {

constexpr int kMostPieces = 10;
constexpr int kScatter = 50;
constexpr float kFlightSeconds = 1;
constexpr float kSecondsBetweenPieces = 0.05f;

}  // namespace

const DialogManager::Flight DialogManager::kFlights[]{
    {CurrencyType::ZENIE, &DialogManager::fxClaimCoin, &DialogManager::vtTargetCoin},
    {CurrencyType::GEM, &DialogManager::fxClaimDiamond, &DialogManager::vtTargetDiamond},
    {CurrencyType::TICKET_SPIN, &DialogManager::fxClaimTicketSpin, &DialogManager::vtTargetTicketSpin},
    {CurrencyType::ENERGY, &DialogManager::fxClaimDogtag, &DialogManager::vtTargetDogtag},
};

void DialogManager::OnQuit() {
    // Disabled before paying, so a `Fly` called from here on pays at once and launches no icons.
    SetEnabled(false);
    DataManager::I().PayAllOwed();
}

void DialogManager::Fly(const Owed& goods, Vec2 from, Action oneDone, Action allDone) {
    const int owed = goods.Owing();
    if (owed <= 0) return;
    // After the quit notice nothing would land, yet closing popups still pay.
    if (!Enabled()) return goods.PayOff();
    const Flight* flight = std::ranges::find(kFlights, goods.Content().kind, &Flight::kind);
    // A kind outside the table still runs both callbacks, once each; the early returns above run
    // neither.
    if (flight == std::end(kFlights)) {
        goods.PayOff();
        oneDone();
        allDone();
        return;
    }
    // Never more pieces than units, so a share is at least 1. Of 23 owed, ten icons fly with a
    // unit of 2: nine pay 18 and the last pays the remaining 5.
    const int pieces = std::min(owed, kMostPieces);
    const auto claim =
        std::make_shared<Claim>(Claim{goods, pieces, owed / pieces, std::move(oneDone), std::move(allDone)});
    std::erase_if(inAir, [](const std::weak_ptr<Claim>& earlier) { return earlier.expired(); });
    inAir.push_back(claim);
    for (int i = 0; i < pieces; ++i) {
        const Vec2 offset{static_cast<float>(VisualRandom().Range(-kScatter, kScatter)),
                          static_cast<float>(VisualRandom().Range(-kScatter, kScatter))};
        const float delay = static_cast<float>(i) * kSecondsBetweenPieces;
        Instantiate(this->*flight->effect, &object())
            .Get<Fx_ClampItem>()
            .OnRun(from + offset, this->*flight->target, kFlightSeconds, delay, {this, [this, claim] { Land(*claim); }},
                   1);
    }
}

bool DialogManager::IsFlying(const Owed& goods) const {
    // Goods without a number cannot be told apart: two of them would compare equal here.
    if (goods.Number() == OwedNumber::None) return false;
    return std::ranges::any_of(inAir, [&goods](const std::weak_ptr<Claim>& flight) {
        const std::shared_ptr<Claim> claim = flight.lock();
        return claim && claim->piecesLeft > 0 && claim->goods.Number() == goods.Number();
    });
}

void DialogManager::Land(Claim& claim) {
    // Counted down before the callbacks, so that in the last ones `IsFlying` no longer counts this
    // claim.
    const bool isLast = --claim.piecesLeft == 0;
    if (isLast) {
        claim.goods.PayOff();
    } else {
        claim.goods.PayOff(claim.unit);
    }
    AudioManager::I().PlaySound(MenuSoundIndex::COIN);
    claim.oneDone();
    if (isLast) claim.allDone();
}

}  // namespace vq
