// Treasure: a chest, a single coin and a pile of coins, all in glinting gold.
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

}  // namespace

std::vector<NamedModel> Treasure() {
    return {{"chest.glb", Chest()}, {"coin.glb", Coin()}, {"coin_pile.glb", CoinPile()}};
}

}  // namespace modelgen
