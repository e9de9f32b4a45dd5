// Navigation over Recast/Detour: a navigation mesh built once per arena from the sea plane minus
// the islands' footprints (grown by the agent radius; the sea's edge shrinks by it too), with
// path queries, nearest points and the mesh's triangulation.
//
// Paths: the start is snapped to the mesh within `startSearchDistance` (else the path is
// invalid); the destination to the nearest point of the whole mesh. A path is complete when it
// reaches the destination itself (within `kDestinationTolerance`, measured on the sea plane),
// partial when it ends at the reachable point nearest to it (a destination on an island, or in
// water cut off from the start).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/debug_line.h"

namespace engine {

template <class E>
struct EnumName;

// An island's outline on the sea plane: (x, z) points in order, either winding, convex or not.
struct NavIsland {
    std::vector<Vector2> footprint;

    static NavIsland Circle(Vector2 centre, float radius, int segments = 32);
    static NavIsland Rectangle(Vector2 min, Vector2 max);
};

struct NavSeaArena {
    Vector2 seaMin{-50, -50};  // (x, z)
    Vector2 seaMax{50, 50};
    float seaHeight = 0;
    std::vector<NavIsland> islands;
};

struct NavMeshBuildSettings {
    float agentRadius = 1;
    float cellSize = 0.5f;  // finer is more exact and slower to build
    float maxEdgeLength = 12;
    float startSearchDistance = 0;  // 0: twice the agent radius, at least 2
};

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };
std::span<const EnumName<NavMeshPathStatus>> EnumNames(NavMeshPathStatus);

struct NavMeshPath {
    std::vector<Vector3> corners;  // from the (snapped) start to the end, both included
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    // Sum of the distances between consecutive corners.
    float Length() const;
    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

struct NavMeshTriangulation {
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // three per triangle
};

class NavMesh {
public:
    static constexpr float kDestinationTolerance = 0.1f;

    // Null (with the reason in `error`) when the arena is empty or the build fails.
    static std::unique_ptr<NavMesh> Build(const NavSeaArena& arena,
                                          const NavMeshBuildSettings& settings = {},
                                          std::string* error = nullptr);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The mesh the game's navigation uses (the loaded arena's); null when none. The owner sets
    // it after building and clears it before destroying the mesh.
    static NavMesh* active();
    static void SetActive(NavMesh* mesh);

    // Fills `path`; true unless the path is invalid.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;
    // The nearest point of the mesh within `maxDistance` of `position`.
    bool SamplePosition(Vector3 position, float maxDistance, Vector3& hit) const;
    NavMeshTriangulation CalculateTriangulation() const;
    // Polygon outlines: the mesh border dark blue, inner edges light blue.
    void CollectDebugLines(std::vector<DebugLine>& out) const;

    const NavMeshBuildSettings& settings() const { return _settings; }
    int polygonCount() const;

private:
    struct Impl;
    NavMesh();
    NavMeshBuildSettings _settings;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
