/*
 * Tests the binary save stream from both ends: what the writer produces, and what the reader does
 * with good, damaged and hand-built bytes. The small byte helpers put together records that the
 * writer would not produce, and a header and a closing byte go around them. Well-formed streams
 * are read into a document of nodes whose links are then inspected, while broken ones must end in
 * a SerializationException. Some tests go one step further and bind the stream to an inventory
 * record, since damage can pass the reader and only show up there.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/savedata/InventorySaveData.h"
#include "game/savedata/NrbfReader.h"
#include "game/savedata/NrbfWriter.h"
#include "game/savedata/SaveDataBinder.h"
#include "game/savedata/SettingsSaveData.h"
#include "support/log_capture.h"

using namespace varnholt;

namespace {
// Takes ints so that literals such as 0xff can be listed without a narrowing error; each is cut to
// its low byte.
std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int b : list) out.push_back(static_cast<uint8_t>(b));
    return out;
}
void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& more) {
    out.insert(out.end(), more.begin(), more.end());
}
// Writes the low byte first, so 0x7fffffff becomes ff ff ff 7f. The unsigned cast keeps the shift
// well defined for negative values.
void Int32(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(uint32_t(v) >> (8 * i)));
}
// The length prefix takes one byte only, which holds for texts up to 127 bytes; a longer one would
// set the high bit, which the format reads as "more length bytes follow".
void Text(std::vector<uint8_t>& out, const std::string& s) {
    out.push_back(static_cast<uint8_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}
// Names object 1 as the root, so a body placed after it has to give its root record id 1.
std::vector<uint8_t> Header() {
    return Bytes({0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0});
}

// Fills texts, records, ints and a map so that the truncation and byte-flip tests pass over many
// record kinds. The two currencies make the second one reuse class metadata.
std::vector<uint8_t> InventoryStream() {
    InventorySaveData inventory;
    inventory.unlockTags = {"Mine", "Tavern"};
    inventory.currencies.emplace_back("CurrencyGold");
    inventory.currencies.emplace_back("CurrencyGems");
    inventory.reputationLevelRewardClaimed = {2, 3};
    inventory.units.emplace_back("Brig");
    inventory.units[0].statLevels[eUnitPlayerStatType::Attack] = 4;
    return SerializeToStream(inventory);
}

// Only a SerializationException counts as a refusal; an exception of another type leaves the
// helper and fails the test.
bool Reads(const std::vector<uint8_t>& bytes) {
    nrbf::Document doc;
    try {
        nrbf::ReadStream(bytes.data(), bytes.size(), doc);
        return true;
    } catch (const SerializationException&) {
        return false;
    }
}

TEST(Nrbf, StreamLayoutOfASimpleRecord) {
    SettingsSaveData settings;
    settings.soundtrackVolume = 0.5f;
    std::vector<uint8_t> bytes = SerializeToStream(settings);
    std::vector<uint8_t> expected = Header();
    expected.push_back(12);  // library record first: the class record names it
    Int32(expected, 2);
    Text(expected, SaveDataLibraryName());
    expected.push_back(5);
    Int32(expected, 1);
    Text(expected, "SettingsSaveData");
    Int32(expected, 3);
    for (const char* name : {"versionIdKey", "SoundtrackVolumeKey", "SfxVolumeKey"})
        Text(expected, name);
    // The kinds of all three members come first (0 is primitive), then one primitive type for
    // each: Int32, Single, Single.
    Append(expected, Bytes({0, 0, 0, 8, 11, 11}));
    // Has to match the library id given in the library record above.
    Int32(expected, 2);
    Int32(expected, 1);
    // Floats are stored low byte first: 0.5 is 0x3f000000 and the default sound volume 1.0 is
    // 0x3f800000. The last 11 closes the stream.
    Append(expected, Bytes({0, 0, 0, 0x3f, 0, 0, 0x80, 0x3f, 11}));
    EXPECT_EQ(bytes, expected);
}

TEST(Nrbf, NestedRecordsListsAndMapsReadBackAsAGraph) {
    std::vector<uint8_t> bytes = InventoryStream();
    nrbf::Document doc;
    nrbf::ReadStream(bytes.data(), bytes.size(), doc);
    ASSERT_NE(doc.root, nullptr);
    EXPECT_EQ(doc.root->info->name, "InventorySaveData");
    const nrbf::Node& root = *doc.root;
    // A missing name yields null here, as a negative index must not reach the values.
    auto member = [&](const char* name) -> const nrbf::Node* {
        int i = root.MemberIndex(name);
        return i < 0 ? nullptr : root.values[i].target();
    };
    ASSERT_NE(member("CurrenciesKey"), nullptr);
    const nrbf::Node& currencies = *member("CurrenciesKey");
    EXPECT_EQ(currencies.elementType.className, "InventoryCurrencyData");
    ASSERT_EQ(currencies.values.size(), 2u);
    EXPECT_EQ(currencies.values[0].kind, nrbf::Value::Kind::Reference);
    // Compares the addresses of the metadata, so an equal copy would not pass.
    EXPECT_EQ(currencies.values[1].target()->info, currencies.values[0].target()->info)
        << "the second record of a class reuses the first one's metadata";
    EXPECT_EQ(member("UnlockTagsKey")->values.size(), 2u);
    EXPECT_EQ(member("ReputationLevelRewardClaimedKey")->elementType.primitive,
              nrbf::PrimitiveType::Int32);
    EXPECT_EQ(root.info->memberTypes[root.MemberIndex("UnitsKey")].className,
              "InventoryUnitData[]");
}

TEST(Nrbf, EveryTruncationFailsCleanly) {
    std::vector<uint8_t> bytes = InventoryStream();
    // The whole stream must read first; otherwise the failures below would prove nothing about the
    // cuts.
    ASSERT_TRUE(Reads(bytes));
    // Runs from the empty stream up to one that lacks just its final byte.
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(Reads(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n))) << n;
}

TEST(Nrbf, ByteFlipsNeverCrashTheReaderOrTheRecord) {
    test::LogCapture log;  // upgrades of damaged versions log
    std::vector<uint8_t> bytes = InventoryStream();
    int failed = 0;
    // Each byte in turn is replaced by five values. Some changes leave a stream that still reads,
    // so success is allowed; the count after the loop only makes sure that refusals did occur.
    for (size_t i = 0; i < bytes.size(); ++i)
        for (int value : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            std::vector<uint8_t> copy = bytes;
            copy[i] = static_cast<uint8_t>(value);
            InventorySaveData record;
            SaveDataBinder binder;
            try {
                DeserializeFromStream(copy.data(), copy.size(), record, binder);
            } catch (const SerializationException&) {
                ++failed;
            }
        }
    EXPECT_GT(failed, 0);
}

TEST(Nrbf, HostileSizesAndReferencesAreRefused) {
    struct Case {
        const char* name;
        std::vector<uint8_t> body;
    };
    // Lays out the start shared by the array records: the type byte, the object id, then the
    // claimed length.
    auto record = [](std::initializer_list<int> head, int32_t a, int32_t b) {
        std::vector<uint8_t> out = Bytes(head);
        Int32(out, a);
        Int32(out, b);
        return out;
    };
    std::vector<Case> cases;
    cases.push_back({"primitive array longer than the stream", record({15}, 1, 0x7fffffff)});
    cases.back().body.push_back(8);
    // The null run matches the array's length exactly, so the counts agree with each other.
    // Header, body and end byte make 32 bytes that ask for 1,073,741,824 elements.
    cases.push_back({"object array of a billion nulls", record({16}, 1, 1 << 30)});
    cases.back().body.push_back(14);
    Int32(cases.back().body, 1 << 30);
    {
        std::vector<uint8_t> b = record({16}, 1, 2);
        b.push_back(13);
        b.push_back(200);  // a null run past the array's end
        cases.push_back({"null run past the end", b});
    }
    {
        std::vector<uint8_t> b = record({16}, 1, 1);
        b.push_back(9);
        Int32(b, 77);  // nothing has id 77
        cases.push_back({"reference to a missing object", b});
    }
    {
        std::vector<uint8_t> b = {1};
        Int32(b, 1);
        Int32(b, 5);  // metadata never given
        cases.push_back({"class of unknown metadata", b});
    }
    {
        std::vector<uint8_t> b = {6};
        Int32(b, 1);
        // Lengths come in groups of seven bits, lowest first: four groups of ones give 28 bits,
        // and 7 << 28 on top makes 0x7fffffff.
        Append(b, Bytes({0xff, 0xff, 0xff, 0xff, 0x07}));  // a 2 GB text
        cases.push_back({"text longer than the stream", b});
    }
    {
        std::vector<uint8_t> b = {5};
        Int32(b, 1);
        Text(b, "X");
        Int32(b, 0x7fffffff);
        cases.push_back({"member count beyond the bytes", b});
    }
    {
        std::vector<uint8_t> b;
        // Each array has one element, which is the next array, so the depth grows to 100 with ids
        // 1 to 100.
        for (int i = 0; i < 100; ++i) {
            b.push_back(16);
            Int32(b, i + 1);
            Int32(b, 1);
        }
        cases.push_back({"nesting beyond the limit", b});
    }
    {
        std::vector<uint8_t> b = {6};
        Int32(b, 1);
        Text(b, "a");
        b.push_back(6);
        Int32(b, 1);
        Text(b, "b");
        cases.push_back({"repeated object id", b});
    }
    {
        // The text carries id 1, the one the header names as root, so the root is found but is of
        // the wrong kind.
        std::vector<uint8_t> b = {6};
        Int32(b, 1);
        Text(b, "a");
        cases.push_back({"root that is not an object", b});
    }
    cases.push_back({"unknown record type", Bytes({42})});
    for (const Case& c : cases) {
        // Every body gets the same header and end byte, which leaves the body as the part under
        // test.
        std::vector<uint8_t> bytes = Header();
        Append(bytes, c.body);
        bytes.push_back(11);
        EXPECT_FALSE(Reads(bytes)) << c.name;
    }
}

// One map shared by reference among thousands of ships: a small file that would decode into
// millions of values.
TEST(Nrbf, SharedReferencesCannotMultiplyTheWork) {
    using namespace nrbf;
    Document doc;
    int32_t lib = doc.AddLibrary(SaveDataLibraryName());
    auto unitInfo = std::make_shared<ClassInfo>();
    unitInfo->name = "InventoryUnitData";
    Node* unit = doc.NewObject(unitInfo);
    {
        SerializationWriter writer(doc, *unit, lib);
        writer.AddInt32("versionIdKey", 1);
        std::map<eUnitPlayerStatType, int32_t> stats;
        // Distinct keys make the map really hold 2000 entries; repeated ones would collapse.
        for (int i = 0; i < 2000; ++i) stats[static_cast<eUnitPlayerStatType>(i)] = i;
        writer.AddMap("StatLevelKey", stats);
    }
    MemberType element;
    element.binaryType = BinaryType::Class;
    element.className = "InventoryUnitData";
    element.libraryId = lib;
    Node* units = doc.NewArray(element);
    // All 2000 elements point to the same node. Its map is written once, yet reading it again for
    // each element would give 2000 x 2000 = 4 million entries.
    units->values.assign(2000, Value::Of(unit));
    auto rootInfo = std::make_shared<ClassInfo>();
    rootInfo->name = "InventorySaveData";
    rootInfo->libraryId = lib;
    rootInfo->memberNames = {"versionIdKey", "UnitsKey"};
    MemberType version;
    version.binaryType = BinaryType::Primitive;
    version.primitive = PrimitiveType::Int32;
    MemberType list = element;
    list.className += "[]";
    // Names, types and values are parallel lists, so their order has to agree.
    rootInfo->memberTypes = {version, list};
    doc.root = doc.NewObject(rootInfo);
    doc.root->values = {Value::Int32(3), Value::Of(units)};
    std::vector<uint8_t> bytes = WriteStream(doc);
    // Shows that the file itself is small, so the refusal comes from the work it asks for.
    EXPECT_LT(bytes.size(), 100000u);

    InventorySaveData record;
    SaveDataBinder binder;
    try {
        DeserializeFromStream(bytes.data(), bytes.size(), record, binder);
        ADD_FAILURE() << "read";
    } catch (const SerializationException& e) {
        // The exact text matters: a refusal for another reason would otherwise pass as this one.
        EXPECT_STREQ(e.what(), "the stream asks for too many values");
    }
}

TEST(Nrbf, BothKindsOfNullRunFillTheirCountOfElements) {
    // Root object 1 holding an object array of six: "a", a short run of 2, a long run of 3.
    std::vector<uint8_t> bytes = Header();
    bytes.push_back(4);  // system class with members and types
    Int32(bytes, 1);
    Text(bytes, "Holder");
    Int32(bytes, 1);
    Text(bytes, "items");
    bytes.push_back(2);  // an object member
    bytes.push_back(16);
    Int32(bytes, 2);
    Int32(bytes, 6);
    bytes.push_back(6);
    Int32(bytes, 3);
    Text(bytes, "a");
    Append(bytes, Bytes({13, 2}));  // the count in one byte
    bytes.push_back(14);            // the count in four
    Int32(bytes, 3);
    bytes.push_back(11);
    nrbf::Document doc;
    nrbf::ReadStream(bytes.data(), bytes.size(), doc);
    const nrbf::Node* items = doc.root->values[0].target();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->values.size(), 6u);
    EXPECT_EQ(items->values[0].target()->text, "a");
    // One text, two nulls and three nulls make 1 + 2 + 3 = 6 elements, so indices 1 to 5 are null.
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(items->values[i].kind, nrbf::Value::Kind::Null) << i;
}

TEST(Nrbf, ReferenceCyclesAreOwnedByTheDocument) {
    // Root object 1 with one Object member referring to itself.
    std::vector<uint8_t> bytes = Header();
    bytes.push_back(4);  // system class with members and types
    Int32(bytes, 1);
    Text(bytes, "Loop");
    Int32(bytes, 1);
    Text(bytes, "self");
    bytes.push_back(2);
    // A reference to id 1 while object 1 is still being read: the link has to resolve although its
    // target is not finished.
    bytes.push_back(9);
    Int32(bytes, 1);
    bytes.push_back(11);
    nrbf::Document doc;
    nrbf::ReadStream(bytes.data(), bytes.size(), doc);
    EXPECT_EQ(doc.root->values[0].target(), doc.root);
}
}  // namespace
