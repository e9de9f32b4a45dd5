// A scripted onboarding step: active while not complete and all its requirements are met.
#pragma once

#include <string>

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/core/math.h"
#include "game/defs/IRequirementInfo.h"

namespace varnholt {

class OnboardingStepInfo {
public:
    virtual ~OnboardingStepInfo() = default;

    const std::string& id() const { return _id; }
    const RequirementInfoList& activateRequirementInfos() const {
        return _activateRequirementInfos;
    }

    bool IsComplete() const;
    bool IsActive() const;
    // Sends "Onboarding Step Complete", records the id once and marks the inventory for saving.
    void Complete() const;

    static void Reflect(engine::Reflector<OnboardingStepInfo>& r);

protected:
    std::string _id;
    RequirementInfoList _activateRequirementInfos;
};

// A step that forces a button press, with the pointer shown at the button.
class OnboardingStepButtonInfo : public OnboardingStepInfo {
public:
    const engine::AssetReference& pointerAssetReference() const { return _pointerAssetReference; }
    engine::Vector3 pointerPositionOffset() const { return _pointerPositionOffset; }
    // Sub-id under (General, Onboarding) of the bubble text; empty hides the bubble.
    const std::string& textId() const { return _textId; }
    bool destroyOnClick() const { return _destroyOnClick; }

    static void Reflect(engine::Reflector<OnboardingStepButtonInfo>& r);

private:
    engine::AssetReference _pointerAssetReference;
    engine::Vector3 _pointerPositionOffset{0, 0, 0};
    std::string _textId;
    bool _destroyOnClick = false;
};

}  // namespace varnholt
