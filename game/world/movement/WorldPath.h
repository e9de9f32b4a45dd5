// An authored path in a scene: NPC spawn points hand it to the patrols of their ships. Its
// points are authored relative to the object; when created they are moved into world space and
// the object to the origin, so the shared path reads world positions.
//
// With `generateShape` the authored points are replaced, when created, by a Loop of
// `generatePathShapePoints` points on a circle of `generatePathShapeRadius` round the object,
// point i at a yaw of 360 ÷ n × i degrees from its forward.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/world/movement/PlottedPathInfo.h"

namespace varnholt {

class WorldPath : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldPath>& r);

    // The path in world space, shared with whoever follows it.
    const std::shared_ptr<const PlottedPathInfo>& path() const { return _sharedPath; }
    bool IsPathValid() const { return _sharedPath->IsPathValid(); }
    engine::Vector3 GetPointPosition(int index) const;
    engine::Vector3 GetClosestPositionOnPath(engine::Vector3 position) const;

    // For paths made in code, before the object comes alive.
    void SetAuthoredPath(PlottedPathInfo path) { _path = std::move(path); }
    void SetGenerateShape(int points, float radius);
    void GeneratePathShape();

protected:
    void Awake() override;

private:
    PlottedPathInfo _path;
    int _generatePathShapePoints = 8;
    float _generatePathShapeRadius = 10;
    bool _generateShape = false;
    std::shared_ptr<const PlottedPathInfo> _sharedPath = std::make_shared<PlottedPathInfo>();
};

}  // namespace varnholt
