/*
 * Restarts its clock when the ship strays over 1.5 units from the remembered place, and otherwise
 * adds up time until 2.5 seconds make one hold.
 */
#include "game/world/movement/HeldFastWatch.h"

#include "game/app/MathEx.h"

namespace varnholt {

bool HeldFastWatch::Watch(engine::Vector3 position, float dt) {
    if (!_isWatching || MathEx::HorizontalDistance(position, _heldAt) > kHeldDistance) {
        _isWatching = true;
        _heldAt = position;
        _heldFor = 0;
        _timesHeld = 0;
        return false;
    }
    _heldFor += dt;
    if (_heldFor < kHeldTime) return false;
    _heldAt = position;
    _heldFor = 0;
    ++_timesHeld;
    return true;
}

}  // namespace varnholt
