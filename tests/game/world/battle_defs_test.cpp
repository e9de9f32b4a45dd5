// The battle table over a small content folder: lookups, the next battle, the marks of a start
// and a completion, the plunder rules and the score records.
#include <gtest/gtest.h>

#include "game/defs/defs_fixture.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/DebugSaveData.h"
#include "game/world/BattleDefs.h"
#include "game/world/BattlePlunderData.h"
#include "game/world/ScreenWorldInitialiseData.h"

namespace varnholt {
namespace {

// Gives the tests shorthand for playing a battle through and for asking which comes next; the
// content and the save data come from the base fixture.
class BattleTable : public defstest::DefsTest {
protected:
    // Starts the battle before completing it, as a played one would be. The numbers stand for one
    // user in first place, with no score for team or player and no deaths.
    void Complete(const std::string& id) {
        BattleDefs::MarkBattleStart(id);
        BattleDefs::MarkBattleComplete(id, 1, 1, 0, 0, 0);
    }
    // Turns a missing battle into an empty string, so that results can be compared and gathered in
    // a set without a null check.
    std::string NextId() {
        const BattleInfo* next = BattleDefs::GetNextBattleInfo();
        return next ? next->id() : "";
    }
};

TEST_F(BattleTable, LoadsBothCollectionsAndTheirKinds) {
    ASSERT_TRUE(BattleDefs::isLoaded());
    const BattleInfo* one = BattleDefs::GetBattleInfo("BattleOne");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->battleType(), eBattleType::Plunder);
    EXPECT_EQ(one->worldScreenType(), eScreenType::WorldPlunder);
    // The lookup returns the common base type; the cast proves that the record was loaded as the
    // plunder kind, which alone has the stars and the end condition.
    auto* plunder = dynamic_cast<const BattlePlunderInfo*>(one);
    ASSERT_NE(plunder, nullptr);
    EXPECT_EQ(plunder->GetBiggestStarScoreRequirement(), 50);
    EXPECT_EQ(plunder->endCondition(), eBattlePlunderEndCondition::CollectedAllStars);
    EXPECT_TRUE(BattleDefs::IsBattleIdValid("BattlePoolB"));
    // Exact and case-sensitive.
    EXPECT_FALSE(BattleDefs::IsBattleIdValid("battleone"));
    EXPECT_FALSE(BattleDefs::IsBattleIdValid(""));
    EXPECT_EQ(BattleDefs::info().tutorialAnalyticBattleInfo()->id(), "BattleTwo");
}

TEST_F(BattleTable, NextIsTheFirstOnboardingBattleNotCompletedThenThePool) {
    EXPECT_EQ(NextId(), "BattleOne");
    BattleDefs::MarkBattleStart("BattleOne");
    EXPECT_EQ(NextId(), "BattleOne") << "started is not completed";
    BattleDefs::MarkBattleComplete("BattleOne", 1, 1, 0, 0, 0);
    EXPECT_EQ(NextId(), "BattleTwo");
    Complete("BattleTwo");
    std::set<std::string> drawn;
    // Pool battles are drawn at random. If both are equally likely, 40 draws miss one of them
    // about once in 500 billion runs.
    for (int i = 0; i < 40; ++i) drawn.insert(NextId());
    // Comparing the whole set also shows that no completed onboarding battle came up again in
    // these draws.
    EXPECT_EQ(drawn, (std::set<std::string>{"BattlePoolA", "BattlePoolB"}));

    // The debug mode answer is put in place before the load, whose data the rest of the test
    // needs.
    SaveDataController::SetDebugModeQuery([] { return true; });
    saveData->LoadDebug();
    ASSERT_NE(saveData->debug(), nullptr);
    saveData->debug()->battleGeneralPoolIsolationList = {"BattlePoolB"};
    // The isolation list narrows the pool to its one entry. An even draw from both battles would
    // pass ten times running about once in a thousand.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(NextId(), "BattlePoolB");
}

TEST_F(BattleTable, MarksCountSaveAndReport) {
    BattleDefs::MarkBattleStart("BattlePoolA");
    BattleDefs::MarkBattleStart("BattlePoolB");
    BattleSaveData* battles = saveData->battle();
    EXPECT_TRUE(battles->isMarkedForSave());
    EXPECT_TRUE(log.Contains("Battle Start {Battle Id: BattlePoolB}"));
    // The property counts starts over all battles, one each here, not the starts of a single
    // battle.
    EXPECT_TRUE(log.Contains("user property Battle Start Count = 2"));
    BattleDefs::MarkBattleComplete("BattlePoolA", 3, 2, 120, 40, 1);
    EXPECT_EQ(battles->GetBattleData("BattlePoolA")->completedCount, 1);
    // PoolB has a record from its start, but completing PoolA must not touch it.
    EXPECT_EQ(battles->GetBattleData("BattlePoolB")->completedCount, 0);
    // The report lists its values by name and not in the order of the call, which passes users,
    // position, team score, player score and deaths: 3, 2, 120, 40, 1.
    EXPECT_TRUE(
        log.Contains("Battle Complete {Battle Id: BattlePoolA, Leaderboard Position: 2, Player "
                     "Deaths: 1, Player Score: 40, Team Score: 120, User Count: 3}"));
}

TEST_F(BattleTable, PlunderRulesLookUpByRecord) {
    auto* rules = dynamic_cast<const BattleRulesetPlunderInfo*>(
        BattleDefs::GetRulesetInfo(eBattleType::Plunder));
    ASSERT_NE(rules, nullptr);
    // A battle type without rules gives null, so callers have to check before they use the result.
    EXPECT_EQ(BattleDefs::GetRulesetInfo(eBattleType::Raid), nullptr);
    const auto* npc = InfoAssets::Get<UnitNpcInfo>("NpcAUnitNpcInfo");
    ASSERT_NE(rules->GetDropTable(npc), nullptr);
    EXPECT_EQ(rules->GetDropTable(npc)->dropAmountMax, 2);
    // A null record is allowed and simply has no drop table.
    EXPECT_EQ(rules->GetDropTable(nullptr), nullptr);
    EXPECT_EQ(rules->GetScoreCountForItem(InfoAssets::Get<ItemInfo>("ItemBItemInfo")), 25);
    // An item without a score counts as 0 and is not an error.
    EXPECT_EQ(rules->GetScoreCountForItem(InfoAssets::Get<ItemInfo>("ItemCItemInfo")), 0);
    EXPECT_FLOAT_EQ(rules->ScoreToGoldConversionRate(), 0.5f);
    EXPECT_EQ(rules->ScoreToGoldConversionRounding(), 5);
}

// Makes users that differ in nothing but their id, so the order of the scores can be read from the
// ids alone.
std::vector<UserInfo> Users(std::initializer_list<const char*> ids) {
    std::vector<UserInfo> users;
    for (const char* id : ids) users.emplace_back(id, id, "ShipA", 1, 1, "WeaponA", 1, "", 1);
    return users;
}

std::vector<std::string> Order(const BattlePlunderData& data) {
    std::vector<std::string> ids;
    for (const auto& s : data.orderedUserScoreDatas()) ids.push_back(s->userInfo().id);
    return ids;
}

TEST_F(BattleTable, ScoresSortHighestFirstAndKeepTiesInTheirOrder) {
    auto* info = dynamic_cast<const BattlePlunderInfo*>(BattleDefs::GetBattleInfo("BattlePoolA"));
    auto screenData = std::dynamic_pointer_cast<ScreenWorldPlunderInitialiseData>(
        info->GetWorldScreenInitialiseData(Users({"a", "b", "c", "d"})));
    ASSERT_NE(screenData, nullptr);
    BattlePlunderData& data = *screenData->battleData();
    EXPECT_EQ(data.rulesetInfo(), BattleDefs::GetRulesetInfo(eBattleType::Plunder));
    // Everybody starts level at 0, so the order is the one in which the users were passed in.
    EXPECT_EQ(Order(data), (std::vector<std::string>{"a", "b", "c", "d"}));

    // The steps build on one another, with order and team giving the state after each. The amounts
    // are 10 for c, 10 for d, 25 for b and 15 more for d, which makes the team's final 60.
    struct Step {
        const char* user;
        int amount;
        std::vector<std::string> order;
        int team;
    } steps[] = {
        {"c", 10, {"c", "a", "b", "d"}, 10},
        {"d", 10, {"c", "d", "a", "b"}, 20},   // a tie keeps the earlier scorer first
        {"a", 0, {"c", "d", "a", "b"}, 20},    // a kind without a value still re-sorts
        {"zz", 99, {"c", "d", "a", "b"}, 20},  // not in the battle: nothing changes
        {"b", 25, {"b", "c", "d", "a"}, 45},
        {"d", 15, {"b", "d", "c", "a"}, 60},  // equal to b's 25: b stays ahead
    };
    for (const Step& step : steps) {
        // The amount is added to what the user already has: d gets 10 and later 15, and ends level
        // with b at 25.
        data.SetScoreForUser(step.user, step.amount);
        EXPECT_EQ(Order(data), step.order) << step.user << " +" << step.amount;
        EXPECT_EQ(data.teamScore(), step.team);
    }
    // Positions count from 1, so d in second place gives 2 and the 0 below is free to mean not
    // ranked.
    EXPECT_EQ(data.GetScorePositionForData(data.GetScoreDataForUser("d")), 2);
    EXPECT_EQ(data.GetScoreDataForUser("zz"), nullptr);
    // It is made for user a, who does take part, yet it has no position: the search goes by the
    // record itself and not by its user.
    BattlePlunderUserScoreData stranger(&data.userInfos()[0]);
    EXPECT_EQ(data.GetScorePositionForData(&stranger), 0);
    EXPECT_EQ(data.GetScorePositionForData(nullptr), 0);

    data.SetDeathsForUser("a", 1);
    data.SetDeathsForUser("a", 1);
    data.SetDeathsForUser("zz", 1);
    // Deaths add up like scores, 1 and 1 making 2, and those of an unknown user are ignored.
    EXPECT_EQ(data.GetScoreDataForUser("a")->deaths(), 2);
    // Dying does not change the order; the scores alone decide it.
    EXPECT_EQ(Order(data), (std::vector<std::string>{"b", "d", "c", "a"}));
}

class BrokenBattleTable : public defstest::DefsTest {
protected:
    void SetUp() override {
        auto files = defstest::SmallContent();
        // A number where a collection belongs makes the battle table fail to load, while the other
        // files keep their good content.
        files["BattleDefsInfo"] = R"({"pooledCollection": 7})";
        SetUpWith(files);
    }
};

TEST_F(BrokenBattleTable, LeavesSavedBattleRecordsAlone) {
    EXPECT_FALSE(BattleDefs::isLoaded());
    EXPECT_EQ(loadErrors.size(), 1u);
    BattleSaveData* battles = saveData->battle();
    battles->battleDatas.emplace_back("BattleOne");
    // Cleaning must keep the record when the table did not load. With no battles known, every
    // saved id would look stale and a player's progress would be wiped by one bad content file.
    battles->Clean();
    EXPECT_EQ(battles->battleDatas.size(), 1u);
    // Without a table the next battle is null, so callers have to be ready for none.
    EXPECT_EQ(BattleDefs::GetNextBattleInfo(), nullptr);
}

}  // namespace
}  // namespace varnholt
