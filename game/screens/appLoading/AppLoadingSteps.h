// Where the battle world plugs into the app-loading chain: the first battle of a new player.
// Until one is set the chain ends on the hub.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/asset_reference.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

// The screen the loading chain ends on.
struct AppLoadingNextScreen {
    eScreenType screenType = eScreenType::Hub;
    std::optional<engine::AssetReference> sceneOverride;
    std::shared_ptr<IScreenInitialiseData> initialiseData;
};

class AppLoadingSteps {
public:
    // The first battle for a player who has never completed one (its world screen, data and
    // arena scene); without it the chain ends on the hub.
    static void SetFirstBattleScreen(std::function<AppLoadingNextScreen()> nextBattle);
    static std::optional<AppLoadingNextScreen> FirstBattleScreen();
    // A screen asked for on the command line: the chain ends there for every player, without
    // asking for the policy first.
    static void SetRequestedScreen(std::function<AppLoadingNextScreen()> requested);
    static std::optional<AppLoadingNextScreen> RequestedScreen();
    static bool HasRequestedScreen() { return bool(_requested); }

private:
    static inline std::function<AppLoadingNextScreen()> _firstBattle, _requested;
};

}  // namespace varnholt
