// The sliced, filled image's triangles at both ends of the fill and in between, and its hits.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/canvas_draw_list.h"
#include "game/ui/SlicedFilledImage.h"
#include "tests/game/ui/widget_fixture.h"

namespace varnholt {
namespace {

using testing::WidgetWorld;
using Direction = SlicedFilledImage::FillDirection;

struct Extent {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    size_t quads = 0;
};

// Local-space geometry: the sink's axes are the identity (y stays up).
Extent Draw(const SlicedFilledImage& image, const engine::ui::Rect& rect,
            engine::CanvasDrawList& list) {
    list.Clear();
    engine::ui::UiMeshSink sink(list, {0, 0}, {1, 0}, {0, 1}, 1, false, {});
    image.Populate(sink, rect);
    Extent e;
    for (const auto& v : list.vertices) {
        e.minX = std::min(e.minX, v.x);
        e.maxX = std::max(e.maxX, v.x);
        e.minY = std::min(e.minY, v.y);
        e.maxY = std::max(e.maxY, v.y);
    }
    e.quads = list.vertices.size() / 4;
    return e;
}

class SlicedFilledImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::RectTransform* rt = ui.Rect("bar", ui.root(), {0, 0}, {400, 100});
        image = rt->gameObject()->AddComponent<SlicedFilledImage>();
        // 64 px sprite with 16 px borders: the slices sit at 16 and 384 across, 16 and 84 up.
        image->SetSprite(WidgetWorld::MakeSprite("Bar", engine::Color::white(), 64, 64, 16));
        ui.world.Step(0);
    }
    WidgetWorld ui;
    SlicedFilledImage* image = nullptr;
    engine::ui::Rect rect{-200, -50, 400, 100};
    engine::CanvasDrawList list;
};

TEST_F(SlicedFilledImageTest, EmptyDrawsNothingAndFullDrawsAllNineSlices) {
    image->SetFillAmount(0);
    EXPECT_EQ(Draw(*image, rect, list).quads, 0u);
    EXPECT_FALSE(image->IsRaycastHit({0, 0}));

    image->SetFillAmount(1);
    Extent full = Draw(*image, rect, list);
    EXPECT_EQ(full.quads, 9u);
    EXPECT_FLOAT_EQ(full.minX, -200);
    EXPECT_FLOAT_EQ(full.maxX, 200);
    EXPECT_FLOAT_EQ(full.minY, -50);
    EXPECT_FLOAT_EQ(full.maxY, 50);
    // The right border's outer edge samples the sprite's last column.
    float maxU = 0;
    for (const auto& v : list.vertices) maxU = std::max(maxU, v.u);
    EXPECT_FLOAT_EQ(maxU, 1);

    image->SetFillCenter(false);
    EXPECT_EQ(Draw(*image, rect, list).quads, 8u);
}

TEST_F(SlicedFilledImageTest, TheFillCutsThroughTheSlicesAlongItsDirection) {
    struct Case {
        Direction direction;
        float amount;
        Extent expected;
        size_t quads;
    } cases[] = {
        // Half of 400 from the left: the left column and half the middle one.
        {Direction::Right, 0.5f, {-200, 0, -50, 50}, 6},
        {Direction::Left, 0.5f, {0, 200, -50, 50}, 6},
        // A sliver inside the left border: one column of three.
        {Direction::Right, 0.02f, {-200, -192, -50, 50}, 3},
        {Direction::Up, 0.25f, {-200, 200, -50, -25}, 6},
        {Direction::Down, 1.0f, {-200, 200, -50, 50}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        SCOPED_TRACE(c.amount);
        image->SetFillDirection(c.direction);
        image->SetFillAmount(c.amount);
        Extent e = Draw(*image, rect, list);
        EXPECT_EQ(e.quads, c.quads);
        EXPECT_FLOAT_EQ(e.minX, c.expected.minX);
        EXPECT_FLOAT_EQ(e.maxX, c.expected.maxX);
        EXPECT_FLOAT_EQ(e.minY, c.expected.minY);
        EXPECT_FLOAT_EQ(e.maxY, c.expected.maxY);
    }
    // Within the left border the texture follows the cut: 8 of its 16 px.
    image->SetFillDirection(Direction::Right);
    image->SetFillAmount(0.02f);
    Draw(*image, rect, list);
    float maxU = 0;
    for (const auto& v : list.vertices) maxU = std::max(maxU, v.u);
    EXPECT_FLOAT_EQ(maxU, 8.0f / 64);
}

TEST_F(SlicedFilledImageTest, HitsOnlyTheFilledPartAndOpaquePixels) {
    image->SetFillAmount(0.5f);
    EXPECT_TRUE(image->IsRaycastHit({-100, 0}));
    EXPECT_FALSE(image->IsRaycastHit({100, 0}));
    // A sprite clear in its left border: ignored below the threshold, not hit above it.
    auto sprite = WidgetWorld::MakeSprite("Holed", engine::Color::white(), 64, 64, 16);
    auto texture = std::make_shared<engine::Image>(*sprite->texture);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 16; ++x) texture->SetPixel(x, y, engine::Color::clear());
    auto holed = std::make_shared<engine::ui::Sprite>(*sprite);
    holed->texture = texture;
    image->SetOverrideSprite(holed);
    EXPECT_TRUE(image->IsRaycastHit({-195, 0}));
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_FALSE(image->IsRaycastHit({-195, 0}));
    EXPECT_TRUE(image->IsRaycastHit({-100, 0}));
}

}  // namespace
}  // namespace varnholt
