/*
 * Registers the reputation screen, its level segment and the segment's reward with the engine's
 * reflection, going from the outermost type to the innermost one it contains.
 */
#include "game/screens/reputation/ReputationTypes.h"

#include "engine/assets/reflection.h"
#include "game/screens/reputation/ScreenReputationLevel.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegment.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegmentReward.h"

namespace varnholt {

void RegisterReputationTypes() {
    engine::RegisterType<ScreenReputationLevel>();
    engine::RegisterType<ScreenReputationLevelUIBarSegment>();
    engine::RegisterType<ScreenReputationLevelUIBarSegmentReward>();
}

}  // namespace varnholt
