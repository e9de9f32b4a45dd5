// The game's logging channels, their colours, and the default client logger.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/app/ConsoleDebug.h"

namespace varnholt {

class DebugLoggerChannels {
public:
    static inline const std::string kGeneral = "General";
    static inline const std::string kBuild = "Build";
    static inline const std::string kDebug = "Debug";
    static inline const std::string kText = "Text";
    static inline const std::string kPlatform = "Platform";
    static inline const std::string kSaveData = "Save Data";
    static inline const std::string kAudio = "Audio";
    static inline const std::string kQuest = "Quest";
    static inline const std::string kScreen = "Screen";
    static inline const std::string kScreenTransition = "Screen Transition";
    static inline const std::string kCutscene = "Cutscene";

    // Channel → colour, built once on first use.
    static const std::shared_ptr<LogChannelColours>& logChannelHexColors();
    // A new logger over the colour table, showing information on every channel but
    // "Text", "Platform" and "Save Data".
    static std::shared_ptr<ConsoleDebug> GetDefaultClientLogger();
};

}  // namespace varnholt
