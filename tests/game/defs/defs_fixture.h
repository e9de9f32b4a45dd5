// A small content folder and a fresh data folder: the definition tables load from the files
// below through the game's own loaders, and the save records live in the temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "game/defs/CharacterDefs.h"
#include "game/defs/DefinitionTypes.h"
#include "game/defs/DefsServices.h"
#include "game/defs/DialogueDefs.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UserDefs.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/savedata/ISaveDataServices.h"
#include "game/savedata/SaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/world/BattleDefs.h"
#include "support/log_capture.h"

namespace defstest {

// Supplies definition tests with a miniature set of content and the surroundings to load it in.
// SmallContent maps asset addresses to JSON text, using Gold for the prices and gold rewards, and
// DefsTest writes the map out as files with an index, registers the services and runs the game's
// loaders over them. A test that needs other content can pass a changed map to SetUpWith from its
// own SetUp. The tables and services are static, so TearDown empties them before the folder and
// the world go away.
inline std::string Gold(int amount) {
    return R"({"$type": "InventoryEntryCurrencyInfo", "currencyId": "CurrencyGold", "amount": )" +
           std::to_string(amount) + "}";
}

// Health levels 1, 3, 5 (sparse), Movement 1..2, Attack 1..2, special by ship level 1..3.
inline std::map<std::string, std::string> SmallContent() {
    // Each key is an asset address, from which SetUpWith makes the file name and the index entry.
    // The "asset" references inside the JSON use the same names, so a key and its references have
    // to be renamed together.
    std::map<std::string, std::string> f;
    // The cap lies above every single price and reward below, the largest being the 500 gold for
    // ShipB.
    f["CurrencyInfo"] = R"([{"id": "CurrencyGold", "hardCap": 1000}])";
    f["UnlockTagInfo"] =
        R"([{"id": "TagDock", "type": "Building", "iconAssetId": "IconBuildingDock"},
            {"id": "TagFlag", "type": "None", "iconAssetId": "IconFlag"}])";
    // The reward kinds differ by level: level 2 leads with a building tag and has gold second,
    // level 3 gives only experience and overrides its icon, and levels 1, 4 and 5 give gold alone.
    f["ReputationLevelInfo"] =
        "[" +
        std::string(R"({"level": 1, "xpRequired": 0, "rewardInfo": {"inventoryEntryInfos": [)") +
        Gold(100) + "]}}," +
        R"({"level": 2, "xpRequired": 20, "rewardInfo": {"inventoryEntryInfos": [{"$type": "InventoryEntryUnlockTagInfo", "tagId": "TagDock"}, )" +
        Gold(50) + "]}}," +
        R"({"level": 3, "xpRequired": 50, "overrideIconAsset": "IconChest", "rewardInfo": {"inventoryEntryInfos": [{"$type": "InventoryEntryReputationXpInfo", "xp": 5}]}},)" +
        R"({"level": 4, "xpRequired": 80, "rewardInfo": {"inventoryEntryInfos": [)" + Gold(10) +
        "]}}," + R"({"level": 5, "xpRequired": 100, "rewardInfo": {"inventoryEntryInfos": [)" +
        Gold(10) + "]}}]";
    f["CharacterInfo"] = R"([{"id": "CharacterMentor", "assetId": "MentorMarrow"}])";
    f["DialogueInfo"] =
        R"([{"id": "DialogueIntro", "lineInfos": [{"characterId": "CharacterMentor", "textId": "Line01"}]}])";
    f["BotUserInfo"] =
        R"([{"id": "Bot1", "username": "Salty Meg"}, {"id": "Bot2", "username": "Bill"},
        {"id": "Bot3", "username": "Jack"}, {"id": "Bot4", "username": "Anne"}, {"id": "Bot5", "username": "Ned"}])";
    // Each balancing value is 10 plus its key, so a value that comes back tells which key was
    // looked up: 13 means key 3.
    f["UnitDefsInfo"] = R"({"_user": {
        "_stats": {"_speedMin": 10, "_speedMax": 20, "_healthMin": 100, "_healthMax": 300, "_damageMin": 0.0, "_damageMax": 100.0},
        "_unitInfos": [{"asset": "ShipAUnitUserInfo"}, {"asset": "ShipBUnitUserInfo"}],
        "_weaponInfos": [{"asset": "WeaponAUnitWeaponUserInfo"}],
        "_specialInfos": [{"asset": "SpecialAUnitSpecialUserInfo"}]},
      "_npc": {"_npcLevelBalancing": {"pairs": [{"key": 0, "value": 10}, {"key": 1, "value": 11},
        {"key": 2, "value": 12}, {"key": 3, "value": 13}, {"key": 4, "value": 14}]}}})";
    f["ShipAUnitUserInfo"] = R"({"_id": "ShipA", "_worldTemplateReference": {"asset": "ShipAWorld"},
        "_iconSpriteReference": {"asset": "IconShipA"}, "_weaponInfo": {"asset": "WeaponAUnitWeaponUserInfo"},
        "_specialInfo": {"asset": "SpecialAUnitSpecialUserInfo"}, "_unlockLoader": {"asset": "ShipAUnlockLoader"},
        "_statHealthLevelCollectionLoader": {"asset": "ShipAHealthLevelsLoader"},
        "_statMovementLevelCollectionLoader": {"asset": "ShipAMovementLevelsLoader"}})";
    // ShipB has no special and no world template, and it shares the weapon and the health and
    // movement tables of ShipA. A change to those tables therefore affects both ships.
    f["ShipBUnitUserInfo"] = R"({"_id": "ShipB", "_iconSpriteReference": {"asset": "IconShipB"},
        "_weaponInfo": {"asset": "WeaponAUnitWeaponUserInfo"}, "_unlockLoader": {"asset": "ShipBUnlockLoader"},
        "_statHealthLevelCollectionLoader": {"asset": "ShipAHealthLevelsLoader"},
        "_statMovementLevelCollectionLoader": {"asset": "ShipAMovementLevelsLoader"}})";
    f["WeaponAUnitWeaponUserInfo"] =
        R"({"_id": "WeaponA", "_statAttackLevelCollectionInfoLoader": {"asset": "WeaponAAttackLevelsLoader"}})";
    f["SpecialAUnitSpecialUserInfo"] =
        R"({"_id": "SpecialA", "_rechargeRate": 15.0, "_levelCollectionInfoLoader": {"asset": "SpecialALevelsLoader"}})";
    // A loader asset holds nothing but a reference to the asset with the data: ShipAUnlockLoader
    // leads to ShipAUnlock. These names have to match the loader references in the ships, the
    // weapon and the special above.
    for (const char* loader : {"ShipAUnlock", "ShipBUnlock", "ShipAHealthLevels",
                               "ShipAMovementLevels", "WeaponAAttackLevels", "SpecialALevels"})
        f[std::string(loader) + "Loader"] =
            std::string(R"({"_infoTextReference": {"asset": ")") + loader + "\"}}";
    // The price stands with the level it buys: level 2 costs 100 gold and level 3 costs 200, so
    // 300 in all. The reputation level required equals the ship level.
    f["ShipAUnlock"] = R"({"unlockRequirements": [], "acquireCostInfo": [], "levelInfos": [
        {"level": 1, "requirementReputationLevel": 1},
        {"level": 2, "requirementReputationLevel": 2, "acquireCostInfo": )" +
                       Gold(100) + R"(},
        {"level": 3, "requirementReputationLevel": 3, "acquireCostInfo": )" +
                       Gold(200) + "}]}";
    // ShipB, unlike ShipA, has to be earned: reputation level 3 and 500 gold to acquire it. Its
    // second level then asks for only 50 gold and reputation level 1.
    f["ShipBUnlock"] =
        R"({"unlockRequirements": [{"$type": "RequirementReputationLevelInfo", "level": 3}],
        "acquireCostInfo": [)" +
        Gold(500) + R"(], "levelInfos": [{"level": 1, "requirementReputationLevel": 1},
        {"level": 2, "requirementReputationLevel": 1, "acquireCostInfo": )" +
        Gold(50) + "}]}";
    // Index and level differ in this table: index 1 is level 3 with 150 hp, index 2 is level 5
    // with 300 hp. The ship level required rises with each entry, so a ship at level 2 qualifies
    // for 150 hp but not for 300.
    f["ShipAHealthLevels"] = R"({"_levelInfos": [
        {"level": 1, "requirementUnitLevel": 1, "healthValues": {"hp": 100}},
        {"level": 3, "requirementUnitLevel": 2, "acquireCostInfo": )" +
                             Gold(30) + R"(, "healthValues": {"hp": 150}},
        {"level": 5, "requirementUnitLevel": 3, "acquireCostInfo": )" +
                             Gold(60) + R"(, "healthValues": {"hp": 300}}]})";
    // Both entries ask only for ship level 1, so the 40 gold is all that the second one demands.
    f["ShipAMovementLevels"] = R"({"_levelInfos": [
        {"level": 1, "requirementUnitLevel": 1, "movementValues": {"speedMax": 10, "acceleration": 2}},
        {"level": 2, "requirementUnitLevel": 1, "acquireCostInfo": )" +
                               Gold(40) +
                               R"(, "movementValues": {"speedMax": 15, "acceleration": 3}}]})";
    f["WeaponAAttackLevels"] =
        R"({"_levelInfos": [
        {"level": 1, "requirementUnitLevel": 1, "attackValues": {"$type": "UnitStatAttackProjectileValues", "worldTemplateReferenceId": "Ball", "damageValues": {"damage": 12.0}}},
        {"level": 2, "requirementUnitLevel": 1, "acquireCostInfo": )" +
        Gold(20) +
        R"(, "attackValues": {"$type": "UnitStatAttackProjectileValues", "worldTemplateReferenceId": "Ball", "damageValues": {"damage": 20.0}}}]})";
    // No entry has a price, so the ship's level is the only condition: at ship level 2 the second
    // entry is met, with 55.5 damage and radius 11.
    f["SpecialALevels"] = R"({"_levelInfos": [
        {"level": 1, "requirementUnitLevel": 1, "attackValues": {"$type": "UnitStatAttackAreaExpandValues", "worldTemplateReferenceId": "Ring", "damageValues": {"damage": 40.0}, "radius": 10, "separationForce": 2.5}},
        {"level": 2, "requirementUnitLevel": 2, "attackValues": {"$type": "UnitStatAttackAreaExpandValues", "worldTemplateReferenceId": "Ring", "damageValues": {"damage": 55.5}, "radius": 11, "separationForce": 2.5}},
        {"level": 3, "requirementUnitLevel": 3, "attackValues": {"$type": "UnitStatAttackAreaExpandValues", "worldTemplateReferenceId": "Ring", "damageValues": {"damage": 70.0}, "radius": 12, "separationForce": 2.5}}]})";
    // Onboarding BattleOne, BattleTwo; pool BattlePoolA, BattlePoolB (Plunder ruleset).
    f["BattleDefsInfo"] = R"({"tutorialAnalyticBattleInfo": {"asset": "BattleTwoInfo"},
        "rulesets": {"pairs": [{"key": "Plunder", "value": {"asset": "PlunderRules"}}]},
        "onboardingCollection": {"battleInfos": [{"asset": "BattleOneInfo"}, {"asset": "BattleTwoInfo"}]},
        "pooledCollection": {"battleInfos": [{"asset": "BattlePoolAInfo"}, {"asset": "BattlePoolBInfo"}]}})";
    // The four battles are alike except for their id, so a test can tell them apart only by that
    // id.
    for (const char* battle : {"BattleOne", "BattleTwo", "BattlePoolA", "BattlePoolB"})
        f[std::string(battle) + "Info"] =
            std::string(R"({"$type": "BattlePlunderInfo", "id": ")") + battle +
            R"(", "userCount": 3, "endCondition": ["CollectedAllStars"], "countdownTimer": 60,
            "starScoreRequirements": [10, 30, 50]})";
    // The items cover three cases: ItemA is dropped and scores 10, ItemB scores 25 but is not in
    // the drop table, and ItemC is in neither list.
    f["PlunderRules"] = R"({"$type": "BattleRulesetPlunderInfo",
        "npcItemDropTables": {"pairs": [{"key": {"asset": "NpcAUnitNpcInfo"},
            "value": {"dropAmountMin": 1, "dropAmountMax": 2, "drops": [{"asset": "ItemAItemInfo"}]}}]},
        "itemScoreValues": {"pairs": [{"key": {"asset": "ItemAItemInfo"}, "value": 10},
                                      {"key": {"asset": "ItemBItemInfo"}, "value": 25}]},
        "scoreToGoldConversionRate": 0.5, "scoreToGoldConversionRounding": 5})";
    f["NpcAUnitNpcInfo"] = R"({"_id": "NpcA"})";
    for (const char* item : {"ItemA", "ItemB", "ItemC"})
        f[std::string(item) + "ItemInfo"] = std::string(R"({"_id": ")") + item + "\"}";
    // The step requires reputation level 2, which the table above sets at 20 xp.
    f["OnboardingStepClaim"] =
        R"({"$type": "OnboardingStepButtonInfo", "_id": "OnboardingStepClaim",
        "_activateRequirementInfos": [{"$type": "RequirementReputationLevelInfo", "level": 2}],
        "_pointerPositionOffset": [0, 140, 0], "_textId": "ClaimHint", "_destroyOnClick": true})";
    // The texts are incomplete: ShipA and TagDock have a name, ShipB and TagFlag have none, so
    // lookups that miss can be tested too. Addresses of text tables have to end in TextInfo,
    // because SetUpWith gives them their label by that ending.
    f["GeneralTextInfo"] = R"({"Shared": {"ReputationXpTitle": "Reputation"}})";
    f["UnitTextInfo"] =
        R"({"General": {"UnitLevel": "Level {0}", "RewardTitle": "New ship"}, "ShipA": {"Name": "Sloop"}})";
    f["UnitSpecialTextInfo"] =
        R"({"General": {"DescriptionNextLevelTitle": "Next"}, "SpecialA": {"DescriptionDamageStatTitle": "Damage"}})";
    f["CurrencyTextInfo"] = R"({"CurrencyGold": {"Name": "Gold"}})";
    f["UnlockTagTextInfo"] =
        R"({"Shared": {"TitleBuilding": "New building", "TitleDefault": "Unlocked"}, "TagDock": {"Name": "Dock"}})";
    return f;
}

// Gives each test its own folder, world and freshly loaded tables. A derived fixture that needs
// other content overrides SetUp and calls SetUpWith once with its own map.
class DefsTest : public ::testing::Test {
protected:
    void SetUp() override { SetUpWith(SmallContent()); }

    void SetUpWith(const std::map<std::string, std::string>& files) {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/varnholt-defs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        std::filesystem::create_directories(dir + "/content");
        std::filesystem::create_directories(dir + "/data");
        std::string index = "{\"assets\": [";
        bool first = true;
        for (const auto& [address, text] : files) {
            std::ofstream(dir + "/content/" + address + ".json") << text;
            // The address goes into the JSON unescaped and also serves as a file name, so it must
            // be a plain name without quotes or slashes.
            index += std::string(first ? "" : ",") + "{\"address\": \"" + address +
                     "\", \"path\": \"" + address + ".json\"" +
                     (address.ends_with("TextInfo") ? ", \"labels\": [\"TextInfo\"]" : "") + "}";
            first = false;
        }
        // The temporary stream closes at the end of the statement, so the index is complete before
        // the catalogue reads it.
        std::ofstream(dir + "/content/index.json") << index << "]}";
        catalogue = std::make_unique<engine::AssetCatalogue>(dir + "/content");
        ASSERT_TRUE(catalogue->indexOk());
        varnholt::InfoAssets::Clear();
        // Set before any save data is loaded, so that the records come from the new, empty data
        // folder.
        varnholt::SaveData::SetStoragePath(dir + "/data");
        varnholt::SaveDataController::SetDebugModeQuery([] { return false; });
        auto* app = world.CreateGameObject("App");
        saveData = app->AddComponent<varnholt::SaveDataController>();
        analytics = app->AddComponent<varnholt::AnalyticsController>();
        // The order is services, then tables, then save data, so that code running in a later step
        // finds the earlier ones in place.
        varnholt::DefsServices::SetSaveData(saveData);
        varnholt::DefsServices::SetAnalytics(analytics);
        varnholt::LoadAllDefinitionTables();
        saveData->LoadAppData();
        saveData->LoadPlayerData();
        // Errors from loading are set aside and the log is then emptied, so a test finds in it
        // only what it caused itself. Warnings from loading are dropped by this.
        loadErrors = log.Texts(engine::LogLevel::Error);
        log.lines.clear();
        inventory = saveData->inventory();
        ASSERT_NE(inventory, nullptr);
    }

    // The members, with the world and its components among them, are destroyed only after this
    // returns. The static service pointers are therefore unset here, or they would point at
    // destroyed components.
    void TearDown() override {
        varnholt::DefsServices::SetSaveData(nullptr);
        varnholt::DefsServices::SetAnalytics(nullptr);
        varnholt::SaveDataServices::Set(nullptr);
        varnholt::SaveDataController::SetDebugModeQuery(nullptr);
        varnholt::TextDefs::ClearTextInfos();
        varnholt::UserDefs::ClearInfos();
        varnholt::CharacterDefs::ClearInfos();
        varnholt::DialogueDefs::ClearInfos();
        varnholt::InventoryDefs::ClearInfos();
        varnholt::UnitDefs::ClearInfos();
        varnholt::BattleDefs::ClearInfos();
        varnholt::InfoAssets::Clear();
        catalogue.reset();
        std::filesystem::remove_all(dir);
    }

    // Empties all currencies before adding the amount, so the result does not depend on an earlier
    // balance. A negative amount, such as -1, leaves the list empty, for tests of a player without
    // any currency record.
    void SetGold(int amount) {
        inventory->currencies.clear();
        if (amount >= 0) varnholt::InventoryDefs::AlterCurrencyAmount("CurrencyGold", amount);
    }

    std::string dir;
    engine::World world;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
    // The controllers are components of the App object in the world, and inventory comes from the
    // save data; the fixture only borrows all three and must not delete them.
    varnholt::SaveDataController* saveData = nullptr;
    varnholt::AnalyticsController* analytics = nullptr;
    varnholt::InventorySaveData* inventory = nullptr;
    // Filled by SetUpWith, which does not itself fail on these errors: a test of faulty content
    // reads them here.
    std::vector<std::string> loadErrors;
    test::LogCapture log;  // analytics lines and warnings, kept off the console
};

}  // namespace defstest
