#pragma once

#include <filesystem>

#include "platform/device/Device.h"

namespace vq {

/// The user's folder for the game's data.
std::filesystem::path DefaultDataFolder();

/// The first of the user's preferred languages that the game speaks, else English.
SystemLanguage PreferredLanguage();

/// The random identifier kept in the folder, which is made on the first call.
std::string StoredIdentifier(const std::filesystem::path& folder);

/// The identifier that stands for this number.
std::string IdentifierFromSeed(std::uint64_t seed);

/// Carries out what the game asks of the `Device` on the real machine: opens the browser, and rumbles.
class Desktop : public Referable {
public:
    Desktop();
    ~Desktop() override;

private:
    void OpenUrl(const std::string& url);
    void Vibrate(Haptic strength);

    struct Rumbler;
    std::unique_ptr<Rumbler> rumbler;
};

}  // namespace vq
