/*
 * Builds a small sea scene from code and animates it with components private to this file. Build
 * sets the light and fog, then creates the sea, islands, ships, treasure and camera in that order,
 * because ships need the sea object and the camera needs the player's ship. Afterwards each ship
 * moves itself from its angle and the scene time, and floating coins spin and bob. Health bars are
 * gathered while ships are made and drawn later from the renderer's canvas pass, which looks up
 * where the ships are at that moment.
 */
#include "game/demo/DemoScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera_director.h"
#include "engine/camera/follow_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gltf.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/sea_surface.h"
#include "engine/system/content_root.h"
#include "engine/system/screen.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"

namespace varnholt {

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Sails round a circle, riding the sea's waves and leaning into the turn.
class DemoCircleSailor : public engine::Component {
public:
    Vector3 center;
    float radius = 15;
    float degreesPerSecond = 12;  // positive: counter-clockwise seen from above
    // In degrees, growing without being wrapped. At 0 the ship is on the +x side of the centre, at
    // 90 on the +z side.
    float angle = 0;
    engine::Ref<engine::GameObject> sea;

    // Works out the whole pose from the angle and the time, not from the last pose, so errors do
    // not build up and it can be called at any moment, as Build does before the first frame.
    void Place() {
        float a = angle * engine::Mathf::kDeg2Rad;
        Vector3 p = center + Vector3(std::cos(a), 0, std::sin(a)) * radius;
        float direction = degreesPerSecond >= 0 ? 1.0f : -1.0f;
        // The direction of travel along the circle, flipped for clockwise sailing. At angle 0 with
        // a positive speed the ship faces +z.
        Vector3 heading = Vector3(-std::sin(a), 0, std::cos(a)) * direction;
        float t = static_cast<float>(engine::Time::time());
        // Ships follow 60% of the wave height, so a wave of 1 lifts them by 0.6. Without a sea
        // they keep the centre's height.
        if (auto* surface = sea ? sea->GetComponent<engine::SeaSurface>() : nullptr)
            p.y = surface->WaveHeightAt(p.x, p.z, t) * 0.6f;
        // A steady lean of 8 degrees with a sway of up to 2.5 on top: for a positive speed the
        // roll stays between -10.5 and -5.5.
        float roll = -8.0f * direction + std::sin(t * 1.3f + angle) * 2.5f;
        float pitch = std::sin(t * 1.1f + angle * 0.5f) * 2.0f;
        // The tilt is on the right of the product, so it turns about the ship's own axes after the
        // heading is chosen.
        transform().SetPositionAndRotation(
            p, Quaternion::LookRotation(heading) * Quaternion::Euler(pitch, 0, roll));
    }

protected:
    void Start() override { Place(); }
    void Update() override {
        angle += degreesPerSecond * engine::Time::deltaTime();
        Place();
    }
};

// Turns an object about the world's vertical and bobs it around the height it had at Start.
class DemoSpinner : public engine::Component {
public:
    float degreesPerSecond = 90;
    float bob = 0.15f;
    float baseHeight = 0;

protected:
    // Read once, so the object must be at its resting height before Start. A height set later is
    // overwritten by the next Update.
    void Start() override { baseHeight = transform().position().y; }
    void Update() override {
        transform().Rotate(Vector3(0, degreesPerSecond * engine::Time::deltaTime(), 0),
                           engine::Space::World);
        Vector3 p = transform().position();
        // Measured from the base height, so the bob does not drift. A coin resting at 0.6 moves
        // between 0.45 and 0.75, one round taking about 3.1 seconds.
        p.y = baseHeight + std::sin(static_cast<float>(engine::Time::time()) * 2.0f) * bob;
        transform().SetPosition(p);
    }
};

// Health bars over ships, drawn into the canvas: a dark frame and a coloured fill.
class DemoHealthBars {
public:
    // The fill is a share of the bar's width, from 0 to 1, and is not clamped when drawn.
    struct Bar {
        engine::Ref<engine::GameObject> ship;
        float fill;
        Color color;
    };
    std::vector<Bar> bars;

    void Draw(engine::CanvasDrawList& list) const {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        // Sizes are given for a screen 720 high. At 1440 the scale is 2 and a bar is 168 by 22.
        float scale = engine::Screen::height() / 720.0f;
        for (const Bar& bar : bars) {
            // A ship destroyed since Build loses its bar without the list being changed.
            if (!bar.ship) continue;
            Vector3 p =
                camera->WorldToScreenPoint(bar.ship->transform().position() + Vector3(0, 10.2f, 0));
            // A point behind the camera would still project to a place on the screen, so it is
            // dropped by its depth.
            if (p.z <= 0) continue;
            float w = 84 * scale, h = 11 * scale, border = 2 * scale;
            // Screen points count up from the bottom, the canvas down from the top. On a screen
            // 720 high, a point at 500 is drawn at 220.
            float x = p.x - w * 0.5f, y = engine::Screen::height() - p.y;
            Rect(list, x - border, y - border, w + border * 2, h + border * 2,
                 Color(0.08f, 0.06f, 0.05f, 0.85f));
            // Later rectangles cover earlier ones, so the order is frame, empty track, fill, then
            // a lighter strip over the top 35% of the fill.
            Rect(list, x, y, w, h, Color(0.25f, 0.2f, 0.18f, 0.9f));
            Rect(list, x, y, w * bar.fill, h, bar.color);
            Rect(list, x, y, w * bar.fill, h * 0.35f, Color::Lerp(bar.color, Color::white(), 0.4f));
        }
    }

private:
    // Appends four corners and two triangles to the list.
    static void Rect(engine::CanvasDrawList& list, float x, float y, float w, float h, Color c) {
        auto base = static_cast<uint32_t>(list.vertices.size());
        // Clamping first keeps colours outside 0 to 1 from overflowing the byte; 0.85 becomes 216.
        auto byte = [](float v) { return static_cast<uint8_t>(engine::Mathf::Clamp01(v) * 255); };
        uint8_t r = byte(c.r), g = byte(c.g), b = byte(c.b), a = byte(c.a);
        list.vertices.push_back({x, y, 0, 0, r, g, b, a});
        list.vertices.push_back({x + w, y, 1, 0, r, g, b, a});
        list.vertices.push_back({x + w, y + h, 1, 1, r, g, b, a});
        list.vertices.push_back({x, y + h, 0, 1, r, g, b, a});
        uint32_t first = static_cast<uint32_t>(list.indices.size());
        // Indices count from the start of the whole vertex list. With 8 vertices already there,
        // the two triangles are 8, 9, 10 and 8, 10, 11.
        list.indices.insert(list.indices.end(),
                            {base, base + 1, base + 2, base, base + 2, base + 3});
        // Neighbouring plain rectangles share one draw command. Growing the last command works
        // because the new indices directly follow its own; a textured or clipped command must not
        // be grown, or the rectangle would take on its texture or clipping.
        if (!list.commands.empty() && !list.commands.back().texture &&
            !list.commands.back().clipped)
            list.commands.back().indexCount += 6;
        else
            list.commands.push_back({nullptr, first, 6, false, {}});
    }
};

// Owns the health bars; its canvas subscription ends with it.
class DemoHud : public engine::Component {
public:
    // The draw callback holds the same pointer, so the bars live until both have let go.
    std::shared_ptr<DemoHealthBars> bars;
};

// A model that cannot be loaded costs a warning, not the scene: the caller's simple shape takes
// its place.
std::shared_ptr<engine::Mesh> Model(const char* file, std::shared_ptr<engine::Mesh> fallback) {
    std::string path = engine::ContentRoot::Path(std::string("models/") + file);
    std::string error;
    if (auto mesh = engine::LoadGltfMesh(path, &error)) return mesh;
    DebugEx::LogWarning(DebugLoggerChannels::kGeneral, "Demo uses a stand-in model: " + error);
    return fallback;
}

// Hangs the emitter under the ship, just behind its stern, so it follows the ship's turns.
engine::ParticleSystem* AddWake(engine::GameObject* ship, engine::World& world, int particles) {
    auto* wake = world.CreateGameObject("Wake", &ship->transform());
    wake->transform().SetLocalPosition(Vector3(0, -0.2f, -4.4f));
    auto* ps = wake->AddComponent<engine::ParticleSystem>();
    ps->SetStartLifetime(2.4f);
    // Rate times lifetime gives the number alive: 50 particles over 2.4 seconds means about 20.8 a
    // second.
    ps->SetEmissionRate(static_cast<float>(particles) / 2.4f);
    ps->SetShape(engine::ParticleShape::Circle);
    ps->SetShapeRadius(0.7f);
    ps->SetStartSpeed(0.25f);
    ps->SetStartSize(1.1f);
    ps->SetEndSizeFactor(2.4f);
    ps->SetStartColor(Color(0.95f, 0.98f, 1.0f, 0.6f));
    ps->SetEndAlpha(0);
    // Twice the expected number leaves headroom, and at least one keeps the limit positive.
    ps->SetMaxParticles(std::max(1, particles * 2));
    return ps;
}

}  // namespace

engine::GameObject* DemoScene::Build(engine::World& world, engine::Renderer* renderer,
                                     const Options& options) {
    // Done before any object is created, so that there is a scene to receive them.
    if (!world.activeScene()) world.SetActiveScene(world.CreateScene("Demo"));
    engine::World::ConstructionScope scope(world);

    // These settings are shared, not part of the scene's objects, so they stay changed after Build
    // returns.
    auto& settings = engine::RenderSettings::current();
    settings.ambientLight = Color(0.5f, 0.55f, 0.64f);
    settings.fogColor = Color(0.7f, 0.85f, 0.93f);
    settings.fogStartDistance = 70;
    settings.fogEndDistance = 230;

    auto* sun = world.CreateGameObject("Sun");
    sun->transform().SetEulerAngles(Vector3(52, -35, 0));
    sun->AddComponent<engine::Light>()->SetColor(Color(1.0f, 0.95f, 0.85f));

    auto* seaObject = world.CreateGameObject("Sea");
    auto* sea = seaObject->AddComponent<engine::SeaSurface>();
    // Shoals lie at the x and z of the islands placed below and shrink with their scale. Move or
    // resize both together.
    sea->AddShoal(Vector2(0, 0), 14.5f);
    sea->AddShoal(Vector2(-62, 52), 8.2f);
    sea->AddShoal(Vector2(48, -50), 6.5f);

    auto plain = std::make_shared<engine::Material>();
    plain->SetName("Props");
    auto island =
        Model("island.glb", engine::Primitives::Cylinder(14, 9, 2, 16, Color(0.93f, 0.83f, 0.6f)));
    struct Place {
        Vector3 position;
        float yaw, scale;
    };
    for (Place p : {Place{{0, 0, 0}, 0, 1}, Place{{-62, 0, 52}, 140, 0.58f},
                    Place{{48, 0, -50}, 250, 0.45f}}) {
        // DemoSceneBuilder finds islands and ships by these object names to give them colliders,
        // so a rename must be made there too.
        auto* o = world.CreateGameObject("Island");
        o->transform().SetPositionAndRotation(p.position, Quaternion::Euler(0, p.yaw, 0));
        o->transform().SetLocalScale(Vector3(p.scale, p.scale, p.scale));
        o->AddComponent<engine::MeshRenderer>(island, plain);
    }

    auto shipMesh =
        Model("ship_frigate.glb", engine::Primitives::Box(Vector3(3, 2, 9), Color(0.55f, 0.35f, 0.2f)));
    // A missing raider model falls back to the frigate, which may itself already be the plain box.
    auto raiderMesh = Model("npc_raider.glb", shipMesh);
    auto shipMaterial = std::make_shared<engine::Material>();
    shipMaterial->SetName("Ship");

    auto bars = std::make_shared<DemoHealthBars>();
    engine::GameObject* player = nullptr;
    // With no ships asked for, the loop does not run, the player stays null and Build returns
    // null.
    for (int i = 0; i < options.ships; ++i) {
        auto* ship = world.CreateGameObject(i == 0 ? "PlayerShip" : "RivalShip");
        ship->AddComponent<engine::MeshRenderer>(i == 0 ? shipMesh : raiderMesh, shipMaterial);
        auto* sailor = ship->AddComponent<DemoCircleSailor>();
        sailor->sea = engine::Ref<engine::GameObject>(seaObject);
        if (i == 0) {
            // The centre is about 26.6 from the main island's middle, so on a circle of 12 the
            // ship passes at about 14.6, just outside the shoal of 14.5.
            sailor->center = Vector3(-25, 0, -9);
            sailor->radius = 12;
            sailor->degreesPerSecond = 14;
            sailor->angle = 205;
        } else {
            // Rivals on wider rings around the islands, spread out.
            float ring = static_cast<float>(i - 1);
            // The remainders scatter rivals in a repeatable way without random numbers. For i = 2,
            // ring is 1, which gives centre (-13, 18), radius 29, speed 9 and angle 211.
            sailor->center = Vector3(-30 + std::fmod(ring * 37.0f, 90.0f) - 20, 0,
                                     -10 + std::fmod(ring * 53.0f, 80.0f) - 25);
            sailor->radius = 22 + std::fmod(ring * 7.0f, 18.0f);
            sailor->degreesPerSecond = (i % 2 ? -9.0f : 10.0f) - std::fmod(ring, 4.0f);
            sailor->angle = 150 + ring * 61.0f;
        }
        // The first rival gets a chosen circle in place of the computed one. This must come before
        // Place, which uses these values.
        if (i == 1) {
            sailor->center = Vector3(-62, 0, -28);
            sailor->radius = 14;
            sailor->angle = 30;
            sailor->degreesPerSecond = -12;
        }
        // Puts the ship on its circle now; otherwise the camera below would snap to the spot where
        // the object was created.
        sailor->Place();
        if (options.wakeParticles > 0) AddWake(ship, world, options.wakeParticles);
        // Rivals get differing fills from 0.35 up to below 0.95: 0.62 for i = 1 and 0.56 for i =
        // 3.
        bars->bars.push_back({engine::Ref<engine::GameObject>(ship),
                              i == 0 ? 1.0f : 0.35f + std::fmod(i * 0.27f, 0.6f),
                              i == 0 ? Color(0.3f, 0.85f, 0.3f) : Color(0.9f, 0.25f, 0.2f)});
        if (i == 0) player = ship;
    }

    if (options.treasure) {
        auto gold = std::make_shared<engine::Material>();
        gold->SetName("Treasure");
        gold->SetEmission(Color(0.12f, 0.09f, 0.0f));
        auto chest = Model("chest.glb", engine::Primitives::Box(Vector3(1.4f, 1, 0.9f),
                                                                Color(0.6f, 0.35f, 0.15f)));
        auto coin = Model("coin.glb", engine::Primitives::Cylinder(0.45f, 0.45f, 0.1f, 12,
                                                                   Color(0.95f, 0.78f, 0.26f)));
        auto pile = Model("coin_pile.glb", coin);
        auto* chestObject = world.CreateGameObject("Chest");
        chestObject->transform().SetPositionAndRotation(Vector3(-11.2f, 1.0f, -3.5f),
                                                        Quaternion::Euler(0, 70, 0));
        chestObject->transform().SetLocalScale(Vector3(1.6f, 1.6f, 1.6f));
        chestObject->AddComponent<engine::MeshRenderer>(chest, gold);
        auto* pileObject = world.CreateGameObject("CoinPile");
        pileObject->transform().SetPosition(Vector3(-12.6f, 0.9f, -1.6f));
        pileObject->transform().SetLocalScale(Vector3(1.8f, 1.8f, 1.8f));
        pileObject->AddComponent<engine::MeshRenderer>(pile, gold);
        const Vector3 floating[] = {{-20, 0.6f, -4}, {-23, 0.6f, 1}, {-18, 0.6f, 3.5f}};
        for (Vector3 p : floating) {
            auto* c = world.CreateGameObject("Coin");
            c->transform().SetPosition(p);
            c->transform().SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
            c->AddComponent<engine::MeshRenderer>(coin, gold);
            c->AddComponent<DemoSpinner>();
            // As a child of the coin, the glint bobs along with it.
            auto* glint = world.CreateGameObject("Glint", &c->transform());
            glint->transform().SetLocalPosition(Vector3(0, 0.5f, 0));
            auto* ps = glint->AddComponent<engine::ParticleSystem>();
            ps->SetBlend(engine::ParticleBlend::Additive);
            ps->SetStartColor(Color(1.0f, 0.85f, 0.35f, 0.9f));
            ps->SetStartLifetime(0.9f);
            ps->SetEmissionRate(7);
            ps->SetStartSpeed(0.8f);
            ps->SetStartSize(0.6f);
            ps->SetEndSizeFactor(0.2f);
            ps->SetShapeRadius(0.5f);
        }
    }

    auto* cameraObject = world.CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
    camera->SetFarClipPlane(400);
    // The background matches the fog, so distant objects fade into it without a visible edge.
    camera->SetBackgroundColor(settings.fogColor);
    cameraObject->AddComponent<engine::CameraDirector>();
    auto* follow = world.CreateGameObject("Follow Camera")->AddComponent<engine::FollowCamera>();
    follow->SetTarget(player ? &player->transform() : nullptr);
    follow->SetOffset(Vector3(0, 35.2f, -30.8f));
    // Comes after the target and offset are set, so the first picture is already framed on the
    // ship.
    follow->Snap();

    if (renderer && options.healthBars) {
        auto* hud = cameraObject->AddComponent<DemoHud>();
        hud->bars = bars;
        // The callback keeps its own share of the bars. Without a renderer, or with bars switched
        // off, the gathered list is dropped when Build returns.
        renderer->canvasPassEvent.Subscribe(
            hud, [bars](engine::CanvasDrawList& list) { bars->Draw(list); });
    }
    return player;
}

}  // namespace varnholt
