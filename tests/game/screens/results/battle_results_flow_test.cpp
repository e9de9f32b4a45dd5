// A plunder battle's end, headless: the battle ends, the results screen closes it (world gone,
// gold and completion reward given, completion reported), shows the ranking and the gains, and
// its continue button, pressed by a touch, leads to the hub with the gold in the written
// inventory record.
#include "results_fixture.h"

namespace varnholt {
namespace {

using BattleResultsFlow = testing::BattleResultsFixture;

TEST_F(BattleResultsFlow, TheFirstOfTwoIsMvpAndContinueLeadsToTheHubWithTheGoldSaved) {
    Start(2);
    const std::string playerId = DefsServices::user()->id;
    CollectGems(playerId, 3);  // 300: past the last star at once
    ASSERT_EQ(world_->worldStatus(), eScreenWorldStatus::Ended);
    ScreenBattleResults* results = WaitForResults();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::WorldPlunder))
        << "the results screen stands alone once the battle is closed";

    // Rate 1, rounding 10: 300 gold, doubled for the MVP; then the completion reward.
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId), 600);
    const auto& cells = results->uiRewardList()->cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->count()->text(), "+600");
    EXPECT_TRUE(MvpShown(cells[0]->mvpTab()));
    EXPECT_EQ(cells[1]->count()->text(), "+50");
    EXPECT_FALSE(MvpShown(cells[1]->mvpTab()));

    const auto& users = results->uiUserList()->userCells();
    ASSERT_GE(users.size(), 2u);
    EXPECT_EQ(users[0]->score()->text(), "300");
    EXPECT_TRUE(MvpShown(users[0]->mvpTab()));
    EXPECT_FALSE(MvpShown(users[1]->mvpTab()));
    EXPECT_EQ(users[0]->backgroundImage()->sprite(), users[0]->playerBackgroundSprite());
    EXPECT_NE(users[1]->backgroundImage()->sprite(), users[1]->playerBackgroundSprite());
    ASSERT_NE(users[0]->unitUIRenderer(), nullptr) << "each row shows its captain's ship";
    EXPECT_EQ(users[0]->unitIcon()->texture(), users[0]->unitUIRenderer()->renderTexture());
    for (size_t i = 2; i < users.size(); ++i) EXPECT_FALSE(users[i]->isUserSet());

    const auto& markers = results->uiStarScoreBar()->markers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_TRUE(markers[0]->isFilled() && markers[1]->isFilled());
    // The test's own battle is not in the battle table, so its save record cannot count the
    // completion; the report of it says what was marked.
    EXPECT_EQ(CompletionReports(), 1);
    EXPECT_FALSE(results->presentedReward()) << "no character hands this reward over";

    Press(results->continueButton());
    for (int i = 0; i < 300 && !(Current<ScreenBase>() &&
                                 Current<ScreenBase>()->screenType() == eScreenType::Hub &&
                                 !App::screen()->isBusy());
         ++i)
        loop.RunFrame();
    ASSERT_NE(Current<ScreenBase>(), nullptr);
    EXPECT_EQ(Current<ScreenBase>()->screenType(), eScreenType::Hub);
    EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::BattleResults));
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId), 600);
    EXPECT_FALSE(DefsServices::inventory()->isMarkedForSave());
    std::unique_ptr<InventorySaveData> saved;
    ASSERT_EQ(SaveData::Load("Inventory.dat", saved), eSaveDataLoadState::Loaded);
    int savedGold = 0;
    for (const auto& currency : saved->currencies)
        if (currency.id() == InventoryDefs::kCurrencyGoldId) savedGold = currency.amount;
    EXPECT_EQ(savedGold, 600) << "the gold reached the file";
}

// A completion reward that a character hands over is presented on the reward screen on the way
// to the hub: only that reward, its entries popping in, continue last.
TEST_F(BattleResultsFlow, ARewardHandedOverByACharacterIsPresentedBeforeTheHub) {
    Start(1, "CharacterMentor");
    CollectGems(DefsServices::user()->id, 3);
    ScreenBattleResults* results = WaitForResults();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->presentedReward());
    Press(results->continueButton());
    ASSERT_TRUE(WaitForScreen(eScreenType::Reward));
    auto* reward = Current<ScreenReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::BattleResults));
    EXPECT_EQ(reward->titleText()->text(), "Battle Won!");
    EXPECT_TRUE(reward->npcImage()->gameObject()->activeSelf()) << "the mentor hands it over";
    const auto& entries = reward->gridDisplay()->entries();
    ASSERT_EQ(entries.size(), 1u) << "the gold of the team score is not part of it";
    EXPECT_EQ(entries[0]->value()->text(), "+50");
    EXPECT_FALSE(entries[0]->contentHolder()->activeSelf());
    for (int i = 0; i < 120 && !reward->continueButton()->gameObject()->activeSelf(); ++i) Frame();
    EXPECT_TRUE(entries[0]->contentHolder()->activeSelf());
    ASSERT_TRUE(reward->continueButton()->gameObject()->activeSelf());
    for (int i = 0; i < 15; ++i) Frame();  // the button scales in
    Press(reward->continueButton());
    EXPECT_TRUE(WaitForScreen(eScreenType::Hub));
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId), 300)
        << "presenting the reward gives nothing again";
}

TEST_F(BattleResultsFlow, APlayerAloneIsNeverMvp) {
    Start(1);
    CollectGems(DefsServices::user()->id, 3);
    ScreenBattleResults* results = WaitForResults();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId), 300);
    const auto& cells = results->uiRewardList()->cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->count()->text(), "+300");
    EXPECT_FALSE(MvpShown(cells[0]->mvpTab()));
    EXPECT_FALSE(MvpShown(results->uiUserList()->userCells()[0]->mvpTab()));
}

}  // namespace
}  // namespace varnholt
