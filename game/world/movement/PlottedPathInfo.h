// A path of points on the sea: authored inside a WorldPath, or made from a navigation path.
// None runs once from the first point to the last, Loop closes back to the first point,
// PingPong runs back and forth. Segment i runs from point i to point (i + 1) modulo the count.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/fwd.h"

namespace engine {
template <class T>
class Reflector;
template <class E>
struct EnumName;
}  // namespace engine

namespace varnholt {

enum class eLoopType { None = 0, Loop = 1, PingPong = 2 };
std::span<const engine::EnumName<eLoopType>> EnumNames(eLoopType);

class PlottedPathInfo {
public:
    static void Reflect(engine::Reflector<PlottedPathInfo>& r);

    PlottedPathInfo() = default;
    PlottedPathInfo(std::vector<engine::Vector3> points, eLoopType loopType)
        : points(std::move(points)), loopType(loopType) {}

    std::vector<engine::Vector3> points;
    eLoopType loopType = eLoopType::None;

    // The number of points for Loop, one less otherwise (never below 0).
    int segmentCount() const;
    int pointCount() const { return static_cast<int>(points.size()); }

    // Two points or more.
    bool IsPathValid() const { return points.size() >= 2; }
    // The point after `index` in `pathDirection` (+1 or −1), following the loop type; false at
    // the end of a None path (`nextPointIndex` = `index` then). PingPong reverses the direction
    // at either end.
    bool GetNextPointIndex(int index, int& nextPointIndex, int& pathDirection) const;
    engine::Vector3 GetPointPosition(int index) const { return points.at(index); }
    // The nearest point of any segment (point 0 with no segment; `position` with no point).
    // Ties keep the earlier segment.
    engine::Vector3 GetClosetPositionOnPath(engine::Vector3 position) const;
    // The first segment nearest to `position`: indexA is its start, indexB its end.
    void GetClosetSegmentOnPath(engine::Vector3 position, int& indexA, int& indexB) const;

    // The corners of a navigation path, run once (the start is the path's own first corner).
    static PlottedPathInfo CreateFromNavMesh(engine::Vector3 startPoint,
                                             const engine::NavMeshPath& navMeshPath);

private:
    engine::Vector3 SegmentEnd(int segment) const;
};

}  // namespace varnholt
