// Forces the press of the button on its own object while an onboarding step is active: the
// button is lifted into a full-screen holder over its screen that swallows every other touch,
// a pointer with the step's hint shows next to it, and the press marks the step complete and
// puts the button back. Whether the step is active is asked once, on the first frame.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/app/InstanceHandle.h"
#include "game/defs/InfoAssets.h"
#include "game/screens/onboarding/OnboardingPointerUI.h"

namespace varnholt {

class ButtonGenericEmpty;
class OnboardingStepButtonInfo;
class OnboardingStepInfo;
class ScreenBaseUI;

class OnboardingForceButtonClickUI : public engine::Component {
public:
    static inline const std::string kHolderName = "OnboardingHolder";

    const OnboardingStepButtonInfo* stepInfo() const { return _stepInfo; }
    ScreenBaseUI* screenBaseUI() const { return _screenBaseUI.get(); }
    engine::Transform* holderTransform() const { return _holderTransform.get(); }
    OnboardingPointerUI* pointer() const { return _pointer.get(); }
    bool isForcing() const { return _isForcing; }
    // Active on the first frame, the button not lifted yet.
    bool isAwaitingSettle() const { return _isAwaitingSettle; }

    void SetInfoAssetReference(const OnboardingStepButtonInfo* stepInfo) { _stepInfo = stepInfo; }
    void Create();
    void ButtonOnClickHandler();
    void RemoveThis(bool isDestroy);

    static void Reflect(engine::Reflector<OnboardingForceButtonClickUI>& r);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CreateHolder();
    void CreatePointerAsset();
    // Keeps the button where it is seen, at its size, whatever the anchors of its new parent.
    void MoveButtonTo(engine::Transform* parent);

    InfoRef<OnboardingStepInfo> _authoredStep;
    const OnboardingStepButtonInfo* _stepInfo = nullptr;
    engine::Ref<ScreenBaseUI> _screenBaseUI;
    engine::Ref<ButtonGenericEmpty> _button;
    engine::TransformRef _holderTransform;
    engine::TransformRef _buttonOriginParent;
    InstanceHandle<OnboardingPointerUI> _pointer;
    engine::ScopedSubscription<> _clickSubscription;
    bool _isForcing = false;
    // Active on the first frame: the button is lifted once what holds it has settled where it
    // is shown (a label still growing in would be lifted at the wrong size and place).
    bool _isAwaitingSettle = false;
    engine::Vector3 _lastScale;
    engine::Vector3 _lastPosition;
};

}  // namespace varnholt
