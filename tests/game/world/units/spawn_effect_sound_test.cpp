// A ship coming back rises through the spawn effect with its surge sound, heard from where it
// rises, in the shipped arena through the real frame loop.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitUser.h"
#include "game/world/units/WorldUnitUserSpawnPoint.h"
#include "tests/support/headless_battle.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

std::vector<engine::AudioSource*> SurgesPlaying(engine::World& world) {
    std::vector<engine::AudioSource*> surges;
    for (engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>())
        if (source->isPlaying() && source->clip() &&
            source->clip()->name().find("SpawnSurgeSfxAudio") != std::string::npos)
            surges.push_back(source);
    return surges;
}

TEST(SpawnEffectSound, ARespawningShipRisesWithTheSurgeSound) {
    test::LogCapture log;
    test::HeadlessBattle battle({.users = 1});
    ASSERT_TRUE(battle.RunUntilPlaying());
    ScreenWorldUnitController* units = battle.screen()->unitController();
    ASSERT_NE(units->playerUnit(), nullptr);
    // The NPCs rise with theirs as the battle opens; those are over after two seconds.
    battle.RunFrames(60);
    ASSERT_TRUE(SurgesPlaying(battle.world()).empty());
    engine::Vector3 point = units->userSpawnPoints()[0]->transform().position();
    units->playerUnit()->Base()->health()->Kill();
    // The respawn delay of two seconds, then the effect begins.
    std::vector<engine::AudioSource*> surges;
    for (int frame = 0; frame < 90 && surges.empty(); ++frame) {
        battle.RunFrames(1);
        surges = SurgesPlaying(battle.world());
    }
    ASSERT_EQ(surges.size(), 1u);
    EXPECT_EQ(units->playerUnit(), nullptr) << "heard as the effect begins, before the ship";
    engine::Vector3 heardAt = surges[0]->transform().position();
    EXPECT_NEAR(heardAt.x, point.x, 1e-3f);
    EXPECT_NEAR(heardAt.z, point.z, 1e-3f);
    EXPECT_EQ(surges[0]->spatialBlend(), 1) << "positional";
}

}  // namespace
}  // namespace varnholt
