/*
 * Evaluates authored requirements against the current battle and inventory save data. Each kind
 * fetches its save data anew on every call, so results follow the player's progress without any
 * cache to refresh. RequirementInfo combines the kinds through their common interface, treating a
 * list as a logical AND. The registrations at the end add each kind's own fields to those of the
 * interface.
 */
#include "game/defs/RequirementInfos.h"

#include "engine/assets/reflection.h"
#include "game/defs/DefsServices.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/InventorySaveData.h"

namespace varnholt {

namespace {
// Compares two truth values, so NotEqual inverts the condition. With holds false, Equal gives
// false == true, actually false for "Equal" and "holds" differing, while NotEqual gives false ==
// false and is fulfilled.
bool Matches(eEqualType equalType, bool holds) { return (equalType == eEqualType::Equal) == holds; }
}  // namespace

bool RequirementBattleStartedInfo::IsFulfilled() const {
    BattleSaveData* battle = DefsServices::battle();
    // Missing battle data makes the condition false before the comparison, so Equal is then
    // unfulfilled and NotEqual fulfilled. The battle-complete and onboarding kinds follow the same
    // rule.
    return Matches(_equalType, battle && battle->IsBattleStarted(battleId));
}

bool RequirementBattleCompleteInfo::IsFulfilled() const {
    BattleSaveData* battle = DefsServices::battle();
    return Matches(_equalType, battle && battle->IsBattleComplete(battleId));
}

bool RequirementOnboardingStepCompleteInfo::IsFulfilled() const {
    InventorySaveData* inventory = DefsServices::inventory();
    return Matches(_equalType,
                   inventory && inventory->IsOnboardingStepMarkedComplete(onboardingStepId));
}

bool RequirementReputationLevelInfo::IsFulfilled() const {
    InventorySaveData* inventory = DefsServices::inventory();
    // There is no equality mode here, so a missing inventory always means unfulfilled. The bound
    // is inclusive: level 5 is met at reputation level 5.
    return inventory && inventory->reputationLevel >= level;
}

bool RequirementInfo::AreAllRequirementsMet(const RequirementInfoList* requirementInfos) {
    if (!requirementInfos) return true;
    // A null element counts as unmet and so blocks the whole list, unlike a null list, which
    // demands nothing.
    for (const auto& info : *requirementInfos)
        if (!info || !info->IsFulfilled()) return false;
    return true;
}

bool RequirementInfo::IsContainingType(const RequirementInfoList& requirementInfos,
                                       eRequirementType type) {
    // Null elements are skipped here, and only the type is compared; whether the requirement is
    // fulfilled plays no part.
    for (const auto& info : requirementInfos)
        if (info && info->GetRequirementType() == type) return true;
    return false;
}

void RequirementBattleStartedInfo::Reflect(engine::Reflector<RequirementBattleStartedInfo>& r) {
    r.Name("RequirementBattleStartedInfo")
        .Base<IRequirementInfo>()
        .Field("_equalType", &RequirementBattleStartedInfo::_equalType)
        .Field("battleId", &RequirementBattleStartedInfo::battleId);
}

void RequirementBattleCompleteInfo::Reflect(engine::Reflector<RequirementBattleCompleteInfo>& r) {
    r.Name("RequirementBattleCompleteInfo")
        .Base<IRequirementInfo>()
        .Field("_equalType", &RequirementBattleCompleteInfo::_equalType)
        .Field("battleId", &RequirementBattleCompleteInfo::battleId);
}

void RequirementOnboardingStepCompleteInfo::Reflect(
    engine::Reflector<RequirementOnboardingStepCompleteInfo>& r) {
    r.Name("RequirementOnboardingStepCompleteInfo")
        .Base<IRequirementInfo>()
        .Field("_equalType", &RequirementOnboardingStepCompleteInfo::_equalType)
        .Field("onboardingStepId", &RequirementOnboardingStepCompleteInfo::onboardingStepId);
}

void RequirementReputationLevelInfo::Reflect(engine::Reflector<RequirementReputationLevelInfo>& r) {
    r.Name("RequirementReputationLevelInfo")
        .Base<IRequirementInfo>()
        .Field("level", &RequirementReputationLevelInfo::level);
}

}  // namespace varnholt
