#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/services/Advertising.h"

namespace vq {

/// Advertising without a network: a card of our own, which raises every event that a real advertisement would.
class LocalAdvertising : public Advertising {
public:
    /// How advertisements end: at the player's hand on the card, or by themselves.
    enum class Ending { Card, Reward, Skip, None, Fail };

    Ending ending = Ending::Reward;
    /// Asks for the card to be put on the screen.
    Event<AdKind> onCardWanted;

    void Initialize(std::string_view key) override;
    void Load(AdKind kind, std::string_view adUnit) override;
    bool IsReady(AdKind kind, std::string_view adUnit) const override;
    void Show(AdKind kind, std::string_view adUnit) override;

    /// What the player does with the advertisement that is showing.
    void Click();
    void Close(bool watchedToTheEnd);

    /// Raises the events that are due. Called between steps.
    void Poll();

private:
    void FinishLoad(AdKind kind);
    void Display(AdKind kind, const std::string& adUnit);
    bool& Loaded(AdKind kind) { return loaded[static_cast<size_t>(kind)]; }

    std::array<bool, 2> loaded{};
    std::optional<AdKind> showing;
    std::vector<std::function<void()>> due;
};

}  // namespace vq
