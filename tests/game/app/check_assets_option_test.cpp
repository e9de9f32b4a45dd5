/*
 * Feeds argument lists to the command-line parser and checks the resulting action, options and
 * exit code. The two content options differ in one rule: --check-assets may stand alone, while
 * --assets must be followed by a folder name that is not empty.
 */
#include <gtest/gtest.h>

#include "game/app/CommandLine.h"

using namespace varnholt;

TEST(CheckAssetsOption, FolderIsOptional) {
    auto plain = ParseCommandLine({"--check-assets"});
    EXPECT_EQ(plain.action, CommandLineResult::Action::Run);
    EXPECT_TRUE(plain.options.checkAssets);
    EXPECT_EQ(plain.options.checkAssetsDir, "");

    auto withDir = ParseCommandLine({"--check-assets", "some/dir", "--headless"});
    EXPECT_TRUE(withDir.options.checkAssets);
    EXPECT_EQ(withDir.options.checkAssetsDir, "some/dir");
    EXPECT_TRUE(withDir.options.headless);

    // An argument that is itself an option is not taken as the folder, so --headless keeps its own
    // meaning.
    auto followed = ParseCommandLine({"--check-assets", "--headless"});
    EXPECT_EQ(followed.options.checkAssetsDir, "");
    EXPECT_TRUE(followed.options.headless);
    // Options with a required argument still demand it.
    EXPECT_EQ(ParseCommandLine({"--frames"}).exitCode, 2);
    EXPECT_NE(CommandLineUsage().find("--check-assets [DIR]"), std::string::npos);
}

TEST(AssetsOption, NamesTheContentFolder) {
    auto named = ParseCommandLine({"--assets", "/opt/content", "--headless"});
    EXPECT_EQ(named.action, CommandLineResult::Action::Run);
    EXPECT_EQ(named.options.assetsDir, "/opt/content");
    EXPECT_EQ(ParseCommandLine({}).options.assetsDir, "");
    // A missing value and an empty one are refused alike, with exit code 2.
    EXPECT_EQ(ParseCommandLine({"--assets"}).exitCode, 2);
    EXPECT_EQ(ParseCommandLine({"--assets", ""}).exitCode, 2);
}
