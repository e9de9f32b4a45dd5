/*
 * Checks that each vibration request is counted, with or without a backend, and that an installed
 * backend receives the duration.
 */
#include "engine/system/vibration.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Vibration, ReachesTheInstalledRumbleAndIsCountedWithoutOne) {
    // The count is static and may already be above zero, so the checks compare with this starting
    // value.
    uint64_t before = engine::Vibration::requestCount();
    engine::Vibration::Vibrate();
    EXPECT_EQ(engine::Vibration::requestCount(), before + 1) << "no rumble: counted only";

    std::vector<int> rumbles;
    engine::Vibration::SetBackend([&](int ms) { rumbles.push_back(ms); });
    engine::Vibration::Vibrate();
    // Clearing the backend also drops the lambda, which refers to the local vector.
    engine::Vibration::SetBackend(nullptr);
    engine::Vibration::Vibrate();
    EXPECT_EQ(rumbles, std::vector<int>{engine::Vibration::kDurationMs});
    EXPECT_EQ(engine::Vibration::requestCount(), before + 3);
}

}  // namespace
