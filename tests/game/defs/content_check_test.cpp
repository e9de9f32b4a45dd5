// The shipped definition tables, read through the game's own loaders: every table loads without
// a fault, every id one table names exists in the table that owns it, every text the code asks
// for exists, stat tables have two entries or more and the NPC balancing keys run 0..N-1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/catalogue.h"
#include "game/app/AssetKinds.h"
#include "game/defs/CharacterDefs.h"
#include "game/defs/DefinitionAddresses.h"
#include "game/defs/DefinitionTypes.h"
#include "game/defs/DialogueDefs.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/ItemInfo.h"
#include "game/defs/OnboardingStepInfo.h"
#include "game/defs/RequirementInfos.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UserDefs.h"
#include "game/savedata/ISaveDataServices.h"
#include "game/world/BattleDefs.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"

using namespace varnholt;

namespace {

// Loads the definition tables once for the whole suite and then cross-checks them: ids against the
// tables that own them, stat tables for size and order, texts for presence. SetUpTestSuite keeps
// the errors and warnings logged while loading, and the first test expects that list to be empty.
// NeedEntry and NeedRequirements report straight to the running test, while Need gathers misses
// for one comparison at the end. The asset check test instead hands folders to
// CheckDefinitionLoads, one of them a copy with two misspelled keys.
class ShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterAssetKinds();
        catalogue = new engine::AssetCatalogue(VARNHOLT_ASSETS_DIR);
        // The loaded infos are static state, so whatever an earlier suite in the same process left
        // behind is dropped first.
        InfoAssets::Clear();
        // The capture has to exist before the load starts, since the messages of this one load are
        // what loadFaults keeps.
        test::LogCapture capture;
        LoadEveryDefinition(*catalogue);
        loadFaults = new std::vector<std::string>(capture.Texts(engine::LogLevel::Error));
        // Warnings count as faults as well. They are appended after the errors, so the list is
        // ordered by level and not by time.
        auto warnings = capture.Texts(engine::LogLevel::Warning);
        loadFaults->insert(loadFaults->end(), warnings.begin(), warnings.end());
    }
    // The tables and the service pointer are static and would outlive this suite, so they are
    // emptied here for whatever runs next in the process.
    static void TearDownTestSuite() {
        TextDefs::ClearTextInfos();
        UserDefs::ClearInfos();
        CharacterDefs::ClearInfos();
        DialogueDefs::ClearInfos();
        InventoryDefs::ClearInfos();
        UnitDefs::ClearInfos();
        BattleDefs::ClearInfos();
        InfoAssets::Clear();
        SaveDataServices::Set(nullptr);
        delete catalogue;
        delete loadFaults;
    }

    // Texts asked for and missing, as "(type, id, sub-id)".
    void Need(eTextType type, const std::string& id, const std::string& subId) {
        // Takes in whatever the lookup logs, so that a miss shows up once, in the final list.
        test::LogCapture quiet;
        if (!TextDefs::GetText(type, id, subId))
            missing.push_back("(" + std::string(ToString(type)) + ", " + id + ", " + subId + ")");
    }
    // Checks one reward or price by its concrete type: a currency, tag or unit has to exist in its
    // table, and amounts of currency or experience have to be above zero. Null is accepted, which
    // lets callers pass an optional cost without testing it first. An entry of a type outside
    // these four is accepted without a check.
    void NeedEntry(const IInventoryEntryInfo* entry, const std::string& where) {
        if (!entry) return;
        if (auto* c = dynamic_cast<const InventoryEntryCurrencyInfo*>(entry)) {
            EXPECT_TRUE(InventoryDefs::GetCurrencyInfo(c->currencyId))
                << where << " " << c->currencyId;
            EXPECT_GT(c->amount, 0) << where;
        } else if (auto* t = dynamic_cast<const InventoryEntryUnlockTagInfo*>(entry)) {
            EXPECT_TRUE(InventoryDefs::GetUnlockTagInfo(t->tagId)) << where << " " << t->tagId;
        } else if (auto* u = dynamic_cast<const InventoryEntryUnitInfo*>(entry)) {
            EXPECT_TRUE(UnitDefs::user().GetUnitInfo(u->unitId)) << where << " " << u->unitId;
        } else if (auto* x = dynamic_cast<const InventoryEntryReputationXpInfo*>(entry)) {
            EXPECT_GT(x->xp, 0) << where;
        }
    }
    // Follows each requirement to the level, onboarding step or battle it names. As in NeedEntry,
    // a type without a branch here is accepted as it is.
    void NeedRequirements(const RequirementInfoList& list, const std::string& where) {
        for (const auto& r : list) {
            if (auto* rep = dynamic_cast<const RequirementReputationLevelInfo*>(r.get())) {
                EXPECT_TRUE(InventoryDefs::GetReputationLevelInfo(rep->level)) << where;
            } else if (auto* step =
                           dynamic_cast<const RequirementOnboardingStepCompleteInfo*>(r.get())) {
                EXPECT_TRUE(StepIds().count(step->onboardingStepId)) << where;
            } else if (auto* b = dynamic_cast<const RequirementBattleCompleteInfo*>(r.get())) {
                EXPECT_TRUE(IsKnownBattleId(b->battleId)) << where << " " << b->battleId;
            } else if (auto* s = dynamic_cast<const RequirementBattleStartedInfo*>(r.get())) {
                EXPECT_TRUE(IsKnownBattleId(s->battleId)) << where << " " << s->battleId;
            }
        }
    }
    // The battles of the table, and the onboarding ids the content README reserves under
    // "Battle ids" for battles still to be authored.
    static bool IsKnownBattleId(const std::string& id) {
        // The table answers first, so the README is read only for ids the table does not have.
        if (BattleDefs::IsBattleIdValid(id)) return true;
        std::ifstream readme(std::string(VARNHOLT_ASSETS_DIR) + "/README.md");
        std::set<std::string> ids;
        bool inSection = false;
        for (std::string line; std::getline(readme, line);) {
            // Every line that starts with two hashes decides anew whether the section is on. A
            // deeper heading inside the section therefore ends it too, unless its own text also
            // begins with "Battle ids".
            if (line.starts_with("##")) {
                size_t text = line.find_first_not_of("# ");
                // Ten characters is the length of "Battle ids", so a longer heading such as
                // "Battle ids in use" matches as well.
                inSection = text != std::string::npos && line.compare(text, 10, "Battle ids") == 0;
                continue;
            }
            if (!inSection) continue;
            // Backticks are taken in pairs within one line, and the text between a pair is a
            // token. A line that quotes BattleX and then MapY gives two tokens, of which only
            // BattleX is kept. A backtick without a partner ends the scan of that line.
            for (size_t open = line.find('`'); open != std::string::npos;) {
                size_t close = line.find('`', open + 1);
                if (close == std::string::npos) break;
                std::string token = line.substr(open + 1, close - open - 1);
                if (token.starts_with("Battle")) ids.insert(token);
                open = line.find('`', close + 1);
            }
        }
        // If the README cannot be opened the set stays empty and the id counts as unknown.
        return ids.count(id) > 0;
    }
    // Collects the ids from the onboarding assets themselves, picked by their path, and builds the
    // set anew on each call. A file that does not load as a step, or two files with the same id,
    // make the set smaller, which the count of 4 expected in the first test would show.
    static std::set<std::string> StepIds() {
        std::set<std::string> ids;
        for (const engine::AssetEntry& e : catalogue->entries())
            if (e.path.rfind("defs/onboarding/", 0) == 0)
                if (auto* step = InfoAssets::Get<OnboardingStepInfo>(e.address))
                    ids.insert(step->id());
        return ids;
    }
    // Levels have to rise strictly from entry to entry but may skip numbers: 1, 3, 5 passes, while
    // 1, 3, 3 fails at index 2.
    template <class T>
    static void ExpectStatTable(const UnitStatLevelCollectionInfo<T>* table,
                                const std::string& where) {
        // An ASSERT returns only from this helper, so after a null table the calling test is
        // marked failed but goes on to its next table.
        ASSERT_NE(table, nullptr) << where;
        EXPECT_GE(table->levelInfos().size(), 2u) << where;
        for (size_t i = 1; i < table->levelInfos().size(); ++i)
            EXPECT_GT(table->levelInfos()[i].level, table->levelInfos()[i - 1].level) << where;
    }

    // Owned by the suite: created in SetUpTestSuite, deleted in TearDownTestSuite, and usable only
    // between the two.
    static inline engine::AssetCatalogue* catalogue = nullptr;
    static inline std::vector<std::string>* loadFaults = nullptr;
    // Starts empty in each test, because gtest builds a new fixture object per test. Need only
    // appends, so a test that calls it has to compare this list itself at the end.
    std::vector<std::string> missing;
};

TEST_F(ShippedContent, EveryTableLoadsWithoutAFault) {
    EXPECT_TRUE(catalogue->indexOk());
    // Comparing with an empty vector, and not just asking whether the list is empty, makes a
    // failure print the messages themselves.
    EXPECT_EQ(*loadFaults, std::vector<std::string>());
    EXPECT_GE(CharacterDefs::characterIds().size(), 2u);
    EXPECT_FALSE(DialogueDefs::dialogueIds().empty());
    EXPECT_TRUE(InventoryDefs::GetCurrencyInfo(InventoryDefs::kCurrencyGoldId));
    EXPECT_GE(InventoryDefs::reputationLevels().size(), 20u);
    EXPECT_GE(UserDefs::botUserInfos().size(), 40u);
    EXPECT_GE(UnitDefs::user().unitInfos().size(), 5u);
    // A reference whose asset does not resolve gives null, and the printed address tells which one
    // it was.
    for (const auto& ref : UnitDefs::user().unitInfos())
        EXPECT_TRUE(ref.get()) << ref.reference().address;
    for (const auto& ref : UnitDefs::user().weaponInfos())
        EXPECT_TRUE(ref.get()) << ref.reference().address;
    for (const auto& ref : UnitDefs::user().specialInfos())
        EXPECT_TRUE(ref.get()) << ref.reference().address;
    EXPECT_EQ(StepIds().size(), 4u);
}

// --check-assets reads the tables through the same loaders.
TEST_F(ShippedContent, TheAssetCheckCountsWhatTheLoadersLog) {
    // The untouched folder serves as the baseline: with zero faults here, those counted in the
    // copy must come from the misspelled keys.
    EXPECT_EQ(CheckDefinitionLoads(VARNHOLT_ASSETS_DIR), 0);
    std::string copy = test::TempPath("varnholt-content-check");
    // Without overwrite options, copy fails on files that already exist, so leftovers at this path
    // have to go first.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(VARNHOLT_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
    // Adds an x inside the quotes of the first occurrence, so "hardCap" becomes "hardCapx" and the
    // JSON stays well formed. The key has to occur in the file: otherwise find gives npos and
    // replace throws std::out_of_range.
    auto misspell = [&](const std::string& file, const std::string& key) {
        std::string path = copy + "/defs/" + file;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string quoted = "\"" + key + "\"";
        text.replace(text.find(quoted), quoted.size(), "\"" + key + "x\"");
        // The temporary stream closes at the end of the statement, so the new text is written out
        // before the check reads the file.
        std::ofstream(path) << text;
    };
    misspell("CurrencyInfo.json", "hardCap");
    misspell("units/ShipSloopUnitUserInfo.json", "_id");
    // Begins after the baseline check, so the messages searched for below stem from the copy
    // alone.
    test::LogCapture log;
    // One fault per renamed key: the absence of the correctly spelled field must not be counted on
    // top of the unknown one.
    EXPECT_EQ(CheckDefinitionLoads(copy), 2);
    EXPECT_TRUE(log.Contains("CurrencyInfo.json: /0/hardCapx: unknown field"));
    EXPECT_TRUE(log.Contains("ShipSloopUnitUserInfo.json: /_idx: unknown field"));
    std::filesystem::remove_all(copy);
}

// A claim grants only a reward led by currency or experience: no level may promise what
// claiming it would not give (a building, a ship), nor show one on its icon.
TEST_F(ShippedContent, EveryReputationLevelGivesWhatItShows) {
    ASSERT_EQ(InventoryDefs::reputationLevels().size(), 20u);
    for (int level : InventoryDefs::reputationLevels()) {
        const ReputationLevelInfo* info = InventoryDefs::GetReputationLevelInfo(level);
        // Stops the test here, because the lines below dereference info.
        ASSERT_TRUE(info && !info->rewardInfo.inventoryEntryInfos.empty()) << level;
        for (const auto& e : info->rewardInfo.inventoryEntryInfos) {
            const eInventoryEntryType type = e->GetEntryType();
            EXPECT_TRUE(type == eInventoryEntryType::Currency ||
                        type == eInventoryEntryType::ReputationXp)
                << "level " << level << " promises what a claim does not give";
        }
        // Searching the whole name, not just its start, also finds such an icon behind a prefix.
        EXPECT_EQ(info->GetIconAssetName().find("IconBuilding"), std::string::npos) << level;
        EXPECT_EQ(info->GetIconAssetName().find("IconPadlock"), std::string::npos) << level;
    }
}

// Starts from each table that refers to others and looks up what it names: dialogue lines and
// rewards, then units with their weapon, special, prices and levels, and last the requirements of
// the onboarding steps.
TEST_F(ShippedContent, EveryReferencedIdExists) {
    for (const std::string& id : DialogueDefs::dialogueIds())
        for (const DialogueLineInfo& line : DialogueDefs::GetDialogueInfo(id)->lineInfos)
            EXPECT_TRUE(CharacterDefs::GetCharacterInfo(line.characterId)) << id;
    for (int level : InventoryDefs::reputationLevels()) {
        const ReputationLevelInfo* info = InventoryDefs::GetReputationLevelInfo(level);
        // The character is optional: an empty id means the reward has none and is not looked up.
        if (!info->rewardInfo.characterId.empty()) {
            EXPECT_TRUE(CharacterDefs::GetCharacterInfo(info->rewardInfo.characterId)) << level;
        }
        EXPECT_FALSE(info->rewardInfo.inventoryEntryInfos.empty()) << level;
        for (const auto& e : info->rewardInfo.inventoryEntryInfos)
            NeedEntry(e.get(), "reputation level " + std::to_string(level));
    }
    const UnitDefsUserInfo& user = UnitDefs::user();
    for (const auto& ref : user.unitInfos()) {
        const UnitUserInfo* unit = ref.get();
        ASSERT_TRUE(unit);
        const std::string& id = unit->id();
        ASSERT_TRUE(unit->weaponInfo()) << id;
        // Compares the objects and not just the ids, so a weapon that the unit references but the
        // unit table does not list fails as well.
        EXPECT_EQ(user.GetWeaponInfo(unit->weaponInfo()->id()), unit->weaponInfo()) << id;
        // A unit may go without a special, unlike the weapon and the unlock info, which are
        // asserted.
        if (unit->specialInfo()) {
            EXPECT_EQ(user.GetSpecialInfo(unit->specialInfo()->id()), unit->specialInfo()) << id;
        }
        const UnitUserUnlockInfo* unlock = unit->unlockInfo();
        ASSERT_TRUE(unlock) << id;
        EXPECT_GE(unlock->GetLevelMax(), 1) << id;
        NeedRequirements(unlock->unlockRequirements, id);
        for (const auto& e : unlock->acquireCostInfo) NeedEntry(e.get(), id);
        for (const UnitUserLevelInfo& l : unlock->levelInfos) {
            // A level without a price passes null here, which NeedEntry accepts.
            NeedEntry(l.acquireCostInfo.get(), id);
            EXPECT_TRUE(InventoryDefs::GetReputationLevelInfo(l.requirementReputationLevel)) << id;
        }
    }
    for (const engine::AssetEntry& e : catalogue->entries())
        if (e.path.rfind("defs/onboarding/", 0) == 0)
            NeedRequirements(
                InfoAssets::Get<OnboardingStepInfo>(e.address)->activateRequirementInfos(),
                e.address);
}

TEST_F(ShippedContent, StatTablesHaveTwoEntriesAndBalancingKeysRunWithoutGaps) {
    for (const auto& ref : UnitDefs::user().unitInfos()) {
        const UnitUserInfo* unit = ref.get();
        ASSERT_TRUE(unit);
        ExpectStatTable(unit->movementLevelCollectionInfo(), unit->id() + " movement");
        ExpectStatTable(unit->healthLevelCollectionInfo(), unit->id() + " health");
        ExpectStatTable(unit->attackLevelCollectionInfo(), unit->id() + " attack");
        if (unit->specialInfo())
            ExpectStatTable(unit->specialInfo()->GetLevelCollectionInfo(), unit->id() + " special");
    }
    for (const engine::AssetEntry& e : catalogue->entries()) {
        // NPCs are found by the end of their address and their tables by a name built from the id:
        // an NPC with the id NpcA needs NpcAHealthLevelsLoader, NpcAMovementLevelsLoader and
        // NpcAAttackLevelsLoader.
        if (!e.address.ends_with("UnitNpcInfo")) continue;
        const UnitNpcInfo* npc = InfoAssets::Get<UnitNpcInfo>(e.address);
        ASSERT_TRUE(npc) << e.address;
        // A loader that is not found is turned into a null table, so that ExpectStatTable reports
        // it under the NPC's name and nothing dereferences null. The movement and attack tables
        // below go the same way.
        ExpectStatTable(InfoAssets::Get<UnitStatHealthLevelCollectionInfoLoader>(
                            npc->id() + "HealthLevelsLoader")
                            ? &InfoAssets::Get<UnitStatHealthLevelCollectionInfoLoader>(
                                   npc->id() + "HealthLevelsLoader")
                                   ->GetInfo()
                            : nullptr,
                        npc->id() + " health");
        auto* movement = InfoAssets::Get<UnitStatMovementLevelCollectionInfoLoader>(
            npc->id() + "MovementLevelsLoader");
        ExpectStatTable(movement ? &movement->GetInfo() : nullptr, npc->id() + " movement");
        auto* attack = InfoAssets::Get<UnitStatAttackLevelCollectionInfoLoader>(
            npc->id() + "AttackLevelsLoader");
        ExpectStatTable(attack ? &attack->GetInfo() : nullptr, npc->id() + " attack");
    }
    const auto& balancing = UnitDefs::npc().npcLevelBalancing();
    ASSERT_GT(balancing.Count(), 0);
    EXPECT_EQ(static_cast<int>(balancing.Pairs().size()), balancing.Count()) << "repeated keys";
    // With N distinct keys, finding each of 0 to N-1 leaves room for neither a gap nor a stray
    // key. Keys 0, 1 and 3 give a count of 3 and fail at 2.
    for (int key = 0; key < balancing.Count(); ++key)
        EXPECT_TRUE(balancing.ContainsKey(key)) << key;
    // The highest key has to reach the last reputation level: if that is 20, the keys 0 to 20 are
    // needed, which makes 21 entries.
    EXPECT_GE(balancing.Count() - 1, InventoryDefs::reputationLevels().back());
}

// The ids written out here are kept by hand, so a fixed text that the code newly asks for is
// covered only once it is added. Texts that belong to units, specials, characters, dialogues,
// currencies and tags follow from the tables by themselves.
TEST_F(ShippedContent, EveryTextTheCodeAsksForExists) {
    const std::vector<std::pair<eTextGeneral, std::vector<std::string>>> general = {
        {eTextGeneral::Shared,
         {"ReputationXpTitle", "ReputationXpFullTitle", "ReputationNextRewardTitle"}},
        {eTextGeneral::ScreenBattleResults,
         {"BannerTitle", "ContinueButton", "RewardCellMvpTitle", "RewardListTitle",
          "UserCellMvpTitle", "UserListCollectedTitle"}},
        {eTextGeneral::ScreenDialogue, {"SkipButton"}},
        {eTextGeneral::ScreenFindUsers, {"Title", "Count"}},
        {eTextGeneral::ScreenHub, {"BattleButtonTitle"}},
        {eTextGeneral::ScreenPolicy,
         {"Description", "Tutorial", "PrivacyPolicyButton", "AcceptButton"}},
        {eTextGeneral::ScreenReputationLevel, {"Title", "SegmentButtonTitleGet"}},
        {eTextGeneral::ScreenReward, {"ContinueButton"}},
        {eTextGeneral::ScreenSettings, {"Title"}},
        {eTextGeneral::ScreenShipyard,
         {"SwitchEquipButton", "SwitchEquipButtonSelected", "ShipCostFree", "LevelUnitTitle",
          "LevelShipValue", "LevelButtonMaxLevel", "UnitLockedRequirement", "StatPanelTitle",
          "SpecialPanelTitle", "SpecialPanelRechargeRateTitle", "SpecialPanelRechargeRateValue",
          "StatCellLevelValue", "StatCellLevelUpButtonLevelUpUnit",
          "StatCellLevelUpButtonMaxLevel"}},
        {eTextGeneral::ScreenWorld, {"HoldDeviceTitle", "RespawningTitle"}},
        {eTextGeneral::ScreenWorldPlunder, {"IntroBannerTitle", "IntroBannerObjective"}},
    };
    for (const auto& [id, subIds] : general)
        for (const std::string& subId : subIds)
            Need(eTextType::General, std::string(ToString(id)), subId);
    for (const char* s : {"UnitLevel", "RewardTitle", "RewardLevelTitle", "StatMovementName",
                          "StatHealthName", "StatAttackName"})
        Need(eTextType::Unit, "General", s);
    for (const char* s : {"Title", "Description", "RechargeRate", "DescriptionNextLevelTitle"})
        Need(eTextType::UnitSpecial, "General", s);
    for (const char* s : {"TitleBuilding", "TitleDefault"}) Need(eTextType::UnlockTag, "Shared", s);
    for (const auto& ref : UnitDefs::user().unitInfos()) Need(eTextType::Unit, ref->id(), "Name");
    for (const auto& ref : UnitDefs::user().specialInfos())
        for (const char* s : {"Title", "Description", "DescriptionDamageStatTitle"})
            Need(eTextType::UnitSpecial, ref->id(), s);
    // Character names are filed under the assetId and not under the id that the table is searched
    // with.
    for (const std::string& id : CharacterDefs::characterIds())
        Need(eTextType::Character, CharacterDefs::GetCharacterInfo(id)->assetId, "Name");
    for (const std::string& id : DialogueDefs::dialogueIds())
        for (const DialogueLineInfo& line : DialogueDefs::GetDialogueInfo(id)->lineInfos)
            Need(eTextType::Dialogue, id, line.textId);
    for (const std::string& id : InventoryDefs::currencyIds())
        Need(eTextType::Currency, id, "Name");
    for (const std::string& id : InventoryDefs::unlockTagIds())
        Need(eTextType::UnlockTag, id, "Name");
    // Forms ids such as SelectableTavernTitle.
    for (const char* p : {"Tavern", "Shipyard", "TownHall", "Blacksmith", "Mine"})
        Need(eTextType::Port, "General", std::string("Selectable") + p + "Title");
    // Only button steps with a text id ask for a text; for another kind of step the cast gives
    // null and the step is passed over.
    for (const engine::AssetEntry& e : catalogue->entries())
        if (e.path.rfind("defs/onboarding/", 0) == 0)
            if (auto* step = dynamic_cast<const OnboardingStepButtonInfo*>(
                    InfoAssets::Get<OnboardingStepInfo>(e.address));
                step && !step->textId().empty())
                Need(eTextType::General, "Onboarding", step->textId());
    // Compared once at the end, so that a single run lists all the missing texts together.
    EXPECT_EQ(missing, std::vector<std::string>());
}

}  // namespace
