/*
 * Generates solid shapes by adding flat polygons to a mesh. The Add functions place a shape in an
 * existing mesh through a matrix, and the functions returning a mesh wrap them with the identity
 * matrix; Plane writes its grid directly instead. Boxes, spheres, cylinders and lofts do not track
 * winding: they list corners around each face and let AddFaceOutward turn it away from a point
 * inside the solid. Extrusions settle direction from the outline, because a concave shape may have
 * no single point that serves every face.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>

namespace engine::Primitives {

namespace {
// Divides by the point count, so the list must not be empty; the callers here check for at least
// three points first.
Vector3 Centroid(const std::vector<Vector3>& points) {
    Vector3 c;
    for (auto& p : points) c += p;
    return c / static_cast<float>(points.size());
}

// The result is left unnormalised, with a length of twice the polygon's area. Callers use only its
// direction, and AddPolygon works out the stored normal itself.
Vector3 Newell(const std::vector<Vector3>& points) {
    Vector3 n;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& p = points[i];
        const Vector3& q = points[(i + 1) % points.size()];
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return n;
}

std::vector<Vector3> Transformed(const Matrix4x4& m, std::vector<Vector3> points) {
    for (auto& p : points) p = m.MultiplyPoint3x4(p);
    return points;
}

std::shared_ptr<Mesh> Make(const char* name) { return std::make_shared<Mesh>(name); }

// Ear clipping for a simple polygon in the xz plane (counter-clockwise seen from +y).
std::vector<int> Triangulate(const std::vector<Vector2>& poly) {
    std::vector<int> remaining(poly.size()), out;
    for (size_t i = 0; i < poly.size(); ++i) remaining[i] = static_cast<int>(i);
    auto cross = [](Vector2 a, Vector2 b, Vector2 c) {
        // Twice the signed area of the triangle, positive when c lies to the left of a→b: (0,0),
        // (1,0), (0,1) gives 1.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    int guard = 0;
    while (remaining.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (size_t i = 0; i < remaining.size(); ++i) {
            int a = remaining[(i + remaining.size() - 1) % remaining.size()];
            int b = remaining[i];
            int c = remaining[(i + 1) % remaining.size()];
            // A reflex or straight corner cannot be an ear. This test relies on the
            // counter-clockwise order that AddExtrude sets up.
            if (cross(poly[a], poly[b], poly[c]) <= 0) continue;
            bool inside = false;
            for (int k : remaining) {
                if (k == a || k == b || k == c) continue;
                // Points on an edge count as inside. In the L shape (0,0), (2,0), (2,1), (1,1),
                // (1,2), (0,2), the corner (0,0) is refused because (1,1) lies on its cut from
                // (0,2) to (2,0); the next corner, (2,0), is clipped.
                if (cross(poly[a], poly[b], poly[k]) >= 0 &&
                    cross(poly[b], poly[c], poly[k]) >= 0 && cross(poly[c], poly[a], poly[k]) >= 0)
                    inside = true;
            }
            if (inside) continue;
            out.insert(out.end(), {a, b, c});
            remaining.erase(remaining.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // Without an ear no later pass could differ, so the search ends with the triangles found
        // so far.
        if (!clipped) break;
    }
    if (remaining.size() == 3) out.insert(out.end(), remaining.begin(), remaining.end());
    return out;
}
}  // namespace

void AddFaceOutward(Mesh& mesh, std::vector<Vector3> points, Vector3 inside, Color color) {
    if (points.size() < 3) return;
    // The point need not be central, only behind the face. Callers pass points already
    // transformed, so the test also holds when the matrix mirrors. The points must run around the
    // edge, in either direction.
    if (Vector3::Dot(Newell(points), Centroid(points) - inside) < 0)
        std::reverse(points.begin(), points.end());
    mesh.AddPolygon(points, Color32::From(color));
}

void AddDoubleSided(Mesh& mesh, const Matrix4x4& m, const std::vector<Vector3>& points,
                    Color color) {
    auto front = Transformed(m, points);
    mesh.AddPolygon(front, Color32::From(color));
    // The reversed copy has its own vertices, so each side carries a normal facing its viewer.
    std::reverse(front.begin(), front.end());
    mesh.AddPolygon(front, Color32::From(color));
}

void AddBox(Mesh& mesh, const Matrix4x4& m, Vector3 size, Color color) {
    Vector3 h = size * 0.5f;
    Vector3 c[8];
    for (int i = 0; i < 8; ++i)
        c[i] =
            m.MultiplyPoint3x4(Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    Vector3 inside = m.MultiplyPoint3x4(Vector3::zero());
    // Corner numbers use bit 1 for +x, 2 for +y and 4 for +z, so {0, 1, 3, 2} is the −z side. Each
    // row walks around the edge; listing 0, 1, 2, 3 would cross over itself.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (auto& f : faces) AddFaceOutward(mesh, {c[f[0]], c[f[1]], c[f[2]], c[f[3]]}, inside, color);
}

void AddSphere(Mesh& mesh, const Matrix4x4& m, float radius, int segments, int rings, Color color) {
    // Fewer segments or rings could not enclose a volume.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    auto at = [&](int ring, int seg) {
        float phi = Mathf::kPi * ring / rings;
        float theta = 2 * Mathf::kPi * seg / segments;
        return m.MultiplyPoint3x4(Vector3(std::sin(phi) * std::cos(theta) * radius,
                                          std::cos(phi) * radius,
                                          std::sin(phi) * std::sin(theta) * radius));
    };
    Vector3 inside = m.MultiplyPoint3x4(Vector3::zero());
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // At the first ring a and b meet in the top pole, and at the last c and d meet in the
            // bottom one, so those bands take one triangle per segment. With 12 segments and 6
            // rings that makes 12 + 96 + 12 = 120 triangles.
            Vector3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            if (r == 0)
                AddFaceOutward(mesh, {a, c, d}, inside, color);
            else if (r == rings - 1)
                AddFaceOutward(mesh, {a, b, d}, inside, color);
            else {
                AddFaceOutward(mesh, {a, b, c}, inside, color);
                AddFaceOutward(mesh, {a, c, d}, inside, color);
            }
        }
}

void AddCylinder(Mesh& mesh, const Matrix4x4& m, float bottomRadius, float topRadius, float height,
                 int segments, Color color) {
    segments = std::max(3, segments);
    std::vector<Vector3> bottom, top;
    for (int s = 0; s < segments; ++s) {
        float a = 2 * Mathf::kPi * s / segments;
        bottom.push_back(
            m.MultiplyPoint3x4(Vector3(std::cos(a) * bottomRadius, 0, std::sin(a) * bottomRadius)));
        top.push_back(
            m.MultiplyPoint3x4(Vector3(std::cos(a) * topRadius, height, std::sin(a) * topRadius)));
    }
    // The base stands at y = 0 rather than being centred, so the inside point sits halfway up the
    // axis.
    Vector3 inside = m.MultiplyPoint3x4(Vector3(0, height * 0.5f, 0));
    Vector3 apex = m.MultiplyPoint3x4(Vector3(0, height, 0));
    for (int s = 0; s < segments; ++s) {
        int n = (s + 1) % segments;
        // With no top radius the upper corners would all coincide, so the sides become triangles
        // to one apex and the top cap is left out.
        if (topRadius <= 0)
            AddFaceOutward(mesh, {bottom[s], bottom[n], apex}, inside, color);
        else
            AddFaceOutward(mesh, {bottom[s], bottom[n], top[n], top[s]}, inside, color);
    }
    if (bottomRadius > 0) AddFaceOutward(mesh, bottom, inside, color);
    if (topRadius > 0) AddFaceOutward(mesh, top, inside, color);
}

void AddExtrude(Mesh& mesh, const Matrix4x4& m, const std::vector<Vector2>& outline, float height,
                Color color) {
    if (outline.size() < 3) return;
    std::vector<Vector2> poly = outline;
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        // Sums to twice the signed area, of which only the sign matters: the square (0,0), (1,0),
        // (1,1), (0,1) gives 2, and its reverse −2.
        area += p.x * q.y - q.x * p.y;
    }
    if (area < 0) std::reverse(poly.begin(), poly.end());
    Color32 c = Color32::From(color);
    // Walls: outward faces of a counter-clockwise (seen from +y, x right z up) outline.
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        std::vector<Vector3> wall = {Vector3(p.x, 0, p.y), Vector3(p.x, height, p.y),
                                     Vector3(q.x, height, q.y), Vector3(q.x, 0, q.y)};
        Vector3 n = Newell(wall);
        // The edge turned to its right, which is outside for a counter-clockwise outline:
        // (0,0)→(1,0) in a square with z above 0 gives (0, 0, −1).
        Vector3 edgeOut(q.y - p.y, 0, -(q.x - p.x));
        if (Vector3::Dot(n, edgeOut) < 0) std::reverse(wall.begin(), wall.end());
        // The direction was settled before m is applied, so it holds as long as m does not mirror.
        mesh.AddPolygon(Transformed(m, wall), c);
    }
    // The caps go in triangle by triangle because AddPolygon's fan would spill outside a concave
    // outline.
    std::vector<int> tris = Triangulate(poly);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector2 a = poly[tris[i]], b = poly[tris[i + 1]], d = poly[tris[i + 2]];
        std::vector<Vector3> top = {Vector3(a.x, height, a.y), Vector3(b.x, height, b.y),
                                    Vector3(d.x, height, d.y)};
        // Counter-clockwise in x and z means a normal towards −y: (0,0), (1,0), (0,1) gives y =
        // −1. Such a triangle is reversed for the top and kept for the bottom.
        if (Newell(top).y < 0) std::reverse(top.begin(), top.end());
        mesh.AddPolygon(Transformed(m, top), c);
        std::vector<Vector3> bottom = {Vector3(a.x, 0, a.y), Vector3(b.x, 0, b.y),
                                       Vector3(d.x, 0, d.y)};
        if (Newell(bottom).y > 0) std::reverse(bottom.begin(), bottom.end());
        mesh.AddPolygon(Transformed(m, bottom), c);
    }
}

void AddLoft(Mesh& mesh, const Matrix4x4& m, const std::vector<std::vector<Vector3>>& rings,
             bool capStart, bool capEnd, Color color) {
    if (rings.size() < 2) return;
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const auto& a = rings[r];
        const auto& b = rings[r + 1];
        // Corners are joined by index, so neighbouring rings need equal counts. A mismatch ends
        // the loft there, keeping the earlier bands and adding no caps.
        if (a.size() != b.size() || a.size() < 3) return;
        // Each band has its own inside point, midway between its two ring centres, so a bent loft
        // is still judged locally.
        Vector3 inside = m.MultiplyPoint3x4((Centroid(a) + Centroid(b)) * 0.5f);
        for (size_t i = 0; i < a.size(); ++i) {
            size_t n = (i + 1) % a.size();
            std::vector<Vector3> quad = Transformed(m, {a[i], a[n], b[n], b[i]});
            // Degenerate edges (rings meeting at a point) leave triangles.
            std::vector<Vector3> face;
            for (auto& p : quad)
                if (face.empty() || (p - face.back()).sqrMagnitude() > 1e-10f) face.push_back(p);
            // The loop compares neighbours only, so the closing edge from last point to first is
            // checked here.
            if (face.size() > 3 && (face.front() - face.back()).sqrMagnitude() < 1e-10f)
                face.pop_back();
            if (face.size() >= 3) AddFaceOutward(mesh, face, inside, color);
        }
    }
    auto cap = [&](const std::vector<Vector3>& ring, const std::vector<Vector3>& next) {
        Vector3 outward = Centroid(ring) - Centroid(next);
        std::vector<Vector3> face = Transformed(m, ring);
        // This works out to the neighbouring ring's centre, so a cap faces away from the body: a
        // tube rising from y = 0 gets a start cap facing down.
        Vector3 inside = m.MultiplyPoint3x4(Centroid(ring) - outward);
        AddFaceOutward(mesh, face, inside, color);
    };
    if (capStart) cap(rings.front(), rings[1]);
    if (capEnd) cap(rings.back(), rings[rings.size() - 2]);
}

std::shared_ptr<Mesh> Box(Vector3 size, Color color) {
    auto mesh = Make("Box");
    AddBox(*mesh, Matrix4x4::identity(), size, color);
    return mesh;
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings, Color color) {
    auto mesh = Make("Sphere");
    AddSphere(*mesh, Matrix4x4::identity(), radius, segments, rings, color);
    return mesh;
}

std::shared_ptr<Mesh> Cylinder(float bottomRadius, float topRadius, float height, int segments,
                               Color color) {
    auto mesh = Make("Cylinder");
    AddCylinder(*mesh, Matrix4x4::identity(), bottomRadius, topRadius, height, segments, color);
    return mesh;
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments, Color color) {
    auto mesh = Make("Cone");
    // A zero top radius selects the cylinder's apex branch.
    AddCylinder(*mesh, Matrix4x4::identity(), radius, 0, height, segments, color);
    return mesh;
}

std::shared_ptr<Mesh> Plane(float width, float depth, int cells, Color color) {
    auto mesh = Make("Plane");
    // At least one cell, since the count divides the coordinates below.
    cells = std::max(1, cells);
    auto& vertices = mesh->editVertices();
    auto& indices = mesh->editIndices();
    Color32 c = Color32::From(color);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            float u = static_cast<float>(x) / cells, v = static_cast<float>(z) / cells;
            // All cells face up, so neighbours can share corners: 2 cells a side need 9 vertices
            // for 8 triangles.
            vertices.push_back({Vector3((u - 0.5f) * width, 0, (0.5f - v) * depth), Vector3::up(),
                                c, Vector2(u, v)});
        }
    // Vertices were stored row by row, so with 2 cells (1, 2) is 2 * 3 + 1 = 7.
    auto at = [&](int x, int z) { return static_cast<uint32_t>(z * (cells + 1) + x); };
    // v grows towards −z: (x, z) → (x + 1, z) → (x, z + 1) is clockwise seen from above.
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            indices.insert(indices.end(), {at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z),
                                           at(x + 1, z + 1), at(x, z + 1)});
    // The lists were filled through the edit references, which leave version and bounds untouched.
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& outline, float height, Color color) {
    auto mesh = Make("Extrusion");
    // An outline of fewer than three points adds nothing, so the caller receives an empty mesh
    // rather than nullptr.
    AddExtrude(*mesh, Matrix4x4::identity(), outline, height, color);
    return mesh;
}

std::shared_ptr<Mesh> Loft(const std::vector<std::vector<Vector3>>& rings, bool capStart,
                           bool capEnd, Color color) {
    auto mesh = Make("Loft");
    // Fewer than two rings likewise leave the mesh empty.
    AddLoft(*mesh, Matrix4x4::identity(), rings, capStart, capEnd, color);
    return mesh;
}

}  // namespace engine::Primitives
