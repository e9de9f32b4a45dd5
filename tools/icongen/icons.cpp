/*
 * Paints icons and interface pictures from signed distance shapes: a function gives a point's
 * distance to an edge, negative inside, and a Painter fills that inside with a colour or gradient.
 * Points are measured in picture widths with y growing downwards, so the lower edge is at 1 only
 * in a square picture. Later fills cover earlier ones, so each drawing is built from back to
 * front. Chunky lays down the shared shadow, outline, gradient and gloss, and callers add details
 * on top. DrawIcon selects one drawing by id, while DrawPanels returns a fixed list of named
 * pictures, some with border widths in pixels.
 */
#include "icons.h"

#include <algorithm>
#include <cmath>

#include "paint.h"

namespace icongen {

namespace {

const Color kShadow = Hex(0x000000, 0.35f);

// The chunky look shared by every icon: a soft drop shadow, a thick dark outline, a vertical
// gradient fill and a glossy highlight on the upper part.
void Chunky(Painter& p, const Sdf& shape, Color top, Color bottom, Color outline, float y0,
            float y1, float outlineWidth = 0.035f, bool gloss = true) {
    // The softness is in pixels, unlike the shape's units: 3% of the width, but at least 2. A 128
    // pixel picture gets 3.84, and anything narrower than about 67 pixels gets the minimum.
    float soft = std::max(2.0f, p.width() * 0.03f);
    // Subtracting from a distance grows the shape, so the shadow is as wide as the outlined shape.
    // Sampling 0.03 higher moves it down by that much.
    p.Fill([&](Vector2 q) { return shape({q.x, q.y - 0.03f}) - outlineWidth; }, kShadow, soft);
    p.Fill([&](Vector2 q) { return shape(q) - outlineWidth; }, outline);
    p.Fill(shape, Vertical(top, bottom, y0, y1));
    if (gloss) {
        // The gloss ends 42% of the way from y0 to y1, for example at 0.4244 for a shape spanning
        // 0.08 to 0.9. Adding to the distance shrinks the shape, which keeps a rim of the base
        // gradient around the gloss.
        float mid = y0 + (y1 - y0) * 0.42f;
        p.Fill([&](Vector2 q) { return Intersect(shape(q) + outlineWidth * 0.6f, q.y - mid); },
               Vertical(Hex(0xffffff, 0.45f), Hex(0xffffff, 0.05f), y0, mid));
    }
}

// Every measure except the outline and shadow is a fraction of r, so coins of different sizes keep
// the same face. The standard gloss is turned off because the coin gets its own small highlight at
// the end.
void Coin(Painter& p, Vector2 c, float r) {
    auto disc = [=](Vector2 q) { return Circle(q, c, r); };
    Chunky(p, disc, Hex(0xffe680), Hex(0xf2a516), Hex(0x5a360a), c.y - r, c.y + r, 0.035f, false);
    // The absolute value turns the circle into a line, and the subtraction gives it thickness: a
    // band from 0.68r to 0.80r, which is 0.218 to 0.256 for a coin of radius 0.32.
    p.Fill([=](Vector2 q) { return std::fabs(Circle(q, c, r * 0.74f)) - r * 0.06f; },
           Hex(0xc97c10));
    auto star = Star(c, r * 0.5f, r * 0.22f, 5);
    p.Fill([&](Vector2 q) { return Polygon(q, star) - r * 0.05f; }, Hex(0xc97c10));
    p.Fill([&](Vector2 q) { return Polygon(q, star); },
           Vertical(Hex(0xfff3b0), Hex(0xffc23a), c.y - r * 0.5f, c.y + r * 0.5f));
    p.Fill(
        [=](Vector2 q) {
            Vector2 d = q - Vector2(c.x - r * 0.42f, c.y - r * 0.45f);
            // The unequal weights make an ellipse about 0.135r by 0.089r in half-width and
            // half-height. Away from its edge the value is not a true distance, so growing or
            // shrinking it would not give an even border.
            return std::sqrt(d.x * d.x * 2.2f + d.y * d.y * 5.0f) - r * 0.2f;
        },
        Hex(0xffffff, 0.75f));
}

// The centres are about 0.27 apart and the radii add up to 0.58, so the coins overlap. The larger
// one is painted second to lie in front.
void DrawGold(Painter& p) {
    Coin(p, {0.62f, 0.40f}, 0.26f);
    Coin(p, {0.42f, 0.58f}, 0.32f);
}

// The team score bar's star; its greyed form marks a star not yet reached.
void DrawStar(Painter& p) {
    auto star = Star({0.5f, 0.53f}, 0.44f, 0.2f, 5);
    // Taking 0.03 off the polygon's distance fattens the star and rounds its points. Chunky then
    // adds the 0.04 outline outside that.
    auto shape = [&](Vector2 q) { return Polygon(q, star) - 0.03f; };
    Chunky(p, shape, Hex(0xfff3a0), Hex(0xf29a12), Hex(0x5a330a), 0.08f, 0.9f, 0.04f);
}

void DrawReputation(Painter& p) {
    std::vector<Vector2> shield{
        {0.22f, 0.16f}, {0.78f, 0.16f}, {0.80f, 0.50f}, {0.50f, 0.88f}, {0.20f, 0.50f}};
    // The growth moves the flat top from 0.16 to 0.135 and the lower tip from 0.88 to 0.905, which
    // the gradient range of 0.14 to 0.9 follows.
    auto shape = [&](Vector2 q) { return Polygon(q, shield) - 0.025f; };
    Chunky(p, shape, Hex(0x63b6ff), Hex(0x1f55c9), Hex(0x0b2356), 0.14f, 0.9f, 0.04f);
    auto star = Star({0.5f, 0.47f}, 0.22f, 0.095f, 5);
    // The enlarged dark star has to come first: only its 0.03 margin stays visible around the gold
    // one and serves as the outline.
    p.Fill([&](Vector2 q) { return Polygon(q, star) - 0.03f; }, Hex(0x0b2356));
    p.Fill([&](Vector2 q) { return Polygon(q, star); },
           Vertical(Hex(0xfff6c4), Hex(0xffc23a), 0.26f, 0.66f));
}

void DrawUnitUpgrade(Painter& p) {
    Vector2 c{0.44f, 0.46f};
    // Joins a rim from 0.195 to 0.285, a hub, and eight spokes with round knobs. The knobs reach
    // 0.405 from the centre, and with the 0.032 outline the wheel comes within 0.003 of the
    // picture's left edge, so there is no room to enlarge it there.
    auto wheel = [=](Vector2 q) {
        float d = std::fabs(Circle(q, c, 0.24f)) - 0.045f;
        d = Union(d, Circle(q, c, 0.085f));
        for (int i = 0; i < 8; ++i) {
            float a = i * 45.0f * engine::Mathf::kDeg2Rad;
            // Angle 0 points straight up, since y grows downwards, and the spokes go on clockwise
            // in steps of 45 degrees.
            Vector2 dir{std::sin(a), -std::cos(a)};
            d = Union(d, Segment(q, c, c + dir * 0.33f, 0.03f));
            d = Union(d, Circle(q, c + dir * 0.36f, 0.045f));
        }
        return d;
    };
    Chunky(p, wheel, Hex(0xe0a060), Hex(0x8c4e1f), Hex(0x3a1d08), 0.08f, 0.84f, 0.032f, false);
    p.Fill([=](Vector2 q) { return Circle(q, c, 0.04f); }, Hex(0xffd27a));
    // The disc and the arrow both follow this centre, but the gradient range below is written out
    // as 0.72 minus and plus 0.19, so moving the centre means changing those two numbers as well.
    Vector2 b{0.72f, 0.72f};
    Chunky(
        p, [=](Vector2 q) { return Circle(q, b, 0.19f); }, Hex(0x8ef05a), Hex(0x2f9e2a),
        Hex(0x124d12), 0.53f, 0.91f, 0.03f);
    std::vector<Vector2> arrow{{b.x, b.y - 0.13f},          {b.x + 0.11f, b.y - 0.01f},
                               {b.x + 0.045f, b.y - 0.01f}, {b.x + 0.045f, b.y + 0.11f},
                               {b.x - 0.045f, b.y + 0.11f}, {b.x - 0.045f, b.y - 0.01f},
                               {b.x - 0.11f, b.y - 0.01f}};
    p.Fill([&](Vector2 q) { return Polygon(q, arrow) - 0.008f; }, Hex(0xffffff));
}

void DrawPadlock(Painter& p) {
    auto shackle = [](Vector2 q) {
        // Cutting the ring at its centre height keeps the upper half. The legs stand at 0.5 minus
        // and plus the ring's radius of 0.165 and have the same half-thickness, so they continue
        // the arc without a step.
        float arc = Intersect(std::fabs(Circle(q, {0.5f, 0.36f}, 0.165f)) - 0.05f, q.y - 0.36f);
        arc = Union(arc, Segment(q, {0.335f, 0.36f}, {0.335f, 0.52f}, 0.05f));
        return Union(arc, Segment(q, {0.665f, 0.36f}, {0.665f, 0.52f}, 0.05f));
    };
    Chunky(p, shackle, Hex(0xe8edf2), Hex(0x8b96a4), Hex(0x242c36), 0.14f, 0.55f, 0.035f, false);
    auto body = [](Vector2 q) { return Box(q, {0.5f, 0.64f}, {0.3f, 0.23f}, 0.07f); };
    // Painted after the shackle so that it hides the rounded leg ends: the body starts at 0.41,
    // while the legs run down to 0.57.
    Chunky(p, body, Hex(0xffd966), Hex(0xe08a12), Hex(0x4a2a06), 0.41f, 0.87f);
    auto hole = [](Vector2 q) {
        return Union(Circle(q, {0.5f, 0.6f}, 0.055f),
                     Box(q, {0.5f, 0.69f}, {0.025f, 0.07f}, 0.02f));
    };
    p.Fill(hole, Hex(0x4a2a06));
}

// Seven corners, clockwise from the tip and mirrored about x = 0.5. The caller rounds them by
// growing the polygon.
std::vector<Vector2> ArrowShape() {
    return {{0.5f, 0.12f},  {0.86f, 0.5f}, {0.64f, 0.5f}, {0.64f, 0.86f},
            {0.36f, 0.86f}, {0.36f, 0.5f}, {0.14f, 0.5f}};
}

void DrawUpArrow(Painter& p) {
    auto v = ArrowShape();
    Chunky(
        p, [&](Vector2 q) { return Polygon(q, v) - 0.025f; }, Hex(0x9cf565), Hex(0x2b9a26),
        Hex(0x0f4a10), 0.1f, 0.88f, 0.04f);
}

void DrawStats(Painter& p) {
    struct Bar {
        float x, top;
        unsigned hi, lo;
    } bars[] = {{0.26f, 0.52f, 0x6fd3ff, 0x1f7fd6},
                {0.5f, 0.34f, 0xffc65a, 0xe5780f},
                {0.74f, 0.16f, 0x8ef05a, 0x2f9e2a}};
    for (const Bar& b : bars) {
        auto shape = [=](Vector2 q) {
            // The box is given by centre and half-size, so these sums pin every bar's foot at 0.84
            // whatever its top. A top of 0.52 gives centre 0.68 and half-height 0.16.
            return Box(q, {b.x, (b.top + 0.84f) * 0.5f}, {0.09f, (0.84f - b.top) * 0.5f}, 0.045f);
        };
        Chunky(p, shape, Hex(b.hi), Hex(b.lo), Hex(0x0e2340), b.top, 0.84f, 0.035f);
    }
}

// The boost ram: a bronze ram's prow charging right with speed streaks behind it.
void DrawSpecialBoostRam(Painter& p) {
    // Each row holds the height, then the left and right ends. The upper and lower streaks run on
    // under the ram's back corners and are covered by it, so they must be painted first; the
    // middle one stops short of the notch.
    const float streaks[][3] = {{0.3f, 0.08f, 0.4f}, {0.5f, 0.04f, 0.36f}, {0.7f, 0.08f, 0.4f}};
    for (const auto& s : streaks)
        Chunky(
            p,
            [=](Vector2 q) {
                return Segment(q, {s[1], s[0]}, {s[2], s[0]}, 0.035f);
            },
            Hex(0xfff0a8), Hex(0xffb43a), Hex(0x5a330a), s[0] - 0.04f, s[0] + 0.04f, 0.03f, false);
    std::vector<Vector2> ram{{0.36f, 0.22f}, {0.66f, 0.22f}, {0.9f, 0.5f},
                             {0.66f, 0.78f}, {0.36f, 0.78f}, {0.46f, 0.5f}};
    Chunky(
        p, [&](Vector2 q) { return Polygon(q, ram) - 0.03f; }, Hex(0xffb45a), Hex(0xc2410f),
        Hex(0x4a1606), 0.18f, 0.82f, 0.035f);
    p.Fill(
        [](Vector2 q) {
            return Segment(q, {0.58f, 0.5f}, {0.8f, 0.5f}, 0.025f);
        },
        Hex(0x7a250a));
}

// The shock ring: a glowing blue burst inside two rings of force.
void DrawSpecialShockRing(Painter& p) {
    Vector2 c{0.5f, 0.5f};
    // The outlined rings span 0.315 to 0.445 and 0.185 to 0.315 from the centre, so their outlines
    // just meet. A change to one radius or thickness opens a gap or makes them overlap.
    for (float r : {0.38f, 0.25f})
        Chunky(
            p, [=](Vector2 q) { return std::fabs(Circle(q, c, r)) - 0.035f; }, Hex(0xa8ecff),
            Hex(0x2a7fe0), Hex(0x0b2356), c.y - r, c.y + r, 0.03f, false);
    // With growth and outline the points reach at most 0.205 from the centre, over the inner
    // ring's outline but short of its coloured band at 0.215.
    auto burst = Star(c, 0.16f, 0.07f, 6, 15);
    Chunky(
        p, [&](Vector2 q) { return Polygon(q, burst) - 0.015f; }, Hex(0xffffff), Hex(0x8ee8ff),
        Hex(0x0b2356), 0.32f, 0.68f, 0.03f, false);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A new icon needs an entry here and a matching branch in DrawIcon.
const std::vector<std::string>& IconIds() {
    static const std::vector<std::string> ids{
        "CurrencyGold", "Reputation", "UnitUpgrade",     "Padlock",         "UpArrow",
        "Stats",        "Star",       "SpecialBoostRam", "SpecialShockRing"};
    return ids;
}

// Ids are compared exactly, including case. An id that matches no branch raises no error: the
// picture comes back with nothing drawn on it.
engine::Image DrawIcon(const std::string& id, int size) {
    Painter p(size, size);
    if (id == "CurrencyGold") DrawGold(p);
    if (id == "Reputation") DrawReputation(p);
    if (id == "UnitUpgrade") DrawUnitUpgrade(p);
    if (id == "Padlock") DrawPadlock(p);
    if (id == "UpArrow") DrawUpArrow(p);
    if (id == "Stats") DrawStats(p);
    if (id == "Star") DrawStar(p);
    if (id == "SpecialBoostRam") DrawSpecialBoostRam(p);
    if (id == "SpecialShockRing") DrawSpecialShockRing(p);
    return p.ToImage();
}

engine::Image DrawAppIcon(int size) {
    Painter p(size, size);
    auto tile = [](Vector2 q) { return Box(q, {0.5f, 0.5f}, {0.43f, 0.43f}, 0.15f); };
    Chunky(p, tile, Hex(0x8fdcff), Hex(0x2a78d0), Hex(0x0b2356), 0.07f, 0.93f, 0.03f, false);
    // The sea: a wavy band across the lower part of the tile.
    auto sea = [&](Vector2 q) {
        // The factor of 4 pi gives two whole waves across the picture, with the surface moving
        // between 0.65 and 0.69.
        float wave = 0.67f + 0.02f * std::sin(q.x * 4 * engine::Mathf::kPi);
        // The difference is negative below the wave, and intersecting it with the tile keeps the
        // water inside the rounded corners.
        return Intersect(tile(q), wave - q.y);
    };
    p.Fill(sea, Vertical(Hex(0x1f7fd6), Hex(0x0b3c7a), 0.65f, 0.93f));
    // The mast's foot goes down to about 0.66, behind the hull that is painted last and starts
    // near 0.6.
    p.Fill(
        [](Vector2 q) {
            return Segment(q, {0.5f, 0.16f}, {0.5f, 0.64f}, 0.018f);
        },
        Hex(0x3a1d08));
    std::vector<Vector2> flag{{0.51f, 0.13f}, {0.63f, 0.165f}, {0.51f, 0.2f}};
    p.Fill([&](Vector2 q) { return Polygon(q, flag) - 0.01f; }, Hex(0x5a0d0d));
    p.Fill([&](Vector2 q) { return Polygon(q, flag); }, Hex(0xe8412c));
    std::vector<Vector2> mainSail{{0.54f, 0.21f}, {0.77f, 0.58f}, {0.54f, 0.58f}};
    std::vector<Vector2> foreSail{{0.46f, 0.27f}, {0.46f, 0.58f}, {0.27f, 0.58f}};
    // Both sails share one gradient range, so they have the same shade at the same height although
    // the front one starts lower.
    for (const auto* sail : {&mainSail, &foreSail})
        Chunky(
            p, [&](Vector2 q) { return Polygon(q, *sail) - 0.012f; }, Hex(0xfffdf4), Hex(0xd9cfb4),
            Hex(0x3b3322), 0.2f, 0.6f, 0.025f);
    std::vector<Vector2> hull{{0.2f, 0.61f}, {0.8f, 0.61f}, {0.69f, 0.76f}, {0.31f, 0.76f}};
    Chunky(
        p, [&](Vector2 q) { return Polygon(q, hull) - 0.01f; }, Hex(0xe0a060), Hex(0x8c4e1f),
        Hex(0x3a1d08), 0.6f, 0.77f, 0.03f);
    return p.ToImage();
}

// Works on a copy and keeps alpha, so the icon's edges stay as they were. The brightness weights
// add up to 1, then black is lifted to 0.05 and white lowered to 0.85; the slight blue tint still
// stays below 1. Pure red gives 0.29, stored as about 0.278, 0.284 and 0.302.
engine::Image Deactivated(const engine::Image& icon) {
    engine::Image out = icon;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Color c = out.GetPixel(x, y);
            float g = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 0.8f + 0.05f;
            out.SetPixel(x, y, {g * 0.96f, g * 0.98f, g * 1.04f, c.a});
        }
    return out;
}

namespace {
// A rounded panel or button face with an optional darker lip below for a pressed-in depth.
Drawn Panel(const std::string& name, int w, int h, float radiusPx, unsigned top, unsigned bottom,
            unsigned outline, unsigned lip, int lipPx, float outlinePx, bool gloss) {
    Painter p(w, h);
    float u = 1.0f / w;  // one pixel in unit coordinates (units follow the width)
    float hh = static_cast<float>(h) / w;
    float r = radiusPx * u, o = outlinePx * u, l = lipPx * u;
    // The face is centred in the height left above the lip, and its half-size leaves room for the
    // outline and one clear pixel. For a 128 pixel button with a lip of 10 and an outline of 5,
    // the face runs from 6 to 112 in height, and the lowered copy with its outline ends at 127.
    Vector2 c{0.5f, (hh - l) * 0.5f};
    Vector2 half{0.5f - o - u, (hh - l) * 0.5f - o - u};
    auto face = [=](Vector2 q) { return Box(q, c, half, r); };
    // The lowered copy goes under the face, so only a strip as high as the lip shows below it.
    // Without a lip this step is skipped and the lip colour has no effect.
    if (lipPx > 0) {
        auto lower = [=](Vector2 q) { return Box(q, {c.x, c.y + l}, half, r); };
        p.Fill([=](Vector2 q) { return lower(q) - o; }, Hex(outline));
        p.Fill(lower, Hex(lip));
    }
    p.Fill([=](Vector2 q) { return face(q) - o; }, Hex(outline));
    p.Fill(face, Vertical(Hex(top), Hex(bottom), c.y - half.y, c.y + half.y));
    if (gloss) {
        float mid = c.y - half.y * 0.1f;
        p.Fill(
            [=](Vector2 q) {
                // The gloss is inset by 3 pixels and its corner radius reduced by the same amount,
                // which keeps its corners concentric with the face's. A glossy panel therefore
                // needs a radius above 3 pixels.
                return Intersect(Box(q, c, {half.x - 3 * u, half.y - 3 * u}, r - 3 * u), q.y - mid);
            },
            Vertical(Hex(0xffffff, 0.35f), Hex(0xffffff, 0.08f), c.y - half.y, mid));
    }
    Drawn d{name, p.ToImage()};
    int b = static_cast<int>(std::ceil(radiusPx + outlinePx)) + 4;
    // The limit leaves at least two pixels between opposite borders. A 96 by 48 bar with radius 22
    // and outline 3 asks for 29: the sides keep 29, but top and bottom are cut to 23.
    int bx = std::min(b, w / 2 - 1), by = std::min(b, (h - lipPx) / 2 - 1);
    d.border[0] = d.border[2] = bx;
    d.border[3] = by;
    // Entry 1 is the lower side, so it takes in the lip as well: 39 becomes 49 for a lip of 10.
    d.border[1] = by + lipPx;
    return d;
}

Drawn Shadow(const std::string& name, int size, float radiusPx, float blurPx) {
    Painter p(size, size);
    float u = 1.0f / size;
    // Leaves one and a half blur widths around the box for the fade; with a blur of 10 the box
    // starts 15 pixels in.
    float inset = blurPx * 1.5f * u;
    p.Fill(
        [=](Vector2 q) {
            return Box(q, {0.5f, 0.5f}, {0.5f - inset, 0.5f - inset}, radiusPx * u);
        },
        Hex(0x000000, 0.5f), blurPx);
    Drawn d{name, p.ToImage()};
    // Covers the inset, the corner radius and one more blur width: 15 + 30 + 10 = 55 for the panel
    // shadow. Nothing limits it here, so the size must exceed twice this value to leave a middle.
    int b = static_cast<int>(radiusPx + blurPx * 2.5f);
    for (int& v : d.border) v = b;
    return d;
}

Drawn Check(const std::string& name, int size) {
    Painter p(size, size);
    // Both strokes end at the same point, and their round ends of equal thickness form a smooth
    // corner.
    auto tick = [](Vector2 q) {
        return Union(Segment(q, {0.24f, 0.52f}, {0.42f, 0.7f}, 0.075f),
                     Segment(q, {0.42f, 0.7f}, {0.78f, 0.3f}, 0.075f));
    };
    Chunky(p, tick, Hex(0x9cf565), Hex(0x2b9a26), Hex(0x0f4a10), 0.2f, 0.8f, 0.04f, false);
    return {name, p.ToImage()};
}

// Only the face gradient can be chosen; the dark red outline is the same for each cross.
Drawn Cross(const std::string& name, int size, unsigned top = 0xffffff,
            unsigned bottom = 0xe2e6ea) {
    Painter p(size, size);
    auto cross = [](Vector2 q) {
        return Union(Segment(q, {0.3f, 0.3f}, {0.7f, 0.7f}, 0.08f),
                     Segment(q, {0.7f, 0.3f}, {0.3f, 0.7f}, 0.08f));
    };
    Chunky(p, cross, Hex(top), Hex(bottom), Hex(0x4a0e0e), 0.2f, 0.8f, 0.045f, false);
    return {name, p.ToImage()};
}

// A red disc with a white exclamation mark: something waits for the player there.
Drawn Badge(const std::string& name, int size) {
    Painter p(size, size);
    auto disc = [](Vector2 q) { return Circle(q, {0.5f, 0.5f}, 0.4f); };
    Chunky(p, disc, Hex(0xff7a66), Hex(0xd92b1c), Hex(0x4a0e0e), 0.1f, 0.9f, 0.05f);
    p.Fill(
        [](Vector2 q) {
            return Segment(q, {0.5f, 0.27f}, {0.5f, 0.56f}, 0.065f);
        },
        Hex(0xffffff));
    p.Fill([](Vector2 q) { return Circle(q, {0.5f, 0.71f}, 0.07f); }, Hex(0xffffff));
    return {name, p.ToImage()};
}

// The onboarding pointer: a gloved hand pointing down with its index finger, its cuff on top.
Drawn PointingHand(const std::string& name, int width, int height) {
    Painter p(width, height);
    // The picture may be taller than wide, so its lower edge lies at height over width. At 160 by
    // 200 that is 1.25: the finger's centre line ends at 1.09, its outline reaches 1.22, and the
    // shadow's offset uses up the last 0.03.
    const float bottom = static_cast<float>(height) / width;
    const float tipY = bottom - 0.16f;
    auto hand = [=](Vector2 q) {
        float d = Box(q, {0.56f, 0.5f}, {0.27f, 0.2f}, 0.12f);
        d = Union(d, Segment(q, {0.38f, 0.56f}, {0.38f, tipY}, 0.095f));
        for (float x : {0.55f, 0.69f, 0.8f}) d = Union(d, Circle(q, {x, 0.68f}, 0.085f));
        return Union(d, Segment(q, {0.33f, 0.42f}, {0.17f, 0.6f}, 0.07f));
    };
    Chunky(p, hand, Hex(0xffffff), Hex(0xd6dde6), Hex(0x1b2430), 0.28f, tipY + 0.1f, 0.035f);
    // These creases lie midway between the three knuckle circles at 0.55, 0.69 and 0.8, so they
    // have to move with them.
    for (float x : {0.62f, 0.745f})
        p.Fill(
            [=](Vector2 q) {
                return Segment(q, {x, 0.6f}, {x, 0.72f}, 0.012f);
            },
            Hex(0x1b2430, 0.7f));
    p.Fill(
        [=](Vector2 q) {
            return Box(q, {0.38f, tipY - 0.01f}, {0.045f, 0.055f}, 0.04f);
        },
        Hex(0xe9eef4));
    // Painted last to cover the top of the palm, which starts at 0.3 while the cuff ends at 0.32.
    auto cuff = [](Vector2 q) { return Box(q, {0.57f, 0.22f}, {0.3f, 0.1f}, 0.05f); };
    Chunky(p, cuff, Hex(0x74ccff), Hex(0x2f84e4), Hex(0x0b2a55), 0.12f, 0.32f, 0.035f);
    return {name, p.ToImage()};
}

// A seamless tile of rolling wave crests on deep water, for scrolling backgrounds.
Drawn Waves(const std::string& name, int size) {
    Painter p(size, size);
    // A constant negative distance counts every point as inside, which fills the whole tile
    // without soft edges.
    p.Fill([](Vector2) { return -1.0f; }, Hex(0x245fa2));
    for (float row : {0.25f, 0.75f})
        for (float shift : {-1.0f, 0.0f, 1.0f}) {
            // Crests repeat every 0.5, and the lower row is shifted by half of that. Its crests
            // are centred at 0, 0.5 and 1, so the halves cut off at the left and right edges join
            // up when tiles are set side by side.
            float x0 = (row > 0.5f ? 0.25f : 0) + shift * 0.5f;
            p.Fill(
                [=](Vector2 q) {
                    // The top of a circle: a crest.
                    float d = Circle(q, {x0 + 0.25f, row + 0.16f}, 0.2f);
                    // Keeps only the top of the circle's line, from 0.065 above the row to 0.04
                    // below it. Neither row reaches the upper or lower edge, so tiles also join
                    // vertically.
                    return Intersect(std::fabs(d) - 0.025f, q.y - row - 0.04f);
                },
                Hex(0xbfe6ff, 0.45f));
        }
    return {name, p.ToImage()};
}

// The battle HUD's shapes, white so that images tint them, and the special's bolt.
Drawn Disc(const std::string& name, int size) {
    Painter p(size, size);
    p.Fill([](Vector2 q) { return Circle(q, {0.5f, 0.5f}, 0.47f); }, Hex(0xffffff));
    return {name, p.ToImage()};
}

Drawn Ring(const std::string& name, int size) {
    Painter p(size, size);
    p.Fill(
        [](Vector2 q) {
            // A band from 0.385 to 0.475, which leaves a small margin inside the picture.
            return std::fabs(Circle(q, {0.5f, 0.5f}, 0.43f)) - 0.045f;
        },
        Hex(0xffffff));
    return {name, p.ToImage()};
}

Drawn Glow(const std::string& name, int size) {
    Painter p(size, size);
    p.Fill(
        [](Vector2 q) {
            return Circle(q, {0.5f, 0.5f}, 0.22f);
        },
        Hex(0xffffff), static_cast<float>(size) * 0.26f);
    // The softness is in pixels, so it is tied to the size to keep the same look at any
    // resolution: about 67 pixels at 256.
    return {name, p.ToImage()};
}

Drawn Bolt(const std::string& name, int size) {
    Painter p(size, size);
    std::vector<Vector2> bolt{{0.58f, 0.1f}, {0.26f, 0.56f}, {0.47f, 0.56f},
                              {0.38f, 0.9f}, {0.76f, 0.4f},  {0.54f, 0.4f}};
    Chunky(
        p, [&](Vector2 q) { return Polygon(q, bolt); }, Hex(0xfff3a0), Hex(0xffa21a), Hex(0x4a2204),
        0.1f, 0.9f, 0.04f);
    return {name, p.ToImage()};
}

// The top bar's button faces: an arrow pointing back, and a cog for the settings.
Drawn BackArrow(const std::string& name, int size) {
    Painter p(size, size);
    auto arrow = [](Vector2 q) {
        // All three strokes meet at the tip at 0.28, 0.5, where their equal round ends merge.
        return Union(Segment(q, {0.74f, 0.5f}, {0.28f, 0.5f}, 0.075f),
                     Union(Segment(q, {0.28f, 0.5f}, {0.5f, 0.28f}, 0.075f),
                           Segment(q, {0.28f, 0.5f}, {0.5f, 0.72f}, 0.075f)));
    };
    Chunky(p, arrow, Hex(0xffffff), Hex(0xe2e6ea), Hex(0x0b2a55), 0.2f, 0.8f, 0.045f, false);
    return {name, p.ToImage()};
}

Drawn Cog(const std::string& name, int size) {
    Painter p(size, size);
    auto cog = [](Vector2 q) {
        Vector2 c{0.5f, 0.5f};
        float body = Circle(q, c, 0.26f);
        for (int k = 0; k < 8; ++k) {
            // The step is a quarter of pi, so eight teeth go once round.
            float a = static_cast<float>(k) * 0.785398f;
            Vector2 tip{c.x + std::cos(a) * 0.34f, c.y + std::sin(a) * 0.34f};
            body = Union(body, Segment(q, c, tip, 0.065f));
        }
        // The hole must be cut after the loop, because each tooth's segment starts at the centre
        // and would fill it again.
        return Subtract(body, Circle(q, c, 0.1f));
    };
    Chunky(p, cog, Hex(0xffffff), Hex(0xe2e6ea), Hex(0x0b2a55), 0.12f, 0.88f, 0.045f, false);
    return {name, p.ToImage()};
}
}  // namespace

// The numbers after the colours are lip height and outline width in pixels. Panels with a lip
// height of 0 pass 0 as the lip colour too, since it is not used.
std::vector<Drawn> DrawPanels() {
    std::vector<Drawn> out;
    out.push_back(Panel("PanelCream", 128, 128, 30, 0xfff8e6, 0xf1dcae, 0x4a3322, 0, 0, 6, false));
    out.push_back(Panel("PanelNavy", 128, 128, 30, 0x35609c, 0x1d3560, 0x0b1630, 0, 0, 6, true));
    out.push_back(Panel("RowLight", 96, 96, 22, 0xfffdf6, 0xf6ead0, 0xd9c194, 0, 0, 3, false));
    out.push_back(Panel("RowPlayer", 96, 96, 22, 0xfff6c2, 0xffdf6e, 0xc38b1c, 0, 0, 4, false));
    out.push_back(
        Panel("ButtonGreen", 128, 128, 30, 0x9af266, 0x3db52e, 0x123d0f, 0x25801d, 10, 5, true));
    out.push_back(
        Panel("ButtonOrange", 128, 128, 30, 0xffd66a, 0xff981f, 0x5a2c04, 0xc2620a, 10, 5, true));
    out.push_back(
        Panel("ButtonBlue", 128, 128, 30, 0x74ccff, 0x2f84e4, 0x0b2a55, 0x1b56a2, 10, 5, true));
    out.push_back(
        Panel("ButtonGrey", 128, 128, 30, 0xdfe3e8, 0xa5acb5, 0x3a3f46, 0x7c838c, 10, 5, true));
    out.push_back(Panel("BarTrack", 96, 48, 22, 0x3a2a1f, 0x59422f, 0x24170e, 0, 0, 3, false));
    // With no outline width the outline fill has the same shape as the face, which then covers it.
    // The radius of 19 is the track's 22 less its outline of 3.
    out.push_back(Panel("BarFill", 96, 48, 19, 0xffffff, 0xd8d8d8, 0xffffff, 0, 0, 0, true));
    out.push_back(Shadow("PanelShadow", 128, 30, 10));
    out.push_back(Panel("ToggleBox", 96, 96, 22, 0xffffff, 0xe9e2d2, 0x4a3322, 0, 0, 5, false));
    out.push_back(Check("Tick", 96));
    out.push_back(
        Panel("ButtonRed", 128, 128, 30, 0xff8a7a, 0xe0392b, 0x4a0e0e, 0xa3241a, 10, 5, true));
    out.push_back(Cross("Cross", 96));
    out.push_back(Cross("CrossRed", 96, 0xff8a7a, 0xd92b1c));
    out.push_back(Badge("Badge", 64));
    out.push_back(Waves("PatternWaves", 128));
    out.push_back(Disc("HudDisc", 256));
    out.push_back(Ring("HudRing", 256));
    out.push_back(Glow("HudGlow", 256));
    out.push_back(Bolt("HudSpecialBolt", 160));
    out.push_back(BackArrow("IconBack", 96));
    out.push_back(Cog("IconSettings", 96));
    out.push_back(PointingHand("OnboardingPointerHand", 160, 200));
    return out;
}

}  // namespace icongen
