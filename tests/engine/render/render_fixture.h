// An offscreen renderer and a world for render tests; tests skip when no EGL device exists.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace test {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        renderer = engine::Renderer::CreateOffscreen(160, 90, &error);
        if (!renderer) GTEST_SKIP() << "no EGL device for offscreen rendering: " << error;
    }
    // Renders one frame after stepping the world, and captures it.
    engine::Image Frame(float dt = 1.0f / 30.0f) {
        world.Step(dt);
        renderer->Render(world);
        engine::Image image;
        EXPECT_TRUE(renderer->Capture(image));
        return image;
    }

    engine::World world;
    std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace test
