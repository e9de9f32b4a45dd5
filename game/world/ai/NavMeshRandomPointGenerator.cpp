/*
 * Samples points from a stored copy of the mesh's triangles. SetTriangulation keeps the triangles
 * with their areas and the sum of these; GetRandomPointOnNavMesh uses the areas as weights to pick
 * a triangle, then maps two random numbers to a point in it. The data is one static object behind
 * Data(), filled in Start and emptied in OnDestroy by a component that filled it.
 */
#include "game/world/ai/NavMeshRandomPointGenerator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/reflection.h"
#include "engine/core/random.h"

namespace varnholt {

using engine::Vector3;

namespace {

struct RandomPointData {
    engine::NavMeshTriangulation triangulation;
    std::vector<float> areas;  // one per triangle, in index order
    float totalArea = 0;
};

RandomPointData& Data() {
    static RandomPointData data;
    return data;
}

Vector3 Corner(const RandomPointData& data, size_t index) {
    int vertex = data.triangulation.indices[index];
    // An index outside the vertex list yields the origin instead of reading out of bounds.
    if (vertex < 0 || static_cast<size_t>(vertex) >= data.triangulation.vertices.size())
        return Vector3::zero();
    return data.triangulation.vertices[vertex];
}

size_t PickTriangle(const RandomPointData& data) {
    // Walks the areas until the draw is used up. With areas 1, 3 and 2, a draw of 3.5 falls to 2.5
    // and then to -0.5, which picks triangle 1.
    float r = engine::Random::Range(0.0f, data.totalArea);
    for (size_t i = 0; i < data.areas.size(); ++i) {
        r -= data.areas[i];
        if (r <= 0) return i;
    }
    // Rounding can leave a tiny remainder after the last area; the first triangle is then taken,
    // which exists because the caller has ruled out an empty list.
    return 0;
}

}  // namespace

void NavMeshRandomPointGenerator::Reflect(engine::Reflector<NavMeshRandomPointGenerator>& r) {
    r.Name("NavMeshRandomPointGenerator");
}

float NavMeshRandomPointGenerator::TriangleArea(Vector3 a, Vector3 b, Vector3 c) {
    float ab = Vector3::Distance(a, b);
    float bc = Vector3::Distance(b, c);
    float ca = Vector3::Distance(c, a);
    float s = (ab + bc + ca) * 0.5f;
    return std::sqrt(std::max(0.0f, s * (s - ab) * (s - bc) * (s - ca)));
}

void NavMeshRandomPointGenerator::SetTriangulation(engine::NavMeshTriangulation triangulation) {
    RandomPointData& data = Data();
    data.triangulation = std::move(triangulation);
    data.areas.clear();
    data.totalArea = 0;
    // Leftover indices that do not make up a full triangle are ignored, and areas[n] belongs to
    // the indices from 3n on.
    for (size_t i = 0; i + 2 < data.triangulation.indices.size(); i += 3) {
        float area = TriangleArea(Corner(data, i), Corner(data, i + 1), Corner(data, i + 2));
        data.areas.push_back(area);
        data.totalArea += area;
    }
}

void NavMeshRandomPointGenerator::ClearTriangulation() { SetTriangulation({}); }

float NavMeshRandomPointGenerator::totalArea() { return Data().totalArea; }

Vector3 NavMeshRandomPointGenerator::GetRandomPointOnNavMesh() {
    const RandomPointData& data = Data();
    if (data.areas.empty()) return Vector3::zero();
    size_t first = PickTriangle(data) * 3;
    Vector3 a = Corner(data, first), b = Corner(data, first + 1), c = Corner(data, first + 2);
    float u = engine::Random::value();
    float v = engine::Random::value();
    // P = A + (B − A)u + (C − B)v has the barycentric weights (1 − u, u − v, v): it lies
    // outside exactly when B's weight is negative, and the reflection through the middle of AC
    // brings it back inside, keeping the distribution uniform.
    Vector3 p = a + (b - a) * u + (c - b) * v;
    // For u = 0.2 and v = 0.6 the weights are (0.8, -0.4, 0.6); the reflection turns them into
    // (0.2, 0.4, 0.4).
    if (u - v < 0) p = a + c - p;
    return p;
}

void NavMeshRandomPointGenerator::Start() {
    const engine::NavMesh* mesh = engine::NavMesh::active();
    // Without a mesh the shared data stays as it was, and OnDestroy will not clear what another
    // component may have set.
    if (!mesh) return;
    SetTriangulation(mesh->CalculateTriangulation());
    _ownsTriangulation = true;
}

void NavMeshRandomPointGenerator::OnDestroy() {
    if (_ownsTriangulation) ClearTriangulation();
}

}  // namespace varnholt
