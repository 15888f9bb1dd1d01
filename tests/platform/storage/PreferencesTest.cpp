/*
 * Checks what a preference store still holds after it is closed, damaged, refused disk space or
 * killed in the middle of writing. Values set since the last Commit belong to the running step and
 * must not survive, while committed steps must survive whole. Most tests therefore write through
 * one Preferences object and read the folder back through a fresh one. The final test does its
 * writing in a child process, which it kills at random moments.
 */
#include "platform/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceFile.h"

namespace vq {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { prefs.Open(folder.Path()); }

    // Reads the folder as the next start of the program would. The store admits one user at a
    // time, so prefs has to be closed first, and it stays closed until a test opens it again.
    Preferences::Values Stored() {
        prefs.Close();
        Preferences reader;
        reader.Open(folder.Path());
        return reader.All();
    }

    // Declared before prefs so that it is destroyed after it; the store is gone before its folder
    // is.
    TemporaryFolder folder;
    Preferences prefs;
};

TEST_F(PreferencesTest, AKeyOfTheOtherTypeAnswersTheFallback) {
    prefs.SetInt("number", 3);
    prefs.SetString("text", "4");
    EXPECT_EQ(prefs.GetString("number", "none"), "none");
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
}

TEST_F(PreferencesTest, CommittedStepsSurviveAndTheRunningOneDoesNot) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end: 29 characters, the zero and three bytes for the last letter make 33.
    const std::string awkward("'; DROP TABLE preferences; --\0ヴ", 33);
    prefs.SetInt("wiped", 1);
    prefs.Commit();
    prefs.DeleteAll();
    prefs.SetInt("deleted", 1);
    prefs.SetString("digits", "12");
    prefs.SetString(awkward, awkward);
    prefs.Commit();
    prefs.DeleteKey("deleted");
    prefs.SetInt("coins", -5);
    prefs.Commit();
    prefs.SetInt("coins", 100);
    // Save does not end the step. The 100 was never committed, so coins must come back as -5.
    prefs.Save();
    EXPECT_EQ(Stored(), (Preferences::Values{{"coins", -5}, {"digits", "12"}, {awkward, awkward}}));
}

TEST_F(PreferencesTest, ASecondCopyIsRefused) {
    EXPECT_THAT([&] { Preferences().Open(folder.Path()); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    const std::string file = folder.Path() / PreferenceFile::kName;
    for (const char* garbage : {"the first damage", "the second damage"}) {
        prefs.Sync();
        prefs.Close();
        // Done twice so that the second damaged file has to find a name of its own instead of
        // replacing the first.
        ReplaceFile(file, garbage);
        prefs.Open(folder.Path());
        EXPECT_THAT(prefs.Problem(), HasSubstr("could not be read"));
    }
    EXPECT_EQ(ReadFile(file + ".damaged"), "the first damage");
    EXPECT_EQ(ReadFile(file + ".damaged-2"), "the second damage");
    prefs.SetInt("fresh", 1);
    prefs.Commit();
    EXPECT_EQ(Stored(), (Preferences::Values{{"fresh", 1}}));
}

TEST_F(PreferencesTest, AWriteThatFindsTheDiskFullIsReportedAndTriedAgain) {
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Lowers just the soft limit, which a process may raise again up to the unchanged hard limit.
    // Files can then grow no further than one byte, so writing the store fails much as on a full
    // disk.
    const rlimit full{.rlim_cur = 1, .rlim_max = roomy.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process by default. With the signal
    // ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    prefs.SetInt("gems", 50);
    prefs.Commit();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_THAT(prefs.Problem(), HasSubstr("cannot be saved"));

    // Nothing is set again here. Two seconds' worth of commits give the store time to retry, and
    // the 50 gems must still get through.
    for (int step = 0; step < 2 * kStepsPerSecond; ++step) prefs.Commit();
    EXPECT_EQ(prefs.Problem(), "");
    EXPECT_EQ(Stored(), (Preferences::Values{{"gems", 50}}));
}

/// Every key depends on the step, and the texts span several pages of the database.
Preferences::Values StateAtStep(int step) {
    // The key only.N exists in step N alone, so a leftover from an earlier step shows up in the
    // comparison.
    Preferences::Values values{{"step", step}, {fmt::format("only.{}", step), 1}};
    for (int i = 0; i < 8; ++i)
        values[fmt::format("record.{}", i)] = std::to_string(step) + std::string(i * std::size_t{700}, '.');
    return values;
}

// Continues from the stored step, so numbers keep rising from one killed writer to the next.
// Saving after every key makes it possible for a kill to strike while a step is half written.
[[noreturn]] void WriteStepsForever(const std::filesystem::path& folder, int startedPipe) {
    Preferences writer;
    writer.Open(folder);
    for (int step = writer.GetInt("step") + 1;; ++step) {
        writer.DeleteAll();
        for (const auto& [key, value] : StateAtStep(step)) {
            value.index() == 0 ? writer.SetInt(key, get<int>(value)) : writer.SetString(key, get<std::string>(value));
            writer.Save();
        }
        step % 16 == 0 ? writer.Sync() : writer.Commit();
        // Closing the pipe tells the parent that one step has been committed. The exchange leaves
        // -1 behind, so it is closed just once.
        if (startedPipe >= 0) close(std::exchange(startedPipe, -1));
    }
}

void KillAWriter(const std::filesystem::path& folder, int afterMicroseconds) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) WriteStepsForever(folder, started[1]);
    // The parent must give up its own copy of the writing end, or the read below would never see
    // the end of the pipe.
    close(started[1]);
    char none = 0;
    EXPECT_EQ(read(started[0], &none, 1), 0);
    close(started[0]);
    usleep(afterMicroseconds);
    kill(writer, SIGKILL);
    // Waits until the child is really gone, so that the store is free before anyone opens it
    // again.
    waitpid(writer, nullptr, 0);
}

TEST_F(PreferencesTest, AKilledWriterAlwaysLeavesAWholeStep) {
    // The child opens the same folder, which would be refused while this process has it open.
    prefs.Close();
    RandomSource random;
    int lastStep = 0;
    for (int kill = 0; kill < 200; ++kill) {
        KillAWriter(folder.Path(), random.Range(0, 4000));
        const Preferences::Values stored = Stored();
        ASSERT_TRUE(stored.contains("step"));
        const int step = get<int>(stored.at("step"));
        // Each writer commits at least one step before it can be killed, so the number must grow
        // every time. The exchange compares with the previous step and remembers this one.
        ASSERT_GT(step, std::exchange(lastStep, step));
        ASSERT_TRUE(stored == StateAtStep(step)) << "kill " << kill << " tore step " << step;
    }
}

}  // namespace
}  // namespace vq
