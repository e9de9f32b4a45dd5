#include "engine/render/display.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_context.h"
#include "engine/render/renderer.h"

namespace {

TEST(Display, ScreenshotRunWritesTheLastFrameAtTheAskedSize) {
    std::string error;
    if (!engine::CreateOffscreenGpuContext(&error))
        GTEST_SKIP() << "no EGL device for offscreen rendering: " << error;
    auto path = (std::filesystem::temp_directory_path() / "varnholt_display_test.png").string();
    std::filesystem::remove(path);
    engine::World world;
    engine::DisplayOptions options;
    options.screenshotPath = path;
    options.width = 96;
    options.height = 54;
    auto display = engine::Display::Create(world, options);
    EXPECT_FALSE(display->headless());
    EXPECT_EQ(display->clock(), engine::FrameLoop::Clock::Simulated);
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color::FromBytes(10, 200, 30));
    engine::FrameLoop loop(world, display->clock());
    loop.SetFrameLimit(3);
    loop.Run();
    ASSERT_TRUE(display->Finish());
    engine::Image image;
    ASSERT_TRUE(engine::Image::LoadPng(path, image));
    std::filesystem::remove(path);
    EXPECT_EQ(image.width(), 96);
    EXPECT_EQ(image.height(), 54);
    EXPECT_TRUE(image.GetPixel(48, 27) == engine::Color::FromBytes(10, 200, 30));
}

TEST(Display, HeadlessUsesTheNullRendererAndAFixedClock) {
    engine::World world;
    engine::DisplayOptions options;
    options.headless = true;
    auto display = engine::Display::Create(world, options);
    EXPECT_TRUE(display->headless());
    EXPECT_TRUE(display->renderer().isNull());
    EXPECT_EQ(display->clock(), engine::FrameLoop::Clock::Simulated);
    world.Step(1.0f / 30.0f);
    EXPECT_TRUE(display->Finish());
}

}  // namespace
