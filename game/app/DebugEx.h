// The one logging facade of the game. Every operation forwards to the installed logger,
// installing the fallback console logger first when none is installed.
#pragma once

#include <memory>
#include <string>

#include "game/app/IDebugLogger.h"

namespace varnholt {

class DebugEx {
public:
    static void SetLoggingInterface(std::shared_ptr<IDebugLogger> logger);
    static void CheckLoggingInterface();
    static IDebugLogger* currentLogger() { return _currentIDebugLogger.get(); }

    static void Log(const LogObject& message);
    static void Log(const std::string& logChannel, const LogObject& message);
    static void LogWarning(const std::string& logChannel, const LogObject& message);
    static void LogError(const std::string& logChannel, const LogObject& message);
    static void LogException(const std::exception& e);

private:
    static inline std::shared_ptr<IDebugLogger> _currentIDebugLogger;
};

}  // namespace varnholt
