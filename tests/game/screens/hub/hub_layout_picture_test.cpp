// The hub as a phone shows it, at the phone-like and the reference size and with both
// landmasses: every building's label (with its lock) lies clear of the top bar and on screen.
// Drawn offscreen where an EGL device exists; VARNHOLT_TEST_PICTURES=DIR keeps the pictures.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/system/screen.h"
#include "game/savedata/HubSaveData.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/hub/ScreenHubSelectable.h"
#include "game/screens/hub/ScreenHubUISelectable.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

struct HubPicture {
    int width, height;
    const char* landmass;
};

struct ScreenBox {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

// The screen pixels covered by the element and everything shown below it.
ScreenBox BoxOf(engine::Component& element) {
    ScreenBox box;
    for (auto* rect : element.gameObject()->GetComponentsInChildren<engine::ui::RectTransform>()) {
        if (!rect->canvas() || rect->rect().width <= 0 || rect->rect().height <= 0) continue;
        for (engine::Vector2 corner : {rect->rect().min(), rect->rect().max()}) {
            engine::Vector2 p = rect->canvas()->CanvasToScreen(rect->LocalToCanvas(corner));
            box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
            box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
        }
    }
    return box;
}

class HubLayoutPicture : public testing::MetaScreenFixture,
                         public ::testing::WithParamInterface<HubPicture> {
protected:
    void SetUp() override {
        std::string error;
        renderer = engine::Renderer::CreateOffscreen(GetParam().width, GetParam().height, &error);
        if (!renderer) engine::Screen::SetSize(GetParam().width, GetParam().height);
        if (renderer)
            renderer->canvasPassEvent.Subscribe(
                [](engine::CanvasDrawList& list) { engine::ui::Canvas::BuildAllDrawLists(list); });
        MetaScreenFixture::SetUp();
    }
    void TearDown() override {
        MetaScreenFixture::TearDown();
        renderer.reset();
    }

    std::unique_ptr<engine::Renderer> renderer;
};

TEST_P(HubLayoutPicture, EveryLabelIsClearOfTheTopBarAndOnScreen) {
    const HubPicture picture = GetParam();
    App::saveData()->LoadPlayerData();
    App::saveData()->hub()->SetDressingId(eHubDressingType::Landmass, picture.landmass);
    App::screen()->QueueActivation(eScreenType::Hub, {}, nullptr, nullptr, nullptr,
                                   eScreenActivationTransitionType::DeactivateAll);
    ASSERT_TRUE(WaitForActive(eScreenType::Hub));
    for (int i = 0; i < 45; ++i) loop->RunFrame();  // the labels have grown in
    auto* hub = static_cast<ScreenHub*>(App::screen()->GetCurrentScreen());
    ASSERT_EQ(hub->landmassAssetName(), picture.landmass);
    ASSERT_NE(hub->playerInfoTopBar(), nullptr);
    if (renderer) {
        renderer->Render(*world);
        engine::Image image;
        ASSERT_TRUE(renderer->Capture(image));
        if (const char* dir = std::getenv("VARNHOLT_TEST_PICTURES"))
            image.SavePng(std::string(dir) + "/hub-" + picture.landmass + "-" +
                          std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                          ".png");
    }

    const ScreenBox bar = BoxOf(*hub->playerInfoTopBar());
    ASSERT_LT(bar.minY, bar.maxY);
    ASSERT_FALSE(hub->selectables().empty());
    for (const auto& building : hub->selectables()) {
        ASSERT_TRUE(building && building->ui());
        const ScreenBox label = BoxOf(*building->ui());
        const std::string what = std::string(picture.landmass) + " label of building type " +
                                 std::to_string(static_cast<int>(building->type()));
        EXPECT_TRUE(label.maxY <= bar.minY || label.minY >= bar.maxY)
            << what << " spans " << label.minY << ".." << label.maxY << ", the top bar " << bar.minY
            << ".." << bar.maxY;
        EXPECT_GE(label.minX, 0) << what;
        EXPECT_LE(label.maxX, picture.width) << what;
        EXPECT_GE(label.minY, 0) << what;
        EXPECT_LE(label.maxY, picture.height) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HubLayoutPicture,
                         ::testing::Values(HubPicture{1280, 720, "LandmassDefault"},
                                           HubPicture{1920, 1080, "LandmassDefault"},
                                           HubPicture{1280, 720, "LandmassYinYang"},
                                           HubPicture{1920, 1080, "LandmassYinYang"}),
                         [](const auto& info) {
                             return std::string(info.param.landmass) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace varnholt
