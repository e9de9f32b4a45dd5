// Writes the game's low-poly models as binary glTF into a folder (default: assets/models).
// Deterministic: the same program writes the same bytes.
//
// Units are metres, y up, +z the bow of a ship; the sea's surface is y = 0.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/gltf.h"
#include "engine/render/primitives.h"

using namespace engine;
using namespace engine::Primitives;

namespace {

// A small deterministic generator, so models never depend on the game's random source.
struct Lcg {
    // The whole generator is this one number, so the value in the braces (Lcg rng{7}) fixes the
    // entire sequence of draws that follows.
    uint32_t state;
    float Next() {
        // Unsigned arithmetic wraps at 32 bits by definition, so overflow here is part of the
        // recipe.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly; divided by 2^24 the
        // result is at least 0 and below 1.
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Takes 0xRRGGBB and ignores the top byte: 0x5a3620 gives red 90, green 54, blue 32.
Color Hex(uint32_t rgb) { return Color::FromBytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

// Angles are in degrees. With the defaults, a caller that only wants to place a part passes just
// the position.
Matrix4x4 At(Vector3 p, Vector3 euler = Vector3::zero(), Vector3 scale = Vector3::one()) {
    return Matrix4x4::TRS(p, Quaternion::Euler(euler), scale);
}

// The corners go round the quad in order; `inside` is a point on the side the face must turn away
// from, so callers choose the visible side by choosing that point.
void Quad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 inside, Color color) {
    AddFaceOutward(mesh, {a, b, c, d}, inside, color);
}

// ---------------------------------------------------------------- ship

// A sail: a grid bellied forward (+z) in the middle, in horizontal bands of colour.
void AddSail(Mesh& mesh, Vector3 centre, float width, float height, float belly,
             const std::vector<Color>& bands) {
    // There is one row of quads per colour, so the length of `bands` also sets how smoothly the
    // sail curves from top to bottom. An empty list adds nothing.
    const int columns = 4;
    int rows = static_cast<int>(bands.size());
    // Grid corner to position: u runs 0 to 1 across, v runs 0 at the top edge to 1 at the bottom.
    // The width factor goes from 1.0 at v = 0 to 0.9 at v = 1. The bulge is zero along both sides;
    // at mid width it is 0.4 of `belly` at top and bottom and the full amount halfway down, so a
    // belly of 0.7 gives 0.28 and 0.7.
    auto point = [&](int c, int r) {
        float u = static_cast<float>(c) / columns, v = static_cast<float>(r) / rows;
        float bulge = std::sin(u * Mathf::kPi) * (0.4f + 0.6f * std::sin(v * Mathf::kPi));
        // Wider at the foot, as square sails hang from a yard.
        float w = width * (0.9f + 0.1f * (1 - v));
        return centre + Vector3((u - 0.5f) * w, (0.5f - v) * height, bulge * belly);
    };
    // Corners are computed afresh for every quad, but neighbours ask for the same (c, r) and so
    // meet without gaps.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            AddDoubleSided(mesh, Matrix4x4::identity(),
                           {point(c, r), point(c + 1, r), point(c + 1, r + 1), point(c, r + 1)},
                           bands[r]);
}

// The player's colours: white and red sails on warm wood. Raiders: dark sails, darker wood.
std::shared_ptr<Mesh> BuildShip(bool raider) {
    auto mesh = std::make_shared<Mesh>(raider ? "ShipRaider" : "Ship");
    // The names describe the player's ship. For a raider `white` is a near-black and `gold` a
    // grey, while rail, mast, red and iron are shared by both.
    const Color hullDark = Hex(raider ? 0x3e2618 : 0x5a3620),
                hullWood = Hex(raider ? 0x5e3c24 : 0x8a5a32), rail = Hex(0x4a2c18),
                bottom = Hex(raider ? 0x2e2e2e : 0x7d2a22),
                deckWood = Hex(raider ? 0x9c7448 : 0xc8975c), mast = Hex(0x6b4424),
                white = Hex(raider ? 0x34343a : 0xf4efe2), red = Hex(0xc8372d),
                iron = Hex(0x2b2b2e), gold = Hex(raider ? 0xb0b0b0 : 0xe8b83a);
    // Cross-sections from stern to bow: z, half width, deck height, keel depth.
    struct Station {
        float z, width, deck, depth;
    };
    // Must stay sorted by z: neighbours are joined into hull spans, and the transom takes the
    // first entry as the stern. Eight stations make seven spans.
    const std::vector<Station> stations = {
        {-4.0f, 1.25f, 1.55f, 0.55f}, {-3.2f, 1.5f, 1.45f, 0.8f}, {-1.8f, 1.7f, 1.1f, 0.95f},
        {0.0f, 1.75f, 1.0f, 1.0f},    {1.6f, 1.6f, 1.05f, 0.95f}, {2.9f, 1.2f, 1.2f, 0.8f},
        {3.8f, 0.65f, 1.4f, 0.6f},    {4.5f, 0.08f, 1.6f, 0.35f}};
    // Each section runs from the left rail round the keel to the right rail.
    auto section = [](const Station& s) {
        // Nine points, mirrored about x = 0. The count and order matter elsewhere: strip k lies
        // between points k and k + 1, and the deck hangs on points 1 and 7. Amidships (width 1.75,
        // deck 1.0) the rail tops out at x = 1.785, y = 1.25 and the keel is at y = -1.
        float w = s.width, d = s.deck;
        return std::vector<Vector3>{
            {-w * 1.02f, d + 0.25f, s.z}, {-w, d - 0.15f, s.z},
            {-w * 0.95f, 0.3f, s.z},      {-w * 0.6f, -s.depth * 0.65f, s.z},
            {0, -s.depth, s.z},           {w * 0.6f, -s.depth * 0.65f, s.z},
            {w * 0.95f, 0.3f, s.z},       {w, d - 0.15f, s.z},
            {w * 1.02f, d + 0.25f, s.z}};
    };
    // One colour per strip, from the left rail under the keel to the right rail, hence the mirror
    // order.
    const Color bands[8] = {rail, hullWood, hullDark, bottom, bottom, hullDark, hullWood, rail};
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        auto a = section(stations[i]), b = section(stations[i + 1]);
        // On the centreline midway along the span, above the keel and below the deck, so the hull
        // strips face outwards.
        Vector3 inside(0, 0.2f, (stations[i].z + stations[i + 1].z) * 0.5f);
        for (int k = 0; k < 8; ++k) {
            Quad(*mesh, a[k], a[k + 1], b[k + 1], b[k], inside, bands[k]);
            // The rail is seen from inside the ship too.
            if (k == 0 || k == 7) Quad(*mesh, a[k], a[k + 1], b[k + 1], b[k], a[k] * 3.0f, rail);
        }
        // Deck, between the rails at deck height.
        Vector3 la = a[1] + Vector3(0, 0.15f, 0), ra = a[7] + Vector3(0, 0.15f, 0);
        // Points 1 and 7 lie 0.15 below deck height, so adding 0.15 brings the deck edge back to
        // it.
        Vector3 lb = b[1] + Vector3(0, 0.15f, 0), rb = b[7] + Vector3(0, 0.15f, 0);
        // The reference point far below the deck makes the planking face up.
        Quad(*mesh, la, ra, rb, lb, Vector3((la.x + ra.x) * 0.5f, -5, la.z), deckWood);
    }
    // Transom at the stern.
    {
        // The nine points close into a single polygon across the stern. The reference point at z =
        // 0 lies ahead of it, so the face looks aft.
        auto s = section(stations.front());
        AddFaceOutward(*mesh, s, Vector3(0, 0.5f, 0), hullDark);
    }
    // Stern castle, with a gilded rail.
    AddBox(*mesh, At({0, 1.75f, -3.1f}), {2.5f, 0.7f, 1.6f}, hullWood);
    // Reaches 0.15 further out on all four sides than the deck slab laid above it, which leaves a
    // gold border in view.
    AddBox(*mesh, At({0, 2.14f, -3.1f}), {2.6f, 0.08f, 1.7f}, gold);
    AddBox(*mesh, At({0, 2.25f, -3.1f}), {2.3f, 0.12f, 1.4f}, deckWood);
    // Cannons along both sides.
    for (float z : {-1.6f, -0.2f, 1.2f})
        for (float side : {-1.0f, 1.0f})
            AddCylinder(*mesh, At({side * 1.55f, 0.85f, z}, {0, 0, side * -90.0f}), 0.16f, 0.13f,
                        0.55f, 8, iron);
    // Bowsprit.
    AddCylinder(*mesh, At({0, 1.5f, 4.2f}, {70, 0, 0}), 0.09f, 0.05f, 2.2f, 6, mast);
    // Masts with yards and sails: main amidships, fore ahead of it.
    struct Rig {
        float z, height, sailWidth;
    };
    // The jib and pennant below use fixed coordinates, not these values: the pennant starts at
    // 9.05, just under the main masthead at 9.1. Changing a rig means moving them as well.
    for (Rig rig : {Rig{-0.2f, 8.2f, 3.6f}, Rig{2.2f, 6.6f, 3.0f}}) {
        AddCylinder(*mesh, At({0, 0.9f, rig.z}), 0.16f, 0.1f, rig.height, 8, mast);
        // A cylinder grows from its base, so the masthead is the base height plus the length.
        float top = 0.9f + rig.height;
        // Lower and upper sail, each hanging from a yard.
        float lowerTop = top - 2.2f, lowerHeight = 3.2f;
        // For the main mast (top 9.1) the yards sit at 6.9 and 8.7. The upper sail then spans 7.05
        // to 8.65 and just clears the lower yard; a taller upper sail would cut into it.
        float upperTop = top - 0.4f, upperHeight = 1.6f;
        AddBox(*mesh, At({0, lowerTop, rig.z + 0.12f}), {rig.sailWidth + 0.4f, 0.12f, 0.12f}, mast);
        AddBox(*mesh, At({0, upperTop, rig.z + 0.12f}), {rig.sailWidth * 0.75f, 0.1f, 0.1f}, mast);
        // The yard's front face is at rig.z + 0.18, so an offset of 0.2 keeps the flat edges of
        // the sail in front of the wood.
        AddSail(*mesh, {0, lowerTop - lowerHeight * 0.5f - 0.05f, rig.z + 0.2f}, rig.sailWidth,
                lowerHeight, 0.7f, {white, red, white, white});
        AddSail(*mesh, {0, upperTop - upperHeight * 0.5f - 0.05f, rig.z + 0.2f},
                rig.sailWidth * 0.72f, upperHeight, 0.45f, {white, red});
        // Crow's nest.
        AddCylinder(*mesh, At({0, lowerTop + 0.35f, rig.z}), 0.4f, 0.45f, 0.35f, 8, rail);
    }
    // Jib from the fore mast to the bowsprit.
    AddDoubleSided(*mesh, Matrix4x4::identity(),
                   {{0, 6.6f, 2.35f}, {0, 1.9f, 5.4f}, {0, 1.6f, 2.6f}}, white);
    // Pennant at the main masthead, streaming aft.
    AddDoubleSided(*mesh, Matrix4x4::identity(),
                   {{0, 9.05f, -0.2f}, {0, 8.55f, -0.2f}, {0.05f, 8.8f, -1.9f}}, red);
    return mesh;
}

// These wrappers give both variants the argument-free signature that the table in main stores.
std::shared_ptr<Mesh> Ship() { return BuildShip(false); }
std::shared_ptr<Mesh> ShipRaider() { return BuildShip(true); }

// ---------------------------------------------------------------- island

void AddPalm(Mesh& mesh, Vector3 base, float height, float lean, float heading, Lcg& rng) {
    const Color trunk = Hex(0x8b6a44), trunkDark = Hex(0x6e5034), leaf = Hex(0x3f9a3a),
                leafDark = Hex(0x2f7a30), nut = Hex(0x5a3e22);
    // Heading turns about the vertical, so the trunk leans along local +z swung round by that many
    // degrees.
    Quaternion turn = Quaternion::Euler(0, heading, 0);
    Vector3 p = base;
    const int segments = 5;
    Vector3 tip;
    // Height grows evenly while the lean grows with the square, which bends the trunk into a
    // curve. With height 5 and lean 2 the first piece ends 1 up and 0.08 out, the last 5 up and 2
    // out.
    for (int i = 0; i < segments; ++i) {
        float t = static_cast<float>(i) / segments;
        // A piece narrows to 0.85 of its foot, slightly less than the foot of the next: the first
        // ends at 0.272 and the second starts at 0.292, so the joints stay covered.
        float r = 0.32f - 0.14f * t;
        Vector3 next = base + turn * Vector3(0, height * (t + 1.0f / segments),
                                             lean * (t + 1.0f / segments) * (t + 1.0f / segments));
        Vector3 dir = next - p;
        // Cylinders are built along +y; this tilts the piece onto the line from the last joint to
        // the next.
        Quaternion q = Quaternion::FromToRotation(Vector3::up(), dir);
        AddCylinder(mesh, Matrix4x4::TRS(p, q, Vector3::one()), r, r * 0.85f, dir.magnitude(), 7,
                    i % 2 ? trunk : trunkDark);
        p = next;
        tip = next;
    }
    // Fronds: drooping blades radiating from the crown.
    const int fronds = 7;
    for (int f = 0; f < fronds; ++f) {
        // Fronds are spaced a seventh of a turn apart, and the jitter is at most a fifth of that
        // step, so neighbours cannot swap places or coincide.
        float a = (f + rng.Range(-0.2f, 0.2f)) * 2 * Mathf::kPi / fronds;
        Vector3 out(std::cos(a), 0, std::sin(a));
        Vector3 side(-out.z, 0, out.x);
        float length = rng.Range(2.6f, 3.3f);
        // The middle rises 0.45 above the crown and the end falls 0.9 below it, which makes the
        // droop.
        Vector3 mid = tip + out * (length * 0.55f) + Vector3(0, 0.45f, 0);
        Vector3 end = tip + out * length + Vector3(0, -0.9f, 0);
        Color c = f % 2 ? leaf : leafDark;
        // Four triangles form a kite folded along its midrib: two from the crown to the widest
        // point, two from there to the end.
        AddDoubleSided(mesh, Matrix4x4::identity(), {tip, mid + side * 0.55f, mid}, c);
        AddDoubleSided(mesh, Matrix4x4::identity(), {tip, mid, mid - side * 0.55f}, c);
        AddDoubleSided(mesh, Matrix4x4::identity(), {mid + side * 0.55f, end, mid}, c);
        AddDoubleSided(mesh, Matrix4x4::identity(), {mid, end, mid - side * 0.55f}, c);
    }
    // 2.1 radians is close to a third of a turn, so three nuts ring the trunk.
    for (int k = 0; k < 3; ++k) {
        float a = k * 2.1f;
        AddSphere(mesh, At(tip + Vector3(std::cos(a) * 0.28f, -0.25f, std::sin(a) * 0.28f)), 0.2f,
                  6, 4, nut);
    }
}

void AddRock(Mesh& mesh, Vector3 at, float size, Lcg& rng) {
    const Color stone = Hex(0x8d8a86), stoneDark = Hex(0x6f6c6a);
    // A coarse unit sphere, flattened and tilted, so `size` acts as a rough radius. A rock takes
    // seven draws from the shared generator; changing that number alters whatever is built after
    // it.
    AddSphere(mesh,
              At(at, {rng.Range(-15, 15), rng.Range(0, 360), rng.Range(-15, 15)},
                 {size * rng.Range(0.9f, 1.3f), size * rng.Range(0.55f, 0.8f),
                  size * rng.Range(0.8f, 1.1f)}),
              1.0f, 6, 4, rng.Next() < 0.5f ? stone : stoneDark);
}

std::shared_ptr<Mesh> Island() {
    auto mesh = std::make_shared<Mesh>("Island");
    // One generator feeds the shoreline, rocks, palms and bushes in turn. An extra draw anywhere
    // reshapes everything that follows.
    Lcg rng{7};
    const Color sandWet = Hex(0xc9a66b), sand = Hex(0xeed49a), sandLight = Hex(0xf6e3b0),
                grass = Hex(0x6fb04a), grassDark = Hex(0x58963c);
    const int segments = 22;
    std::vector<float> wobble(segments);
    // One factor per segment, reused by all the rings, so bumps in the shoreline line up from the
    // sea bed to the crown.
    for (float& w : wobble) w = rng.Range(0.88f, 1.12f);
    // Rings from below the waterline up to the grassy crown: radius factor, height.
    struct Ring {
        float radius, height;
        Color color;
    };
    const float R = 14;
    // Ordered from the outermost ring inwards; neighbours are joined into strips, and a strip
    // takes the colour of its inner ring.
    const std::vector<Ring> rings = {{1.2f, -2.0f, sandWet},   {1.04f, 0.0f, sandWet},
                                     {0.94f, 0.7f, sand},      {0.74f, 1.5f, sandLight},
                                     {0.62f, 1.8f, grassDark}, {0.42f, 2.5f, grass},
                                     {0.18f, 2.9f, grass}};
    // A wobble of 1.12 stays 1.12 on the four outer rings but shrinks to 1.06 on the inner ones.
    // The factor 0.85 squashes the island along z.
    auto ringPoints = [&](const Ring& r, int ringIndex) {
        std::vector<Vector3> points;
        for (int s = 0; s < segments; ++s) {
            float a = 2 * Mathf::kPi * s / segments;
            // Outer rings follow the wobble fully, the crown less so.
            float w = 1 + (wobble[s] - 1) * (ringIndex < 4 ? 1.0f : 0.5f);
            points.push_back(Vector3(std::cos(a) * R * r.radius * w, r.height,
                                     std::sin(a) * R * r.radius * w * 0.85f));
        }
        return points;
    };
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        auto a = ringPoints(rings[i], static_cast<int>(i));
        auto b = ringPoints(rings[i + 1], static_cast<int>(i + 1));
        for (int s = 0; s < segments; ++s) {
            // The last segment wraps back to the first and closes the ring.
            int n = (s + 1) % segments;
            Vector3 inside(0, -20, 0);
            Color c = rings[i + 1].color;
            // Strip 3 is where sand meets grass; every third segment gets the lighter green in
            // place of the dark.
            if (i == 3 && (s % 3 == 0)) c = grass;  // ragged edge of the grass
            Quad(*mesh, a[s], a[n], b[n], b[s], inside, c);
        }
    }
    AddFaceOutward(*mesh, ringPoints(rings.back(), static_cast<int>(rings.size() - 1)),
                   Vector3(0, -20, 0), grass);
    // Rocks on the shore and in the shallows.
    for (int k = 0; k < 7; ++k) {
        float a = rng.Range(0, 2 * Mathf::kPi);
        // Gives 13.3 to 16.1, either side of the unwobbled waterline at 14.56. The 0.85 below
        // matches the island's squash.
        float d = R * rng.Range(0.95f, 1.15f);
        AddRock(*mesh, Vector3(std::cos(a) * d, 0.1f, std::sin(a) * d * 0.85f),
                rng.Range(0.8f, 1.8f), rng);
    }
    AddRock(*mesh, Vector3(-4.5f, 2.2f, 2.5f), 1.6f, rng);
    AddRock(*mesh, Vector3(-3.4f, 2.1f, 3.8f), 1.0f, rng);
    // Palms in a loose grove.
    const Vector3 palms[] = {{2.5f, 2.0f, -1.5f},
                             {4.5f, 1.7f, 2.0f},
                             {-1.0f, 2.6f, -3.5f},
                             {6.5f, 1.3f, -3.0f},
                             {-6.5f, 1.2f, -1.0f}};
    // The bases carry hand-set heights that are not looked up from the rings, so reshaping the
    // ground means adjusting them. Headings come out as 20, 103, 186, 269 and 352 degrees.
    for (size_t i = 0; i < std::size(palms); ++i)
        AddPalm(*mesh, palms[i], rng.Range(4.2f, 5.6f), rng.Range(1.0f, 2.2f),
                static_cast<float>(i) * 83.0f + 20.0f, rng);
    // Bushes.
    for (int k = 0; k < 6; ++k) {
        // At most 7, half of R, which keeps bushes within the grass edge at 0.62 of R.
        float a = rng.Range(0, 2 * Mathf::kPi), d = rng.Range(2.0f, 7.0f);
        AddSphere(
            *mesh,
            At(Vector3(std::cos(a) * d, 2.0f, std::sin(a) * d * 0.8f), {}, {1.2f, 0.8f, 1.2f}),
            rng.Range(0.7f, 1.1f), 7, 4, k % 2 ? grassDark : Hex(0x4d8c3a));
    }
    return mesh;
}

// ---------------------------------------------------------------- treasure

std::shared_ptr<Mesh> Chest() {
    auto mesh = std::make_shared<Mesh>("Chest");
    const Color wood = Hex(0x8a4f26), woodDark = Hex(0x5e3418), gold = Hex(0xf2c23c),
                goldDark = Hex(0xc8941e);
    AddBox(*mesh, At({0, 0.35f, 0}), {1.4f, 0.7f, 0.9f}, wood);
    // Rounded lid: a half cylinder along x.
    std::vector<std::vector<Vector3>> lid;
    // Two matching outlines, one per end, are joined into the lid. They stand 0.02 beyond the box,
    // whose ends are at 0.7.
    for (float x : {-0.72f, 0.72f}) {
        std::vector<Vector3> ring;
        // Seven points over half a turn: s = 0 is the +z edge at y = 0.7, s = 3 the ridge at 1.1,
        // s = 6 the -z edge.
        for (int s = 0; s <= 6; ++s) {
            float a = Mathf::kPi * s / 6;
            ring.push_back(Vector3(x, 0.7f + std::sin(a) * 0.4f, std::cos(a) * 0.47f));
        }
        lid.push_back(ring);
    }
    AddLoft(*mesh, Matrix4x4::identity(), lid, true, true, woodDark);
    for (float x : {-0.5f, 0.5f}) {
        // Slightly taller and deeper than the wooden box, so the gold stands proud instead of
        // sharing its surface. The lid bands do the same with radii 0.03 larger.
        AddBox(*mesh, At({x, 0.35f, 0}), {0.12f, 0.74f, 0.94f}, gold);
        std::vector<std::vector<Vector3>> band;
        for (float dx : {-0.07f, 0.07f}) {
            std::vector<Vector3> ring;
            for (int s = 0; s <= 6; ++s) {
                float a = Mathf::kPi * s / 6;
                ring.push_back(Vector3(x + dx, 0.7f + std::sin(a) * 0.43f, std::cos(a) * 0.5f));
            }
            band.push_back(ring);
        }
        AddLoft(*mesh, Matrix4x4::identity(), band, true, true, gold);
    }
    // Straddles the seam at y = 0.7 on the -z side, which makes that the front.
    AddBox(*mesh, At({0, 0.68f, -0.48f}), {0.26f, 0.3f, 0.08f}, goldDark);
    // Coins spilling over the rim.
    for (int k = 0; k < 5; ++k)
        AddCylinder(*mesh,
                    At({-0.3f + k * 0.15f, 1.08f + (k % 2) * 0.04f, -0.1f + (k % 3) * 0.08f},
                       {k * 9.0f, 0, k * 7.0f}),
                    0.14f, 0.14f, 0.04f, 10, gold);
    return mesh;
}

std::shared_ptr<Mesh> Coin() {
    auto mesh = std::make_shared<Mesh>("Coin");
    const Color gold = Hex(0xf5c842), goldDark = Hex(0xd09a22);
    // Standing on its edge so it reads from above as it spins; face towards +z.
    AddCylinder(*mesh, At({0, 0.45f, -0.05f}, {90, 0, 0}), 0.45f, 0.45f, 0.1f, 14, goldDark);
    // Thicker than the rim disc, from z = -0.07 to 0.07 against -0.05 to 0.05, so the bright face
    // stands out on both sides. Both discs are centred on z = 0, so the coin turns about its own
    // middle.
    AddCylinder(*mesh, At({0, 0.45f, -0.07f}, {90, 0, 0}), 0.33f, 0.33f, 0.14f, 14, gold);
    return mesh;
}

std::shared_ptr<Mesh> CoinPile() {
    auto mesh = std::make_shared<Mesh>("CoinPile");
    Lcg rng{11};
    const Color gold = Hex(0xf5c842), goldDark = Hex(0xd09a22);
    for (int k = 0; k < 14; ++k) {
        float a = rng.Range(0, 2 * Mathf::kPi), d = rng.Range(0, 0.5f);
        // Integer division stacks the coins in layers one coin thick: four each at 0, 0.05 and
        // 0.1, and the last two at 0.15.
        float y = 0.05f * (k / 4);
        AddCylinder(*mesh,
                    At({std::cos(a) * d, y, std::sin(a) * d},
                       {rng.Range(-12, 12), rng.Range(0, 360), rng.Range(-12, 12)}),
                    0.22f, 0.22f, 0.05f, 10, k % 3 ? gold : goldDark);
    }
    return mesh;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : VARNHOLT_ASSETS_DIR "/models";
    // Passing `ec` makes a failure to create the folder come back as a value instead of an
    // exception.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    struct Model {
        const char* file;
        // A function rather than a finished mesh, so a model is built only when its turn comes and
        // released before the next.
        std::shared_ptr<Mesh> (*make)();
    };
    const Model models[] = {{"ship.glb", Ship},     {"ship_raider.glb", ShipRaider},
                            {"island.glb", Island}, {"chest.glb", Chest},
                            {"coin.glb", Coin},     {"coin_pile.glb", CoinPile}};
    int failures = 0;
    for (const Model& m : models) {
        auto mesh = m.make();
        std::string path = (folder / m.file).string(), error;
        if (!SaveGltfMesh(*mesh, path, &error)) {
            std::fprintf(stderr, "modelgen: %s\n", error.c_str());
            ++failures;
            // One failed file does not stop the others from being written.
            continue;
        }
        std::printf("%s: %d triangles\n", path.c_str(), mesh->triangleCount());
    }
    std::fflush(stdout);
    // Reports 1 however many files failed, so a script can test for non-zero.
    return failures ? 1 : 0;
}
