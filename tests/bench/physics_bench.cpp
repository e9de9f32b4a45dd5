// Physics and navigation costs of a full battle arena.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {
using namespace engine;

// Half the side of the square sea, which spans -100 to 100 on x and z.
constexpr float kHalfSea = 100;

// A fixed layout of eight round islands, shared by the physics and navigation benchmarks so that
// both work on the same arena. The y of a 2D point here is z in the world.
NavSeaArena BattleSea() {
    NavSeaArena arena;
    arena.seaMin = {-kHalfSea, -kHalfSea};
    arena.seaMax = {kHalfSea, kHalfSea};
    const Vector2 centres[] = {{-50, -40}, {30, -55}, {60, 20}, {-20, 30},
                               {10, 70},   {-70, 45}, {0, -5},  {75, -70}};
    // Paired by index with the centres: the second island lies at (30, -55) with radius 9. Both
    // arrays and the loop bound must keep the same length.
    const float radii[] = {14, 9, 12, 10, 7, 11, 6, 8};
    for (int i = 0; i < 8; ++i) arena.islands.push_back(NavIsland::Circle(centres[i], radii[i]));
    return arena;
}

// Steers its ship towards a wandering target with a force and a yaw torque, as the movement
// component does every fixed step.
struct ShipDriver : Component, ITriggerListener, ICollisionListener {
    Rigidbody* body = nullptr;
    Vector3 target;
    std::mt19937* rng = nullptr;
    int heard = 0;
    void FixedUpdate() override {
        Vector3 p = transform().position();
        // Within 5 units the ship draws a new target, at least 10 units inside the sea's edge, so
        // it never stops for good.
        if ((target - p).magnitude() < 5) {
            std::uniform_real_distribution<float> u(-kHalfSea + 10, kHalfSea - 10);
            target = {u(*rng), 0, u(*rng)};
        }
        // The wanted speed is twice the distance, capped at 8, so a ship slows only within 4 units
        // of its target.
        Vector3 wanted = Vector3::ClampMagnitude((target - p) * 2, 8);
        // Pushes in proportion to the missing velocity: from rest, a wanted speed of 8 gives a
        // force of 80, well under the cap of 800.
        body->AddForce(Vector3::ClampMagnitude((wanted - body->velocity()) * 10, 800));
        float yaw = Vector3::SignedAngle(transform().forward(), target - p, Vector3::up());
        // The angle is clamped to 30 degrees either way, which limits the steering torque to 600.
        // The second term works against the present spin and damps the swing.
        body->AddTorque(Vector3(0, Mathf::Clamp(yaw, -30.0f, 30.0f) * 20, 0) -
                        body->angularVelocity() * 50);
    }
    void OnTriggerEnter(Collider&) override { ++heard; }
    void OnTriggerExit(Collider&) override { ++heard; }
    void OnCollisionEnter(const Collision&) override { ++heard; }
};

// A shot flying on a straight line with its own integration, moved kinematically.
struct Shot : Component, ITriggerListener {
    Rigidbody* body = nullptr;
    Vector3 velocity;
    std::mt19937* rng = nullptr;
    void FixedUpdate() override {
        Vector3 p = transform().position() + velocity * Time::fixedDeltaTime();
        // Relaunch writes the new place into p, so the MovePosition below carries the shot there.
        if (std::fabs(p.x) > kHalfSea || std::fabs(p.z) > kHalfSea) Relaunch(p);
        body->MovePosition(p);
    }
    // Fills p with a random place and sets a level velocity of 40 units per second in a random
    // direction. It reads rng, which must be set first.
    void Relaunch(Vector3& p) {
        std::uniform_real_distribution<float> u(-kHalfSea + 5, kHalfSea - 5), a(0, 360);
        p = {u(*rng), 0.5f, u(*rng)};
        velocity = Quaternion::Euler(0, a(*rng), 0) * Vector3(0, 0, 40);
    }
    // Shots ignore what they hit and fly on, so their number stays the same.
    void OnTriggerEnter(Collider&) override {}
};

// Builds the whole battle scene in its constructor. The world is declared before the physics that
// is built on it, and the seed is fixed so that runs start alike. Ships and shots keep pointers to
// rng, so an Arena must stay where it was made.
class Arena {
public:
    World world;
    PhysicsWorld physics{world};
    std::mt19937 rng{7};

    Arena() {
        // Layers as the battle's content sets them: ranges hear ships and items, not the land
        // or the sea, so those pairs never reach the narrow phase.
        int target = PhysicsLayers::GetOrAddLayer("Target");
        int land = PhysicsLayers::GetOrAddLayer("Land");
        int range = PhysicsLayers::GetOrAddLayer("Range");
        int water = PhysicsLayers::NameToLayer("Water");
        physics.IgnoreLayerCollision(range, land);
        physics.IgnoreLayerCollision(range, water);
        // The items' gather spheres are on this layer too, so this also rules out pairs between
        // them and the ships' range spheres.
        physics.IgnoreLayerCollision(range, range);
        physics.IgnoreLayerCollision(target, land);
        physics.IgnoreLayerCollision(target, water);
        NavSeaArena sea = BattleSea();
        GameObject* seaObject = world.CreateGameObject("sea");
        auto* seaTrigger = seaObject->AddComponent<BoxCollider>();
        seaTrigger->SetSize({2 * kHalfSea, 1, 2 * kHalfSea});
        // With a height of 1 and the centre at -0.5, the top of the trigger lies at y = 0.
        seaTrigger->SetCenter({0, -0.5f, 0});
        seaTrigger->SetIsTrigger(true);
        seaTrigger->SetLayer(water);
        for (const NavIsland& island : sea.islands) {
            GameObject* go = world.CreateGameObject("island");
            // A prism over the outline, as a static triangle mesh.
            std::vector<Vector3> v;
            std::vector<uint32_t> idx;
            uint32_t n = static_cast<uint32_t>(island.footprint.size());
            for (Vector2 p : island.footprint) {
                // Each outline point adds two vertices: point i has its bottom at index 2i and its
                // top at 2i + 1. The triangles below rely on this order.
                v.push_back({p.x, -2, p.y});
                v.push_back({p.x, 4, p.y});
            }
            for (uint32_t i = 0; i < n; ++i) {
                uint32_t j = (i + 1) % n;
                // Two triangles for the wall between points i and j. For i = 0 and j = 1 they are
                // 0, 1, 2 and 2, 1, 3.
                idx.insert(idx.end(), {2 * i, 2 * i + 1, 2 * j, 2 * j, 2 * i + 1, 2 * j + 1});
                // Covers the top with a fan from vertex 1, the top of point 0. Edges that touch
                // point 0 are skipped, as their triangle would have no area; four points give 1,
                // 3, 5 and 1, 5, 7.
                if (i > 0 && j > 0) idx.insert(idx.end(), {1, 2 * i + 1, 2 * j + 1});
            }
            auto* mesh = go->AddComponent<MeshCollider>();
            mesh->SetMesh(v, idx);
            mesh->SetLayer(land);
        }
        std::uniform_real_distribution<float> u(-kHalfSea + 10, kHalfSea - 10);
        for (int i = 0; i < 12; ++i) {
            GameObject* ship = world.CreateGameObject("ship");
            ship->transform().SetPosition({u(rng), 0.5f, u(rng)});
            auto* hull = ship->AddComponent<BoxCollider>();
            hull->SetSize({3, 1.5f, 7});
            auto* rb = ship->AddComponent<Rigidbody>();
            rb->SetMass(120);
            rb->SetDrag(1.5f);
            rb->SetAngularDrag(2);
            rb->SetUseGravity(false);
            // Leaves the ship free to slide over the sea and turn about the vertical axis, the two
            // motions ShipDriver steers.
            rb->SetConstraints(kFreezePositionY | kFreezeRotationX | kFreezeRotationZ);
            // The hit box and the range sphere are child objects with their own layers, so each
            // follows the ship but is filtered separately from the solid hull.
            GameObject* hit = world.CreateGameObject("target", &ship->transform());
            auto* hitBox = hit->AddComponent<BoxCollider>();
            hitBox->SetSize({3, 2, 7});
            hitBox->SetIsTrigger(true);
            hitBox->SetLayer(target);
            GameObject* rangeObject = world.CreateGameObject("range", &ship->transform());
            auto* rangeSphere = rangeObject->AddComponent<SphereCollider>();
            rangeSphere->SetRadius(25);
            rangeSphere->SetIsTrigger(true);
            rangeSphere->SetLayer(range);
            auto* driver = ship->AddComponent<ShipDriver>();
            driver->body = rb;
            driver->rng = &rng;
            // The target starts at the ship's own place, so the first fixed step already draws a
            // real one.
            driver->target = ship->transform().position();
        }
        for (int i = 0; i < 100; ++i) FireShot();
        for (int i = 0; i < 50; ++i) {
            GameObject* item = world.CreateGameObject("item");
            item->transform().SetPosition({u(rng), 0, u(rng)});
            auto* gather = item->AddComponent<SphereCollider>();
            gather->SetRadius(8);
            gather->SetIsTrigger(true);
            gather->SetLayer(range);
            GameObject* collect = world.CreateGameObject("collect", &item->transform());
            auto* touch = collect->AddComponent<SphereCollider>();
            touch->SetRadius(1);
            touch->SetIsTrigger(true);
        }
        // Steps the world before any timing, so that ships are under way and first-step work is
        // not measured.
        for (int i = 0; i < 50; ++i) world.Step(Time::fixedDeltaTime());
    }

    // Adds one moving trigger sphere and returns its object, so that a caller can destroy it
    // later.
    GameObject* FireShot() {
        GameObject* go = world.CreateGameObject("shot");
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->SetRadius(0.3f);
        sphere->SetIsTrigger(true);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        auto* shot = go->AddComponent<Shot>();
        shot->body = rb;
        shot->rng = &rng;
        Vector3 p;
        // Comes after rng is set and before SetPosition, which needs the place that Relaunch
        // writes into p.
        shot->Relaunch(p);
        go->transform().SetPosition(p);
        return go;
    }
};

void BM_PhysicsArenaStep(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) arena.world.Step(Time::fixedDeltaTime());
    state.counters["bodies"] = static_cast<double>(arena.physics.bodyCount());
    state.counters["colliders"] = static_cast<double>(arena.physics.colliderCount());
}
BENCHMARK(BM_PhysicsArenaStep)->Unit(benchmark::kMicrosecond);

// The same, with five shots released and five fired every step (a busy broadside exchange).
void BM_PhysicsArenaStepWithShotChurn(benchmark::State& state) {
    Arena arena;
    std::vector<GameObject*> shots;
    // Collects the 100 shots that the constructor fired.
    for (auto* shot : arena.world.FindObjectsOfType<Shot>()) shots.push_back(shot->gameObject());
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            arena.world.Destroy(shots[next]);
            shots[next] = arena.FireShot();
            // Walks the list as a ring: at five a step, each slot is renewed every 20 steps and
            // the list stays at 100 shots.
            next = (next + 1) % shots.size();
        }
        arena.world.Step(Time::fixedDeltaTime());
    }
}
BENCHMARK(BM_PhysicsArenaStepWithShotChurn)->Unit(benchmark::kMicrosecond);

void BM_NavBuildArena(benchmark::State& state) {
    NavSeaArena sea = BattleSea();
    for (auto _ : state) {
        // The mesh is dropped at the end of each iteration, so freeing it is part of the measured
        // time.
        auto mesh = NavMesh::Build(sea);
        benchmark::DoNotOptimize(mesh.get());
    }
}
BENCHMARK(BM_NavBuildArena)->Unit(benchmark::kMillisecond);

void BM_NavPathBatch(benchmark::State& state) {
    auto mesh = NavMesh::Build(BattleSea());
    if (!mesh) {
        state.SkipWithError("no navigation mesh");
        return;
    }
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-kHalfSea + 3, kHalfSea - 3);
    std::vector<std::pair<Vector3, Vector3>> queries;
    while (queries.size() < 100) {
        Vector3 a{u(rng), 0, u(rng)}, b{u(rng), 0, u(rng)}, hit;
        // Only the start has to lie within 0.5 of the mesh. The end is unchecked and may fall on
        // an island, so such queries are measured too.
        if (mesh->SamplePosition(a, 0.5f, hit)) queries.push_back({a, b});
    }
    NavMeshPath path;
    size_t corners = 0;
    for (auto _ : state) {
        // One iteration is 100 path queries, so divide the reported time by 100 for one path. The
        // path object is reused between them.
        for (auto& [from, to] : queries) {
            mesh->CalculatePath(from, to, path);
            // The sum keeps the results in use, so the compiler cannot drop the queries.
            corners += path.corners.size();
        }
    }
    benchmark::DoNotOptimize(corners);
}
BENCHMARK(BM_NavPathBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
