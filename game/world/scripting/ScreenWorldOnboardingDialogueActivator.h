// An onboarding speech bubble: the same bubble says what the step that switched it on asks it
// to (the first line of that step's dialogue), growing in with an overshoot and shrinking away.
// It takes every Activate, so a later step can change what it says; a step it has no line for
// leaves it as it was, though counted as active.
#pragma once

#include <string>
#include <vector>

#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/world/scripting/ScreenWorldActivator.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace varnholt {

// One entry of the bubble's phase table.
struct ScreenWorldOnboardingDialoguePhase {
    static void Reflect(engine::Reflector<ScreenWorldOnboardingDialoguePhase>& r);
    engine::Ref<ScreenWorldActivatorGroup> group;
    std::string dialogueId;
};

class ScreenWorldOnboardingDialogueActivator : public ScreenWorldActivator {
public:
    static void Reflect(engine::Reflector<ScreenWorldOnboardingDialogueActivator>& r);
    static constexpr float kScaleDuration = 0.5f;

    // The dialogue for a phase; empty when the group is not in the table.
    std::string DialogueIdFor(const ScreenWorldActivatorGroup* activatorGroup) const;
    engine::ui::Text* dialogueText() const { return _dialogueText.get(); }

    void Activate(ScreenWorldActivatorGroup* activatorGroup) override;
    void Deactivate(ScreenWorldActivatorGroup* activatorGroup) override;

protected:
    void Awake() override;

private:
    std::vector<ScreenWorldOnboardingDialoguePhase> _dialogueIdForActivePhase;
    engine::Ref<engine::ui::Text> _dialogueText;
    engine::Vector3 _scale = engine::Vector3::one();
    engine::Tween _scaleTween;
};

}  // namespace varnholt
