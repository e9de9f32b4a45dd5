/*
 * Checks how one content folder is picked from up to four places, the option, the variable, the
 * installed folder and the build tree, and how asset paths are then joined to the folder in use.
 * The fixture builds a real temporary tree in which each of these places is usable, and the tests
 * blank or redirect entries of Places before handing them to Choose. Choose answers with a folder
 * or an error, the other one staying empty. The folder given to SetFolder outlasts the call, so
 * the test that sets it ends by setting it back to empty.
 */
#include "engine/system/content_root.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::ContentRoot::Choose;
using engine::ContentRoot::Places;

class ContentRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/varnholt-content-root-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        for (const char* folder : {"option", "variable", "prefix/share/varnholt/assets", "build"})
            Content(dir / folder);
        // The third entry is the path of the program, not of a content folder. Choose goes from
        // prefix/bin/varnholt to prefix/share/varnholt/assets, and the program file itself is
        // never created here.
        all = {S("option"), S("variable"), S("prefix/bin/varnholt"), S("build")};
    }
    void TearDown() override { fs::remove_all(dir); }
    static void Content(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "index.json") << "{\"assets\": []}";
    }
    std::string S(const char* relative) const { return (dir / relative).string(); }

    fs::path dir;
    Places all;
};

// Each case blanks or spoils one more of the leading places, so the next one has to win. Nothing
// exists under "elsewhere", so that executable has no installed content and the build tree is
// taken.
TEST_F(ContentRootTest, TheMostExplicitUsablePlaceWins) {
    const std::string installed = S("prefix/share/varnholt/assets");
    struct Case {
        const char* name;
        Places places;
        std::string chosen;
    } cases[] = {
        {"option", all, S("option")},
        {"variable", {"", all.variable, all.executable, all.buildTree}, S("variable")},
        {"installed", {"", "", all.executable, all.buildTree}, installed},
        {"build tree", {"", "", S("elsewhere/bin/varnholt"), all.buildTree}, S("build")},
        {"build tree of an unknown executable", {"", "", "", all.buildTree}, S("build")},
    };
    for (const Case& c : cases) {
        auto choice = Choose(c.places);
        EXPECT_EQ(choice.folder, c.chosen) << c.name;
        EXPECT_EQ(choice.error, "") << c.name;
    }
}

// A folder named by the option or the variable ends the search even when it is missing: the first
// two cases fail although the later places are usable. The installed place is derived, not named,
// so a miss there goes on to the build tree and the error lists both. An empty build tree is left
// out of the message.
TEST_F(ContentRootTest, ANamedFolderIsFinalAndAMissingOneSaysWhereItLooked) {
    struct Case {
        Places places;
        std::string error;
    } cases[] = {
        {{S("nowhere"), all.variable, all.executable, all.buildTree},
         "looked in '" + S("nowhere") + "' (--assets)"},
        {{"", S("nowhere"), all.executable, all.buildTree},
         "looked in '" + S("nowhere") + "' (VARNHOLT_ASSETS)"},
        {{"", "", S("elsewhere/bin/varnholt"), S("gone")},
         "looked in '" + S("elsewhere/share/varnholt/assets") + "' (installed) and '" + S("gone") +
             "' (build tree)"},
        {{"", "", S("elsewhere/bin/varnholt"), ""},
         "looked in '" + S("elsewhere/share/varnholt/assets") + "' (installed)"},
    };
    for (const Case& c : cases) {
        auto choice = Choose(c.places);
        EXPECT_EQ(choice.folder, "");
        EXPECT_EQ(choice.error, "no readable content folder (index.json): " + c.error);
        EXPECT_EQ(choice.error.find('\n'), std::string::npos);
    }
    // With no place given at all there is still an error to show.
    EXPECT_NE(Choose({}).error, "");
}

TEST_F(ContentRootTest, AFolderCountsOnlyWithAReadableIndex) {
    fs::create_directories(dir / "empty");
    // An index.json that merely exists is not enough, since a directory of that name cannot be
    // read as a file.
    fs::create_directories(dir / "odd/index.json");  // a folder, not a file
    for (const char* folder : {"empty", "odd"})
        EXPECT_EQ(Choose({S(folder), "", "", ""}).folder, "") << folder;
}

TEST_F(ContentRootTest, ARelativeFolderBecomesAbsoluteAndPathsJoinIt) {
    // The working directory belongs to the whole process, so it is put back before the checks.
    fs::path cwd = fs::current_path();
    fs::current_path(dir);
    auto choice = Choose({"./option/", "", "", ""});
    fs::current_path(cwd);
    // The leading "./" is dropped and the trailing slash is kept.
    EXPECT_EQ(choice.folder, S("option/"));

    // Without a folder, Path gives an empty string and not a path relative to the working
    // directory.
    engine::ContentRoot::SetFolder("");
    EXPECT_EQ(engine::ContentRoot::Path("audio/MasterMixer.json"), "");
    engine::ContentRoot::SetFolder(S("option"));
    EXPECT_EQ(engine::ContentRoot::Path("audio/MasterMixer.json"),
              S("option") + "/audio/MasterMixer.json");
    engine::ContentRoot::SetFolder("");
}

TEST(ContentRootOfThisRun, ReadsTheVariableAndKnowsItsBuildTree) {
    setenv("VARNHOLT_ASSETS", "/from/the/variable", 1);
    Places places = engine::ContentRoot::ForThisRun("/from/the/option");
    // Removed right after the call, so that the last check of this test sees the variable unset.
    unsetenv("VARNHOLT_ASSETS");
    EXPECT_EQ(places.option, "/from/the/option");
    EXPECT_EQ(places.variable, "/from/the/variable");
    EXPECT_EQ(fs::path(places.executable).filename(), "engine_system_tests");
    // This binary lives in the build tree, so the sources' content is its last resort.
    EXPECT_EQ(places.buildTree, VARNHOLT_ASSETS_DIR);
    EXPECT_EQ(engine::ContentRoot::ForThisRun("").variable, "");
}

}  // namespace
