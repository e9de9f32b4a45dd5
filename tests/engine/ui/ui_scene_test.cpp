// Screens authored as scene files: every UI component is read from JSON, sprites resolve
// through the catalogue with their folder's borders, and a click reaches bound operations.
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/assets/scene_file.h"
#include "engine/core/world.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"
#include "support/log_capture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Scene files bind events by the operation names given in Reflect, so those strings must match the
// ones in the fixture JSON. Each call leaves a trace, a count for Count and the received value for
// Switch, which lets the test tell a missing call from a repeated one.
class ClickCounter : public Component {
public:
    static void Reflect(Reflector<ClickCounter>& r) {
        r.Name("ClickCounter")
            .Operation("Count", &ClickCounter::Count)
            .Operation("Switch", &ClickCounter::Switch);
    }
    void Count() { ++clicks; }
    void Switch(bool on) { switches.push_back(on); }
    int clicks = 0;
    std::vector<bool> switches;
};

class UiSceneTest : public ::testing::Test {
protected:
    // Before the catalogue reads its index: the texture kind comes with the UI types.
    static bool Register() {
        RegisterUiTypes();
        RegisterType<ClickCounter>();
        ClearSpriteSetCache();
        Canvas::SetScreenSize(1000, 500);
        return true;
    }
    // This body runs before the members are destroyed, so the event system is reset while the
    // world and its objects still exist. The sprite cache outlives a single test, which is why it
    // is emptied here as well as in Register.
    ~UiSceneTest() override {
        EventSystem::Reset();
        ClearSpriteSetCache();
    }
    // Members are initialised in declaration order, so this one must stay above catalogue: its
    // initialiser runs Register before the catalogue's constructor does.
    bool _registered = Register();
    test::LogCapture log;
    World world;
    AssetCatalogue catalogue{VARNHOLT_TEST_DATA_DIR "/ui"};

    // Builds inline text with the fixture catalogue; returns the first fault ("" when built).
    std::string BuildText(const std::string& text) {
        Value doc;
        std::string error;
        if (!ParseJson(text, doc, error)) return "parse: " + error;
        std::vector<GameObject*> roots;
        // The scope stays open until the function returns and so covers the whole build, including
        // one that stops at a fault.
        World::ConstructionScope scope(world);
        BuildOptions options;
        options.catalogue = &catalogue;
        return BuildDocument(doc, "inline.json", world, options, roots, error) ? "" : error;
    }
};

TEST_F(UiSceneTest, AScreenFileBuildsLaysOutAndRoutesClicksToBoundOperations) {
    SceneInstance screen = catalogue.LoadScene("ClickScreen", LoadSceneMode::Additive, true);
    ASSERT_TRUE(screen.valid()) << (log.lines.empty() ? "" : log.lines[0].text);
    // One frame runs the layout; the rectangles and the scale factor below are read after it.
    world.Step(1 / 60.0f);
    GameObject* root = screen.scene->roots().front()->gameObject();

    auto* canvas = root->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 3);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);

    // Offsets (100, 50) and (−300, −150) inside the 1000 × 500 canvas.
    GameObject* panelObject = nullptr;
    // The panel is found by its CanvasGroup and not by child order, so siblings can be reordered
    // in the fixture.
    for (Transform* c : root->transform().children())
        if (c->gameObject()->GetComponent<CanvasGroup>()) panelObject = c->gameObject();
    ASSERT_NE(panelObject, nullptr);
    auto* panelRect = panelObject->GetComponent<RectTransform>();
    // The width is 1000 - 100 - 300 = 600 and the height 500 - 50 - 150 = 300. Canvas positions
    // count from the canvas centre: the panel spans x 100 to 700, so its middle is 400 - 500 =
    // -100, and y 50 to 350, which gives 200 - 250 = -50.
    EXPECT_FLOAT_EQ(panelRect->rect().width, 600);
    EXPECT_FLOAT_EQ(panelRect->rect().height, 300);
    EXPECT_FLOAT_EQ(panelRect->canvasPosition().x, -100);
    EXPECT_FLOAT_EQ(panelRect->canvasPosition().y, -50);

    // The sliced panel sprite carries its folder's borders and shares the folder's atlas.
    auto* panelImage = panelObject->GetComponent<ui::Image>();
    ASSERT_TRUE(panelImage->sprite());
    EXPECT_EQ(panelImage->type(), ImageType::Sliced);
    EXPECT_EQ(panelImage->sprite()->name, "Panel");
    EXPECT_FLOAT_EQ(panelImage->sprite()->width, 24);
    EXPECT_FLOAT_EQ(panelImage->sprite()->borderLeft, 6);
    EXPECT_FLOAT_EQ(panelImage->sprite()->borderBottom, 7);
    EXPECT_FLOAT_EQ(panelImage->sprite()->borderRight, 8);
    EXPECT_FLOAT_EQ(panelImage->sprite()->borderTop, 9);
    SpriteRef dot = ResolveSprite(catalogue, "Dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->texture, panelImage->sprite()->texture);
    EXPECT_FALSE(dot->hasBorder());

    // The layout group stacked the button (80 high) under a 10 unit padding.
    Transform& panelT = panelObject->transform();
    ASSERT_EQ(panelT.childCount(), 2);
    auto* buttonRect = panelT.GetChild(0)->gameObject()->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(buttonRect->rect().width, 600);
    // The panel's top edge is at -50 + 150 = 100. Taking off the padding and half the button's
    // height leaves a centre at y = 50, the point tapped below.
    EXPECT_NEAR(buttonRect->canvasPosition().y, 100 - 10 - 40, 1e-3);
    auto* label = buttonRect->transform().GetChild(0)->gameObject()->GetComponent<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->horizontalAlign(), HorizontalAlign::Center);
    ASSERT_NE(label->inlineSprites(), nullptr);
    EXPECT_TRUE(label->inlineSprites()->Find("Dot"));

    // The tick took its authored scale and rotation, and shows while the toggle is on.
    GameObject* toggleObject = panelT.GetChild(1)->gameObject();
    auto* toggle = toggleObject->GetComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn());
    GameObject* tick = toggleObject->transform().GetChild(0)->gameObject();
    EXPECT_FLOAT_EQ(tick->transform().localScale().x, 1.5f);
    EXPECT_NEAR(tick->transform().localRotation().eulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(tick->GetComponent<ui::Image>()->enabled());

    ClickCounter* counter = nullptr;
    for (Transform* c : root->transform().children())
        if (auto* cc = c->gameObject()->GetComponent<ClickCounter>()) counter = cc;
    ASSERT_NE(counter, nullptr);

    // Press and release each get their own frame, so the event system sees two separate states.
    // The point is given in canvas units from the centre and converted to pixels, because
    // SubmitPointer works in screen space.
    auto tap = [&](Vector2 canvasPoint) {
        Vector2 pixel = canvas->CanvasToScreen(canvasPoint);
        EventSystem::SubmitPointer(0, pixel, true);
        world.Step(1 / 60.0f);
        EventSystem::SubmitPointer(0, pixel, false);
        world.Step(1 / 60.0f);
    };
    tap({-100, 50});  // the button
    EXPECT_EQ(counter->clicks, 1);
    // The same click also reaches the panel's CanvasGroup, so one event drives bindings on two
    // different objects.
    EXPECT_FLOAT_EQ(panelObject->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    // The button's lower edge is at y = 10, so this point lies below it. The toggle starts on, so
    // a tap turns it off: Switch receives false, the tick is hidden and the button's count stays
    // at 1.
    tap({-100, -25});  // the toggle row
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(counter->switches, std::vector<bool>{false});
    EXPECT_FALSE(tick->GetComponent<ui::Image>()->enabled());
    // The panel covers x -400 to 200 and y -200 to 100, so this point misses it on both axes.
    tap({400, 200});  // outside the panel: the backdrop does not catch touches
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(counter->switches.size(), 1u);
    catalogue.UnloadScene(screen);
}

// The first string is the JSON of one component, pasted into a document with a single object. The
// second is a fragment that the error must contain, not the full message.
struct Fault {
    const char* components;
    const char* expected;
};

class UiSceneFaults : public UiSceneTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(UiSceneFaults, AreReportedWithTheirPlace) {
    std::string doc = std::string(R"({ "objects": [ { "id": "a", "components": [ )") +
                      GetParam().components + "] } ] }";
    std::string error = BuildText(doc);
    // BuildText returns an empty string on success, in which no fragment can be found, so a
    // document that builds by mistake fails here too.
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    world.Step(1 / 60.0f);  // the half-built objects go at the end of the frame
    EXPECT_TRUE(world.activeScene()->roots().empty());
}

// The rows cover addresses that are missing or name another kind of asset, an enumeration value
// that does not exist, values of the wrong JSON type or length, and a reference to an id that no
// object in the document carries.
INSTANTIATE_TEST_SUITE_P(
    Table, UiSceneFaults,
    ::testing::Values(
        Fault{R"({ "type": "Image", "sprite": "Nowhere" })", "/components/0/sprite"},
        Fault{R"({ "type": "Image", "sprite": "UiTestSprites" })", "not a texture"},
        Fault{R"({ "type": "RawImage", "texture": "ClickScreen" })", "not a catalogued texture"},
        Fault{R"({ "type": "Image", "imageType": "Tiled" })", "unknown enumeration value 'Tiled'"},
        Fault{R"({ "type": "Text", "horizontalAlignment": 2 })", "horizontalAlignment"},
        Fault{R"({ "type": "RectTransform", "offsetMin": [1] })", "offsetMin"},
        Fault{R"({ "type": "ScrollRect", "content": "nobody" })", "nobody"},
        Fault{R"({ "type": "Button", "onClick": 1 })", "onClick"}));

}  // namespace
