#include "game/defs/OnboardingStepInfo.h"

#include "game/defs/DefsServices.h"
#include "game/defs/RequirementInfos.h"
#include "game/savedata/InventorySaveData.h"

namespace varnholt {

bool OnboardingStepInfo::IsComplete() const {
    InventorySaveData* inventory = DefsServices::inventory();
    return inventory && inventory->IsOnboardingStepMarkedComplete(_id);
}

bool OnboardingStepInfo::IsActive() const {
    return !IsComplete() && RequirementInfo::AreAllRequirementsMet(&_activateRequirementInfos);
}

void OnboardingStepInfo::Complete() const {
    InventorySaveData* inventory = DefsServices::inventory();
    if (!inventory) return;
    inventory->MarkOnboardingStepComplete(_id);
    inventory->MarkForSave();
}

}  // namespace varnholt
