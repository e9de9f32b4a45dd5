/*
 * Exercises the generated sprites, the showcase screen built from them, the interface tweens and
 * the loading and packing of sprite files. The showcase tests build the whole screen, run it past
 * its opening animation and then touch or draw it, while the tween tests advance a world in fixed
 * steps and compare elapsed time with progress. The file tests write their own folders, load them
 * and check both the resulting set and what was logged. Screen size, pointer input and the time
 * scale are set through static calls and not through a world object.
 */
#include "engine/ui/showcase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/catalogue.h"
#include "engine/render/render_assets.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/rasterizer.h"
#include "engine/ui/ui_tweens.h"
#include "support/bounded.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

std::shared_ptr<SpriteSet> GeneratedSprites() {
    return SpriteSet::LoadDirectory(VARNHOLT_ASSETS_DIR "/ui");
}

// The loops compose 6 × 4 × 2 = 48 icon names, such as IconPadlockSmallDeactive, and each must
// resolve. A panel's opposite borders must add up to less than its size, or no centre would be
// left to stretch.
TEST(GeneratedSprites, IconsInEveryComposedNameAndSlicedPanels) {
    auto sprites = GeneratedSprites();
    for (const char* id :
         {"CurrencyGold", "Reputation", "UnitUpgrade", "Padlock", "UpArrow", "Stats"})
        for (const char* size : {"", "Small", "Medium", "Large"})
            for (const char* suffix : {"", "Deactive"}) {
                std::string name = std::string("Icon") + id + size + suffix;
                EXPECT_TRUE(sprites->Find(name)) << name;
            }
    for (const char* panel : {"PanelCream", "ButtonGreen", "BarTrack", "BarFill"}) {
        SpriteRef s = sprites->Find(panel);
        ASSERT_TRUE(s) << panel;
        EXPECT_TRUE(s->hasBorder()) << panel;
        EXPECT_LT(s->borderLeft + s->borderRight, s->width) << panel;
        EXPECT_LT(s->borderTop + s->borderBottom, s->height) << panel;
    }
    std::map<std::string, SpriteBorder> borders;
    // A negative border and unfinished JSON both have to be refused.
    EXPECT_FALSE(SpriteSet::ParseBorders(R"({"A": {"border": [1, 2, -3, 4]}})", "x.json", borders));
    EXPECT_FALSE(SpriteSet::ParseBorders("[", "x.json", borders));
}

struct ShowcaseWorld {
    World world;
    // Declared after the world, so it is destroyed before the world it was built in.
    std::unique_ptr<UiShowcase> show;
    ShowcaseWorld() {
        // The screen size is set before the canvas is built and stepped, so layout and pixel
        // lookups use 960 × 540.
        Canvas::SetScreenSize(960, 540);
        auto font = Font::Default();
        show = BuildUiShowcase(world, GeneratedSprites(), font);
        // Seventy frames are about 1.17 seconds, enough for the opening tweens to reach the end
        // values the tests expect.
        for (int i = 0; i < 70; ++i) world.Step(1 / 60.0f);
    }
    Vector2 PixelOf(Component* c) {
        auto* rt = c->GetComponent<RectTransform>();
        // Goes from the rectangle's own space to the canvas and then to screen pixels, the space
        // pointer input is given in.
        return show->canvas->CanvasToScreen(rt->LocalToCanvas(rt->rect().center()));
    }
};

TEST(Showcase, OpensAnimatedAndReactsToTouches) {
    ShowcaseWorld w;
    UiShowcase& s = *w.show;
    ASSERT_TRUE(s.title->font());
    EXPECT_NEAR(s.fill->fillAmount(), 0.65f, 1e-4);
    EXPECT_EQ(s.title->transform().parent()->localScale(), Vector3(1, 1, 1));
    // The inline sprites the texts name exist in the font's sprite set.
    for (const char* name : {"IconPadlock", "IconUpArrow", "IconReputation", "IconCurrencyGold"})
        EXPECT_TRUE(s.title->font()->spriteSet()->Find(name)) << name;

    Vector2 button = w.PixelOf(s.upgradeButton);
    EventSystem::SubmitPointer(0, button, true);
    w.world.Step(1 / 60.0f);
    // The pressed scale must be in place after a single frame, and the release must restore it
    // just as fast.
    EXPECT_NEAR(s.upgradeButton->transform().localScale().x, 0.93f, 1e-5);
    EventSystem::SubmitPointer(0, button, false);
    w.world.Step(1 / 60.0f);
    EXPECT_EQ(s.upgradeButton->transform().localScale(), Vector3::one());
    EXPECT_EQ(s.clicks, 1);

    EXPECT_TRUE(s.toggle->isOn());
    Vector2 toggle = w.PixelOf(s.toggle);
    EventSystem::SubmitPointer(0, toggle, true);
    // Press and release are both submitted before one step, so a tap that falls within a single
    // frame must still flip the toggle.
    EventSystem::SubmitPointer(0, toggle, false);
    w.world.Step(1 / 60.0f);
    EXPECT_FALSE(s.toggle->isOn());

    float before = s.list->content()->anchoredPosition().y;
    Vector2 list = w.PixelOf(s.list);
    EventSystem::SubmitPointer(0, list, true);
    w.world.Step(1 / 60.0f);
    // Screen y runs down, so subtracting 60 pixels drags the list upwards and raises its offset.
    EventSystem::SubmitPointer(0, list - Vector2(0, 60), true);
    w.world.Step(1 / 60.0f);
    EventSystem::SubmitPointer(0, list - Vector2(0, 60), false);
    w.world.Step(1 / 60.0f);
    EXPECT_GT(s.list->content()->anchoredPosition().y, before + 50);
}

TEST(Showcase, DrawsAPanelOverTheSea) {
    ShowcaseWorld w;
    CanvasDrawList list;
    Canvas::BuildAllDrawLists(list);
    // More than 1000 indices is over 333 triangles, which shows that the screen is really
    // populated, while the command limit below fails if batching breaks down.
    EXPECT_GT(list.indices.size(), 1000u);
    EXPECT_LT(list.commands.size(), 60u);  // batched by texture
    engine::Image image(960, 540, Color::black());
    RasterizeCanvas(list, image);
    Color sea = image.GetPixel(20, 520);
    EXPECT_GT(sea.b, sea.r + 0.2f);
    Color cream = image.GetPixel(480, 470);  // inside the panel, below the buttons
    EXPECT_GT(cream.r, 0.9f);
    EXPECT_GT(cream.g, 0.8f);
}

TEST(UiTweens, OverlayFadeAtSpeedTwoLastsDistanceOverSpeed) {
    uitest::UiWorld ui;
    RectTransform* rt = ui.Rect("overlay", ui.root(), {0, 0}, {0, 0});
    SetFullScreen(rt);
    ui::Image* overlay = rt->gameObject()->AddComponent<ui::Image>();
    overlay->SetColor({0, 0, 0, 0});
    for (float from : {0.0f, 0.3f}) {
        overlay->SetAlpha(from);
        bool done = false;
        // With a speed-based tween the last argument is units per second, not a duration: 0.3 ÷ 2
        // = 0.15 seconds. The two passes fade 0 to 0.3 and 0.3 to 0, so a falling value must take
        // as long as a rising one.
        FadeTo(*overlay, 0.3f - from, 2.0f).SetSpeedBased().OnComplete([&] { done = true; });
        float t = 0;
        // The one-second cap ends the loop even if the tween does not complete.
        while (!done && t < 1) {
            ui.world.Step(0.01f);
            t += 0.01f;
        }
        // Completion is only seen at whole steps of 0.01, hence a tolerance of just over one step.
        EXPECT_NEAR(t, 0.15f, 0.011f) << from;
        EXPECT_FLOAT_EQ(overlay->alpha(), 0.3f - from);
    }
}

TEST(UiTweens, RealTimeFillIgnoresPauseAndDiesWithItsImage) {
    uitest::UiWorld ui;
    ui::Image* bar =
        ui.Rect("bar", ui.root(), {0, 0}, {100, 10})->gameObject()->AddComponent<ui::Image>();
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0);
    Time::SetTimeScale(0);
    // At speed 2 the five steps of 0.05 give 0.25 × 2 = 0.5, although scaled time stands still.
    // Linear easing is needed for progress to match time this simply.
    Tween fill = FillTo(*bar, 1.0f, 2.0f).SetSpeedBased().SetRealTime().SetEase(Ease::Linear);
    for (int i = 0; i < 5; ++i) ui.world.Step(0.05f);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-4);
    ui.world.Destroy(bar->gameObject());
    ui.world.Step(0.05f);
    ui.world.Step(0.05f);  // the setter would touch a freed image here
    EXPECT_FALSE(fill.IsActive());
}

}  // namespace

namespace {

TEST(SpriteFiles, BadFilesAreLoggedAndSkipped) {
    namespace fs = std::filesystem;
    fs::path dir = test::TempPath("varnholt_ui_sprites_test");
    // Clears what an interrupted earlier run may have left, since the folder name is fixed.
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Image(8, 4, Color::white()).SavePng((dir / "Good.png").string());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // folder is loaded.
    std::ofstream(dir / "Broken.png") << "not a png";
    {
        test::LogCapture log;
        auto set = SpriteSet::LoadDirectory(dir.string());
        ASSERT_TRUE(set->Find("Good"));
        EXPECT_FALSE(set->Find("Broken"));
        EXPECT_TRUE(log.Contains("Broken.png"));
        EXPECT_FALSE(LoadSpriteFile((dir / "Missing.png").string()));
        EXPECT_FALSE(Font::Load((dir / "Broken.png").string()));
        EXPECT_TRUE(log.Contains("not a TrueType font"));
    }
    // A border needs four numbers. Unlike a broken image, which is skipped alone, a bad border
    // file leaves the whole set empty, and the log gives the path of the faulty entry.
    std::ofstream(dir / "sprites.json") << R"({"Good": {"border": [1, 1]}})";
    {
        test::LogCapture log;
        EXPECT_EQ(SpriteSet::LoadDirectory(dir.string())->size(), 0u);
        EXPECT_TRUE(log.Contains("/Good/border"));
    }
    std::ofstream(dir / "sprites.json") << R"({"Good": {"border": [2, 1, 3, 1]}})";
    auto set = SpriteSet::LoadDirectory(dir.string());
    ASSERT_TRUE(set->Find("Good"));
    // The third number is the right border.
    EXPECT_FLOAT_EQ(set->Find("Good")->borderRight, 3);

    uitest::UiWorld ui;
    ui::Image* img =
        ui.Rect("i", ui.root(), {0, 0}, {1, 1})->gameObject()->AddComponent<ui::Image>();
    img->SetSprite(set->Find("Good"));
    img->SetNativeSize();
    // The native size is the sprite's own 8 × 4 pixels.
    EXPECT_EQ(img->rectTransform()->rect().size(), Vector2(8, 4));
    fs::remove_all(dir);
}

// The atlas never outgrows the largest texture the renderer takes, and a folder that does not
// fit is named.
TEST(SpriteAtlas, StaysWithinTheLargestTexture) {
    auto squares = [](int count, int side) {
        std::vector<std::pair<std::string, engine::Image>> images;
        for (int i = 0; i < count; ++i)
            images.emplace_back("S" + std::to_string(i), engine::Image(side, side));
        return images;
    };
    struct Case {
        int count, side, largest;
        bool fits;
    };
    // Six squares of 30 need 5400 pixels, more than the 4096 of a 64 × 64 texture, but fit easily
    // in 128 × 128. A single 70 is too wide for 64, while a single 60 fits.
    for (const Case& c : {Case{6, 30, 128, true}, Case{6, 30, 64, false}, Case{1, 70, 64, false},
                          Case{1, 60, 64, true}}) {
        std::string error;
        auto set = SpriteSet::Pack(squares(c.count, c.side), {}, c.largest, &error);
        // Packing is all or nothing: on failure the set is empty, not partly filled.
        ASSERT_EQ(set->size(), c.fits ? size_t(c.count) : 0u) << c.count << "x" << c.side;
        if (!c.fits) {
            EXPECT_EQ(error, "the sprites do not fit in one " + std::to_string(c.largest) + "x" +
                                 std::to_string(c.largest) + " texture");
            continue;
        }
        EXPECT_TRUE(error.empty());
        const engine::Image& atlas = *set->sprites().begin()->second->texture;
        EXPECT_LE(atlas.width(), c.largest);
        EXPECT_LE(atlas.height(), c.largest);
    }

    // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/varnholt-atlas-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    std::filesystem::create_directories(dir + "/ui");
    std::ofstream(dir + "/index.json") << R"({"assets": [{"address": "A", "path": "ui/a.png"},)"
                                       << R"( {"address": "B", "path": "ui/b.png"}]})";
    for (const char* name : {"/ui/a.png", "/ui/b.png"})
        ASSERT_TRUE(engine::Image(60, 60).SavePng(dir + name));
    test::BoundedResult result = test::RunBounded([&](std::string& said) {
        engine::RegisterTextureAssetKind();
        engine::LimitLargestTextureSize(64);
        test::LogCapture log;
        AssetCatalogue catalogue(dir);
        // Only A is asked for, and one 60 × 60 image would fit in 64 × 64. The failure shows that
        // its folder neighbour B is packed along with it.
        auto set = ResolveSpriteSet(catalogue, "A");
        // The captured lines are joined and later compared as a whole, so one extra log message
        // would fail the test too.
        for (auto& line : log.lines) said += line.text;
        return set && set->size() == 0 ? 0 : 1;
    });
    std::filesystem::remove_all(dir);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.report,
              "sprites in " + dir + "/ui: the sprites do not fit in one 64x64 texture");
}

}  // namespace
