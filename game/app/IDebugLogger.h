// The logging interface behind DebugEx; the installed logger decides what is shown and how.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace varnholt {

// "Any object" handed to a logger: its text form, or absent (printed as "Null").
class LogObject {
public:
    LogObject(std::nullptr_t) {}
    LogObject(const char* text) {
        if (text) _text = text;
    }
    LogObject(std::string text) : _text(std::move(text)) {}
    LogObject(std::string_view text) : _text(std::string(text)) {}
    LogObject(bool value) : _text(value ? "True" : "False") {}
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) LogObject(N value)
        : _text(std::to_string(value)) {}

    bool absent() const { return !_text; }
    const std::string& text() const { return *_text; }

private:
    std::optional<std::string> _text;
};

class IDebugLogger {
public:
    virtual ~IDebugLogger() = default;
    virtual void Log(const LogObject& message) = 0;
    virtual void Log(const std::string& channel, const LogObject& message) = 0;
    virtual void LogWarning(const std::string& channel, const LogObject& message) = 0;
    virtual void LogError(const std::string& channel, const LogObject& message) = 0;
    virtual void LogException(const std::exception& e) = 0;
};

}  // namespace varnholt
