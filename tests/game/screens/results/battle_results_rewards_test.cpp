// The score-to-gold rule and who is the MVP.
#include <gtest/gtest.h>

#include "game/screens/results/BattleResultsRewards.h"

namespace varnholt {
namespace {

// One row of the table: `score` times `rate`, brought to a multiple of `rounding`, must give
// `gold`. For 0.5, 10 and 230 that is 115, or 11.5 steps of ten; the tie goes to the even 12, so
// 120.
struct GoldCase {
    float rate;
    // Zero or a negative step means whole coins, still with ties to even: a score of 37 at 0.5 is
    // 18.5 and gives 18.
    int rounding;
    int score;
    int gold;
};

class ScoreToGold : public ::testing::TestWithParam<GoldCase> {};

TEST_P(ScoreToGold, RoundsToTheNearestStepWithTiesToEven) {
    const GoldCase& c = GetParam();
    EXPECT_EQ(BattleResultsRewards::ConvertScoreToGold(c.rate, c.rounding, c.score), c.gold);
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreToGold,
                         ::testing::Values(GoldCase{0.5f, 10, 230, 120},  // 11.5 -> 12
                                           GoldCase{0.5f, 10, 250, 120},  // 12.5 -> 12
                                           GoldCase{0.5f, 10, 270, 140},  // 13.5 -> 14
                                           GoldCase{1.0f, 10, 804, 800}, GoldCase{0.5f, 10, 0, 0},
                                           GoldCase{0.5f, 10, 9, 0},      // 0.45 -> 0: no gold
                                           GoldCase{0.5f, 0, 37, 18},     // no rounding: 18.5 -> 18
                                           GoldCase{0.5f, -5, 39, 20}));  // 19.5 -> 20

TEST(BattleMvp, NeverAloneAndOnlyTheFirstOfSeveral) {
    struct Case {
        // Positions count from 1, so 0 is no rank and makes nobody MVP, even among four users.
        int users, position;
        bool mvp;
    };
    for (Case c : {Case{1, 1, false}, Case{2, 1, true}, Case{4, 1, true}, Case{4, 2, false},
                   Case{4, 0, false}})
        EXPECT_EQ(BattleResultsRewards::IsMvp(c.users, c.position), c.mvp)
            << c.users << " users, position " << c.position;
}

}  // namespace
}  // namespace varnholt
