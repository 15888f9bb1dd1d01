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
    const int ticket = DataManager::I().Owe(CurrencyType::ZENIE, 0, value, location);
    Fly(CurrencyType::ZENIE, from, to, {.ticket = ticket, .oneDone = oneDone, .allDone = allDone});
}

void DialogManager::OnClaimDiamond(int value, std::string location, Vec2 from, Vec2 to, Action oneDone,
                                   Action allDone) {
    const int ticket = DataManager::I().Owe(CurrencyType::GEM, 0, value, location);
    Fly(CurrencyType::GEM, from, to, {.ticket = ticket, .oneDone = oneDone, .allDone = allDone});
}

void DialogManager::OnClaimTicketSpin(int value, std::string location, Vec2 from, Vec2 to, Action oneDone,
                                      Action allDone) {
    const int ticket = DataManager::I().Owe(CurrencyType::TICKET_SPIN, 0, value, location);
    Fly(CurrencyType::TICKET_SPIN, from, to, {.ticket = ticket, .oneDone = oneDone, .allDone = allDone});
}

void DialogManager::OnClaimDogtag(int value, Vec2 from, Vec2 to, Action oneDone, Action allDone) {
    const int ticket = DataManager::I().Owe(CurrencyType::ENERGY, 0, value, "");
    Fly(CurrencyType::ENERGY, from, to, {.ticket = ticket, .oneDone = oneDone, .allDone = allDone});
}

void DialogManager::FlyOwed(CurrencyType kind, int ticket, Vec2 from, Action oneDone, Action allDone) {
    switch (kind) {
        case CurrencyType::ZENIE: return Fly(kind, from, vtTargetCoin, {ticket, 0, 0, oneDone, allDone});
        case CurrencyType::GEM: return Fly(kind, from, vtTargetDiamond, {ticket, 0, 0, oneDone, allDone});
        case CurrencyType::TICKET_SPIN: return Fly(kind, from, vtTargetTicketSpin, {ticket, 0, 0, oneDone, allDone});
        case CurrencyType::ENERGY: return Fly(kind, from, vtTargetDogtag, {ticket, 0, 0, oneDone, allDone});
        default:
            DataManager::I().PayOff(ticket);
            oneDone();
            allDone();
    }
}

void DialogManager::OnQuit() {
    SetEnabled(false);
    DataManager::I().PayAllOwed();
}

void DialogManager::Fly(CurrencyType kind, Vec2 from, Vec2 to, Claim claim) {
    switch (kind) {
        case CurrencyType::GEM: return Fly(fxClaimDiamond, from, to, std::move(claim));
        case CurrencyType::TICKET_SPIN: return Fly(fxClaimTicketSpin, from, to, std::move(claim));
        case CurrencyType::ENERGY: return Fly(fxClaimDogtag, from, to, std::move(claim));
        default: return Fly(fxClaimCoin, from, to, std::move(claim));
    }
}

void DialogManager::Fly(const Prefab& effect, Vec2 from, Vec2 to, Claim claim) {
    const int owed = DataManager::I().Owing(claim.ticket);
    if (owed <= 0) return;
    // After the quit notice nothing would land, yet closing popups still pay.
    if (!Enabled()) return DataManager::I().PayOff(claim.ticket);
    claim.piecesLeft = std::min(owed, kMostPieces);
    claim.unit = owed / claim.piecesLeft;
    const auto flying = std::make_shared<Claim>(std::move(claim));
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
    DataManager& player = DataManager::I();
    if (isLast) {
        player.PayOff(claim.ticket);
    } else {
        player.PayOff(claim.ticket, claim.unit);
    }
    AudioManager::I().PlaySound(MenuSoundIndex::COIN);
    claim.oneDone();
    if (isLast) claim.allDone();
}

}  // namespace vq
