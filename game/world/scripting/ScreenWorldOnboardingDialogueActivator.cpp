/*
 * Shows one speech bubble whose text depends on the group that activates it. Activate looks the
 * group up in the phase table, sets the first line of its dialogue and grows the bubble from zero;
 * Deactivate shrinks it and hides the object at the end. Both share _scaleTween, so whichever
 * comes last replaces the motion in progress.
 */
#include "game/world/scripting/ScreenWorldOnboardingDialogueActivator.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/defs/DialogueDefs.h"
#include "game/defs/TextDefs.h"
#include "game/world/scripting/ScreenWorldActivatorGroup.h"

namespace varnholt {

void ScreenWorldOnboardingDialoguePhase::Reflect(
    engine::Reflector<ScreenWorldOnboardingDialoguePhase>& r) {
    r.Name("ScreenWorldOnboardingDialoguePhase")
        .Field("group", &ScreenWorldOnboardingDialoguePhase::group)
        .Field("dialogueId", &ScreenWorldOnboardingDialoguePhase::dialogueId);
}

void ScreenWorldOnboardingDialogueActivator::Reflect(
    engine::Reflector<ScreenWorldOnboardingDialogueActivator>& r) {
    r.Name("ScreenWorldOnboardingDialogueActivator")
        .Base<ScreenWorldActivator>()
        .Field("dialogueIdForActivePhase",
               &ScreenWorldOnboardingDialogueActivator::_dialogueIdForActivePhase)
        .Field("dialogueText", &ScreenWorldOnboardingDialogueActivator::_dialogueText);
}

// The authored size is remembered here because Activate sets the scale to zero and needs a target
// to grow back to.
void ScreenWorldOnboardingDialogueActivator::Awake() { _scale = transform().localScale(); }

std::string ScreenWorldOnboardingDialogueActivator::DialogueIdFor(
    const ScreenWorldActivatorGroup* activatorGroup) const {
    // The first matching entry wins if a group is listed twice. The null test keeps a missing
    // group from matching an entry whose own group is empty.
    for (const ScreenWorldOnboardingDialoguePhase& phase : _dialogueIdForActivePhase)
        if (activatorGroup && phase.group.get() == activatorGroup) return phase.dialogueId;
    return {};
}

void ScreenWorldOnboardingDialogueActivator::Activate(ScreenWorldActivatorGroup* activatorGroup) {
    // Set before the early returns, so a step without a line still lets a later Deactivate pass
    // its isActive check and shrink the bubble.
    SetIsActive(true);
    std::string dialogueId = DialogueIdFor(activatorGroup);
    if (dialogueId.empty()) return;
    const DialogueInfo* dialogue = DialogueDefs::GetDialogueInfo(dialogueId);
    if (!dialogue || dialogue->lineInfos.empty()) return;
    gameObject()->SetActive(true);
    if (engine::ui::Text* text = _dialogueText.get())
        if (auto line =
                TextDefs::GetText(eTextType::Dialogue, dialogueId, dialogue->lineInfos[0].textId))
            text->SetText(*line);
    // A shrink still under way must be ended first, or its completion would hide the bubble that
    // was just shown.
    _scaleTween.Kill();
    transform().SetLocalScale(engine::Vector3::zero());
    _scaleTween = engine::Scale(transform(), _scale, kScaleDuration).SetEase(engine::Ease::OutBack);
}

void ScreenWorldOnboardingDialogueActivator::Deactivate(ScreenWorldActivatorGroup*) {
    if (!isActive()) return;
    SetIsActive(false);
    _scaleTween.Kill();
    // The callback holds a reference to the object instead of this activator, and tests it,
    // because the object may be gone when the shrink ends.
    engine::Ref<engine::GameObject> object(gameObject());
    _scaleTween =
        engine::Scale(transform(), engine::Vector3::zero(), kScaleDuration).OnComplete([object] {
            if (object) object->SetActive(false);
        });
}

}  // namespace varnholt
