/*
 * Checks a dictionary that is saved as a plain list of key/value pairs and looked up through
 * positions recorded beside that list. Some tests fill it by reading JSON into a reflected struct,
 * which lets repeated and absent keys in; the others build it with Add and Set. Most checks then
 * compare two views of the same data: lookups by key, and Pairs(), the list in its stored order.
 * The removal tests matter most, since taking a pair out shifts the later ones and their recorded
 * positions must follow.
 */
#include <gtest/gtest.h>

#include "engine/assets/json_reader.h"
#include "game/savedata/SerializedDictionary.h"
#include "game/savedata/SerializedDictionaryCodec.h"
#include "support/log_capture.h"

using varnholt::SerializedDictionary;

namespace {

enum class eScreenKind { None = 0, Hub = 1, Shop = 2, Map = 3 };
// The array is static, so the returned span still points at live data after the call. The
// parameter is unnamed because only its type matters, to select this overload.
inline std::span<const engine::EnumName<eScreenKind>> EnumNames(eScreenKind) {
    static constexpr engine::EnumName<eScreenKind> names[] = {{"None", eScreenKind::None},
                                                              {"Hub", eScreenKind::Hub},
                                                              {"Shop", eScreenKind::Shop},
                                                              {"Map", eScreenKind::Map}};
    return names;
}

// One field has an enum key and the other an asset reference key, because the reader treats an
// absent key differently for the two: an error for the first, a kept pair for the second.
struct Links {
    SerializedDictionary<eScreenKind, std::string> scenes;
    SerializedDictionary<engine::AssetReference, int> scores;
    static void Reflect(engine::Reflector<Links>& r) {
        r.Name("Links").Field("scenes", &Links::scenes).Field("scores", &Links::scores);
    }
};

TEST(SerializedDictionaryTest, AuthoredListWithRepeatsAndMissingKeys) {
    Links links;
    ASSERT_TRUE(engine::ReadJson(R"({
        "scenes": [ { "key": "Hub", "value": "HubScene" }, { "key": "Shop", "value": "ShopScene" },
                    { "key": "Hub", "value": "Other" } ],
        "scores": [ { "key": "Coin", "value": 1 }, { "value": 99 }, { "key": "Gem", "value": 5 } ] })",
                                 "Links.json", links));
    // The same key twice: the first value, counted once; the list stays as authored.
    EXPECT_EQ(links.scenes.Count(), 2);
    EXPECT_EQ(links.scenes[eScreenKind::Hub], "HubScene");
    EXPECT_EQ(links.scenes.Pairs().size(), 3u);
    // A pair whose object key is missing is kept but not looked up.
    EXPECT_EQ(links.scores.Count(), 2);
    EXPECT_EQ(links.scores.Pairs().size(), 3u);
    // The pair with value 99 has an empty reference as its key, yet asking for an empty reference
    // does not find it.
    EXPECT_FALSE(links.scores.ContainsKey(engine::AssetReference()));
    EXPECT_EQ(links.scores[engine::AssetReference("Gem")], 5);
}

TEST(SerializedDictionaryTest, MissingKeyOfAValueTypeIsAFault) {
    test::LogCapture log;
    Links links;
    std::string error;
    EXPECT_FALSE(
        engine::ReadJson(R"({ "scenes": [ { "value": "x" } ] })", "Links.json", links, &error));
    // The message gives the place as a path: the field, then the index of the pair in its list.
    EXPECT_EQ(error, "Links.json: /scenes/0: a pair needs a \"key\"");
}

TEST(SerializedDictionaryTest, RemovingTheMiddlePairKeepsEveryLookup) {
    SerializedDictionary<std::string, int> d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    d.Add("d", 4);
    EXPECT_TRUE(d.Remove("b"));
    EXPECT_FALSE(d.Remove("b"));
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "c", "d"}));
    // Writes after the removal land on the right pairs.
    d.Set("d", 40);
    // With "b" gone the list is a, c, d, so "c" moved from position 2 to 1 and "d" from 3 to 2. A
    // stale position would write 30 over the pair of "d".
    d.Set("c", 30);
    ASSERT_EQ(d.Pairs().size(), 3u);
    EXPECT_EQ(d.Pairs()[1].value, 30);
    EXPECT_EQ(d.Pairs()[2].value, 40);
    EXPECT_TRUE(d.Remove("c"));
    EXPECT_EQ(d["d"], 40);
    EXPECT_EQ(d.Pairs().back().key, "d");
}

TEST(SerializedDictionaryTest, RemovingAfterARepeatedKeyKeepsIndicesValid) {
    // [a, b, a(repeat), c]: removing b must not shift a's recorded position below zero.
    Links links;
    ASSERT_TRUE(engine::ReadJson(R"({ "scenes": [ { "key": "Hub", "value": "h" },
        { "key": "Shop", "value": "s" }, { "key": "Hub", "value": "again" },
        { "key": "Map", "value": "m" } ] })",
                                 "Links.json", links));
    auto& d = links.scenes;
    // Removing position 1 leaves Hub "h", Hub "again", Map. Map's recorded position drops from 3
    // to 2, while Hub's stays 0 because it lies before the gap.
    EXPECT_TRUE(d.Remove(eScreenKind::Shop));
    d.Set(eScreenKind::Hub, "H");
    d.Set(eScreenKind::Map, "M");
    ASSERT_EQ(d.Pairs().size(), 3u);
    EXPECT_EQ(d.Pairs()[0].value, "H");
    EXPECT_EQ(d.Pairs()[1].value, "again");  // the repeat stays as authored
    EXPECT_EQ(d.Pairs()[2].value, "M");
    // Only the looked-up pair goes. The repeat "again" stays and moves to position 0, so Map is
    // now at 1.
    EXPECT_TRUE(d.Remove(eScreenKind::Hub));
    EXPECT_EQ(d[eScreenKind::Map], "M");
    d.Set(eScreenKind::Map, "MM");
    EXPECT_EQ(d.Pairs()[1].value, "MM");
}

TEST(SerializedDictionaryTest, ReadsAndChanges) {
    SerializedDictionary<std::string, int> d;
    d.Add("x", 1);
    EXPECT_THROW(d.Add("x", 2), std::invalid_argument);
    EXPECT_THROW((void)d["missing"], std::out_of_range);
    int v = 0;
    EXPECT_TRUE(d.TryGetValue("x", v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(d.TryGetValue("y", v));
    d.Set("y", 2);  // a write of a new key appends
    EXPECT_EQ(d.Pairs().back().key, "y");
    using Pair = SerializedDictionary<std::string, int>::KeyValuePair;
    EXPECT_TRUE(d.Contains(Pair("y", 2)));
    EXPECT_FALSE(d.Contains(Pair("y", 3)));
    // Removing by pair needs both key and value to match; with the wrong value, "y" stays in
    // place.
    EXPECT_FALSE(d.Remove(Pair("y", 3)));
    EXPECT_TRUE(d.Remove(Pair("y", 2)));
    std::vector<Pair> out;
    d.CopyTo(out, 0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].key, "x");
    auto native = d.BuildNativeDictionary();
    native["z"] = 3;  // a copy
    EXPECT_FALSE(d.ContainsKey("z"));
    EXPECT_FALSE(d.IsReadOnly());
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_TRUE(d.Pairs().empty());
}

}  // namespace
