/*
 * Turns a battle definition into a screen request by picking the users and building the screen's
 * data from them. QueueBattle passes the request to the screen controller at once, while the two
 * Route methods leave a callback with the loading steps. Those callbacks look the battle up when
 * they run, so the battle table may be loaded after routing but must be there by then; otherwise
 * they return a default request.
 */
#include "game/world/BattleLaunch.h"

#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/UserDefs.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/world/BattleDefs.h"

namespace varnholt {

namespace {
constexpr float kFadeDuration = 0.5f;
}  // namespace

// With `userCount` 4 the loop runs for i = 0, 1 and 2, giving the player and up to three bots. The
// same `i` selects the forced unit, so the first bot gets entry 0, and null once that list runs
// out. A count of 1 or less still gives the player.
std::vector<UserInfo> BattleLaunch::PickUsers(const BattleInfo& battle, int userCount) {
    std::vector<UserInfo> users;
    std::unique_ptr<UserInfo> player = UserDefs::GetPlayerUserInfo();
    if (!player) return users;
    users.push_back(*player);
    std::vector<const UserInfo*> taken;
    for (int i = 0; i + 1 < userCount; ++i) {
        UserInfo* bot = UserDefs::GetRandomBotUserInfo(taken, battle.GetForcedBotUnitForIndex(i));
        // Running out of bots is not an error: the battle goes ahead with fewer users than asked
        // for.
        if (!bot) break;
        taken.push_back(bot);
        users.push_back(*bot);
    }
    return users;
}

AppLoadingNextScreen BattleLaunch::WorldScreenFor(const BattleInfo& battle, int userCount) {
    AppLoadingNextScreen next;
    next.screenType = battle.worldScreenType();
    next.sceneOverride = battle.arenaContentSceneAssetId();
    next.initialiseData = battle.GetWorldScreenInitialiseData(PickUsers(battle, userCount));
    return next;
}

void BattleLaunch::QueueBattle(const BattleInfo& battle, int userCount) {
    ScreenController* screens = App::screen();
    if (!screens) return;
    AppLoadingNextScreen next = WorldScreenFor(battle, userCount);
    screens->QueueActivation(next.screenType, next.sceneOverride, next.initialiseData,
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                             eScreenActivationTransitionType::DeactivateCurrent);
}

void BattleLaunch::RouteFirstBattle() {
    AppLoadingSteps::SetFirstBattleScreen([] {
        const BattleInfo* battle = BattleDefs::GetNextBattleInfo();
        return battle ? WorldScreenFor(*battle, 1) : AppLoadingNextScreen{};
    });
}

void BattleLaunch::RouteRequestedBattle(std::string battleId, int userCount) {
    // The id and the count are captured by copy, because the callback can run after this function
    // has returned and its parameters are gone.
    AppLoadingSteps::SetRequestedScreen([battleId, userCount] {
        const BattleInfo* battle = BattleDefs::GetBattleInfo(battleId);
        if (!battle) {
            DebugEx::LogError(DebugLoggerChannels::kGeneral, "No battle '" + battleId + "'");
            return AppLoadingNextScreen{};
        }
        return WorldScreenFor(*battle, userCount > 0 ? userCount : battle->userCount());
    });
}

}  // namespace varnholt
