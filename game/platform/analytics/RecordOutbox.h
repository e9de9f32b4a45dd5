// The outbox a reporting client keeps its records in: one JSON object a line in a file of the
// data folder, each stamped with the time (UTC, to the millisecond), bounded and rotated (see
// engine/system/line_outbox.h). Nothing is ever sent anywhere from it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/system/line_outbox.h"

namespace varnholt {

class RecordOutbox {
public:
    static constexpr size_t kDefaultMaxBytes = 1 << 20;

    RecordOutbox(std::string filename, size_t maxBytes);

    // Adds "time" and appends the record; a failure is logged as a warning once until a write
    // succeeds again.
    bool Append(nlohmann::json& record, std::string& error);
    bool Clear(std::string& error) { return _outbox.Clear(error); }
    const std::string& path() const { return _outbox.path(); }
    std::string rotatedPath() const { return _outbox.rotatedPath(); }

    // "2025-06-01T12:00:00.123Z"
    static std::string UtcTimestamp();
    // The records of a file of the outbox, oldest first: whole lines that parse as JSON objects.
    static std::vector<nlohmann::json> ReadRecords(const std::string& path, size_t maxBytes);

private:
    engine::LineOutbox _outbox;
    bool _failing = false;
};

}  // namespace varnholt
