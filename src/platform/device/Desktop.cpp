/*
 * Connects the game to the machine through SDL, the environment and the data folder: where data
 * lives, which language the user prefers, and an identifier that persists between runs.
 * Constructing a Desktop opens the rumble device and then subscribes to two events of ThisDevice,
 * whose handlers carry out the requests.
 */
#include "platform/device/Desktop.h"

#include <SDL.h>

#include <random>

#include "platform/core/Random.h"
#include "platform/storage/Files.h"

namespace vq {
namespace {

constexpr size_t kIdentifierLength = 32;
constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {{"en", SystemLanguage::English},
                                                                          {"ja", SystemLanguage::Japanese},
                                                                          {"pt", SystemLanguage::Portuguese},
                                                                          {"es", SystemLanguage::Spanish},
                                                                          {"vi", SystemLanguage::Vietnamese}};

}  // namespace

std::filesystem::path DefaultDataFolder() {
    const char* data = SDL_getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. Without HOME either, the path starts at the current
    // directory.
    if (data && *data) return std::filesystem::path(data) / "velquor";
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/velquor";
}

SystemLanguage PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        // The user's order is the outer loop and wins over the table's: German, Portuguese,
        // English gives Portuguese.
        for (const auto& [code, language] : kLanguageCodes) {
            if (code == locale->language) return language;
        }
    }
    return SystemLanguage::English;
}

std::string StoredIdentifier(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "device-id";
    // Only the length is checked: a missing file or one of another size gets a new identifier.
    if (const auto stored = ReadFile(file); stored && stored->size() == kIdentifierLength) return *stored;
    std::random_device entropy;
    std::string identifier = IdentifierFromSeed(std::uint64_t{entropy()} << 32 | entropy());
    ReplaceFile(file, identifier);
    return identifier;
}

std::string IdentifierFromSeed(std::uint64_t seed) {
    RandomSource random(seed);
    std::string identifier(kIdentifierLength, '0');
    // Range leaves out 16, so the index stays within the sixteen digits. A change to how
    // RandomSource draws would change the identifier of every seed.
    for (char& digit : identifier) digit = "0123456789abcdef"[random.Range(0, 16)];
    return identifier;
}

/// The machine's first haptic device, if it has one that can rumble.
struct Desktop::Rumbler {
    SDL_Haptic* haptic = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_HapticOpen(0) : nullptr;
    // Members are initialised in order of declaration, so this must stay below haptic, which it
    // reads.
    bool usable = haptic && SDL_HapticRumbleInit(haptic) == 0;

    ~Rumbler() {
        if (haptic) SDL_HapticClose(haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
};

Desktop::Desktop() : rumbler(std::make_unique<Rumbler>()) {
    ThisDevice().onOpenUrl.Subscribe(this, &Desktop::OpenUrl);
    ThisDevice().onVibrate.Subscribe(this, &Desktop::Vibrate);
}

// Defined here, where Rumbler is complete, because unique_ptr needs the whole type to delete it.
Desktop::~Desktop() = default;

void Desktop::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogError("{} could not be opened: {}", url, SDL_GetError());
}

void Desktop::Vibrate(Haptic strength) {
    // The enum's value 0 becomes level 1, a third of full strength for 25 ms; value 2 gives full
    // strength for 75 ms.
    const int level = static_cast<int>(strength) + 1;
    if (rumbler->usable) SDL_HapticRumblePlay(rumbler->haptic, static_cast<float>(level) / 3, 25 * level);
}

}  // namespace vq
