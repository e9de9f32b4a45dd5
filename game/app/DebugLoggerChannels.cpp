/*
 * Builds the channel colour table and a console logger that reads it. All loggers made here hold
 * the same table, while each gets its own set of allowed channels.
 */
#include "game/app/DebugLoggerChannels.h"

namespace varnholt {

const std::shared_ptr<LogChannelColours>& DebugLoggerChannels::logChannelHexColors() {
    static const std::shared_ptr<LogChannelColours> _logChannelHexColors = [] {
        auto colours = std::make_shared<LogChannelColours>();
        // Rows point at the header's static names, so those strings must be constructed before the
        // first call.
        const std::pair<const std::string*, const char*> rows[] = {
            {&kGeneral, "ff6900"},  {&kBuild, "FFE4B5"},
            {&kDebug, "8700CF"},    {&kText, "FFE4B5"},
            {&kPlatform, "FFE4B5"}, {&kSaveData, "FFE4B5"},
            {&kAudio, "FFE4B5"},    {&kQuest, "2391EF"},
            {&kScreen, "FFE4B5"},   {&kScreenTransition, "FFE4B5"},
            {&kCutscene, "FFE4B5"},
        };
        // emplace keeps the first entry for a key, so a second row for a channel would be ignored.
        for (auto& [channel, colour] : rows) colours->emplace(*channel, colour);
        return colours;
    }();
    return _logChannelHexColors;
}

std::shared_ptr<ConsoleDebug> DebugLoggerChannels::GetDefaultClientLogger() {
    auto allowed = std::make_shared<LogChannelSet>(LogChannelSet{
        kGeneral, kBuild, kDebug, kAudio, kQuest, kScreen, kScreenTransition, kCutscene});
    return std::make_shared<ConsoleDebug>(logChannelHexColors(), allowed);
}

}  // namespace varnholt
