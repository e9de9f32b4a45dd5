/*
 * Runs the hand's endless bob and fills or hides the hint box. Start begins the bob and OnDestroy
 * ends it; PlayPointerAnimation may also be called again, as it stops the running tween and
 * returns the hand to its rest position first.
 */
#include "game/screens/onboarding/OnboardingPointerUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/defs/TextDefs.h"

namespace varnholt {

void OnboardingPointerUI::PlayPointerAnimation() {
    StopPointerAnimation();
    engine::Transform* pointer = _pointerTrans.get();
    if (!pointer) return;
    // The bob is relative, so a replay starts again from where the hand rests.
    if (!_hasRestPosition) {
        // Taken once only: a later call may find the hand in the middle of a bob, and the rest
        // position would drift.
        _restPosition = pointer->localPosition();
        _hasRestPosition = true;
    }
    pointer->SetLocalPosition(_restPosition);
    // The hand's own rotation turns the direction: unrotated it moves by (0, 70, 0), turned by 180
    // degrees about z by (0, -70, 0).
    engine::Vector3 along = pointer->localRotation() * engine::Vector3::up() * kPointerMoveDistance;
    // After 0.2 s the hand takes 0.5 s out and, through Yoyo, 0.5 s back.
    _pointerTween = engine::LocalMove(*pointer, along, kPointerMoveDuration)
                        .SetRelative()
                        .SetDelay(kPointerStartDelay)
                        .SetEase(engine::Ease::InCubic)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetLink(this);
}

void OnboardingPointerUI::StopPointerAnimation() {
    _pointerTween.Kill();
    _pointerTween = {};
}

void OnboardingPointerUI::SetDialogueText(const std::string& textId) {
    if (!_descriptionText) return;
    // An id without a text leaves the box with the text it already had.
    if (auto text = TextDefs::GetText(eTextType::General, eTextGeneral::Onboarding, textId))
        _descriptionText->SetText(*text);
}

void OnboardingPointerUI::HideDialogue() {
    if (_descriptionBoxTrans) _descriptionBoxTrans->gameObject()->SetActive(false);
}

void OnboardingPointerUI::Reflect(engine::Reflector<OnboardingPointerUI>& r) {
    r.Name("OnboardingPointerUI")
        .Field("pointerTrans", &OnboardingPointerUI::_pointerTrans)
        .Field("descriptionBoxTrans", &OnboardingPointerUI::_descriptionBoxTrans)
        .Field("descriptionText", &OnboardingPointerUI::_descriptionText);
}

}  // namespace varnholt
