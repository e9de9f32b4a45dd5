// The shipyard building: its label's badge shows while some ship purchase or upgrade is
// affordable, and its onboarding steps force a press of the label.
#pragma once

#include <vector>

#include "game/defs/InfoAssets.h"
#include "game/screens/hub/ScreenHubSelectable.h"

namespace varnholt {

class OnboardingStepInfo;

class ScreenHubSelectableShipyard : public ScreenHubSelectable {
public:
    bool IsShowNotification() const override;
    void AttachUI(ScreenHubUISelectable* ui) override;
    const std::vector<InfoRef<OnboardingStepInfo>>& onboardingButtonInfos() const {
        return _onboardingButtonInfos;
    }
    static void Reflect(engine::Reflector<ScreenHubSelectableShipyard>& r);

private:
    std::vector<InfoRef<OnboardingStepInfo>> _onboardingButtonInfos;
};

// The tavern: a building with nothing of its own yet.
class ScreenHubSelectableTavern : public ScreenHubSelectable {
public:
    static void Reflect(engine::Reflector<ScreenHubSelectableTavern>& r);
};

}  // namespace varnholt
