/*
 * Keeps two process-wide callbacks that can supply the screen the loading chain ends on; a getter
 * calls its callback anew on each request and returns nullopt while none is set.
 */
#include "game/screens/appLoading/AppLoadingSteps.h"

namespace varnholt {

void AppLoadingSteps::SetFirstBattleScreen(std::function<AppLoadingNextScreen()> nextBattle) {
    _firstBattle = std::move(nextBattle);
}

std::optional<AppLoadingNextScreen> AppLoadingSteps::FirstBattleScreen() {
    if (!_firstBattle) return std::nullopt;
    return _firstBattle();
}

void AppLoadingSteps::SetRequestedScreen(std::function<AppLoadingNextScreen()> requested) {
    _requested = std::move(requested);
}

std::optional<AppLoadingNextScreen> AppLoadingSteps::RequestedScreen() {
    if (!_requested) return std::nullopt;
    return _requested();
}

}  // namespace varnholt
