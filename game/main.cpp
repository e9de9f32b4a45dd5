// varnholt: the game's executable.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/assets/check.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "game/app/AssetKinds.h"
#include "engine/system/storage.h"
#include "game/app/CommandLine.h"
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
    if (options.checkAssets) {
        std::string dir =
            options.checkAssetsDir.empty() ? VARNHOLT_ASSETS_DIR : options.checkAssetsDir;
        engine::AssetCheckResult check = engine::CheckAssets(dir);
        std::printf("check-assets: %d assets, %d faults\n", check.assets, check.faults);
        std::fflush(stdout);
        return check.faults == 0 ? 0 : 1;
    }

    bool headless = options.headless;
    if (!headless) {
        engine::Log::Info("No window backend in this build: running headless");
        headless = true;
    }

    engine::World world;
    // After the world, so it goes first; headless never opens a sound device.
    auto audio = engine::AudioEngine::CreateForPlatform(headless);
    audio->AttachTo(world);
    // Input events reach the state at each frame's start (a second attach by the window is
    // harmless).
    engine::InputSystem::AttachTo(world);
    engine::PhysicsWorld physics(world);  // steps in the world's fixed step
    engine::FrameLoop loop(
        world, headless ? engine::FrameLoop::Clock::Simulated : engine::FrameLoop::Clock::Real);
    loop.SetFrameLimit(options.frames);
    int exitCode = loop.Run();
    std::fflush(stdout);
    return exitCode;
}
