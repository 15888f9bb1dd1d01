#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/core/Random.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "skills/interface/Fx_ClampItem.h"

namespace vq {
namespace {

constexpr int kMostPieces = 10;
constexpr int kScatter = 50;
constexpr float kFlightSeconds = 1;
constexpr float kSecondsBetweenPieces = 0.05f;

}  // namespace

void DialogManager::OnClaimCoin(int value, std::string location, Vec2 from, Vec2 to, Action oneDone, Action allDone) {
    const auto credit = [location](int share) { DataManager::I().AddZeni(share, location); };
    Fly(fxClaimCoin, from, to, {.credit = credit, .owed = value, .oneDone = oneDone, .allDone = allDone});
}

void DialogManager::OnClaimDiamond(int value, std::string location, Vec2 from, Vec2 to, Action oneDone,
                                   Action allDone) {
    const auto credit = [location](int share) { DataManager::I().AddDiamond(share, location); };
    Fly(fxClaimDiamond, from, to, {.credit = credit, .owed = value, .oneDone = oneDone, .allDone = allDone});
}

void DialogManager::OnClaimTicketSpin(int value, std::string location, Vec2 from, Vec2 to, Action oneDone,
                                      Action allDone) {
    const auto credit = [location](int share) { DataManager::I().AddTicketSpin(share, location); };
    Fly(fxClaimTicketSpin, from, to, {.credit = credit, .owed = value, .oneDone = oneDone, .allDone = allDone});
}

void DialogManager::OnClaimDogtag(int value, Vec2 from, Vec2 to, Action oneDone, Action allDone) {
    const auto credit = [](int share) { CurrentUser::main().lifeSystem.AddLife(share); };
    Fly(fxClaimDogtag, from, to, {.credit = credit, .owed = value, .oneDone = oneDone, .allDone = allDone});
}

void DialogManager::OnQuit() {
    SetEnabled(false);
    for (const std::shared_ptr<Claim>& claim : std::exchange(claims, {})) claim->credit(std::exchange(claim->owed, 0));
}

void DialogManager::Fly(const Prefab& effect, Vec2 from, Vec2 to, Claim claim) {
    if (claim.owed <= 0) return;
    // After the quit notice nothing would land, yet closing popups still pay.
    if (!Enabled()) return claim.credit(claim.owed);
    claim.piecesLeft = std::min(claim.owed, kMostPieces);
    claim.unit = claim.owed / claim.piecesLeft;
    const auto flying = claims.emplace_back(std::make_shared<Claim>(std::move(claim)));
    for (int i = 0; i < flying->piecesLeft; ++i) {
        const Vec2 offset{static_cast<float>(Random().Range(-kScatter, kScatter)),
                          static_cast<float>(Random().Range(-kScatter, kScatter))};
        const float delay = static_cast<float>(i) * kSecondsBetweenPieces;
        Instantiate(effect, &object())
            .Get<Fx_ClampItem>()
            .OnRun(from + offset, to, kFlightSeconds, delay, {this, [this, flying] { Land(*flying); }}, 1);
    }
}

void DialogManager::Land(Claim& claim) {
    const bool isLast = --claim.piecesLeft == 0;
    const int share = isLast ? claim.owed : claim.unit;
    claim.owed -= share;
    std::erase_if(claims, [](const std::shared_ptr<Claim>& other) { return other->owed == 0; });
    claim.credit(share);
    AudioManager::I().PlaySound(MenuSoundIndex::COIN);
    claim.oneDone();
    if (isLast) claim.allDone();
}

}  // namespace vq
