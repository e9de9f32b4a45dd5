// Whether the automatic player's ship is getting anywhere, judged as a person at the stick
// would: a target it has come no nearer to for a while is given up (and left alone for a time,
// so that another is picked), and a ship that has hardly moved although driven, its bow held by
// land, turns away for a moment before it takes any course again. Only positions and frame times
// go in, so a seeded run repeats.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "game/world/movement/HeldFastWatch.h"

namespace varnholt {

class AutoSailorHeadway {
public:
    // Seconds without coming this much nearer to the target give it up.
    static constexpr float kNoHeadwayTime = 5;
    static constexpr float kHeadwayDistance = 1;
    static constexpr float kHeldTime = HeldFastWatch::kHeldTime;
    // How long a given-up target is left alone, and how long a held ship turns away.
    static constexpr float kGiveUpTime = 30;
    static constexpr float kBackOffTime = 2.5f;

    // Once a frame, `dt` seconds after the last, with the ship's position and the target the
    // helm makes for (null for none) at `distance`. With `isFighting` the gunner has the helm:
    // circling an enemy brings it no nearer, so only being held fast counts then.
    void Watch(engine::Vector3 ship, engine::Component* target, float distance, bool isFighting,
               float dt);
    bool IsGivenUp(const engine::Component* target) const;
    bool isBackingOff() const { return _backOffLeft > 0; }
    // A new battle, or no ship to sail: nothing is held against anything.
    void Reset();

private:
    struct GivenUp {
        engine::Ref<engine::Component> target;
        float timeLeft;
    };
    void GiveUp(engine::Component* target);

    std::vector<GivenUp> _givenUp;
    engine::Ref<engine::Component> _target;
    float _nearest = 0;
    float _sinceHeadway = 0;
    HeldFastWatch _held;
    float _backOffLeft = 0;
};

}  // namespace varnholt
