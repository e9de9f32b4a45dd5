/*
 * Queues the real room screen with the battle that BattleDefs gives as next, instead of building a
 * scene of its own.
 */
#include "game/screens/room/ScreenFindUsersShowcase.h"

#include <memory>

#include "engine/assets/reflection.h"
#include "game/screens/ScreenController.h"
#include "game/screens/room/ScreenFindUsers.h"
#include "game/world/BattleDefs.h"

namespace varnholt {

void ScreenFindUsersShowcase::Reflect(engine::Reflector<ScreenFindUsersShowcase>& r) {
    r.Name("ScreenFindUsersShowcase").Base<ScreenShowcase>();
}

void ScreenFindUsersShowcase::Open(ScreenController& screens) {
    // Shared ownership keeps the data alive after this method returns, while the activation waits
    // in the queue.
    auto data = std::make_shared<ScreenFindUsersInitialiseData>();
    data->battleInfo = BattleDefs::GetNextBattleInfo();
    screens.QueueActivation(eScreenType::FindUsers, std::nullopt, data, nullptr, nullptr,
                            eScreenActivationTransitionType::DeactivateAll);
}

}  // namespace varnholt
