/*
 * Builds one fixed sample screen: a canvas with a backdrop, a gold counter and a panel holding
 * text, buttons, a bar, a toggle and a scrolling list. Each element is made in two steps, first a
 * placed node under its parent, then a graphic or control added to that node, so a parent has to
 * exist before its children. Sprites are looked up by name in one shared set, which is also given
 * to the font for the icons inside the text. The caller gets back a struct of plain pointers to
 * the parts it may want to drive or inspect.
 */
#include "engine/ui/showcase.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui_tweens.h"

namespace engine::ui {

namespace {

struct Builder {
    World& world;
    std::shared_ptr<SpriteSet> sprites;
    std::shared_ptr<Font> font;

    // The default pivot is the node's centre. Nodes placed from a corner pass that corner as pivot
    // too, so `pos` is then the distance between the two corners, with y growing upwards. Where
    // the anchors span the parent, `size` is the difference from the parent's size, which is why
    // many values are negative.
    RectTransform* Node(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pos, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = CreateUiObject(world, name, parent);
        auto* rt = go->GetComponent<RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // A name missing from the set makes Find return null, and that null is what the image gets.
    // Raycasting keeps its default here, unlike in Icon and Label, because these images form the
    // bodies of panels and buttons.
    Image* Sliced(RectTransform* rt, const char* sprite, Color color = Color::white()) {
        Image* img = rt->gameObject()->AddComponent<Image>();
        img->SetSprite(sprites->Find(sprite));
        img->SetType(ImageType::Sliced);
        img->SetColor(color);
        return img;
    }
    // Takes no touches, so an icon lying on a button doesn't get in the way of the button below
    // it.
    Image* Icon(RectTransform* rt, const char* sprite) {
        Image* img = rt->gameObject()->AddComponent<Image>();
        img->SetSprite(sprites->Find(sprite));
        img->SetPreserveAspect(true);
        img->SetRaycastTarget(false);
        return img;
    }
    // Returns the component so that callers can chain an outline or keep the pointer.
    Text* Label(RectTransform* rt, const std::string& text, float size, Color color,
                HorizontalAlign h = HorizontalAlign::Left,
                VerticalAlign v = VerticalAlign::Middle) {
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->SetFont(font);
        t->SetText(text);
        t->SetFontSize(size);
        t->SetColor(color);
        t->SetAlignment(h, v);
        t->SetRaycastTarget(false);
        return t;
    }
};

const Color kInk = Color::FromBytes(0x48, 0x37, 0x38);
const Color kOutline = Color::FromBytes(0x1a, 0x12, 0x0c);

// The colour changes only from row to row, so four columns are enough for a texture that is
// stretched over the whole screen.
std::shared_ptr<engine::Image> SeaGradient() {
    auto img = std::make_shared<engine::Image>(4, 128);
    for (int y = 0; y < 128; ++y) {
        // Dividing by 127, the last row's index, makes row 0 exactly the first colour and row 127
        // exactly the second.
        float t = y / 127.0f;
        Color top = Color::FromBytes(0x2b, 0x9f, 0xc4), bottom = Color::FromBytes(0x0f, 0x33, 0x66);
        Color c = Color::Lerp(top, bottom, t);
        for (int x = 0; x < 4; ++x) img->SetPixel(x, y, c);
    }
    return img;
}

}  // namespace

std::unique_ptr<UiShowcase> BuildUiShowcase(World& world, std::shared_ptr<SpriteSet> sprites,
                                            std::shared_ptr<Font> font) {
    // The struct only points at components that live in the world; destroying it removes nothing
    // from the screen.
    auto show = std::make_unique<UiShowcase>();
    // The builder calls Find on this pointer without checking it, so a missing set becomes an
    // empty one and every lookup gives null.
    if (!sprites) sprites = std::make_shared<SpriteSet>();
    // Text without a set of its own asks its font, so this is what resolves the sprite tags in the
    // labels below. It changes the caller's font: other text using that font sees this set as
    // well.
    if (font) font->SetSpriteSet(sprites);
    Builder b{world, sprites, font};
    GameObject* root = world.CreateGameObject("UiShowcase");
    show->canvas = root->AddComponent<Canvas>();
    Transform* top = &root->transform();

    // Sea-coloured backdrop.
    RectTransform* bg = b.Node("Background", top, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RawImage* sea = bg->gameObject()->AddComponent<RawImage>();
    sea->SetTexture(SeaGradient());
    sea->SetRaycastTarget(false);

    // Gold counter, top left, as the player's top bar shows it.
    RectTransform* gold = b.Node("Gold", top, {0, 1}, {0, 1}, {60, -50}, {340, 84}, {0, 1});
    b.Sliced(gold, "BarTrack", Color(1, 1, 1, 0.9f));
    b.Icon(b.Node("Icon", &gold->transform(), {0, 0.5f}, {0, 0.5f}, {-6, 0}, {104, 104}),
           "IconCurrencyGoldMedium");
    // The label is 340 - 110 = 230 wide and its centre is moved 40 to the right, so it covers 95
    // to 325 of the bar and stays clear of the icon, which ends at 46.
    b.Label(b.Node("Amount", &gold->transform(), {0, 0}, {1, 1}, {40, 2}, {-110, 0}), "12,450", 48,
            Color::white(), HorizontalAlign::Center)
        ->SetOutline(kOutline, 3);

    // The panel.
    RectTransform* shadow =
        b.Node("PanelShadow", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -52}, {1330, 850});
    // The shadow is 50 larger than the panel both ways and its centre is 22 lower, so it shows 25
    // at each side, 47 below and only 3 above. Move or resize the two together.
    b.Sliced(shadow, "PanelShadow", Color(1, 1, 1, 0.8f))->SetRaycastTarget(false);
    RectTransform* panel = b.Node("Panel", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {1280, 800});
    b.Sliced(panel, "PanelCream");
    Transform* p = &panel->transform();

    // The centre lies 40 above the panel's top edge, so of the 120 units of height 100 stick out
    // above the panel and 20 overlap it.
    RectTransform* header = b.Node("Header", p, {0.5f, 1}, {0.5f, 1}, {0, 40}, {720, 120});
    b.Sliced(header, "PanelNavy");
    RectTransform* titleRt =
        b.Node("Title", &header->transform(), {0, 0}, {1, 1}, {0, 4}, {-40, 0});
    show->title = b.Label(titleRt, "Harbour Shipyard", 64, Color::white(), HorizontalAlign::Center);
    show->title->SetOutline(kOutline, 4);
    // 64 is tried first; a longer title shrinks towards 30 until it fits the node.
    show->title->SetAutoSize(true, 30, 64);
    // Starts at zero size, so the header can't be seen until the tween runs. OutBack overshoots
    // the full size a little before settling on it.
    header->transform().SetLocalScale({0, 0, 1});
    Scale(header->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack).SetRealTime();

    RectTransform* close = b.Node("CloseButton", p, {1, 1}, {1, 1}, {-8, -6}, {112, 116});
    b.Sliced(close, "ButtonRed");
    close->gameObject()->AddComponent<Button>()->SetPressedScale(0.93f);
    b.Icon(b.Node("Cross", &close->transform(), {0, 0}, {1, 1}, {0, 5}, {-20, -24}), "Cross");

    // Left column: the ship, its description, the hull bar, the upgrade button.
    RectTransform* shipName = b.Node("ShipName", p, {0, 1}, {0, 1}, {70, -90}, {560, 70}, {0, 1});
    // Colour and size tags are kept on separate stacks, and each closing tag returns to the value
    // before it. The icon comes before the size tag and so scales with 56, not 34.
    b.Label(shipName,
            "<sprite name=IconUnitUpgrade> Sloop <size=34><color=#8a6d3b>Level 3</color></size>",
            56, kInk);
    RectTransform* bodyRt = b.Node("Body", p, {0, 1}, {0, 1}, {70, -180}, {570, 200}, {0, 1});
    show->body =
        b.Label(bodyRt,
                "Upgrade your <color=#2f9e2a>Sloop</color> to sail faster and hit harder. "
                "The next level costs <color=#c56a0c>500</color> <sprite name=IconCurrencyGold> "
                "and needs reputation <sprite name=IconReputation> <size=40>5</size>.",
                34, kInk, HorizontalAlign::Left, VerticalAlign::Top);
    // Measured in ems and added to every line: 3.4 units on a line of size 34, and 4 on a line
    // holding the size 40 digit.
    show->body->SetLineSpacing(0.1f);

    RectTransform* hullLabel =
        b.Node("HullLabel", p, {0, 1}, {0, 1}, {70, -420}, {400, 50}, {0, 1});
    b.Label(hullLabel, "<sprite name=IconStats> Hull strength", 34, kInk);
    RectTransform* track = b.Node("HullBar", p, {0, 1}, {0, 1}, {70, -480}, {560, 64}, {0, 1});
    b.Sliced(track, "BarTrack");
    // 16 less than the track both ways leaves a rim of 8 all round: 544 by 48 inside 560 by 64.
    RectTransform* fillRt = b.Node("Fill", &track->transform(), {0, 0}, {1, 1}, {0, 0}, {-16, -16});
    show->fill = b.Sliced(fillRt, "BarFill", Color::FromBytes(0x5c, 0xd6, 0x3a));
    show->fill->SetFillMethod(FillMethod::Horizontal);
    show->fill->SetFillAmount(0);
    // The label below is fixed text and doesn't follow the bar, so change this target and "65 /
    // 100" together.
    FillTo(*show->fill, 0.65f, 1.0f).SetRealTime();
    show->fillText = b.Label(b.Node("Value", &track->transform(), {0, 0}, {1, 1}, {0, 2}, {0, 0}),
                             "65 / 100", 34, Color::white(), HorizontalAlign::Center);
    show->fillText->SetOutline(kOutline, 3);

    RectTransform* button =
        b.Node("UpgradeButton", p, {0, 0}, {0, 0}, {70, 60}, {380, 124}, {0, 0});
    b.Sliced(button, "ButtonGreen");
    show->upgradeButton = button->gameObject()->AddComponent<Button>();
    show->upgradeButton->SetPressedScale(0.93f);
    // The handler keeps a plain pointer, as the unique_ptr itself is returned to the caller.
    // Moving that unique_ptr leaves the address unchanged, but the struct has to stay alive for as
    // long as the button can be clicked.
    UiShowcase* raw = show.get();
    show->upgradeButton->onClick.Subscribe([raw] { ++raw->clicks; });
    b.Label(b.Node("Text", &button->transform(), {0, 0}, {1, 1}, {0, 6}, {-24, -10}),
            "<sprite name=IconUpArrow> 500 <sprite name=IconCurrencyGold>", 48, Color::white(),
            HorizontalAlign::Center)
        ->SetOutline(Color::FromBytes(0x12, 0x3d, 0x0f), 3);

    // Starts 25 after the upgrade button (70 + 380 + 25 = 475) and ends at 630, in line with the
    // right end of the hull bar.
    RectTransform* locked =
        b.Node("LockedButton", p, {0, 0}, {0, 0}, {475, 60}, {155, 124}, {0, 0});
    b.Sliced(locked, "ButtonGrey");
    Button* lockedButton = locked->gameObject()->AddComponent<Button>();
    lockedButton->SetInteractable(false);
    b.Label(b.Node("Text", &locked->transform(), {0, 0}, {1, 1}, {0, 6}, {0, -10}),
            "<sprite name=IconPadlock>", 56, Color::white(), HorizontalAlign::Center);

    // Right column: a scrolling list of crew upgrades with a toggle above it.
    RectTransform* toggleRt =
        b.Node("AutoRepair", p, {1, 1}, {1, 1}, {-70, -90}, {440, 70}, {1, 1});
    toggleRt->gameObject()->AddComponent<EmptyGraphic>();  // the whole row takes the touch
    show->toggle = toggleRt->gameObject()->AddComponent<Toggle>();
    // Covers the left 350 of the row's 440 units, leaving the last 90 for the box of 70 and a gap.
    b.Label(b.Node("Label", &toggleRt->transform(), {0, 0}, {1, 1}, {-45, 0}, {-90, 0}),
            "Auto repair", 36, kInk, HorizontalAlign::Left);
    RectTransform* box =
        b.Node("Box", &toggleRt->transform(), {1, 0.5f}, {1, 0.5f}, {0, 0}, {70, 70}, {1, 0.5f});
    b.Sliced(box, "ToggleBox");
    RectTransform* tick = b.Node("Tick", &box->transform(), {0, 0}, {1, 1}, {2, 4}, {6, 6});
    show->toggle->SetCheckmark(b.Icon(tick, "Tick"));
    show->toggle->SetIsOn(true);

    RectTransform* view = b.Node("List", p, {1, 1}, {1, 1}, {-70, -180}, {540, 560}, {1, 1});
    b.Sliced(view, "BarTrack", Color(1, 1, 1, 0.22f));
    view->gameObject()->AddComponent<RectMask2D>();
    show->list = view->gameObject()->AddComponent<ScrollRect>();
    // Anchored to the top edge with its pivot there, so it grows downwards. The height of 100 is
    // only a starting value, since the layout group fits it to the rows.
    RectTransform* content =
        b.Node("Content", &view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->paddingLeft = layout->paddingRight = 14;
    layout->paddingTop = layout->paddingBottom = 14;
    layout->spacing = 12;
    // Seven rows of 104, six gaps of 12 and two paddings of 14 make 828, more than the 560 of the
    // view, so there is something to scroll.
    layout->fitHeightToChildren = true;
    show->list->SetContent(content);
    struct Row {
        const char* icon;
        const char* name;
        const char* value;
    } rows[] = {{"IconStats", "Speed", "<color=#2f9e2a>12.5</color> knots"},
                {"IconUnitUpgrade", "Health", "<color=#c0392b>340</color> hp"},
                {"IconCurrencyGold", "Plunder", "+<color=#c56a0c>15%</color> gold"},
                {"IconReputation", "Renown", "<size=30>Level</size> 5"},
                {"IconPadlock", "Broadside", "<sprite name=IconPadlock> 8"},
                {"IconUpArrow", "Boost ram", "<color=#2f84e4>2.0</color> s"},
                {"IconStats", "Reload", "<color=#2f9e2a>1.4</color> s"}};
    for (const Row& r : rows) {
        // Only the height is given here; zero width and position leave both to the layout group.
        RectTransform* row =
            b.Node(r.name, &content->transform(), {0, 1}, {0, 1}, {0, 0}, {0, 104});
        b.Sliced(row, "RowLight");
        row->gameObject()->AddComponent<Button>()->SetPressedScale(0.97f);
        b.Icon(
            b.Node("Icon", &row->transform(), {0, 0.5f}, {0, 0.5f}, {18, 0}, {76, 76}, {0, 0.5f}),
            r.icon);
        // Name and value cover the same strip, from 110 to 20 short of the row's right edge, one
        // from the left pivot and one from the right. Their opposite alignment keeps them apart,
        // so long texts in both would meet.
        b.Label(b.Node("Name", &row->transform(), {0, 0}, {1, 1}, {110, 0}, {-130, 0}, {0, 0.5f}),
                r.name, 34, kInk);
        b.Label(b.Node("Value", &row->transform(), {0, 0}, {1, 1}, {-20, 0}, {-130, 0}, {1, 0.5f}),
                r.value, 28, kInk, HorizontalAlign::Right);
    }
    return show;
}

}  // namespace engine::ui
