/*
 * Each Watch call ages the given-up list, then settles one question: is the ship turning away,
 * held fast, or closing on its target? The first two end the call early, so a target's clock runs
 * only while the ship sails freely towards it.
 */
#include "game/setup/AutoSailorHeadway.h"

#include <algorithm>

namespace varnholt {

void AutoSailorHeadway::Reset() {
    _givenUp.clear();
    _target = nullptr;
    _backOffLeft = 0;
    _held.Reset();
}

bool AutoSailorHeadway::IsGivenUp(const engine::Component* target) const {
    return target && std::any_of(_givenUp.begin(), _givenUp.end(),
                                 [target](const GivenUp& g) { return g.target.get() == target; });
}

void AutoSailorHeadway::GiveUp(engine::Component* target) {
    if (target && !IsGivenUp(target)) _givenUp.push_back({target, kGiveUpTime});
    _target = nullptr;
}

void AutoSailorHeadway::Watch(engine::Vector3 ship, engine::Component* target, float distance,
                              bool isFighting, float dt) {
    for (GivenUp& g : _givenUp) g.timeLeft -= dt;
    // An entry also goes once its component no longer exists, so the list holds no dead targets.
    std::erase_if(_givenUp, [](const GivenUp& g) { return g.timeLeft <= 0 || !g.target; });
    if (_backOffLeft > 0) {
        // Turning away moves the ship little at first: the clock of being held starts after.
        _backOffLeft = std::max(0.0f, _backOffLeft - dt);
        _held.Reset();
        _target = nullptr;
        return;
    }
    if (_held.Watch(ship, dt)) {
        _backOffLeft = kBackOffTime;
        if (!isFighting) GiveUp(target);
        _target = nullptr;
        return;
    }
    if (isFighting || !target) {
        _target = nullptr;
        return;
    }
    if (_target.get() != target) {
        _target = target;
        _nearest = distance;
        _sinceHeadway = 0;
    } else if (distance < _nearest - kHeadwayDistance) {
        // Moves only on a full gain: from 20, a distance of 19.5 leaves it and the clock alone, so
        // slow progress adds up until 18.9 resets both.
        _nearest = distance;
        _sinceHeadway = 0;
    } else if ((_sinceHeadway += dt) >= kNoHeadwayTime) {
        GiveUp(target);
    }
}

}  // namespace varnholt
