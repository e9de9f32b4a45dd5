/*
 * Follows text from markup to glyphs: parsing turns a string into a flat list of items with their
 * own colour and size, layout places those items on lines, and the text component turns them into
 * quads. The parser tests compare a printable form of the items, the layout tests compare lines
 * and widths measured with the default font, and the last tests look at index counts and the
 * pixels of the glyph atlas. Widths are measured rather than written down, so most expectations do
 * not depend on exact font metrics.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Kind = RichItem::Kind;

// Shows a sprite as its name in brackets and a line break as a bar. Other codepoints are cut to
// one char, so the result is readable for ASCII input only.
std::string Plain(const std::vector<RichItem>& items) {
    std::string s;
    for (const RichItem& it : items)
        s += it.kind == Kind::Sprite    ? std::string("[") + it.sprite + "]"
             : it.kind == Kind::Newline ? std::string("|")
                                        : std::string(1, static_cast<char>(it.codepoint));
    return s;
}

TEST(RichText, TagsSetColourSizeAndInlineSprites) {
    Color base(0.1f, 0.2f, 0.3f, 1);
    auto items = ParseRichText(
        "<color=#ff0000>Re<size=60>d</size></color> <sprite name=IconPadlock><size=50%>x", base,
        40);
    // Tags leave no items behind: indices 0 to 2 are the letters of Red, 3 the space, 4 the sprite
    // and 5 the x.
    EXPECT_EQ(Plain(items), "Red [IconPadlock]x");
    EXPECT_EQ(items[0].color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(items[0].size, 40);
    EXPECT_FLOAT_EQ(items[2].size, 60);
    EXPECT_EQ(items[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(items[3].color, base);  // after </color>
    EXPECT_EQ(items[4].kind, Kind::Sprite);
    EXPECT_FLOAT_EQ(items[4].size, 40);
    // A percentage is taken of the base size: 50% of 40.
    EXPECT_FLOAT_EQ(items[5].size, 20);
}

TEST(RichText, QuotedValuesAlphaAndLineBreaks) {
    auto items = ParseRichText("<sprite name=\"IconUpArrow\"> <color=#48373880>a</color>\nb<br>c",
                               Color::white(), 10);
    EXPECT_EQ(Plain(items), "[IconUpArrow] a|b|c");
    // The last two of eight hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(items[2].color.a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(items[3].kind, Kind::Newline);
}

// A tag with an unknown name or an unreadable value is kept as text, whereas a closing tag without
// an opening one is swallowed and bold is recognised but adds no item.
TEST(RichText, UnknownOrBrokenTagsStayLiteral) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<foo>x", "<foo>x"},
        {"a < b", "a < b"},
        {"<color=#zz>q", "<color=#zz>q"},
        {"<size=big>q", "<size=big>q"},
        {"</size></color>ok", "ok"},
        {"<b>bold</b>", "bold"},
    };
    for (const Case& c : cases) EXPECT_EQ(Plain(ParseRichText(c.in, Color::white(), 10)), c.out);
    // The last argument turns tag parsing off, so even a valid tag comes out as text.
    auto plain = ParseRichText("<color=#ff0000>x", Color::white(), 10, false);
    EXPECT_EQ(Plain(plain), "<color=#ff0000>x");
}

TEST(RichText, Utf8DecodesAndBadBytesBecomeReplacement) {
    // Two bytes give é, three give the euro sign, and 0xFF, which cannot occur in UTF-8, costs one
    // replacement item without swallowing the character after it.
    auto items = ParseRichText("\xc3\xa9\xe2\x82\xac\xff!", Color::white(), 10);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].codepoint, 0xE9u);
    EXPECT_EQ(items[1].codepoint, 0x20ACu);
    EXPECT_EQ(items[2].codepoint, 0xFFFDu);
    EXPECT_EQ(items[3].codepoint, static_cast<uint32_t>('!'));
}

// A line is a range in the placed list, and each placed entry points back to its item, so both
// indirections are needed to recover the text.
std::vector<std::string> Lines(const std::vector<RichItem>& items, const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (int k = line.first; k < line.first + line.count; ++k)
            s += static_cast<char>(items[layout.placed[k].item].codepoint);
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, BreaksAtSpacesThenInsideOverlongWords) {
    std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font) << "the display font (fonts-dejavu-core) is missing";
    auto items = ParseRichText("aaa bbb ccc", Color::white(), 20);
    TextLayoutSettings one{0, false, 0, 1};
    TextLayout single = LayoutRichText(items, *font, nullptr, one);
    ASSERT_EQ(single.lines.size(), 1u);
    auto twoWords = ParseRichText("aaa bbb", Color::white(), 20);
    float twoWordsWidth = LayoutRichText(twoWords, *font, nullptr, one).width;

    // One unit more than the first two words need, so the third word has to wrap.
    TextLayoutSettings wrap{twoWordsWidth + 1, true, 0, 1};
    TextLayout wrapped = LayoutRichText(items, *font, nullptr, wrap);
    EXPECT_EQ(Lines(items, wrapped), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_NEAR(wrapped.lines[0].width, twoWordsWidth, 1e-3);  // the break's space is not counted
    // Canvas y runs up, so a lower line has the smaller baseline.
    EXPECT_LT(wrapped.lines[1].baseline, wrapped.lines[0].baseline);

    auto longWord = ParseRichText("abcdefghij", Color::white(), 20);
    // The word has no space to break at, so it can only meet this width by being split between
    // letters.
    TextLayoutSettings narrow{single.width / 3, true, 0, 1};
    TextLayout broken = LayoutRichText(longWord, *font, nullptr, narrow);
    EXPECT_GT(broken.lines.size(), 2u);
    for (const TextLine& line : broken.lines) EXPECT_LE(line.width, narrow.width + 1e-3);

    auto forced = ParseRichText("a\n\nb", Color::white(), 20);
    TextLayout three = LayoutRichText(forced, *font, nullptr, wrap);
    // Two breaks in a row keep an empty line between them.
    EXPECT_EQ(Lines(forced, three), (std::vector<std::string>{"a", "", "b"}));
}

TEST(TextLayout, InlineSpritesTakeRoomByAspect) {
    std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font);
    SpriteSet sprites;
    auto wide = std::make_shared<Sprite>();
    wide->name = "Wide";
    wide->texture = std::make_shared<engine::Image>(4, 2);
    wide->width = 40;
    wide->height = 20;
    sprites.Add(wide);
    auto items = ParseRichText("<sprite name=Wide><sprite name=Missing>", Color::white(), 10);
    TextLayout l = LayoutRichText(items, *font, &sprites, {0, false, 0, 1});
    // The sprite is 40 ÷ 20 = 2 times as wide as high, so at size 10 it takes 10 × 2.26 = 22.6
    // units. An unknown sprite keeps its entry but takes no width.
    EXPECT_NEAR(l.placed[0].width, 10 * (1.1f * 2 + 0.06f), 1e-3);
    EXPECT_FLOAT_EQ(l.placed[1].width, 0);
}

TEST(TextComponent, AutoSizeFitsTheRectangle) {
    uitest::UiWorld ui;
    RectTransform* rt = ui.Rect("t", ui.root(), {0, 0}, {300, 60});
    Text* text = rt->gameObject()->AddComponent<Text>();
    ASSERT_TRUE(text->font());
    text->SetText("A rather long line of text that cannot fit at the largest size");
    text->SetAutoSize(true, 8, 80);
    // Asking for the preferred size resolves the automatic font size, so it comes before the size
    // is read, here and again after the rectangle grows.
    Vector2 size = text->preferredSize();
    EXPECT_LT(text->resolvedFontSize(), 80);
    EXPECT_GE(text->resolvedFontSize(), 8);
    EXPECT_LE(size.y, 60 + 1e-3);
    EXPECT_LE(size.x, 300 + 1e-3);
    rt->SetSizeDelta({3000, 2000});
    text->preferredSize();
    EXPECT_FLOAT_EQ(text->resolvedFontSize(), 80);
}

TEST(TextComponent, OutlineAndVisibleCharactersChangeTheGlyphCount) {
    uitest::UiWorld ui;
    RectTransform* rt = ui.Rect("t", ui.root(), {0, 0}, {600, 100});
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->SetText("Hi there");
    // Each glyph is one quad of six indices, so the index count gives the number of glyph quads.
    auto quads = [&] {
        ui.canvas->UpdateLayout();
        CanvasDrawList list;
        ui.canvas->BuildDrawList(list);
        return list.indices.size() / 6;
    };
    EXPECT_EQ(quads(), 7u);  // the space has no glyph
    text->SetOutline(Color::black(), 2);
    EXPECT_EQ(quads(), 14u);  // each glyph's grown copy under it
    text->SetOutline(Color::black(), 0);
    // The limit counts the space as a character although it draws nothing, so four characters give
    // three quads.
    text->SetMaxVisibleCharacters(4);  // "Hi t"
    EXPECT_EQ(quads(), 3u);
}

TEST(FontOutline, TheGrownGlyphCoversTheRimAroundTheFill) {
    auto font = Font::Default();
    ASSERT_TRUE(font);
    // This is a copy, so it keeps its values whatever baking the outline does to the stored
    // glyphs.
    const Font::Glyph fill = font->GetGlyph('I', 40);
    const Font::Glyph& outline = font->GetOutlineGlyph('I', 40, 3);
    ASSERT_GT(fill.atlasW, 0);
    // A rim of 3 pixels on both sides adds 6 to each dimension.
    EXPECT_EQ(outline.atlasW, fill.atlasW + 6);
    EXPECT_EQ(outline.atlasH, fill.atlasH + 6);
    EXPECT_FLOAT_EQ(outline.x0, fill.x0 - 3);
    EXPECT_FLOAT_EQ(outline.y1, fill.y1 + 3);
    // Comparing addresses shows that a repeated request returns the stored glyph.
    EXPECT_EQ(&font->GetOutlineGlyph('I', 40, 3), &outline);  // baked once
    const engine::Image& atlas = *font->atlas();
    // Reads the alpha byte, the last of four per pixel, at a position relative to the glyph's own
    // corner in the atlas.
    auto alpha = [&](const Font::Glyph& g, int x, int y) {
        return atlas
            .pixels()[(static_cast<size_t>(g.atlasY + y) * atlas.width() + g.atlasX + x) * 4 + 3];
    };
    // The bar of an I is solid across its middle row; two pixels left of it lies only the rim.
    int row = fill.atlasH / 2, left = 0;
    while (left < fill.atlasW && alpha(fill, left, row) < 128) ++left;
    // The scan must have found a solid pixel, or the offsets below would be measured from nothing.
    ASSERT_LT(left, fill.atlasW);
    // The rim shifts the fill by 3 in both directions, so fill column left sits at left + 3, and
    // two pixels before it is still within the rim of 3.
    EXPECT_EQ(alpha(outline, left + 3 - 2, row + 3), 255);
    // The fill's box starts at (3, 3), about 4.2 pixels from this corner and so beyond a round
    // growth of 3.
    EXPECT_EQ(alpha(outline, 0, 0), 0);  // the corners stay clear: the growth is round
}

}  // namespace
