// The real application from its root scene, held at the first start's policy screen (the
// screen the overlays open over), with a finger that presses buttons by touches injected the
// way the window delivers them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/system/content_root.h"
#include "engine/system/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/pointer_space.h"
#include "engine/ui/rect_transform.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/screens/ScreenController.h"
#include "game/setup/GameTypes.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"

namespace varnholt::testing {

class MetaScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = ::test::TestTempPath("varnholt_meta_");
        std::filesystem::remove_all(_dir);
        engine::Storage::SetPersistentDataPathOverride(_dir.string());
        engine::InputSystem::Reset();
        engine::ui::EventSystem::Reset();
        RegisterAssetKinds();
        RegisterGameTypes();
        world = std::make_unique<engine::World>();
        // Sound rendered offline, so the sound service has its mixer as on a device.
        engine::ContentRoot::SetFolder(ContentFolder());
        audio = std::make_unique<engine::AudioEngine>(
            std::make_unique<engine::OfflineAudioBackend>(48000, true));
        audio->AttachTo(*world);
        engine::InputSystem::AttachTo(*world);
        engine::AttachPointerInput();
        catalogue = std::make_unique<engine::AssetCatalogue>(ContentFolder());
        ASSERT_TRUE(
            catalogue->LoadScene(RootScene(), engine::LoadSceneMode::Additive, true).valid());
        loop = std::make_unique<engine::FrameLoop>(*world, engine::FrameLoop::Clock::Simulated);
        driver = std::make_unique<engine::InputDriver>(
            nullptr, static_cast<int>(engine::ui::Canvas::screenSize().x),
            static_cast<int>(engine::ui::Canvas::screenSize().y));
        ASSERT_TRUE(WaitForActive(eScreenType::Policy));
    }
    void TearDown() override {
        loop.reset();
        catalogue.reset();
        world.reset();
        audio.reset();
        engine::InputSystem::Reset();
        engine::ui::EventSystem::Reset();
        std::filesystem::remove_all(_dir);
    }

    // The content the application runs on: the shipped folder unless a fixture prepares its own.
    virtual std::string ContentFolder() { return VARNHOLT_ASSETS_DIR; }
    // The scene that holds the application (a showcase scene brings its own).
    virtual std::string RootScene() { return "Root"; }

    // Opens the screen over the current one, which is cached meanwhile.
    ScreenBase* Open(eScreenType type, std::shared_ptr<IScreenInitialiseData> data = nullptr) {
        App::screen()->QueueActivation(type, {}, std::move(data), nullptr, nullptr,
                                       eScreenActivationTransitionType::CacheCurrent);
        return WaitForActive(type) ? App::screen()->GetCurrentScreen() : nullptr;
    }
    // The screen closed and unloaded, and the policy screen back in charge.
    bool ClosedToPolicy(eScreenType closed) {
        return WaitForActive(eScreenType::Policy) && App::screen()->screens().size() == 2u &&
               !App::screen()->IsScreenInHierarchy(closed);
    }
    // Runs frames until a screen of the type is on top, active and (unless told otherwise)
    // taking input.
    bool WaitForActive(eScreenType type, int maxFrames = 600, bool withInput = true) {
        for (int i = 0; i < maxFrames; ++i) {
            ScreenBase* top = App::screen()->GetCurrentScreen();
            if (top && top->screenType() == type && top->status() == eScreenStatus::Active &&
                (top->isInputEnabled() || !withInput))
                return true;
            loop->RunFrame();
        }
        return false;
    }
    // A finger down on the element's centre, up in the next frame.
    void Press(engine::Component* element) {
        ASSERT_NE(element, nullptr);
        auto* rect = element->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        ASSERT_NE(rect->canvas(), nullptr);
        engine::Vector2 pixel =
            rect->canvas()->CanvasToScreen(rect->LocalToCanvas(rect->rect().center()));
        driver->TouchDown(0, engine::ui::PictureToInput(pixel));
        loop->RunFrame();
        driver->TouchUp(0);
        loop->RunFrame();
    }

    test::LogCapture log;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::AudioEngine> audio;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
    std::unique_ptr<engine::FrameLoop> loop;
    std::unique_ptr<engine::InputDriver> driver;

private:
    std::filesystem::path _dir;
};

}  // namespace varnholt::testing
