// Each pooled arena's art as shipped carries its world effects: one sea volume whose top is the
// surface, a hit effect on every island, rock and shore prop that ships can run into, and
// shallows that scroll a textured material.
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/mesh_renderer.h"
#include "game/setup/TypeRegistration.h"
#include "game/world/ai/WorldAiTypes.h"
#include "game/world/vfx/ScrollingUVs.h"
#include "game/world/vfx/WorldLandmass.h"
#include "game/world/vfx/WorldSea.h"
#include "game/world/vfx/WorldVfxTypes.h"

namespace {

// Loads the arena named by the parameter before the test body runs. Members are initialised in the
// order declared, so the types are registered and the world and catalogue exist before art loads
// the scene; moving art up would break this.
struct PooledArenaEffects : ::testing::TestWithParam<const char*> {
    bool registered = (varnholt::RegisterTypes(), varnholt::RegisterWorldVfxTypes(),
                       varnholt::RegisterWorldAiTypes(), true);
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    engine::SceneInstance art =
        catalogue.LoadScene(GetParam(), engine::LoadSceneMode::Additive, true);
};

TEST_P(PooledArenaEffects, TheSeaVolumeEndsAtTheSurfaceAndCoversTheArena) {
    ASSERT_TRUE(art.valid());
    auto seas = world.FindObjectsOfType<varnholt::WorldSea>();
    // Stops here on any other count, since seas[0] is read next.
    ASSERT_EQ(seas.size(), 1u);
    EXPECT_FALSE(seas[0]->vfxHit().empty());
    auto* volume = seas[0]->GetComponent<engine::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger());
    EXPECT_EQ(volume->layer(), engine::PhysicsLayers::NameToLayer("Sea"))
        << "a layer of its own, which shots may leave out of what they hit";
    // A box reaches half its height above its centre: with the object at 0, a centre at -5 and a
    // height of 10, the top is at 0.
    float top = seas[0]->transform().position().y + volume->center().y + volume->size().y / 2;
    EXPECT_FLOAT_EQ(top, varnholt::WorldSea::kSurfaceHeight)
        << "shots above the water fly on; hulls below it are in the sea";
    EXPECT_GE(volume->size().x, 200);
    EXPECT_GE(volume->size().z, 200);
}

TEST_P(PooledArenaEffects, EveryPieceOfLandShowsItsHitsButTheBoundary) {
    ASSERT_TRUE(art.valid());
    int land = engine::PhysicsLayers::NameToLayer("Land");
    int pieces = 0;
    for (engine::Collider* collider : world.FindObjectsOfType<engine::Collider>()) {
        // Colliders named Boundary are left out even on the land layer, so they need no hit effect
        // and don't count towards the pieces.
        if (collider->layer() != land || collider->gameObject()->name() == "Boundary") continue;
        ++pieces;
        auto* hit = collider->GetComponent<varnholt::WorldLandmass>();
        ASSERT_NE(hit, nullptr) << collider->gameObject()->name();
        EXPECT_FALSE(hit->vfxHit().empty());
    }
    // Guards against a pass with nothing checked: an arena without land colliders would go through
    // the loop without a failure.
    EXPECT_GE(pieces, 12);
}

TEST_P(PooledArenaEffects, TheShallowsScrollATexturedMaterial) {
    ASSERT_TRUE(art.valid());
    auto scrolling = world.FindObjectsOfType<varnholt::ScrollingUVs>();
    // An empty list would skip the loop below and pass unchecked.
    ASSERT_FALSE(scrolling.empty());
    for (varnholt::ScrollingUVs* uv : scrolling) {
        auto* renderer = uv->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // Both pointers are asserted, not just expected, because the lines after them go through
        // them.
        ASSERT_NE(renderer->sharedMaterial(), nullptr);
        EXPECT_NE(renderer->sharedMaterial()->texture(), nullptr);
    }
}

// The scene name becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Arenas, PooledArenaEffects,
                         ::testing::Values("PlunderCoveArt", "SmugglersStraitArt"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
