// The game's command line: one table of options, parsed into CommandLineOptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varnholt {

struct CommandLineOptions {
    bool headless = false;
    long long frames = -1;  // negative: run until quit
    std::optional<uint64_t> seed;
    std::string logFile;
    bool checkAssets = false;
    std::string assetsDir;       // empty: found at start-up (engine/system/content_root.h)
    std::string checkAssetsDir;  // empty: the content folder of the run
    std::string dataDir;         // empty: the default storage folder
    bool checkSaves = false;
    bool debugPhysics = false;  // draw colliders and the navigation mesh over the picture
    std::string screenshot;     // write the last frame here as PNG (rendered offscreen)
    int width = 1280, height = 720;
    std::string scene;  // a catalogued scene shown instead of the normal start
    bool listBattles = false;
    std::string battle;     // a battle started at once, after loading
    int users = 0;          // users of that battle; 0: the battle's own count
    bool autoplay = false;  // an automatic player presses through the screens
    int battles = 0;        // with autoplay: whole battles to play before exiting; 0: no end
};

struct CommandLineResult {
    enum class Action { Run, Exit };
    Action action = Action::Run;
    int exitCode = 0;
    std::string output;  // what to print before exiting (usage, version or the error line)
    CommandLineOptions options;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

}  // namespace varnholt
