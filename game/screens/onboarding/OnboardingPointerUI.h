// The pointer shown at a forced button: a hand that bobs along its own up direction, and a hint
// box with a text (hidden when the step has none).
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class OnboardingPointerUI : public engine::Component {
public:
    static constexpr float kPointerMoveDistance = 70;
    static constexpr float kPointerMoveDuration = 0.5f;
    static constexpr float kPointerStartDelay = 0.2f;

    engine::Transform* pointerTrans() const { return _pointerTrans.get(); }
    engine::Transform* descriptionBoxTrans() const { return _descriptionBoxTrans.get(); }
    engine::ui::Text* descriptionText() const { return _descriptionText.get(); }
    bool isAnimating() const { return _pointerTween.IsActive(); }

    void PlayPointerAnimation();
    void StopPointerAnimation();
    // The hint under (General, Onboarding, textId).
    void SetDialogueText(const std::string& textId);
    void HideDialogue();

    static void Reflect(engine::Reflector<OnboardingPointerUI>& r);

protected:
    void Start() override { PlayPointerAnimation(); }
    void OnDestroy() override { StopPointerAnimation(); }

private:
    engine::TransformRef _pointerTrans;
    engine::TransformRef _descriptionBoxTrans;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Tween _pointerTween;
    engine::Vector3 _restPosition;
    bool _hasRestPosition = false;
};

}  // namespace varnholt
