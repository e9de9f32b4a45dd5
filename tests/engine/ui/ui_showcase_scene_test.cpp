// The sample screen written as a scene file draws exactly what the code-built one draws.
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_types.h"
#include "engine/core/world.h"
#include "engine/render/render_types.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/showcase.h"
#include "engine/ui/ui_types.h"
#include "support/log_capture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// 75 frames of 1/60 s make 1.25 s of game time. BuildAllDrawLists takes no world, so a caller must
// not keep another world with canvases alive at the same time.
CanvasDrawList Settle(World& world) {
    for (int i = 0; i < 75; ++i) world.Step(1 / 60.0f);  // the opening animations end
    CanvasDrawList list;
    Canvas::BuildAllDrawLists(list);
    return list;
}

TEST(UiShowcaseScene, DrawsTheSameTrianglesAsTheCodeBuiltScreen) {
    test::LogCapture log;
    RegisterUiTypes();
    RegisterRenderTypes();  // the shipped folder holds every kind
    RegisterAudioTypes();
    ClearSpriteSetCache();
    // This address is global state, so it is set back to empty once both screens are drawn.
    SetDefaultInlineSpriteAddress("sprites");
    Canvas::SetScreenSize(960, 540);
    CanvasDrawList code, file;
    {
        // Each screen has its own block, so this world and its canvases are gone before the second
        // one is built and cannot add triangles to its list.
        World world;
        auto show = BuildUiShowcase(world, SpriteSet::LoadDirectory(VARNHOLT_ASSETS_DIR "/ui"),
                                    Font::Default());
        for (int i = 0; i < 75; ++i) world.Step(1 / 60.0f);
        // Settle is not used here because the scroll position has to be set between the last frame
        // and the drawing. The layout is brought up to date first, as a normalized position
        // depends on the content's size.
        Canvas::ForceUpdateCanvases();
        show->list->SetNormalizedPosition({0, 0.78f});
        Canvas::BuildAllDrawLists(code);
    }
    {
        World world;
        AssetCatalogue catalogue(VARNHOLT_ASSETS_DIR);
        SceneInstance screen = catalogue.LoadScene("UiShowcase", LoadSceneMode::Additive, true);
        ASSERT_TRUE(screen.valid()) << (log.lines.empty() ? "" : log.lines[0].text);
        file = Settle(world);
    }
    SetDefaultInlineSpriteAddress("");
    ClearSpriteSetCache();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    // Two empty lists would compare as equal, so a minimum size is required first. Equal sizes are
    // then asserted because the loop indexes both lists.
    ASSERT_GT(code.vertices.size(), 1000u);
    ASSERT_EQ(file.vertices.size(), code.vertices.size());
    EXPECT_EQ(file.indices, code.indices);
    int misplaced = 0;
    for (size_t i = 0; i < code.vertices.size(); ++i) {
        const CanvasVertex &a = code.vertices[i], &b = file.vertices[i];
        bool same = std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f &&
                    std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 &&
                    std::abs(a.b - b.b) <= 1 && std::abs(a.a - b.a) <= 1;
        // The counter rises only for differing vertices; the first five are printed and the rest
        // are just counted.
        if (!same && misplaced++ < 5)
            ADD_FAILURE() << "vertex " << i << ": (" << a.x << ", " << a.y << ") vs (" << b.x
                          << ", " << b.y << ")";
    }
    EXPECT_EQ(misplaced, 0);
}

}  // namespace
