/*
 * Keeps one logger in static storage and passes each log call on to it. The forwarding methods run
 * CheckLoggingInterface first, so the pointer is non-null when they use it. Installing a logger
 * before the first call keeps the fallback from being created.
 */
#include "game/app/DebugEx.h"

#include <cstdio>

#include "game/app/ConsoleDebug.h"

namespace varnholt {

void DebugEx::SetLoggingInterface(std::shared_ptr<IDebugLogger> logger) {
    _currentIDebugLogger = std::move(logger);
}

void DebugEx::CheckLoggingInterface() {
    // The notice appears only when a fallback is made; installing null makes the next call create
    // another.
    if (_currentIDebugLogger) return;
    std::fputs("No logging interface found: using the platform's console logger instead.", stdout);
    std::fflush(stdout);
    _currentIDebugLogger = std::make_shared<ConsoleDebug>();
}

void DebugEx::Log(const LogObject& message) {
    CheckLoggingInterface();
    _currentIDebugLogger->Log(message);
}

void DebugEx::Log(const std::string& logChannel, const LogObject& message) {
    CheckLoggingInterface();
    _currentIDebugLogger->Log(logChannel, message);
}

void DebugEx::LogWarning(const std::string& logChannel, const LogObject& message) {
    CheckLoggingInterface();
    _currentIDebugLogger->LogWarning(logChannel, message);
}

void DebugEx::LogError(const std::string& logChannel, const LogObject& message) {
    CheckLoggingInterface();
    _currentIDebugLogger->LogError(logChannel, message);
}

void DebugEx::LogException(const std::exception& e) {
    CheckLoggingInterface();
    _currentIDebugLogger->LogException(e);
}

}  // namespace varnholt
