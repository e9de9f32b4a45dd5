// The default patrol: back to the ship's authored route (or, without one, to where the ship was
// created) along a navigation path, then along the route; a route that is not a Loop ends with
// the ship stopping at its last point. Held fast on the way, it plans the way afresh.
#pragma once

#include <memory>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "game/world/movement/HeldFastWatch.h"
#include "game/world/movement/PlottedPathInfo.h"

namespace varnholt {

class WorldUnitBaseMovement;
class WorldUnitBaseMovementFollowPath;

class WorldUnitBaseAIFollowDefaultPath : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseAIFollowDefaultPath>& r);

    using PathPtr = std::shared_ptr<const PlottedPathInfo>;

    // Where the patrol ends: the origin without a route, else the route's point nearest the
    // ship, so a chase can measure how far it strayed from there.
    engine::Event<engine::Vector3> followEndedEvent;

    engine::Vector3 originPosition() const { return _originPosition; }
    const PathPtr& pathInfo() const { return _pathInfo; }
    bool isReturning() const { return _isReturning; }

    void SetDefaultPath(PathPtr path) { _pathInfo = std::move(path); }
    void StartFollow();
    void StopFollow();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Vector3 OwnPosition() const;
    void FollowRoute();

    engine::Ref<WorldUnitBaseMovement> _movement;
    engine::Ref<WorldUnitBaseMovementFollowPath> _followPath;
    engine::Vector3 _originPosition;
    PathPtr _pathInfo;
    bool _isReturning = false;
    // The path this patrol set on the follower (the way back or the route), and its watch.
    PathPtr _followed;
    HeldFastWatch _held;
};

}  // namespace varnholt
