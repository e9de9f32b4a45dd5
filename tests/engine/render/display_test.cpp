/*
 * Creates a Display in each of its modes and checks which renderer and clock it picks and what it
 * leaves behind. The display is attached to a world, so stepping that world, directly or through a
 * FrameLoop, is what gets frames drawn. Finish comes last and reports whether the run ended well.
 * Tests that need a GPU or a machine with no desktop skip themselves where that is not the case.
 */
#include "engine/render/display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_context.h"
#include "engine/render/renderer.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"

namespace {

// The world's one camera, clearing the picture to a solid colour.
engine::Camera* SolidColourCamera(engine::World& world, engine::Color colour) {
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(colour);
    return camera;
}

TEST(Display, ScreenshotRunWritesTheLastFrameAtTheAskedSize) {
    std::string error;
    if (!engine::CreateOffscreenGpuContext(&error))
        GTEST_SKIP() << "no EGL device for offscreen rendering: " << error;
    auto path = test::TempPath("varnholt_display_test", ".png").string();
    // A picture left by an earlier run would let the load below succeed even if nothing was
    // written.
    std::filesystem::remove(path);
    engine::World world;
    engine::DisplayOptions options;
    options.screenshotPath = path;
    options.width = 96;
    options.height = 54;
    auto display = engine::Display::Create(world, options);
    EXPECT_FALSE(display->headless());
    EXPECT_EQ(display->clock(), engine::FrameLoop::Clock::Simulated);
    SolidColourCamera(world, engine::Color::FromBytes(10, 200, 30));
    // The size is changed twice and then set to 96 by 54 again, so the file must follow the last
    // size and not one passed on the way.
    display->SetRenderResolution(64, 36);
    display->SetRenderResolution(0, 0);  // back to the asked size: no window to follow
    display->SetRenderResolution(96, 54);
    engine::FrameLoop loop(world, display->clock());
    // Makes Run return after three frames; the picture is then checked once Finish has succeeded.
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

TEST(Display, OffscreenWithoutAPictureDrawsEveryFrameAndWritesNothing) {
    std::string error;
    if (!engine::CreateOffscreenGpuContext(&error))
        GTEST_SKIP() << "no EGL device for offscreen rendering: " << error;
    engine::World world;
    engine::DisplayOptions options{.width = 64, .height = 36, .offscreen = true};
    auto display = engine::Display::Create(world, options);
    EXPECT_FALSE(display->headless() || display->renderer().isNull());
    EXPECT_EQ(display->clock(), engine::FrameLoop::Clock::Simulated);
    engine::Camera* camera = SolidColourCamera(world, engine::Color::black());
    // Two colours in turn, so a picture left over from the first step would fail the second
    // comparison.
    for (engine::Color colour :
         {engine::Color::FromBytes(200, 10, 30), engine::Color::FromBytes(10, 30, 200)}) {
        camera->SetBackgroundColor(colour);
        // Nothing here calls Render: the step alone must have drawn the frame that Capture reads
        // next.
        world.Step(1.0f / 30.0f);
        engine::Image image;
        ASSERT_TRUE(display->renderer().Capture(image));
        EXPECT_EQ(image.width(), 64);
        EXPECT_TRUE(image.GetPixel(32, 18) == colour);
    }
    EXPECT_TRUE(display->Finish());
}

TEST(Display, HeadlessUsesTheNullRendererAndAFixedClock) {
    engine::World world;
    engine::DisplayOptions options;
    options.headless = true;
    auto display = engine::Display::Create(world, options);
    EXPECT_TRUE(display->headless());
    EXPECT_TRUE(display->renderer().isNull());
    EXPECT_EQ(display->clock(), engine::FrameLoop::Clock::Simulated);
    // A step must also work with no GPU behind the renderer, and Finish still succeeds with no
    // picture asked for.
    world.Step(1.0f / 30.0f);
    EXPECT_TRUE(display->Finish());
}

TEST(Display, WindowedRunWithoutADisplayFallsBackToHeadlessAndSaysSo) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER"))
        GTEST_SKIP() << "a display is available here";
    // Has to exist before Create, whose messages it collects.
    test::LogCapture log;
    engine::World world;
    auto display = engine::Display::Create(world, engine::DisplayOptions());
    EXPECT_TRUE(display->headless());
    EXPECT_TRUE(display->renderer().isNull());
    // Differs from a run asked to be headless, which gets the simulated clock: here only the
    // window is missing, so time still passes at normal speed.
    EXPECT_EQ(display->clock(), engine::FrameLoop::Clock::Real) << "still paced like the game";
    auto infos = log.Texts(engine::LogLevel::Info);
    ASSERT_FALSE(infos.empty());
    // The notice must be the last info message, and falling back must not count as an error.
    EXPECT_NE(infos.back().find("Running headless"), std::string::npos) << infos.back();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
