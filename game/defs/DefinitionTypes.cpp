/*
 * Brings the game's definition data into memory at start-up. The work is a list of named steps, so
 * a loader that spreads them over frames and the blocking LoadAllDefinitionTables follow one
 * order. Type registration sits inside the first step because reading a "$type" record depends on
 * it. LoadEveryDefinition runs the steps and then touches the records that are otherwise read on
 * first use, which brings their errors into the log early.
 */
#include "game/defs/DefinitionTypes.h"

#include "engine/assets/catalogue.h"
#include "game/defs/CharacterDefs.h"
#include "game/defs/DefinitionSaveDataServices.h"
#include "game/defs/DialogueDefs.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/ItemDropTableInfo.h"
#include "game/defs/ItemInfo.h"
#include "game/defs/OnboardingStepInfo.h"
#include "game/defs/RequirementInfos.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UserDefs.h"
#include "game/world/BattleDefs.h"
#include "game/world/WorldTypes.h"

namespace varnholt {

// A new concrete record type that files name with "$type" needs its own line here. The battle
// types are registered apart, in the BattleDefs step.
void RegisterDefinitionTypes() {
    using engine::RegisterType;
    RegisterType<InventoryEntryCurrencyInfo>();
    RegisterType<InventoryEntryReputationXpInfo>();
    RegisterType<InventoryEntryUnitInfo>();
    RegisterType<InventoryEntryUnitLevelInfo>();
    RegisterType<InventoryEntryUnitStatLevelInfo>();
    RegisterType<InventoryEntryUnlockTagInfo>();
    RegisterType<RequirementBattleStartedInfo>();
    RegisterType<RequirementBattleCompleteInfo>();
    RegisterType<RequirementOnboardingStepCompleteInfo>();
    RegisterType<RequirementReputationLevelInfo>();
    RegisterType<UnitStatAttackProjectileValues>();
    RegisterType<UnitStatAttackCollisionValues>();
    RegisterType<UnitStatAttackAreaValues>();
    RegisterType<UnitStatAttackAreaExpandValues>();
    RegisterType<UnitStatAttackBoostValues>();
    RegisterType<OnboardingStepInfo>();
    RegisterType<OnboardingStepButtonInfo>();
    RegisterType<ItemInfo>();
    RegisterType<UnitNpcInfo>();
    RegisterType<UnitUserInfo>();
    RegisterType<UnitWeaponUserInfo>();
    RegisterType<UnitSpecialUserInfo>();
    RegisterType<UnitUserUnlockInfoLoader>();
    RegisterType<UnitStatHealthLevelCollectionInfoLoader>();
    RegisterType<UnitStatMovementLevelCollectionInfoLoader>();
    RegisterType<UnitStatAttackLevelCollectionInfoLoader>();
}

std::vector<DefinitionLoadStep> GetDefinitionLoadSteps() {
    return {
        {"TextDefs",
         [] {
             // Registration and Install come ahead of the first table read, so the later steps can
             // rely on both.
             RegisterDefinitionTypes();
             DefinitionSaveDataServices::Install();
             TextDefs::LoadInfos();
         }},
        {"UserDefs", [] { UserDefs::LoadInfos(); }},
        {"CharacterDefs", [] { CharacterDefs::LoadInfos(); }},
        {"DialogueDefs", [] { DialogueDefs::LoadInfos(); }},
        {"InventoryDefs", [] { InventoryDefs::LoadInfos(); }},
        {"UnitDefs", [] { UnitDefs::LoadInfos(); }},
        {"BattleDefs",
         [] {
             // These types must be known before the battle table on the next line is parsed.
             RegisterBattleDefinitionTypes();
             BattleDefs::LoadInfos();
         }},
        {"InventoryDefs.SetUp", [] { InventoryDefs::SetUp(); }},
    };
}

void LoadAllDefinitionTables() {
    for (const DefinitionLoadStep& step : GetDefinitionLoadSteps()) step.run();
}

// The tables are loaded first because the walk over the ships below starts from UnitDefs::user().
void LoadEveryDefinition(const engine::AssetCatalogue& catalogue) {
    LoadAllDefinitionTables();
    for (const auto& ref : UnitDefs::user().unitInfos())
        if (const UnitUserInfo* unit = ref.get()) {
            // The results are dropped on purpose: the calls are made for the loading they set off.
            unit->unlockInfo();
            unit->healthLevelCollectionInfo();
            unit->movementLevelCollectionInfo();
            unit->attackLevelCollectionInfo();
            if (unit->specialInfo()) unit->specialInfo()->GetLevelCollectionInfo();
        }
    // Onboarding steps and items are picked by path, NPCs by the end of their address.
    // "UnitNpcInfo" has 11 characters, so the size test leaves out an address that is just the
    // type name, while "SloopUnitNpcInfo" with 16 is read.
    for (const engine::AssetEntry& e : catalogue.entries()) {
        if (e.path.starts_with("defs/onboarding/"))
            InfoAssets::Get<OnboardingStepInfo>(e.address);
        else if (e.path.starts_with("defs/items/"))
            InfoAssets::Get<ItemInfo>(e.address);
        else if (e.address.size() > 11 && e.address.ends_with("UnitNpcInfo"))
            InfoAssets::Get<UnitNpcInfo>(e.address);
    }
}

}  // namespace varnholt
