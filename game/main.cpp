// varnholt: the game's executable.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/display.h"
#include "game/app/CommandLine.h"
#include "game/demo/DemoScene.h"

int main(int argc, char** argv) {
    using namespace varnholt;
    CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.action == CommandLineResult::Action::Exit) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.output.c_str());
        return parsed.exitCode;
    }
    const CommandLineOptions& options = parsed.options;

    if (!options.logFile.empty() && !engine::Log::OpenFile(options.logFile)) {
        std::fprintf(stderr, "varnholt: cannot open log file '%s'\n", options.logFile.c_str());
        return 2;
    }
    engine::Random::InitState(options.seed ? *options.seed
                                           : static_cast<uint64_t>(std::time(nullptr)));

    engine::World world;
    auto display = engine::Display::Create(
        world, {options.headless && options.screenshot.empty(), options.screenshot, options.width,
                options.height, "Varnholt"});
    engine::FrameLoop loop(world, display->clock());
    bool screenshot = !options.screenshot.empty();
    loop.SetFrameLimit(screenshot && options.frames < 0 ? 45 : options.frames);
    if (!display->headless()) DemoScene::Build(world, &display->renderer());
    int exitCode = loop.Run();
    if (!display->Finish() && exitCode == 0) exitCode = 1;
    std::fflush(stdout);
    return exitCode;
}
