// varnholt: the game's executable.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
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

    bool headless = options.headless;
    if (!headless) {
        engine::Log::Info("No window backend in this build: running headless");
        headless = true;
    }

    engine::World world;
    engine::FrameLoop loop(
        world, headless ? engine::FrameLoop::Clock::Simulated : engine::FrameLoop::Clock::Real);
    loop.SetFrameLimit(options.frames);
    int exitCode = loop.Run();
    std::fflush(stdout);
    return exitCode;
}
