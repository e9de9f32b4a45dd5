/*
 * Checks that random draws repeat after reseeding and stay within their ranges; InitState sets one
 * state shared by the later draws, so each test seeds before it draws.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

using engine::Random::InitState;
using engine::Random::Range;

namespace {
TEST(Random, SameSeedSameSequence) {
    InitState(7);
    std::vector<uint32_t> a, b;
    for (int i = 0; i < 16; ++i) a.push_back(engine::Random::NextUInt());
    InitState(7);
    for (int i = 0; i < 16; ++i) b.push_back(engine::Random::NextUInt());
    EXPECT_EQ(a, b);
    InitState(8);
    EXPECT_NE(engine::Random::NextUInt(), a[0]);
}

TEST(Random, PicksStayInsideTheirRanges) {
    InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int n = Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3) << "upper end excluded";
        seen.insert(n);
        float f = Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        float u = engine::Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The values -2 to 2 make five, and 2000 draws leave practically no chance of missing one.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Range(5, 5), 5);
    // With nothing to choose from, the int version gives back its first argument, even when that
    // is the larger.
    EXPECT_EQ(Range(5, 1), 5);
    EXPECT_EQ(Range(3.0f, 3.0f), 3.0f);
    float reversed = Range(2.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 2.0f);
}
}  // namespace
