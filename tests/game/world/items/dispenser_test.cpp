// Where a dispenser tosses treasure: bearings between its yaws relative to its own heading
// (wrapping through 0 when the minimum is not below the maximum), at distances between its
// bounds, on the sea.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "game/app/MathEx.h"
#include "game/world/items/WorldItemDispenser.h"
#include "items_fixture.h"

namespace items_test {
namespace {

using varnholt::MathEx;
using varnholt::WorldItemDispenser;

TEST_F(ItemsTest, TargetsLieBetweenTheYawsAndDistancesAroundTheDispenser) {
    struct Row {
        float minYaw, maxYaw;
        float arcStart, arcLength;  // the bearings expected, relative to the heading
    } rows[] = {
        {0, 360, 0, 360},    {20, 80, 20, 60},  {300, 60, 300, 120},
        {-90, 90, 270, 180}, {90, 90, 90, 360},  // equal bounds wrap all the way round
    };
    const Vector3 at{6, 0, -4};
    const float heading = 30;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.minYaw);
        auto* dispenser =
            Build(R"({ "objects": [ { "id": "d", "position": )" + At(at) +
                  R"(, "rotation": [0, 30, 0], "components": [
            { "type": "WorldItemDispenser", "minYaw": )" +
                  std::to_string(r.minYaw) + R"(, "maxYaw": )" + std::to_string(r.maxYaw) + R"(,
              "minDistance": 2, "maxDistance": 4, "positionOffset": [0, 1, 0] } ] } ] })")
                ->GetComponent<WorldItemDispenser>();
        EXPECT_EQ(dispenser->GetSpawnPosition(), at + Vector3(0, 1, 0));
        float lowest = 360, highest = 0;
        for (int i = 0; i < 300; ++i) {
            Vector3 target = dispenser->GenerateTargetPosition();
            EXPECT_FLOAT_EQ(target.y, 0);
            Vector3 d = target - at;
            float distance = std::sqrt(d.x * d.x + d.z * d.z);
            EXPECT_GE(distance, 2 - 1e-4f);
            EXPECT_LE(distance, 4 + 1e-4f);
            float bearing = std::atan2(d.x, d.z) * engine::Mathf::kRad2Deg - heading;
            float intoArc = MathEx::Wrap360(bearing - r.arcStart);
            if (intoArc >= 360 - 0.01f) intoArc -= 360;  // just before the start is the start
            EXPECT_LE(intoArc, r.arcLength + 0.01f) << "bearing " << MathEx::Wrap360(bearing);
            lowest = std::min(lowest, intoArc);
            highest = std::max(highest, intoArc);
        }
        EXPECT_GT(highest - lowest, 0.8f * r.arcLength) << "spread over the whole arc";
    }
}

}  // namespace
}  // namespace items_test
