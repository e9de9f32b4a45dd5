/*
 * Follows the reference counts of a catalogue while handles load, move, reset and go out of scope.
 * A handle stands for one reference: moving it passes the reference on without changing the count,
 * and giving it up lowers the count. The second test turns to handles that hold nothing, because
 * the load failed or the catalogue is gone. Both tests end by checking that nothing was logged.
 */
#include "engine/assets/asset_handle.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/log_capture.h"
#include "test_types.h"

using namespace engine;

namespace {

TEST(AssetHandleTest, HoldsOneReferenceAndGivesItBackWhenItGoes) {
    test::LogCapture log;
    AssetCatalogue catalogue{test::DataDir("assets")};
    {
        auto crew = AssetHandle<TextAsset>::Load(catalogue, "CrewInfo");
        ASSERT_TRUE(crew.valid());
        EXPECT_EQ(crew->address(), "CrewInfo");
        EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 1);
        AssetHandle<TextAsset> moved = std::move(crew);
        EXPECT_FALSE(crew.valid());
        // This Load takes a second reference of its own, which the next line must release by hand
        // to bring the count back to 1.
        EXPECT_EQ(moved.get(), catalogue.Load<TextAsset>("CrewInfo"));
        catalogue.Release(moved.get());
        EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 1);
        // Taking another handle's asset gives the one held before back.
        auto general = AssetHandle<TextAsset>::Load(catalogue, "GeneralTextInfo");
        EXPECT_EQ(catalogue.ReferenceCount("GeneralTextInfo"), 1);
        // The assignment drops general's own asset, so GeneralTextInfo falls to 0, while CrewInfo
        // only changes hands and stays at 1.
        general = std::move(moved);
        EXPECT_EQ(catalogue.ReferenceCount("GeneralTextInfo"), 0);
        EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 1);
        general.Reset();
        EXPECT_FALSE(general.valid());
        EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 0);
        // Left alive on purpose: the end of the scope has to return this reference, which the
        // checks after it confirm.
        auto again = AssetHandle<TextAsset>::Load(catalogue, "CrewInfo");
        EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 1);
    }
    EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 0);
    EXPECT_EQ(catalogue.loadedCount(), 0u);
    EXPECT_TRUE(log.lines.empty());
}

TEST(AssetHandleTest, AFailedLoadIsInvalidAndAHandleMayOutliveItsCatalogue) {
    test::LogCapture log;
    // Declared outside the inner scope so that it is still there after the catalogue is destroyed.
    AssetHandle<TextAsset> kept;
    {
        AssetCatalogue catalogue{test::DataDir("assets")};
        EXPECT_FALSE(AssetHandle<TextAsset>::Load(catalogue, "NoSuchThing").valid());
        // The wrong kind holds nothing either.
        EXPECT_FALSE(AssetHandle<TemplateAsset>::Load(catalogue, "CrewInfo").valid());
        EXPECT_EQ(catalogue.ReferenceCount("CrewInfo"), 0);
        kept = AssetHandle<TextAsset>::Load(catalogue, "CrewInfo");
        ASSERT_TRUE(kept.valid());
    }
    // The catalogue's assets went with it: the handle holds nothing and gives nothing back.
    EXPECT_FALSE(kept.valid());
    EXPECT_EQ(kept.get(), nullptr);
    // Resetting after the catalogue is gone must do nothing and log nothing.
    kept.Reset();
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
