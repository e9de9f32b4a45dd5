/*
 * Puts ships, props and water into a small physics world and checks the effects, rotations and
 * texture offsets that follow. The ship tests share one JSON scene: the ship is parked outside the
 * sea, some frames run, and only then is it moved, so that contact begins in the frames under
 * test. Effects are found by searching the world, so earlier ones must be cleared before a later
 * hit is counted. The other tests run a component for a known number of fixed steps and compare
 * the result with rate times time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/vfx/ScrollingUVs.h"
#include "support/log_capture.h"
#include "vfx_fixture.h"

namespace vfx_test {
namespace {

using varnholt::Vfx;
using varnholt::VfxController;

// The sea's volume reaches 5 above and below the surface; an island stands at z = 10.
constexpr const char* kSeaAndLand = R"({ "objects": [
    { "id": "sea", "components": [ { "type": "BoxCollider", "size": [200, 10, 200],
        "isTrigger": true }, { "type": "WorldSea", "vfxHit": "SeaSplashVfxPrefab" } ] },
    { "id": "island", "position": [0, 0, 10], "components": [
        { "type": "BoxCollider", "size": [10, 4, 2], "layer": "Land" },
        { "type": "WorldLandmass", "vfxHit": { "asset": "LandHitVfxPrefab" } } ] } ] })";

// Effects searches afresh on a call and returns its own vector, so its callers see the world as it
// stands at that moment.
struct WorldPropsTest : VfxTest {
    // The ship is a unit cube, reaching 0.5 from its centre. Gravity is off in both variants, so
    // its height changes only by a move or a contact. A kinematic ship stays where the test puts
    // it; a dynamic one can also be given a velocity.
    engine::GameObject* Ship(Vector3 at, bool kinematic) {
        return Build(R"({ "objects": [ { "id": "ship", "position": )" + At(at) +
                     R"(, "components": [ { "type": "BoxCollider", "size": [1, 1, 1] },
            { "type": "Rigidbody", "useGravity": false, "isKinematic": )" +
                     (kinematic ? "true" : "false") + R"( } ] } ] })");
    }
    std::vector<Vfx*> Effects() const { return world.FindObjectsOfType<Vfx>(); }
};

TEST_F(WorldPropsTest, AShipEnteringTheSeaAtHeightThreeSplashesOnTheSurface) {
    VfxController* controller = Controller();
    Build(kSeaAndLand);
    engine::GameObject* ship = Ship({150, 3, -4}, true);
    // The sea is 200 wide and ends at x = 100, so at 150 the ship is outside and no splash may
    // exist yet. That makes the move below a real entry.
    Frames(2);
    ASSERT_TRUE(Effects().empty());
    ship->transform().SetPosition({7, 3, -4});
    Frames(1);
    std::vector<Vfx*> effects = Effects();
    ASSERT_EQ(effects.size(), 1u);
    Vector3 at = effects[0]->transform().position();
    // The splash takes x and z from the ship but its height from the sea. The hull spans 2.5 to
    // 3.5, inside the volume's reach of 5, so the contact counts although the ship is above the
    // surface.
    EXPECT_NEAR(at.x, 7, 1e-4f);
    EXPECT_NEAR(at.y, 0, 1e-4f) << "on the surface, not at the ship's height";
    EXPECT_NEAR(at.z, -4, 1e-4f);
    EXPECT_EQ(effects[0]->transform().parent(), &controller->transform());
    EXPECT_NEAR(Quaternion::Angle(effects[0]->transform().rotation(), Quaternion::identity()), 0,
                0.01f);
}

TEST_F(WorldPropsTest, AShipRunningAgroundRaisesTheLandHitWhereTheyTouch) {
    Controller();
    Build(kSeaAndLand);
    engine::GameObject* ship = Ship({150, 0, 0}, false);
    Frames(2);
    // The bow is now at z = 6.5 and the island's near face at 10 - 1 = 9, so this move enters the
    // sea without touching land.
    ship->transform().SetPosition({2, 0, 6});
    Frames(1);
    // Effects returns a vector by value, so destroying while looping does not disturb the loop.
    // Without this clean-up the splash would satisfy the wait below before the ship reaches land.
    for (Vfx* vfx : Effects()) engine::Destroy(vfx->gameObject());  // the sea's splash
    Frames(1);
    ship->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 8});
    // The gap of 2.5 closes at 8 a second in about 0.31 seconds, well inside the limit.
    StepUntil([&] { return !Effects().empty(); }, 2);
    std::vector<Vfx*> effects = Effects();
    ASSERT_EQ(effects.size(), 1u);
    Vector3 at = effects[0]->transform().position();
    EXPECT_NEAR(at.z, 9, 0.1f) << "at the island's near face";
    // The hull covers x from 1.5 to 2.5, and the touching point may lie anywhere along the bow,
    // hence the wide tolerance.
    EXPECT_NEAR(at.x, 2, 0.6f);
    EXPECT_EQ(effects[0]->gameObject()->name(), "LandHitVfx");
}

TEST_F(WorldPropsTest, WithoutAControllerSeaAndLandHitsCreateNothing) {
    test::LogCapture log;
    Build(kSeaAndLand);
    engine::GameObject* ship = Ship({150, 0, 0}, false);
    Frames(2);
    // Counted after the scene and the ship are built, so only instances made by the hits could
    // change the number.
    size_t instancesBefore = catalogue.instanceCount();
    ship->transform().SetPosition({2, 0, 6});
    ship->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 8});
    Frames(50);
    // The bow meets the island when the centre is at 8.5, so passing 8 shows that the ship moved
    // on from 6 and that the test did not pass merely by standing still.
    EXPECT_GT(ship->transform().position().z, 8) << "sailed into the sea and on to the island";
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(catalogue.instanceCount(), instancesBefore);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(WorldPropsTest, RotateOverTimeTurnsAboutItsOwnAxis) {
    struct Case {
        Vector3 axis;
        float speed, seconds;
        Vector3 start, expected;  // Euler degrees
    } cases[] = {
        {{0, 1, 0}, 90, 1, {0, 0, 0}, {0, 90, 0}},
        {{0, 1, 0}, 90, 2, {0, 0, 0}, {0, 180, 0}},
        {{0, 1, 0}, -45, 1, {0, 0, 0}, {0, -45, 0}},
        // About its own forward while turned: the axis turns with the object.
        {{0, 0, 1}, 30, 1, {0, 90, 0}, {0, 90, 30}},
    };
    for (const Case& c : cases) {
        engine::GameObject* prop =
            Build(R"({ "objects": [ { "id": "prop", "rotation": )" + At(c.start) +
                  R"(, "components": [ { "type": "RotateOverTime",
            "axis": )" +
                  At(c.axis) + R"(, "speed": )" + std::to_string(c.speed) + " } ] } ] }");
        // Adding a half rounds to the nearest step count: one second at 0.02 gives 50 even if the
        // division lands just below it, where plain truncation would lose a step.
        Frames(static_cast<int>(c.seconds / kStep + 0.5f));
        Quaternion expected = Quaternion::Euler(c.expected);
        // The angle between the two rotations is compared rather than Euler values, since one
        // rotation can be written as several Euler triples.
        EXPECT_NEAR(Quaternion::Angle(prop->transform().rotation(), expected), 0, 0.05f)
            << c.speed << " for " << c.seconds;
        engine::Destroy(prop);
    }
}

TEST_F(WorldPropsTest, ScrollingUVsMovesTheSharedOffsetAndPutsItBackWhenGone) {
    auto material = std::make_shared<engine::Material>();
    material->SetName("Shallows");
    // Both renderers receive the same material pointer, which is what lets one scroller move the
    // other object's texture too.
    auto sameWater = [&](engine::GameObject* go) {
        go->AddComponent<engine::MeshRenderer>(nullptr, material);
    };
    engine::GameObject* scroller = world.CreateGameObject("Shallows");
    sameWater(scroller);
    auto* uv = scroller->AddComponent<varnholt::ScrollingUVs>();
    engine::GameObject* other = world.CreateGameObject("More shallows");
    sameWater(other);
    Frames(50);  // one second at the default rate (1, 0)
    EXPECT_NEAR(uv->uvOffset.x, 1, 1e-3f);
    EXPECT_NEAR(uv->uvOffset.y, 0, 1e-6f);
    EXPECT_FLOAT_EQ(material->textureOffset().x, uv->uvOffset.x);
    EXPECT_FLOAT_EQ(
        other->GetComponent<engine::MeshRenderer>()->sharedMaterial()->textureOffset().x,
        uv->uvOffset.x)
        << "everything drawn with the material scrolls alike";

    // No frame runs before the checks, so the new offset must reach the material within the call
    // itself.
    uv->SetOffset({0.25f, 0.5f});
    EXPECT_FLOAT_EQ(material->textureOffset().x, 0.25f);
    EXPECT_FLOAT_EQ(material->textureOffset().y, 0.5f);

    // The test still holds the material through its own pointer, so it can be read after the
    // scroller is gone.
    engine::Destroy(scroller);
    Frames(1);
    EXPECT_EQ(material->textureOffset().x, 0);
    EXPECT_EQ(material->textureOffset().y, 0);
}

}  // namespace
}  // namespace vfx_test
