// The window needs a display server: run under `xvfb-run -a` to exercise it; skipped without.
#include "engine/render/window.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_context.h"
#include "engine/render/renderer.h"
#include "engine/system/screen.h"
#include "support/bounded.h"

namespace {

// SDL would quietly open an invisible window on its offscreen driver; that is no display.
TEST(Window, ADisplayThatCannotBeReachedIsNoDisplay) {
    test::BoundedResult result = test::RunBounded([](std::string& error) {
        setenv("DISPLAY", ":99", 1);
        // Without these two variables, DISPLAY is the only display left to try, and no driver is
        // forced on SDL.
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        return engine::Window::Create("Varnholt test", 64, 64, &error) ? 1 : 0;
    });
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.report, "no display (cannot reach DISPLAY :99)");
}

TEST(Window, AMissingLibraryIsSaidBeforeAnythingNeedsIt) {
    std::string error;
    // The names are alternatives, and when none loads the error lists them all, joined by "or".
    EXPECT_FALSE(engine::LoadOneLibrary({"libNoSuchGl.so.1", "libNoSuchGl.so.2"}, &error));
    EXPECT_EQ(error, "cannot load the OpenGL library libNoSuchGl.so.1 or libNoSuchGl.so.2");
    // One loadable name is enough: the first is missing, but the C library is there.
    EXPECT_TRUE(engine::LoadOneLibrary({"libNoSuchGl.so.1", "libc.so.6"}, &error));
}

TEST(Window, ShowsTheRenderedPictureAndTogglesFullScreen) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "no display server (run under xvfb-run -a)";
    std::string error;
    auto window = engine::Window::Create("Varnholt test", 320, 200, &error);
    ASSERT_TRUE(window) << error;
    // The drawable can be larger than the size asked for on a high-density display, so its real
    // size is used from here on.
    EXPECT_GE(window->drawableWidth(), 320);
    // The renderer takes the context that is current, so the window must be created first. Being
    // declared later, the renderer is also destroyed before the window.
    auto renderer = engine::Renderer::CreateForCurrentContext(window->drawableWidth(),
                                                              window->drawableHeight(), &error);
    ASSERT_TRUE(renderer) << error;
    int events = 0;
    // Adds one for each event that arrives with a non-null pointer.
    window->rawEvent.Subscribe([&](const void* e) { events += e != nullptr; });
    EXPECT_TRUE(window->PumpEvents());

    engine::World world;
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color::FromBytes(20, 140, 220));
    world.Step(1.0f / 30.0f);
    renderer->Render(world);
    renderer->Present(window->drawableWidth(), window->drawableHeight());
    uint8_t pixel[4] = {};
    // Framebuffer 0 is the window's own, so this reads what Present put there and not the
    // renderer's internal picture.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The back buffer has to be read before SwapBuffers, as its contents are undefined after a
    // swap.
    glReadBuffer(GL_BACK);
    glReadPixels(window->drawableWidth() / 2, window->drawableHeight() / 2, 1, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 20);
    EXPECT_EQ(pixel[1], 140);
    EXPECT_EQ(pixel[2], 220);
    window->SwapBuffers();

    window->SetFullScreen(true);
    EXPECT_TRUE(window->fullScreen());
    EXPECT_TRUE(engine::Screen::fullScreen());
    window->SetFullScreen(false);
    EXPECT_FALSE(window->fullScreen());
    // Pumped again so that events caused by the window changes are delivered before the count is
    // checked.
    window->PumpEvents();
    EXPECT_GT(events, 0) << "raw events reach the hook";
}

}  // namespace
