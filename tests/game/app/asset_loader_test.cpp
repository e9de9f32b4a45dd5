/*
 * Loads assets, instances and scenes from a small data folder and checks the catalogue's reference
 * and instance counts after each step. AssetLoader's functions take no catalogue, so they act on
 * the one in charge, which here is the fixture's. Asynchronous work advances only when the world
 * steps, so those tests run frames up to a small limit and then assert that the task is done. The
 * final test covers a skippable delay, whose input source is shared by all callers and therefore
 * removed again at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/app/AssetLoader.h"
#include "game/app/InfoLoader.h"
#include "game/app/InstanceHandle.h"
#include "game/app/TaskEx.h"
#include "support/log_capture.h"

using namespace varnholt;
using engine::AssetCatalogue;

namespace {

struct Captain {
    std::string name;
    int age = 0;
    static void Reflect(engine::Reflector<Captain>& r) {
        r.Name("Captain").Field("name", &Captain::name).Field("age", &Captain::age);
    }
};
struct CrewTable {
    std::vector<Captain> crew;
    std::map<std::string, int> cargo;
    static void Reflect(engine::Reflector<CrewTable>& r) {
        r.Name("CrewTable").Field("crew", &CrewTable::crew).Field("cargo", &CrewTable::cargo);
    }
};
// It has no fields of its own; Base brings in the inherited ones, which is how the JSON key
// infoTextReference can be read into it.
class CrewInfoLoader : public InfoLoader<CrewTable> {
public:
    static void Reflect(engine::Reflector<CrewInfoLoader>& r) {
        r.Name("CrewInfoLoader").Base<InfoLoader<CrewTable>>();
    }
};

class Marker : public engine::Component {
public:
    static void Reflect(engine::Reflector<Marker>& r) { r.Name("Marker"); }
};
// It serves only as a component type that the Buoy instance lacks, so it needs neither reflection
// nor registration.
class Unused : public engine::Component {};

class AssetLoaderTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so Marker becomes known after the catalogue
    // exists but before a test creates an instance that contains it.
    AssetLoaderTest() { engine::RegisterType<Marker>(); }
    test::LogCapture log;
    engine::World world;
    AssetCatalogue catalogue{std::string(VARNHOLT_TEST_DATA_DIR) + "/assets_game"};
};

TEST_F(AssetLoaderTest, LoadsReleasesAndInstantiates) {
    auto* text = AssetLoader::LoadAsset<engine::TextAsset>("Crew");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(AssetLoader::LoadAsset<engine::TextAsset>(engine::AssetReference("Crew")), text);
    // Loading by group also takes a reference on each asset it returns. With the two loads above,
    // Crew is now held three times and needs three releases.
    EXPECT_EQ(AssetLoader::LoadAssets<engine::TextAsset>("Tables").size(), 1u);
    EXPECT_EQ(catalogue.ReferenceCount("Crew"), 3);
    for (int i = 0; i < 3; ++i) AssetLoader::Release(text);
    EXPECT_EQ(catalogue.ReferenceCount("Crew"), 0);
    EXPECT_EQ(AssetLoader::LoadAsset<engine::TextAsset>("Nothing"), nullptr);

    Marker* m = AssetLoader::InstantiateObject<Marker>(std::string("Buoy"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(catalogue.instanceCount(), 1u);
    AssetLoader::ReleaseInstantiate(m->gameObject());
    EXPECT_EQ(catalogue.instanceCount(), 0u);
    // Asking for a component the instance lacks gives nothing and leaves nothing behind.
    EXPECT_EQ(AssetLoader::InstantiateObject<Unused>(std::string("Buoy")), nullptr);
    EXPECT_EQ(catalogue.instanceCount(), 0u);
    EXPECT_EQ(catalogue.ReferenceCount("Buoy"), 0);
    // A frame is run before the log is read, so that messages from deferred destruction would be
    // caught as well. The missing address and the missing component above must not log anything
    // either.
    world.Step(0.02f);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AssetLoaderTest, HandlesGiveTheirAssetsAndInstancesBack) {
    {
        auto text = AssetLoader::LoadAssetHandle<engine::TextAsset>("Crew");
        ASSERT_TRUE(text.valid());
        auto tables = AssetLoader::LoadAssetHandles<engine::TextAsset>("Tables");
        ASSERT_EQ(tables.size(), 1u);
        // Both handles share one asset but each owns a reference, hence the count of 2 on the next
        // line.
        EXPECT_EQ(tables[0].get(), text.get());
        EXPECT_EQ(catalogue.ReferenceCount("Crew"), 2);
        EXPECT_FALSE(AssetLoader::LoadAssetHandle<engine::TextAsset>("Nothing").valid());

        InstanceHandle<Marker> marker(AssetLoader::InstantiateObject<Marker>(std::string("Buoy")));
        ASSERT_TRUE(marker.valid());
        // Moving passes ownership on without creating an instance, so the count stays at 1 and the
        // source handle is left empty.
        InstanceHandle<Marker> moved = std::move(marker);
        EXPECT_FALSE(marker.valid());
        EXPECT_EQ(catalogue.instanceCount(), 1u);
        InstanceHandle<Marker> second(AssetLoader::InstantiateObject<Marker>(std::string("Buoy")));
        EXPECT_EQ(catalogue.instanceCount(), 2u);
        second = std::move(moved);  // the second instance goes back at once
        EXPECT_EQ(catalogue.instanceCount(), 1u);
    }
    // Leaving the block has destroyed the handles, with no explicit release, and all their
    // references and instances are back at zero.
    EXPECT_EQ(catalogue.ReferenceCount("Crew"), 0);
    EXPECT_EQ(catalogue.instanceCount(), 0u);
    EXPECT_EQ(catalogue.ReferenceCount("Buoy"), 0);
    // An instance destroyed by someone else leaves the handle with nothing to give back.
    InstanceHandle<> gone(AssetLoader::InstantiateObject(std::string("Buoy")));
    ASSERT_TRUE(gone.valid());
    world.Destroy(gone.get());
    // Destroy takes effect during the step, after which the handle notices that its object is
    // gone.
    world.Step(0.02f);
    EXPECT_FALSE(gone.valid());
    // Resetting a handle whose object is gone must do nothing: the instance count stays at 0 and
    // nothing is logged.
    gone.Reset();
    world.Step(0.02f);
    EXPECT_EQ(catalogue.instanceCount(), 0u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AssetLoaderTest, AsyncFormsCallTheCallbackBeforeResuming) {
    std::vector<std::string> order;
    // The coroutine uses the lambda's captures after it has been suspended, so routine and the
    // locals it refers to must outlive the task.
    auto routine = [&]() -> engine::Task<void> {
        auto* t = co_await AssetLoader::LoadAssetAsync<engine::TextAsset>(
            "Crew", [&](engine::TextAsset* a) { order.push_back(a ? "callback" : "null"); });
        order.push_back(t ? "resumed" : "resumed null");
        AssetLoader::Release(t);
        auto* go = co_await AssetLoader::InstantiateObjectAsync("Buoy");
        order.push_back(go ? "instance" : "no instance");
        AssetLoader::ReleaseInstantiate(go);
    };
    engine::Task<void> task = routine();
    // The frame limit turns a task that never finishes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 4 && !task.done(); ++i) world.Step(0.02f);
    ASSERT_TRUE(task.done());
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "resumed", "instance"}));
}

TEST_F(AssetLoaderTest, ScenesByReferenceAndByAddress) {
    int lighting = 0;
    catalogue.environmentChangedEvent.Subscribe([&] { ++lighting; });
    engine::Scene* before = world.activeScene();
    engine::SceneInstance active, passive;
    auto routine = [&]() -> engine::Task<void> {
        active = co_await AssetLoader::LoadSceneAsync(engine::AssetReference("Cove"),
                                                      engine::LoadSceneMode::Additive, true);
        passive = co_await AssetLoader::LoadSceneAsync(std::string("Cove"),
                                                       engine::LoadSceneMode::Additive);
    };
    engine::Task<void> t = routine();
    for (int i = 0; i < 4 && !t.done(); ++i) world.Step(0.02f);
    ASSERT_TRUE(t.done());
    ASSERT_TRUE(active.valid());
    ASSERT_TRUE(passive.valid());
    EXPECT_NE(active.scene, before);
    EXPECT_EQ(world.activeScene(), active.scene);  // the address form never activates
    EXPECT_EQ(lighting, 2);                        // both recompute the lighting
    // Loading the same address twice gives two separate scenes, each holding a reference, so
    // unloading one below brings the count to 1 and leaves the other usable.
    EXPECT_EQ(catalogue.ReferenceCount("Cove"), 2);
    engine::Task<void> u = AssetLoader::UnloadSceneAsync(active);
    for (int i = 0; i < 4 && !u.done(); ++i) world.Step(0.02f);
    ASSERT_TRUE(u.done());
    EXPECT_FALSE(active.valid());
    EXPECT_EQ(catalogue.ReferenceCount("Cove"), 1);
    // Unloading the active scene must leave some other scene active, never none.
    EXPECT_NE(world.activeScene(), nullptr);
    auto missing = [&]() -> engine::Task<void> {
        // A scene that cannot be found ends the task normally with an invalid instance: no
        // exception and no log line.
        auto none = co_await AssetLoader::LoadSceneAsync(engine::AssetReference("Nowhere"),
                                                         engine::LoadSceneMode::Additive, true);
        EXPECT_FALSE(none.valid());
    };
    engine::Task<void> m = missing();
    for (int i = 0; i < 2 && !m.done(); ++i) world.Step(0.02f);
    EXPECT_TRUE(m.done());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AssetLoaderTest, InfoLoaderReadsOnceAndKeepsTheRecord) {
    CrewInfoLoader loader;
    std::string error;
    ASSERT_TRUE(
        engine::ReadJson(R"({ "infoTextReference": "Crew" })", "UnitDefsInfo.json", loader, &error))
        << error;
    // The first access loads the text, parses it and stores the record inside the loader, so this
    // reference stays good for as long as the loader lives.
    const CrewTable& first = loader.info();
    ASSERT_EQ(first.crew.size(), 2u);
    EXPECT_EQ(first.crew[1].name, "Oskar");
    EXPECT_EQ(first.cargo.at("rum"), 4);
    EXPECT_EQ(catalogue.ReferenceCount("Crew"), 0);  // the text is given back after reading
    {
        // With another catalogue in charge (one without the text), a second read still answers
        // the cached record: nothing is reloaded.
        AssetCatalogue other{std::string(VARNHOLT_TEST_DATA_DIR) + "/assets"};
        // Comparing addresses proves that it is the same record and not an equal copy read again.
        EXPECT_EQ(&loader.GetInfo(), &first);
        EXPECT_EQ(loader.info().crew.size(), 2u);
    }
}

// The flags are public so that a test can play the input frame by frame.
class FakeInput : public IProgressionInput {
public:
    bool GetSpaceKeyDown() const override { return space; }
    bool GetTouchZeroEnded() const override { return touch; }
    bool space = false, touch = false;
};

TEST_F(AssetLoaderTest, DelayOrProgressionInput) {
    // Zero: not skipped, without waiting a frame.
    {
        engine::Task<bool> t = TaskEx::DelayOrProgressionInput(0);
        // The task runs at once up to its first wait, so with no delay it is finished before any
        // frame.
        ASSERT_TRUE(t.done());
        EXPECT_FALSE(t.result());
    }
    // No input installed: the whole delay runs out.
    {
        TaskEx::SetProgressionInput(nullptr);
        engine::Task<bool> t = TaskEx::DelayOrProgressionInput(0.1f);
        int frames = 0;
        while (!t.done() && frames < 100) {
            world.Step(0.05f);
            ++frames;
        }
        ASSERT_TRUE(t.done());
        EXPECT_FALSE(t.result());
        // With frames of 0.05 s, a delay of 0.1 s cannot end before the second one. The limit of
        // 100 only stops a delay that never ends.
        EXPECT_GE(frames, 2);
    }
    // Space in the first frame: skipped, one frame later.
    auto input = std::make_shared<FakeInput>();
    // The test keeps its own shared pointer to the input so it can change the flags after handing
    // it over.
    TaskEx::SetProgressionInput(input);
    {
        input->space = true;
        engine::Task<bool> t = TaskEx::DelayOrProgressionInput(10);
        // The key is read during the call itself, so clearing the flag straight afterwards does
        // not undo the skip; the task only needs the next frame to finish.
        EXPECT_FALSE(t.done());
        input->space = false;
        world.Step(0.02f);
        ASSERT_TRUE(t.done());
        EXPECT_TRUE(t.result());
    }
    // Touch 0 ending later also skips.
    {
        engine::Task<bool> t = TaskEx::DelayOrProgressionInput(10);
        world.Step(0.02f);
        world.Step(0.02f);
        EXPECT_FALSE(t.done());
        // The touch is seen in a later frame than the call and lasts for one frame; the skip must
        // have completed by the frame after it.
        input->touch = true;
        world.Step(0.02f);
        input->touch = false;
        world.Step(0.02f);
        ASSERT_TRUE(t.done());
        EXPECT_TRUE(t.result());
    }
    TaskEx::SetProgressionInput(nullptr);
}

}  // namespace
