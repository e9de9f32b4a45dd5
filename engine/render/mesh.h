// Triangle meshes on the CPU: positions, normals, vertex colours and texture coordinates, in
// the engine's left-handed space. Front faces wind clockwise seen from outside (the numeric
// cross product of (b − a, c − a) points out of the surface). The renderer uploads a copy and
// refreshes it when `version()` changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(Color c);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;
};

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Color32 color;
    Vector2 uv;
};

struct Bounds {
    Vector3 min, max;
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    // The box around this one transformed by `m`.
    Bounds Transformed(const Matrix4x4& m) const;
};

class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name) : Mesh() { _name = std::move(name); }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Unique for the run; the renderer keys its GPU copies by it.
    uint64_t id() const { return _id; }
    uint64_t version() const { return _version; }

    const std::vector<MeshVertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    // Editing through these requires MarkChanged() afterwards.
    std::vector<MeshVertex>& editVertices() { return _vertices; }
    std::vector<uint32_t>& editIndices() { return _indices; }
    void MarkChanged();

    // Appends a triangle or a flat polygon (a fan, convex) with one face normal, one colour.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color32 color);
    void AddPolygon(const std::vector<Vector3>& points, Color32 color);
    // Appends another mesh transformed by `m` (normals by its rotation part), recoloured with
    // `tint` multiplied into each vertex colour.
    void Append(const Mesh& other, const Matrix4x4& m = Matrix4x4::identity(),
                Color tint = Color::white());
    // Reverses the winding of every triangle (and flips normals): for meshes seen from inside.
    void FlipFaces();

    int triangleCount() const { return static_cast<int>(_indices.size() / 3); }
    const Bounds& bounds() const;

private:
    std::string _name;
    uint64_t _id;
    uint64_t _version = 1;
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    mutable Bounds _bounds;
    mutable bool _boundsDirty = true;
};

}  // namespace engine
