// The generated models seen from the battle's 3/4 top-down camera: each must show its
// characteristic colours (white and red sails on the player's wooden hulls, dark hulls and
// black and red sails on the enemies', sand and green on the islands, gold on the treasure).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gltf.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

// Broad colour classes, so the test holds under any reasonable light.
enum class Hue { White, Red, Wood, Sand, Green, Gold, Dark, Stone };

// Channels run from 0 to 1. The classes may overlap: (0.75, 0.55, 0.3) is both Wood and Gold, so
// shares of different classes can add up to more than 1.
bool Is(Hue hue, Color c) {
    // The gap between the strongest and weakest channel tells greys from colours: White and Stone
    // allow only a small one.
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    switch (hue) {
        case Hue::White: return lo > 0.7f && hi - lo < 0.15f;
        case Hue::Red: return c.r > c.g + 0.3f && c.r > c.b + 0.3f && c.g < 0.4f;
        case Hue::Wood: return c.r > c.g && c.g > c.b && c.r - c.b > 0.2f && c.r < 0.8f;
        case Hue::Sand: return c.r > 0.75f && c.g > 0.6f && c.r - c.b > 0.15f && c.b > 0.35f;
        case Hue::Green: return c.g > c.r + 0.08f && c.g > c.b + 0.08f;
        // Blue separates Gold from Sand: below 0.35 it can be Gold, above 0.35 Sand, so no pixel
        // is both.
        case Hue::Gold: return c.r > 0.7f && c.g > 0.5f && c.b < 0.35f;
        case Hue::Dark: return hi < 0.2f;
        case Hue::Stone: return lo > 0.3f && hi < 0.75f && hi - lo < 0.08f;
    }
    return false;
}

// Gives the part of the picture, from 0 to 1, that falls in the class. The image must not be
// empty, as its pixel count is the divisor.
float Share(const engine::Image& image, Hue hue) {
    int hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) hits += Is(hue, image.GetPixel(x, y));
    return static_cast<float>(hits) / (image.width() * image.height());
}

// One row of the model table. The distance runs from the camera to the centre of the model's
// bounds, and an empty list sets no limit.
struct Expectation {
    const char* file;
    float distance;
    std::vector<std::pair<Hue, float>> hues;    // each must cover at least this share
    std::vector<std::pair<Hue, float>> scarce;  // each must cover less than this share
};

class Models : public test::RenderTest {};

TEST_F(Models, ReadClearlyFromTheFollowCamera) {
    renderer->SetSize(240, 160);
    auto& settings = engine::RenderSettings::current();
    // Fog would mix its own colour into the ones being measured.
    settings.fog = false;
    auto* sun = world.CreateGameObject("Sun");
    sun->transform().SetEulerAngles(Vector3(52, -35, 0));
    sun->AddComponent<engine::Light>();
    auto* cameraObject = world.CreateGameObject("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Falls in none of the colour classes, so bare background adds nothing to a share: blue leads
    // by too much for Green, and it is too bright for Dark.
    camera->SetBackgroundColor(Color(0.05f, 0.28f, 0.55f));  // deep sea
    // Small shares still mean many pixels: of 240 * 160 = 38400, a share of 0.006 needs at least
    // 231 and 0.001 at least 39.
    const std::vector<std::pair<Hue, float>> player = {
        {Hue::White, 0.006f}, {Hue::Red, 0.001f}, {Hue::Wood, 0.01f}};
    const std::vector<std::pair<Hue, float>> enemy = {{Hue::Dark, 0.02f}, {Hue::Red, 0.005f}};
    // Keeps enemies from being mistaken for the player's ships: at most 38 white pixels may show.
    const std::vector<std::pair<Hue, float>> noWhite = {{Hue::White, 0.001f}};
    const std::vector<Expectation> models = {
        {"ship_sloop.glb", 9, player, {}},
        {"ship_cutter.glb", 11, player, {}},
        {"ship_brigantine.glb", 14, player, {}},
        {"ship_frigate.glb", 16, player, {}},
        {"ship_galleon.glb", 18, player, {}},
        {"npc_raider.glb", 9, enemy, noWhite},
        {"npc_gunboat.glb", 11, enemy, noWhite},
        {"npc_escort.glb", 13, enemy, noWhite},
        {"npc_warlord.glb", 19, enemy, noWhite},
        {"island.glb", 45, {{Hue::Sand, 0.05f}, {Hue::Green, 0.05f}}, {}},
        {"island_long.glb", 50, {{Hue::Sand, 0.05f}, {Hue::Green, 0.03f}}, {}},
        {"island_twin.glb", 45, {{Hue::Sand, 0.05f}, {Hue::Green, 0.05f}}, {}},
        {"island_cay.glb", 20, {{Hue::Sand, 0.05f}}, {}},
        {"island_crag.glb", 35, {{Hue::Stone, 0.05f}, {Hue::Green, 0.01f}}, {}},
        {"chest.glb", 5, {{Hue::Gold, 0.01f}, {Hue::Wood, 0.03f}}, {}},
        {"coin_pile.glb", 4, {{Hue::Gold, 0.02f}}, {}},
    };
    engine::GameObject* shown = nullptr;
    for (const Expectation& m : models) {
        // The previous model has to go first, or its colours would count towards the next one.
        if (shown) engine::Destroy(shown);
        std::string error;
        auto mesh =
            engine::LoadGltfMesh(std::string(VARNHOLT_ASSETS_DIR) + "/models/" + m.file, &error);
        ASSERT_TRUE(mesh) << error;
        shown = world.CreateGameObject(m.file);
        shown->transform().SetEulerAngles(Vector3(0, 30, 0));
        shown->AddComponent<engine::MeshRenderer>(mesh, std::make_shared<engine::Material>());
        Quaternion view = Quaternion::Euler(48, 0, 0);
        // Stepping back from the bounds' centre against the view direction keeps that point in
        // mid-picture. With a pitch of 48 degrees and a distance of 9, the camera ends up about
        // 6.7 above it and 6.0 behind.
        Vector3 focus = mesh->bounds().center();
        cameraObject->transform().SetPositionAndRotation(
            focus - view * Vector3::forward() * m.distance, view);
        engine::Image image = Frame();
        // The share is a minimum here and an upper limit in the next loop, which must stay below
        // it.
        for (auto& [hue, share] : m.hues)
            EXPECT_GE(Share(image, hue), share)
                << m.file << ": too little of colour class " << static_cast<int>(hue);
        for (auto& [hue, share] : m.scarce)
            EXPECT_LT(Share(image, hue), share)
                << m.file << ": too much of colour class " << static_cast<int>(hue);
    }
    settings.fog = true;
}

}  // namespace
