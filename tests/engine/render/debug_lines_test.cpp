/*
 * Projects world-space debug lines through a camera and checks the screen quads they turn into.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/system/screen.h"

namespace {
TEST(DebugLines, SegmentsInFrontBecomeQuadsAndThoseBehindAreLeftOut) {
    engine::World world;
    // Set before the lines are projected, since the expected middle row, 360 / 2 = 180, depends on
    // it.
    engine::Screen::SetSize(640, 360);
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    std::vector<engine::DebugLine> lines = {
        {{-1, 0, 10}, {1, 0, 10}, engine::Color::red()},    // ahead, level
        {{0, 0, -10}, {0, 1, -10}, engine::Color::green()},  // behind the camera
    };
    engine::CanvasDrawList list;
    engine::AppendDebugLines(list, *camera, lines, 4);
    // One visible segment makes one quad of four corners and two triangles; keeping the other
    // segment too would double these counts.
    ASSERT_EQ(list.vertices.size(), 4u);
    ASSERT_EQ(list.indices.size(), 6u);
    ASSERT_EQ(list.commands.size(), 1u);
    // Level with the camera: drawn across the middle row, 4 pixels thick, in red.
    float top = std::min(list.vertices[0].y, list.vertices[1].y);
    float bottom = std::max(list.vertices[0].y, list.vertices[1].y);
    EXPECT_NEAR((top + bottom) / 2, 180, 0.5f);
    // Vertices 0 and 1 sit on opposite sides of the line, so their distance is its thickness.
    EXPECT_NEAR(bottom - top, 4, 0.01f);
    EXPECT_EQ(list.vertices[2].r, 255);
    EXPECT_EQ(list.vertices[2].g, 0);
}
}  // namespace
