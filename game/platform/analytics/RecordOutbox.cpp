/*
 * Stamps JSON records with the UTC time, writes each as a line of a size-limited file and reads
 * such lines back. Append makes sure of the folder before each write and remembers in _failing how
 * the last one went, so a run of failures gives one warning.
 */
#include "game/platform/analytics/RecordOutbox.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/system/storage.h"
#include "game/app/DebugEx.h"

namespace varnholt {

RecordOutbox::RecordOutbox(std::string filename, size_t maxBytes)
    : _outbox(engine::Storage::persistentDataPath() + "/" + filename, maxBytes) {}

std::string RecordOutbox::UtcTimestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // The part within the second: 1748779200123 % 1000 = 123, printed as ".123".
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

bool RecordOutbox::Append(nlohmann::json& record, std::string& error) {
    record["time"] = UtcTimestamp();
    // Texts that are not UTF-8 are kept with replacement characters rather than lost.
    std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string folder = _outbox.path().substr(0, _outbox.path().rfind('/'));
    bool written = engine::Storage::EnsureFolder(folder, &error) && _outbox.Append(line, error);
    if (!written && !_failing)
        DebugEx::LogWarning("Platform", "Cannot record in " + _outbox.path() + ": " + error);
    _failing = !written;
    return written;
}

std::vector<nlohmann::json> RecordOutbox::ReadRecords(const std::string& path, size_t maxBytes) {
    std::vector<std::string> lines;
    std::string error;
    std::vector<nlohmann::json> records;
    if (!engine::LineOutbox::ReadLines(path, maxBytes, lines, error)) return records;
    for (const std::string& line : lines) {
        // With exceptions off, a broken line gives a discarded value, which is no object and is
        // skipped like any other non-object.
        nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace varnholt
