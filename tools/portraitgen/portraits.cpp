/*
 * Paints character busts from simple distance shapes, layer over layer. An asset id selects a
 * Look, a record of colours and feature switches, and DrawPortrait passes it with one Painter
 * through body, face and headwear in that order. Later fills cover earlier ones, so the order of
 * calls decides what lies in front. Positions share one coordinate space in which x = 0.5 is the
 * middle of the face and y grows downwards. A shape function is negative inside its shape, which
 * is why subtracting from it makes the shape larger.
 */
#include "portraits.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "paint.h"

namespace portraitgen {

namespace {

using icongen::Box;
using icongen::Circle;
using icongen::Color;
using icongen::Hex;
using icongen::Intersect;
using icongen::Mix;
using icongen::Painter;
using icongen::Polygon;
using icongen::Sdf;
using icongen::Segment;
using icongen::Union;
using icongen::Vector2;

// DrawHeadwear has one case for each value and no default, so a value added here draws no hat
// until it gets its own case.
enum class Headwear { CaptainHat, Bandana, FlatCap, Tricorn };

// Looks fills this by position. The six switches are all bool, so a field inserted among them
// would shift the later values without a compile error.
struct Look {
    Color skin, coat, trim, shirt, hair, iris;
    Headwear headwear;
    bool beard = false;
    bool longHair = false;
    bool eyePatch = false;
    bool scar = false;
    bool freckles = false;
    bool earring = false;
    // Subtracted from y in DrawFace, so positive lifts the corners. A negative value also slants
    // the brows.
    float smile = 0.01f;  // how far the corners of the mouth rise
};

// Built on the first call and kept for the rest of the run, so references into it stay valid. The
// keys must match PortraitAssetIds.
const std::map<std::string, Look>& Looks() {
    static const std::map<std::string, Look> looks = {
        {"MentorMarrow",
         {Hex(0xE8B48E), Hex(0x24487A), Hex(0xE2B23C), Hex(0xF2EDE2), Hex(0xEDEDED), Hex(0x3A6EA5),
          Headwear::CaptainHat, true, false, false, false, false, false, 0.012f}},
        {"RivalVesna",
         {Hex(0xF1C7A5), Hex(0x2F6B47), Hex(0xC9A04A), Hex(0xF4E9D8), Hex(0xC2402A), Hex(0x3E8E5A),
          Headwear::Bandana, false, true, false, false, false, true, 0.02f}},
        {"QuartermasterPip",
         {Hex(0xF0C29A), Hex(0xD9822B), Hex(0x7A4A22), Hex(0xF7F3EA), Hex(0x7B4B2A), Hex(0x5A3A22),
          Headwear::FlatCap, false, false, false, false, true, false, 0.03f}},
        {"WarlordKrell",
         {Hex(0xA97C5C), Hex(0x6E1F24), Hex(0x2B2B2B), Hex(0xB9B2A6), Hex(0x1E1A1A), Hex(0x8A2A1E),
          Headwear::Tricorn, true, false, true, true, false, false, -0.012f}},
    };
    return looks;
}

const Color kInk = Hex(0x2A1C1C);
// Width of the dark rim, in the same units as the shapes: a button of radius 0.016 gets ink out to
// 0.025.
constexpr float kOutline = 0.009f;

// Approximate distance: zero on the outline, but scaled by the smaller radius elsewhere. On the
// head (0.19 by 0.23) a rim of 0.009 is exact at the sides and about 0.011 at the top. Both radii
// must be non-zero.
float Ellipse(Vector2 p, Vector2 c, Vector2 r) {
    Vector2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
    return (q.magnitude() - 1) * std::min(r.x, r.y);
}

// Each shape with a dark rim, so the bust reads on any background.
void Ink(Painter& painter, const Sdf& sdf, Color color) {
    // The enlarged dark shape goes first and the colour covers all but its rim; the other order
    // would hide the colour.
    painter.Fill([&](Vector2 p) { return sdf(p) - kOutline; }, kInk);
    painter.Fill(sdf, color);
}

// A lighter top and a darker bottom, for a touch of volume.
icongen::Shade Lit(Color color, float top, float bottom) {
    // top and bottom are y positions in the portrait, not shares of the shape, so callers pass
    // values near the shape's own edges.
    return icongen::Vertical(Mix(color, Hex(0xFFFFFF), 0.18f), Mix(color, Hex(0x000000), 0.22f),
                             top, bottom);
}

void DrawBody(Painter& painter, const Look& look) {
    // Long hair goes first so that coat, neck and head all cover it and it shows only around them.
    if (look.longHair)
        Ink(
            painter,
            [](Vector2 p) {
                return Ellipse(p, {0.5f, 0.66f}, {0.27f, 0.36f});
            },
            look.hair);
    auto coat = [](Vector2 p) { return Box(p, {0.5f, 1.16f}, {0.45f, 0.3f}, 0.22f); };
    // Ink takes a flat colour only, so the rim is painted by hand here to let the coat use a
    // gradient.
    painter.Fill([&](Vector2 p) { return coat(p) - kOutline; }, kInk);
    // The gradient starts at the top edge of the coat, 1.16 - 0.3 = 0.86.
    painter.Fill(coat, Lit(look.coat, 0.86f, 1.25f));
    Ink(
        painter,
        [](Vector2 p) {
            return Polygon(p, {{0.4f, 0.88f}, {0.6f, 0.88f}, {0.5f, 1.08f}});
        },
        look.shirt);
    // side mirrors the triangle about x = 0.5: its first corner is at 0.4 for -1 and 0.6 for 1.
    // The inner function outlives this call, so it must capture side by value.
    auto lapel = [](float side) {
        return [side](Vector2 p) {
            return Polygon(p, {{0.5f + side * 0.1f, 0.87f},
                               {0.5f + side * 0.02f, 1.1f},
                               {0.5f + side * 0.2f, 0.97f}});
        };
    };
    Ink(painter, lapel(-1), look.trim);
    Ink(painter, lapel(1), look.trim);
    for (int i = 0; i < 3; ++i) {
        float y = 1.0f + 0.07f * static_cast<float>(i);
        Ink(
            painter,
            [y](Vector2 p) {
                return Circle(p, {0.36f, y}, 0.016f);
            },
            Hex(0xE8C04A));
        Ink(
            painter,
            [y](Vector2 p) {
                return Circle(p, {0.64f, y}, 0.016f);
            },
            Hex(0xE8C04A));
    }
    // Darker than the face, so the neck reads as shaded by the chin. It is drawn over the shirt,
    // and the head later hides its upper part.
    Color neck = Mix(look.skin, Hex(0x000000), 0.12f);
    Ink(
        painter,
        [](Vector2 p) {
            return Box(p, {0.5f, 0.8f}, {0.075f, 0.1f}, 0.03f);
        },
        neck);
}

void DrawFace(Painter& painter, const Look& look) {
    // Ears come before the head, which covers their inner halves.
    for (float side : {-1.0f, 1.0f})
        Ink(
            painter,
            [side](Vector2 p) {
                return Ellipse(p, {0.5f + side * 0.19f, 0.56f}, {0.04f, 0.055f});
            },
            look.skin);
    auto head = [](Vector2 p) { return Ellipse(p, {0.5f, 0.55f}, {0.19f, 0.23f}); };
    painter.Fill([&](Vector2 p) { return head(p) - kOutline; }, kInk);
    painter.Fill(head, Lit(look.skin, 0.35f, 0.78f));
    // Drawn after the head so that it lies over the edge of the face, on the +x side only.
    if (look.earring)
        Ink(
            painter,
            [](Vector2 p) {
                return Circle(p, {0.69f, 0.63f}, 0.018f);
            },
            Hex(0xE8C04A));
    // Cheeks.
    for (float side : {-1.0f, 1.0f})
        painter.Fill(
            [side](Vector2 p) {
                return Circle(p, {0.5f + side * 0.11f, 0.62f}, 0.035f);
            },
            Color{0.9f, 0.45f, 0.4f, 0.28f}, 6.0f);
    if (look.freckles)
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) {
                // The three dots on each cheek sit 0.09, 0.115 and 0.14 from the middle, with the
                // second 0.012 lower so they do not form a straight row.
                Vector2 c{0.5f + side * (0.09f + 0.025f * static_cast<float>(i)),
                          0.6f + 0.012f * static_cast<float>(i % 2)};
                painter.Fill([c](Vector2 p) { return Circle(p, c, 0.006f); }, Hex(0xB0703F, 0.8f));
            }
    // The beard precedes nose and mouth, which would otherwise vanish beneath it.
    if (look.beard) {
        Color beard = look.hair;
        Ink(
            painter,
            [](Vector2 p) {
                // The second term is negative only below y = 0.645, so the intersection cuts the
                // ellipse off flat there and keeps the lower part.
                return Intersect(Ellipse(p, {0.5f, 0.72f}, {0.19f, 0.14f}), 0.645f - p.y);
            },
            beard);
        // Moustache.
        for (float side : {-1.0f, 1.0f})
            Ink(
                painter,
                [side](Vector2 p) {
                    return Segment(p, {0.5f, 0.665f}, {0.5f + side * 0.085f, 0.65f}, 0.017f);
                },
                beard);
    }
    // Nose.
    painter.Fill(
        [](Vector2 p) {
            return Ellipse(p, {0.5f, 0.6f}, {0.032f, 0.045f});
        },
        Mix(look.skin, Hex(0x000000), 0.12f));
    // Mouth: a flat middle whose corners rise with the smile (or fall with a scowl).
    float s = look.smile;
    // With a smile of 0.03 the corners lie at 0.667, well above the middle at 0.706; at -0.012
    // they lie at 0.709, just below it. Zero still leaves them 0.009 above, so a mouth turns down
    // only below -0.009.
    painter.Fill(
        [s](Vector2 p) {
            return Union(Union(Segment(p, {0.45f, 0.697f - s}, {0.478f, 0.706f}, 0.01f),
                               Segment(p, {0.478f, 0.706f}, {0.522f, 0.706f}, 0.01f)),
                         Segment(p, {0.522f, 0.706f}, {0.55f, 0.697f - s}, 0.01f));
        },
        Hex(0x6A2A2A));
    for (float side : {-1.0f, 1.0f}) {
        float x = 0.5f + side * 0.08f;
        // Only the +x eye can be patched. Its eyeball is skipped but its brow is still drawn.
        bool patched = look.eyePatch && side > 0;
        if (!patched) {
            Ink(
                painter,
                [x](Vector2 p) {
                    return Ellipse(p, {x, 0.53f}, {0.04f, 0.03f});
                },
                Hex(0xFFFFFF));
            painter.Fill([x](Vector2 p) { return Circle(p, {x, 0.533f}, 0.019f); }, look.iris);
            painter.Fill([x](Vector2 p) { return Circle(p, {x, 0.533f}, 0.009f); }, kInk);
            // The highlight is shifted the same way in both eyes rather than mirrored, as if lit
            // from one side.
            painter.Fill(
                [x](Vector2 p) {
                    return Circle(p, {x + 0.007f, 0.526f}, 0.005f);
                },
                Hex(0xFFFFFF));
        }
        // The test groups as (beard or tricorn) ? hair : ink, so the other faces get dark brows
        // whatever their hair colour.
        Color brow = look.beard || look.headwear == Headwear::Tricorn ? look.hair : kInk;
        // A scowl slants the brows down towards the nose; other faces keep them level.
        float inner = look.smile < 0 ? 0.497f : 0.476f;
        Ink(
            painter,
            [x, side, inner](Vector2 p) {
                return Segment(p, {x - side * 0.035f, inner}, {x + side * 0.035f, 0.48f}, 0.011f);
            },
            brow);
    }
    // The strap goes first so the patch covers it where they cross. The patch is centred on x =
    // 0.58, the position of the skipped eye.
    if (look.eyePatch) {
        painter.Fill(
            [](Vector2 p) {
                return Segment(p, {0.32f, 0.47f}, {0.69f, 0.55f}, 0.008f);
            },
            kInk);
        Ink(
            painter,
            [](Vector2 p) {
                return Ellipse(p, {0.58f, 0.53f}, {0.05f, 0.042f});
            },
            Hex(0x1A1414));
    }
    // Painted after the eyes because the line runs across the one on the -x side.
    if (look.scar)
        painter.Fill(
            [](Vector2 p) {
                return Segment(p, {0.38f, 0.47f}, {0.45f, 0.6f}, 0.007f);
            },
            Hex(0x8A4A42));
}

// Runs last so that hats cover the top of the head. Within each case the hair comes before the
// hat, and only the captain's hat uses look.trim; the others have fixed colours.
void DrawHeadwear(Painter& painter, const Look& look) {
    switch (look.headwear) {
        case Headwear::CaptainHat:
            for (float side : {-1.0f, 1.0f})
                Ink(
                    painter,
                    [side](Vector2 p) {
                        return Circle(p, {0.5f + side * 0.18f, 0.46f}, 0.055f);
                    },
                    look.hair);
            Ink(
                painter,
                [](Vector2 p) {
                    return Box(p, {0.5f, 0.31f}, {0.2f, 0.1f}, 0.06f);
                },
                Hex(0x1C2F52));
            Ink(
                painter,
                [](Vector2 p) {
                    return Box(p, {0.5f, 0.4f}, {0.25f, 0.035f}, 0.03f);
                },
                Hex(0x142440));
            // Covers the seam where the upper edge of the peak, at 0.4 - 0.035 = 0.365, crosses
            // the crown.
            Ink(
                painter,
                [](Vector2 p) {
                    return Box(p, {0.5f, 0.365f}, {0.2f, 0.014f}, 0.01f);
                },
                look.trim);
            Ink(
                painter,
                [](Vector2 p) {
                    return Circle(p, {0.5f, 0.305f}, 0.035f);
                },
                look.trim);
            break;
        case Headwear::Bandana:
            Ink(
                painter,
                [](Vector2 p) {
                    // Keeps the part of the ellipse above y = 0.455. The cloth painted later ends
                    // at 0.415, which leaves a strip of hair showing on the forehead.
                    return Intersect(Ellipse(p, {0.5f, 0.42f}, {0.21f, 0.12f}), p.y - 0.455f);
                },
                look.hair);
            for (float side : {-1.0f, 1.0f})
                Ink(
                    painter,
                    [side](Vector2 p) {
                        return Ellipse(p, {0.5f + side * 0.215f, 0.62f}, {0.04f, 0.15f});
                    },
                    look.hair);
            Ink(
                painter,
                [](Vector2 p) {
                    return Box(p, {0.5f, 0.365f}, {0.2f, 0.05f}, 0.045f);
                },
                Hex(0xB8282E));
            Ink(
                painter,
                [](Vector2 p) {
                    return Polygon(p, {{0.66f, 0.36f}, {0.8f, 0.31f}, {0.78f, 0.44f}});
                },
                Hex(0xB8282E));
            break;
        case Headwear::FlatCap:
            Ink(
                painter,
                [](Vector2 p) {
                    return Intersect(Ellipse(p, {0.5f, 0.43f}, {0.2f, 0.12f}), p.y - 0.48f);
                },
                look.hair);
            Ink(
                painter,
                [](Vector2 p) {
                    return Ellipse(p, {0.5f, 0.35f}, {0.215f, 0.1f});
                },
                Hex(0x5B6B7A));
            Ink(
                painter,
                [](Vector2 p) {
                    // Centred on 0.45 rather than 0.5, so the peak points to one side.
                    return Box(p, {0.45f, 0.415f}, {0.2f, 0.028f}, 0.028f);
                },
                Hex(0x46535F));
            break;
        case Headwear::Tricorn:
            Ink(
                painter,
                [](Vector2 p) {
                    // The last corner lifts the lower edge to 0.38 in the middle, against 0.43 at
                    // the two tips. No hair is drawn in this case.
                    return Polygon(p,
                                   {{0.17f, 0.43f}, {0.5f, 0.2f}, {0.83f, 0.43f}, {0.5f, 0.38f}});
                },
                Hex(0x1A1717));
            Ink(
                painter,
                [](Vector2 p) {
                    return Box(p, {0.5f, 0.38f}, {0.2f, 0.018f}, 0.01f);
                },
                Hex(0xB8962E));
            Ink(
                painter,
                [](Vector2 p) {
                    return Circle(p, {0.5f, 0.3f}, 0.032f);
                },
                Hex(0xEDE6D6));
            for (float side : {-1.0f, 1.0f})
                painter.Fill(
                    [side](Vector2 p) {
                        return Circle(p, {0.5f + side * 0.012f, 0.297f}, 0.008f);
                    },
                    kInk);
            break;
    }
}

}  // namespace

// The list that main loops over. A new character needs an entry both here and in Looks, since
// nothing checks one against the other.
const std::vector<std::string>& PortraitAssetIds() {
    static const std::vector<std::string> ids = {"MentorMarrow", "RivalVesna", "QuartermasterPip",
                                                 "WarlordKrell"};
    return ids;
}

engine::Image DrawPortrait(const std::string& assetId) {
    Painter painter(kWidth, kHeight);
    auto found = Looks().find(assetId);
    // An unknown id is not reported: the caller gets the image with nothing painted on it.
    if (found == Looks().end()) return painter.ToImage();
    const Look& look = found->second;
    DrawBody(painter, look);
    DrawFace(painter, look);
    DrawHeadwear(painter, look);
    return painter.ToImage();
}

}  // namespace portraitgen
