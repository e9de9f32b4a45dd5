/*
 * Steps a world holding one particle effect at a time and watches its particle count, its state
 * and how often it reports having stopped. Add creates the effect and hooks its stopped event to
 * the counter, and Run advances time in fixed steps. Settings are made before the first step, so
 * they apply from the start of playback.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;

class Particles : public ::testing::Test {
protected:
    ParticleSystem* Add() {
        auto* go = world.CreateGameObject("Effect");
        go->transform().SetPosition(Vector3(10, 0, -5));
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->stoppedEvent.Subscribe([this] { ++stopped; });
        return ps;
    }
    void Run(float seconds) {
        // Time moves in whole steps of 0.1, so the length is rounded up: Run(0.45f) takes five
        // steps, or 0.5 seconds.
        for (float t = 0; t < seconds; t += 0.1f) world.Step(0.1f);
    }
    engine::World world;
    int stopped = 0;
};

TEST_F(Particles, OneShotStopsAfterItsLastParticleAndNotifiesOnce) {
    auto* ps = Add();
    ps->SetLooping(false);
    ps->SetDuration(0.5f);
    ps->SetStartLifetime(0.3f);
    ps->SetEmissionRate(20);
    world.Step(0.1f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    // Now at 0.6 seconds: emission ended at 0.5, but a particle born just before that lives until
    // nearly 0.8, so the effect has not stopped yet.
    Run(0.45f);
    EXPECT_EQ(stopped, 0) << "still emitting or particles alive";
    Run(1.0f);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
    Run(1.0f);
    EXPECT_EQ(stopped, 1) << "notified once";
}

TEST_F(Particles, StopLetsLiveParticlesFinishAndClearEndsAtOnce) {
    struct Case {
        bool clear;
        float secondsUntilStopped;  // at most
    };
    for (Case c : {Case{false, 1.1f}, Case{true, 0.1f}}) {
        // The counter belongs to the fixture, and the previous case raised it again with its
        // closing Stop.
        stopped = 0;
        auto* ps = Add();
        ps->SetStartLifetime(1.0f);
        ps->SetEmissionRate(30);
        Run(0.5f);
        ASSERT_GT(ps->particleCount(), 0);
        ps->Stop(c.clear);
        EXPECT_FALSE(ps->isEmitting());
        int before = ps->particleCount();
        world.Step(0.1f);
        EXPECT_LE(ps->particleCount(), before) << "no new particles after Stop";
        // Without clearing, this makes 1.2 seconds since Stop, enough for a particle with a
        // lifetime of 1 to die.
        Run(c.secondsUntilStopped);
        EXPECT_EQ(stopped, 1) << (c.clear ? "cleared" : "finished");
        ps->Play();
        world.Step(0.1f);
        EXPECT_TRUE(ps->isPlaying()) << "plays again after stopping";
        ps->Stop(true);
        world.Step(0.1f);
        engine::Destroy(ps->gameObject());
        world.Step(0.1f);
    }
}

TEST_F(Particles, StartSizeAndEmissionShapeRadiusShapeTheParticles) {
    for (float radius : {0.5f, 4.0f}) {
        auto* ps = Add();
        // Leaves Emit as the one source of particles, so the count is exactly 200.
        ps->SetPlayOnAwake(false);
        ps->SetShape(engine::ParticleShape::Sphere);
        ps->SetShapeRadius(radius);
        ps->SetStartSize(radius * 2);
        // Without speed the particles stay where they were born, and their distance shows the
        // shape itself.
        ps->SetStartSpeed(0);
        world.Step(0.01f);
        ps->Emit(200);
        ASSERT_EQ(ps->particleCount(), 200);
        float farthest = 0;
        for (const auto& p : ps->particles()) {
            EXPECT_FLOAT_EQ(p.size, radius * 2);
            farthest = std::max(farthest, Vector3::Distance(p.position, Vector3(10, 0, -5)));
        }
        EXPECT_LE(farthest, radius + 1e-4f);
        // With 200 particles, it is next to impossible that none lands in the outer fifth of the
        // radius.
        EXPECT_GT(farthest, radius * 0.8f) << "the shape is filled out to its radius";
        engine::Destroy(ps->gameObject());
    }
}

TEST_F(Particles, BurstsAndMaximumCount) {
    auto* ps = Add();
    ps->SetEmissionRate(0);
    ps->SetBursts({{0.0f, 5}, {0.25f, 7}});
    ps->SetDuration(1);
    // Longer than the test, so no particle dies and the counts just add up.
    ps->SetStartLifetime(10);
    ps->SetMaxParticles(100);
    world.Step(0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    // Brings the time to 0.4, past the second burst at 0.25: 5 + 7 = 12.
    Run(0.3f);
    EXPECT_EQ(ps->particleCount(), 12);
    ps->SetMaxParticles(14);
    // Reaches 1.4 seconds, past bursts at 1.0 and 1.25 that would make 24 without the limit.
    Run(1.0f);  // the next cycle's bursts are capped
    EXPECT_EQ(ps->particleCount(), 14);
}

}  // namespace
