#pragma once

#include <gmock/gmock.h>

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/device/Host.h"
#include "platform/services/local/LocalServices.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace vq {

/// The game's data on the real content and a real store, started as the first scene starts it, without any screen.
class DataTest : public testing::Test {
public:
    ~DataTest() override;

protected:
    DataTest();

    /// Kills the game once the running step is over, and starts it again so much later, in the zone of `zone`.
    void Restart(TimeSpan later = {});
    void Run(float seconds);
    /// One step that takes this long, as after a suspension.
    void Skip(TimeSpan span) { host->engine.Step(span.TotalSeconds()); }
    /// Hides a content file from the next start on.
    void ReplaceContent(std::string_view path, std::string_view text);

    static DataManager& Data() { return DataManager::I(); }
    static GameManager& Match() { return GameManager::I(); }
    static CurrentUser& User() { return CurrentUser::main(); }
    static LocalServices& Services() { return Shared<LocalServices>(); }
    static void SetHero(int id, int level, int rankUps);

    /// How far the device's local time is ahead of universal time, from the next start on.
    TimeSpan zone;
    TemporaryFolder dataFolder;
    TemporaryFolder content;
    std::unique_ptr<Host> host;
    bool started = false;  ///< The start-up chain reached its end.

private:
    void Start(DateTime clock);
};

}  // namespace vq
