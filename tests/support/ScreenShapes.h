#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Math.h"

namespace vq {

/// The shapes that every screen must work at: 4:3, 16:9 and 21:9.
inline const auto kScreenShapes = testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080});

/// Names the test of one shape by its size, such as "1024x768".
inline std::string ShapeName(const testing::TestParamInfo<Vec2>& info) {
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

}  // namespace vq
