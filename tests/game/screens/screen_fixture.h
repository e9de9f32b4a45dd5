// A screen controller over a small catalogue of test screens, driven by the real frame loop.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "game/app/AssetKinds.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenControllerUI.h"
#include "game/screens/ScreenDefs.h"
#include "game/screens/ScreenSharedElement.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/setup/GameTypes.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"

namespace varnholt::testing {

// Runs a ScreenController against four minimal screens whose scenes exist only as small JSON files
// written for each test. SetUp registers the component types, writes one scene per screen and an
// index into a temporary folder, maps each screen type to its scene address, and then builds
// world, catalogue, loop and controller on top. Tests advance time with Frames and read the
// outcome from Types and from the events list, which the controller's subscriptions fill. The link
// table is static state in ScreenDefs, so TearDown empties it again before it deletes the folder.
template <eScreenType kType>
class TestScreen : public ScreenBase {
public:
    eScreenType screenType() const override { return kType; }
    // The reflected name has to equal the component type written in the scene file, so ToString
    // must give "Hub" for "TestScreenHub" to match.
    static void Reflect(engine::Reflector<TestScreen>& r) {
        r.Name("TestScreen" + ToString(kType));
    }
};
using HubScreen = TestScreen<eScreenType::Hub>;
using SettingsScreen = TestScreen<eScreenType::Settings>;
using DialogueScreen = TestScreen<eScreenType::Dialogue>;
using ShipyardScreen = TestScreen<eScreenType::Shipyard>;

class TestSharedBar : public ScreenSharedElement {
public:
    static void Reflect(engine::Reflector<TestSharedBar>& r) { r.Name("TestSharedBar"); }
};

// Counts how often it is played in each direction; completes after `frames` frames.
class CountingEffect : public ScreenTransitionEffectTrigger {
public:
    explicit CountingEffect(int frames = 2) : _frames(frames) {}
    engine::Task<void> PlayTransitionEffect(ScreenBase*,
                                            eScreenElementTransitionDirection d) override {
        // The direction is counted before the first wait, so a play that is still running already
        // shows in the counters.
        ++(d == eScreenElementTransitionDirection::In ? in : out);
        // With the default of 2 the task waits for two frames; with 0 it finishes without waiting.
        for (int i = 0; i < _frames; ++i) co_await engine::NextFrame();
    }
    int in = 0, out = 0;

private:
    int _frames;
};

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen steps log on the "Screen" channel, which the game's own logger shows.
        DebugEx::SetLoggingInterface(DebugLoggerChannels::GetDefaultClientLogger());
        RegisterAssetKinds();
        RegisterGameTypes();
        // Registered before any scene is loaded, because the scene files refer to these components
        // by name.
        engine::RegisterType<HubScreen>();
        engine::RegisterType<SettingsScreen>();
        engine::RegisterType<DialogueScreen>();
        engine::RegisterType<ShipyardScreen>();
        engine::RegisterType<TestSharedBar>();
        _dir = ::test::TestTempPath("varnholt_screens_");
        std::filesystem::create_directories(_dir);
        std::string index = R"({ "assets": [)";
        const char* types[] = {"Hub", "Settings", "Dialogue", "Shipyard"};
        ScreenSceneLinkInfo links;
        // For "Hub" this writes Hub.scene.json, whose root carries TestScreenHub and whose child
        // carries TestSharedBar, and indexes it under the address HubScene.
        for (size_t i = 0; i < std::size(types); ++i) {
            std::string t = types[i];
            Write(
                t + ".scene.json",
                R"({ "objects": [ { "id": "screen", "components": [ { "type": "TestScreen)" + t +
                    R"(" } ], "children": [ { "id": "bar", "components": [ { "type": "TestSharedBar" } ] } ] } ] })");
            // The comma goes before each entry except the first, which keeps the list valid JSON.
            index += std::string(i ? "," : "") + R"({ "address": ")" + t + R"(Scene", "path": ")" +
                     t + R"(.scene.json" })";
        }
        index += "] }";
        Write("index.json", index);
        // These addresses must match the ones put in the index above, which are the type name
        // followed by "Scene".
        links.sceneLinkReferences().Add(eScreenType::Hub, engine::AssetReference("HubScene"));
        links.sceneLinkReferences().Add(eScreenType::Settings,
                                        engine::AssetReference("SettingsScene"));
        links.sceneLinkReferences().Add(eScreenType::Dialogue,
                                        engine::AssetReference("DialogueScene"));
        links.sceneLinkReferences().Add(eScreenType::Shipyard,
                                        engine::AssetReference("ShipyardScene"));
        ScreenDefs::SetSceneLinkInfo(links);

        world = std::make_unique<engine::World>();
        // Created after index.json and the scenes are on disk, since the folder is what it is
        // given to read from.
        catalogue = std::make_unique<engine::AssetCatalogue>(_dir.string());
        loop = std::make_unique<engine::FrameLoop>(*world, engine::FrameLoop::Clock::Simulated);
        engine::GameObject* go = world->CreateGameObject("ScreenController");
        ui = go->AddComponent<ScreenControllerUI>();
        controller = go->AddComponent<ScreenController>();
        controller->SetStartingScreenType(eScreenType::Hub);
        // The controller's routines and event subscriptions, in the order they happened.
        controller->screenActivateStartedEvent.Subscribe([this](ScreenBase* s) {
            events.push_back("started " + ToString(s->screenType()));
            s->activateTransitionFinishedEvent.Subscribe(
                [this](ScreenBase* f) { events.push_back("active " + ToString(f->screenType())); });
        });
        controller->screenDeactivateFinishedEvent.Subscribe(
            [this](eScreenType t) { events.push_back("unloaded " + ToString(t)); });
    }
    void TearDown() override {
        // The loop was given the world by reference, so it goes before the world does. The
        // controller is a component inside that world, and its pointer is cleared before it would
        // dangle.
        controller = nullptr;
        loop.reset();
        catalogue.reset();
        world.reset();
        ScreenDefs::SetSceneLinkInfo({});
        std::filesystem::remove_all(_dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->RunFrame();
    }
    std::vector<eScreenType> Types() const {
        std::vector<eScreenType> out;
        for (ScreenBase* s : controller->screens()) out.push_back(s->screenType());
        return out;
    }

    test::LogCapture log;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
    std::unique_ptr<engine::FrameLoop> loop;
    // Both point at components of an object in the world and do not own them.
    ScreenController* controller = nullptr;
    ScreenControllerUI* ui = nullptr;
    std::vector<std::string> events;

private:
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next step runs.
        std::ofstream(_dir / name) << text;
    }
    std::filesystem::path _dir;
};

}  // namespace varnholt::testing
