// Uniform random points on the active navigation mesh. One component in the arena takes the
// mesh's triangulation when it starts (after the navigation surface has built the mesh); the
// data is process-wide, so any behaviour can ask without finding the component.
#pragma once

#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"

namespace varnholt {

class NavMeshRandomPointGenerator : public engine::Component {
public:
    static void Reflect(engine::Reflector<NavMeshRandomPointGenerator>& r);

    // Heron's formula from the side lengths. Rounding can make the product under the root of a
    // near-degenerate triangle slightly negative; it counts as 0, never NaN.
    static float TriangleArea(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);

    // Replaces the process-wide triangulation (a mesh of fewer than three indices gives the
    // origin for every point).
    static void SetTriangulation(engine::NavMeshTriangulation triangulation);
    static void ClearTriangulation();
    static float totalArea();
    // A triangle picked by area, then a uniform point in it; draws three numbers from the
    // shared random source.
    static engine::Vector3 GetRandomPointOnNavMesh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _ownsTriangulation = false;
};

}  // namespace varnholt
