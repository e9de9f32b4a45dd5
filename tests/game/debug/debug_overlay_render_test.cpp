// The god-mode label in the overlay and the debug screen, drawn offscreen as a screenshot run
// draws them (the real application, frame loop and display); skipped where no EGL device exists.
// VARNHOLT_TEST_PICTURES=DIR keeps the pictures.
#include <cstdlib>
#include <memory>

#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "game/debug/DebugDefs.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/debug/ScreenDebug.h"
#include "game/setup/DebugOverlayWiring.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

// Compares captured frames pixel by pixel to tell whether the overlay text was drawn. SetUp adds
// an offscreen display to the screen fixture and attaches the canvas and overlay passes to its
// renderer; Picture advances the loop and captures, and LabelPixelsChanged reduces two captures to
// a count. The test changes god mode and the debug-mode query between captures, so each picture
// depends on the state left by the step before it.
constexpr int kWidth = 1280, kHeight = 720;

class DebugOverlayRender : public testing::MetaScreenFixture {
protected:
    void SetUp() override {
        MetaScreenFixture::SetUp();
        display = engine::Display::Create(*world, {false, "unused.png", kWidth, kHeight, "test"});
        // GTEST_SKIP leaves SetUp here but gtest still calls TearDown, which then resets passes
        // that were never connected.
        if (display->renderer().isNull()) GTEST_SKIP() << "no EGL device for offscreen rendering";
        canvasPass = {display->renderer().canvasPassEvent, [](engine::CanvasDrawList& list) {
                          engine::ui::Canvas::BuildAllDrawLists(list);
                      }};
        overlayPass = ConnectDebugOverlay(display->renderer());
    }
    void TearDown() override {
        SaveDataController::SetDebugModeQuery(nullptr);
        // Both passes were attached through the display's renderer, so they are dropped before the
        // display goes.
        overlayPass.Reset();
        canvasPass.Reset();
        display.reset();
        MetaScreenFixture::TearDown();
    }
    // The frames run first so that a press or toggle made just before the call has time to reach
    // the picture.
    engine::Image Picture(const std::string& name, int frames = 20) {
        for (int i = 0; i < frames; ++i) loop->RunFrame();
        engine::Image image;
        EXPECT_TRUE(display->renderer().Capture(image));
        if (const char* dir = std::getenv("VARNHOLT_TEST_PICTURES"))
            image.SavePng(std::string(dir) + "/" + name + ".png");
        return image;
    }
    // Pixels that differ between two pictures in the label's box: (20, height − 40), 1000 × 30.
    static int LabelPixelsChanged(const engine::Image& a, const engine::Image& b) {
        int changed = 0;
        for (int y = kHeight - 40; y < kHeight - 10; ++y)
            for (int x = 20; x < 1020; ++x) {
                // Four bytes per pixel, row by row: x = 20, y = 680 starts at (680 × 1280 + 20) ×
                // 4 = 3481680.
                const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
                for (int c = 0; c < 3; ++c)
                    if (a.pixels()[i + c] != b.pixels()[i + c]) {
                        // A pixel counts once however many of its three compared channels differ,
                        // so the result lies between 0 and 30000.
                        ++changed;
                        break;
                    }
            }
        return changed;
    }

    std::unique_ptr<engine::Display> display;
    engine::ScopedSubscription<engine::CanvasDrawList&> canvasPass;
    engine::ScopedSubscription<> overlayPass;
};

TEST_F(DebugOverlayRender, TheGodModeLabelShowsWhileGodModeIsOnAndNeverInThePlayersBuild) {
    auto* screen = static_cast<ScreenDebug*>(Open(eScreenType::Debug));
    ASSERT_NE(screen, nullptr);
    Picture("DebugScreen");
    Press(screen->godModeButton());
    ASSERT_TRUE(DebugDefs::isGodMode());
    Picture("DebugScreenGodMode");
    Press(screen->backButton());
    ASSERT_TRUE(ClosedToPolicy(eScreenType::Debug));
    const engine::Image withLabel = Picture("GodModeLabel");

    DebugDefs::TriggerGodMode();
    const engine::Image withoutLabel = Picture("NoGodModeLabel");
    EXPECT_GT(LabelPixelsChanged(withLabel, withoutLabel), 500) << "\"GodMode: True \" drawn";

    // God mode is on again here, so an unchanged box shows that the query alone keeps the label
    // away.
    DebugDefs::TriggerGodMode();
    SaveDataController::SetDebugModeQuery([] { return false; });
    EXPECT_EQ(LabelPixelsChanged(Picture("PlayersBuild"), withoutLabel), 0);
}

}  // namespace
}  // namespace varnholt
