// Where the definition and progression modules plug into the app-loading chain. Each module
// registers its steps once at start-up (before the first frame); the loading screen calls them
// in the order it needs. Until a module registers, its steps are skipped; where a question has
// no answer yet, the save records answer it directly.
//
//   AppLoadingSteps::AddDefinitionStep("UserDefs", [] { UserDefs::LoadInfos(); });
//   AppLoadingSteps::SetPolicyAcceptance([] { return UserDefs::IsPolicyAccepted(...); },
//                                        [] { UserDefs::AcceptPolicy(...); });
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    struct Step {
        std::string name;
        std::function<void()> run;
    };

    // Definition tables after the texts, in registration order: UserDefs, CharacterDefs,
    // DialogueDefs, InventoryDefs, UnitDefs, BattleDefs, then InventoryDefs.SetUp.
    static void AddDefinitionStep(std::string name, std::function<void()> run);
    // After the application records load (identify the player, apply the saved volumes are
    // built in; these run after them).
    static void AddAppDataStep(std::string name, std::function<void()> run);
    // After the player records load (currency and reputation analytics).
    static void AddPlayerDataStep(std::string name, std::function<void()> run);
    // The privacy-policy question and answer; default: the user record's own flag.
    static void SetPolicyAcceptance(std::function<bool()> isAccepted, std::function<void()> accept);
    // The first battle for a player who has never completed one (its world screen, data and
    // arena scene); without it the chain ends on the hub.
    static void SetFirstBattleScreen(std::function<AppLoadingNextScreen()> nextBattle);
    static void Clear();

    static const std::vector<Step>& definitionSteps() { return _definitionSteps; }
    static const std::vector<Step>& appDataSteps() { return _appDataSteps; }
    static const std::vector<Step>& playerDataSteps() { return _playerDataSteps; }
    static bool IsPolicyAccepted();
    static void AcceptPolicy();
    static std::optional<AppLoadingNextScreen> FirstBattleScreen();

private:
    static inline std::vector<Step> _definitionSteps, _appDataSteps, _playerDataSteps;
    static inline std::function<bool()> _isPolicyAccepted;
    static inline std::function<void()> _acceptPolicy;
    static inline std::function<AppLoadingNextScreen()> _firstBattle;
};

}  // namespace varnholt
