/*
 * Renders small worlds and reads the pictures back to check their size, colour and alpha. The
 * fixture tests draw through Frame on a shared renderer, while the null renderer tests build their
 * own with CreateNull and call Render themselves. A null renderer gives Capture no picture, yet it
 * still sets the screen size and refreshes the target images of cameras.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "render_fixture.h"
#include "tests/support/temp_path.h"

namespace {

using engine::Color;
using engine::Image;

class Capture : public test::RenderTest {};

TEST_F(Capture, HasTheRequestedSizeAndIsOpaqueRgba) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{160, 90}, Case{64, 200}, Case{333, 77}}) {
        renderer->SetSize(c.width, c.height);
        EXPECT_EQ(engine::Screen::width(), c.width);
        EXPECT_EQ(engine::Screen::height(), c.height);
        Image image = Frame();
        ASSERT_EQ(image.width(), c.width);
        ASSERT_EQ(image.height(), c.height);
        ASSERT_EQ(image.pixels().size(), static_cast<size_t>(c.width) * c.height * 4);
        // Pixels are four bytes each with alpha last, so the walk starts at byte 3 and goes on to
        // 7, 11 and so on.
        for (size_t i = 3; i < image.pixels().size(); i += 4) ASSERT_EQ(image.pixels()[i], 255);
    }
}

TEST_F(Capture, NothingBeforeTheFirstFrame) {
    // Starts with a size so that the failed capture has something to clear: old pixels must not
    // survive a false result.
    Image image(3, 3);
    EXPECT_FALSE(renderer->Capture(image));
    EXPECT_TRUE(image.empty());
}

TEST_F(Capture, SolidClearFillsThePictureAndSavesAsPng) {
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::FromBytes(200, 40, 10));
    Image image = Frame();
    EXPECT_TRUE(image.GetPixel(0, 0) == Color::FromBytes(200, 40, 10));
    EXPECT_TRUE(image.GetPixel(159, 89) == Color::FromBytes(200, 40, 10));
    auto path = test::TempPath("varnholt_capture_test", ".png");
    ASSERT_TRUE(image.SavePng(path.string()));
    Image loaded;
    ASSERT_TRUE(Image::LoadPng(path.string(), loaded));
    std::filesystem::remove(path);
    EXPECT_EQ(loaded.pixels(), image.pixels());
}

TEST(NullRenderer, TouchesNoGpuBuildsNoCanvasAndCapturesNothing) {
    engine::World world;
    auto renderer = engine::Renderer::CreateNull(320, 200);
    EXPECT_TRUE(renderer->isNull());
    int canvasPasses = 0;
    renderer->canvasPassEvent.Subscribe([&](engine::CanvasDrawList&) { ++canvasPasses; });
    renderer->Render(world);
    EXPECT_EQ(canvasPasses, 0);
    EXPECT_EQ(engine::Screen::width(), 320);
    Image image;
    EXPECT_FALSE(renderer->Capture(image));
}

TEST(NullRenderer, RefreshesTargetImagesWithTheirCamerasClearColour) {
    engine::World world;
    auto renderer = engine::Renderer::CreateNull(320, 200);
    auto* camera = world.CreateGameObject("Preview")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0, 1, 0, 0.5f));
    // White to begin with, so the green found later can only have come from the render.
    auto image = std::make_shared<Image>(8, 4, engine::Color::white());
    camera->SetTargetImage(image);
    const uint64_t before = image->version();
    renderer->Render(world);
    EXPECT_GT(image->version(), before);
    EXPECT_EQ(image->width(), 8);
    const uint8_t expected[4] = {0, 255, 0, 128};
    // Reads the last pixel of the 8 by 4 image: (3 * 8 + 7) * 4 is byte 124, and its channels run
    // to byte 127. Alpha 0.5 is 127.5 of 255, which rounds up to 128.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(image->pixels()[(3 * 8 + 7) * 4 + i], expected[i]);
}

}  // namespace
