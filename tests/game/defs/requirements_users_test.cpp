/*
 * Checks the definitions built on top of the save records: requirements, onboarding steps, policy
 * acceptance, player and bot records, item drops, text lookups, the load order and the handling of
 * faulty content. Requirements, Users and Drops are aliases of one fixture, which gives each group
 * its own suite name with the same setup. Tests change the save record directly and ask the
 * definitions again, so they also show that the answers follow the current record. BadTexts swaps
 * in faulty content before loading and then looks at what was left out.
 */
#include <set>

#include "defs_fixture.h"
#include "engine/core/random.h"
#include "game/defs/ItemDropTableInfo.h"
#include "game/defs/OnboardingStepInfo.h"
#include "game/defs/RequirementInfos.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/UserSaveData.h"

using namespace varnholt;

namespace {

using Requirements = defstest::DefsTest;
using Users = defstest::DefsTest;
using Drops = defstest::DefsTest;

// Returned through the base interface, so the result can go straight into a RequirementInfoList,
// which owns its elements.
std::unique_ptr<IRequirementInfo> Reputation(int level) {
    auto r = std::make_unique<RequirementReputationLevelInfo>();
    r->level = level;
    return r;
}
// Equal asks for the battle to be complete, NotEqual for it not to be.
std::unique_ptr<IRequirementInfo> Complete(const std::string& battleId, eEqualType equal) {
    auto r = std::make_unique<RequirementBattleCompleteInfo>();
    r->battleId = battleId;
    r->_equalType = equal;
    return r;
}

TEST_F(Requirements, ListsAreMetOnlyWhenEveryElementIs) {
    inventory->reputationLevel = 2;
    RequirementInfoList empty, met, unmetFirst;
    met.push_back(Reputation(1));
    met.push_back(Reputation(2));
    // The unmet requirement stands first and a met one follows, so an evaluation that kept only
    // the last answer would be caught.
    unmetFirst.push_back(Reputation(3));
    unmetFirst.push_back(Reputation(1));
    // A missing list and an empty list both count as met: content without requirements is open.
    EXPECT_TRUE(RequirementInfo::AreAllRequirementsMet(nullptr));
    EXPECT_TRUE(RequirementInfo::AreAllRequirementsMet(&empty));
    EXPECT_TRUE(RequirementInfo::AreAllRequirementsMet(&met));
    EXPECT_FALSE(RequirementInfo::AreAllRequirementsMet(&unmetFirst));
    EXPECT_TRUE(RequirementInfo::IsContainingType(met, eRequirementType::ReputationLevel));
    EXPECT_FALSE(RequirementInfo::IsContainingType(met, eRequirementType::BattleComplete));
    // The list holds levels 3 and 1, and the first match in list order is returned, already cast
    // to the type asked for.
    EXPECT_EQ(
        RequirementInfo::GetFirstInfoOfType<RequirementReputationLevelInfo>(&unmetFirst)->level, 3);
    RequirementInfoList battles;
    battles.push_back(Complete("BattleOne", eEqualType::Equal));
    // A list without the type gives null, so a caller has to check before reading a field.
    EXPECT_EQ(RequirementInfo::GetFirstInfoOfType<RequirementReputationLevelInfo>(&battles),
              nullptr);
}

TEST_F(Requirements, ReputationLevelIsMetAtTheLevelAndAbove) {
    auto r = Reputation(3);
    struct {
        // The limit is inclusive: with 3 required, 2 fails and 3 passes, and there is no upper
        // bound.
        int level;
        bool met;
    } cases[] = {{1, false}, {2, false}, {3, true}, {4, true}, {20, true}};
    for (auto& c : cases) {
        inventory->reputationLevel = c.level;
        EXPECT_EQ(r->IsFulfilled(), c.met) << c.level;
    }
}

TEST_F(Requirements, BattleRequirementsFollowTheBattleRecord) {
    // The requirement objects are made once and asked again after each change, so they must read
    // the battle record on every call and not remember an answer.
    auto complete = Complete("BattleOne", eEqualType::Equal);
    auto notComplete = Complete("BattleOne", eEqualType::NotEqual);
    RequirementBattleStartedInfo started;
    started.battleId = "BattleOne";
    BattleSaveData* battle = saveData->battle();
    // The rows are successive states of one battle and not independent cases. A completed battle
    // still counts as started, and the NotEqual form is the exact opposite of the Equal form in
    // each state.
    struct {
        const char* step;
        bool started, complete, notComplete;
    } expected[] = {{"fresh", false, false, true},
                    {"started", true, false, true},
                    {"completed", true, true, false},
                    {"completed again", true, true, false}};
    for (auto& e : expected) {
        std::string step = e.step;
        // The fresh row matches neither condition and leaves the record untouched.
        if (step == "started") battle->MarkBattleStart("BattleOne");
        // The prefix matches both completed rows, so the battle is marked complete twice and the
        // second time must not change an answer.
        if (step.starts_with("completed")) battle->MarkBattleComplete("BattleOne");
        EXPECT_EQ(started.IsFulfilled(), e.started) << step;
        EXPECT_EQ(complete->IsFulfilled(), e.complete) << step;
        EXPECT_EQ(notComplete->IsFulfilled(), e.notComplete) << step;
    }
    // Without a battle table the records keep their battles instead of dropping them as unknown.
    battle->Clean();
    EXPECT_TRUE(battle->IsBattleComplete("BattleOne"));
}

TEST_F(Requirements, AnOnboardingStepIsActiveUntilComplete) {
    auto* step = InfoAssets::Get<OnboardingStepInfo>("OnboardingStepClaim");
    ASSERT_NE(step, nullptr);
    // The lookup returns the general step type; the cast shows that the loaded asset is really a
    // button step before its own fields are read.
    auto* button = dynamic_cast<OnboardingStepButtonInfo*>(step);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->textId(), "ClaimHint");
    EXPECT_TRUE(button->destroyOnClick());
    EXPECT_FLOAT_EQ(button->pointerPositionOffset().y, 140);
    EXPECT_FALSE(step->IsActive());  // reputation 1 of the 2 needed
    inventory->reputationLevel = 2;
    EXPECT_TRUE(step->IsActive());
    // Asks for the completion itself. Being active is not enough, as the check before Complete
    // shows.
    RequirementOnboardingStepCompleteInfo done;
    done.onboardingStepId = step->id();
    EXPECT_FALSE(done.IsFulfilled());
    // Called twice on purpose: the id must appear only once in the list of completed steps.
    step->Complete();
    step->Complete();
    // The reputation requirement is still met here, so it is the completion alone that ends the
    // activity.
    EXPECT_FALSE(step->IsActive());
    EXPECT_TRUE(done.IsFulfilled());
    EXPECT_EQ(inventory->completeOnboardingIds, std::vector<std::string>{"OnboardingStepClaim"});
    EXPECT_TRUE(inventory->isMarkedForSave());
    EXPECT_TRUE(log.Contains("Onboarding Step Complete {Onboarding Step Id: OnboardingStepClaim}"));
}

TEST_F(Users, PolicyAcceptance) {
    EXPECT_FALSE(UserDefs::IsPolicyAccepted(eUserPolicyType::PrivacyPolicy));
    // A stored false and a missing entry both read as not accepted. Writing the map directly does
    // not mark the record for saving; AcceptPolicy does both.
    saveData->user()->policyAcceptance[eUserPolicyType::PrivacyPolicy] = false;
    EXPECT_FALSE(UserDefs::IsPolicyAccepted(eUserPolicyType::PrivacyPolicy));
    EXPECT_FALSE(saveData->user()->isMarkedForSave());
    UserDefs::AcceptPolicy(eUserPolicyType::PrivacyPolicy);
    EXPECT_TRUE(UserDefs::IsPolicyAccepted(eUserPolicyType::PrivacyPolicy));
    EXPECT_TRUE(saveData->user()->isMarkedForSave());
}

TEST_F(Users, ThePlayerRecordMirrorsTheEquippedShip) {
    InventoryUnitData& ship = inventory->units[0];
    ship.level = 3;
    // Movement is left out and reads as level 1 below. The Attack level appears as the weapon
    // level, and the ship's own level as the level of its special.
    ship.statLevels = {{eUnitPlayerStatType::Health, 4}, {eUnitPlayerStatType::Attack, 2}};
    // Two calls return separate objects with equal content, so one caller's copy is not shared
    // with another.
    auto a = UserDefs::GetPlayerUserInfo();
    auto b = UserDefs::GetPlayerUserInfo();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    for (const UserInfo* u : {a.get(), b.get()}) {
        EXPECT_EQ(u->id, saveData->user()->id);
        EXPECT_EQ(u->username, "Player");
        EXPECT_EQ(u->unitId(), "ShipA");
        EXPECT_EQ(u->unitBaseHealthLevel(), 4);
        EXPECT_EQ(u->unitBaseMovementLevel(), 1);
        EXPECT_EQ(u->unitWeaponId(), "WeaponA");
        EXPECT_EQ(u->unitWeaponLevel(), 2);
        EXPECT_EQ(u->unitSpecialId(), "SpecialA");
        EXPECT_EQ(u->unitSpecialLevel(), 3);
        EXPECT_TRUE(u->IsPlayer());
        EXPECT_EQ(u->GetWorldControlType(), eWorldUnitControlType::Player);
    }
    // A ship without a special: the record carries an empty special id.
    inventory->units.emplace_back("ShipB");
    // The ship is selected by its id alone. The earlier ship reference must not be used from here
    // on, since adding a ship may move the elements of the vector.
    inventory->currentUnitId = "ShipB";
    auto c = UserDefs::GetPlayerUserInfo();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->unitId(), "ShipB");
    EXPECT_EQ(c->unitSpecialId(), "");
}

TEST_F(Users, BotPicksNeverRepeatInARoomAndSailTheForcedHull) {
    // A fixed seed gives the same picks on every run, so a failure can be repeated.
    engine::Random::InitState(7);
    const UnitUserInfo* forced = UnitDefs::user().GetUnitInfo("ShipB");
    // The value expected as the bots' special level, which follows the player's ship and not a
    // level of their own.
    inventory->units[0].level = 2;
    for (int round = 0; round < 20; ++round) {
        // The room starts empty in each round and is what a pick is checked against, so the same
        // bots are free again in the next round. It holds plain pointers and deletes nothing.
        std::vector<const UserInfo*> room;
        std::set<std::string> ids;
        for (int i = 0; i < 5; ++i) {
            // Only the first pick forces a hull; the others may get any valid one.
            UserInfo* bot = UserDefs::GetRandomBotUserInfo(room, i == 0 ? forced : nullptr);
            ASSERT_NE(bot, nullptr);
            // The insertion reports false in second when the id is already in the set, which is
            // how a repeat is noticed.
            EXPECT_TRUE(ids.insert(bot->id).second) << bot->id << " twice in a room";
            if (i == 0) {
                EXPECT_EQ(bot->unitId(), "ShipB");
            }
            EXPECT_TRUE(UnitDefs::user().IsUnitIdValid(bot->unitId()));
            // The player's weapon, special and levels, whatever the hull.
            EXPECT_EQ(bot->unitWeaponId(), "WeaponA");
            EXPECT_EQ(bot->unitSpecialId(), "SpecialA");
            EXPECT_EQ(bot->unitSpecialLevel(), 2);
            EXPECT_FALSE(bot->IsPlayer());
            EXPECT_EQ(bot->GetWorldControlType(), eWorldUnitControlType::AI);
            room.push_back(bot);
        }
        // Every bot is in the room: nothing left to pick.
        EXPECT_EQ(UserDefs::GetRandomBotUserInfo(room, nullptr), nullptr);
    }
}

TEST_F(Drops, ARunOfConsecutiveItemsFromTheCircularList) {
    ItemDropTableInfo table;
    for (const char* a : {"ItemAItemInfo", "ItemBItemInfo", "ItemCItemInfo"})
        table.drops.emplace_back(a);
    // Compares addresses, so an item matches only if it is the very object the table refers to. An
    // item from elsewhere gives -1.
    auto indexOf = [&](const ItemInfo* item) {
        for (size_t i = 0; i < table.drops.size(); ++i)
            if (table.drops[i].get() == item) return static_cast<int>(i);
        return -1;
    };
    // The upper bound is excluded when it lies above the lower one: 2 and 4 give 2 or 3 items.
    // Equal bounds give exactly that number. Five items from a list of three must go round the
    // end, so some items come twice.
    struct {
        int min, max;
        std::set<size_t> sizes;
    } cases[] = {{2, 4, {2, 3}}, {3, 3, {3}}, {5, 6, {5}}, {0, 1, {0}}};
    engine::Random::InitState(11);
    for (auto& c : cases) {
        table.dropAmountMin = c.min;
        table.dropAmountMax = c.max;
        // The assertion below rejects sizes outside the set, and this collection shows after 200
        // rounds that each allowed size did occur.
        std::set<size_t> seen;
        for (int round = 0; round < 200; ++round) {
            auto drop = table.GenerateDrop();
            ASSERT_TRUE(c.sizes.count(drop.size())) << drop.size();
            seen.insert(drop.size());
            // Begins at the second item because each one is compared with its predecessor. After
            // index 2 comes (2 + 1) % 3 = 0, the start of the list; drops of no or one item have
            // nothing to compare.
            for (size_t i = 1; i < drop.size(); ++i)
                EXPECT_EQ(indexOf(drop[i]), (indexOf(drop[i - 1]) + 1) % 3);
        }
        EXPECT_EQ(seen, c.sizes) << c.min << ".." << c.max;
    }
    ItemDropTableInfo empty;
    // A minimum of 2 cannot be met from an empty list, and the result is an empty drop.
    empty.dropAmountMin = 2;
    empty.dropAmountMax = 3;
    EXPECT_TRUE(empty.GenerateDrop().empty());
}

TEST_F(Drops, TextTablesComeFromTheirLabelledAssets) {
    EXPECT_EQ(TextDefs::GetText(eTextType::Currency, "CurrencyGold", "Name"), "Gold");
    EXPECT_EQ(TextDefs::GetText(eTextType::General, eTextGeneral::Shared, "ReputationXpTitle"),
              "Reputation");
    EXPECT_EQ(CharacterDefs::GetCharacterInfo("CharacterMentor")->GetPortraitSpriteAssetName(),
              "MentorMarrowPortraitSprite");
    EXPECT_EQ(CharacterDefs::GetCharacterInfo("Nobody"), nullptr);
    // Using at() turns an empty list of lines into an exception that fails the test, where an
    // index would be undefined behaviour.
    EXPECT_EQ(DialogueDefs::GetDialogueInfo("DialogueIntro")->lineInfos.at(0).textId, "Line01");
    EXPECT_EQ(DialogueDefs::GetDialogueInfo("Nope"), nullptr);
}

TEST(DefinitionLoadSteps, RunInTheAppLoadingOrder) {
    std::vector<std::string> names;
    // InventoryDefs appears twice in the sequence: its own step comes before UnitDefs, and its
    // SetUp runs last, after UnitDefs and BattleDefs.
    for (const DefinitionLoadStep& step : GetDefinitionLoadSteps()) names.push_back(step.name);
    EXPECT_EQ(names, (std::vector<std::string>{"TextDefs", "UserDefs", "CharacterDefs",
                                               "DialogueDefs", "InventoryDefs", "UnitDefs",
                                               "BattleDefs", "InventoryDefs.SetUp"}));
}

// Loads the small content with three entries replaced or added, each with one fault. It calls
// SetUpWith in place of the base SetUp, so the correct content is not loaded first.
class BadTexts : public defstest::DefsTest {
protected:
    void SetUp() override {
        auto files = defstest::SmallContent();
        files["ShipTextInfo"] = R"({"A": {"Text": "x"}})";  // no such text type
        files["CurrencyTextInfoTextInfo"] =
            R"({"CurrencyGold": {"Name": "Again"}})";  // a second Currency table
        files["CharacterInfo"] =
            R"([{"id": "CharacterMentor", "assetId": "A"}, {"id": "CharacterMentor", "assetId": "B"}])";
        SetUpWith(files);
    }
};

TEST_F(BadTexts, NamesWithoutATypeSecondTablesAndRepeatedIdsAreLeftOut) {
    // One error for each of the three faults, so the rest of the content loads without complaint.
    EXPECT_EQ(loadErrors.size(), 3u);
    // A repeated id stops the load of its table.
    EXPECT_TRUE(CharacterDefs::characterIds().empty());
    EXPECT_EQ(CharacterDefs::GetCharacterInfo("CharacterMentor"), nullptr);
    // The first table of a type (in catalogue order) stays.
    EXPECT_EQ(TextDefs::GetText(eTextType::Currency, "CurrencyGold", "Name"), "Gold");
}

}  // namespace
