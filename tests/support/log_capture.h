// Captures platform log lines for the lifetime of the object and keeps them off standard error.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace test {

// Registers a sink that points back at this object, so the object has to stay where it is until
// its destructor removes the sink. Lines are kept in arrival order, whatever their level, with the
// text copied because the sink only receives a view.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
        engine::Log::SetStderrEnabled(false);
    }
    ~LogCapture() {
        engine::Log::SetStderrEnabled(true);
        engine::Log::RemoveSink(_sink);
    }
    // A copy would hold the same sink number and remove it a second time.
    LogCapture(const LogCapture&) = delete;

    std::vector<std::string> Texts(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.level == level) out.push_back(l.text);
        return out;
    }
    bool Contains(const std::string& fragment) const {
        for (auto& l : lines)
            if (l.text.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<Line> lines;

private:
    int _sink;
};

}  // namespace test
