// Every ship comes from one parametric hull and rig: the player's grow from a one-masted sloop
// to a three-masted galleon (longer hull, more and taller masts, more sail tiers, more gilding);
// enemies share the build with dark hulls and black or blood-red sails.
#include <cmath>

#include "model_kit.h"
#include "models.h"

namespace modelgen {

namespace {

// One mast with its sails. z is multiplied by the hull length, so 0.2 on a hull 6.6 long stands
// 1.32 forward of the middle, while height and width are absolute and do not grow with the hull.
struct Mast {
    float z;       // along the hull, as a share of its length from the middle
    float height;  // above the deck
    float width;   // of the lowest sail
    // AddRig indexes three-entry tier tables with this, so a value above 3 would read past their
    // end.
    int tiers;     // square sails stacked on it, 1..3
};

// Colours of the hull and fittings.
struct Palette {
    // Player and Enemy fill these by position and all eight share one type, so a changed order
    // here would swap colours without a compile error.
    Color hullDark, hullWood, bottom, deck, rail, stripe, trim, pennant;
};

// Everything Build needs for one ship. Designs names the fields with designated initialisers,
// which must follow the declaration order here; a field left out takes the default given below.
struct ShipDesign {
    const char* file;
    const char* name;
    float length, beam, freeboard;
    Palette colors;
    // Needs at least one entry: AddRig takes the last mast as the foremost for the jib and starts
    // its search for the tallest at the first.
    std::vector<Mast> masts;  // stern to bow
    // Bands of each sail from its head down; the upper tiers take the first bands.
    std::vector<Color> sailBands;
    // Counts one side only; AddCannons mirrors it, so 4 gives eight barrels.
    int cannonsPerSide = 1;
    // Zero leaves out the whole stern castle, windows included. At 0.6 on a freeboard of 0.65 the
    // walls are 0.39 high.
    float castleHeight = 0;  // stern castle above the deck, as a share of the freeboard
    bool foreCastle = false;
    bool jib = true;
};

// Cross-sections from stern to bow, for a hull of length 1, half-beam 1 and freeboard 1.
struct Station {
    // z is scaled by the length, width by half the beam, and deck and depth by the freeboard, deck
    // upwards and depth downwards from y = 0.
    float z, width, deck, depth;
};
// Order matters: AddHull joins each station to the next and closes the first as the transom, and
// AddRig reads the last as the bow. z runs from -0.47 to 0.53, one full length. The deck factor
// dips from 1.55 to 1.0 amidships and climbs to 1.6, which curves the deck line.
constexpr Station kStations[] = {{-0.47f, 0.71f, 1.55f, 0.55f}, {-0.376f, 0.86f, 1.45f, 0.8f},
                                 {-0.212f, 0.97f, 1.1f, 0.95f}, {0.0f, 1.0f, 1.0f, 1.0f},
                                 {0.188f, 0.91f, 1.05f, 0.95f}, {0.341f, 0.69f, 1.2f, 0.8f},
                                 {0.447f, 0.37f, 1.4f, 0.6f},   {0.53f, 0.05f, 1.6f, 0.35f}};

// A sail: a grid bellied forward (+z) in the middle, in horizontal bands of colour.
void AddSail(Mesh& mesh, Vector3 centre, float width, float height, float belly,
             const std::vector<Color>& bands) {
    const int columns = 4;
    // One grid row per band, so the number of colours also sets how finely the sail curves from
    // head to foot. An empty list draws nothing.
    int rows = static_cast<int>(bands.size());
    auto point = [&](int c, int r) {
        float u = static_cast<float>(c) / columns, v = static_cast<float>(r) / rows;
        // The bulge is zero along both side edges. Halfway across, the factor is 0.4 at head and
        // foot and 1.0 at mid-height.
        float bulge = std::sin(u * Mathf::kPi) * (0.4f + 0.6f * std::sin(v * Mathf::kPi));
        // Wider at the foot, as square sails hang from a yard.
        float w = width * (0.9f + 0.1f * v);
        // v is 0 at the head and 1 at the foot, so y falls as r rises and bands[0] is the top
        // strip.
        return centre + Vector3((u - 0.5f) * w, (0.5f - v) * height, bulge * belly);
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            AddDoubleSided(mesh, Matrix4x4::identity(),
                           {point(c, r), point(c + 1, r), point(c + 1, r + 1), point(c, r + 1)},
                           bands[r]);
}

// Skins the hull by joining the outlines of neighbouring stations with eight strips of quads, and
// lays the deck in the same pass so that it follows the same curve and taper.
void AddHull(Mesh& mesh, const ShipDesign& d) {
    const float halfBeam = d.beam * 0.5f, fb = d.freeboard;
    auto section = [&](const Station& s) {
        float w = s.width * halfBeam, deck = s.deck * fb, depth = s.depth * fb, z = s.z * d.length;
        // On the sloop, with a freeboard of 0.55, the middle station has its rail top at 0.671 and
        // its rail foot at 0.484.
        float railTop = deck + 0.22f * fb, railFoot = deck - 0.12f * fb;
        // Nine points from the -x rail down under the keel and up to the +x rail. The indices
        // matter: strip k joins points k and k + 1, and the deck hangs from points 1 and 7, the
        // two rail feet.
        return std::vector<Vector3>{
            {-w * 1.02f, railTop, z},       {-w, railFoot, z}, {-w * 0.97f, 0.3f * fb, z},
            {-w * 0.6f, -depth * 0.65f, z}, {0, -depth, z},    {w * 0.6f, -depth * 0.65f, z},
            {w * 0.97f, 0.3f * fb, z},      {w, railFoot, z},  {w * 1.02f, railTop, z}};
    };
    // One colour per strip, mirrored about the keel: strips k and 7 - k match.
    const Color bands[8] = {d.colors.rail,   d.colors.stripe,   d.colors.hullDark, d.colors.bottom,
                            d.colors.bottom, d.colors.hullDark, d.colors.stripe,   d.colors.rail};
    const size_t count = std::size(kStations);
    for (size_t i = 0; i + 1 < count; ++i) {
        auto a = section(kStations[i]), b = section(kStations[i + 1]);
        // Reference point within this slice of the hull, which the outer skin faces away from. The
        // second rail pass uses a point beyond the rail instead, to turn the same quad inward.
        Vector3 inside(0, 0.2f * fb, (a[0].z + b[0].z) * 0.5f);
        for (int k = 0; k < 8; ++k) {
            Quad(mesh, a[k], a[k + 1], b[k + 1], b[k], inside, bands[k]);
            // The rail is seen from inside the ship too.
            if (k == 0 || k == 7)
                Quad(mesh, a[k], a[k + 1], b[k + 1], b[k], a[k] * 3.0f, d.colors.rail);
        }
        // Deck, between the rails just above their foot.
        Vector3 lift(0, 0.1f * fb, 0);
        // The rail foot is 0.12 freeboards below the station's deck height, so this lift leaves
        // the planking 0.02 below it and the rail standing 0.24 above the planking.
        Vector3 la = a[1] + lift, ra = a[7] + lift, lb = b[1] + lift, rb = b[7] + lift;
        // The reference point is far below, at y = -5, so the deck faces up.
        Quad(mesh, la, ra, rb, lb, Vector3((la.x + ra.x) * 0.5f, -5, la.z), d.colors.deck);
    }
    AddFaceOutward(mesh, section(kStations[0]), Vector3(0, 0.5f * fb, 0),
                   d.colors.hullDark);  // transom
}

void AddCastles(Mesh& mesh, const ShipDesign& d) {
    const float fb = d.freeboard;
    if (d.castleHeight > 0) {
        float h = d.castleHeight * fb, z = -0.37f * d.length, len = 0.19f * d.length;
        float w = 0.72f * d.beam, base = 1.3f * fb;
        AddBox(mesh, At({0, base + h * 0.5f, z}), {w, h, len}, d.colors.hullWood);
        // 0.04 wider and longer than the walls, so the stripe stands 0.02 proud of them and the
        // faces do not coincide. The windows reach 0.04 beyond the stern wall, which keeps them in
        // front of the stripe where the two overlap.
        AddBox(mesh, At({0, base + h * 0.5f, z}), {w + 0.04f, h * 0.22f, len + 0.04f},
               d.colors.stripe);
        AddBox(mesh, At({0, base + h + 0.05f * fb, z}), {w * 1.04f, 0.08f * fb, len * 1.04f},
               d.colors.trim);
        // Smaller than the trim slab and 0.08 freeboards higher, so the trim shows as a ledge
        // around it.
        AddBox(mesh, At({0, base + h + 0.12f * fb, z}), {w * 0.9f, 0.1f * fb, len * 0.88f},
               d.colors.deck);
        // Stern windows, lit.
        AddBox(mesh, At({0, base + h * 0.55f, z - len * 0.5f - 0.02f}),
               {w * 0.6f, h * 0.25f, 0.04f}, Hex(0xffd866));
    }
    // The height is fixed at half the freeboard; castleHeight affects only the stern castle.
    if (d.foreCastle) {
        float h = 0.5f * fb, z = 0.33f * d.length, len = 0.13f * d.length;
        AddBox(mesh, At({0, 1.2f * fb + h * 0.5f, z}), {0.62f * d.beam, h, len}, d.colors.hullWood);
        AddBox(mesh, At({0, 1.2f * fb + h + 0.04f * fb, z}), {0.64f * d.beam, 0.08f * fb, len},
               d.colors.trim);
    }
}

void AddCannons(Mesh& mesh, const ShipDesign& d) {
    const Color iron = Hex(0x26262a);
    float halfBeam = d.beam * 0.5f, y = 0.82f * d.freeboard;
    float radius = 0.07f + 0.025f * d.freeboard * 2;
    for (int i = 0; i < d.cannonsPerSide; ++i) {
        // A lone cannon takes the middle of the range, which also avoids a division by zero. Four
        // give t = 0, 1/3, 2/3 and 1, which puts them at -0.24, -0.10, 0.04 and 0.18 of the
        // length.
        float t = d.cannonsPerSide == 1 ? 0.5f : static_cast<float>(i) / (d.cannonsPerSide - 1);
        float z = d.length * (-0.24f + 0.42f * t);
        // The roll changes sign with the side, so both barrels point outward.
        for (float side : {-1.0f, 1.0f})
            AddCylinder(mesh, At({side * halfBeam * 0.93f, y, z}, {0, 0, side * -90.0f}), radius,
                        radius * 0.8f, 0.22f + 0.25f * d.freeboard, 8, iron);
    }
}

void AddRig(Mesh& mesh, const ShipDesign& d) {
    const Color mastWood = Hex(0x6b4424), ropeDark = Hex(0x4a2c18);
    const float deck = 0.95f * d.freeboard;
    // Indexed by tier from the lowest sail up, as ratios to that sail.
    const float tierHeight[3] = {1.0f, 0.62f, 0.42f}, tierWidth[3] = {1.0f, 0.8f, 0.62f};
    size_t band = 0;
    // Hands out the next count colours and wraps at the end of the list, so sailBands must not be
    // empty. Three tiers need 2 + 2 + 4 = 8 bands; with six colours the lowest sail gets entries
    // 4, 5, 0 and 1.
    auto bandsOf = [&](int count) {
        std::vector<Color> out;
        for (int k = 0; k < count; ++k) out.push_back(d.sailBands[(band++) % d.sailBands.size()]);
        return out;
    };
    for (const Mast& m : d.masts) {
        float z = m.z * d.length;
        float thick = 0.06f + 0.012f * m.height;
        AddCylinder(mesh, At({0, deck, z}), thick, thick * 0.6f, m.height, 8, mastWood);
        // The stack of sails fills the mast from a fifth of its height to near its head.
        float total = 0;
        for (int t = 0; t < m.tiers; ++t) total += tierHeight[t];
        // unit is the height of the lowest sail. The cutter's mast of 5.2 with two tiers has total
        // = 1.62, so unit = 3.848 / 1.62, about 2.38, and the upper sail is about 1.47 high.
        float unit = m.height * 0.74f / total, top = deck + m.height * 0.95f;
        float y = top;
        // Restarted for each mast, so all masts of a ship repeat the same pattern from the top.
        band = 0;
        // Highest tier first, because y moves down the mast and bandsOf gives out colours in call
        // order.
        for (int t = m.tiers - 1; t >= 0; --t) {
            float h = tierHeight[t] * unit, w = tierWidth[t] * m.width;
            AddBox(mesh, At({0, y, z + 0.1f}), {w + 0.3f, 0.1f, 0.1f}, mastWood);
            int rows = t == 0 ? 4 : 2;
            AddSail(mesh, {0, y - h * 0.5f - 0.04f, z + 0.16f}, w, h * 0.96f, 0.18f * w,
                    bandsOf(rows));
            y -= h;
        }
        if (m.tiers > 1) {
            // Subtracting the upper sails from the top gives the yard of the lowest sail, so the
            // nest sits where the lower sail begins.
            float nest = deck + m.height * 0.95f - (total - tierHeight[0]) * unit;
            AddCylinder(mesh, At({0, nest, z}), m.width * 0.11f, m.width * 0.13f, 0.3f, 8,
                        ropeDark);
        }
    }
    const Mast& fore = d.masts.back();  // masts run stern to bow
    // Taken from the same last station as the hull, so the bowsprit follows any change to the bow.
    float bowZ = kStations[std::size(kStations) - 1].z * d.length;
    float bowY = kStations[std::size(kStations) - 1].deck * d.freeboard;
    float sprit = 0.22f * d.length;
    AddCylinder(mesh, At({0, bowY - 0.1f, bowZ - 0.1f * d.length}, {68, 0, 0}), 0.07f, 0.04f, sprit,
                6, mastWood);
    if (d.jib) {
        // Far end of the bowsprit, found from its base, its 68 degree tilt from vertical and its
        // length. Angle and base must match the cylinder above or the jib comes away from the
        // spar.
        Vector3 tip(0, bowY - 0.1f + std::cos(68 * Mathf::kDeg2Rad) * sprit,
                    bowZ - 0.1f * d.length + std::sin(68 * Mathf::kDeg2Rad) * sprit);
        AddDoubleSided(mesh, Matrix4x4::identity(),
                       {{0, deck + fore.height * 0.9f, fore.z * d.length + 0.1f},
                        tip,
                        {0, deck + 0.5f, fore.z * d.length + 0.35f}},
                       d.sailBands[0]);
    }
    // Pennant at the tallest masthead, streaming aft.
    const Mast* tallest = &d.masts[0];
    // The strict comparison keeps the sternmost mast when heights are equal.
    for (const Mast& m : d.masts)
        if (m.height > tallest->height) tallest = &m;
    float head = deck + tallest->height, z = tallest->z * d.length;
    float flag = 0.18f * d.length;
    // The free corner lies at z - flag, towards the stern, and 0.05 to one side so the flag is not
    // quite in line with the hull.
    AddDoubleSided(mesh, Matrix4x4::identity(),
                   {{0, head + 0.02f, z}, {0, head - 0.55f, z}, {0.05f, head - 0.25f, z - flag}},
                   d.colors.pennant);
}

// Each step appends to the one mesh and reads only the design, so no step depends on the geometry
// of another.
std::shared_ptr<Mesh> Build(const ShipDesign& d) {
    auto mesh = std::make_shared<Mesh>(d.name);
    AddHull(*mesh, d);
    AddCastles(*mesh, d);
    AddCannons(*mesh, d);
    AddRig(*mesh, d);
    return mesh;
}

// The player's: warm wood, red bottoms, white and red sails; gilding grows with the class.
const Color kWood = Hex(0x8a5a32), kWoodDark = Hex(0x5a3620), kRedBottom = Hex(0x7d2a22),
            kDeck = Hex(0xb48050), kRail = Hex(0x4a2c18), kGold = Hex(0xe8b83a),
            kWhite = Hex(0xf4efe2), kCream = Hex(0xeadcb8), kRed = Hex(0xc8372d),
            kBlue = Hex(0x2f5d8a);
// Enemies: tarred hulls, black sails slashed with red.
const Color kTar = Hex(0x2a2422), kTarWood = Hex(0x3b302a), kBlackBottom = Hex(0x1c1c1e),
            kGreyDeck = Hex(0x4e4540), kBlack = Hex(0x232326), kBlood = Hex(0xa61f1a),
            kIron = Hex(0x55575c);

// The rail stays dark unless a fourth colour is passed, as the galleon does with gold.
Palette Player(Color stripe, Color trim, Color pennant, Color rail = kRail) {
    return {kWoodDark, kWood, kRedBottom, kDeck, rail, stripe, trim, pennant};
}
// trim colours the rail as well, and the stripe is always blood red.
Palette Enemy(Color hullWood, Color trim, Color pennant) {
    return {kTar, hullWood, kBlackBottom, kGreyDeck, trim, kBlood, trim, pennant};
}

// Ships returns the models in this order. Sizes are absolute, so a longer hull needs its mast
// heights and sail widths raised by hand.
std::vector<ShipDesign> Designs() {
    return {
        {.file = "ship_sloop.glb",
         .name = "ShipSloop",
         .length = 4.2f,
         .beam = 1.9f,
         .freeboard = 0.55f,
         .colors = Player(kWood, kRail, kRed),
         .masts = {{0.02f, 4.0f, 2.2f, 1}},
         .sailBands = {kWhite, kWhite, kWhite, kCream}},
        {.file = "ship_cutter.glb",
         .name = "ShipCutter",
         .length = 5.2f,
         .beam = 2.2f,
         .freeboard = 0.65f,
         .colors = Player(kBlue, kRail, kRed),
         .masts = {{0.0f, 5.2f, 2.6f, 2}},
         .sailBands = {kWhite, kWhite, kRed, kWhite, kWhite, kWhite},
         .cannonsPerSide = 2,
         .castleHeight = 0.6f},
        {.file = "ship_brigantine.glb",
         .name = "ShipBrigantine",
         .length = 6.6f,
         .beam = 2.7f,
         .freeboard = 0.8f,
         .colors = Player(kBlue, kGold, kRed),
         .masts = {{-0.12f, 6.4f, 3.0f, 2}, {0.2f, 5.6f, 2.6f, 2}},
         .sailBands = {kWhite, kRed, kWhite, kWhite, kRed, kWhite},
         .cannonsPerSide = 2,
         .castleHeight = 0.7f},
        {.file = "ship_frigate.glb",
         .name = "ShipFrigate",
         .length = 8.0f,
         .beam = 3.1f,
         .freeboard = 0.95f,
         .colors = Player(kBlue, kGold, kBlue),
         .masts = {{-0.26f, 6.6f, 2.7f, 2}, {-0.02f, 8.4f, 3.5f, 3}, {0.22f, 7.4f, 3.1f, 3}},
         .sailBands = {kWhite, kRed, kWhite, kRed, kWhite, kWhite},
         .cannonsPerSide = 3,
         .castleHeight = 0.8f},
        {.file = "ship_galleon.glb",
         .name = "ShipGalleon",
         .length = 9.2f,
         .beam = 3.6f,
         .freeboard = 1.15f,
         .colors = Player(kRed, kGold, kGold, kGold),
         .masts = {{-0.27f, 7.6f, 3.0f, 2}, {-0.03f, 9.8f, 4.2f, 3}, {0.21f, 8.6f, 3.7f, 3}},
         .sailBands = {kRed, kWhite, kRed, kWhite, kRed, kWhite},
         .cannonsPerSide = 4,
         .castleHeight = 1.0f,
         .foreCastle = true},
        {.file = "npc_raider.glb",
         .name = "NpcRaider",
         .length = 4.6f,
         .beam = 2.0f,
         .freeboard = 0.55f,
         .colors = Enemy(kTarWood, kTar, kBlood),
         .masts = {{0.02f, 4.4f, 2.4f, 1}},
         .sailBands = {kBlack, kBlood, kBlack, kBlack}},
        {.file = "npc_gunboat.glb",
         .name = "NpcGunboat",
         .length = 5.4f,
         .beam = 2.9f,
         .freeboard = 0.7f,
         .colors = Enemy(kIron, kTar, kBlack),
         .masts = {{-0.08f, 3.8f, 2.4f, 1}},
         .sailBands = {kBlood, kBlood, kBlack, kBlood},
         .cannonsPerSide = 4,
         .castleHeight = 0.7f,
         .foreCastle = true,
         .jib = false},
        {.file = "npc_escort.glb",
         .name = "NpcEscort",
         .length = 6.4f,
         .beam = 2.6f,
         .freeboard = 0.75f,
         .colors = Enemy(kTarWood, kTar, kBlack),
         .masts = {{-0.12f, 6.0f, 2.8f, 2}, {0.2f, 5.2f, 2.5f, 2}},
         .sailBands = {kBlood, kBlack, kBlood, kBlood, kBlack, kBlood},
         .cannonsPerSide = 2,
         .castleHeight = 0.7f},
        {.file = "npc_warlord.glb",
         .name = "NpcWarlord",
         .length = 9.8f,
         .beam = 3.8f,
         .freeboard = 1.2f,
         .colors = Enemy(kTarWood, kBlood, kBlood),
         .masts = {{-0.27f, 8.0f, 3.2f, 2}, {-0.03f, 10.4f, 4.4f, 3}, {0.21f, 9.0f, 3.9f, 3}},
         .sailBands = {kBlack, kBlood, kBlack, kBlack, kBlood, kBlack},
         .cannonsPerSide = 4,
         .castleHeight = 1.1f,
         .foreCastle = true},
    };
}

}  // namespace

// The temporary list from Designs lives until the loop ends, so the reference d stays valid while
// each mesh is built.
std::vector<NamedModel> Ships() {
    std::vector<NamedModel> out;
    for (const ShipDesign& d : Designs()) out.push_back({d.file, Build(d)});
    return out;
}

}  // namespace modelgen
