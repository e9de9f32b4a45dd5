// A data folder of its own, and the records of the outboxes in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/system/storage.h"
#include "game/platform/analytics/RecordOutbox.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"

namespace varnholt::test_support {

// A new fixture object is built for each test, so tests share neither the folder's contents nor
// captured lines. The log capture is a member and is therefore already running when SetUp is
// called.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = ::test::TestTempPath("varnholt_analytics_");
        // Clears what a run that never reached TearDown may have left; a missing folder is no
        // error.
        std::filesystem::remove_all(dir);
        engine::Storage::SetPersistentDataPathOverride(dir.string());
    }
    void TearDown() override {
        engine::Storage::SetPersistentDataPathOverride("");
        std::filesystem::remove_all(dir);
    }
    std::vector<nlohmann::json> Records(const std::string& filename) {
        return RecordOutbox::ReadRecords((dir / filename).string(), 1 << 24);
    }
    std::vector<std::string> Names(const std::string& filename) {
        std::vector<std::string> names;
        // A record without a name is listed by its kind.
        for (const auto& r : Records(filename))
            names.push_back(r.value("name", r.value("kind", "")));
        return names;
    }

    std::filesystem::path dir;
    test::LogCapture log;
};

}  // namespace varnholt::test_support
