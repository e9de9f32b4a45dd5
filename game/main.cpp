// varnholt: the game's executable.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "engine/assets/catalogue.h"
#include "engine/assets/check.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/fatal_error.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/system/content_root.h"
#include "engine/system/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/app/CommandLine.h"
#include "game/defs/DefinitionAddresses.h"
#include "game/platform/PlatformController.h"
#include "game/savedata/CheckSaves.h"
#include "game/setup/AutoPlayer.h"
#include "game/setup/DebugOverlayWiring.h"
#include "game/setup/GameTypes.h"
#include "game/world/BattleLaunch.h"
#include "game/world/BattleList.h"

namespace {
// An unseeded run still gets a fresh start (and a fresh user id) each time.
uint64_t FreshSeed() {
    std::random_device device;
    // The device yields 32 bits a call, so two draws are joined into one 64-bit seed.
    return (static_cast<uint64_t>(device()) << 32) | device();
}
}  // namespace

int main(int argc, char** argv) {
    using namespace varnholt;
    // Installed before anything else, so that it also covers failures in parsing and setup.
    engine::InstallFatalErrorHandler();
    CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.action == CommandLineResult::Action::Exit) {
        // Text asked for goes to standard output, complaints to standard error, so scripts can
        // tell them apart.
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.output.c_str());
        return parsed.exitCode;
    }
    const CommandLineOptions& options = parsed.options;
    // Must come before the save check and anything else that uses the data folder.
    if (!options.dataDir.empty()) engine::Storage::SetPersistentDataPathOverride(options.dataDir);
    if (options.checkSaves) return RunCheckSavesCommand();

    if (!options.logFile.empty() && !engine::Log::OpenFile(options.logFile)) {
        std::fprintf(stderr, "varnholt: cannot open log file '%s'\n", options.logFile.c_str());
        return 2;
    }
    // The same seed repeats the same random sequence, so this comes before the game is set up. A
    // given seed of 0 still counts as given.
    engine::Random::InitState(options.seed ? *options.seed : FreshSeed());

    // A folder named to --check-assets is checked instead of the content of the run.
    if (!(options.checkAssets && !options.checkAssetsDir.empty())) {
        engine::ContentRoot::Choice content =
            engine::ContentRoot::Choose(engine::ContentRoot::ForThisRun(options.assetsDir));
        if (content.folder.empty()) {
            std::fprintf(stderr, "varnholt: %s\n", content.error.c_str());
            return 1;
        }
        engine::ContentRoot::SetFolder(content.folder);
    }

    // Asset kinds and game types must be known before assets are checked or a scene is loaded.
    RegisterAssetKinds();
    RegisterGameTypes();
    // The check ends the program here, before a world, window or sound device exists. Faults from
    // both passes are added up, and a single one makes the exit code 1.
    if (options.checkAssets) {
        std::string dir =
            options.checkAssetsDir.empty() ? engine::ContentRoot::folder() : options.checkAssetsDir;
        engine::AssetCheckResult check = engine::CheckAssets(dir, DefinitionAddressCheck());
        check.faults += CheckDefinitionLoads(dir);
        std::printf("check-assets: %d assets, %d faults, %d addresses awaited\n", check.assets,
                    check.faults, check.awaited);
        std::fflush(stdout);
        return check.faults == 0 ? 0 : 1;
    }

    // Declared before the display, physics and loop that use it, because locals are destroyed in
    // reverse order and the world must outlive them.
    engine::World world;
    // Input first: every frame sees the events that came in before it started.
    engine::InputSystem::AttachTo(world);
    engine::AttachPointerInput();
    // A wish for a screenshot overrides headless, since a picture needs rendering.
    auto display = engine::Display::Create(
        world, {options.headless && options.screenshot.empty(), options.screenshot, options.width,
                options.height, "Varnholt"});
    if (display->window()) engine::InputSystem::AttachSdlWindow(display->window()->sdlWindow());
    display->rawEvent.Subscribe(
        [](const void* event) { engine::InputSystem::HandleSdlEvent(event); });
    engine::PhysicsWorld physics(world);  // steps in the world's fixed step
    // Callbacks of the canvas pass draw in the order they subscribe, so this block has to stay
    // above the interface's subscription.
    if (options.debugPhysics) {
        // Under the interface: the interface stays readable.
        display->renderer().canvasPassEvent.Subscribe([&physics](engine::CanvasDrawList& list) {
            engine::Camera* camera = engine::Camera::main();
            if (!camera) return;
            std::vector<engine::DebugLine> lines;
            physics.CollectDebugLines(lines);
            if (engine::NavMesh* nav = engine::NavMesh::active()) nav->CollectDebugLines(lines);
            engine::AppendDebugLines(list, *camera, lines);
        });
    }
    display->renderer().canvasPassEvent.Subscribe(
        [](engine::CanvasDrawList& list) { engine::ui::Canvas::BuildAllDrawLists(list); });
    // Held in a local because the subscription ends when this object is destroyed.
    engine::ScopedSubscription<> debugOverlay = ConnectDebugOverlay(display->renderer());
    // Headless runs and pictures never open a sound device.
    auto audio =
        engine::AudioEngine::CreateForPlatform(display->headless() || !options.screenshot.empty());
    audio->AttachTo(world);

    // One catalogue for the run; the root scene's App starts everything else.
    engine::AssetCatalogue catalogue(engine::ContentRoot::folder());
    if (options.listBattles || !options.battle.empty()) {
        // Looking up a named battle first lets an unknown one end the run with its message before
        // a scene is loaded. Listing ends the run here either way.
        BattleListResult battles = ListBattles(options.listBattles ? "" : options.battle);
        if (options.listBattles || battles.exitCode != 0) {
            std::fputs(battles.output.c_str(), battles.exitCode == 0 ? stdout : stderr);
            return battles.exitCode;
        }
        // The route is set before the root scene loads, so it is in place when the App starts.
        BattleLaunch::RouteRequestedBattle(options.battle, options.users);
    } else {
        BattleLaunch::RouteFirstBattle();
    }
    const std::string address = options.scene.empty() ? "Root" : options.scene;
    engine::SceneInstance root =
        catalogue.LoadScene(address, engine::LoadSceneMode::Additive, true);
    if (!root.valid()) {
        engine::Log::Error("cannot load the scene '" + address + "'");
        return 1;
    }
    engine::FrameLoop loop(world, display->clock());
    std::unique_ptr<AutoPlayer> autoPlayer;
    if (options.autoplay) {
        // Declared after the loop, so it is destroyed first and its finish handler does not
        // outlive the loop it refers to.
        autoPlayer = std::make_unique<AutoPlayer>(
            world, AutoPlayOptions{options.battles, options.battle, options.users});
        autoPlayer->SetFinishedHandler([&loop](int exitCode) { loop.RequestQuit(exitCode); });
    }

    bool screenshot = !options.screenshot.empty();
    // A screenshot run without a frame count stops after 45 frames. A given count wins, and
    // without a screenshot a negative one is passed on unchanged.
    loop.SetFrameLimit(screenshot && options.frames < 0 ? 45 : options.frames);
    // Remembers the last state, so that the App is not told twice about a lost focus at the end.
    bool hasFocus = true;
    display->focusChangedEvent.Subscribe([&world, &hasFocus](bool gained) {
        hasFocus = gained;
        // Looked up at each change, since the App may not exist yet or may be gone.
        if (App* app = world.FindObjectOfType<App>()) app->OnApplicationFocus(gained);
    });
    // The callback refers to the local display, which is why it is taken away again after the
    // loop.
    PlatformController::SetScreenCapture([&display](const std::string& path) {
        if (!display->CaptureToFile(path)) engine::Log::Warning("Screen capture failed: " + path);
    });
    int exitCode = loop.Run();
    // Leaving the game takes its focus away, as on a phone: the play reminder is queued.
    if (hasFocus)
        if (App* app = world.FindObjectOfType<App>()) app->OnApplicationFocus(false);
    if (autoPlayer) std::printf("%s\n", autoPlayer->Summary().c_str());
    PlatformController::SetScreenCapture(nullptr);
    // A failed finish or log turns success into 1 but keeps an exit code that already reports
    // something else, such as the auto player's.
    if (!display->Finish() && exitCode == 0) exitCode = 1;
    if (engine::Log::fileFailed() && exitCode == 0) exitCode = 1;
    // Detached while the display still exists, so input does not hold on to a window that is about
    // to be destroyed.
    engine::InputSystem::DetachSdl();
    std::fflush(stdout);
    return exitCode;
}
