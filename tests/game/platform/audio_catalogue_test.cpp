/*
 * Loads a sound by name through the running catalogue and checks its samples and its reference
 * count, then checks that an unknown name gives null and a log line.
 */
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "game/app/AssetKinds.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "game/platform/audio/AudioClipLoader.h"
#include "support/log_capture.h"

namespace {
TEST(AudioClipLoader, TheRunningCatalogueServesTheGamesSounds) {
    varnholt::RegisterAssetKinds();
    engine::World world;
    // LoadAudioClip takes no catalogue argument, so one must be alive before the call.
    engine::AssetCatalogue catalogue(VARNHOLT_ASSETS_DIR);
    auto clip = varnholt::LoadAudioClip("CannonTriggerSfxAudio");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->samples(), 0);
    EXPECT_EQ(catalogue.ReferenceCount("CannonTriggerSfxAudio"), 1);
    test::LogCapture log;
    EXPECT_EQ(varnholt::LoadAudioClip("NoSuchSfxAudio"), nullptr);
    EXPECT_TRUE(log.Contains("No audio asset \"NoSuchSfxAudio\""));
}
}  // namespace
