/*
 * Builds objects from template and scene files through the asset catalogue, or straight from a
 * parsed document, and looks at the components, references and event bindings that come out. Test
 * components write their calls into a shared journal, so order is checked by comparing that list
 * of strings. The good folder must load without a log line. The broken folder has one fault per
 * case, and each must leave one error line and no objects behind. The last test runs the asset
 * checker over both folders.
 */
#include "engine/assets/scene_file.h"

#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/assets/check.h"
#include "engine/core/world.h"
#include "support/log_capture.h"
#include "test_types.h"

using namespace engine;

namespace {

// The journal outlives a single test, so it is emptied here. The log is declared before the
// catalogue in order to catch what the catalogue reports while it is constructed.
class SceneFileTest : public ::testing::Test {
protected:
    SceneFileTest() {
        test::RegisterTestTypes();
        test::Journal().clear();
    }
    test::LogCapture log;
    World world;
    AssetCatalogue catalogue{test::DataDir("assets")};
};

TEST_F(SceneFileTest, FieldsOfEveryKindArrive) {
    GameObject* ship = catalogue.Instantiate("Ship");
    // On failure the first logged line is shown, as it holds the reason; an empty log must not be
    // indexed.
    ASSERT_NE(ship, nullptr) << (log.lines.empty() ? "" : log.lines[0].text);
    auto* p = ship->GetComponent<test::Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hull");
    EXPECT_EQ(p->mood, test::eMood::Angry);
    EXPECT_FLOAT_EQ(p->size.y, 5);
    EXPECT_FLOAT_EQ(p->offset.y, 1);
    EXPECT_NEAR(p->turn.eulerAngles().y, 45, 1e-3);
    EXPECT_FLOAT_EQ(p->tint.r, 1);
    // 128/255 is about 0.50196, so the tolerance of 1e-6 tells an 8-bit colour channel from a
    // plain 0.5.
    EXPECT_NEAR(p->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->table, (std::map<std::string, float>{{"a", 0.5f}, {"b", 2}}));
    EXPECT_EQ(p->sound.address, "Chain");
    ASSERT_TRUE(p->other);
    EXPECT_EQ(p->other->name(), "Aim");
    ASSERT_TRUE(p->relay);
    EXPECT_EQ(p->relay->tag, "loud");
    // The reference is held through the base type, so the cast checks that it leads to the derived
    // component itself.
    EXPECT_NE(dynamic_cast<test::LoudRelay*>(p->relay.get()), nullptr);
    EXPECT_EQ(p->crew.name, "Mara");
    EXPECT_EQ(p->crew.age, 31);
    ASSERT_EQ(p->cargo.size(), 3u);
    ASSERT_NE(dynamic_cast<test::GoldCargo*>(p->cargo[0].get()), nullptr);
    EXPECT_EQ(p->cargo[0]->Worth(), 52);
    EXPECT_EQ(p->cargo[1]->Worth(), 7);
    // An empty entry keeps its place in the list, so the size stays 3 and later indices would not
    // shift.
    EXPECT_EQ(p->cargo[2], nullptr);
    EXPECT_EQ(p->freeze, (std::array<bool, 3>{true, false, true}));
    ASSERT_TRUE(p->mount);
    // A reference to a Transform must lead to the very one owned by the object, here the same
    // object that "other" names.
    EXPECT_EQ(p->mount.get(), &p->other->transform());

    EXPECT_FLOAT_EQ(ship->transform().localScale().x, 2);
    EXPECT_NEAR(ship->transform().localEulerAngles().y, 90, 1e-3);
    Transform* sail = ship->transform().Find("Sail");
    ASSERT_NE(sail, nullptr);
    // Find also returns inactive children; activeSelf is what tells them apart.
    EXPECT_FALSE(sail->gameObject()->activeSelf());
    auto* loud = ship->transform().Find("Aim")->gameObject()->GetComponent<test::LoudRelay>();
    ASSERT_NE(loud, nullptr);
    EXPECT_FLOAT_EQ(loud->volume, 0.75f);  // own field
    EXPECT_EQ(loud->tag, "loud");          // inherited field
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SceneFileTest, BindingsCallWithNoArgumentEventArgumentsOrAFixedOne) {
    GameObject* ship = catalogue.Instantiate("Ship");
    ASSERT_NE(ship, nullptr);
    auto* p = ship->GetComponent<test::Probe>();
    // Coming alive writes to the journal too, so those lines are dropped before the events fire.
    test::Journal().clear();
    p->pingEvent.Invoke();
    // One event with two bindings: the first passes the event's 5 on, the second ignores it and
    // uses the argument fixed in the file.
    p->countEvent.Invoke(5);
    EXPECT_EQ(test::Journal(),
              (std::vector<std::string>{"loud.Fire", "plain.Count(5)", "loud.Say(ahoy)"}));
}

TEST_F(SceneFileTest, BindingsFireInAuthoredOrderThroughChains) {
    GameObject* chain = catalogue.Instantiate("Chain");
    ASSERT_NE(chain, nullptr);
    test::Journal().clear();
    chain->GetComponent<test::Relay>()->Fire();
    // Calls run depth first: b.Fire and the probe.Ping it triggers are finished before a's next
    // call, a.Count(7), begins.
    EXPECT_EQ(test::Journal(),
              (std::vector<std::string>{"start.Fire", "a.Note", "b.Fire", "probe.Ping",
                                        "a.Count(7)", "probe.Add(7)"}));
    EXPECT_EQ(chain->GetComponent<test::Probe>()->count, 7);
}

TEST_F(SceneFileTest, BindingBreaksWhenEitherEndIsDestroyed) {
    GameObject* chain = catalogue.Instantiate("Chain");
    ASSERT_NE(chain, nullptr);
    Transform* b = chain->transform().Find("b");
    world.Destroy(b->gameObject());
    // Destruction is given a step of the world to complete before the chain is fired again.
    world.Step(0.02f);
    test::Journal().clear();
    chain->GetComponent<test::Relay>()->Fire();
    // b is gone: neither b.Fire nor what b's event called.
    EXPECT_EQ(test::Journal(),
              (std::vector<std::string>{"start.Fire", "a.Note", "a.Count(7)", "probe.Add(7)"}));
    // The source going away takes its subscriptions with it.
    Transform* a = chain->transform().Find("a");
    world.Destroy(a->gameObject());
    world.Step(0.02f);
    test::Journal().clear();
    chain->GetComponent<test::Relay>()->Fire();
    // probe.Add(7) was reached through a, so it falls silent too although the probe itself still
    // exists.
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"start.Fire"}));
}

TEST_F(SceneFileTest, NestedTemplatesWithOverrides) {
    GameObject* fleet = catalogue.Instantiate("Fleet");
    ASSERT_NE(fleet, nullptr) << (log.lines.empty() ? "" : log.lines[0].text);
    ASSERT_EQ(fleet->transform().childCount(), 2);
    GameObject* first = fleet->transform().GetChild(0)->gameObject();
    GameObject* second = fleet->transform().GetChild(1)->gameObject();
    EXPECT_EQ(first->name(), "Sloop");
    EXPECT_EQ(second->name(), "Escort");
    EXPECT_FLOAT_EQ(second->transform().localPosition().x, 10);  // the entry's placement wins
    auto* a = first->GetComponent<test::Probe>();
    auto* b = second->GetComponent<test::Probe>();
    EXPECT_EQ(a->label, "hull");
    // The overrides of the second ship must not leak into the first: both are built from the same
    // template, and this one keeps 3 while the other gets 9.
    EXPECT_EQ(a->count, 3);
    EXPECT_EQ(b->label, "escort");
    EXPECT_EQ(b->count, 9);
    EXPECT_EQ(b->speed, 1.5f);               // not overridden: the template's value
    EXPECT_EQ(b->other.get(), fleet);        // override values name outer ids
    EXPECT_EQ(b->relay->tag, "escortLoud");  // inner references still point inside
    EXPECT_EQ(a->relay->tag, "loud");
    // The override renamed this child, so it is found by its new name; the first ship below still
    // has a "Sail".
    Transform* sail = second->transform().Find("BigSail");
    ASSERT_NE(sail, nullptr);
    EXPECT_TRUE(sail->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(sail->localPosition().y, 5);
    EXPECT_FALSE(first->transform().Find("Sail")->gameObject()->activeSelf());
    auto* fleetProbe = fleet->GetComponent<test::Probe>();
    EXPECT_EQ(fleetProbe->other.get(), second);
    test::Journal().clear();
    b->pingEvent.Invoke();  // the nested file's own binding, then the outer file's
    // Both bindings on the same event survive, so an outer file adds to the bindings of a nested
    // one and does not replace them.
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"escortLoud.Fire", "fleet.Ping"}));
    // The nested template is held only while building.
    EXPECT_EQ(catalogue.ReferenceCount("Ship"), 0);
    // Fleet was asked for directly and its instance is still alive, which accounts for the one
    // reference.
    EXPECT_EQ(catalogue.ReferenceCount("Fleet"), 1);
    EXPECT_TRUE(log.lines.empty());
}

// One file of the broken folder, named by its address, and the parts its error line must contain.
struct BrokenCase {
    const char* address;
    const char* pointer;  // the JSON pointer (or place) the error line must name
    const char* message;
};

// Separate from SceneFileTest because the catalogue is opened on another folder and the test takes
// a parameter.
class BrokenFileTest : public ::testing::TestWithParam<BrokenCase> {
protected:
    BrokenFileTest() { test::RegisterTestTypes(); }
    test::LogCapture log;
    World world;
    AssetCatalogue catalogue{test::DataDir("assets_broken")};
};

TEST_P(BrokenFileTest, YieldsNothingAndOneErrorLineWithFileAndPointer) {
    const BrokenCase& c = GetParam();
    // Counted before the build, as the world may already hold objects of its own.
    size_t before = world.objectCount();
    GameObject* made = catalogue.Instantiate(c.address);
    EXPECT_EQ(made, nullptr);
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& line = errors[0];
    // The dot after the address ends the name, so a longer file name that merely starts the same
    // does not match.
    EXPECT_NE(line.find(std::string("assets_broken/") + c.address + "."), std::string::npos)
        << line;
    // The colons on both sides make the pointer match as a whole: "/objects" does not pass for
    // "/objects/0".
    EXPECT_NE(line.find(std::string(": ") + c.pointer + ": "), std::string::npos) << line;
    EXPECT_NE(line.find(c.message), std::string::npos) << line;
    // Objects of the failed build may be waiting for destruction, so the world takes a step before
    // they are counted.
    world.Step(0.02f);
    EXPECT_EQ(world.objectCount(), before);  // nothing of the faulty build is left
    EXPECT_EQ(catalogue.ReferenceCount(c.address), 0);
    EXPECT_EQ(catalogue.instanceCount(), 0u);
}

// The table pairs each fault with the place it is reported at. For a nested template the outer
// pointer comes first and the inner file's own error, with its own pointer, follows as the
// message. In "hull~1Relay" the ~1 is the JSON Pointer escape for a slash, so the key in the file
// is "hull/Relay". The address doubles as the test name and so must be unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenFileTest,
    ::testing::Values(
        BrokenCase{"Syntax", "/objects/0", "line 1, column 31: syntax error"},
        BrokenCase{"BadType", "/objects/0/components/0/count", "expected integer, got string"},
        BrokenCase{"UnknownComponent", "/objects/0/components/0/type", "unknown component 'Nope'"},
        BrokenCase{"UnknownField", "/objects/0/components/0/colour", "unknown field 'colour'"},
        BrokenCase{"DanglingReference", "/objects/0/components/0/other",
                   "dangling reference 'ghost'"},
        BrokenCase{"DanglingBinding", "/bindings/0/call", "dangling reference 'ghost/Relay.Fire'"},
        BrokenCase{"BadEnum", "/objects/0/components/0/mood", "unknown enumeration value 'Sad'"},
        BrokenCase{"UnknownTypeTag", "/objects/0/components/0/cargo/1/$type",
                   "unknown type 'SilverCargo'"},
        BrokenCase{"UnknownAsset", "/objects/0/components/0/sound", "unknown asset 'Missing'"},
        BrokenCase{"WrongComponent", "/objects/0/components/0/relay", "no fitting component"},
        BrokenCase{"NestedFault", "/objects/0/children/0/template",
                   "BadType.template.json: /objects/0/components/0/count: expected integer"},
        BrokenCase{"ArgumentMismatch", "/bindings/0/call", "does not take the event's arguments"},
        BrokenCase{"TwoRoots", "/objects", "exactly one root object"},
        BrokenCase{"SelfNest", "/objects/0/children/0/template", "contains itself"},
        BrokenCase{"ShortVector", "/objects/0/position", "array of 3 numbers"},
        BrokenCase{"UnknownEvent", "/bindings/0/event", "unknown event 'bangEvent'"},
        BrokenCase{"BadOverride", "/objects/0/overrides/hull~1Relay/tag",
                   "expected string, got number"}),
    [](const auto& info) { return std::string(info.param.address); });

TEST_F(SceneFileTest, DisabledComponentsAwakeButAreNotEnabled) {
    Value doc;
    std::string error;
    ASSERT_TRUE(ParseJson(R"({ "objects": [ { "components": [
        { "type": "Probe", "label": "off", "enabled": false },
        { "type": "Probe", "label": "on" } ] } ] })",
                          doc, error));
    std::vector<GameObject*> roots;
    {
        // While this scope is open, objects are built but not awakened. The inner block exists to
        // close it before the journal is read.
        World::ConstructionScope scope(world);
        BuildOptions options;
        ASSERT_TRUE(BuildDocument(doc, "inline.json", world, options, roots, error)) << error;
        EXPECT_TRUE(test::Journal().empty());  // nothing comes alive before the scope closes
    }
    // Both components awake before the first OnEnable, and the disabled one gets no OnEnable until
    // it is switched on below.
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"off.Awake", "on.Awake", "on.OnEnable"}));
    auto* off = roots[0]->GetComponent<test::Probe>();
    EXPECT_FALSE(off->enabled());
    off->SetEnabled(true);
    EXPECT_EQ(test::Journal().back(), "off.OnEnable");
}

TEST_F(SceneFileTest, FaultyScenesLeaveNoScene) {
    // A second catalogue over the broken folder, working on the fixture's world and log.
    AssetCatalogue broken(test::DataDir("assets_broken"));
    size_t scenes = world.scenes().size();
    SceneInstance s = broken.LoadScene("BadScene", LoadSceneMode::Additive, true);
    EXPECT_FALSE(s.valid());
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The fault lies in the second object, so the first has already been passed when the load
    // fails and has to be undone with it.
    EXPECT_NE(
        errors[0].find("BadScene.scene.json: /objects/1/components/0/list/1: expected integer"),
        std::string::npos)
        << errors[0];
    // Gives the world a step to drop what is left of the failed scene before the scenes are
    // counted again.
    world.Step(0.02f);
    EXPECT_EQ(world.scenes().size(), scenes);
    EXPECT_TRUE(test::Journal().empty());  // nothing of it came alive
    EXPECT_NE(world.activeScene(), nullptr);
}

TEST_F(SceneFileTest, CheckAssetsPassesTheGoodFolderAndCountsEveryFaultOfTheBrokenOne) {
    AssetCheckResult good = CheckAssets(test::DataDir("assets"));
    EXPECT_EQ(good.faults, 0) << (log.lines.empty() ? "" : log.lines[0].text);
    EXPECT_EQ(good.assets, 8);
    // Emptied so that the error count below covers the broken folder alone.
    log.lines.clear();
    AssetCheckResult bad = CheckAssets(test::DataDir("assets_broken"));
    // Every broken file (all but "Good"), plus the file the index does not list.
    EXPECT_EQ(bad.faults, bad.assets - 1 + 1);
    EXPECT_EQ(static_cast<int>(log.Texts(LogLevel::Error).size()), bad.faults);
    EXPECT_TRUE(log.Contains("Unlisted.json: not listed in index.json"));
    // A table is no template, yet its syntax error is found as well, with a pointer to the record
    // where parsing stopped.
    EXPECT_TRUE(log.Contains("BadTable.json: /crew/1: line 1"));
    EXPECT_TRUE(test::Journal().empty());  // trial builds never come alive
}

}  // namespace
