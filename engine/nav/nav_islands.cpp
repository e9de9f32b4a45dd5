/*
 * Cuts colliders with the horizontal plane at height h and returns the outlines as x/z points,
 * with world z stored in the 2D y. CollectIslandFootprints picks the colliders and
 * ColliderFootprints cuts one of them by its shape. Boxes and convex meshes are cut along the
 * segments between their points, spheres and capsules through circles, and each of these ends in
 * one convex hull. Other meshes are cut triangle by triangle and may give several loops. Outlines
 * with fewer than three points are dropped.
 */
#include "engine/nav/nav_islands.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn, 0 on a straight line.
// From (0,0), (1,0) to (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise convex hull (monotone chain); fewer than 3 points give an empty outline.
std::vector<Vector2> ConvexHull(std::vector<Vector2> p) {
    if (p.size() < 3) return {};
    // Both passes below need the points ordered by x, then y.
    std::sort(p.begin(), p.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Each of the two passes adds at most one entry per point, so twice the count is enough room.
    std::vector<Vector2> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // The way back builds the upper side. `t` keeps it from removing points of the finished lower
    // side.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
        hull[k++] = p[i - 1];
    }
    // The last point repeats the first and is cut off. Equal or collinear points leave fewer than
    // three and so give an empty outline.
    hull.resize(k - 1);
    return hull.size() >= 3 ? hull : std::vector<Vector2>{};
}

// Appends the circle in which a sphere meets the plane: radius 5 with its centre 3 above the plane
// gives a circle of radius 4. A sphere that misses the plane or only touches it adds nothing.
void CirclePoints(Vector3 centre, float radius, float seaHeight, int segments,
                  std::vector<Vector2>& out) {
    float dy = centre.y - seaHeight;
    if (std::fabs(dy) >= radius) return;
    float r = std::sqrt(radius * radius - dy * dy);
    for (int i = 0; i < segments; ++i) {
        float a = 2 * Mathf::kPi * i / segments;
        out.push_back({centre.x + r * std::cos(a), centre.z + r * std::sin(a)});
    }
}

// The plane's section of the convex hull of `points`: the hull of every crossing of the plane
// by a segment between two of them.
std::vector<Vector2> ConvexSection(const std::vector<Vector3>& points, float h) {
    std::vector<Vector2> crossings;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            Vector3 a = points[i], b = points[j];
            // A positive product means both ends lie on the same side. Level segments are skipped
            // because the division below would be by zero.
            if ((a.y - h) * (b.y - h) > 0 || a.y == b.y) continue;
            // From y = -1 to y = 3 with h = 0, t is 0.25, a quarter of the way from a to b.
            float t = (h - a.y) / (b.y - a.y);
            crossings.push_back({a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t});
        }
    }
    return ConvexHull(std::move(crossings));
}

// Loops where a triangle mesh crosses the plane. Crossing points are keyed by the mesh edge they
// lie on, so neighbouring triangles share them exactly.
std::vector<NavIsland> MeshSection(const std::vector<Vector3>& v, const std::vector<uint32_t>& idx,
                                   float h) {
    using Edge = std::pair<uint32_t, uint32_t>;
    // A vertex exactly on the plane counts as below, so a crossed edge always has ends of
    // different height and the division in `crossing` is never by zero.
    auto above = [&](uint32_t i) { return v[i].y > h; };
    std::map<Edge, std::vector<Edge>> links;
    std::map<Edge, Vector2> points;
    auto crossing = [&](uint32_t a, uint32_t b) {
        // The smaller index goes first, so both triangles at an edge find the same key whichever
        // way they run along it.
        Edge e{std::min(a, b), std::max(a, b)};
        if (!points.count(e)) {
            Vector3 p = v[e.first], q = v[e.second];
            float t = (h - p.y) / (q.y - p.y);
            points[e] = {p.x + (q.x - p.x) * t, p.z + (q.z - p.z) * t};
        }
        return e;
    };
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        uint32_t tri[3] = {idx[t], idx[t + 1], idx[t + 2]};
        // A triangle that points outside the vertex list is left out.
        if (tri[0] >= v.size() || tri[1] >= v.size() || tri[2] >= v.size()) continue;
        std::vector<Edge> cut;
        for (int k = 0; k < 3; ++k)
            if (above(tri[k]) != above(tri[(k + 1) % 3]))
                cut.push_back(crossing(tri[k], tri[(k + 1) % 3]));
        if (cut.size() != 2) continue;
        // The triangle joins its two crossings; a neighbour across either edge adds the next link
        // there.
        links[cut[0]].push_back(cut[1]);
        links[cut[1]].push_back(cut[0]);
    }
    std::vector<NavIsland> out;
    std::map<Edge, bool> used;
    for (auto& [start, _] : links) {
        if (used[start]) continue;
        NavIsland loop;
        Edge previous = start, current = start;
        used[start] = true;
        loop.footprint.push_back(points[start]);
        while (true) {
            const auto& next = links[current];
            // Goes on to the neighbour it did not come from. At an open end the only link leads
            // back to a used point, which ends the walk.
            Edge step = next[0] == previous && next.size() > 1 ? next[1] : next[0];
            if (step == start || used[step]) break;
            used[step] = true;
            loop.footprint.push_back(points[step]);
            previous = current;
            current = step;
        }
        if (loop.footprint.size() >= 3) out.push_back(std::move(loop));
    }
    return out;
}

}  // namespace

std::vector<NavIsland> ColliderFootprints(const Collider& collider, float h, int segments) {
    const Transform& t = collider.transform();
    Vector3 s = t.lossyScale();
    // Mirrored axes have negative scale; the sizes below need its magnitude.
    s = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    Quaternion q = t.rotation();
    Vector3 centre = t.position() + q * Vector3::Scale(collider.center(), s);
    std::vector<NavIsland> out;
    auto single = [&](std::vector<Vector2> outline) {
        if (outline.size() >= 3) out.push_back({std::move(outline)});
    };
    // Fewer than 8 segments are raised to 8.
    segments = std::max(segments, 8);
    switch (collider.type()) {
        case ColliderType::Box: {
            Vector3 half =
                Vector3::Scale(static_cast<const BoxCollider&>(collider).size(), s) * 0.5f;
            std::vector<Vector3> corners;
            for (int i = 0; i < 8; ++i)
                corners.push_back(centre + q * Vector3(i & 1 ? half.x : -half.x,
                                                       i & 2 ? half.y : -half.y,
                                                       i & 4 ? half.z : -half.z));
            single(ConvexSection(corners, h));
            break;
        }
        case ColliderType::Sphere: {
            std::vector<Vector2> points;
            CirclePoints(
                centre,
                static_cast<const SphereCollider&>(collider).radius() * std::max({s.x, s.y, s.z}),
                h, segments, points);
            single(ConvexHull(points));
            break;
        }
        case ColliderType::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(collider);
            int axis = cap.direction();
            // The radius follows the larger scale of the two axes across the capsule: for
            // direction 1 (y) those are z and x.
            float radius = cap.radius() * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            // Distance from the middle to the centre of each end sphere. Height 2 and radius 0.5
            // give 0.5; a capsule shorter than its own diameter gives 0 and acts as a sphere.
            float half = std::max(cap.height() * s[axis] * 0.5f - radius, 0.0f);
            Vector3 dir;
            dir[axis] = 1;
            Vector3 a = centre - q * dir * half, b = centre + q * dir * half;
            // A swept sphere: the hull of the sections of spheres along its axis.
            std::vector<Vector2> points;
            // Gives 17 spheres, both ends included.
            const int samples = 16;
            for (int i = 0; i <= samples; ++i)
                CirclePoints(Vector3::Lerp(a, b, static_cast<float>(i) / samples), radius, h,
                             segments, points);
            single(ConvexHull(points));
            break;
        }
        case ColliderType::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(collider);
            // The vertices go through the whole transform, so the signed scale is used here rather
            // than `s`.
            std::vector<Vector3> world;
            for (Vector3 v : mesh.vertices())
                world.push_back(t.TransformPoint(v + collider.center()));
            if (mesh.convex())
                single(ConvexSection(world, h));
            else
                out = MeshSection(world, mesh.indices(), h);
            break;
        }
    }
    return out;
}

std::vector<NavIsland> CollectIslandFootprints(const World& world, uint32_t layerMask, float h,
                                               int segments) {
    std::vector<NavIsland> out;
    for (Collider* c : world.FindObjectsOfType<Collider>()) {
        if (!c->enabled() || c->isTrigger() || !PhysicsLayers::MaskContains(layerMask, c->layer()))
            continue;
        // A collider under a rigidbody can move with it, so it is not taken as land.
        if (c->gameObject()->GetComponentInParent<Rigidbody>()) continue;
        for (NavIsland& island : ColliderFootprints(*c, h, segments))
            out.push_back(std::move(island));
    }
    return out;
}

}  // namespace engine
