// The results screen of a won battle of four captains, drawn offscreen at the phone-like and
// the reference size: every ranked captain's ship is drawn into its row's texture and the
// screen shows it. VARNHOLT_TEST_PICTURES=DIR keeps the pictures.
#include <cstdlib>

#include "engine/render/image.h"
#include "results_fixture.h"

namespace varnholt {
namespace {

struct PictureSize {
    int width, height;
};

class BattleResultsPicture : public testing::BattleResultsFixture,
                             public ::testing::WithParamInterface<PictureSize> {};

// Pixels of the image that something was drawn on.
int DrawnPixels(const engine::Image& image) {
    int drawn = 0;
    for (size_t i = 3; i < image.pixels().size(); i += 4) drawn += image.pixels()[i] > 0;
    return drawn;
}

TEST_P(BattleResultsPicture, ShowsTheRankedCaptainsWithTheirShips) {
    const PictureSize size = GetParam();
    std::string error;
    renderer = engine::Renderer::CreateOffscreen(size.width, size.height, &error);
    if (!renderer) GTEST_SKIP() << "no EGL device for offscreen rendering: " << error;
    renderer->canvasPassEvent.Subscribe(
        [](engine::CanvasDrawList& list) { engine::ui::Canvas::BuildAllDrawLists(list); });
    Start(4);
    const auto& scores = world_->battleData()->orderedUserScoreDatas();
    ASSERT_EQ(scores.size(), 4u);
    const std::string playerId = DefsServices::user()->id;
    int coins = 5;
    for (const auto& score : scores)
        if (score->userInfo().id != playerId)
            Collect(score->userInfo().id, "ItemCoinsItemInfo", coins--);
    CollectGems(playerId, 3);
    ScreenBattleResults* results = WaitForResults();
    ASSERT_NE(results, nullptr);
    for (int i = 0; i < 30; ++i) Frame();  // the last slide ends, the ships turn a little
    engine::Image picture;
    ASSERT_TRUE(renderer->Capture(picture));
    if (const char* dir = std::getenv("VARNHOLT_TEST_PICTURES"))
        picture.SavePng(std::string(dir) + "/battle-results-" + std::to_string(size.width) + "x" +
                        std::to_string(size.height) + ".png");

    const auto& cells = results->uiUserList()->userCells();
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(cells[i]->unitUIRenderer(), nullptr);
        const auto& texture = cells[i]->unitUIRenderer()->renderTexture();
        ASSERT_TRUE(texture);
        // A ship fills a good part of its picture; the rest stays clear for the row behind.
        const int drawn = DrawnPixels(*texture);
        const int all = texture->width() * texture->height();
        EXPECT_GT(drawn, all / 20) << "row " << i;
        EXPECT_LT(drawn, all * 3 / 4) << "row " << i;
    }
    EXPECT_EQ(results->uiRewardList()->cells().size(), 2u);
}

using RewardPicture = testing::BattleResultsFixture;

// The reward screen on the way from the results to the hub, when a character hands the
// completion reward over: the character, the title and the entry that popped in.
TEST_F(RewardPicture, ShowsTheCharacterHandingTheCompletionRewardOver) {
    std::string error;
    renderer = engine::Renderer::CreateOffscreen(1280, 720, &error);
    if (!renderer) GTEST_SKIP() << "no EGL device for offscreen rendering: " << error;
    renderer->canvasPassEvent.Subscribe(
        [](engine::CanvasDrawList& list) { engine::ui::Canvas::BuildAllDrawLists(list); });
    Start(1, "CharacterMentor");
    CollectGems(DefsServices::user()->id, 3);
    ScreenBattleResults* results = WaitForResults();
    ASSERT_NE(results, nullptr);
    Press(results->continueButton());
    ASSERT_TRUE(WaitForScreen(eScreenType::Reward));
    auto* reward = Current<ScreenReward>();
    for (int i = 0; i < 150 && !reward->continueButton()->gameObject()->activeSelf(); ++i) Frame();
    for (int i = 0; i < 20; ++i) Frame();  // the button has grown in
    engine::Image picture;
    ASSERT_TRUE(renderer->Capture(picture));
    if (const char* dir = std::getenv("VARNHOLT_TEST_PICTURES"))
        picture.SavePng(std::string(dir) + "/reward-1280x720.png");
    EXPECT_TRUE(reward->npcImage()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(reward->npcImage()->sprite()) << "the mentor's portrait";
    ASSERT_EQ(reward->gridDisplay()->entries().size(), 1u);
    EXPECT_TRUE(reward->gridDisplay()->entries()[0]->contentHolder()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleResultsPicture,
                         ::testing::Values(PictureSize{1280, 720}, PictureSize{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace varnholt
