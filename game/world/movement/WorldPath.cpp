/*
 * Prepares a path once, in Awake, and publishes a constant copy of it for followers. Later changes
 * to the authored path or the shape settings do not reach that copy. The two position queries read
 * the shared copy and add the object's position, which is zero after Awake unless something moves
 * the object.
 */
#include "game/world/movement/WorldPath.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"

namespace varnholt {

using engine::Quaternion;
using engine::Vector3;

void WorldPath::Reflect(engine::Reflector<WorldPath>& r) {
    r.Name("WorldPath")
        .Field("path", &WorldPath::_path)
        .Field("generatePathShapePoints", &WorldPath::_generatePathShapePoints)
        .Field("generatePathShapeRadius", &WorldPath::_generatePathShapeRadius)
        .Field("generateShape", &WorldPath::_generateShape);
}

void WorldPath::SetGenerateShape(int points, float radius) {
    _generateShape = true;
    _generatePathShapePoints = points;
    _generatePathShapeRadius = radius;
}

void WorldPath::GeneratePathShape() {
    int n = std::max(_generatePathShapePoints, 0);
    std::vector<Vector3> points;
    // With 8 points and radius 10, point 2 lies at a yaw of 360 / 8 × 2 = 90 degrees, 10 units
    // out. A count of 0 skips the loop, so nothing is divided by zero.
    for (int i = 0; i < n; ++i)
        points.push_back(Quaternion::Euler(0, 360.0f / n * i, 0) * transform().forward() *
                         _generatePathShapeRadius);
    _path = PlottedPathInfo(std::move(points), eLoopType::Loop);
}

void WorldPath::Awake() {
    if (_generateShape) GeneratePathShape();
    // The position must be read before the object moves to the origin, or the points would lose
    // their offset.
    Vector3 offset = transform().position();
    for (Vector3& p : _path.points) p += offset;
    transform().SetPosition(Vector3::zero());
    _sharedPath = std::make_shared<const PlottedPathInfo>(_path);
}

Vector3 WorldPath::GetPointPosition(int index) const {
    return transform().position() + _sharedPath->GetPointPosition(index);
}

Vector3 WorldPath::GetClosestPositionOnPath(Vector3 position) const {
    Vector3 origin = transform().position();
    return origin + _sharedPath->GetClosetPositionOnPath(position - origin);
}

}  // namespace varnholt
