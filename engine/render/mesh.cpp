/*
 * Builds triangle geometry as a vertex list and an index list that grow together, each new piece
 * offsetting its indices by the vertices already there. Polygons get vertices of their own with
 * one flat normal, and Append carries finished geometry over from another mesh. Changes made here
 * end in MarkChanged, which raises the version and marks the box stale; bounds() rebuilds the box
 * when next asked.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextMeshId{1};
// Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 127.5 +
// 0.5 = 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    Bounds out{Vector3(1e30f, 1e30f, 1e30f), Vector3(-1e30f, -1e30f, -1e30f)};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick a side per axis, so i = 5 is (max.x, min.y, max.z). Rotation can make
        // any corner the extreme one, hence all eight.
        Vector3 corner(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
        Vector3 p = m.MultiplyPoint3x4(corner);
        out.min = Vector3::Min(out.min, p);
        out.max = Vector3::Max(out.max, p);
    }
    return out;
}

Mesh::Mesh() : _id(g_nextMeshId++) {}

void Mesh::MarkChanged() {
    ++_version;
    _boundsDirty = true;
}

void Mesh::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color32 color) {
    AddPolygon({a, b, c}, color);
}

void Mesh::AddPolygon(const std::vector<Vector3>& points, Color32 color) {
    if (points.size() < 3) return;
    // Newell's method: robust for slightly non-planar polygons.
    Vector3 normal;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& p = points[i];
        const Vector3& q = points[(i + 1) % points.size()];
        normal.x += (p.y - q.y) * (p.z + q.z);
        normal.y += (p.z - q.z) * (p.x + q.x);
        normal.z += (p.x - q.x) * (p.y + q.y);
    }
    // Newell's sum points along cross(b − a, c − a): out of our front faces.
    normal = normal.normalized();
    auto base = static_cast<uint32_t>(_vertices.size());
    for (const Vector3& p : points) _vertices.push_back({p, normal, color, Vector2(p.x, p.z)});
    // Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
    MarkChanged();
}

void Mesh::Append(const Mesh& other, const Matrix4x4& m, Color tint) {
    auto base = static_cast<uint32_t>(_vertices.size());
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale,
    // where m itself would tilt them.
    Matrix4x4 normalMatrix = m.inverse().transpose();
    // A negative determinant, as for scale (−1, 1, 1), means m mirrors and would turn the winding
    // round; swapping two indices below turns it back.
    bool mirrored = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                        m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                        m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0)) <
                    0;
    for (MeshVertex v : other._vertices) {
        v.position = m.MultiplyPoint3x4(v.position);
        v.normal = normalMatrix.MultiplyVector(v.normal).normalized();
        v.color = Color32::From(v.color.ToColor() * tint);
        _vertices.push_back(v);
    }
    for (size_t i = 0; i + 2 < other._indices.size(); i += 3) {
        uint32_t a = other._indices[i], b = other._indices[i + 1], c = other._indices[i + 2];
        if (mirrored) std::swap(b, c);
        _indices.insert(_indices.end(), {base + a, base + b, base + c});
    }
    MarkChanged();
}

void Mesh::FlipFaces() {
    for (size_t i = 0; i + 2 < _indices.size(); i += 3) std::swap(_indices[i + 1], _indices[i + 2]);
    for (auto& v : _vertices) v.normal = -v.normal;
    MarkChanged();
}

const Bounds& Mesh::bounds() const {
    if (_boundsDirty) {
        _boundsDirty = false;
        if (_vertices.empty()) {
            _bounds = {};
        } else {
            // Starting from a real vertex keeps the origin out of the box when the mesh lies away
            // from it.
            _bounds = {_vertices[0].position, _vertices[0].position};
            for (auto& v : _vertices) {
                _bounds.min = Vector3::Min(_bounds.min, v.position);
                _bounds.max = Vector3::Max(_bounds.max, v.position);
            }
        }
    }
    return _bounds;
}

}  // namespace engine
