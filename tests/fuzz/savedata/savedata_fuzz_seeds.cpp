// Writes one well-filled stream per record into a folder: the fuzzer's starting corpus.
#include <cstdio>
#include <fstream>

#include "game/savedata/BattleSaveData.h"
#include "game/savedata/DebugSaveData.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SettingsSaveData.h"
#include "game/savedata/UserSaveData.h"

using namespace varnholt;

namespace {
// The file is named after the record's class, so each class gets one file and a second record of
// the same class would replace the first. Binary mode keeps the bytes unchanged on every platform.
void Write(const std::string& dir, const SerializableData& record) {
    std::vector<uint8_t> bytes = SerializeToStream(record);
    std::ofstream(dir + "/" + record.className(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

// The folder must already exist, since std::ofstream creates files but not directories.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: savedata_fuzz_seeds DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    // Each record is given at least one value that differs from a fresh one, so its stream holds
    // real entries for the fuzzer to mutate.
    UserSaveData user;
    user.AcceptPolicy(eUserPolicyType::PrivacyPolicy);
    Write(dir, user);
    SettingsSaveData settings;
    settings.sfxVolume = 0.5f;
    Write(dir, settings);
    BattleSaveData battle;
    battle.MarkBattleStart("Intro1");
    battle.MarkBattleStart("Pool1");
    Write(dir, battle);
    HubSaveData hub;
    hub.SetDressingId(eHubDressingType::Tree, "TreeCube");
    Write(dir, hub);
    InventorySaveData inventory;
    inventory.unlockTags = {"Mine"};
    inventory.currencies.emplace_back("CurrencyGold");
    inventory.reputationLevelRewardClaimed = {2};
    inventory.units.emplace_back("Brig");
    // Index 0 is valid only because the unit was added on the line before.
    inventory.units[0].statLevels[eUnitPlayerStatType::Attack] = 3;
    Write(dir, inventory);
    DebugSaveData debug;
    debug.battleIntroCompleteList = {"Intro1"};
    Write(dir, debug);
    return 0;
}
