/*
 * Tests the save records themselves: their defaults, their operations, and what becomes of them
 * between one run and the next. Most tests fill a record in memory, write it to its file and load
 * it into a fresh object, where upgrades by version and clean-up against the definition tables
 * take effect. The tables live in the fixture, so a test can change them between writing and
 * loading to play a changed game. Results are read from the loaded record, the load state and the
 * captured log.
 */
#include <cctype>

#include "engine/core/random.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/DebugSaveData.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SerializableVector3.h"
#include "game/savedata/SettingsSaveData.h"
#include "game/savedata/UserSaveData.h"
#include "save_fixture.h"

using namespace varnholt;

namespace {
class Records : public savetest::SaveTest {
protected:
    // The base set-up comes first, as it provides the folder and publishes the tables. Sloop has
    // to stay first among the units: new inventories start with it, and several tests expect that.
    void SetUp() override {
        SaveTest::SetUp();
        defs.battles = {"Intro1", "Intro2", "Pool1"};
        defs.currencies = {"CurrencyGold"};
        defs.units = {"Sloop", "Brig", "Galleon"};
    }
    // Writes `record` to its file and loads it back as a fresh object.
    template <class T>
    std::unique_ptr<T> RoundTrip(const T& record) {
        // Uses EXPECT, since ASSERT cannot be used in a function that returns a value. The file
        // name belongs to the type, so a second round trip of the same type in one test writes to
        // the same file.
        EXPECT_TRUE(record.SerializeObjectToFile(T::kFileName));
        std::unique_ptr<T> loaded;
        EXPECT_EQ(T::Load(loaded), eSaveDataLoadState::Loaded);
        return loaded;
    }
};

TEST_F(Records, NewUserHasARandomVersion4IdAndEnglish) {
    UserSaveData a, b;
    ASSERT_EQ(a.id.size(), 36u);
    for (size_t i = 0; i < a.id.size(); ++i) {
        // The groups of 8, 4, 4, 4 and 12 digits put hyphens at 8, 13, 18 and 23. Index 14 is
        // therefore the first digit of the third group and 19 the first of the fourth.
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        EXPECT_EQ(a.id[i] == '-', hyphen) << a.id;
        if (!hyphen) {
            EXPECT_TRUE(std::isdigit(a.id[i]) || (a.id[i] >= 'a' && a.id[i] <= 'f')) << a.id;
        }
    }
    EXPECT_EQ(a.id[14], '4') << "version 4";
    // The variant fixes the top two bits of this digit to 10, which leaves 8, 9, a and b.
    EXPECT_NE(std::string("89ab").find(a.id[19]), std::string::npos) << "RFC 4122 variant";
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.language, eLanguageType::en);
    EXPECT_FALSE(a.IsPolicyAccepted(eUserPolicyType::PrivacyPolicy));
    a.AcceptPolicy(eUserPolicyType::PrivacyPolicy);
    EXPECT_TRUE(a.IsPolicyAccepted(eUserPolicyType::PrivacyPolicy));
    // Accepting a policy leaves the save mark unset, unlike acquiring an unlock tag.
    EXPECT_FALSE(a.isMarkedForSave());
}

TEST_F(Records, TheSameSeedGivesTheSameUserId) {
    engine::Random::InitState(41);
    UserSaveData first;
    // Set again because creating the first user has already drawn from the shared generator.
    engine::Random::InitState(41);
    UserSaveData again;
    engine::Random::InitState(42);
    UserSaveData other;
    EXPECT_EQ(first.id, again.id);
    EXPECT_NE(first.id, other.id);
}

TEST_F(Records, EveryRecordRoundTrips) {
    UserSaveData user;
    user.AcceptPolicy(eUserPolicyType::PrivacyPolicy);
    // An explicit refusal has to survive as its own entry; the comparison of the whole maps below
    // would notice if it were dropped.
    user.policyAcceptance[eUserPolicyType::None] = false;
    auto u = RoundTrip(user);
    EXPECT_EQ(u->id, user.id);
    EXPECT_EQ(u->language, eLanguageType::en);
    EXPECT_EQ(u->policyAcceptance, user.policyAcceptance);

    SettingsSaveData settings;
    settings.soundtrackVolume = 0.25f;
    settings.SetSfxMuted(true);
    auto s = RoundTrip(settings);
    EXPECT_EQ(s->soundtrackVolume, 0.25f);
    EXPECT_TRUE(s->IsSfxMuted());
    // Only the effects were muted, so this catches a mute that spills over to the other volume.
    EXPECT_FALSE(s->IsSoundtrackMuted());

    BattleSaveData battle;
    battle.MarkBattleStart("Intro1");
    battle.MarkBattleStart("Pool1");
    battle.MarkBattleComplete("Pool1");
    auto b = RoundTrip(battle);
    ASSERT_EQ(b->battleDatas.size(), 2u);
    EXPECT_EQ(b->battleDatas[1].id(), "Pool1");
    EXPECT_EQ(b->battleDatas[1].completedCount, 1);
    EXPECT_EQ(b->versionID, 3);
    // Both battles were started once and only Pool1 was completed, so the totals are 2 and 1.
    EXPECT_EQ(b->GetTotalStartCount(), 2);
    EXPECT_EQ(b->GetTotalCompleteCount(), 1);

    HubSaveData hub;
    hub.SetDressingId(eHubDressingType::Landmass, "LandmassYinYang");
    hub.SetDressingId(eHubDressingType::Tree, "TreeCube");
    auto h = RoundTrip(hub);
    EXPECT_EQ(h->selectedDressingIds, hub.selectedDressingIds);

    InventorySaveData inventory;
    inventory.AcquireUnlockTag("Tavern");
    inventory.MarkOnboardingStepComplete("Step1");
    inventory.currencies.emplace_back("CurrencyGold");
    inventory.currencies[0].amount = 1234;
    inventory.reputationLevel = 4;
    inventory.reputationXp = 77;
    inventory.reputationLevelRewardClaimed = {2, 3};
    inventory.units.emplace_back("Brig");
    // Index 1, because a new inventory already owns Sloop at index 0.
    inventory.units[1].level = 3;
    inventory.units[1].statLevels[eUnitPlayerStatType::Attack] = 5;
    inventory.currentUnitId = "Brig";
    auto i = RoundTrip(inventory);
    EXPECT_EQ(i->unlockTags, inventory.unlockTags);
    EXPECT_EQ(i->completeOnboardingIds, inventory.completeOnboardingIds);
    ASSERT_EQ(i->currencies.size(), 1u);
    EXPECT_EQ(i->currencies[0].id(), "CurrencyGold");
    EXPECT_EQ(i->currencies[0].amount, 1234);
    // The definition is an address in the running game, so the loaded currency has to find it
    // again by its id.
    EXPECT_NE(i->currencies[0].info(), nullptr);
    EXPECT_EQ(i->reputationLevel, 4);
    EXPECT_EQ(i->reputationXp, 77);
    EXPECT_EQ(i->reputationLevelRewardClaimed, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(i->currentUnitId, "Brig");
    ASSERT_EQ(i->units.size(), 2u);
    EXPECT_EQ(i->GetUnitData("Brig")->level, 3);
    EXPECT_EQ(i->GetUnitData("Brig")->GetStatLevel(eUnitPlayerStatType::Attack), 5);
    // Health was never set for the Brig and reads as level 1.
    EXPECT_EQ(i->GetUnitData("Brig")->GetStatLevel(eUnitPlayerStatType::Health), 1);

    DebugSaveData debug;
    debug.battleIntroCompleteList = {"Intro1", "Intro2"};
    debug.battleGeneralPoolIsolationList = {"Pool1"};
    auto d = RoundTrip(debug);
    EXPECT_EQ(d->battleIntroCompleteList, debug.battleIntroCompleteList);
    EXPECT_EQ(d->battleGeneralPoolIsolationList, debug.battleGeneralPoolIsolationList);
}

TEST_F(Records, BattleMarksCountPerBattle) {
    BattleSaveData battle;
    battle.MarkBattleStart("Intro1");
    battle.MarkBattleStart("Intro1");
    // The second start raises the count of the existing entry and adds no new one.
    ASSERT_EQ(battle.battleDatas.size(), 1u);
    EXPECT_EQ(battle.battleDatas[0].startCount, 2);
    EXPECT_TRUE(battle.IsBattleStarted("Intro1"));
    EXPECT_FALSE(battle.IsBattleComplete("Intro1"));
    battle.MarkBattleComplete("Intro1");
    EXPECT_TRUE(battle.IsBattleComplete("Intro1"));
    EXPECT_FALSE(battle.IsBattleStarted("Intro2"));
    battle.MarkBattleComplete("Intro2");  // never started: nothing to count
    EXPECT_EQ(battle.battleDatas.size(), 1u);
    EXPECT_FALSE(battle.isMarkedForSave());
}

TEST_F(Records, DressingIdsDefaultToTheTypeName) {
    HubSaveData hub;
    // With nothing selected the id is the type's name followed by "Default".
    EXPECT_EQ(hub.GetDressingId(eHubDressingType::Tree), "TreeDefault");
    EXPECT_EQ(hub.GetDressingId(eHubDressingType::Landmass), "LandmassDefault");
    hub.SetDressingId(eHubDressingType::Tree, "TreeCube");
    EXPECT_EQ(hub.GetDressingId(eHubDressingType::Tree), "TreeCube");
}

TEST_F(Records, InventoryOperations) {
    InventorySaveData inventory;
    EXPECT_EQ(inventory.currentUnitId, "Sloop");
    ASSERT_EQ(inventory.units.size(), 1u);
    EXPECT_EQ(inventory.reputationLevel, 1);
    EXPECT_TRUE(inventory.AcquireUnlockTag("Mine"));
    EXPECT_TRUE(inventory.isMarkedForSave());
    // A tag already owned is reported as false, so the result tells whether the tag was new.
    EXPECT_FALSE(inventory.AcquireUnlockTag("Mine"));
    EXPECT_TRUE(inventory.IsUnlockTagAcquired("Mine"));

    // Saving clears the mark left by the unlock tag. Without this step the later check could not
    // show that onboarding steps leave the mark alone.
    inventory.Save(InventorySaveData::kFileName);
    inventory.MarkOnboardingStepComplete("Step1");
    inventory.MarkOnboardingStepComplete("Step1");
    // The step is sent on both calls, but the record keeps it once.
    EXPECT_EQ(defs.sentOnboardingSteps, (std::vector<std::string>{"Step1", "Step1"}));
    EXPECT_EQ(inventory.completeOnboardingIds, (std::vector<std::string>{"Step1"}));
    EXPECT_TRUE(inventory.IsOnboardingStepMarkedComplete("Step1"));
    EXPECT_FALSE(inventory.isMarkedForSave());
    EXPECT_EQ(inventory.GetUnitData("Brig"), nullptr);
    EXPECT_NE(inventory.GetUnitData("Sloop")->GetStatInfo(eUnitPlayerStatType::Movement), nullptr);
}

// Unit table changes between runs, and what the loaded inventory owns and selects.
TEST_F(Records, UnitCleanUp) {
    // One run of the game followed by another: what was owned and selected at saving, the unit
    // table at loading, and what should be left.
    struct Case {
        const char* name;
        std::vector<std::string> owned;
        std::string selected;
        std::vector<std::string> tableAfter;
        std::vector<std::string> ownedAfter;
        std::string selectedAfter;
    };
    // With no known ship left, the first of the table is given and selected. When only the
    // selected one is gone, the choice falls on a ship still owned: Galleon in the second case,
    // although Sloop comes first in the table.
    const Case cases[] = {
        {"only unit removed", {"Brig"}, "Brig", {"Sloop", "Galleon"}, {"Sloop"}, "Sloop"},
        {"selected removed, others stay",
         {"Sloop", "Brig", "Galleon"},
         "Brig",
         {"Sloop", "Galleon"},
         {"Sloop", "Galleon"},
         "Galleon"},
        {"unknown ship dropped, selection kept",
         {"Sloop", "Ghost"},
         "Sloop",
         {"Sloop"},
         {"Sloop"},
         "Sloop"},
        {"nothing changed",
         {"Sloop", "Brig"},
         "Sloop",
         {"Sloop", "Brig"},
         {"Sloop", "Brig"},
         "Sloop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, as the previous one shrank the table; all the ships, Ghost
        // included, are known while the file is written.
        defs.units = {"Sloop", "Brig", "Galleon", "Ghost"};
        InventorySaveData inventory;
        // Removes the starting Sloop, so that the inventory owns exactly what the case lists.
        inventory.units.clear();
        for (auto& id : c.owned) inventory.units.emplace_back(id);
        inventory.currentUnitId = c.selected;
        inventory.SerializeObjectToFile(InventorySaveData::kFileName);

        // Changed after writing and before loading, which is where the clean-up meets ids it no
        // longer knows.
        defs.units = c.tableAfter;
        std::unique_ptr<InventorySaveData> loaded;
        InventorySaveData::Load(loaded);
        std::vector<std::string> owned;
        for (auto& unit : loaded->units) owned.push_back(unit.id());
        EXPECT_EQ(owned, c.ownedAfter);
        EXPECT_EQ(loaded->currentUnitId, c.selectedAfter);
    }
}

TEST_F(Records, BattleCleanUpDropsBattlesWithoutDefinition) {
    BattleSaveData battle;
    // Entries are added directly, so that "Gone", which the table lacks, gets into the file. The
    // other two keep their order after loading.
    for (const char* id : {"Intro1", "Gone", "Pool1"}) battle.battleDatas.emplace_back(id);
    battle.SerializeObjectToFile(BattleSaveData::kFileName);
    std::unique_ptr<BattleSaveData> loaded;
    BattleSaveData::Load(loaded);
    ASSERT_EQ(loaded->battleDatas.size(), 2u);
    EXPECT_EQ(loaded->battleDatas[0].id(), "Intro1");
    EXPECT_EQ(loaded->battleDatas[1].id(), "Pool1");
}

TEST_F(Records, BattleFileOfVersion1UpgradesTwiceAndDropsItsBattles) {
    BattleSaveData old;
    old.MarkBattleStart("Intro1");
    // Set last, so the file has the current layout but claims version 1, which is enough to start
    // the upgrades.
    old.versionID = 1;
    old.SerializeObjectToFile(BattleSaveData::kFileName);
    // Drops the lines logged so far; only those of the load are compared.
    log.lines.clear();
    std::unique_ptr<BattleSaveData> loaded;
    EXPECT_EQ(BattleSaveData::Load(loaded), eSaveDataLoadState::Loaded);
    std::vector<std::string> general;
    // Other channels may log during a load as well, so the upgrade lines are picked by their
    // channel tag.
    for (auto& l : log.lines)
        if (l.text.find("[General]") != std::string::npos) general.push_back(l.text);
    // The upgrade goes one version at a time, 1 to 2 and then 2 to 3, with one line for each step.
    EXPECT_EQ(general,
              (std::vector<std::string>{
                  " <color=#ff6900>[General]</color> BattleSaveData: Updating to version 2",
                  " <color=#ff6900>[General]</color> BattleSaveData: Updating to version 3"}));
    EXPECT_EQ(loaded->versionID, 3);
    EXPECT_TRUE(loaded->battleDatas.empty());
}

TEST_F(Records, InventoryOfVersion1KeepsCurrenciesAndResetsReputation) {
    InventorySaveData old;
    old.currencies.emplace_back("CurrencyGold");
    old.currencies[0].amount = 500;
    old.completeOnboardingIds = {"Step1"};
    old.unlockTags = {"Mine"};
    old.reputationLevel = 7;
    old.reputationXp = 120;
    old.reputationLevelRewardClaimed = {2};
    old.units.emplace_back("Galleon");
    old.currentUnitId = "Galleon";
    old.versionID = 1;
    old.SerializeObjectToFile(InventorySaveData::kFileName);
    std::unique_ptr<InventorySaveData> loaded;
    InventorySaveData::Load(loaded);
    EXPECT_EQ(Count("InventorySaveData: Updating to version"), 2);
    ASSERT_EQ(loaded->currencies.size(), 1u);
    EXPECT_EQ(loaded->currencies[0].amount, 500);
    EXPECT_EQ(loaded->completeOnboardingIds, (std::vector<std::string>{"Step1"}));
    EXPECT_TRUE(loaded->unlockTags.empty());
    EXPECT_EQ(loaded->reputationLevel, 1);
    EXPECT_EQ(loaded->reputationXp, 0);
    EXPECT_TRUE(loaded->reputationLevelRewardClaimed.empty());
    // Galleon is still in the unit table, so its loss comes from the upgrade and not from the
    // clean-up of unknown units.
    EXPECT_EQ(loaded->currentUnitId, "Sloop");
    ASSERT_EQ(loaded->units.size(), 1u);
    EXPECT_EQ(loaded->units[0].id(), "Sloop");
}

TEST_F(Records, NewerVersionStaysAsStored) {
    SettingsSaveData future;
    // Above the current version: the record is neither lowered nor upgraded, and the number
    // survives the load.
    future.versionID = 9;
    future.SerializeObjectToFile(SettingsSaveData::kFileName);
    std::unique_ptr<SettingsSaveData> loaded;
    SettingsSaveData::Load(loaded);
    EXPECT_EQ(loaded->versionID, 9);
    EXPECT_EQ(Count("Updating to version"), 0);
}

// A record that writes only some keys: stands for files of other layouts.
class PartialSettings : public SaveData {
public:
    bool withVersion = true;
    // Borrows the name of the real record; under another name the file would be refused before its
    // keys were looked at.
    std::string className() const override { return "SettingsSaveData"; }
    // Leaves out the soundtrack volume and adds a key the real record does not know.
    void SerializeValues(SerializationWriter& writer) const override {
        if (withVersion) writer.AddInt32(_kVersionIDKey, 1);
        writer.AddString("UnknownKey", "ignored");
        writer.AddSingle("SfxVolumeKey", 0.5f);
    }
};

TEST_F(Records, UnknownKeysAreIgnoredAndMissingKeysKeepDefaults) {
    PartialSettings partial;
    partial.SerializeObjectToFile(SettingsSaveData::kFileName);
    std::unique_ptr<SettingsSaveData> loaded;
    EXPECT_EQ(SettingsSaveData::Load(loaded), eSaveDataLoadState::Loaded);
    EXPECT_EQ(loaded->sfxVolume, 0.5f);
    // The key was absent from the file, so the value a new record starts with remains.
    EXPECT_EQ(loaded->soundtrackVolume, 1.0f);
}

TEST_F(Records, MissingVersionKeyFailsWithTheDeserialiseError) {
    PartialSettings partial;
    partial.withVersion = false;
    partial.SerializeObjectToFile(SettingsSaveData::kFileName);
    std::unique_ptr<SettingsSaveData> loaded;
    SettingsSaveData::Load(loaded);
    // Compares the whole list of errors, so a second error line would fail the test too.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  " <color=#FFE4B5>[Save Data]</color> Could not deserialize file (" +
                  Path("Settings.dat") + ", exception: Member 'versionIdKey' was not found.)"}));
    ASSERT_NE(loaded, nullptr) << "the record is never left absent";
    // The file does hold 0.5 for this key, yet the default comes back: a failed load does not
    // leave the values that could be read.
    EXPECT_EQ(loaded->sfxVolume, 1.0f);
}

TEST_F(Records, AFileOfAnotherRecordIsUnreadable) {
    HubSaveData hub;
    // Written under the settings' file name, so name and content disagree. The load compares the
    // class named inside the file and moves it aside.
    hub.SerializeObjectToFile(SettingsSaveData::kFileName);
    std::unique_ptr<SettingsSaveData> loaded;
    EXPECT_EQ(SettingsSaveData::Load(loaded), eSaveDataLoadState::MovedAside);
    EXPECT_EQ(Count("the file holds a HubSaveData, not a SettingsSaveData"), 1);
}

TEST_F(Records, Vector3) {
    SerializableVector3 a(1, 2.5f, -3), b(engine::Vector3(1, 2.5f, -3));
    EXPECT_TRUE(a == b);
    // Differs only in the sign of z, so a comparison that skipped the last part would be caught.
    EXPECT_FALSE(a == SerializableVector3(1, 2.5f, 3));
    EXPECT_EQ(a.ToString(), "Vector3Obj (x: 1, y: 2.5, z: -3)");
}
}  // namespace
