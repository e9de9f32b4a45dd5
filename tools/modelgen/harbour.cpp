// The harbour hub: two landmasses (a round harbour island and a yin-yang one for trying the
// dressing), the five buildings and the scaffold that stands in for a locked one, the dock,
// trees (a palm and a cube tree), bushes and rocks.
#include <cmath>
#include <vector>

#include "model_kit.h"
#include "models.h"

namespace modelgen {

namespace {

const Color kSand = Hex(0xeed49a), kSandWet = Hex(0xc9a66b), kGrass = Hex(0x6fb04a),
            kGrassDark = Hex(0x58963c), kWood = Hex(0xa07448), kWoodDark = Hex(0x6e5034),
            kStone = Hex(0x9a968f), kStoneDark = Hex(0x6f6c6a), kRoofRed = Hex(0xc0463a),
            kRoofBlue = Hex(0x3f6fb0), kWall = Hex(0xf2e6cf);

// Spaces n points evenly and does not repeat the first at the end, so the outline closes by
// itself. The phase is in radians and turns the corners, which keeps those of stacked discs from
// lining up.
std::vector<Vector2> Circle2(float r, int n, float phase = 0) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        float a = phase + 2 * Mathf::kPi * i / n;
        out.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return out;
}

// A house: walls, a pyramid roof and a door facing +z.
void AddHouse(Mesh& mesh, Vector3 at, Vector3 size, Color wall, Color roof, float yaw = 0) {
    // Every part is placed through this matrix, so the house moves and turns as one. The point
    // `at` is the middle of the floor; the wall box is centred on its position and therefore
    // raised by half its height.
    Matrix4x4 base = At(at, {0, yaw, 0});
    AddBox(mesh, base * At({0, size.y * 0.5f, 0}), size, wall);
    // Four sides narrowing to radius 0 make the pyramid, and the 45 degree turn sets its corners
    // over those of the walls. The longer wall decides the radius, so the roof is square: a wall
    // of 5 gives 3.9, whose sides reach about 2.76 from the middle against 2.5 for the wall.
    AddCylinder(mesh, base * At({0, size.y, 0}, {0, 45, 0}), std::max(size.x, size.z) * 0.78f, 0,
                size.y * 0.7f, 4, roof);
    // The centre at 0.3 of the wall height and a door height of 0.6 put its foot on the floor.
    // Half its thickness stands out from the front wall.
    AddBox(mesh, base * At({0, size.y * 0.3f, size.z * 0.5f}),
           {size.x * 0.25f, size.y * 0.6f, 0.1f}, kWoodDark);
}

std::shared_ptr<Mesh> LandmassDefault() {
    auto mesh = std::make_shared<Mesh>("LandmassDefault");
    // Each disc starts a little below the top of the one under it, so no gap shows: this one
    // reaches 0.2 and the sand starts at 0, the sand reaches 0.6 and the grass starts at 0.4.
    AddExtrude(*mesh, At({0, -3, 0}), Circle2(26, 32), 3.2f, kSandWet);
    AddExtrude(*mesh, At({0, 0, 0}), Circle2(24, 32, 0.05f), 0.6f, kSand);
    AddExtrude(*mesh, At({0, 0.4f, -2}), Circle2(19, 28, 0.1f), 0.5f, kGrass);
    AddExtrude(*mesh, At({-6, 0.8f, -8}), Circle2(8, 18), 1.2f, kGrassDark);
    return mesh;
}

// Two tear-drop halves round the middle, one sand and one grass, each with a dot of the other.
std::shared_ptr<Mesh> LandmassYinYang() {
    auto mesh = std::make_shared<Mesh>("LandmassYinYang");
    const float r = 24;
    std::vector<Vector2> half;
    const int n = 24;
    // This loop takes in both ends, 25 points. The next two leave out the points already given, so
    // the outline has 72 points with no duplicates.
    for (int i = 0; i <= n; ++i) {  // the outer arc, from +x round -z to -x
        float a = Mathf::kPi * i / n;
        half.push_back({std::cos(a) * r, -std::sin(a) * r});
    }
    // Skips i = n, the point at -x that the arc ended on, and i = 0, the centre, which the next
    // loop adds.
    for (int i = n - 1; i > 0; --i) {  // back to the middle bulging out to +z
        float a = Mathf::kPi * i / n;
        half.push_back({-r * 0.5f + r * 0.5f * std::cos(a), r * 0.5f * std::sin(a)});
    }
    // Starts at the centre and stops before +x, the first point of the outline.
    for (int i = 0; i < n; ++i) {  // and on to +x bulging in to -z
        float a = Mathf::kPi * i / n;
        half.push_back({r * 0.5f - r * 0.5f * std::cos(a), -r * 0.5f * std::sin(a)});
    }
    std::vector<Vector2> other;
    // Negating both coordinates is a half turn and not a mirroring, so the second outline fits the
    // first and keeps the same winding.
    for (Vector2 p : half) other.push_back({-p.x, -p.y});
    AddExtrude(*mesh, At({0, -3, 0}), Circle2(r + 2, 32), 3.2f, kSandWet);
    // The halves share a base but differ in height, so the grass stands 0.2 above the sand. The
    // dots are 1.3 high and show above either half.
    AddExtrude(*mesh, At({0, 0, 0}), half, 0.9f, kSand);
    AddExtrude(*mesh, At({0, 0, 0}), other, 1.1f, kGrass);
    AddExtrude(*mesh, At({-r * 0.5f, 0, -0.0f}), Circle2(3, 14), 1.3f, kGrassDark);
    AddExtrude(*mesh, At({r * 0.5f, 0, 0}), Circle2(3, 14), 1.3f, kSand);
    return mesh;
}

std::shared_ptr<Mesh> Shipyard() {
    auto mesh = std::make_shared<Mesh>("Shipyard");
    AddHouse(*mesh, {0, 0, 0}, {5, 3.2f, 4}, kWood, kRoofBlue);
    // A slipway with a hull on the stocks.
    AddBox(*mesh, At({4.8f, 0.2f, 1}), {2.6f, 0.4f, 6}, kWoodDark);
    // Three cross-sections along z, each with its four corners in the same order so that they join
    // up without twisting. The ends are 0.2 wide and the middle up to 2.2. The keel lies at 0.9 -
    // 0.5 = 0.4, the top of the slipway.
    AddLoft(
        *mesh, At({4.8f, 0.9f, 1}),
        {{{-0.1f, -0.5f, -2.4f}, {0.1f, -0.5f, -2.4f}, {0.1f, 0.4f, -2.4f}, {-0.1f, 0.4f, -2.4f}},
         {{-0.9f, -0.5f, 0}, {0.9f, -0.5f, 0}, {1.1f, 0.5f, 0}, {-1.1f, 0.5f, 0}},
         {{-0.1f, -0.5f, 2.6f}, {0.1f, -0.5f, 2.6f}, {0.1f, 0.6f, 2.6f}, {-0.1f, 0.6f, 2.6f}}},
        true, true, kWood);
    AddCylinder(*mesh, At({4.8f, 0, 3.5f}), 0.15f, 0.15f, 4, 6, kWoodDark);
    return mesh;
}

std::shared_ptr<Mesh> Tavern() {
    auto mesh = std::make_shared<Mesh>("Tavern");
    AddHouse(*mesh, {0, 0, 0}, {4.4f, 3.4f, 4}, kWall, kRoofRed);
    // The lower edge at 2.2 clears the door, which is 0.6 * 3.4 = 2.04 high.
    AddBox(*mesh, At({0, 2.6f, 2.3f}), {1.6f, 0.8f, 0.1f}, kWoodDark);  // the sign
    AddCylinder(*mesh, At({2.6f, 0, 2.2f}), 0.5f, 0.5f, 1.0f, 10, kWood);
    return mesh;
}

std::shared_ptr<Mesh> TownHall() {
    auto mesh = std::make_shared<Mesh>("TownHall");
    AddHouse(*mesh, {0, 0, 0}, {6, 3.6f, 4.6f}, kWall, kRoofBlue);
    // The tower spans 2.9 to 5.9, so its foot is hidden below the wall top at 3.6 and its own roof
    // starts exactly where it ends.
    AddBox(*mesh, At({0, 4.4f, 0}), {1.6f, 3, 1.6f}, kWall);
    AddCylinder(*mesh, At({0, 5.9f, 0}, {0, 45, 0}), 1.4f, 0, 1.8f, 4, kRoofRed);
    // Starts at 7.5, inside the tip of the roof that ends at 7.7, so the pole does not seem to
    // float.
    AddCylinder(*mesh, At({0, 7.5f, 0}), 0.06f, 0.06f, 1.4f, 5, kWoodDark);
    // The flag is a flat triangle without thickness, so it needs faces on both sides to be seen
    // from either.
    AddDoubleSided(*mesh, At({0, 8.4f, 0}), {{0, 0, 0}, {1.0f, -0.25f, 0}, {0, -0.5f, 0}},
                   kRoofRed);
    return mesh;
}

std::shared_ptr<Mesh> Blacksmith() {
    auto mesh = std::make_shared<Mesh>("Blacksmith");
    AddHouse(*mesh, {0, 0, 0}, {4.2f, 2.8f, 3.6f}, kStone, kStoneDark);
    // Starts at 1.9, below the wall top at 2.8, so that it passes through the sloping roof without
    // a gap.
    AddBox(*mesh, At({1.4f, 3.2f, -0.8f}), {0.8f, 2.6f, 0.8f}, kStoneDark);     // chimney
    AddBox(*mesh, At({2.8f, 0.45f, 1.6f}), {1.0f, 0.9f, 0.6f}, Hex(0x3a3a3e));  // anvil
    return mesh;
}

std::shared_ptr<Mesh> Mine() {
    auto mesh = std::make_shared<Mesh>("Mine");
    // A unit sphere stretched by the matrix and centred at ground level, so only its upper half
    // shows as the hill.
    AddSphere(*mesh, At({0, 0, 0}, {}, {4.2f, 3.2f, 3.6f}), 1, 8, 5, kStone);
    // A dark box pushed out of the slope stands for the opening; no hole is cut. The posts and the
    // beam sit 0.3 further forward to frame it.
    AddBox(*mesh, At({0, 1.0f, 3.0f}), {2.2f, 2.0f, 0.6f}, Hex(0x2a221c));  // the entrance
    for (float x : {-1.2f, 1.2f}) AddBox(*mesh, At({x, 1.1f, 3.3f}), {0.3f, 2.2f, 0.3f}, kWood);
    AddBox(*mesh, At({0, 2.3f, 3.3f}), {2.8f, 0.3f, 0.3f}, kWood);
    AddBox(*mesh, At({2.6f, 0.5f, 3.8f}, {0, 20, 0}), {1.2f, 0.8f, 1.6f}, Hex(0x7a4e2a));
    // The centre lies 0.1 above the top of the cart at 0.9, so the ball shows as a heap.
    AddSphere(*mesh, At({2.6f, 1.0f, 3.8f}), 0.45f, 6, 4, Hex(0xf2c230));  // gold in the cart
    return mesh;
}

// Poles, planks and crates where a building will stand.
std::shared_ptr<Mesh> Scaffold() {
    auto mesh = std::make_shared<Mesh>("Scaffold");
    for (float x : {-2.0f, 2.0f})
        for (float z : {-1.6f, 1.6f})
            AddCylinder(*mesh, At({x, 0, z}), 0.12f, 0.12f, 3.2f, 6, kWood);
    // Two levels of planks, both below the pole tops at 3.2. They are 4.4 long over poles 4 apart
    // and so overhang by 0.2 at each end.
    for (float y : {1.2f, 2.8f}) {
        AddBox(*mesh, At({0, y, 1.6f}), {4.4f, 0.15f, 0.5f}, kWoodDark);
        AddBox(*mesh, At({0, y, -1.6f}), {4.4f, 0.15f, 0.5f}, kWoodDark);
    }
    AddBox(*mesh, At({0, 0.35f, 0}), {4, 0.7f, 3}, kStone);  // foundation
    AddBox(*mesh, At({2.8f, 0.4f, 1.8f}, {0, 15, 0}), {0.8f, 0.8f, 0.8f}, kWood);
    AddBox(*mesh, At({3.1f, 0.3f, 0.8f}, {0, -20, 0}), {0.6f, 0.6f, 0.6f}, kWoodDark);
    return mesh;
}

std::shared_ptr<Mesh> Dock() {
    auto mesh = std::make_shared<Mesh>("Dock");
    // Planks 0.9 deep at a spacing of 1 leave gaps of 0.1. The origin is at the first plank and
    // the dock runs out along +z.
    for (int i = 0; i < 12; ++i)
        AddBox(*mesh, At({0, 0.6f, i * 1.0f}), {3.4f, 0.18f, 0.9f}, i % 2 ? kWood : kWoodDark);
    // The piles stand at z 0, 3.5, 7 and 10.5 and rise from -1.6 to 1.0, past the deck top at
    // 0.69. A longer dock needs more of them.
    for (int i = 0; i < 4; ++i)
        for (float x : {-1.6f, 1.6f})
            AddCylinder(*mesh, At({x, -1.6f, i * 3.5f}), 0.2f, 0.18f, 2.6f, 7, kWoodDark);
    return mesh;
}

std::shared_ptr<Mesh> TreePalm() {
    auto mesh = std::make_shared<Mesh>("TreeDefault");
    AddCylinder(*mesh, At({0, 0, 0}, {0, 0, 6}), 0.3f, 0.2f, 4.5f, 7, Hex(0x8b6a44));
    for (int f = 0; f < 6; ++f) {
        float a = f * 60.0f;
        // Each frond is a four-sided spike tilted 70 degrees from upright, and the yaw spreads the
        // six round the trunk. The even count lets the two greens alternate all the way round.
        AddCylinder(*mesh, At({0.45f, 4.4f, 0}, {0, a, 70}), 0.55f, 0, 2.8f, 4,
                    f % 2 ? Hex(0x3f9a3a) : Hex(0x2f7a30));
    }
    return mesh;
}

std::shared_ptr<Mesh> TreeCube() {
    auto mesh = std::make_shared<Mesh>("TreeCube");
    AddBox(*mesh, At({0, 1.2f, 0}), {0.5f, 2.4f, 0.5f}, Hex(0x8b6a44));
    // The crown starts at 2.1 and the trunk ends at 2.4, so they overlap.
    AddBox(*mesh, At({0, 3.3f, 0}, {0, 30, 0}), {2.4f, 2.4f, 2.4f}, Hex(0x4d9c3a));
    // Smaller cubes stuck on the crown, so it reads as foliage and not as a crate.
    AddBox(*mesh, At({0.9f, 4.3f, 0.4f}, {0, 10, 0}), {1.2f, 1.2f, 1.2f}, Hex(0x5fb04a));
    AddBox(*mesh, At({-0.8f, 3.0f, 0.9f}, {0, 55, 0}), {1.1f, 1.1f, 1.1f}, Hex(0x3f8a30));
    AddBox(*mesh, At({0.2f, 2.6f, -1.1f}, {0, 75, 0}), {1.0f, 1.0f, 1.0f}, Hex(0x458f35));
    return mesh;
}

std::shared_ptr<Mesh> Bush() {
    auto mesh = std::make_shared<Mesh>("Bush");
    // The half height of 0.8 exceeds the centre height of 0.4, which sinks the underside into the
    // ground.
    AddSphere(*mesh, At({0, 0.4f, 0}, {}, {1.3f, 0.8f, 1.2f}), 1, 7, 4, kGrassDark);
    AddSphere(*mesh, At({0.8f, 0.3f, 0.4f}, {}, {0.8f, 0.6f, 0.8f}), 1, 7, 4, Hex(0x4d8c3a));
    return mesh;
}

std::shared_ptr<Mesh> Rock() {
    auto mesh = std::make_shared<Mesh>("Rock");
    // Sunk well into the ground, with a half height of 1.0 round a centre at 0.3, and tilted so
    // that the low-detail sphere looks irregular.
    AddSphere(*mesh, At({0, 0.3f, 0}, {10, 20, 0}, {1.6f, 1.0f, 1.3f}), 1, 6, 4, kStone);
    AddSphere(*mesh, At({1.1f, 0.2f, 0.6f}, {0, 50, 10}, {0.8f, 0.6f, 0.7f}), 1, 6, 4, kStoneDark);
    return mesh;
}

}  // namespace

// Builds every mesh anew on each call. The file name is separate from the name inside the mesh:
// hub_tree_palm.glb holds "TreeDefault".
std::vector<NamedModel> Harbour() {
    return {{"hub_landmass_default.glb", LandmassDefault()},
            {"hub_landmass_yinyang.glb", LandmassYinYang()},
            {"hub_shipyard.glb", Shipyard()},
            {"hub_tavern.glb", Tavern()},
            {"hub_townhall.glb", TownHall()},
            {"hub_blacksmith.glb", Blacksmith()},
            {"hub_mine.glb", Mine()},
            {"hub_scaffold.glb", Scaffold()},
            {"hub_dock.glb", Dock()},
            {"hub_tree_palm.glb", TreePalm()},
            {"hub_tree_cube.glb", TreeCube()},
            {"hub_bush.glb", Bush()},
            {"hub_rock.glb", Rock()}};
}

}  // namespace modelgen
