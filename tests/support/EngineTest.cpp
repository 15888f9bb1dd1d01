/*
 * Steps a test's engine, gives it content from a scratch folder and ends the test by checking for
 * faults.
 */
#include "tests/support/EngineTest.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "platform/resources/Content.h"

namespace vq {

// The process id keeps test processes that run side by side out of each other's folder.
EngineTest::EngineTest()
    : scratch(std::filesystem::temp_directory_path() / fmt::format("velquor-content-{}", getpid())) {}

EngineTest::~EngineTest() {
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    std::filesystem::remove_all(scratch);
}

void EngineTest::Step(int steps) {
    for (int i = 0; i < steps; ++i) engine.Step();
}

void EngineTest::Run(float seconds) {
    // Rounds to the nearest whole step.
    Step(static_cast<int>(std::lround(seconds * kStepsPerSecond)));
}

void EngineTest::AddContent(std::string_view path, std::string_view text) {
    std::filesystem::create_directories((scratch / path).parent_path());
    std::ofstream(scratch / path) << text;
    Shared<Content>().Mount(scratch);
}

std::vector<std::string> EngineTest::TakeFaults() {
    // Leaves the list empty, so faults taken by a test do not fail it in the destructor.
    return std::exchange(Shared<Log>().faults, {});
}

}  // namespace vq
