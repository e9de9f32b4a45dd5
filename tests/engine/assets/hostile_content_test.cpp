// Content files that are something else than a file of the content folder: each load ends
// (bounded in time) with a clear error naming the file, and nothing outside is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/catalogue.h"
#include "engine/render/image.h"
#include "engine/render/render_assets.h"
#include "support/bounded.h"
#include "support/hostile_files.h"
#include "support/log_capture.h"

using namespace engine;
using test::eHostileKind;

namespace {

// One row of the suite: which of the two good files is replaced, by what, and the text its error
// must contain.
struct ContentCase {
    const char* file;  // in the content folder
    eHostileKind kind;
    const char* fragment;  // of the error; empty when the file's bytes are merely not content
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// of a failing case.
void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.file << " as a " << test::NameOf(c.kind);
}

// Builds a fresh folder with two loadable assets for each case, so that the planted file is the
// one thing wrong with it.
class HostileContent : public ::testing::TestWithParam<ContentCase> {
protected:
    void SetUp() override {
        RegisterTextureAssetKind();
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/varnholt-content-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        std::filesystem::create_directories(dir + "/defs");
        // The temporary stream closes at the end of the statement, so the index is complete on
        // disk before the next step.
        std::ofstream(dir + "/index.json")
            << R"({"assets": [{"address": "Table", "path": "defs/table.json"},)"
            << R"( {"address": "Icon", "path": "defs/icon.png"}]})";
        std::ofstream(dir + "/defs/table.json") << R"({"rows": [1, 2, 3]})";
        ASSERT_TRUE(Image(2, 2, Color::white()).SavePng(dir + "/defs/icon.png"));
    }
    // remove_all deletes a symbolic link itself and does not follow it, so cleaning up leaves the
    // victim alone.
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string dir;
    test::Victim victim;
};

TEST_P(HostileContent, IsRefusedWithAClearErrorAndNoHang) {
    const ContentCase& c = GetParam();
    std::string path = dir + "/defs/" + c.file;
    // A non-empty answer is the reason why this kind of file could not be planted here; the case
    // is then skipped, not failed.
    std::string why = test::Plant(c.kind, path, victim);
    if (!why.empty()) GTEST_SKIP() << why;
    // The code is 0 for the wanted outcome, an entry that is found but refuses to load. A missing
    // entry gives 1, just as a successful load does, so a broken index cannot pass for a refusal.
    test::BoundedResult result = test::RunBounded([&](std::string& error) {
        test::LogCapture log;
        AssetCatalogue catalogue(dir);
        // Wrapping the literal in std::string compares the text; two char pointers would compare
        // addresses.
        const AssetEntry* entry =
            catalogue.Find(c.file == std::string("table.json") ? "Table" : "Icon");
        return entry && !catalogue.LoadEntry(*entry, &error) ? 0 : 1;
    });
    // This must come first and stop the test: after a hang there is no report worth checking.
    ASSERT_NE(result.code, test::kHung) << "the read blocked";
    EXPECT_EQ(result.code, 0) << "the load went through";
    // rfind with position 0 can match at the start alone, so this asks whether the report begins
    // with the path.
    EXPECT_EQ(result.report.rfind(path + ": ", 0), 0u) << result.report;
    // An empty fragment is found at position 0, so the hard link rows accept whatever wording
    // follows the path.
    EXPECT_NE(result.report.find(c.fragment), std::string::npos) << result.report;
    EXPECT_EQ(result.report.find('\n'), std::string::npos) << "one line";
    EXPECT_TRUE(victim.untouched());
}

// Two files times six kinds gives twelve cases, so both the text and the image loader meet the
// same obstacles.
std::vector<ContentCase> AllCases() {
    std::vector<ContentCase> cases;
    for (const char* file : {"table.json", "icon.png"}) {
        cases.push_back({file, eHostileKind::SymbolicLink, "leads out of the content folder"});
        cases.push_back({file, eHostileKind::HardLink, ""});
        cases.push_back({file, eHostileKind::Fifo, "not a regular file"});
        cases.push_back({file, eHostileKind::Directory, "not a regular file"});
        cases.push_back({file, eHostileKind::Device, "not a regular file"});
        cases.push_back({file, eHostileKind::HugeSparseFile, "larger than"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileContent, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<ContentCase>& info) {
                             // GoogleTest allows no dots in a parameter name, and the file names
                             // have one, so the joined text goes through CaseName.
                             return test::CaseName(std::string(info.param.file) + "_" +
                                                   test::NameOf(info.param.kind));
                         });

// Links are fine while they stay inside the folder; the index itself is read the same way.
TEST(ContentLinks, InsideTheFolderAreFollowedAndTheIndexIsCheckedToo) {
    char pattern[] = "/tmp/varnholt-content-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    std::filesystem::create_directories(dir + "/real");
    std::ofstream(dir + "/real/table.json") << R"({"rows": []})";
    // A relative target is resolved from the folder that holds the link, so "real" leads to
    // dir/real and stays inside.
    std::filesystem::create_directory_symlink("real", dir + "/linked");
    std::ofstream(dir + "/index.json")
        << R"({"assets": [{"address": "Table", "path": "linked/table.json"}]})";
    {
        test::LogCapture log;
        AssetCatalogue catalogue(dir);
        EXPECT_NE(catalogue.Load<TextAsset>("Table"), nullptr);
        EXPECT_TRUE(log.lines.empty());
    }
    test::Victim victim;
    // The old index has to go first, since create_symlink fails when the name is already taken.
    std::filesystem::remove(dir + "/index.json");
    std::filesystem::create_symlink(victim.path(), dir + "/index.json");
    {
        test::LogCapture log;
        AssetCatalogue catalogue(dir);
        // The index is read by the constructor, so the refusal shows without loading an asset.
        EXPECT_FALSE(catalogue.indexOk());
        EXPECT_TRUE(log.Contains(dir + "/index.json: leads out of the content folder"));
    }
    EXPECT_TRUE(victim.untouched());
    std::filesystem::remove_all(dir);
}

}  // namespace
