/*
 * Checks who sees a change to a material, and how properties are reached by name. Renderers given
 * the same material share it until one asks for material(), which makes a copy for that renderer
 * alone. Setting a property by an unknown name fails without touching the others.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "support/log_capture.h"

namespace {

using engine::Material;
using engine::MeshRenderer;

TEST(Material, SharedChangesReachEveryUserAndOwnCopiesStayLocal) {
    engine::World world;
    auto shared = std::make_shared<Material>();
    auto mesh = engine::Primitives::Box(engine::Vector3::one());
    auto* a = world.CreateGameObject("A")->AddComponent<MeshRenderer>(mesh, shared);
    auto* b = world.CreateGameObject("B")->AddComponent<MeshRenderer>(mesh, shared);
    // Changed before b makes its copy, so the copy can later be seen to carry the offset over.
    a->sharedMaterial()->SetTextureOffset(engine::Vector2(0.25f, 0));
    EXPECT_TRUE(b->sharedMaterial()->textureOffset() == engine::Vector2(0.25f, 0));

    auto own = b->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(b->material(), own) << "made once";
    own->SetColor(engine::Color::red());
    EXPECT_TRUE(shared->color() == engine::Color::white());
    EXPECT_TRUE(own->textureOffset() == engine::Vector2(0.25f, 0)) << "the copy starts equal";
    b->SetSharedMaterial(shared);
    // The earlier copy is gone, so this call must make a new one instead of handing out the shared
    // material for editing.
    EXPECT_NE(b->material(), shared) << "assigning a shared material again drops ownership";
    // An index past the renderer's materials gives null.
    EXPECT_EQ(a->sharedMaterial(3), nullptr);
}

TEST(Material, PropertiesByNameKnowTheMainColourAndTexture) {
    test::LogCapture log;
    Material m;
    m.SetName("Sea");
    EXPECT_TRUE(m.SetTextureOffset("_MainTex", engine::Vector2(1, 2)));
    EXPECT_TRUE(m.GetTextureOffset("_MainTex") == engine::Vector2(1, 2));
    EXPECT_TRUE(m.SetColor("_Color", engine::Color::blue()));
    EXPECT_TRUE(m.color() == engine::Color::blue());
    EXPECT_FALSE(m.SetTextureOffset("_BumpMap", engine::Vector2(5, 5)));
    // Repeated on purpose: both calls must fail, but the log may hold one warning for the name.
    EXPECT_FALSE(m.SetTextureOffset("_BumpMap", engine::Vector2(5, 5)));
    EXPECT_TRUE(m.textureOffset() == engine::Vector2(1, 2)) << "an unknown name changes nothing";
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << "warned once";
}

}  // namespace
