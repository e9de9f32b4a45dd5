/*
 * Writes messages to the engine log, either bare or with the channel's bracketed name in a colour
 * tag in front. One shared table gives the colours and another lists the channels whose ordinary
 * messages get through. Warnings, errors and messages without a channel do not consult that list.
 */
#include "game/app/ConsoleDebug.h"

#include "engine/core/log.h"

namespace varnholt {

ConsoleDebug::ConsoleDebug()
    : ConsoleDebug(std::make_shared<LogChannelColours>(), std::make_shared<LogChannelSet>()) {}

// Neither pointer may be null, as both are used without a test. The tables stay shared, so later
// changes by another holder affect the next message.
ConsoleDebug::ConsoleDebug(std::shared_ptr<LogChannelColours> logChannelToColourHash,
                           std::shared_ptr<LogChannelSet> allowedChannels)
    : _logChannelToColourHash(std::move(logChannelToColourHash)),
      _allowedChannels(std::move(allowedChannels)) {}

// A channel without a colour entry is shown in white.
std::string ConsoleDebug::GetHexFromChannel(const std::string& logChannel) const {
    auto it = _logChannelToColourHash->find(logChannel);
    return it != _logChannelToColourHash->end() ? it->second : "ffffff";
}

std::string ConsoleDebug::GetString(const LogObject& message) {
    return message.absent() ? "Null" : message.text();
}

std::string ConsoleDebug::FormatLine(const std::string& channel, const LogObject& message) const {
    return " <color=#" + GetHexFromChannel(channel) + ">[" + channel + "]</color> " +
           GetString(message);
}

void ConsoleDebug::Log(const LogObject& message) { engine::Log::Info(GetString(message)); }

void ConsoleDebug::Log(const std::string& channel, const LogObject& message) {
    if (_allowedChannels->count(channel)) engine::Log::Info(FormatLine(channel, message));
}

void ConsoleDebug::LogWarning(const std::string& channel, const LogObject& message) {
    engine::Log::Warning(FormatLine(channel, message));
}

void ConsoleDebug::LogError(const std::string& channel, const LogObject& message) {
    engine::Log::Error(FormatLine(channel, message));
}

void ConsoleDebug::LogException(const std::exception& e) {
    engine::Log::Error(std::string("Exception: ") + e.what());
}

}  // namespace varnholt
