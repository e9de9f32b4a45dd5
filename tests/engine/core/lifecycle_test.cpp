/*
 * Checks the order and the timing of the component callbacks. Recorders write a line "label.Step"
 * into a shared journal, and each test compares that journal after creating, switching, stepping
 * or destroying objects. Within a frame Start comes first, then the fixed updates, Update and
 * LateUpdate; destroyed objects go at the end. Clearing the journal between phases keeps each
 * expectation to the calls of one phase.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "recorder.h"

using engine::GameObject;
using engine::World;
using test::Journal;
using test::Recorder;

namespace {
constexpr float kFrame = 1.0f / 30.0f;

// Keeps the lines that end in the given step, in journal order. Callers pass the leading dot, so
// ".Update" does not match "app.LateUpdate" or "app.FixedUpdate".
std::vector<std::string> Only(const Journal& j, const std::string& step) {
    std::vector<std::string> out;
    for (auto& line : j)
        if (line.size() > step.size() &&
            line.compare(line.size() - step.size(), step.size(), step) == 0)
            out.push_back(line);
    return out;
}

TEST(Lifecycle, OneComponentThroughAFrameDisableAndDestroy) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    GameObject* go = world.CreateGameObject("a");
    Recorder* r = test::AddRecorder(go, j, "a");
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));

    j.clear();
    world.Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(j, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    j.clear();
    r->SetEnabled(false);
    // The step runs while the component is disabled, so it adds nothing between the two entries
    // expected below.
    world.Step(0.02f);
    r->SetEnabled(true);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnEnable"}));

    j.clear();
    world.Destroy(go);
    EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
    // A frame of no length still has an end, and that is where the destruction is carried out.
    world.Step(0.0f);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, ExecutionOrderDecidesCreationAndEveryStep) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    {
        // Holds back Awake until the block ends. By then all four exist and can be sorted by
        // execution order, and their journal and label are set before the first callback needs
        // them.
        World::ConstructionScope scope(world);
        // Takes any recorder type, because each execution order is a class of its own.
        auto add = [&](auto* r, const char* label) {
            r->journal = &j;
            r->label = label;
            r->recordSteps = true;
        };
        // Created in the opposite order of their execution order.
        add(world.CreateGameObject("x")->AddComponent<test::OrderedRecorder<0>>(), "zero");
        add(world.CreateGameObject("y")->AddComponent<test::OrderedRecorder<-10>>(), "minus10");
        add(world.CreateGameObject("z")->AddComponent<test::OrderedRecorder<-900>>(), "app");
        add(world.CreateGameObject("w")->AddComponent<test::OrderedRecorder<0>>(), "zero2");
    }
    world.Step(kFrame);
    // Lower values run first, so -900, -10, 0, 0; the two zeros keep their order of creation.
    Journal expected{"app", "minus10", "zero", "zero2"};
    // One frame of 1/30 s is enough for all steps: it holds one fixed step of 0.02 s, with about
    // 0.013 s left over.
    for (const char* step : {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "FixedUpdate"}) {
        Journal order;
        // Cuts "minus10.Awake" down to "minus10", so each step can be compared with the same list
        // of labels.
        for (auto& line : Only(j, std::string(".") + step))
            order.push_back(line.substr(0, line.find('.')));
        EXPECT_EQ(order, expected) << step;
    }
}

TEST(Lifecycle, InactiveObjectsAwakeWhenFirstSwitchedOn) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    parent->SetActive(false);
    GameObject* child = world.CreateGameObject("child", &parent->transform());
    test::AddRecorder(child, j, "child");
    world.Step(kFrame);
    EXPECT_TRUE(j.empty());
    // The child's own switch stays on; only the parent's keeps it from being active.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"child.Awake", "child.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // The parent was switched on twice: the second time brings OnEnable again but not Awake.
    EXPECT_EQ(Only(j, ".Awake").size(), 1u) << "Awake runs once";
    EXPECT_EQ(Only(j, ".OnEnable").size(), 2u);
}

TEST(Lifecycle, SwitchingOffDuringUpdateStopsLaterStepsAtOnce) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    Recorder* first = test::AddRecorder(world.CreateGameObject("first"), j, "first");
    GameObject* second = world.CreateGameObject("second");
    test::AddRecorder(second, j, "second");
    // Gets both Start calls out of the way, so the next frame shows only the repeating steps.
    world.Step(0.02f);

    j.clear();
    first->onUpdate = [&] { second->SetActive(false); };
    world.Step(0.02f);
    // The fixed updates were over before first switched second off, so second still has that entry
    // but neither Update nor LateUpdate.
    EXPECT_EQ(j, (Journal{"first.FixedUpdate", "second.FixedUpdate", "first.Update",
                          "second.OnDisable", "first.LateUpdate"}));
}

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    Recorder* spawner = test::AddRecorder(world.CreateGameObject("spawner"), j, "spawner");
    // Keeps the spawner's own steps out of the journal while its onUpdate hook still runs.
    spawner->recordSteps = false;
    world.Step(kFrame);
    j.clear();
    bool spawned = false;
    spawner->onUpdate = [&] {
        // Gives back the old value while setting the flag, so only the first call gets past this
        // line.
        if (std::exchange(spawned, true)) return;
        Recorder* late = test::AddRecorder(world.CreateGameObject("late"), j, "late");
        late->recordSteps = true;
    };
    // A frame of no time runs no fixed update, which keeps FixedUpdate out of both expectations.
    world.Step(0.0f);
    // Awake and OnEnable run inside AddComponent, but Start has to wait for the next frame.
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable"}));
    j.clear();
    world.Step(0.0f);
    EXPECT_EQ(j, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, DestroyedObjectStaysReadableUntilTheEndOfTheFrame) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    GameObject* child = world.CreateGameObject("child", &parent->transform());
    Recorder* r = test::AddRecorder(child, j, "child");
    // These references read as empty once their object is gone, where a plain pointer would
    // dangle.
    engine::Ref<GameObject> parentRef(parent);
    engine::Ref<Recorder> childRef(r);
    world.Step(kFrame);

    // Destroying a child and then its parent destroys each once.
    world.Destroy(child);
    world.Destroy(parent);
    world.Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_EQ(childRef->gameObject()->name(), "child");
    // Until the frame ends, searches still find what is marked for destruction.
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
    j.clear();
    world.Step(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(world.FindObjectsOfType<Recorder>().empty());
    // Three overlapping requests lead to one pair of callbacks.
    EXPECT_EQ(j, (Journal{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Lifecycle, DestroyInsideOnDestroyIsFlushedInTheSameFrame) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    GameObject* a = world.CreateGameObject("a");
    GameObject* b = world.CreateGameObject("b");
    test::AddRecorder(b, j, "b");
    class DestroysOther : public engine::Component {
    public:
        GameObject* other = nullptr;

    protected:
        // Asks for another destruction while the world is already carrying one out.
        void OnDestroy() override { gameObject()->world().Destroy(other); }
    };
    a->AddComponent<DestroysOther>()->other = b;
    world.Destroy(a);
    world.Step(kFrame);
    // Both objects have to go within one step, so the world must also take in requests that arrive
    // while it is destroying.
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(j.back(), "b.OnDestroy");
}

TEST(Lifecycle, ObjectsAddedToADoomedSubtreeGoWithIt) {
    Journal j;
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    world.Destroy(parent);
    // The parent is already marked, but creating a child below it still works until the frame
    // ends.
    GameObject* late = world.CreateGameObject("late", &parent->transform());
    test::AddRecorder(late, j, "late");
    test::AddRecorder(parent, j, "parent");
    world.Step(kFrame);
    EXPECT_EQ(world.objectCount(), 0u);
    // The search includes inactive objects, so a leftover that had only been switched off would
    // show up too.
    EXPECT_TRUE(world.FindObjectsOfType<Recorder>(true).empty());
    world.Step(kFrame);  // nothing left that a frame could still reach
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    GameObject* go = world.CreateGameObject("a");
    Recorder* r = test::AddRecorder(go, j, "a");
    // Destroying the component rather than its object; the object count below stays at one.
    world.Destroy(r);
    world.Step(kFrame);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.objectCount(), 1u);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, ReparentingUnderAnInactiveObjectDisables) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    GameObject* off = world.CreateGameObject("off");
    off->SetActive(false);
    GameObject* go = world.CreateGameObject("go");
    test::AddRecorder(go, j, "go");
    go->transform().SetParent(&off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    // The new parent is off, so the move alone disables the component, with no SetActive on go
    // itself.
    EXPECT_EQ(j.back(), "go.OnDisable");
    go->transform().SetParent(nullptr);
    EXPECT_EQ(j.back(), "go.OnEnable");
}

TEST(Lifecycle, SceneUnloadDestroysItsObjects) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    engine::Scene* extra = world.CreateScene("Extra");
    world.SetActiveScene(extra);
    test::AddRecorder(world.CreateGameObject("inExtra"), j, "inExtra");
    // New objects go into the active scene, so it is switched back before "inMain" is created;
    // otherwise that object would be unloaded as well.
    world.SetActiveScene(world.scenes().front().get());
    world.CreateGameObject("inMain");
    world.UnloadScene(extra);
    world.Step(kFrame);
    // The scene leaves the list along with its objects.
    EXPECT_EQ(world.scenes().size(), 1u);
    EXPECT_EQ(world.objectCount(), 1u);
    EXPECT_EQ(j.back(), "inExtra.OnDestroy");
}
}  // namespace
