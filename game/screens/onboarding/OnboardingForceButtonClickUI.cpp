/*
 * Moves its button into a holder in the screen's foreground, waits for the press and then puts the
 * button back. Start asks whether the step is active, Update waits for the button's parent to hold
 * still and then calls Create, and the click handler completes the step and ends in RemoveThis.
 * _isForcing is true from the end of Create until RemoveThis, or until the original parent is
 * gone.
 */
#include "game/screens/onboarding/OnboardingForceButtonClickUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/defs/OnboardingStepInfo.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/onboarding/OnboardingPointerUI.h"
#include "game/ui/ButtonGenericEmpty.h"

namespace varnholt {

void OnboardingForceButtonClickUI::Awake() {
    _screenBaseUI = gameObject()->GetComponentInParent<ScreenBaseUI>(true);
    _button = GetComponent<ButtonGenericEmpty>();
    // A step set through SetInfoAssetReference before this point wins over the authored one. An
    // authored step that is not a button step leaves _stepInfo null, and nothing is forced.
    if (!_stepInfo) _stepInfo = dynamic_cast<const OnboardingStepButtonInfo*>(_authoredStep.get());
}

void OnboardingForceButtonClickUI::Start() {
    _isAwaitingSettle = _stepInfo && _stepInfo->IsActive();
    // Zero can never count as settled, so the first update only records the placement and the
    // second is the earliest that can lift the button.
    _lastScale = engine::Vector3::zero();
}

void OnboardingForceButtonClickUI::Update() {
    if (_isForcing && !_buttonOriginParent) {
        // What the button belonged to has gone: it goes with its holder.
        _isForcing = false;
        _clickSubscription.Reset();
        _pointer = {};
        if (_holderTransform) engine::Destroy(_holderTransform->gameObject());
        return;
    }
    engine::Transform* parent = transform().parent();
    if (!_isAwaitingSettle || !parent) return;
    // The parent's placement: the button itself may be hopping.
    const engine::Vector3 scale = parent->lossyScale();
    const engine::Vector3 position = parent->position();
    // Compared exactly with the previous update: scales of 0.6, 0.9, 1 and 1 settle on the fourth,
    // provided the position held still as well.
    const bool settled =
        scale.x > 0 && scale.y > 0 && scale == _lastScale && position == _lastPosition;
    _lastScale = scale;
    _lastPosition = position;
    if (!settled) return;
    // The wait ends here whatever the button answers; one that refuses the press now is not tried
    // again by Update.
    _isAwaitingSettle = false;
    // A button that would not take the press is not forced: the holder would lock the screen.
    if (_button && (_button->isActive() || _button->isReactiveWhenInactive())) Create();
}

void OnboardingForceButtonClickUI::Create() {
    // Create is public, so it checks everything it needs itself; a second call while the button is
    // lifted does nothing.
    if (!_stepInfo || !_button || !_screenBaseUI || !_screenBaseUI->foregroundTrans() || _isForcing)
        return;
    CreateHolder();
    // Must be noted before MoveButtonTo changes the parent, as it is the only record of where the
    // button goes back to.
    _buttonOriginParent.object =
        transform().parent() ? transform().parent()->gameObject() : nullptr;
    MoveButtonTo(_holderTransform.get());
    CreatePointerAsset();
    _clickSubscription = {_button->onClick(), [this] { ButtonOnClickHandler(); }};
    _isForcing = true;
}

void OnboardingForceButtonClickUI::CreateHolder() {
    engine::GameObject* holder =
        gameObject()->world().CreateGameObject(kHolderName, _screenBaseUI->foregroundTrans());
    auto* rect = holder->AddComponent<engine::ui::RectTransform>();
    engine::ui::SetFullScreen(rect);
    holder->transform().SetAsFirstSibling();
    holder->AddComponent<engine::ui::EmptyGraphic>();
    _holderTransform.object = holder;
}

void OnboardingForceButtonClickUI::CreatePointerAsset() {
    engine::Transform* holder = _holderTransform.get();
    // The step's offset is given in the holder's space, so it is turned into a world vector before
    // being added to the button's world position.
    const engine::Vector3 position =
        transform().position() + holder->TransformVector(_stepInfo->pointerPositionOffset());
    _pointer =
        InstanceHandle<OnboardingPointerUI>(AssetLoader::InstantiateObject<OnboardingPointerUI>(
            _stepInfo->pointerAssetReference(), position, engine::Quaternion::identity(), holder));
    if (!_pointer) return;
    // A rectangle not laid out yet would take its place from its anchors at the next layout;
    // once written, a move of its transform is what the layout keeps.
    if (auto* rect = _pointer->GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition(rect->anchoredPosition());
        _pointer->transform().SetPosition(position);
    }
    if (_stepInfo->textId().empty())
        _pointer->HideDialogue();
    else
        _pointer->SetDialogueText(_stepInfo->textId());
}

void OnboardingForceButtonClickUI::ButtonOnClickHandler() {
    // The step is completed before the button moves back and before anything is destroyed.
    if (_stepInfo) _stepInfo->Complete();
    RemoveThis(_stepInfo && _stepInfo->destroyOnClick());
}

void OnboardingForceButtonClickUI::RemoveThis(bool isDestroy) {
    _clickSubscription.Reset();
    _isForcing = false;
    if (_buttonOriginParent) MoveButtonTo(_buttonOriginParent.get());
    // Without isDestroy only the button goes home; the holder and the pointer stay.
    if (!isDestroy) return;
    _pointer = {};
    if (_holderTransform) engine::Destroy(_holderTransform->gameObject());
    _holderTransform.object = nullptr;
}

void OnboardingForceButtonClickUI::MoveButtonTo(engine::Transform* parent) {
    if (!parent) return;
    // The hop is stopped at rest first, or the position read below would include part of it. The
    // value returned restarts the hop at the end, and 0 means there is none to restart.
    const float jump = _button->StopJumpTweenAtRest();
    engine::ui::RectTransform* rect = _button->rectTransform();
    // Size and position are read before SetParent, since anchors stretched over the old parent
    // would give another size under the new one.
    const engine::Vector2 size = rect ? rect->rect().size() : engine::Vector2::zero();
    const engine::Vector3 position = transform().position();
    transform().SetParent(parent, true);
    if (rect) rect->SetSize(size);
    // Written last, over whatever the new parent and the resize did to the position.
    transform().SetPosition(position);
    if (jump != 0) _button->PlayJumpTween(jump);
}

void OnboardingForceButtonClickUI::Reflect(engine::Reflector<OnboardingForceButtonClickUI>& r) {
    r.Name("OnboardingForceButtonClickUI")
        .Field("stepInfo", &OnboardingForceButtonClickUI::_authoredStep)
        .Operation("ButtonOnClickHandler", &OnboardingForceButtonClickUI::ButtonOnClickHandler);
}

}  // namespace varnholt
