// Scenery of the arenas: islands of several shapes (round, long, twin-lobed, a rocky crag, a
// small cay, a long rocky bluff and a low five-pointed key), rocks standing in the sea, shore
// props (a wreck, a pier, cargo, a buoy, a windmill whose sails are a model of their own so they
// can turn) and the band of rippling light that lies over the shallows.
#include <cmath>
#include <vector>

#include "model_kit.h"
#include "models.h"

namespace modelgen {

namespace {

void AddPalm(Mesh& mesh, Vector3 base, float height, float lean, float heading, Lcg& rng) {
    const Color trunk = Hex(0x8b6a44), trunkDark = Hex(0x6e5034), leaf = Hex(0x3f9a3a),
                leafDark = Hex(0x2f7a30), nut = Hex(0x5a3e22);
    Quaternion turn = Quaternion::Euler(0, heading, 0);
    Vector3 p = base;
    const int segments = 5;
    Vector3 tip;
    for (int i = 0; i < segments; ++i) {
        float t = static_cast<float>(i) / segments;
        float r = 0.32f - 0.14f * t;
        Vector3 next = base + turn * Vector3(0, height * (t + 1.0f / segments),
                                             lean * (t + 1.0f / segments) * (t + 1.0f / segments));
        Vector3 dir = next - p;
        Quaternion q = Quaternion::FromToRotation(Vector3::up(), dir);
        // A piece's top lies inside the wider foot of the next, whose underside faces the ground:
        // only the crown's cap can be seen.
        std::vector<Vector3> bottom, top;
        for (int k = 0; k < 7; ++k) {
            float a = 2 * Mathf::kPi * k / 7;
            Vector3 round(std::cos(a), 0, std::sin(a));
            bottom.push_back(round * r);
            top.push_back(round * (r * 0.85f) + Vector3(0, dir.magnitude(), 0));
        }
        AddLoft(mesh, Matrix4x4::TRS(p, q, Vector3::one()), {bottom, top}, false, i == segments - 1,
                i % 2 ? trunk : trunkDark);
        p = next;
        tip = next;
    }
    // Fronds: drooping blades radiating from the crown.
    const int fronds = 7;
    for (int f = 0; f < fronds; ++f) {
        float a = (f + rng.Range(-0.2f, 0.2f)) * 2 * Mathf::kPi / fronds;
        Vector3 out(std::cos(a), 0, std::sin(a));
        Vector3 side(-out.z, 0, out.x);
        float length = rng.Range(2.6f, 3.3f);
        Vector3 mid = tip + out * (length * 0.55f) + Vector3(0, 0.45f, 0);
        Vector3 end = tip + out * length + Vector3(0, -0.9f, 0);
        Color c = f % 2 ? leaf : leafDark;
        AddDoubleSided(mesh, Matrix4x4::identity(), {tip, mid + side * 0.55f, mid}, c);
        AddDoubleSided(mesh, Matrix4x4::identity(), {tip, mid, mid - side * 0.55f}, c);
        AddDoubleSided(mesh, Matrix4x4::identity(), {mid + side * 0.55f, end, mid}, c);
        AddDoubleSided(mesh, Matrix4x4::identity(), {mid, end, mid - side * 0.55f}, c);
    }
    for (int k = 0; k < 3; ++k) {
        float a = k * 2.1f;
        AddSphere(mesh, At(tip + Vector3(std::cos(a) * 0.28f, -0.25f, std::sin(a) * 0.28f)), 0.2f,
                  4, 3, nut);  // a few pixels across: a few facets do
    }
}

void AddRock(Mesh& mesh, Vector3 at, float size, Lcg& rng) {
    const Color stone = Hex(0x8d8a86), stoneDark = Hex(0x6f6c6a);
    AddSphere(mesh,
              At(at, {rng.Range(-15, 15), rng.Range(0, 360), rng.Range(-15, 15)},
                 {size * rng.Range(0.9f, 1.3f), size * rng.Range(0.55f, 0.8f),
                  size * rng.Range(0.8f, 1.1f)}),
              1.0f, 6, 4, rng.Next() < 0.5f ? stone : stoneDark);
}

struct IslandDesign {
    const char* file;
    const char* name;
    uint32_t seed;
    float radius;     // along x
    float stretch;    // z radius as a share of the x radius
    int lobes;        // bulges round the shore (0: none)
    float lobeDepth;  // how far they bulge, as a share of the radius
    float height;     // of the crown above the sea
    int palms, shoreRocks, bushes;
    bool rocky;  // grey cliffs with a little green instead of sand and grass
};

// Rings from below the waterline up to the crown: radius factor, height factor.
struct Ring {
    float radius, height;
};
constexpr Ring kRings[] = {{1.2f, -0.69f}, {1.04f, 0.0f},  {0.94f, 0.24f}, {0.74f, 0.52f},
                           {0.62f, 0.62f}, {0.42f, 0.86f}, {0.18f, 1.0f}};
constexpr Ring kCragRings[] = {{1.15f, -0.4f}, {1.02f, 0.0f},  {0.96f, 0.35f}, {0.86f, 0.62f},
                               {0.7f, 0.8f},   {0.45f, 0.93f}, {0.2f, 1.0f}};

std::shared_ptr<Mesh> BuildIsland(const IslandDesign& d) {
    auto mesh = std::make_shared<Mesh>(d.name);
    Lcg rng{d.seed};
    const Color sandWet = Hex(0xc9a66b), sand = Hex(0xeed49a), sandLight = Hex(0xf6e3b0),
                grass = Hex(0x6fb04a), grassDark = Hex(0x58963c), stone = Hex(0x8d8a86),
                stoneDark = Hex(0x6f6c6a), stoneLight = Hex(0xa7a39c);
    const Color sandy[] = {sandWet, sandWet, sand, sandLight, grassDark, grass, grass};
    const Color craggy[] = {stoneDark, stoneDark, stone, stoneLight, stone, grassDark, grass};
    const Ring* rings = d.rocky ? kCragRings : kRings;
    const Color* colors = d.rocky ? craggy : sandy;
    const int ringCount = static_cast<int>(std::size(kRings));
    const int segments = 28;
    std::vector<float> wobble(segments);
    for (float& w : wobble) w = rng.Range(0.9f, 1.1f);
    // Shore radius at a segment: the lobed ellipse, roughened.
    auto shore = [&](int s, float roughness) {
        float a = 2 * Mathf::kPi * s / segments;
        float lobe = d.lobes ? 1 + d.lobeDepth * std::cos(d.lobes * a) : 1;
        float w = 1 + (wobble[s] - 1) * roughness;
        return Vector3(std::cos(a) * lobe * w * d.radius, 0,
                       std::sin(a) * lobe * w * d.radius * d.stretch);
    };
    auto ringPoints = [&](int ring) {
        std::vector<Vector3> points;
        for (int s = 0; s < segments; ++s) {
            Vector3 p = shore(s, ring < 4 ? 1.0f : 0.5f) * rings[ring].radius;
            p.y = rings[ring].height * d.height;
            points.push_back(p);
        }
        return points;
    };
    for (int i = 0; i + 1 < ringCount; ++i) {
        auto a = ringPoints(i), b = ringPoints(i + 1);
        for (int s = 0; s < segments; ++s) {
            int n = (s + 1) % segments;
            Color c = colors[i + 1];
            if (i == 3 && s % 3 == 0) c = colors[5];  // ragged edge of the green
            Quad(*mesh, a[s], a[n], b[n], b[s], Vector3(0, -20, 0), c);
        }
    }
    AddFaceOutward(*mesh, ringPoints(ringCount - 1), Vector3(0, -20, 0), colors[ringCount - 1]);
    // A point inland: `f` = 0 at the middle, 1 on the shore; on the ground, by the rings.
    auto ground = [&](float angle, float f) {
        int s = static_cast<int>(angle / (2 * Mathf::kPi) * segments) % segments;
        Vector3 p = shore(s, 1.0f) * f;
        float h = rings[ringCount - 1].height;
        for (int i = 0; i + 1 < ringCount; ++i)
            if (f <= rings[i].radius && f >= rings[i + 1].radius) {
                float t = (f - rings[i + 1].radius) / (rings[i].radius - rings[i + 1].radius);
                h = Mathf::Lerp(rings[i + 1].height, rings[i].height, t);
            }
        p.y = h * d.height;
        return p;
    };
    for (int k = 0; k < d.shoreRocks; ++k) {
        float a = rng.Range(0, 2 * Mathf::kPi);
        Vector3 p = ground(a, rng.Range(0.98f, 1.12f));
        p.y = 0.1f;
        AddRock(*mesh, p, rng.Range(0.8f, 1.8f) * (d.rocky ? 1.4f : 1.0f), rng);
    }
    for (int k = 0; k < d.palms; ++k) {
        float a = rng.Range(0, 2 * Mathf::kPi);
        Vector3 p = ground(a, rng.Range(0.1f, d.rocky ? 0.4f : 0.62f));
        AddPalm(*mesh, p - Vector3(0, 0.2f, 0), rng.Range(4.2f, 5.6f), rng.Range(1.0f, 2.2f),
                rng.Range(0, 360), rng);
    }
    for (int k = 0; k < d.bushes; ++k) {
        Vector3 p = ground(rng.Range(0, 2 * Mathf::kPi), rng.Range(0.15f, 0.6f));
        AddSphere(*mesh, At(p, {}, {1.2f, 0.8f, 1.2f}), rng.Range(0.7f, 1.1f), 7, 4,
                  k % 2 ? grassDark : Hex(0x4d8c3a));
    }
    return mesh;
}

// Sea stacks: a few weathered rocks standing out of the water together.
std::shared_ptr<Mesh> RockCluster() {
    auto mesh = std::make_shared<Mesh>("RockCluster");
    Lcg rng{23};
    AddRock(*mesh, {0, 0.6f, 0}, 2.6f, rng);
    AddRock(*mesh, {2.4f, 0.3f, 1.2f}, 1.6f, rng);
    AddRock(*mesh, {-1.8f, 0.2f, 1.9f}, 1.2f, rng);
    AddRock(*mesh, {0.8f, 0.1f, -2.2f}, 1.0f, rng);
    // Tall stack in the middle.
    AddSphere(*mesh, At({0.2f, 2.2f, 0.1f}, {0, 25, 6}, {1.4f, 2.6f, 1.2f}), 1.0f, 6, 4,
              Hex(0x7c7874));
    AddSphere(*mesh, At({0.3f, 4.4f, 0.2f}, {0, 40, 0}, {0.9f, 0.5f, 0.8f}), 1.0f, 6, 3,
              Hex(0x5f9a42));
    return mesh;
}

// A wreck run aground: an open, broken hull heeled over in the shallows, its mast snapped.
std::shared_ptr<Mesh> Wreck() {
    auto mesh = std::make_shared<Mesh>("Wreck");
    const Color wood = Hex(0x6b4a30), dark = Hex(0x3e2a1c), bleached = Hex(0xa8916f),
                sail = Hex(0xd8ceb4);
    Matrix4x4 heel = At({0, 0.2f, 0}, {4, 0, 24});
    // Open at the top: planks seen from both sides, so the inside shows from above.
    std::vector<std::vector<Vector3>> rings;
    for (float z : {-3.4f, -2.4f, -0.8f, 0.8f, 2.2f}) {
        float w = z < -3 ? 0.8f : (z > 2 ? 1.0f : 1.25f);
        rings.push_back(
            {{-w, 1.1f, z}, {-w * 0.92f, 0, z}, {0, -0.7f, z}, {w * 0.92f, 0, z}, {w, 1.1f, z}});
    }
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (size_t k = 0; k + 1 < rings[r].size(); ++k)
            AddDoubleSided(*mesh, heel,
                           {rings[r][k], rings[r][k + 1], rings[r + 1][k + 1], rings[r + 1][k]},
                           k % 2 ? dark : wood);
    AddDoubleSided(*mesh, heel, rings.front(), dark);  // transom
    // Ribs standing bare where the bow broke off, and a few loose planks.
    for (float x : {-0.9f, -0.3f, 0.3f, 0.9f})
        AddBox(*mesh, heel * At({x, 0.9f, 2.9f}, {25, 0, x * 10}), {0.12f, 0.12f, 1.5f}, bleached);
    AddBox(*mesh, heel * At({0.4f, 0.4f, -1.2f}, {0, 12, 0}), {1.6f, 0.08f, 0.3f}, bleached);
    AddBox(*mesh, heel * At({-0.3f, 0.45f, 0.6f}, {0, -20, 0}), {1.4f, 0.08f, 0.3f}, dark);
    AddCylinder(*mesh, heel * At({0, 0.2f, -0.2f}, {-18, 0, 0}), 0.15f, 0.1f, 3.6f, 7, dark);
    AddDoubleSided(*mesh, heel, {{0.05f, 3.6f, -1.3f}, {0.05f, 2.0f, -1.0f}, {1.2f, 1.4f, -2.6f}},
                   sail);
    return mesh;
}

// A short wooden pier on posts, running out along +z from the shore.
std::shared_ptr<Mesh> Pier() {
    auto mesh = std::make_shared<Mesh>("Pier");
    const Color plank = Hex(0xa07448), plankDark = Hex(0x80593a), post = Hex(0x5e4028);
    for (int i = 0; i < 10; ++i)
        AddBox(*mesh, At({0, 1.0f, i * 1.0f}, {0, i % 3 == 1 ? 2.0f : -1.0f, 0}),
               {3.0f, 0.16f, 0.9f}, i % 2 ? plank : plankDark);
    for (int i = 0; i < 4; ++i)
        for (float x : {-1.4f, 1.4f})
            AddCylinder(*mesh, At({x, -1.5f, i * 3.0f}), 0.18f, 0.16f, 3.1f, 7, post);
    AddBox(*mesh, At({-1.1f, 1.55f, 8.5f}), {0.7f, 0.9f, 0.7f}, Hex(0x8a5a32));
    AddCylinder(*mesh, At({1.0f, 1.1f, 8.8f}), 0.35f, 0.35f, 0.9f, 9, Hex(0x7a4e2a));
    return mesh;
}

// Cargo on a beach: crates and barrels in a heap.
std::shared_ptr<Mesh> Cargo() {
    auto mesh = std::make_shared<Mesh>("Cargo");
    const Color crate = Hex(0xb07f4a), crateDark = Hex(0x8a5e34), barrel = Hex(0x7a4e2a),
                hoop = Hex(0x3a3a3e);
    AddBox(*mesh, At({0, 0.45f, 0}, {0, 12, 0}), {0.9f, 0.9f, 0.9f}, crate);
    AddBox(*mesh, At({1.0f, 0.4f, 0.3f}, {0, -20, 0}), {0.8f, 0.8f, 0.8f}, crateDark);
    AddBox(*mesh, At({0.4f, 1.25f, 0.1f}, {0, 40, 0}), {0.7f, 0.7f, 0.7f}, crateDark);
    for (Vector3 p : {Vector3(-1.0f, 0, 0.4f), Vector3(-0.8f, 0, -0.7f), Vector3(0.5f, 0, -1.0f)}) {
        AddCylinder(*mesh, At(p), 0.38f, 0.38f, 1.0f, 10, barrel);
        AddCylinder(*mesh, At(p + Vector3(0, 0.18f, 0)), 0.4f, 0.4f, 0.08f, 10, hoop);
        AddCylinder(*mesh, At(p + Vector3(0, 0.74f, 0)), 0.4f, 0.4f, 0.08f, 10, hoop);
    }
    return mesh;
}

// A channel buoy, red and white, floating with its foot below the surface.
std::shared_ptr<Mesh> Buoy() {
    auto mesh = std::make_shared<Mesh>("Buoy");
    const Color red = Hex(0xd0352b), white = Hex(0xf2efe6), iron = Hex(0x3a3a3e);
    AddCylinder(*mesh, At({0, -0.5f, 0}), 0.8f, 0.9f, 0.9f, 10, red);
    AddCylinder(*mesh, At({0, 0.4f, 0}), 0.9f, 0.35f, 0.5f, 10, white);
    AddCylinder(*mesh, At({0, 0.9f, 0}), 0.12f, 0.12f, 1.3f, 6, iron);
    AddSphere(*mesh, At({0, 2.3f, 0}), 0.28f, 8, 5, red);
    return mesh;
}

// A whitewashed windmill tower with a conical roof; its foot reaches below the ground so it sits
// on any slope. The sails turn in front of it at (0, 5.6, 1.25).
std::shared_ptr<Mesh> Windmill() {
    auto mesh = std::make_shared<Mesh>("Windmill");
    const Color wall = Hex(0xefe8d8), wallShade = Hex(0xd9cfbb), roof = Hex(0x8a4b2e),
                wood = Hex(0x6b4628), window = Hex(0x3c3a44);
    AddCylinder(*mesh, At({0, -1.0f, 0}), 1.55f, 1.5f, 1.2f, 12, wallShade);
    AddCylinder(*mesh, At({0, 0.2f, 0}), 1.5f, 1.05f, 5.2f, 12, wall);
    AddCylinder(*mesh, At({0, 5.4f, 0}), 1.25f, 0.0f, 1.9f, 12, roof);
    AddBox(*mesh, At({0, 0.8f, 1.42f}, {-5, 0, 0}), {0.8f, 1.3f, 0.2f}, wood);
    AddBox(*mesh, At({0, 3.2f, 1.2f}, {-5, 0, 0}), {0.45f, 0.55f, 0.12f}, window);
    AddBox(*mesh, At({0.9f, 2.2f, -0.9f}, {0, 45, 0}), {0.4f, 0.5f, 0.12f}, window);
    AddCylinder(*mesh, At({0, 5.6f, 0.6f}, {90, 0, 0}), 0.16f, 0.16f, 0.7f, 6, wood);
    return mesh;
}

// Four lattice sails about a hub at the origin, in the x-y plane, facing +z: they turn about z.
std::shared_ptr<Mesh> WindmillSails() {
    auto mesh = std::make_shared<Mesh>("WindmillSails");
    const Color wood = Hex(0x6b4628), cloth = Hex(0xf3ead6), clothShade = Hex(0xded2b8);
    AddCylinder(*mesh, At({0, 0, -0.1f}, {90, 0, 0}), 0.32f, 0.26f, 0.35f, 8, wood);
    for (int i = 0; i < 4; ++i) {
        Matrix4x4 arm = At({0, 0, 0.12f}, {0, 0, 90.0f * i + 12});
        AddBox(*mesh, arm * At({0, 2.4f, 0}), {0.14f, 4.8f, 0.1f}, wood);
        for (int rung = 0; rung < 5; ++rung)
            AddBox(*mesh, arm * At({0.45f, 1.1f + rung * 0.85f, 0}), {0.9f, 0.06f, 0.08f}, wood);
        AddDoubleSided(*mesh, arm,
                       {{0.08f, 0.9f, 0.02f},
                        {0.08f, 4.7f, 0.02f},
                        {0.92f, 4.7f, 0.02f},
                        {0.92f, 0.9f, 0.02f}},
                       i % 2 ? cloth : clothShade);
    }
    return mesh;
}

// A flat ring of unit inner radius lying just above the sea: it fades in from the island's
// shore, is brightest over the shallow shelf and fades out towards deep water (vertex alpha).
// Texture coordinates follow x and z, so a tiling texture scrolls across it evenly.
std::shared_ptr<Mesh> ShallowsRing() {
    auto mesh = std::make_shared<Mesh>("ShallowsRing");
    constexpr int kSegments = 48;
    struct Band {
        float radius, alpha;
    };
    constexpr Band kBands[] = {{0.92f, 0}, {1.12f, 1}, {1.3f, 0.8f}, {1.65f, 0}};
    auto& vertices = mesh->editVertices();
    auto& indices = mesh->editIndices();
    for (const Band& band : kBands)
        for (int s = 0; s < kSegments; ++s) {
            float a = 2 * Mathf::kPi * s / kSegments;
            MeshVertex v;
            v.position = Vector3(std::cos(a), 0, std::sin(a)) * band.radius;
            v.normal = Vector3(0, 1, 0);
            v.color = Color32::From(Color(1, 1, 1, band.alpha));
            v.uv = Vector2(v.position.x, v.position.z) * 0.6f;
            vertices.push_back(v);
        }
    for (uint32_t b = 0; b + 1 < std::size(kBands); ++b)
        for (uint32_t s = 0; s < kSegments; ++s) {
            uint32_t n = (s + 1) % kSegments;
            uint32_t i0 = b * kSegments + s, i1 = b * kSegments + n;
            uint32_t o0 = i0 + kSegments, o1 = i1 + kSegments;
            // Clockwise seen from above (+y), the front face.
            indices.insert(indices.end(), {i0, i1, o1, i0, o1, o0});
        }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

std::vector<NamedModel> Scenery() {
    const IslandDesign islands[] = {
        {"island.glb", "Island", 7, 14, 0.85f, 0, 0, 2.9f, 5, 7, 6, false},
        {"island_long.glb", "IslandLong", 31, 18, 0.42f, 0, 0, 2.6f, 6, 8, 5, false},
        {"island_twin.glb", "IslandTwin", 47, 14, 0.72f, 2, 0.34f, 3.2f, 7, 9, 7, false},
        {"island_crag.glb", "IslandCrag", 59, 8, 0.9f, 3, 0.12f, 7.5f, 2, 8, 3, true},
        {"island_cay.glb", "IslandCay", 71, 6, 0.7f, 0, 0, 1.3f, 2, 3, 1, false},
        {"island_bluff.glb", "IslandBluff", 83, 17, 0.48f, 2, 0.14f, 9.5f, 2, 12, 4, true},
        {"island_star.glb", "IslandStar", 97, 13, 0.95f, 5, 0.24f, 2.2f, 9, 6, 7, false},
    };
    std::vector<NamedModel> out;
    for (const IslandDesign& d : islands) out.push_back({d.file, BuildIsland(d)});
    out.push_back({"rock_cluster.glb", RockCluster()});
    out.push_back({"wreck.glb", Wreck()});
    out.push_back({"pier.glb", Pier()});
    out.push_back({"cargo.glb", Cargo()});
    out.push_back({"buoy.glb", Buoy()});
    out.push_back({"windmill.glb", Windmill()});
    out.push_back({"windmill_sails.glb", WindmillSails()});
    out.push_back({"shallows_ring.glb", ShallowsRing()});
    return out;
}

}  // namespace modelgen
