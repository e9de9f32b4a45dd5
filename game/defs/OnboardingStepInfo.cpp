/*
 * Derives a step's state on each query instead of storing it in the step: completion is looked up
 * in the inventory save data by the step's id, and activity combines that with the activation
 * requirements. Completing a step goes through the same save data, so the const definition itself
 * is not changed.
 */
#include "game/defs/OnboardingStepInfo.h"

#include "engine/assets/reflection.h"
#include "game/defs/DefsServices.h"
#include "game/defs/RequirementInfos.h"
#include "game/savedata/InventorySaveData.h"

namespace varnholt {

// Without an inventory a step counts as not complete, so it can still be active when its
// requirements are met.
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

void OnboardingStepInfo::Reflect(engine::Reflector<OnboardingStepInfo>& r) {
    r.Name("OnboardingStepInfo")
        .Field("_id", &OnboardingStepInfo::_id)
        .Field("_activateRequirementInfos", &OnboardingStepInfo::_activateRequirementInfos);
}

// The base registration supplies the id and the requirements; just the button's own fields are
// added here.
void OnboardingStepButtonInfo::Reflect(engine::Reflector<OnboardingStepButtonInfo>& r) {
    r.Name("OnboardingStepButtonInfo")
        .Base<OnboardingStepInfo>()
        .Field("_pointerAssetReference", &OnboardingStepButtonInfo::_pointerAssetReference)
        .Field("_pointerPositionOffset", &OnboardingStepButtonInfo::_pointerPositionOffset)
        .Field("_textId", &OnboardingStepButtonInfo::_textId)
        .Field("_destroyOnClick", &OnboardingStepButtonInfo::_destroyOnClick);
}

}  // namespace varnholt
