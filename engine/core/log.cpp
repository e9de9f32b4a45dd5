/*
 * Sends each message to stderr, an optional file and the registered sinks, all under one mutex in
 * a shared state. Control characters are escaped once, before the text fans out; colour markup
 * becomes terminal codes just for a terminal, while the file and the sinks get it as written. A
 * file that fails on write is closed, and logging goes on without it.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    std::string filePath;
    bool fileFailed = false;
    bool stderrEnabled = true;
    // Stays -1 until the first write to stderr asks isatty, then keeps the answer, 0 or 1.
    int stderrIsTerminal = -1;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSinkId = 0;
    // Atomic because Write adds to them, and Count reads them, without the mutex. LogLevel values
    // are the indices, so they must stay within 0 to 2.
    std::atomic<long long> counts[3] = {0, 0, 0};
};

LogState& State() {
    // Built on first use, so logging also works from static initialisers in other source files.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

// A line is one line, and text from outside (an address, a file name) cannot move the cursor
// or recolour the terminal.
std::string Escaped(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    static const char* hex = "0123456789abcdef";
    for (char c : line) {
        // As unsigned, bytes from 0x80 up (UTF-8 text) are not below 0x20 and pass through
        // unchanged, and the shifts below give valid indices: 0x1b has digits 1 and 11, written as
        // \x1b.
        auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20 || u == 0x7f)
            out += std::string("\\x") + hex[u >> 4] + hex[u & 15];
        else
            out += c;
    }
    return out;
}

bool HasControlCharacters(std::string_view line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

// Called with the lock held: a log that cannot be written is said so once, then closed.
void WriteToFile(LogState& s, LogLevel level, std::string_view line) {
    std::fprintf(s.file, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    // Flushing each line brings a write error, such as a full disk, to light at once, and keeps
    // the line if the program stops right after.
    if (std::fflush(s.file) == 0 && !std::ferror(s.file)) return;
    // Taken before fclose, which may change errno.
    std::string reason = std::strerror(errno);
    std::fclose(s.file);
    s.file = nullptr;
    s.fileFailed = true;
    // Goes straight to stderr, because Log::Write would lock the mutex this thread already holds.
    std::fprintf(stderr, "error: cannot write the log file %s: %s\n", Escaped(s.filePath).c_str(),
                 reason.c_str());
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string Log::ConvertColourMarkup(std::string_view line, bool toAnsi) {
    std::string out;
    out.reserve(line.size());
    size_t i = 0;
    while (i < line.size()) {
        // A full tag is 15 characters: 8 of opening, 6 hex digits, then '>' at offset 14. The
        // length test must come before that index. For example, <color=#ff8000> yields 255, 128,
        // 0.
        if (line.compare(i, 8, "<color=#") == 0 && i + 15 <= line.size() && line[i + 14] == '>') {
            int rgb[3];
            bool ok = true;
            for (int k = 0; k < 3; ++k) {
                int hi = HexDigit(line[i + 8 + 2 * k]), lo = HexDigit(line[i + 9 + 2 * k]);
                ok = ok && hi >= 0 && lo >= 0;
                // With a bad digit this value is meaningless, but ok is then false and the tag is
                // copied out as plain text, character by character.
                rgb[k] = hi * 16 + lo;
            }
            if (ok) {
                if (toAnsi)
                    out += "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) +
                           ";" + std::to_string(rgb[2]) + "m";
                i += 15;
                continue;
            }
        }
        if (line.compare(i, 8, "</color>") == 0) {
            if (toAnsi) out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += line[i++];
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view text) {
    std::string escaped;
    if (HasControlCharacters(text)) escaped = Escaped(text);
    // An empty result means nothing needed escaping, since text with a control character never
    // escapes to an empty string.
    std::string_view line = escaped.empty() ? text : escaped;
    LogState& s = State();
    s.counts[static_cast<int>(level)]++;
    std::lock_guard lock(s.mutex);
    if (s.stderrEnabled) {
        if (s.stderrIsTerminal < 0) s.stderrIsTerminal = isatty(STDERR_FILENO) ? 1 : 0;
        std::string text;
        if (s.stderrIsTerminal) {
            const char* colour = level == LogLevel::Error     ? "\x1b[31m"
                                 : level == LogLevel::Warning ? "\x1b[33m"
                                                              : "";
            // Terminal codes are added after escaping, which would otherwise have turned them into
            // visible text.
            text = std::string(colour) + Prefix(level) + (*colour ? "\x1b[0m" : "") +
                   ConvertColourMarkup(line, true);
        } else {
            text = std::string(Prefix(level)) + std::string(line);
        }
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (s.file) WriteToFile(s, level, line);
    // Sinks run with the lock held, so a sink must not log or add or remove sinks: std::mutex is
    // not recursive. The view may point into a local string, so a sink that keeps the text must
    // copy it.
    for (auto& [id, sink] : s.sinks) sink(level, line);
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    s.filePath = path;
    // Cleared even if fopen failed: this flag tells of write failures, while a failed open shows
    // in the return value and leaves no file open.
    s.fileFailed = false;
    return s.file != nullptr;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids start at 1 and are not handed out again after removal, so an old id cannot remove a
    // newer sink.
    int id = ++s.nextSinkId;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

bool Log::fileFailed() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.fileFailed;
}

long long Log::Count(LogLevel level) { return State().counts[static_cast<int>(level)]; }

}  // namespace engine
