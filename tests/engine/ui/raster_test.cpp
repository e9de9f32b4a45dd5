/*
 * Builds small trees of rectangles and images on a 200 × 100 canvas, draws them into an image in
 * memory and checks single pixels. Control runs from layout to draw list to rasterizer, and a late
 * change to an image shows up because the list is built afresh for each render. Canvas points
 * count from the centre with y up, pixels from the top left with y down, so canvas point (x, y)
 * lands near pixel (100 + x, 50 − y).
 */
#include <gtest/gtest.h>

#include "engine/ui/rasterizer.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct RasterWorld : uitest::UiWorld {
    RasterWorld() : uitest::UiWorld(200, 100) {}
    engine::Image Render(Color background = Color::black()) {
        // Layout has to run first, since the draw list is built from the rectangles it resolves.
        canvas->UpdateLayout();
        CanvasDrawList list;
        canvas->BuildDrawList(list);
        engine::Image target(200, 100, background);
        RasterizeCanvas(list, target);
        return target;
    }
    ui::Image* Box(const char* name, Transform* parent, Vector2 pos, Vector2 size, Color c) {
        RectTransform* rt = Rect(name, parent, pos, size);
        ui::Image* img = rt->gameObject()->AddComponent<ui::Image>();
        img->SetColor(c);
        return img;
    }
};

void ExpectPixel(const engine::Image& img, int x, int y, Color expected) {
    Color c = img.GetPixel(x, y);
    EXPECT_NEAR(c.r, expected.r, 0.01f) << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, 0.01f) << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, 0.01f) << x << "," << y;
    EXPECT_NEAR(c.a, expected.a, 0.01f) << x << "," << y;
}

TEST(CanvasRaster, BlendsInDrawingOrder) {
    RasterWorld ui;
    // Red covers pixel columns 25 to 125 and blue 75 to 175, so x = 100 lies in the overlap and x
    // = 10 outside both. Blue is added second and therefore blends over red.
    ui.Box("red", ui.root(), {-25, 0}, {100, 100}, Color(1, 0, 0, 1));
    ui.Box("blue", ui.root(), {25, 0}, {100, 100}, Color(0, 0, 1, 0.5f));
    engine::Image img = ui.Render();
    ExpectPixel(img, 60, 50, Color(1, 0, 0, 1));         // red alone
    ExpectPixel(img, 100, 50, Color(0.5f, 0, 0.5f, 1));  // half blue over red
    ExpectPixel(img, 140, 50, Color(0, 0, 0.5f, 1));     // half blue over black
    ExpectPixel(img, 10, 50, Color(0, 0, 0, 1));         // untouched
}

TEST(CanvasRaster, FillAmountCutsTheImage) {
    // The box covers columns 50 to 150 and all rows. At half fill each case has one probe in the
    // filled half and one in the empty half: horizontal from origin 0 keeps columns 50 to 100, so
    // 60 is white and 140 stays black.
    struct Case {
        FillMethod method;
        int origin;
        int filledX, filledY, emptyX, emptyY;
    } cases[] = {
        {FillMethod::Horizontal, 0, 60, 50, 140, 50},
        {FillMethod::Horizontal, 1, 140, 50, 60, 50},
        {FillMethod::Vertical, 0, 100, 80, 100, 20},  // screen y runs down
        {FillMethod::Radial360, 2, 130, 30, 70, 30},  // from the top, clockwise: right half
    };
    for (const Case& c : cases) {
        RasterWorld ui;
        ui::Image* img = ui.Box("bar", ui.root(), {0, 0}, {100, 100}, Color::white());
        img->SetType(ImageType::Filled);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(0.5f);
        engine::Image out = ui.Render();
        ExpectPixel(out, c.filledX, c.filledY, Color::white());
        ExpectPixel(out, c.emptyX, c.emptyY, Color::black());
    }
}

TEST(CanvasRaster, MasksClipAndSpritesSample) {
    RasterWorld ui;
    // The mask leaves columns 75 to 125 and rows 25 to 75 open, while its child spans columns 10
    // to 190. Pixel 20 is inside the child, so only the clipping can keep it black.
    RectTransform* mask = ui.Rect("mask", ui.root(), {0, 0}, {50, 50});
    mask->gameObject()->AddComponent<RectMask2D>();
    ui::Image* big = ui.Box("big", &mask->transform(), {0, 0}, {180, 80}, Color::white());
    // Two texels that differ only in red make the red channel read out the horizontal blend weight
    // directly.
    auto tex = std::make_shared<engine::Image>(2, 1);
    tex->SetPixel(0, 0, Color(0, 1, 0, 1));
    tex->SetPixel(1, 0, Color(1, 1, 0, 1));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    sprite->width = 2;
    sprite->height = 1;
    big->SetSprite(sprite);
    engine::Image out = ui.Render();
    ExpectPixel(out, 20, 50, Color::black());  // outside the mask
    // Bilinear between the green and the yellow texel: u = (x + 0.5 − 10) ÷ 180.
    ExpectPixel(out, 78, 50, Color(0.26f, 1, 0, 1));
    // Here u = 90.5 ÷ 180 ≈ 0.503, which is 0.506 of the way between the texel centres.
    ExpectPixel(out, 100, 30, Color(0.5f, 1, 0, 1));
}

TEST(CanvasRaster, NineSliceKeepsItsCorners) {
    RasterWorld ui;
    // 9 × 9 texture: a red centre and blue borders three pixels wide.
    auto tex = std::make_shared<engine::Image>(9, 9, Color(0, 0, 1, 1));
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x) tex->SetPixel(x, y, Color(1, 0, 0, 1));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    sprite->width = sprite->height = 9;
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 3;
    sprite->pixelsPerUnit = 0.3f;  // borders of 10 units
    // The panel covers columns 20 to 180 and rows 10 to 90. Its borders are 3 ÷ 0.3 = 10 units, so
    // the top left corner ends at column 30 and row 20.
    ui::Image* panel = ui.Box("panel", ui.root(), {0, 0}, {160, 80}, Color::white());
    panel->SetSprite(sprite);
    panel->SetType(ImageType::Sliced);
    engine::Image out = ui.Render();
    ExpectPixel(out, 100, 50, Color(1, 0, 0, 1));  // stretched centre
    ExpectPixel(out, 22, 12, Color(0, 0, 1, 1));   // corner stays border-coloured
    ExpectPixel(out, 100, 12, Color(0, 0, 1, 1));  // top edge
}

// A graphic that cannot change a pixel (a fade's transparent resting image, text faded out)
// adds no triangles, plain or sliced, while the faintest visible one is drawn.
TEST(CanvasRaster, WhollyTransparentGraphicsAddNoTriangles) {
    struct Case {
        float alpha;
        ImageType type;
        // A drawn quad takes six indices, two triangles. Alpha 0.001 × 255 = 0.26 rounds to 0, but
        // 0.01 × 255 = 2.55 rounds to 3 and must be drawn.
        size_t indices;
    } cases[] = {
        {0.0f, ImageType::Simple, 0},  {0.001f, ImageType::Simple, 0},  // rounds to nothing in the
                                                                        // vertex colour
        {0.01f, ImageType::Simple, 6}, {0.0f, ImageType::Filled, 0},   {0.5f, ImageType::Filled, 6},
    };
    for (const Case& c : cases) {
        RasterWorld ui;
        ui::Image* box = ui.Box("box", ui.root(), {0, 0}, {200, 100}, Color(1, 1, 1, c.alpha));
        box->SetType(c.type);
        ui.canvas->UpdateLayout();
        CanvasDrawList list;
        ui.canvas->BuildDrawList(list);
        EXPECT_EQ(list.indices.size(), c.indices) << c.alpha;
        engine::Image img = ui.Render(Color(0.2f, 0.4f, 0.6f, 1));
        ExpectPixel(img, 100, 50, Color::Lerp(Color(0.2f, 0.4f, 0.6f, 1), Color::white(), c.alpha));
    }
}

}  // namespace
