// The team's star bar built from its shipped template: markers along the bar at their
// requirements, the two fills, and stars that never empty again.
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/AssetKinds.h"
#include "game/app/AssetLoader.h"
#include "game/setup/GameTypes.h"
#include "game/ui/UIStarScoreBar.h"
#include "game/ui/UIStarScoreBarMarker.h"

namespace varnholt {
namespace {

// Each test gets its own world and bar. A fatal assertion in SetUp keeps the test body from
// running, so the tests can use the bar pointer unchecked.
class StarScoreBar : public ::testing::Test {
protected:
    void SetUp() override {
        // The scope lasts until SetUp returns, so the whole template is instantiated inside it.
        engine::World::ConstructionScope scope(world);
        bar = AssetLoader::InstantiateObject<UIStarScoreBar>("UI/StarScoreBar");
        ASSERT_NE(bar, nullptr);
    }
    std::vector<bool> Filled() const {
        std::vector<bool> filled;
        for (const auto& marker : bar->markers()) filled.push_back(marker->isFilled());
        return filled;
    }

    // The comma expression runs both registrations while members are initialised. Members
    // initialise in declaration order, so the kinds and types are known before the catalogue opens
    // and before SetUp instantiates the template.
    bool registered = (RegisterAssetKinds(), RegisterGameTypes(), true);
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    UIStarScoreBar* bar = nullptr;
};

TEST_F(StarScoreBar, MarkersStandAlongTheBarAtTheirShareOfTheLastStar) {
    bar->SetUpMarkers({100, 250, 500});
    ASSERT_EQ(bar->markers().size(), 3u);
    auto* holder = bar->markers()[0]->rectTransform()->parentRectTransform();
    ASSERT_NE(holder, nullptr);
    // A width of zero would make every expected position zero and let the loop below pass without
    // proving anything.
    const float width = holder->rect().width;
    ASSERT_GT(width, 0);
    // Each requirement divided by the last one: 100/500, 250/500 and 500/500.
    const float expected[] = {0.2f, 0.5f, 1.0f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(bar->markers()[i]->rectTransform()->anchoredPosition().x,
                        width * expected[i]);
        EXPECT_EQ(bar->markers()[i]->rectTransform()->parentRectTransform(), holder);
    }
    EXPECT_EQ(Filled(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(bar->scoreText()->text(), "0");
}

TEST_F(StarScoreBar, StarsFillOnceAndStayFilledWhenTheScoreDrops) {
    bar->SetUpMarkers({100, 250, 500});
    bar->SetScore(300);
    // The score fill follows the score itself, 300/500, while the full image stops at the last
    // star reached, 250/500.
    EXPECT_FLOAT_EQ(bar->fillImage()->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(bar->fullImage()->fillAmount(), 0.5f);
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, false}));
    // The index counts from zero, so 1 is the second star.
    EXPECT_EQ(bar->lastMarkerIndex(), 1);
    bar->SetScore(200);
    EXPECT_FLOAT_EQ(bar->fillImage()->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(bar->fullImage()->fillAmount(), 0.5f);
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, false}));
    // Three times the last requirement: the full image still ends at 1, and the label groups its
    // thousands.
    bar->SetScore(1500);
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, true}));
    EXPECT_FLOAT_EQ(bar->fullImage()->fillAmount(), 1.0f);
    EXPECT_EQ(bar->scoreText()->text(), "1,500");
}

}  // namespace
}  // namespace varnholt
