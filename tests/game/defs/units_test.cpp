/*
 * Checks the ship definitions: stat tables and their lookups, bar fractions, the availability of
 * ships, levels and stat levels, the balanced level for NPCs and the text of a special. The table
 * and bar tests build their input by hand; the others use the loaded small content and vary
 * reputation, gold and ship levels in the save record. The status tests matter most for the order
 * of the rules, because several reasons can apply at once and only one is returned.
 */
#include "defs_fixture.h"

using namespace varnholt;

namespace {

using Units = defstest::DefsTest;

// Builds an entry with just the fields the lookups read: its stat level, the ship level it
// requires and a value.
UnitStatHealthLevelInfo HealthEntry(int level, int requirementUnitLevel, int hp) {
    UnitStatHealthLevelInfo e;
    e.level = level;
    e.requirementUnitLevel = requirementUnitLevel;
    e.healthValues.hp = hp;
    return e;
}

// If the shared content stops loading cleanly, this test names the errors, while others would fail
// in less obvious ways.
TEST_F(Units, TheSmallContentLoadsWithoutFaults) {
    EXPECT_EQ(loadErrors, std::vector<std::string>());
    EXPECT_EQ(inventory->currentUnitId, "ShipA");
}

TEST(UnitStatLevelCollection, ClosestLevelLookup) {
    UnitStatHealthLevelCollectionInfo table;
    table._levelInfos.push_back(HealthEntry(1, 1, 100));
    table._levelInfos.push_back(HealthEntry(3, 2, 150));
    table._levelInfos.push_back(HealthEntry(5, 3, 300));
    // Between two entries the lower one is taken, so 4 gives 3, and past the end the last one. A
    // level below the first entry gives the second entry: 0 and -4 both give 3.
    struct {
        int level, expected;
    } cases[] = {{1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {9, 5}, {0, 3}, {-4, 3}};
    for (auto& c : cases) {
        auto* entry = table.GetInfoClosestToLevel(c.level);
        // Stops the test on null before the next line reads through the pointer.
        ASSERT_NE(entry, nullptr) << c.level;
        EXPECT_EQ(entry->level, c.expected) << c.level;
    }
    EXPECT_EQ(table.GetMaxLevel(), 5);

    // First entry locked at a ship level: the marker for the stat bar.
    struct {
        // An entry is locked when it requires more than the ship level. At ship level 1 the first
        // such entry is stat level 3, which requires 2. At 3 nothing is locked, the lookup returns
        // null and the table writes that as 0.
        int unitLevel, expected;
    } locked[] = {{0, 1}, {1, 3}, {2, 5}, {3, 0}};
    for (auto& c : locked) {
        auto* entry = table.GetFirstLockedInfoForStatLevel(c.unitLevel);
        EXPECT_EQ(entry ? entry->level : 0, c.expected) << c.unitLevel;
    }

    // Tables too short for the rule answer what they have instead of reading past the end.
    UnitStatHealthLevelCollectionInfo one, none;
    // With a single entry there is no second one to fall back on, so a level below it gets that
    // entry. An empty table gives null and a top level of 0.
    one._levelInfos.push_back(HealthEntry(2, 1, 100));
    EXPECT_EQ(one.GetInfoClosestToLevel(1), &one._levelInfos[0]);
    EXPECT_EQ(none.GetInfoClosestToLevel(1), nullptr);
    EXPECT_EQ(none.GetMaxLevel(), 0);
}

TEST(UnitStatBar, FractionOnTheScaleAndAnEmptyBarForAZeroWideScale) {
    // The fraction is (value - min) / (max - min) and is not limited to the bar: 25 on 10 to 20 is
    // 15 / 10 = 1.5, and 5 gives -0.5. When min equals max the result is 0 whatever the value,
    // which avoids a division by zero.
    struct {
        double value, min, max;
        float expected;
    } cases[] = {{15, 10, 20, 0.5f}, {10, 10, 20, 0.f}, {25, 10, 20, 1.5f},
                 {5, 10, 20, -0.5f}, {15, 15, 15, 0.f}, {99, 15, 15, 0.f}};
    for (auto& c : cases)
        EXPECT_FLOAT_EQ(UnitStatBarFraction(c.value, c.min, c.max), c.expected)
            << c.value << " on " << c.min << ".." << c.max;
}

TEST_F(Units, StatEntriesShowTheirValuesOnTheGeneralScale) {
    const UnitUserInfo* ship = UnitDefs::user().GetUnitInfo("ShipA");
    ASSERT_NE(ship, nullptr);
    auto* health = ship->GetStatLevelInfo(eUnitPlayerStatType::Health, 4);
    ASSERT_NE(health, nullptr);
    // Level 4 has no entry of its own and resolves to the one for level 3, so the value and
    // fraction below belong to level 3.
    EXPECT_EQ(health->level, 3);
    EXPECT_FLOAT_EQ(health->GetDisplayValue(), 150);
    EXPECT_FLOAT_EQ(health->GetDisplayPercentageAgainstStatMax(), 0.25f);
    auto* movement = ship->GetStatLevelInfo(eUnitPlayerStatType::Movement, 2);
    EXPECT_FLOAT_EQ(movement->GetDisplayPercentageAgainstStatMax(), 0.5f);
    auto* attack = ship->GetStatLevelInfo(eUnitPlayerStatType::Attack, 2);
    EXPECT_FLOAT_EQ(attack->GetDisplayValue(), 20);
    EXPECT_FLOAT_EQ(attack->GetDisplayPercentageAgainstStatMax(), 0.2f);
    // A stat type without a table gives null for the entry and 0 for the top level.
    EXPECT_EQ(ship->GetStatLevelInfo(eUnitPlayerStatType::None, 1), nullptr);
    EXPECT_EQ(ship->GetStatLevelMax(eUnitPlayerStatType::Health), 5);
    EXPECT_EQ(ship->GetStatLevelMax(eUnitPlayerStatType::None), 0);
    // Returns a level and not an entry, with 0 for nothing locked, as for Movement here.
    EXPECT_EQ(ship->GetFirstLockedStatLevel(eUnitPlayerStatType::Health, 1), 3);
    EXPECT_EQ(ship->GetFirstLockedStatLevel(eUnitPlayerStatType::Movement, 1), 0);
    // The save records reach the same entries through the installed definitions.
    inventory->units[0].statLevels[eUnitPlayerStatType::Health] = 4;
    // Compares addresses: level 4 in the save record must lead to the same entry object as the
    // direct lookup above.
    EXPECT_EQ(inventory->units[0].GetStatInfo(eUnitPlayerStatType::Health), health);
}

TEST_F(Units, ShipAndLevelStatuses) {
    const UnitDefsUserInfo& user = UnitDefs::user();
    using S = eUnitUserAvailabilityStatus;
    EXPECT_EQ(user.GetUnitAvailabilityStatus("ShipA"), S::Selected);
    EXPECT_EQ(user.GetUnitAvailabilityStatus("ShipB"), S::Locked);
    inventory->reputationLevel = 3;
    EXPECT_EQ(user.GetUnitAvailabilityStatus("ShipB"), S::Purchasable);  // whatever the gold
    // A ship that is owned but not current is Selectable; ShipA stays Selected.
    inventory->units.emplace_back("ShipB");
    EXPECT_EQ(user.GetUnitAvailabilityStatus("ShipB"), S::Selectable);
    // Takes ShipB out again, because the table below expects it not to be bought.
    inventory->units.pop_back();

    using L = eUnitUserLevelAvailabilityStatus;
    // The rows fix which reason wins: past the top, then ship locked, then ship not bought, then
    // already acquired, then reputation too low, then gold too low. ShipA level 2 at reputation 1
    // with 999 gold is therefore locked by reputation, and at reputation 2 the gold decides, with
    // 99 too little and 100 enough.
    struct {
        int reputation, gold;
        const char* unit;
        int level;
        L expected;
    } cases[] = {
        {1, 0, "ShipB", 3, L::MaxLevel},  // beyond the top wins over not bought
        {1, 0, "ShipB", 2, L::UnitLocked},
        {3, 0, "ShipB", 2, L::UnitNotAcquired},
        {1, 999, "ShipA", 1, L::Acquired},
        {1, 999, "ShipA", 2, L::ReputationLevelLocked},  // even though it could be paid
        {2, 99, "ShipA", 2, L::NotAffordable},
        {2, 100, "ShipA", 2, L::Purchasable},
        {5, 999, "ShipA", 4, L::MaxLevel},
    };
    for (auto& c : cases) {
        inventory->reputationLevel = c.reputation;
        SetGold(c.gold);
        EXPECT_EQ(user.GetUnitLevelAvailabilityStatus(c.unit, c.level), c.expected)
            << c.unit << " level " << c.level << " at reputation " << c.reputation;
    }
}

TEST_F(Units, StatStatuses) {
    const UnitDefsUserInfo& user = UnitDefs::user();
    using S = eUnitStatUserAvailabilityStatus;
    const auto H = eUnitPlayerStatType::Health;
    // The ship level and health level apply to ShipA, the ship held from the start. Stat level 3
    // costs 30 and requires ship level 2: at ship level 1 it is locked despite the gold, at 2 it
    // is open, and with 29 gold it is not affordable. Stat level 5 stays locked at ship level 2
    // however much gold there is.
    struct {
        int unitLevel, healthLevel, gold;
        const char* unit;
        int statLevel;
        S expected;
    } cases[] = {
        {1, 1, 999, "ShipA", 6, S::MaxLevel},
        {1, 1, 999, "ShipB", 6, S::MaxLevel},
        {1, 1, 999, "ShipB", 2, S::UnitLocked},
        {1, 1, 999, "ShipA", 1, S::Acquired},
        {1, 1, 999, "ShipA", 2, S::Purchasable},  // level 2 takes level 1's entry: free
        {1, 1, 999, "ShipA", 3, S::UnitLevelLocked},
        {2, 1, 999, "ShipA", 3, S::Purchasable},  // requirement equal to the ship level
        {2, 1, 29, "ShipA", 3, S::NotAffordable},
        {2, 4, 29, "ShipA", 4, S::Acquired},
        {2, 4, 999, "ShipA", 5, S::UnitLevelLocked},
    };
    for (auto& c : cases) {
        // All three inputs are written again for every row, so no row depends on the one before.
        inventory->units[0].level = c.unitLevel;
        inventory->units[0].statLevels[H] = c.healthLevel;
        SetGold(c.gold);
        EXPECT_EQ(user.GetUnitStatLevelAvailabilityStatus(c.unit, H, c.statLevel), c.expected)
            << c.unit << " health " << c.statLevel << " at ship level " << c.unitLevel;
    }
}

TEST_F(Units, LookupsByIdAndLevel) {
    const UnitDefsUserInfo& user = UnitDefs::user();
    EXPECT_TRUE(user.IsUnitIdValid("ShipB"));
    // Ids are compared with case.
    EXPECT_FALSE(user.IsUnitIdValid("shipb"));
    EXPECT_EQ(user.GetUnitInfo("Nope"), nullptr);
    EXPECT_EQ(user.GetWeaponInfo("WeaponA")->id(), "WeaponA");
    EXPECT_EQ(user.GetSpecialInfo("SpecialA")->rechargeRate(), 15.0f);
    // Ship levels are looked up exactly: 0 and 4 give null, where a stat level would resolve to a
    // nearby entry.
    EXPECT_EQ(user.GetUnitLevelInfo("ShipA", 0), nullptr);
    EXPECT_EQ(user.GetUnitLevelInfo("ShipA", 3)->requirementReputationLevel, 3);
    EXPECT_EQ(user.GetUnitLevelInfo("ShipA", 4), nullptr);
    EXPECT_EQ(user.GetUnitStatLevelInfo("Nope", eUnitPlayerStatType::Health, 1), nullptr);
    EXPECT_EQ(user.GetFirstUnlockedButNotPurchasedUnitId(), "");
    // ShipB is now unlocked and still not bought, which makes it the answer.
    inventory->reputationLevel = 3;
    EXPECT_EQ(user.GetFirstUnlockedButNotPurchasedUnitId(), "ShipB");
}

TEST_F(Units, NpcBalancedLevelUsesTheLastKeyPastTheTable) {
    struct {
        // Levels of 0 and below give the first value, 10, and levels from 4 on give 14, so the
        // lookup has an answer for any reputation tested here.
        int reputation, expected;
    } cases[] = {{0, 10}, {-2, 10}, {1, 11}, {3, 13}, {4, 14}, {7, 14}};
    for (auto& c : cases) {
        inventory->reputationLevel = c.reputation;
        EXPECT_EQ(UnitDefs::npc().GetNpcBalancedLevel(), c.expected) << c.reputation;
    }
}

TEST_F(Units, SpecialDescriptionLineShowsTheNextLevelBelowTheTop) {
    const UnitSpecialUserInfo* special = UnitDefs::user().GetSpecialInfo("SpecialA");
    // The next value is shown only while there is one: level 2 of 3 shows 55.5 and then 70, level
    // 3 shows 70 alone. Level 4 lies past the top and reads like level 3. Whole numbers appear
    // without decimals.
    struct {
        int unitLevel;
        const char* expected;
    } cases[] = {
        {1, "\nDamage <color=white>40</color> (Next 55.5)"},
        {2, "\nDamage <color=white>55.5</color> (Next 70)"},
        {3, "\nDamage <color=white>70</color>"},
        {4, "\nDamage <color=white>70</color>"},
    };
    for (auto& c : cases) EXPECT_EQ(special->GetDescriptionStatText(c.unitLevel), c.expected);
}

}  // namespace
