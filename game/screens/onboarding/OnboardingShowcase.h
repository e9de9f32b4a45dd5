// For pictures of the onboarding guidance (`--scene OnboardingShowcase --screenshot ...`): over
// the first screen of the given type that comes up, reads the player's records, counts the given
// battles as completed and opens the screen asked for, once, as the loading chain opens it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class OnboardingShowcase : public engine::Component {
public:
    static void Reflect(engine::Reflector<OnboardingShowcase>& r);

protected:
    void Update() override;

private:
    std::vector<std::string> _completedBattleIds;
    eScreenType _overScreenType = eScreenType::None;
    eScreenType _openScreenType = eScreenType::None;
    bool _opened = false;
};

}  // namespace varnholt
