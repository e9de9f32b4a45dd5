/*
 * Builds props that play a sound effect when they start, and inspects the audio sources that
 * appear in the world. The sound service comes from the application's root scene, so the types
 * must be registered and the storage folder redirected before the catalogue and that scene are
 * loaded; the order of the fixture's members sees to this. The single test first checks place,
 * volume and count, then mutes effects through the service and expects no further sound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/system/storage.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/platform/audio/AudioController.h"
#include "game/setup/GameTypes.h"
#include "support/inline_scene.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"

namespace varnholt {
namespace {

// The application's root scene supplies the sound service, as in the game.
class PlayAudioSfxTest : public ::testing::Test {
protected:
    // Before the catalogue reads its index, which needs the asset kinds.
    static std::filesystem::path Prepare() {
        // Storage is pointed at a temporary folder that is emptied first, so settings left by an
        // earlier run cannot change what is heard.
        auto dir = test::TempPath("varnholt_play_audio_sfx");
        std::filesystem::remove_all(dir);
        engine::Storage::SetPersistentDataPathOverride(dir.string());
        RegisterAssetKinds();
        RegisterGameTypes();
        return dir;
    }
    PlayAudioSfxTest() {
        root = catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true);
    }
    ~PlayAudioSfxTest() override { std::filesystem::remove_all(dir); }

    // Both arguments are pasted into the JSON as they are, so they must be valid JSON themselves:
    // an array such as [4, 0, 5] and a bare number such as 0.6.
    void Prop(const char* at, const char* volume) {
        std::vector<engine::GameObject*> roots;
        EXPECT_EQ(test::BuildInlineScene(world,
                                         std::string(R"({ "objects": [ { "id": "prop",
            "position": )") + at + R"(, "components": [ { "type": "PlayAudioSfx",
            "sfxAsset": "WaterHitSfxAudio", "volume": )" +
                                             volume + " } ] } ] }",
                                         &catalogue, roots),
                  "");
    }
    // One-shot sounds are told from the root scene's other audio sources by the name of the object
    // that carries them.
    std::vector<engine::AudioSource*> OneShots() const {
        std::vector<engine::AudioSource*> out;
        for (auto* source : world.FindObjectsOfType<engine::AudioSource>())
            if (source->gameObject()->name() == "One shot audio") out.push_back(source);
        return out;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.f / 30.f);
    }

    test::LogCapture log;
    std::filesystem::path dir = Prepare();
    // The controller is given a pointer to these settings. Declared before the world, they are
    // destroyed after it, so the pointer stays good for as long as the controller lives.
    AudioSettingsValues muted;
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    engine::SceneInstance root;
};

TEST_F(PlayAudioSfxTest, PlaysOnceWhereItsObjectIsAndNotWhenEffectsAreMuted) {
    ASSERT_TRUE(root.valid());
    ASSERT_NE(App::audioController(), nullptr);
    Prop("[4, 0, 5]", "0.6");
    Frames(3);
    std::vector<engine::AudioSource*> shots = OneShots();
    ASSERT_EQ(shots.size(), 1u) << "one sound on the first frame, none after";
    EXPECT_FLOAT_EQ(shots[0]->transform().position().x, 4);
    EXPECT_FLOAT_EQ(shots[0]->transform().position().z, 5);
    EXPECT_FLOAT_EQ(shots[0]->volume(), 0.6f);
    EXPECT_EQ(shots[0]->spatialBlend(), 1.f);

    // The player's stored settings arrive with the loading screen; these stand in for them.
    muted.SetSfxMuted(true);
    App::audioController()->SetSettings(&muted);
    Prop("[-4, 0, 5]", "1");
    Frames(1);
    // The one counted is the first prop's sound, which is still there; an unmuted second prop
    // would make it two.
    EXPECT_EQ(OneShots().size(), 1u) << "muted effects play nothing";
}

}  // namespace
}  // namespace varnholt
