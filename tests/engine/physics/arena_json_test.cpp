// A small battle arena authored as JSON (tests/data/arena), loaded through the catalogue and
// stepped in the real world: ships pushing each other, triggers counting, an island stopping
// a ship, and a path planned round an island.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_types.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_reflection.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/log_capture.h"

namespace test {
using namespace engine;

// Journals the notifications its object hears: "<what>:<other object>".
class ArenaJournal : public Component, public ITriggerListener, public ICollisionListener {
public:
    static void Reflect(Reflector<ArenaJournal>& r) { r.Name("ArenaJournal"); }

    std::vector<std::string> lines;
    // Copies, so contacts and velocities can be read after the step that reported them. The
    // pointers inside hold good only while the other objects live.
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider& other) override { Add("trigger-enter", other); }
    void OnTriggerExit(Collider& other) override { Add("trigger-exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Add("collision-enter", *c.collider);
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { Add("collision-exit", *c.collider); }

    // Matches whole lines; each comparison adds 0 or 1.
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines) n += l == line;
        return n;
    }
    // Gives the first collision with an object of that name, or null if there was none. The
    // pointer leads into the vector, so a later collision may move the storage and leave it
    // dangling.
    const Collision* CollisionWith(const std::string& name) const {
        for (auto& c : collisions)
            if (c.gameObject()->name() == name) return &c;
        return nullptr;
    }

private:
    // Uses the name of the object that holds the collider, not of the body it is attached to, so a
    // collider on a child object is logged under the child's name.
    void Add(const char* what, Collider& other) {
        lines.push_back(std::string(what) + ":" + other.gameObject()->name());
    }
};

std::string ArenaDir() { return std::string(VARNHOLT_TEST_DATA_DIR) + "/arena"; }

class ArenaTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;  // the world's fixed step: one per frame below

    // The order matters: the layers need names before they are looked up for the ignore list and
    // before a scene that names them is loaded. The physics world is a member, so it already
    // exists when this body runs. The Ship layer is left out of the list and so still meets Range.
    ArenaTest() {
        PhysicsLayers::ResetNames();
        PhysicsLayers::SetLayerName(8, "Land");
        PhysicsLayers::SetLayerName(9, "Ship");
        PhysicsLayers::SetLayerName(10, "Range");
        RegisterPhysicsTypes();
        RegisterNavTypes();
        // The scene carries journals on its objects, so the type has to be registered before Load.
        RegisterType<ArenaJournal>();
        // Lookouts only care about ships.
        int range = PhysicsLayers::NameToLayer("Range");
        for (const char* other : {"Default", "Water", "Land", "Range"})
            physics.IgnoreLayerCollision(range, PhysicsLayers::NameToLayer(other));
    }
    ~ArenaTest() override { PhysicsLayers::ResetNames(); }

    // Comes first in a test that uses the scene. Its one step also reports the overlaps that exist
    // from the outset, so some journals already have lines when the test goes on.
    void Load() {
        arena = catalogue.LoadScene("Arena", LoadSceneMode::Single, true);
        ASSERT_TRUE(arena.valid());
        world.Step(kStep);  // Start: the navigation mesh is built
    }
    // Searches the root objects of the scenes and returns the first match, or null. Children, such
    // as the lookouts, have to be reached through their parent.
    GameObject* Find(const std::string& name) {
        for (auto& scene : world.scenes())
            for (Transform* root : scene->roots())
                if (root->gameObject()->name() == name) return root->gameObject();
        return nullptr;
    }
    // Null means either that the object is missing or that it has no Rigidbody.
    Rigidbody* Body(const std::string& name) {
        GameObject* go = Find(name);
        return go ? go->GetComponent<Rigidbody>() : nullptr;
    }
    ArenaJournal* Journal(const std::string& name) {
        GameObject* go = Find(name);
        return go ? go->GetComponent<ArenaJournal>() : nullptr;
    }
    // Frames of one fixed step each, `thrust` newtons ahead on each driven ship.
    void Drive(std::vector<Rigidbody*> ships, float thrust, int steps) {
        for (int i = 0; i < steps; ++i) {
            // The force is given again before each step because it acts for one fixed step. It
            // points along the ship's own z axis, so turning the ship turns the push.
            for (Rigidbody* rb : ships) rb->AddRelativeForce({0, 0, thrust});
            world.Step(kStep);
        }
    }

    LogCapture log;
    World world;
    // Member order counts. Physics is built on the world and so follows it; destruction runs in
    // reverse, so the scene handle and the catalogue go first, then physics, then the world.
    PhysicsWorld physics{world};
    AssetCatalogue catalogue{ArenaDir()};
    SceneInstance arena;
};

TEST_F(ArenaTest, TheFileSetsBodiesCollidersAndLayers) {
    Load();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    Rigidbody* brig = Body("Brig");
    ASSERT_NE(brig, nullptr);
    EXPECT_FLOAT_EQ(brig->mass(), 20) << "the scene's override";
    EXPECT_FLOAT_EQ(Body("Sloop")->mass(), 10);
    EXPECT_FLOAT_EQ(brig->drag(), 1);
    EXPECT_FALSE(brig->useGravity());
    // Height, pitch and roll are held while yaw stays free, so a ship can turn on the sea plane.
    EXPECT_EQ(brig->constraints(),
              uint32_t(kFreezePositionY | kFreezeRotationX | kFreezeRotationZ));
    auto* hull = Find("Brig")->GetComponent<BoxCollider>();
    // The hull is 5 long on its own z axis; half of that, 2.5, is where later tests expect bow and
    // stern.
    EXPECT_EQ(hull->size(), Vector3(2, 2, 5));
    EXPECT_EQ(hull->layer(), PhysicsLayers::NameToLayer("Ship"));
    EXPECT_EQ(hull->attachedRigidbody(), brig);
    auto* lookout = Find("Brig")->transform().children()[0]->gameObject()->GetComponent<Collider>();
    ASSERT_NE(lookout, nullptr);
    EXPECT_TRUE(lookout->isTrigger());
    EXPECT_EQ(lookout->attachedRigidbody(), brig) << "the lookout rides with its ship";
    auto* isle = Find("IsleWest")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(isle->layer(), PhysicsLayers::NameToLayer("Land"));
    EXPECT_FLOAT_EQ(isle->radius(), 8);
    EXPECT_EQ(isle->attachedRigidbody(), nullptr);
    EXPECT_EQ(Find("RockNorth")->GetComponent<MeshCollider>()->vertices().size(), 8u);
    // The three ships are the bodies. The islands and the other still objects have colliders
    // alone.
    EXPECT_EQ(physics.bodyCount(), 3u);
    EXPECT_EQ(physics.colliderCount(), 11u);  // sea, shoal, 3 islands, 3 hulls, 3 lookouts
    // Every hull starts in the sea; lookouts are on a layer the sea ignores.
    EXPECT_EQ(Journal("Sea")->lines,
              (std::vector<std::string>{"trigger-enter:Sloop", "trigger-enter:Brig",
                                        "trigger-enter:Raider"}));
}

TEST_F(ArenaTest, AShipUnderWayPushesTheShipAhead) {
    Load();
    Rigidbody* sloop = Body("Sloop");
    Rigidbody* brig = Body("Brig");
    const Vector3 brigStart = brig->position();
    Drive({sloop}, 200, 100);  // two seconds; 20 m/s is the drag-limited speed

    ArenaJournal* sloopLog = Journal("Sloop");
    ArenaJournal* brigLog = Journal("Brig");
    // The lookout sighted the brig before the hulls met.
    auto sighted = std::find(sloopLog->lines.begin(), sloopLog->lines.end(), "trigger-enter:Brig");
    auto hit = std::find(sloopLog->lines.begin(), sloopLog->lines.end(), "collision-enter:Brig");
    ASSERT_NE(sighted, sloopLog->lines.end());
    ASSERT_NE(hit, sloopLog->lines.end());
    // Both iterators point into the same vector, so the smaller one is the earlier event. They are
    // checked against end() first, since a missing line would otherwise compare as the latest.
    EXPECT_LT(sighted, hit);

    const Collision* seen = brigLog->CollisionWith("Sloop");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->rigidbody, sloop);
    // The sloop comes along +x faster than the brig, so a negative x shows that the value is the
    // listener's own velocity minus the other's.
    EXPECT_LT(seen->relativeVelocity.x, -1) << "the sloop came on from behind";
    ASSERT_FALSE(seen->contacts.empty());
    for (const ContactPoint& p : seen->contacts) {
        EXPECT_NEAR(p.normal.x, 1, 0.05f) << "from the sloop towards the brig";
        // The hull lies along x here, so its stern is 2.5 behind the centre. Across it, contacts
        // may sit as far out as half the beam of 2, hence the 1.01 for z below.
        EXPECT_NEAR(p.point.x, brigStart.x - 2.5f, 1.0f) << "at the brig's stern";
        EXPECT_NEAR(p.point.z, -30, 1.01f);
        EXPECT_EQ(p.thisCollider->gameObject()->name(), "Brig");
    }
    const Collision* felt = sloopLog->CollisionWith("Brig");
    ASSERT_NE(felt, nullptr);
    ASSERT_FALSE(felt->contacts.empty());
    // The same touch heard from the other side has its normal reversed: it points from the other
    // ship to the listener, +1 for the brig and −1 for the sloop.
    EXPECT_NEAR(felt->contacts[0].normal.x, -1, 0.05f);

    EXPECT_GT(brig->position().x, brigStart.x + 5) << "pushed ahead";
    EXPECT_GT(brig->velocity().x, 1);
    EXPECT_NEAR(brig->position().y, 0, 1e-4f) << "held on the sea plane";
    EXPECT_NEAR(brig->position().z, -30, 0.5f);
    // Hulls end to end keep their centres about 5 apart, and 0.1 is left for a slight overlap.
    EXPECT_LT(sloop->position().x, brig->position().x - 4.9f) << "the hulls do not pass";
}

TEST_F(ArenaTest, TheShoalCountsAShipSailingThrough) {
    Load();
    Rigidbody* brig = Body("Brig");
    ArenaJournal* shoal = Journal("Shoal");
    // Driving one step at a time lets the loop stop as soon as the ship is past x = 0. The bound
    // of 300 steps, 6 seconds, ends it if the ship gets stuck, and the assertion below then fails.
    for (int i = 0; i < 300 && brig->position().x < 0; ++i) Drive({brig}, 400, 1);
    ASSERT_GE(brig->position().x, 0) << "sailed past the shoal";
    EXPECT_EQ(shoal->lines, (std::vector<std::string>{"trigger-enter:Brig", "trigger-exit:Brig"}));
    EXPECT_EQ(Journal("Brig")->Count("trigger-enter:Shoal"), 1);
    EXPECT_EQ(Journal("Brig")->Count("trigger-exit:Shoal"), 1);

    // Back through it: counted again.
    brig->SetRotation(Quaternion::Euler(0, -90, 0));
    brig->SetVelocity({});
    for (int i = 0; i < 300 && brig->position().x > -30; ++i) Drive({brig}, 400, 1);
    EXPECT_EQ(shoal->Count("trigger-enter:Brig"), 2);
    EXPECT_EQ(shoal->Count("trigger-exit:Brig"), 2);
    EXPECT_EQ(shoal->lines.size(), 4u) << "the lookout's layer does not see the shoal";
}

TEST_F(ArenaTest, AnIslandStopsAShip) {
    Load();
    Rigidbody* raider = Body("Raider");
    Drive({raider}, 200, 150);  // three seconds straight at the west isle's south shore
    // This local hides the fixture's log capture of the same name until the test ends.
    ArenaJournal* log = Journal("Raider");
    // The ship is pressed against the shore for the rest of the drive, yet one enter is expected:
    // a lasting contact is not reported again.
    EXPECT_EQ(log->Count("collision-enter:IsleWest"), 1);
    const Collision* landing = log->CollisionWith("IsleWest");
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(landing->rigidbody, nullptr) << "land is static";
    ASSERT_FALSE(landing->contacts.empty());
    // The normal points from the isle to the raider, which lies to the south, so it is −z. The
    // isle's centre is at z = 0, which puts the south shore at −8.
    EXPECT_NEAR(landing->contacts[0].normal.z, -1, 0.05f);
    EXPECT_NEAR(landing->contacts[0].point.z, -8, 0.3f);
    // Bow on the shore (radius 8, half a hull of 2.5), held there against the thrust.
    EXPECT_NEAR(raider->position().z, -10.5f, 0.3f);
    EXPECT_NEAR(raider->position().x, -20, 0.3f);
    EXPECT_LT(raider->velocity().magnitude(), 0.5f);
}

// Projects p on the segment and clamps to its ends. If a equals b, the floor on the divisor leaves
// t at 0 and the distance is to a.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t =
        std::clamp(Vector2::Dot(p - a, ab) / std::max(Vector2::Dot(ab, ab), 1e-9f), 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}
Vector2 Flat(Vector3 v) { return {v.x, v.z}; }

TEST_F(ArenaTest, ShipsPlotPathsRoundTheIslands) {
    Load();
    auto* surface = Find("Sea")->GetComponent<NavMeshSurface>();
    ASSERT_NE(surface->navMesh(), nullptr) << surface->buildError();
    EXPECT_EQ(NavMesh::active(), surface->navMesh());
    // The limits below are worked out for this radius, so a change in the scene's data shows up
    // here first.
    EXPECT_FLOAT_EQ(surface->navMesh()->settings().agentRadius, 1.5f);

    // From the raider to the far side of the west isle (radius 8 at (-20, 0)).
    NavMeshPath path;
    Vector3 from = Body("Raider")->position();
    ASSERT_TRUE(NavMesh::active()->CalculatePath(from, {-20, 0, 20}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "it must bend round the isle";
    EXPECT_LT(Vector3::Distance(path.corners.back(), {-20, 0, 20}), 0.1f);
    for (size_t i = 0; i < path.corners.size(); ++i) {
        // The mesh keeps 8 + 1.5 = 9.5 from the isle's centre; corners may cut in to 9.125 because
        // its outline is approximate.
        EXPECT_GT(Vector2::Distance(Flat(path.corners[i]), {-20, 0}), 8 + 1.5f * 0.75f)
            << "corner " << i;
        if (i > 0) {
            EXPECT_GT(SegmentDistance({-20, 0}, Flat(path.corners[i - 1]), Flat(path.corners[i])),
                      8)
                << "segment " << i << " crosses the isle";
        }
    }
    EXPECT_LT(path.Length(), 40 + 10) << "round the isle, not far about";

    // The east isle is a box turned 45°: a destination on it ends at its shore.
    ASSERT_TRUE(NavMesh::active()->CalculatePath(from, {25, 0, 10}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    float shore = Vector2::Distance(Flat(path.corners.back()), {25, 10});
    // The box's sides are 5 from its centre and its corners 5 × 1.4143, about 7.07. With the
    // radius added the shore is 6.5 to 8.57 away, and half a unit of slack makes the limits 6 and
    // 9.07.
    EXPECT_GT(shore, 5 + 1.5f - 0.5f);
    EXPECT_LT(shore, 5 * 1.4143f + 1.5f + 0.5f);

    // The convex rock is land too: the mesh keeps its diamond clear.
    Vector3 hit;
    ASSERT_TRUE(NavMesh::active()->SamplePosition({0, 0, 28}, 10, hit));
    // The sum |x| + |z − 28| is 3 along the diamond's edge. Growing it by 1.5 adds at least 1.5 to
    // the sum, at the tips, and about 2.1 along the sides; 0.3 is slack, so the limit is 4.2.
    EXPECT_GT(std::fabs(hit.x) + std::fabs(hit.z - 28), 3 + 1.5f - 0.3f);
}

TEST_F(ArenaTest, UnloadingTheArenaClearsTheActiveMesh) {
    Load();
    ASSERT_NE(NavMesh::active(), nullptr);
    catalogue.UnloadScene(arena);
    // The step lets the unloading take full effect before the active mesh is read.
    world.Step(kStep);
    EXPECT_EQ(NavMesh::active(), nullptr);
}

TEST_F(ArenaTest, ValuesBeyondTheSettersLimitsAreHeldToThem) {
    // Instantiated on its own without Load, so the arena's ships and islands are not in the world.
    // The two children are told apart by their position in the file.
    GameObject* flotsam = catalogue.Instantiate("OutOfRange");
    ASSERT_NE(flotsam, nullptr);
    GameObject* wreck = flotsam->transform().children()[0]->gameObject();
    GameObject* buoy = flotsam->transform().children()[1]->gameObject();
    auto* body = wreck->GetComponent<Rigidbody>();
    // Acceleration divides by mass, so it has to stay above 0; the test leaves the exact lower
    // limit open.
    EXPECT_GT(body->mass(), 0);
    EXPECT_EQ(body->drag(), 0);
    // Constraints can be written as a single name, as here, or as a number, as for the buoy. The
    // broken case further down uses a list of names.
    EXPECT_EQ(body->constraints(), uint32_t(kFreezeRotation)) << "one name";
    EXPECT_EQ(buoy->GetComponent<Rigidbody>()->constraints(), uint32_t(kFreezePosition))
        << "the bits as a number";
    EXPECT_EQ(wreck->GetComponent<BoxCollider>()->size(), Vector3(2, 1, 4));
    auto* capsule = wreck->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->radius(), 0);
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_EQ(buoy->GetComponent<SphereCollider>()->radius(), 0);
    for (int i = 0; i < 10; ++i) world.Step(kStep);
    EXPECT_NEAR(body->velocity().z, 2, 1e-3f) << "the authored velocity, no drag";
    // Ten steps of 0.02 seconds at 2 units a second make 0.4.
    EXPECT_NEAR(wreck->transform().position().z, 2 * 10 * kStep, 1e-3f);
    // Values held to a limit are not faults, so nothing may be logged as an error, unlike a value
    // of the wrong type, which fails the build.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

struct BrokenCase {
    const char* address;
    const char* where;  // "<file>: <pointer>: <message>", in part
};

// ArenaTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class BrokenArenaFile : public ArenaTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenArenaFile, IsReportedWithFileAndPointer) {
    const AssetEntry* entry = catalogue.Find(GetParam().address);
    ASSERT_NE(entry, nullptr);
    std::string error;
    EXPECT_FALSE(catalogue.TryBuild(*entry, error));
    // Searches for part of the message, so text before the file name or after the fault does not
    // matter.
    EXPECT_NE(error.find(GetParam().where), std::string::npos) << error;
    // The step allows objects made before the fault was met to be removed, after which the world
    // has to be empty.
    world.Step(kStep);
    EXPECT_EQ(world.objectCount(), 0u) << "nothing is left of a faulty file";
}

// The paths are JSON pointers, in which ~1 stands for a slash inside a key: ship~1Rigidbody is the
// key ship/Rigidbody. List positions count from 0, so constraints/1 is the second name. The last
// argument names each case after its address, which therefore has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Arena, BrokenArenaFile,
    ::testing::Values(
        BrokenCase{"BadMass",
                   "BadMass.template.json: /objects/0/components/0/mass: expected "
                   "number, got string"},
        BrokenCase{"BadLayer",
                   "BadLayer.template.json: /objects/0/components/0/layer: unknown layer 'Lnad'"},
        BrokenCase{"BadConstraint",
                   "BadConstraint.template.json: "
                   "/objects/0/components/0/constraints/1: unknown constraint "
                   "'FreezeRotationW'"},
        BrokenCase{"BadIslandLayers",
                   "BadIslandLayers.template.json: "
                   "/objects/0/components/0/islandLayers: expected array of "
                   "layer names, got string"},
        BrokenCase{"BadShipOverride",
                   "BadShipOverride.scene.json: "
                   "/objects/0/overrides/ship~1Rigidbody/drag: expected "
                   "number, got boolean"}),
    [](const auto& info) { return std::string(info.param.address); });

}  // namespace test
