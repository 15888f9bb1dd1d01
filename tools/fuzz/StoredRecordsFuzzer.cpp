// A libFuzzer target for the records and the remote values that the game reads back from its data folder. An input's
// first line names the record, and the rest is its text. Whatever that is, the game must start and reach its main
// menu without a fault. It needs the packages clang and libclang-rt-dev:
//
//   cmake --preset fuzz && cmake --build build-fuzz --target velquor-fuzzer
//   mkdir -p build-fuzz/corpus && build-fuzz/velquor-fuzzer -max_total_time=600 build-fuzz/corpus tools/fuzz/seeds
#include <nlohmann/json.hpp>

#include "data/player/RecordMembers.h"
#include "data/player/StoredRecord.h"
#include "data/time/CurrentUser.h"
#include "data/time/UserUtils.h"
#include "menus/main/MenuView.h"
#include "platform/device/Host.h"
#include "platform/scene/Scenes.h"
#include "platform/services/local/LocalRemoteConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "shell/BootGameManager.h"

namespace vq {
namespace {

constexpr int kStepsToTheTitle = 200;
constexpr int kMostStepsToTheMenu = 600;
constexpr int kStepsInTheMenu = 30;

/// What the game takes a text to say, written in one fixed form; empty when it is refused.
using Reader = std::string (*)(const std::string& text);

template <class Record>
std::string ReadJson(const std::string& text) {
    const std::optional<Record> record = DecodeRecord<Record>(text);
    return record ? EncodeRecord(*record) : "";
}

std::string ReadProfile(const std::string& text) {
    const std::unique_ptr<CurrentUser> user = CurrentUser::Deserialize(text);
    return user ? user->Serialize() : "";
}

std::string ReadRemoteValues(const std::string& text) {
    return nlohmann::json::accept(text) ? text : "";
}

const std::map<std::string_view, Reader> kRecords = {
    {"SAVE_GAME_DATA", ReadJson<GameSaveData>},   {"tournament.data", ReadJson<TournamentData>},
    {"morvask.talen.data", ReadJson<TalentData>}, {"morvask.battlepass.data", ReadJson<BattlePassData>},
    {"cache.win.level", ReadJson<WinCache>},      {kPendingResultKey, ReadJson<PendingResult>},
    {UserUtils::userSaveKey, ReadProfile},        {LocalRemoteConfig::kFile, ReadRemoteValues},
    {OwedRewards::owedKey, ReadJson<OwedData>},
};

void Store(std::string_view record, const std::string& text) {
    Prefs().SetInt(BootGameManager::kTutorialWonKey, 1);
    if (record == LocalRemoteConfig::kFile) {
        ReplaceFile(ThisDevice().dataFolder / record, text);
        return;
    }
    Prefs().SetString(record, text);
    // Without its checksum a profile would never reach the parser.
    if (record == UserUtils::userSaveKey) Prefs().SetString(UserUtils::userCheckSumKey, UserUtils::Checksum(text));
}

void StartOn(std::string_view record, const std::string& text) {
    const TemporaryFolder folder;
    Host host({});
    ThisDevice().dataFolder = folder.Path();
    Shared<Log>().echo = false;
    Store(record, text);

    for (int step = 0; step < kStepsToTheTitle; ++step) host.engine.Step();
    FindActive<BootGameManager>()->InitGame();
    for (int step = 0; step < kMostStepsToTheMenu && !FindActive<MenuView>(); ++step) host.engine.Step();
    for (int step = 0; step < kStepsInTheMenu; ++step) host.engine.Step();
    if (!Shared<Log>().faults.empty()) throw std::logic_error(Shared<Log>().faults.front());
    // Remote values may ask for an update instead.
    if (record != LocalRemoteConfig::kFile && !FindActive<MenuView>()) throw std::logic_error("no main menu");
}

std::string MeaningOf(Reader read, const std::string& text) {
    const Engine engine;
    return read(text);
}

void Try(std::string_view input) {
    const size_t lineEnd = input.find('\n');
    const auto record = kRecords.find(input.substr(0, lineEnd));
    if (lineEnd == std::string_view::npos || record == kRecords.end()) return;
    const std::string text(input.substr(lineEnd + 1));

    // A start costs as much as thousands of readings, so it is made only for a text that says something new.
    static std::set<std::pair<std::string_view, std::string>> started;
    if (started.emplace(record->first, MeaningOf(record->second, text)).second) StartOn(record->first, text);
}

}  // namespace
}  // namespace vq

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    vq::Try({data, size});
    return 0;
}
