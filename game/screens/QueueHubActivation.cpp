/*
 * Queues the hub through the app's screen controller, with its linked scene, no data and a
 * separate fade object for each direction; without a controller the request is dropped.
 */
#include "game/screens/QueueHubActivation.h"

#include <memory>

#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"

namespace varnholt {

void QueueHubActivation() {
    if (ScreenController* screens = App::screen())
        screens->QueueActivation(
            eScreenType::Hub, {}, nullptr,
            std::make_shared<ScreenTransitionEffectFadeTrigger>(kHubFadeDuration),
            std::make_shared<ScreenTransitionEffectFadeTrigger>(kHubFadeDuration),
            eScreenActivationTransitionType::DeactivateCurrent);
}

}  // namespace varnholt
