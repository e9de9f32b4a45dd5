/*
 * Exercises the asset catalogue against small test folders: finding assets by address or label,
 * counting references, building objects from templates, loading scenes, and reporting broken
 * content. Most tests share a fixture with a world, a catalogue and a log capture. Objects and
 * scenes go away in World::Step, so the tests check what holds right after a call and again after
 * a step. The shared journal records the lifecycle calls of the test components in order. The
 * tests after the fixture build their own catalogues, as they need other folders or control over
 * lifetimes.
 */
#include "engine/assets/catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "support/log_capture.h"
#include "test_types.h"

using namespace engine;

namespace {

// Members are destroyed in reverse order: the catalogue goes before the world, and the log capture
// outlives both. The journal is shared between tests, so it is emptied for each one.
class CatalogueTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the test types are registered once the
    // catalogue exists but before any test instantiates a template.
    CatalogueTest() {
        test::RegisterTestTypes();
        test::Journal().clear();
    }
    test::LogCapture log;
    World world;
    AssetCatalogue catalogue{test::DataDir("assets")};
};

TEST_F(CatalogueTest, LoadsByAddressAndByLabel) {
    ASSERT_TRUE(catalogue.indexOk());
    auto* crew = catalogue.Load<TextAsset>("CrewInfo");
    ASSERT_NE(crew, nullptr);
    EXPECT_NE(crew->text.find("Oskar"), std::string::npos);
    EXPECT_TRUE(crew->json.isObject());

    // TextInfo is a label carried by two assets, and the order of the results is checked as well.
    auto texts = catalogue.LoadAll<TextAsset>("TextInfo");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->address(), "GeneralTextInfo");
    EXPECT_EQ(texts[1]->address(), "ShopTextInfo");
    // A label with one asset loads it as the single result too.
    auto* shop = catalogue.Load<TextAsset>("Shop");
    EXPECT_EQ(shop, texts[1]);
    // The wrong kind yields nothing and holds nothing.
    EXPECT_EQ(catalogue.Load<TemplateAsset>("CrewInfo"), nullptr);
    // Still 1 from the first Load: the failed request for another kind added no reference.
    EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 1);
    EXPECT_EQ(catalogue.Load<TextAsset>(AssetReference("CrewInfo")), crew);
    EXPECT_TRUE(log.lines.empty());
}

// An unknown name is an ordinary answer, not an error: every way of asking returns its empty
// value, and so does an empty AssetReference.
TEST_F(CatalogueTest, UnknownAddressYieldsNothingAndLogsNothing) {
    EXPECT_EQ(catalogue.Load<TextAsset>("NoSuchThing"), nullptr);
    EXPECT_TRUE(catalogue.LoadAll<TextAsset>("NoSuchLabel").empty());
    EXPECT_EQ(catalogue.Instantiate("NoSuchThing"), nullptr);
    EXPECT_FALSE(catalogue.LoadScene("NoSuchThing", LoadSceneMode::Additive, false).valid());
    EXPECT_EQ(catalogue.Load<TextAsset>(AssetReference()), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CatalogueTest, ReleaseCountsReferencesAndUnloadsWithTheLast) {
    auto* a = catalogue.Load<TextAsset>("CrewInfo");
    auto* b = catalogue.Load<TextAsset>("CrewInfo");
    ASSERT_EQ(a, b);
    EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 2);
    // A Ref watches the asset without counting as a reference. It stays set while one of the two
    // loads is outstanding and becomes empty with the last Release.
    Ref<TextAsset> weak(a);
    catalogue.Release(a);
    EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 1);
    EXPECT_TRUE(weak);
    catalogue.Release(b);
    EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 0);
    EXPECT_FALSE(weak);
    EXPECT_EQ(catalogue.loadedCount(), 0u);
    // Loading again reads it afresh.
    auto* c = catalogue.Load<TextAsset>("CrewInfo");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 1);
}

TEST_F(CatalogueTest, InstantiateUnderParentKeepsLocalPlacementAndRelease) {
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform().SetPosition({100, 0, 0});
    GameObject* ship = catalogue.Instantiate("Ship", &parent->transform());
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->name(), "Sloop");
    EXPECT_EQ(ship->transform().parent(), &parent->transform());
    // The template's own x of 1 is kept as the local position, so under a parent at 100 the world
    // position is 101.
    EXPECT_FLOAT_EQ(ship->transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(ship->transform().position().x, 101);
    EXPECT_EQ(catalogue.ReferenceCount("Ship"), 1);
    EXPECT_EQ(catalogue.instanceCount(), 1u);
    // The lifecycle ran when the build finished: active objects only.
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"hull.Awake other=Aim", "hull.OnEnable"}));

    // Each instance holds its own reference to the template, so two ships make the count 2.
    GameObject* second = catalogue.Instantiate("Ship");
    EXPECT_EQ(catalogue.ReferenceCount("Ship"), 2);
    Ref<GameObject> weak(ship);
    // The reference comes back at once, but the object itself only goes in the next step, which is
    // why weak is checked after it.
    catalogue.ReleaseInstance(ship);
    EXPECT_EQ(catalogue.ReferenceCount("Ship"), 1);
    world.Step(0.02f);
    EXPECT_FALSE(weak);
    catalogue.ReleaseInstance(second);
    world.Step(0.02f);
    EXPECT_EQ(catalogue.ReferenceCount("Ship"), 0);
    EXPECT_EQ(catalogue.instanceCount(), 0u);
}

TEST_F(CatalogueTest, InstantiateAtWorldPlacement) {
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform().SetPosition({0, 10, 0});
    GameObject* ship = catalogue.Instantiate("Ship", Vector3{5, 0, 5}, Quaternion::Euler(0, 30, 0),
                                             &parent->transform());
    ASSERT_NE(ship, nullptr);
    // This overload takes a world placement: with the parent at y 10 and the ship asked for at y
    // 0, the local y becomes -10.
    EXPECT_NEAR(ship->transform().position().y, 0, 1e-5);
    EXPECT_NEAR(ship->transform().position().x, 5, 1e-5);
    EXPECT_NEAR(ship->transform().localPosition().y, -10, 1e-5);
    EXPECT_NEAR(ship->transform().eulerAngles().y, 30, 1e-3);
}

TEST_F(CatalogueTest, ReleasingAnObjectTheCatalogueDidNotCreateDestroysIt) {
    GameObject* plain = world.CreateGameObject("Plain");
    Ref<GameObject> weak(plain);
    catalogue.ReleaseInstance(plain);
    // The object is only marked here and may still be read until the step removes it.
    EXPECT_TRUE(plain->pendingDestroy());
    world.Step(0.02f);
    EXPECT_FALSE(weak);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CatalogueTest, InstanceDestroyedElsewhereGivesItsTemplateBack) {
    GameObject* ship = catalogue.Instantiate("Ship");
    // The ship is destroyed through the world, so the catalogue gets no ReleaseInstance call for
    // it. It no longer counts as an instance after the step, but its template's reference is
    // checked only after the next Instantiate.
    world.Destroy(ship);
    world.Step(0.02f);
    EXPECT_EQ(catalogue.instanceCount(), 0u);
    GameObject* other = catalogue.Instantiate("Chain");  // sweeps stale instances
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(catalogue.ReferenceCount("Ship"), 0);
}

TEST_F(CatalogueTest, AdditiveScenesLoadAndUnloadWithLifecycle) {
    int environmentChanges = 0;
    catalogue.environmentChangedEvent.Subscribe([&] { ++environmentChanges; });
    Scene* main = world.activeScene();
    SceneInstance harbour;
    // The coroutine reaches its captures through the lambda object, so the lambda is a named
    // variable that outlives the task. A temporary would leave the captures dangling.
    auto load = [&]() -> Task<void> {
        harbour = co_await catalogue.LoadSceneAsync("Harbour", LoadSceneMode::Additive, true);
    };
    Task<void> t = load();
    EXPECT_FALSE(t.done());
    world.Step(0.02f);
    ASSERT_TRUE(t.done());
    ASSERT_TRUE(harbour.valid());
    // The last argument, true, makes the loaded scene the active one. Lagoon below passes false
    // and leaves the harbour active.
    EXPECT_EQ(world.activeScene(), harbour.scene);
    EXPECT_EQ(environmentChanges, 1);
    ASSERT_EQ(harbour.scene->roots().size(), 2u);
    EXPECT_EQ(harbour.scene->roots()[1]->gameObject()->name(), "Moored");
    EXPECT_FLOAT_EQ(harbour.scene->roots()[1]->position().x, 5);
    // Objects made now go to the active scene.
    EXPECT_EQ(world.CreateGameObject("New")->scene(), harbour.scene);

    SceneInstance lagoon = catalogue.LoadScene("Lagoon", LoadSceneMode::Additive, false);
    ASSERT_TRUE(lagoon.valid());
    EXPECT_EQ(world.activeScene(), harbour.scene);
    world.Step(0.02f);
    auto& j = test::Journal();
    // Start comes with the first step after a load. The step that finished the harbour's load ran
    // before Lagoon was loaded, so dock.Start and probe.Start stand before reef.Awake.
    std::vector<std::string> expected = {"dock.Awake other=Moored",
                                         "dock.OnEnable",
                                         "probe.Awake",
                                         "probe.OnEnable",
                                         "dock.Start",
                                         "probe.Start",
                                         "reef.Awake",
                                         "reef.OnEnable",
                                         "reef.Start"};
    EXPECT_EQ(j, expected);
    j.clear();

    auto unload = [&]() -> Task<void> { co_await catalogue.UnloadSceneAsync(harbour); };
    // Unloading takes two steps: the first disables and destroys the objects, the second completes
    // the task, and by then the environment event has fired again.
    Task<void> u = unload();
    EXPECT_TRUE(j.empty());  // objects go at the end of the frame
    world.Step(0.02f);
    EXPECT_EQ(j, (std::vector<std::string>{"dock.OnDisable", "dock.OnDestroy", "probe.OnDisable",
                                           "probe.OnDestroy"}));
    EXPECT_FALSE(u.done());
    world.Step(0.02f);
    EXPECT_TRUE(u.done());
    EXPECT_EQ(environmentChanges, 2);  // once the scene is gone
    EXPECT_FALSE(harbour.valid());
    EXPECT_EQ(catalogue.ReferenceCount("Harbour"), 0);
    EXPECT_EQ(catalogue.ReferenceCount("Chain"), 0);
    // The unloaded scene was the active one, so another has to have taken its place.
    EXPECT_NE(world.activeScene(), nullptr);
    EXPECT_TRUE(lagoon.valid());
    EXPECT_EQ(world.scenes().size(), 2u);  // main and the lagoon
    (void)main;
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CatalogueTest, SingleModeUnloadsTheOtherScenes) {
    SceneInstance lagoon = catalogue.LoadScene("Lagoon", LoadSceneMode::Additive, false);
    SceneInstance harbour = catalogue.LoadScene("Harbour", LoadSceneMode::Single, true);
    ASSERT_TRUE(harbour.valid());
    world.Step(0.02f);
    EXPECT_FALSE(lagoon.valid());
    // Only the harbour is left: Single mode removes the world's initial scene as well as the
    // lagoon.
    EXPECT_EQ(world.scenes().size(), 1u);
    EXPECT_EQ(catalogue.ReferenceCount("Lagoon"), 0);
}

TEST_F(CatalogueTest, AwaitableLoadResumesNextFrame) {
    TextAsset* got = nullptr;
    bool finished = false;
    auto routine = [&]() -> Task<void> {
        got = co_await catalogue.LoadAsync<TextAsset>("CrewInfo");
        finished = true;
    };
    Task<void> t = routine();
    // The result is not handed over within the call. The routine stays suspended until the next
    // step, even though nothing else is pending.
    EXPECT_FALSE(finished);
    world.Step(0.02f);
    EXPECT_TRUE(finished);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 1);
}

}  // namespace

namespace {

// An asset type known only to this test, to show that a kind can be added from outside the
// catalogue.
class PlainText : public engine::Asset {
public:
    std::string words;
};

TEST(CatalogueKinds, ModulesRegisterTheirOwnKinds) {
    test::LogCapture log;
    World world;
    int loads = 0;
    RegisterAssetKind("words",
                      [&](const AssetSource& src, std::string& error) -> std::unique_ptr<Asset> {
                          // Counts every run of the loader, failed ones included, so the test can
                          // tell a fresh load from one served from memory.
                          ++loads;
                          auto asset = std::make_unique<PlainText>();
                          // A loader reports failure by filling error and returning null. The
                          // catalogue then yields null and logs the text as a single error.
                          if (src.entry.address == "Broken") {
                              error = src.path + ": no words";
                              return nullptr;
                          }
                          asset->words = "words of " + src.entry.address;
                          return asset;
                      });
    // The index entries below name no kind, so the extension alone decides which loader runs.
    RegisterAssetExtension(".words", "words");
    std::string dir = testing::TempDir() + "/varnholt_kind_test";
    std::filesystem::create_directories(dir);
    // The files only have to exist: the loader makes its words from the address and does not read
    // them.
    std::ofstream(dir + "/a.words") << "x";
    std::ofstream(dir + "/b.words") << "x";
    std::ofstream(dir + "/index.json")
        << R"({ "assets": [ { "address": "Hello", "path": "a.words" },
        { "address": "Broken", "path": "b.words" } ] })";
    AssetCatalogue catalogue(dir);
    ASSERT_TRUE(catalogue.indexOk());
    EXPECT_EQ(catalogue.Find("Hello")->kind, "words");  // from the registered extension
    auto* hello = catalogue.Load<PlainText>("Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->words, "words of Hello");
    EXPECT_EQ(catalogue.Load<PlainText>("Hello"), hello);
    EXPECT_EQ(loads, 1);  // loaded once, counted twice
    EXPECT_EQ(catalogue.Load<PlainText>("Broken"), nullptr);
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("b.words: no words"), std::string::npos);
}

TEST(CatalogueIndex, PathsLeavingTheFolderAreRefused) {
    test::LogCapture log;
    AssetCatalogue catalogue(test::DataDir("assets_badindex"));
    // One bad path rejects the whole index: no entries remain, not even the one before it. The 1
    // in the message counts from 0, so it means the second asset.
    EXPECT_FALSE(catalogue.indexOk());
    EXPECT_TRUE(catalogue.entries().empty());
    EXPECT_EQ(catalogue.Load<TextAsset>("Secret"), nullptr);
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("index.json: /assets/1/path: a path is relative to the folder"),
              std::string::npos)
        << errors[0];
}

TEST(CatalogueIndex, MalformedJsonTextYieldsNothingWithOneLine) {
    test::LogCapture log;
    AssetCatalogue catalogue(test::DataDir("assets_broken"));
    // The index itself is accepted, and the fault shows only when the asset is loaded. The message
    // gives the file, the place in the JSON and the line, and the failed load leaves no reference.
    EXPECT_EQ(catalogue.Load<TextAsset>("BadTable"), nullptr);
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("BadTable.json: /crew/1: line 1"), std::string::npos) << errors[0];
    EXPECT_EQ(catalogue.ReferenceCount("BadTable"), 0);
}

TEST(CatalogueIndex, TheNewestLiveCatalogueIsCurrent) {
    test::LogCapture log;
    auto a = std::make_unique<AssetCatalogue>(test::DataDir("assets"));
    auto b = std::make_unique<AssetCatalogue>(test::DataDir("assets_game"));
    EXPECT_EQ(AssetCatalogue::current(), b.get());
    // Destroying the older catalogue must not disturb the newer one, which is still current.
    a.reset();  // ends out of order
    EXPECT_EQ(AssetCatalogue::current(), b.get());
    b.reset();
    // With both gone there is no current catalogue, and the one destroyed earlier must not come
    // back as current.
    EXPECT_EQ(AssetCatalogue::current(), nullptr);
}

}  // namespace
