/*
 * Checks how a ship's hit points answer to damage, healing, invincibility and outright kills. Hits
 * enter through the ship's target component, as an attack's would, and the results are read from
 * its health component and from a log of the events it raised. That log matters as much as the hit
 * points: it shows that ignored damage is silent and that a death is announced once per life. Each
 * test starts with a newly built ship of 10 hit points.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/defs/UnitStatValues.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/ai/ai_fixture.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace ai_test {
namespace {

using varnholt::eUnitTargetGroup;
using varnholt::WorldUnitBaseHealth;
using varnholt::WorldUnitBaseTarget;

// A moored Default ship of 10 hit points, with a log of its health's events.
struct HealthTest : AiTest {
    HealthTest() {
        engine::GameObject* ship = Build(Moored({}));
        health = ship->GetComponent<WorldUnitBaseHealth>();
        target = ship->GetComponentInChildren<WorldUnitBaseTarget>();
        health->hpChangedEvent.Subscribe([this](float hp, int max) {
            changes.push_back({hp, max});
        });
        health->killedEvent.Subscribe([this] { ++kills; });
    }
    // Sends the hit through the target rather than straight to the health, so the link between the
    // two is tested as well. The target's own position serves as the point of impact.
    void Damage(float damage) {
        varnholt::UnitDamageValues values;
        values.damage = damage;
        target->ApplyDamage(values, target->transform().position());
    }
    WorldUnitBaseHealth* health = nullptr;
    WorldUnitBaseTarget* target = nullptr;
    std::vector<std::pair<float, int>> changes;
    int kills = 0;
};

TEST_F(HealthTest, DamageIsRoundedHalvesToEven) {
    // Halves go to the even neighbour: 2.5 removes 2 while 3.5 removes 4, and 0.5 removes nothing.
    // Rounding halves up would already fail on the first row.
    struct Row {
        float damage;
        int removed;
    } rows[] = {{2.5f, 2}, {3.5f, 4}, {0.4f, 0}, {0.5f, 0}, {1.5f, 2}, {2.6f, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.damage);
        // Every row has to start from 10, since the expected value is 10 less that row's loss.
        health->FillHealth();
        Damage(r.damage);
        EXPECT_FLOAT_EQ(health->hp(), 10.0f - r.removed);
    }
    health->FillHealth();
    // The rows above have filled the log, and FillHealth reports a change too, so it is emptied
    // after the refill.
    changes.clear();
    // Rounding happens per hit: 10 less 2 is 8, then less 4 is 4. With halves rounded up the ship
    // would go to 7 and then 3.
    Damage(2.5f);
    Damage(3.5f);
    EXPECT_FLOAT_EQ(health->hp(), 4);
    EXPECT_FLOAT_EQ(health->percentage(), 0.4f);
    EXPECT_EQ(changes, (std::vector<std::pair<float, int>>{{8, 10}, {4, 10}}));
}

TEST_F(HealthTest, TwoInvincibilitiesIgnoreDamageUntilBothAreWithdrawnButHealingApplies) {
    Damage(4);
    health->SetInvincibility(true);  // the boost
    health->SetInvincibility(true);  // god mode
    // Invincibility is a count and not a flag, so two sources can overlap and the first to end
    // does not strip the other's protection.
    EXPECT_EQ(health->isInvincible(), 2);
    Damage(3);
    EXPECT_FLOAT_EQ(health->hp(), 6);
    health->ApplyHealth(1);
    EXPECT_FLOAT_EQ(health->hp(), 7) << "healing still applies";
    health->SetInvincibility(false);
    Damage(3);
    EXPECT_FLOAT_EQ(health->hp(), 7) << "one left";
    health->SetInvincibility(false);
    Damage(3);
    EXPECT_FLOAT_EQ(health->hp(), 4);
    health->FillHealth();
    EXPECT_FLOAT_EQ(health->hp(), 10);
    // The four are the first hit to 6, the healing to 7, the hit to 4 after both withdrawals, and
    // the refill to 10.
    EXPECT_EQ(changes.size(), 4u) << "ignored damage raises nothing";
}

TEST_F(HealthTest, OverkillSetsZeroAndKillsOnceAndTheDeadAreNotAttackable) {
    EXPECT_TRUE(target->IsAttackable(eUnitTargetGroup::User));
    EXPECT_FALSE(target->IsAttackable(eUnitTargetGroup::Default)) << "own side";
    Damage(25);
    EXPECT_EQ(health->hp(), 0);
    EXPECT_EQ(health->percentage(), 0);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(kills, 1);
    // Hit points stop at zero instead of falling to -15, and the one entry shows that the listener
    // was given the clamped value.
    EXPECT_EQ(changes, (std::vector<std::pair<float, int>>{{0, 10}}));
    EXPECT_FALSE(target->IsAttackable(eUnitTargetGroup::User));
}

TEST_F(HealthTest, KillIgnoresInvincibility) {
    health->SetInvincibility(true);
    health->Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(HealthTest, AShipDiesOnceWhateverComesAfter) {
    Damage(25);
    ASSERT_EQ(kills, 1);
    health->Kill();
    Damage(3);
    // Negative healing is another way to lower hit points, so it too must not announce a second
    // death.
    health->ApplyHealth(-1);
    EXPECT_EQ(kills, 1) << "a kill or a hit on the dead";
    // A new life at full health can end again.
    health->SetHealthValues(health->healthValues());
    EXPECT_FLOAT_EQ(health->hp(), 10);
    Damage(25);
    EXPECT_EQ(kills, 2);
}

TEST_F(HealthTest, AShipKilledWhileAfloatIsNotKilledAgain) {
    // An escort sinks with its leader, hit points and all.
    health->Kill();
    health->Kill();
    // Kill leaves hit points behind, so this hit can still bring them down to zero. Being dead
    // therefore has to be remembered apart from the hit points, or this would count as a second
    // kill.
    Damage(25);
    EXPECT_EQ(kills, 1);
}

}  // namespace
}  // namespace ai_test
