// varnholt: the game's executable.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/assets/catalogue.h"
#include "engine/assets/check.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/system/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "game/app/AssetKinds.h"
#include "game/app/CommandLine.h"
#include "game/app/TypeRegistration.h"
#include "game/demo/DemoScene.h"
#include "game/savedata/CheckSaves.h"

int main(int argc, char** argv) {
    using namespace varnholt;
    CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.action == CommandLineResult::Action::Exit) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.output.c_str());
        return parsed.exitCode;
    }
    const CommandLineOptions& options = parsed.options;
    if (!options.dataDir.empty()) engine::Storage::SetPersistentDataPathOverride(options.dataDir);
    if (options.checkSaves) return RunCheckSavesCommand();

    if (!options.logFile.empty() && !engine::Log::OpenFile(options.logFile)) {
        std::fprintf(stderr, "varnholt: cannot open log file '%s'\n", options.logFile.c_str());
        return 2;
    }
    engine::Random::InitState(options.seed ? *options.seed
                                           : static_cast<uint64_t>(std::time(nullptr)));

    RegisterAssetKinds();
    RegisterTypes();
    if (options.checkAssets) {
        std::string dir =
            options.checkAssetsDir.empty() ? VARNHOLT_ASSETS_DIR : options.checkAssetsDir;
        engine::AssetCheckResult check = engine::CheckAssets(dir);
        std::printf("check-assets: %d assets, %d faults\n", check.assets, check.faults);
        std::fflush(stdout);
        return check.faults == 0 ? 0 : 1;
    }

    engine::World world;
    // Input first: every frame sees the events that came in before it started.
    engine::InputSystem::AttachTo(world);
    engine::AttachPointerInput(world);
    auto display = engine::Display::Create(
        world, {options.headless && options.screenshot.empty(), options.screenshot, options.width,
                options.height, "Varnholt"});
    if (display->window()) engine::InputSystem::AttachSdlWindow(display->window()->sdlWindow());
    display->rawEvent.Subscribe(
        [](const void* event) { engine::InputSystem::HandleSdlEvent(event); });
    display->renderer().canvasPassEvent.Subscribe(
        [](engine::CanvasDrawList& list) { engine::ui::Canvas::BuildAllDrawLists(list); });
    // Headless runs and pictures never open a sound device.
    auto audio =
        engine::AudioEngine::CreateForPlatform(display->headless() || !options.screenshot.empty());
    audio->AttachTo(world);
    engine::PhysicsWorld physics(world);  // steps in the world's fixed step

    engine::FrameLoop loop(world, display->clock());
    bool screenshot = !options.screenshot.empty();
    loop.SetFrameLimit(screenshot && options.frames < 0 ? 45 : options.frames);
    engine::AssetCatalogue catalogue(VARNHOLT_ASSETS_DIR);
    if (!options.scene.empty()) {
        if (!catalogue.LoadScene(options.scene, engine::LoadSceneMode::Additive, true).valid()) {
            engine::Log::Error("--scene: cannot show '" + options.scene + "'");
            return 1;
        }
    } else if (!display->headless()) {
        DemoScene::Build(world, &display->renderer());
    }
    int exitCode = loop.Run();
    if (!display->Finish() && exitCode == 0) exitCode = 1;
    engine::InputSystem::DetachSdl();
    std::fflush(stdout);
    return exitCode;
}
