// The client logger: channelled lines " <color=#…>[channel]</color> message" on the platform log.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/app/IDebugLogger.h"

namespace varnholt {

using LogChannelColours = std::unordered_map<std::string, std::string>;
using LogChannelSet = std::unordered_set<std::string>;

class ConsoleDebug : public IDebugLogger {
public:
    // Both empty: channelled information is dropped, every colour is "ffffff".
    ConsoleDebug();
    // Shared with the creator, not copied.
    ConsoleDebug(std::shared_ptr<LogChannelColours> logChannelToColourHash,
                 std::shared_ptr<LogChannelSet> allowedChannels);

    void Log(const LogObject& message) override;
    void Log(const std::string& channel, const LogObject& message) override;
    void LogWarning(const std::string& channel, const LogObject& message) override;
    void LogError(const std::string& channel, const LogObject& message) override;
    void LogException(const std::exception& e) override;

    std::string GetHexFromChannel(const std::string& logChannel) const;
    static std::string GetString(const LogObject& message);
    // " <color=#{0}>[{1}]</color> {2}"
    std::string FormatLine(const std::string& channel, const LogObject& message) const;

private:
    std::shared_ptr<LogChannelColours> _logChannelToColourHash;
    std::shared_ptr<LogChannelSet> _allowedChannels;
};

}  // namespace varnholt
