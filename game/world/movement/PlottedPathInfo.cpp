/*
 * Answers two kinds of question about a list of points: which point follows another, and which
 * place or segment lies nearest to a position. Both searches walk segmentCount segments and take
 * each end from SegmentEnd, so the closing segment of a Loop is covered without a special case.
 * Nothing here keeps track of progress: the caller holds the index and direction and passes them
 * in again.
 */
#include "game/world/movement/PlottedPathInfo.h"

#include <algorithm>
#include <limits>

#include "engine/assets/reflection.h"
#include "engine/nav/nav_mesh.h"
#include "game/app/MathEx.h"

namespace varnholt {

using engine::Vector3;

std::span<const engine::EnumName<eLoopType>> EnumNames(eLoopType) {
    static constexpr engine::EnumName<eLoopType> names[] = {
        {"None", eLoopType::None}, {"Loop", eLoopType::Loop}, {"PingPong", eLoopType::PingPong}};
    return names;
}

void PlottedPathInfo::Reflect(engine::Reflector<PlottedPathInfo>& r) {
    r.Name("PlottedPathInfo")
        .Field("points", &PlottedPathInfo::points)
        .Field("loopType", &PlottedPathInfo::loopType);
}

int PlottedPathInfo::segmentCount() const {
    int n = pointCount();
    return loopType == eLoopType::Loop ? n : std::max(n - 1, 0);
}

bool PlottedPathInfo::GetNextPointIndex(int index, int& nextPointIndex, int& pathDirection) const {
    int count = pointCount();
    switch (loopType) {
        case eLoopType::Loop:
            // A true modulo: a loop walked backwards wraps from 0 to the last point.
            nextPointIndex = count > 0 ? ((index + pathDirection) % count + count) % count : index;
            return true;
        case eLoopType::PingPong:
            nextPointIndex = index + pathDirection;
            // With 4 points, index 3 and direction +1, the next index 4 is out of range, so the
            // direction becomes −1 and the next point is 2. The step back lands inside the path
            // only if it has at least two points.
            if (nextPointIndex < 0 || nextPointIndex >= count) {
                pathDirection = -pathDirection;
                nextPointIndex = index + pathDirection;
            }
            return true;
        case eLoopType::None:
        default:
            nextPointIndex = index + pathDirection;
            if (nextPointIndex >= 0 && nextPointIndex < count) return true;
            nextPointIndex = index;
            return false;
    }
}

Vector3 PlottedPathInfo::SegmentEnd(int segment) const {
    return points[(segment + 1) % points.size()];
}

Vector3 PlottedPathInfo::GetClosetPositionOnPath(Vector3 position) const {
    if (points.empty()) return position;
    Vector3 best = points[0];
    float bestDistance = Vector3::Distance(best, position);
    for (int i = 0; i < segmentCount(); ++i) {
        Vector3 c = MathEx::ClosestPositionOnLine(points[i], SegmentEnd(i), position);
        float d = Vector3::Distance(c, position);
        if (d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

void PlottedPathInfo::GetClosetSegmentOnPath(Vector3 position, int& indexA, int& indexB) const {
    indexA = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < segmentCount(); ++i) {
        float d = Vector3::Distance(
            MathEx::ClosestPositionOnLine(points[i], SegmentEnd(i), position), position);
        // The strict comparison keeps the earlier segment on a tie, and the infinite start lets
        // the first segment win over nothing.
        if (d < bestDistance) {
            indexA = i;
            bestDistance = d;
        }
    }
    // On a Loop of 4 points the closing segment has indexA 3, so indexB wraps to 0. Other paths
    // have no segment starting at the last point, so with two points or more indexB does not wrap.
    indexB = points.empty() ? 0 : (indexA + 1) % pointCount();
}

PlottedPathInfo PlottedPathInfo::CreateFromNavMesh(Vector3,
                                                   const engine::NavMeshPath& navMeshPath) {
    return PlottedPathInfo(navMeshPath.corners, eLoopType::None);
}

}  // namespace varnholt
