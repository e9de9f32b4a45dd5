// The weapon: its firing timeline's markers fire the cannons in sequence and pause the aimers,
// the reloader holds the next volley back, and an active weapon fires whenever it has reloaded.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/weapons/WorldUnitWeapon.h"
#include "game/world/weapons/WorldUnitWeaponAIInput.h"
#include "game/world/weapons/WorldUnitWeaponAimer.h"
#include "game/world/weapons/WorldUnitWeaponPlayerAimerVisuals.h"
#include "game/world/weapons/WorldUnitWeaponReloader.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using varnholt::WorldUnitWeapon;
using varnholt::WorldUnitWeaponAimer;

// Two cannons on their own mounts; a one-second reload.
constexpr const char* kBroadside = R"({ "id": "weapon", "components": [
      { "type": "TimelinePlayer", "timeline": "TestBroadside",
        "references": [ { "name": "bow", "object": "bow" }, { "name": "stern", "object": "stern" } ] },
      { "type": "WorldUnitWeaponReloader", "rechargeDuration": 1 },
      { "type": "WorldUnitWeapon" } ],
    "children": [
      { "id": "bow", "position": [3, 1, 1], "components": [
          { "type": "WorldUnitWeaponAimer", "rotationSpeed": 90 },
          { "type": "WorldUnitAttackTriggerProjectile", "ownTarget": "target",
            "projectileSpeed": 20, "projectileGravityDelay": 5,
            "attackValues": { "worldTemplateReferenceId": "TestCannonball" } } ] },
      { "id": "stern", "position": [3, 1, -1], "components": [
          { "type": "WorldUnitWeaponAimer", "rotationSpeed": 90 },
          { "type": "WorldUnitAttackTriggerProjectile", "ownTarget": "target",
            "projectileSpeed": 20, "projectileGravityDelay": 5,
            "attackValues": { "worldTemplateReferenceId": "TestCannonball" } } ] } ] })";

struct WeaponTest : WeaponsTest {
    WeaponTest() {
        // The ship takes the user side and carries the broadside as its weapon.
        ship = Ship("Brigantine", {0, 0, 0}, "User", kBroadside);
        weapon = ship->GetComponentInChildren<WorldUnitWeapon>();
        // The recorded value is false when a reload begins and true when it is complete, so the
        // list tells both how often the weapon fired and whether it is ready.
        weapon->reloader()->rechargeChangedEvent.Subscribe(
            [this](bool recharged) { reloads.push_back(recharged); });
        Frames(1);
    }
    engine::GameObject* ship = nullptr;
    WorldUnitWeapon* weapon = nullptr;
    std::vector<bool> reloads;
};

TEST_F(WeaponTest, AVolleyIsATimedSequenceOfShotsWithTheAimersPausedMeanwhile) {
    ASSERT_EQ(weapon->aimers().size(), 2u);
    WorldUnitWeaponAimer* bow = weapon->aimers()[0].get();
    weapon->TryTrigger();
    // Times count from the trigger. The checks sit between the markers, not on them, so a step of
    // difference does not matter. The last one shows the aimers released while the reload is still
    // running, so the pause follows the timeline and not the reloader.
    struct Moment {
        float at;
        size_t shots;
        bool paused;
    } moments[] = {{0.1f, 0, true}, {0.3f, 1, true}, {0.46f, 3, true}, {0.56f, 3, false}};
    float now = 0;
    for (const Moment& m : moments) {
        // The moments are absolute, so only the difference is run: 0.1, then 0.2, 0.16 and 0.1
        // seconds.
        Seconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(Shots().size(), m.shots);
        EXPECT_EQ(bow->isPaused(), m.paused);
    }
    EXPECT_EQ(reloads, (std::vector<bool>{false}));
}

TEST_F(WeaponTest, TheReloaderHoldsTheNextVolleyBack) {
    weapon->TryTrigger();
    Seconds(0.7f);
    EXPECT_TRUE(weapon->reloader()->IsRecharging());
    // Tried 0.7 seconds into a one-second reload. The attempt is dropped, not saved up: the count
    // stays at 3 here, and no new reload has begun by 1.1 seconds.
    weapon->TryTrigger();
    Seconds(0.2f);
    EXPECT_EQ(Shots().size(), 3u) << "fired once";
    Seconds(0.2f);
    EXPECT_FALSE(weapon->reloader()->IsRecharging());
    EXPECT_EQ(reloads, (std::vector<bool>{false, true}));
    weapon->TryTrigger();
    Seconds(0.5f);
    // Shots counts those still flying, so 6 is the first volley plus the second. The long gravity
    // delay keeps the first three above the sea until then.
    EXPECT_EQ(Shots().size(), 6u);
}

TEST_F(WeaponTest, AnActiveWeaponFiresWheneverItHasReloaded) {
    weapon->SetActive();
    Seconds(2.5f);
    // Volleys go off at about 0, 1 and 2 seconds, and the third reload is still running at 2.5.
    EXPECT_EQ(reloads, (std::vector<bool>{false, true, false, true, false}));
    weapon->SetInactive();
    // Switching off does not stop the running reload, so one last true arrives. A further volley
    // would have added another false.
    Seconds(2);
    EXPECT_EQ(reloads.size(), 6u) << "reloaded once more, fired no more";
}

TEST_F(WeaponTest, TheAIHoldsAndLetsGoWhileItHasALiveTarget) {
    auto* input = world.CreateGameObject("AI")->AddComponent<varnholt::WorldUnitWeaponAIInput>();
    engine::GameObject* raider = Ship("Raider", {0, 0, 40});
    std::vector<std::string> events;
    input->aimPressedEvent.Subscribe([&] { events.push_back("press"); });
    input->aimReleasedEvent.Subscribe([&] { events.push_back("release"); });
    // Both events are raised inside this call, before a frame has run.
    input->SetTarget(TargetOf(raider));
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}))
        << "no hold time: pressed and let go at once";
    Seconds(0.9f);
    EXPECT_EQ(events.size(), 2u) << "cooling down for a second";
    Seconds(0.2f);
    EXPECT_EQ(events.size(), 4u);
    input->ClearTarget();
    // Long enough for further rounds at one a second, so an unchanged count shows that clearing
    // the target ends the cycle.
    Seconds(3);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(WeaponsTest, TheAimMarkerShowsTheManualAimAndTheReload) {
    // The marker names itself as its image, and its single empty material gives the recharge
    // colour something to be set on.
    engine::GameObject* marker = Build(R"({ "objects": [ { "id": "aim", "components": [
        { "type": "WorldUnitWeaponPlayerAimerVisuals", "aimingVisualImage": "aim" },
        { "type": "MeshRenderer", "materials": [ {} ] } ] } ] })");
    auto* visuals = marker->GetComponent<varnholt::WorldUnitWeaponPlayerAimerVisuals>();
    auto* image = marker->GetComponent<engine::MeshRenderer>();
    EXPECT_FALSE(image->visible()) << "hidden at first";
    visuals->SetAim({1, 0, 0});
    EXPECT_TRUE(image->visible());
    EXPECT_NEAR(Vector3::Distance(marker->transform().forward(), {1, 0, 0}), 0, 1e-4f);
    // A zero direction means no manual aim, so it hides the marker.
    visuals->SetAim(Vector3::zero());
    EXPECT_FALSE(image->visible());
    // The marker is hidden at this point, so the colour has to follow the reload whether or not
    // the marker is showing.
    visuals->SetRechargeStatus(false);
    EXPECT_EQ(image->material()->color(), engine::Color::red());
    visuals->SetRechargeStatus(true);
    EXPECT_EQ(image->material()->color(), engine::Color::white());
}

}  // namespace
}  // namespace weapons_test
