/*
 * Reads JSON text into small reflected structs and compares either the resulting values or the
 * exact error text. The structs cover what the reader has to map: nested lists and maps, owned
 * polymorphic pointers, enumerations and number types of several widths. The fixture registers the
 * types that a "$type" tag may name, which has to happen before the first read. Errors go to the
 * captured log unless the caller passes a string for them, and the tests use both ways.
 */
#include "engine/assets/json_reader.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "test_types.h"

using namespace engine;

namespace {

// Abstract on purpose: the reader cannot create a Reward from the declared type of a field, so the
// JSON must name a concrete type in "$type".
struct Reward {
    virtual ~Reward() = default;
    virtual int Amount() const = 0;
    std::string id;
    static void Reflect(Reflector<Reward>& r) { r.Name("Reward").Field("id", &Reward::id); }
};
struct GoldReward : Reward {
    int gold = 0;
    int Amount() const override { return gold; }
    static void Reflect(Reflector<GoldReward>& r) {
        // Base<Reward>() is what makes the inherited "id" a known member of a GoldReward record.
        r.Name("GoldReward").Base<Reward>().Field("gold", &GoldReward::gold);
    }
};
struct LevelInfo {
    int level = 0;
    test::eMood mood = test::eMood::None;
    std::vector<std::unique_ptr<Reward>> rewards;
    // Stays null when the record has no "bonus" member.
    std::unique_ptr<Reward> bonus;
    static void Reflect(Reflector<LevelInfo>& r) {
        r.Name("LevelInfo")
            .Field("level", &LevelInfo::level)
            .Field("mood", &LevelInfo::mood)
            .Field("rewards", &LevelInfo::rewards)
            .Field("bonus", &LevelInfo::bonus);
    }
};
// Reflected as "LevelTable", a name that differs from the C++ one. It is handed to ReadJson
// directly as the root, so the fixture does not register it.
struct Table {
    std::vector<LevelInfo> levels;
    std::map<std::string, test::Crew> crews;
    static void Reflect(Reflector<Table>& r) {
        r.Name("LevelTable").Field("levels", &Table::levels).Field("crews", &Table::crews);
    }
};
// A value with no names (a slot index): authored as its number, on purpose.
enum class eSlot : uint8_t { First = 0, Second = 1 };
struct Slotted {
    eSlot slot = eSlot::First;
    static void Reflect(Reflector<Slotted>& r) {
        // NumberField instead of Field is what lets an enumeration without registered names be
        // read; the JSON then has to hold an integer that fits the underlying uint8_t.
        r.Name("Slotted").NumberField("slot", &Slotted::slot);
    }
};
// Holds a reference to a scene object, which has nothing to point at in a plain table.
struct WithObject {
    Ref<GameObject> target;
    static void Reflect(Reflector<WithObject>& r) {
        r.Name("WithObject").Field("target", &WithObject::target);
    }
};

class JsonReaderTest : public ::testing::Test {
protected:
    JsonReaderTest() {
        test::RegisterTestTypes();
        RegisterType<GoldReward>();
        // Registered so that the tag "LevelInfo" is a known type; the fault case using it then
        // tests "is not a Reward" and not an unknown name.
        RegisterType<LevelInfo>();
    }
    test::LogCapture log;
};

TEST_F(JsonReaderTest, MapsMembersByNameAndHonoursTypeTags) {
    Table table;
    ASSERT_TRUE(ReadJson(R"({
        "levels": [
            { "level": 1, "mood": "Calm", "rewards": [ { "$type": "GoldReward", "id": "g", "gold": 50 } ] },
            { "level": 2, "bonus": { "$type": "GoldReward", "gold": 7 } } ],
        "crews": { "red": { "name": "Ada", "age": 20 } } })",
                         "Levels.json", table));
    ASSERT_EQ(table.levels.size(), 2u);
    EXPECT_EQ(table.levels[0].mood, test::eMood::Calm);
    ASSERT_EQ(table.levels[0].rewards.size(), 1u);
    // Amount() is virtual, so 50 shows that the tag created a GoldReward and that its own field
    // was filled.
    EXPECT_EQ(table.levels[0].rewards[0]->Amount(), 50);
    EXPECT_EQ(table.levels[0].rewards[0]->id, "g");
    EXPECT_EQ(table.levels[1].bonus->Amount(), 7);
    EXPECT_EQ(table.levels[1].mood, test::eMood::None);  // absent members keep their defaults
    EXPECT_EQ(table.crews.at("red").age, 20);
    EXPECT_TRUE(log.lines.empty());

    std::vector<test::Crew> list;  // a table may be a bare array of records
    ASSERT_TRUE(ReadJson(R"([ { "name": "A" }, { "name": "B", "age": 3 } ])", "Crew.json", list));
    EXPECT_EQ(list[1].age, 3);
}

// One faulty document and the error it must give.
struct FaultCase {
    const char* text;
    const char* line;  // the whole error line after "Table.json: "
};

// JsonReaderTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. The registrations and the log capture are shared with the plain tests.
class JsonReaderFaultTest : public JsonReaderTest,
                            public ::testing::WithParamInterface<FaultCase> {};

TEST_F(JsonReaderTest, AnEnumerationWithoutNamesIsReadAsItsNumberWhenItsFieldSaysSo) {
    Slotted slotted;
    ASSERT_TRUE(ReadJson(R"({ "slot": 1 })", "Slotted.json", slotted));
    EXPECT_EQ(slotted.slot, eSlot::Second);
    EXPECT_FALSE(ReadJson(R"({ "slot": "Second" })", "Slotted.json", slotted));
    // 256 is one more than a uint8_t can hold; it is refused, not wrapped round to 0, which would
    // have meant First.
    EXPECT_FALSE(ReadJson(R"({ "slot": 256 })", "Slotted.json", slotted));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Slotted.json: /slot: expected integer, got string",
                                        "Slotted.json: /slot: integer out of range"}));
}

TEST_P(JsonReaderFaultTest, OneLineWithFileAndPointer) {
    Table table;
    EXPECT_FALSE(ReadJson(GetParam().text, "Table.json", table));
    auto errors = log.Texts(LogLevel::Error);
    // One fault gives one line, so the outer levels must not add errors of their own while the
    // failure travels up.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string("Table.json: ") + GetParam().line);
}

// Pointers count from 0, so the misspelt member in the second record is reported under /levels/1.
// 2147483648 is one above the int32_t maximum. -1e300 is a whole number in floating form and so
// counts as out of range, while 1.5 is refused for its fraction. The unfinished text is 14
// characters long, so the syntax error stands at column 15, one past the end, and its pointer
// names the element that was due next.
INSTANTIATE_TEST_SUITE_P(
    Faults, JsonReaderFaultTest,
    ::testing::Values(
        FaultCase{R"({ "levels": [ { "level": "one" } ] })",
                  "/levels/0/level: expected integer, got string"},
        FaultCase{R"({ "levels": [ { "level": 1.5 } ] })",
                  "/levels/0/level: expected an integer, got 1.500000"},
        FaultCase{R"({ "levels": [ {}, { "levle": 1 } ] })",
                  "/levels/1/levle: unknown field 'levle' of LevelInfo"},
        FaultCase{R"({ "levels": [ { "bonus": { "gold": 1 } } ] })",
                  "/levels/0/bonus: missing type tag \"$type\" for Reward"},
        FaultCase{R"({ "levels": [ { "bonus": { "$type": "LevelInfo" } } ] })",
                  "/levels/0/bonus/$type: type 'LevelInfo' is not a Reward"},
        FaultCase{R"({ "levels": [ { "mood": 1 } ] })",
                  "/levels/0/mood: expected enumeration name, got number"},
        FaultCase{R"({ "crews": { "a": {}, "a": {} } })", "/crews/a: repeated key 'a'"},
        FaultCase{R"({ "levels": [ { "level": 1, "level": 2 } ] })",
                  "/levels/0/level: repeated field 'level'"},
        FaultCase{R"([])", "/: expected object, got array"},
        FaultCase{R"({ "levels": [ { "level": 2147483648 } ] })",
                  "/levels/0/level: integer out of range"},
        FaultCase{R"({ "levels": [ { "level": -1e300 } ] })",
                  "/levels/0/level: integer out of range"},
        FaultCase{R"({ "levels": [ )",
                  "/levels/0: line 1, column 15: syntax error while parsing value - unexpected "
                  "end of input; expected '[', '{', or a literal"}));

TEST_F(JsonReaderTest, NumbersAtTheEdgesOfTheirTypes) {
    struct Numbers {
        int32_t i = 0;
        uint8_t u = 0;
        int64_t big = 0;
        float f = 0;
        static void Reflect(Reflector<Numbers>& r) {
            r.Name("Numbers")
                .Field("i", &Numbers::i)
                .Field("u", &Numbers::u)
                .Field("big", &Numbers::big)
                .Field("f", &Numbers::f);
        }
    } n;
    // The integers sit exactly on a limit of their type and must pass; 1e38 is below the float
    // maximum of about 3.4e38.
    ASSERT_TRUE(ReadJson(
        R"({ "i": -2147483648, "u": 255, "big": -9223372036854775808, "f": 1e38 })", "N.json", n));
    EXPECT_EQ(n.i, INT32_MIN);
    EXPECT_EQ(n.u, 255);
    EXPECT_EQ(n.big, INT64_MIN);
    std::string error;
    // The same string serves three failing reads. The full comparison after each shows that the
    // new text replaces the old one and is not appended.
    EXPECT_FALSE(ReadJson(R"({ "u": 256 })", "N.json", n, &error));
    EXPECT_EQ(error, "N.json: /u: integer out of range");
    // One above the int64_t maximum of 9223372036854775807, so the value cannot pass through a
    // signed 64-bit integer on the way.
    EXPECT_FALSE(ReadJson(R"({ "big": 9223372036854775808 })", "N.json", n, &error));
    EXPECT_EQ(error, "N.json: /big: integer out of range");
    // Fits a double but not a float, so the range check has to be made against the narrower type.
    EXPECT_FALSE(ReadJson(R"({ "f": 1e39 })", "N.json", n, &error));
    EXPECT_EQ(error, "N.json: /f: number out of range");
}

TEST_F(JsonReaderTest, ObjectReferencesAreRefusedInTables) {
    WithObject w;
    std::string error;
    EXPECT_FALSE(ReadJson(R"({ "target": "hull" })", "W.json", w, &error));
    EXPECT_EQ(error,
              "W.json: /target: references to objects are only allowed in scenes and templates");
    EXPECT_TRUE(log.lines.empty());  // with an error text given, nothing is logged
}

TEST_F(JsonReaderTest, DeepNestingIsRefusedNotFollowed) {
    // The brackets are never closed, so without a depth limit the parser would go 5000 levels down
    // and then report a syntax error. Finding the nesting message shows that it stopped earlier.
    std::string deep(5000, '[');
    std::vector<int> out;
    std::string error;
    EXPECT_FALSE(ReadJson(deep, "Deep.json", out, &error));
    EXPECT_NE(error.find("nesting too deep"), std::string::npos) << error;
}

}  // namespace
