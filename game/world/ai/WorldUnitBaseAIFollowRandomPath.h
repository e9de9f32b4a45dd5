// The random patrol: while switched on, the ship always sails a navigation path to a random
// point of the mesh, and picks the next one when it gets there, or when it is held fast on the
// way (pushed against land or another hull). Nothing is planned while the world is paused.
#pragma once

#include <memory>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "game/world/movement/HeldFastWatch.h"
#include "game/world/movement/PlottedPathInfo.h"

namespace varnholt {

class WorldUnitBaseMovement;
class WorldUnitBaseMovementFollowPath;

class WorldUnitBaseAIFollowRandomPath : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseAIFollowRandomPath>& r);

    const std::shared_ptr<const PlottedPathInfo>& pathInfo() const { return _pathInfo; }

    void StartFollow() { TryCalculateNewPath(); }
    void StopFollow();
    // False (and the path left as it was) while paused or when no complete path was found.
    bool TryCalculateNewPath();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<WorldUnitBaseMovement> _movement;
    engine::Ref<WorldUnitBaseMovementFollowPath> _followPath;
    std::shared_ptr<const PlottedPathInfo> _pathInfo;
    HeldFastWatch _held;
};

}  // namespace varnholt
