// An offscreen renderer and a world for render tests; tests skip when no EGL device exists.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace test {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        renderer = engine::Renderer::CreateOffscreen(160, 90, &error);
        if (!renderer) GTEST_SKIP() << "no EGL device for offscreen rendering: " << error;
        _errorsBefore = engine::Log::Count(engine::LogLevel::Error);
    }
    // Drawing must never log an error (an OpenGL error among them) unless a test expects it.
    void TearDown() override {
        if (renderer) {
            EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), _errorsBefore + expectedErrors);
        }
    }
    // Renders one frame after stepping the world, and captures it.
    engine::Image Frame(float dt = 1.0f / 30.0f) {
        world.Step(dt);
        renderer->Render(world);
        engine::Image image;
        EXPECT_TRUE(renderer->Capture(image));
        // VARNHOLT_TEST_PICTURES=DIR keeps every frame, to look at what a test saw.
        if (const char* dir = std::getenv("VARNHOLT_TEST_PICTURES")) {
            auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            image.SavePng(std::string(dir) + "/" + info->test_suite_name() + "." + info->name() +
                          "." + std::to_string(_frame++) + ".png");
        }
        return image;
    }

    engine::World world;
    std::unique_ptr<engine::Renderer> renderer;

    int expectedErrors = 0;

private:
    int _frame = 0;
    long long _errorsBefore = 0;
};

}  // namespace test
