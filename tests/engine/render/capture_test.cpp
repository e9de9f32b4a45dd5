#include <gtest/gtest.h>

#include <filesystem>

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
        for (size_t i = 3; i < image.pixels().size(); i += 4) ASSERT_EQ(image.pixels()[i], 255);
    }
}

TEST_F(Capture, NothingBeforeTheFirstFrame) {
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

}  // namespace
