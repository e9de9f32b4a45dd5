// The platform log: every diagnostic line of engine and game ends here.
//
// Lines go to standard error (colour markup "<color=#rrggbb>…</color>" becomes terminal colour
// when standard error is a terminal, and stays as text otherwise), to an optional file, and to
// any extra sinks (tests capture lines through one). Warnings and errors carry the prefixes
// "warning: " and "error: " so scripts and tests can find them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Write(LogLevel level, std::string_view line);
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

// Also writes every line to `path` (appending); false when it cannot be opened.
bool OpenFile(const std::string& path);
void CloseFile();
// A write to the file failed (said once on standard error; the file is closed since).
bool fileFailed();
// Turns standard error output off and on (tests that provoke errors keep their output clean).
void SetStderrEnabled(bool enabled);

using Sink = std::function<void(LogLevel, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int id);

// Lines written at each level since start-up.
long long Count(LogLevel level);

// "<color=#ff0000>x</color>" → ANSI colours (`toAnsi`), or the markup removed.
std::string ConvertColourMarkup(std::string_view line, bool toAnsi);
}  // namespace Log

}  // namespace engine
