// Where sounds are heard from: while the battle is on screen, at the world's listener holder,
// which keeps to the sea point at the centre of the camera's view; once the battle is gone, at
// the main camera again.
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "tests/support/headless_battle.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

TEST(WorldAudioListener, HeardFromTheViewsCentreDuringTheBattleAndFromTheMainCameraAfter) {
    test::LogCapture log;
    test::HeadlessBattle battle({.users = 1});
    ASSERT_TRUE(battle.RunUntilPlaying());
    ScreenWorldPlunder* screen = battle.screen();
    engine::GameObject* holder = screen->audioListenerHolder();
    ASSERT_NE(holder, nullptr);
    battle.RunFrames(60);
    engine::AudioEngine* audio = engine::AudioEngine::current();
    ASSERT_NE(audio->listener(), nullptr);
    EXPECT_EQ(audio->listener()->gameObject(), holder);
    engine::Camera* arenaCamera = engine::Camera::main();
    ASSERT_NE(arenaCamera, nullptr);
    engine::Vector3 camera = arenaCamera->transform().position();
    engine::Vector3 heard = audio->listenerPosition();
    EXPECT_EQ(heard, holder->transform().position());
    EXPECT_EQ(heard.y, 0) << "on the sea";
    EXPECT_NEAR(heard.x, camera.x, 1e-3f) << "under the camera";
    EXPECT_GT(heard.z, camera.z) << "ahead of the camera, where it looks";
    EXPECT_NE(heard, engine::Vector3()) << "not the service's own object at the origin";

    // A camera that outlives the arena, as a harbour screen's would: in the root scene.
    engine::GameObject* harbourCamera =
        battle.world().CreateGameObject("HarbourCamera", &App::screen()->transform());
    harbourCamera->AddComponent<engine::Camera>();
    bool deactivated = false;
    engine::ScopedSubscription<eScreenType> finished = {
        App::screen()->screenDeactivateFinishedEvent, [&](eScreenType) { deactivated = true; }};
    App::screen()->QueueDeactivation(screen);
    for (int i = 0; i < 300 && !deactivated; ++i) battle.RunFrames(1);
    ASSERT_TRUE(deactivated);
    battle.RunFrames(1);
    ASSERT_NE(audio->listener(), nullptr);
    EXPECT_EQ(audio->listener()->gameObject(), harbourCamera);
}

}  // namespace
}  // namespace varnholt
