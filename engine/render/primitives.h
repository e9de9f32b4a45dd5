// Procedural low-poly meshes, flat-shaded (one normal per face), in one vertex colour each.
// Every solid is centred on the origin unless said otherwise; sizes are in world units.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace engine::Primitives {

std::shared_ptr<Mesh> Box(Vector3 size, Color color = Color::white());
// A faceted sphere: `segments` around, `rings` from pole to pole.
std::shared_ptr<Mesh> Sphere(float radius, int segments = 12, int rings = 8,
                             Color color = Color::white());
// Along +y from y = 0 to `height`; a zero top radius makes a cone.
std::shared_ptr<Mesh> Cylinder(float bottomRadius, float topRadius, float height, int segments = 12,
                               Color color = Color::white());
std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 12,
                           Color color = Color::white());
// In the xz plane facing +y, texture coordinates 0..1 across (u along +x, v along −z from the
// far edge), split into `cells` × `cells` squares.
std::shared_ptr<Mesh> Plane(float width, float depth, int cells = 1, Color color = Color::white());
// A prism: the outline (x, z points of a simple polygon, either winding) raised from y = 0 to
// `height`, with caps.
std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& outline, float height,
                              Color color = Color::white());
// Faces between successive rings of equal point counts (each ring a closed loop around its own
// centre); caps close the first and last ring when asked. For hulls and trunks.
std::shared_ptr<Mesh> Loft(const std::vector<std::vector<Vector3>>& rings, bool capStart,
                           bool capEnd, Color color = Color::white());

// The same, appended to an existing mesh (models are built from many parts in one mesh, so
// each draws in one call).
void AddBox(Mesh& mesh, const Matrix4x4& m, Vector3 size, Color color);
void AddSphere(Mesh& mesh, const Matrix4x4& m, float radius, int segments, int rings, Color color);
void AddCylinder(Mesh& mesh, const Matrix4x4& m, float bottomRadius, float topRadius, float height,
                 int segments, Color color);
void AddExtrude(Mesh& mesh, const Matrix4x4& m, const std::vector<Vector2>& outline, float height,
                Color color);
void AddLoft(Mesh& mesh, const Matrix4x4& m, const std::vector<std::vector<Vector3>>& rings,
             bool capStart, bool capEnd, Color color);
// A polygon seen from both sides (sails, flags).
void AddDoubleSided(Mesh& mesh, const Matrix4x4& m, const std::vector<Vector3>& points,
                    Color color);
// A polygon whose front faces away from `inside`.
void AddFaceOutward(Mesh& mesh, std::vector<Vector3> points, Vector3 inside, Color color);

}  // namespace engine::Primitives
