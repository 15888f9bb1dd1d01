#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/device/Host.h"

namespace vq {

/// A fresh engine with the game's content, simulated services and no scene. A fault fails the test unless it was taken
/// with `TakeFaults`.
class EngineTest : public testing::Test {
public:
    ~EngineTest() override;

protected:
    EngineTest();

    void Step(int steps = 1);
    void Run(float seconds);
    /// Adds a content file, such as "Row.xml", for this test.
    void AddContent(std::string_view path, std::string_view text);
    std::vector<std::string> TakeFaults();

    Host host{{.loadsScene = false}};
    Engine& engine = host.engine;

private:
    std::filesystem::path scratch;
};

}  // namespace vq
