/*
 * Registers the onboarding screen types with the engine's reflection in one call; RegisterType is
 * instantiated for each type, which is why their headers are included.
 */
#include "game/screens/onboarding/OnboardingTypes.h"

#include "engine/assets/reflection.h"
#include "game/screens/onboarding/OnboardingForceButtonClickUI.h"
#include "game/screens/onboarding/OnboardingPointerUI.h"
#include "game/screens/onboarding/OnboardingShowcase.h"

namespace varnholt {

void RegisterOnboardingTypes() {
    engine::RegisterType<OnboardingForceButtonClickUI>();
    engine::RegisterType<OnboardingPointerUI>();
    engine::RegisterType<OnboardingShowcase>();
}

}  // namespace varnholt
