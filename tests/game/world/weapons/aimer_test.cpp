// Aiming: the lead formula, keeping the aim without a solution, and a led shot that hits a
// ship sailing across.
#include <gtest/gtest.h>

#include "engine/timeline/timeline_player.h"
#include "game/world/weapons/TrajectoryMath.h"
#include "game/world/weapons/WorldUnitWeapon.h"
#include "game/world/weapons/WorldUnitWeaponProjectileAimer.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using varnholt::TrajectoryMath;
using varnholt::WorldUnitWeaponAimer;

// Measures the yaw as a signed difference from zero, so 350 degrees reads as -10 and aims just
// left and right of straight ahead stay close in value.
float Yaw(engine::Quaternion q) { return engine::Mathf::DeltaAngle(0, q.eulerAngles().y); }

TEST(TrajectoryMathTest, PredictiveAimMeetsTheTargetWhereThereIsASolution) {
    // A target faster than the shot can still be met if it approaches, as with 25 against 20. At
    // equal speed, approaching closes 30 at 40 a second and meets after 0.75 seconds, while going
    // away keeps the gap at 30 for good.
    struct Case {
        const char* name;
        Vector3 target, velocity;
        float speed;
        bool valid;
    } cases[] = {
        {"still", {0, 0, 30}, {0, 0, 0}, 20, true},
        {"crossing", {0, 0, 30}, {8, 0, 0}, 20, true},
        {"coming closer", {10, 0, 30}, {0, 0, -25}, 20, true},
        {"as fast, coming closer", {0, 0, 30}, {0, 0, -20}, 20, true},
        {"as fast, going away", {0, 0, 30}, {0, 0, 20}, 20, false},
        {"outrunning the shot", {0, 0, 30}, {0, 0, 30}, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 shot;
        ASSERT_EQ(TrajectoryMath::PredictiveAim({}, c.speed, c.target, c.velocity, shot), c.valid);
        if (!c.valid) {
            EXPECT_NEAR(shot.magnitude(), c.speed, 1e-3f) << "a guess at the shot's speed";
            continue;
        }
        // The shot flies at its speed and meets the target: the same place at the same time.
        EXPECT_NEAR(shot.magnitude(), c.speed, 1e-2f);
        // Seen from the moving target, the shot covers the starting distance at the relative
        // velocity, which gives the meeting time. In the crossing case the shot is (8, 0, 18.33),
        // so t is 30 / 18.33, about 1.64 seconds, and both are then at x = 13.1.
        const float t = c.target.magnitude() / (shot - c.velocity).magnitude();
        EXPECT_NEAR(Vector3::Distance(shot * t, c.target + c.velocity * t), 0, 1e-2f);
    }
}

TEST(TrajectoryMathTest, LaunchVelocityReachesTheTargetUnderGravity) {
    const Vector3 g{0, -9.81f, 0}, origin{1, 2, 3}, target{11, 0, -7};
    const float t = 1.5f;
    // Flying for a fixed time, the shot needs the straight-line velocity plus a lift that cancels
    // gravity's half g t squared. Here that is 10 / 1.5 = 6.67 along x and -1.33 + 7.36 = 6.02
    // upwards.
    const Vector3 v = TrajectoryMath::LaunchVelocity(origin, target, g, t);
    EXPECT_NEAR(Vector3::Distance(origin + v * t + g * (0.5f * t * t), target), 0, 1e-4f);
}

// Spliced in right after another field of the aimer's JSON, so it has to begin with the comma.
constexpr const char* kLead = R"(, "mainProjectileTrigger": "cannon")";

// A ship with one cannon on a turning mount, fired by a timeline marker at 0.
std::string Gunship(const char* aimerType, const char* aimerFields) {
    // The gravity delay of 5 seconds outlasts the flights in these tests, so shots travel in a
    // straight line and only the aim decides a hit. The snapping mount needs no time to swing
    // round.
    return std::string(R"({ "id": "weapon", "components": [
          { "type": "TimelinePlayer", "timeline": "TestShot",
            "references": [ { "name": "cannon", "object": "cannon" } ] },
          { "type": "WorldUnitWeapon" } ],
        "children": [ { "id": "mount", "position": [0, 1, 0], "components": [
            { "type": ")") +
           aimerType + R"(", "isSnapRotation": true )" + aimerFields + R"( } ],
          "children": [ { "id": "cannon", "components": [
            { "type": "WorldUnitAttackTriggerProjectile", "ownTarget": "target",
              "projectileSpeed": 20, "projectileGravityDelay": 5,
              "attackValues": { "worldTemplateReferenceId": "TestCannonball",
                                "damageValues": { "damage": 25 } } } ] } ] } ] })";
}

TEST_F(WeaponsTest, ALedShotHitsAShipSailingAcrossAndAPlainOneMisses) {
    // Leading solves to a meeting at x = 0, z = 30 after 1.5 seconds: the raider covers 12 at 8 a
    // second while the shot covers 30 at 20. The hit takes 25 from 100. Aimed at the raider's
    // present place, the shot needs about 1.6 seconds, and by then the raider is some 13 further
    // on.
    struct Case {
        const char* aimer;
        const char* fields;
        float hpLeft;
    } cases[] = {{"WorldUnitWeaponProjectileAimer", kLead, 75}, {"WorldUnitWeaponAimer", "", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aimer);
        engine::GameObject* shooter = Ship("Sloop", {0, 0, 0}, "User", Gunship(c.aimer, c.fields));
        engine::GameObject* raider = Ship("Raider", {-12, 0, 30});
        raider->GetComponent<engine::Rigidbody>()->SetVelocity({8, 0, 0});
        auto* aimer = shooter->GetComponentInChildren<WorldUnitWeaponAimer>();
        aimer->SetTarget(TargetOf(raider));
        // The aimer gets its target first and these frames to turn to it; firing earlier would
        // launch along the old direction.
        Frames(2);
        shooter->GetComponentInChildren<varnholt::WorldUnitWeapon>()->TryTrigger();
        Seconds(2.5f);
        EXPECT_EQ(Hp(raider), c.hpLeft);
        engine::Destroy(shooter);
        engine::Destroy(raider);
        // A shot that missed is still in flight, so it is ended here to keep it out of the next
        // case.
        for (auto* shot : Shots()) shot->Destroy();
        Frames(1);
    }
}

TEST_F(WeaponsTest, WithoutASolutionTheProjectileAimerKeepsItsAim) {
    engine::GameObject* shooter =
        Ship("Sloop", {0, 0, 0}, "User", Gunship("WorldUnitWeaponProjectileAimer", kLead));
    engine::GameObject* raider = Ship("Raider", {10, 0, 30});
    auto* aimer = shooter->GetComponentInChildren<WorldUnitWeaponAimer>();
    aimer->SetTarget(TargetOf(raider));
    Frames(2);
    // The raider is at rest so far, so the aim is its plain bearing, atan2(10, 30) or about 18.4
    // degrees.
    const float aimed = Yaw(aimer->targetRotation());
    EXPECT_NEAR(aimed, engine::Mathf::kRad2Deg * std::atan2(10.f, 30.f), 0.5f);
    // Away and across, faster than the shot: no point where a shot meets it.
    raider->GetComponent<engine::Rigidbody>()->SetVelocity({24, 0, 32});
    // The raider makes 40 a second, twice the shot's speed, and ends near (34, 62). Its bearing
    // has changed by then, so an aimer that simply followed it would fail the exact comparisons
    // below.
    Seconds(1);
    EXPECT_GT(raider->transform().position().x, 30);
    EXPECT_FLOAT_EQ(Yaw(aimer->targetRotation()), aimed);
    EXPECT_FLOAT_EQ(Yaw(aimer->transform().localRotation()), aimed);
    // Slowed below the shot's speed, it is led again.
    raider->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 5});
    Frames(2);
    // With a solution again the aim moves to about 22 degrees, clearly off the angle that was
    // held.
    EXPECT_GT(std::fabs(Yaw(aimer->targetRotation()) - aimed), 1);
}

}  // namespace
}  // namespace weapons_test
