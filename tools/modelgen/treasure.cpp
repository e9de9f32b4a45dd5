// Treasure: a chest, a single coin, a pile of coins and a stack of gold bars in glinting gold,
// and a cut gem. Each carries pale highlight facets where the sun catches it.
#include <cmath>

#include "model_kit.h"
#include "models.h"

namespace modelgen {

namespace {

std::shared_ptr<Mesh> Chest() {
    auto mesh = std::make_shared<Mesh>("Chest");
    const Color wood = Hex(0x8a4f26), woodDark = Hex(0x5e3418), gold = Hex(0xf2c23c),
                goldDark = Hex(0xc8941e);
    AddBox(*mesh, At({0, 0.35f, 0}), {1.4f, 0.7f, 0.9f}, wood);
    // Rounded lid: a half cylinder along x.
    std::vector<std::vector<Vector3>> lid;
    for (float x : {-0.72f, 0.72f}) {
        std::vector<Vector3> ring;
        for (int s = 0; s <= 6; ++s) {
            float a = Mathf::kPi * s / 6;
            ring.push_back(Vector3(x, 0.7f + std::sin(a) * 0.4f, std::cos(a) * 0.47f));
        }
        lid.push_back(ring);
    }
    AddLoft(*mesh, Matrix4x4::identity(), lid, true, true, woodDark);
    for (float x : {-0.5f, 0.5f}) {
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
    AddCylinder(*mesh, At({0, 0.45f, -0.07f}, {90, 0, 0}), 0.33f, 0.33f, 0.14f, 14, gold);
    return mesh;
}

std::shared_ptr<Mesh> CoinPile() {
    auto mesh = std::make_shared<Mesh>("CoinPile");
    Lcg rng{11};
    const Color gold = Hex(0xf5c842), goldDark = Hex(0xd09a22);
    for (int k = 0; k < 14; ++k) {
        float a = rng.Range(0, 2 * Mathf::kPi), d = rng.Range(0, 0.5f);
        float y = 0.05f * (k / 4);
        AddCylinder(*mesh,
                    At({std::cos(a) * d, y, std::sin(a) * d},
                       {rng.Range(-12, 12), rng.Range(0, 360), rng.Range(-12, 12)}),
                    0.22f, 0.22f, 0.05f, 10, k % 3 ? gold : goldDark);
    }
    return mesh;
}

// One ingot, a box whose top is smaller than its base, with a darker foot and a pale bevel strip
// along the top that reads as a glint.
void AddIngot(Mesh& mesh, Vector3 at, float yaw) {
    const Color gold = Hex(0xf2c23c), goldDark = Hex(0xc8941e), glint = Hex(0xfff4c8);
    Matrix4x4 m = At(at, {0, yaw, 0});
    auto rect = [](float y, float hx, float hz) {
        return std::vector<Vector3>{{-hx, y, -hz}, {hx, y, -hz}, {hx, y, hz}, {-hx, y, hz}};
    };
    AddLoft(mesh, m, {rect(0, 0.62f, 0.32f), rect(0.34f, 0.48f, 0.2f)}, true, true, gold);
    AddBox(mesh, m * At({0, 0.02f, 0}), {1.28f, 0.04f, 0.68f}, goldDark);
    auto p = [&](float x, float z) { return m.MultiplyPoint3x4({x, 0.345f, z}); };
    Quad(mesh, p(-0.46f, 0.06f), p(0.46f, 0.06f), p(0.46f, 0.18f), p(-0.46f, 0.18f),
         m.MultiplyPoint3x4({0, 0.3f, 0.1f}), glint);
}

// Three ingots, two side by side and one across them.
std::shared_ptr<Mesh> GoldBar() {
    auto mesh = std::make_shared<Mesh>("GoldBar");
    AddIngot(*mesh, {0, 0, -0.36f}, 0);
    AddIngot(*mesh, {0, 0, 0.36f}, 0);
    AddIngot(*mesh, {0, 0.36f, 0}, 90);
    return mesh;
}

std::shared_ptr<Mesh> Gem() {
    auto mesh = std::make_shared<Mesh>("Gem");
    const Color deep = Hex(0x1f9e6e), mid = Hex(0x35d49a), glint = Hex(0xd8fff0);
    // A brilliant cut: a crown of eight facets over a deeper pavilion, sitting on its point.
    const int n = 16;
    const float girdle = 0.45f, girdleY = 0.55f, tableR = 0.26f, tableY = 0.8f;
    const Vector3 culet{0, 0.05f, 0}, centre{0, 0.5f, 0};
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * Mathf::kPi * i / n, a1 = 2 * Mathf::kPi * (i + 1) / n;
        Vector3 g0{std::cos(a0) * girdle, girdleY, std::sin(a0) * girdle};
        Vector3 g1{std::cos(a1) * girdle, girdleY, std::sin(a1) * girdle};
        Vector3 t0{std::cos(a0) * tableR, tableY, std::sin(a0) * tableR};
        Vector3 t1{std::cos(a1) * tableR, tableY, std::sin(a1) * tableR};
        AddFaceOutward(*mesh, {culet, g0, g1}, centre, i % 2 ? deep : mid);
        AddFaceOutward(*mesh, {g0, g1, t1, t0}, centre, i % 4 == 1 ? glint : (i % 2 ? mid : deep));
    }
    std::vector<Vector3> table;
    for (int i = 0; i < n; ++i) {
        float a = 2 * Mathf::kPi * i / n;
        table.push_back({std::cos(a) * tableR, tableY, std::sin(a) * tableR});
    }
    AddFaceOutward(*mesh, table, centre, mid);
    return mesh;
}

}  // namespace

std::vector<NamedModel> Treasure() {
    return {{"chest.glb", Chest()},
            {"coin.glb", Coin()},
            {"coin_pile.glb", CoinPile()},
            {"gold_bar.glb", GoldBar()},
            {"gem.glb", Gem()}};
}

}  // namespace modelgen
