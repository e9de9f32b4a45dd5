/*
 * Runs the asset checker over one fixture folder with three sets of options and compares its
 * counters with the errors it logs. The first test takes the full table rules, the second the
 * default options, and the third the full rules with a list file of the wrong shape. The log
 * capture is opened before the check, because the error lines are part of the result.
 */
#include "engine/assets/check.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "test_types.h"

namespace {
engine::AssetCheckOptions ShipTableNames() {
    engine::AssetCheckOptions options;
    options.tablesFolder = "tables/";
    options.namedAddresses = {{"flag", {"Small", "Large"}}, {"portrait", {"Picture"}}};
    options.awaitedFile = "awaited.json";
    return options;
}

TEST(CheckAssets, EveryAddressATableNamesResolvesOrIsAwaited) {
    test::LogCapture log;
    engine::AssetCheckResult result =
        engine::CheckAssets(test::DataDir("assets_named"), ShipTableNames());
    EXPECT_EQ(result.assets, 5);
    EXPECT_EQ(result.awaited, 3);
    // The whole list is compared, so the order of the lines counts and a further error would fail
    // the test. The fault count below is the number of these lines.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  test::DataDir("assets_named") +
                      "/tables/ShipTable.json: /rig/0/sail: no asset 'Sail' in the catalogue",
                  test::DataDir("assets_named") + "/awaited.json: no table names 'Ghost'",
                  test::DataDir("assets_named") +
                      "/awaited.json: 'Hull' exists now: take it off the list"}));
    EXPECT_EQ(result.faults, 3);
}

TEST(CheckAssets, WithoutTableRulesNamesAreNotLookedAt) {
    test::LogCapture log;
    engine::AssetCheckResult result = engine::CheckAssets(test::DataDir("assets_named"));
    EXPECT_EQ(result.faults, 1);  // the awaited file is just a file the index does not list
    EXPECT_TRUE(log.Contains("awaited.json: not listed in index.json"));
}

TEST(CheckAssets, AnAwaitedFileOfAnotherShapeIsAFault) {
    test::LogCapture log;
    engine::AssetCheckOptions options = ShipTableNames();
    // This file exists but has no list at /addresses, so nothing counts as awaited and FlagLarge,
    // excused in the first test, becomes a fault.
    options.awaitedFile = "art/Hull.json";
    engine::AssetCheckResult result = engine::CheckAssets(test::DataDir("assets_named"), options);
    EXPECT_TRUE(log.Contains("Hull.json: /addresses: expected an array of addresses"));
    EXPECT_EQ(result.awaited, 0);
    // The file, Sail, FlagLarge, and awaited.json now a file the index does not list.
    EXPECT_EQ(result.faults, 4);
}
}  // namespace
