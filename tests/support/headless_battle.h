// A battle started as `varnholt --headless --battle ID --users N [--autoplay] --seed S` starts
// it: the same start-up wiring, root scene, loading chain and frame loop on the simulated clock,
// with physics, the silent sound backend and the null renderer (or, asked for, the real renderer
// drawing offscreen every frame). Its save files go to a folder of its own, removed afterwards.
// Whatever the arena and the templates hold (HUD, weapons, effects) comes along, since it all comes
// from the content and the registered types.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/system/content_root.h"
#include "engine/system/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/screens/ScreenController.h"
#include "game/screens/appLoading/AppLoadingSteps.h"
#include "game/setup/AutoPlayer.h"
#include "game/setup/GameTypes.h"
#include "game/world/BattleLaunch.h"
#include "game/world/ScreenWorldPlunder.h"

namespace test {

class HeadlessBattle {
public:
    struct Options {
        std::string battleId = "PlunderCove";
        int users = 6;
        uint64_t seed = 5;
        bool autoplay = false;
        // Draws every frame offscreen at this size, as `--screenshot` does; the null renderer
        // stands in when the machine has no EGL device.
        bool offscreen = false;
        int width = 1280, height = 720;
    };

    explicit HeadlessBattle(const Options& options) {
        engine::Storage::SetPersistentDataPathOverride(_dir.path.string());
        engine::Random::InitState(options.seed);
        engine::ContentRoot::SetFolder(VARNHOLT_ASSETS_DIR);
        varnholt::RegisterAssetKinds();
        varnholt::RegisterGameTypes();
        _world = std::make_unique<engine::World>();
        engine::InputSystem::AttachTo(*_world);
        engine::AttachPointerInput();
        engine::DisplayOptions display;
        display.headless = !options.offscreen;
        display.offscreen = options.offscreen;
        display.width = options.width;
        display.height = options.height;
        _display = engine::Display::Create(*_world, display);
        _physics = std::make_unique<engine::PhysicsWorld>(*_world);
        _display->renderer().canvasPassEvent.Subscribe(
            [](engine::CanvasDrawList& list) { engine::ui::Canvas::BuildAllDrawLists(list); });
        _audio = engine::AudioEngine::CreateForPlatform(true);
        _audio->AttachTo(*_world);
        _catalogue = std::make_unique<engine::AssetCatalogue>(engine::ContentRoot::folder());
        varnholt::BattleLaunch::RouteRequestedBattle(options.battleId, options.users);
        _root = _catalogue->LoadScene("Root", engine::LoadSceneMode::Additive, true);
        if (options.autoplay) _autoPlayer = std::make_unique<varnholt::AutoPlayer>(*_world);
        _loop = std::make_unique<engine::FrameLoop>(*_world, _display->clock());
    }

    ~HeadlessBattle() { varnholt::AppLoadingSteps::SetRequestedScreen(nullptr); }
    HeadlessBattle(const HeadlessBattle&) = delete;

    bool rootLoaded() const { return _root.valid(); }
    engine::World& world() { return *_world; }
    engine::FrameLoop& loop() { return *_loop; }
    engine::Renderer& renderer() { return _display->renderer(); }
    varnholt::AutoPlayer* autoPlayer() const { return _autoPlayer.get(); }

    // The battle on screen, or null.
    varnholt::ScreenWorldPlunder* screen() const {
        varnholt::ScreenController* screens = varnholt::App::screen();
        return screens ? dynamic_cast<varnholt::ScreenWorldPlunder*>(screens->GetCurrentScreen())
                       : nullptr;
    }
    // Runs frames until the battle is Playing; false when it is not within `maxFrames`.
    bool RunUntilPlaying(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            varnholt::ScreenWorldPlunder* shown = screen();
            if (shown && shown->worldStatus() == varnholt::eScreenWorldStatus::Playing) return true;
            _loop->RunFrame();
        }
        return false;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) _loop->RunFrame();
    }

private:
    // One folder per instance and process (cases and binaries run side by side), removed after
    // everything else is gone.
    struct Folder {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("varnholt_headless_battle_" + std::to_string(::getpid()) +
                                      "_" + std::to_string(Next()));
        ~Folder() { std::filesystem::remove_all(path); }
        static int Next() {
            static std::atomic<int> count{0};
            return count++;
        }
    };

    // In the order of the executable's own start-up, so they go in its order too.
    Folder _dir;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<engine::Display> _display;
    std::unique_ptr<engine::PhysicsWorld> _physics;
    std::unique_ptr<engine::AudioEngine> _audio;
    std::unique_ptr<engine::AssetCatalogue> _catalogue;
    engine::SceneInstance _root;
    std::unique_ptr<varnholt::AutoPlayer> _autoPlayer;
    std::unique_ptr<engine::FrameLoop> _loop;
};

}  // namespace test
