/*
 * Runs shipped effects and small inline ones through real frames to check where they are placed,
 * what they follow and when they are given back. The controller creates an effect, which may
 * follow a target at physics steps or at frames, and which leaves the world once its particles
 * have finished. Tests hold effects they expect to vanish by Ref, and compare the catalogue's
 * instance count before and after to show that nothing is left behind. Times are counted in the
 * fixture's steps of 0.02 seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/particle_system.h"
#include "game/world/vfx/ParticalSystemStoppedListener.h"
#include "vfx_fixture.h"

namespace vfx_test {
namespace {

using varnholt::Vfx;
using varnholt::VfxController;

constexpr const char* kTrail = "CannonballTrailVfxPrefab";

// Moves its object one unit along x at every fixed step, first noting where the effect stood.
struct StepMover : engine::Component {
    // Empty until the test sets it, since the effect is created after this component; steps taken
    // without an effect record nothing.
    engine::Ref<Vfx> vfx;
    std::vector<Vector3> seenTarget, seenEffect;

protected:
    // Noting comes before moving, so each record pairs the target and the effect as the previous
    // step left them. With the target at x 1, an effect that kept up is also at x 1; one that
    // lagged a step would still be at x 0.
    void FixedUpdate() override {
        if (Vfx* v = vfx.get()) {
            seenTarget.push_back(transform().position());
            seenEffect.push_back(v->transform().position());
        }
        transform().SetPosition(transform().position() + Vector3(1, 0, 0));
    }
};

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(VfxTest, AShotsTrailFollowsEveryPhysicsStepThenStopsEmittingAndIsGivenBack) {
    VfxController* controller = Controller();
    engine::GameObject* shot = world.CreateGameObject("Shot");
    shot->transform().SetPositionAndRotation({0, 2, 0}, Quaternion::Euler(0, 30, 0));
    shot->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* mover = shot->AddComponent<StepMover>();
    size_t instancesBefore = catalogue.instanceCount();
    // The expected positions add this offset unchanged, although the shot is scaled to a half: the
    // offset is in world units and does not shrink with the target.
    const Vector3 offset(0, 0.25f, 0);

    Vfx* vfx = controller->CreateVfx(engine::AssetReference(kTrail), {0, 2, 0},
                                     Quaternion::identity(), &shot->transform(), true, offset);
    ASSERT_NE(vfx, nullptr);
    // The effect hangs under the controller and not under the shot, so destroying the shot does
    // not take the smoke with it.
    EXPECT_EQ(vfx->transform().parent(), &controller->transform());
    engine::Ref<Vfx> alive(vfx);
    mover->vfx = alive;
    // The extra 0.05 of a step keeps rounding from losing the third one. Four frames give about
    // twelve steps, and an effect placed once a frame would fall behind on two of every three.
    Frames(4, 3.05f * kStep);  // three physics steps a frame

    // Without enough records the loop below would pass having compared little or nothing.
    ASSERT_GE(mover->seenEffect.size(), 10u);
    for (size_t i = 0; i < mover->seenEffect.size(); ++i)
        ExpectNear(mover->seenEffect[i], mover->seenTarget[i] + offset, "placed at the last step");
    // The effect was created unrotated, so the shot's 30 degrees can have come from following it
    // alone.
    EXPECT_NEAR(Quaternion::Angle(vfx->transform().rotation(), shot->transform().rotation()), 0,
                0.01f);
    ExpectNear(vfx->transform().localScale(), {0.5f, 0.5f, 0.5f}, "takes the shot's scale");
    ASSERT_GT(vfx->particleSystem()->particleCount(), 0);

    engine::Destroy(shot);
    Frames(2);
    ASSERT_TRUE(alive) << "live smoke finishes before the effect goes";
    // Losing its target ends the following and the emission together, while the particles already
    // in the air live on.
    EXPECT_FALSE(vfx->isFollowing());
    EXPECT_FALSE(vfx->particleSystem()->isEmitting());
    EXPECT_GT(vfx->particleSystem()->particleCount(), 0);

    float took = StepUntil([&] { return !alive; }, 3);
    EXPECT_FALSE(alive) << "given back once its particles stopped";
    EXPECT_LT(took, 1.0f);
    // The count returns to its earlier value, so the instance went back to the catalogue and was
    // not merely hidden.
    EXPECT_EQ(catalogue.instanceCount(), instancesBefore);
}

TEST_F(VfxTest, AFrameFollowerTakesItsTargetsPlacementEveryFrame) {
    VfxController* controller = Controller();
    engine::GameObject* hull = world.CreateGameObject("Hull");
    Vfx* vfx = controller->CreateVfx(engine::AssetReference("ShipWakeVfxPrefab"), {},
                                     Quaternion::identity(), &hull->transform(), false, {0, 0, -2});
    ASSERT_NE(vfx, nullptr);
    EXPECT_FALSE(vfx->isPhysicsStep());
    for (int i = 1; i <= 3; ++i) {
        hull->transform().SetPositionAndRotation({5.f * i, 0, 1},
                                                 Quaternion::Euler(0, 40.f * i, 0));
        Frames(1);
        // The offset is not turned with the hull: z 1 less 2 gives -1 at every heading. Turned by
        // the first 40 degrees, it would have moved the effect about 1.29 along x.
        ExpectNear(vfx->transform().position(), {5.f * i, 0, -1}, "world offset below the hull");
        EXPECT_NEAR(Quaternion::Angle(vfx->transform().rotation(), hull->transform().rotation()), 0,
                    0.01f);
    }
}

TEST_F(VfxTest, OneShotsAreGivenBackOnlyAfterTheirParticlesStop) {
    VfxController* controller = Controller();
    for (const char* address : {"SeaSplashVfxPrefab", "LandHitVfxPrefab"}) {
        SCOPED_TRACE(address);
        size_t instancesBefore = catalogue.instanceCount();
        engine::Ref<Vfx> vfx(controller->CreateVfx(address, {3, 0, 4}, Quaternion::identity()));
        ASSERT_TRUE(vfx);
        // Ten frames are 0.2 seconds, early enough that the splash must still have particles.
        Frames(10);
        ASSERT_TRUE(vfx) << "still playing";
        EXPECT_GT(vfx->particleSystem()->particleCount(), 0);
        float took = StepUntil([&] { return !vfx; }, 5);
        EXPECT_FALSE(vfx);
        // The lower bound catches an effect removed while its particles are still visible, the
        // upper one an effect that lingers after them.
        EXPECT_GT(took, 0.5f);
        EXPECT_LT(took, 3.0f);
        EXPECT_EQ(catalogue.instanceCount(), instancesBefore);
    }
}

TEST_F(VfxTest, ASprayOnAChildOutlivingTheRootKeepsTheEffectUntilItEnds) {
    engine::GameObject* root = Build(R"({ "objects": [ { "id": "fx", "components": [
        { "type": "Vfx" },
        { "type": "ParticleSystem", "looping": false, "duration": 0.05, "startLifetime": 0.2,
          "emissionRate": 0, "bursts": [ { "time": 0, "count": 3 } ] } ],
      "children": [ { "id": "spray", "components": [
        { "type": "ParticleSystem", "looping": false, "duration": 0.05, "startLifetime": 1.0,
          "emissionRate": 0, "bursts": [ { "time": 0, "count": 3 } ] } ] } ] } ] })");
    engine::Ref<Vfx> vfx(root->GetComponent<Vfx>());
    // After 0.5 seconds the root's particles, which live 0.2, are gone, while the child's live for
    // a full second. An effect that watched its root system alone would already have been given
    // back.
    Frames(25);
    ASSERT_TRUE(vfx->particleSystem()->isStopped());
    EXPECT_TRUE(vfx) << "the spray is still in the air";
    StepUntil([&] { return !vfx; }, 2);
    EXPECT_FALSE(vfx);
}

TEST_F(VfxTest, TheCreationFormsPlaceAndParentTheEffect) {
    VfxController* controller = Controller();
    engine::GameObject* mount = world.CreateGameObject("Mount");
    // The mount is away from the origin so that world and local placement differ: a position taken
    // as local would put the effect at x 14 instead of 4.
    mount->transform().SetPosition({10, 0, 0});
    const Vector3 at(4, 1, -2);
    const Quaternion facing = Quaternion::Euler(0, 90, 0);
    const engine::AssetReference splash("SeaSplashVfxPrefab");
    struct Case {
        const char* name;
        Vfx* vfx;
        engine::Transform* parent;
    } cases[] = {
        {"reference", controller->CreateVfx(splash, at, facing), &controller->transform()},
        {"reference under a parent", controller->CreateVfx(splash, at, facing, &mount->transform()),
         &mount->transform()},
        {"name", controller->CreateVfx(splash.address, at, facing), &controller->transform()},
        {"name under a parent",
         controller->CreateVfx(splash.address, at, facing, &mount->transform()),
         &mount->transform()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.vfx, nullptr);
        EXPECT_EQ(c.vfx->transform().parent(), c.parent);
        ExpectNear(c.vfx->transform().position(), at, "at the world position");
        EXPECT_NEAR(Quaternion::Angle(c.vfx->transform().rotation(), facing), 0, 0.01f);
        // A parent passed to these forms just holds the effect in the hierarchy; it does not
        // become a target to follow.
        EXPECT_FALSE(c.vfx->isFollowing());
    }
}

TEST_F(VfxTest, AnAddressThatIsNoEffectCreatesNothing) {
    VfxController* controller = Controller();
    size_t instancesBefore = catalogue.instanceCount();
    // The two refusals fail at different points: this address names nothing that can be loaded,
    // while the next one names a template that loads but carries no effect.
    EXPECT_EQ(controller->CreateVfx("NoSuchVfxPrefab", {}, Quaternion::identity()), nullptr);
    EXPECT_EQ(controller->CreateVfx("ItemGemWorldPrefab", {}, Quaternion::identity()), nullptr)
        << "a template without an effect is given back at once";
    Frames(1);
    EXPECT_EQ(catalogue.instanceCount(), instancesBefore);
}

TEST_F(VfxTest, TheInstanceIsFoundInTheSceneAndForgottenWhenItGoes) {
    EXPECT_EQ(VfxController::instance(), nullptr);
    VfxController* first = Controller();
    EXPECT_EQ(VfxController::instance(), first);
    engine::Destroy(first->gameObject());
    // The frame lets the destruction take hold before the instance is asked for again. A
    // remembered pointer to the first controller would show up here, and would also hide the
    // second one below.
    Frames(1);
    EXPECT_EQ(VfxController::instance(), nullptr);
    VfxController* second = Controller();
    EXPECT_EQ(VfxController::instance(), second);
}

TEST_F(VfxTest, TheStoppedListenerReportsOnceWhenItsSystemStops) {
    engine::GameObject* fx = Build(R"({ "objects": [ { "id": "fx", "components": [
        { "type": "ParticalSystemStoppedListener" },
        { "type": "ParticleSystem", "looping": false, "duration": 0.1, "startLifetime": 0.3,
          "emissionRate": 0, "bursts": [ { "time": 0, "count": 4 } ] } ] } ] })");
    int stops = 0;
    fx->GetComponent<varnholt::ParticalSystemStoppedListener>()->stoppedEvent.Subscribe(
        [&] { ++stops; });
    // At 0.2 seconds emission has passed its duration of 0.1 but the particles, living 0.3, are
    // still there, so the end of emission alone must not report a stop. The 30 further frames
    // reach 0.8 seconds and leave time for a repeated report to show.
    Frames(10);
    EXPECT_EQ(stops, 0);
    Frames(30);
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace vfx_test
