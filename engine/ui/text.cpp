// Sections: Parsing, Layout, Component.
#include "engine/ui/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/ui/canvas.h"
#include "engine/ui/catalogue_sprites.h"

namespace engine::ui {

// [SECTION] Parsing

namespace {
// One code point from UTF-8; malformed bytes come out as U+FFFD, one byte at a time.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    // `i` has to be inside the text on entry, and it moves on by at least one byte, so a caller's
    // loop always ends.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // The lead byte's high bits give the number of bytes that follow; a stray continuation byte
    // gives -1.
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: five bits with one following byte, four with two,
    // three with three. For the bytes C3 A9 this gives 3, and the loop makes (3 << 6) | 0x29 =
    // 0xE9.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 0x2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// Strips outer whitespace first and then one pair of matching quotes; spaces inside the quotes
// stay.
std::string_view Trim(std::string_view v) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// Accepts '#' with six or eight digits, or one of the lower-case names below. A false result makes
// the parser show the tag as text.
bool ParseColor(std::string_view value, Color& out) {
    std::string v(Trim(value));
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        return Color::TryParseHtml(v.c_str(), out);
    }
    static const std::pair<const char*, Color> kNames[] = {
        {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
        {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()}};
    for (auto& [name, c] : kNames)
        if (v == name) {
            out = c;
            return true;
        }
    return false;
}

// strtof needs a terminated string, hence the copy. The whole value has to be used up, so "12px"
// fails, as do negative and infinite values; zero passes. `out` may be overwritten even on
// failure.
bool ParseNumber(std::string_view value, float& out) {
    std::string v(Trim(value));
    if (v.empty()) return false;
    char* end = nullptr;
    out = std::strtof(v.c_str(), &end);
    return end == v.c_str() + v.size() && std::isfinite(out) && out >= 0;
}
}  // namespace

// Walks the text once and gives each item the colour and size in force at that point, so layout
// and drawing never see a tag. The first entry of each stack is the base value and is never
// popped, which keeps back() valid.
std::vector<RichItem> ParseRichText(std::string_view text, Color baseColor, float baseSize,
                                    bool rich) {
    std::vector<RichItem> out;
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{baseSize};
    auto push = [&](RichItem::Kind kind, uint32_t cp, std::string sprite = {}) {
        out.push_back({kind, cp, std::move(sprite), colors.back(), sizes.back()});
    };
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // Without a closing '>' the '<' is an ordinary character.
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                // The name ends at the first '=' or space: "size=34" gives "size" and "sprite
                // name=X" gives "sprite".
                std::string_view name = tag.substr(0, tag.find_first_of("= "));
                std::string_view value;
                if (size_t eq = tag.find('='); eq != std::string_view::npos)
                    value = tag.substr(eq + 1);
                bool known = true;
                Color c;
                float f = 0;
                // A colour that can't be parsed fails this test, matches no later branch and ends
                // up as unknown.
                if (name == "color" && ParseColor(value, c)) {
                    colors.push_back(c);
                } else if (name == "/color") {
                    // A surplus closing tag changes nothing but is still removed from the text.
                    if (colors.size() > 1) colors.pop_back();
                } else if (name == "size" && !value.empty()) {
                    std::string_view v = Trim(value);
                    bool percent = !v.empty() && v.back() == '%';
                    if (percent) v.remove_suffix(1);
                    known = ParseNumber(v, f);
                    // A percentage applies to the size in force, so it compounds: at 40, a 50% tag
                    // gives 20, and another inside it gives 10.
                    if (known) sizes.push_back(percent ? sizes.back() * f / 100.0f : f);
                } else if (name == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (name == "sprite" && tag.find("name=") != std::string_view::npos) {
                    // The sprite name runs to the next space or the end of the tag, so it can't
                    // contain spaces.
                    std::string_view v = tag.substr(tag.find("name=") + 5);
                    v = v.substr(0, v.find(' '));
                    push(RichItem::Kind::Sprite, 0, std::string(Trim(v)));
                } else if (name == "br") {
                    push(RichItem::Kind::Newline, '\n');
                } else if (name == "b" || name == "/b" || name == "i" || name == "/i") {
                } else {
                    known = false;
                }
                // Bold and italic tags stay known through their empty branch: they vanish from the
                // text without changing the style.
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unknown tag also arrives here. Only its '<' is taken now, and the rest follows as
        // plain characters, so the reader sees the tag as typed.
        uint32_t cp = DecodeUtf8(text, i);
        // Dropping '\r' turns a "\r\n" pair into a single line break.
        if (cp == '\r') continue;
        push(cp == '\n' ? RichItem::Kind::Newline : RichItem::Kind::Glyph, cp);
    }
    return out;
}

// [SECTION] Layout

namespace {
constexpr float kSpriteHeight = 1.1f;  // ems
constexpr float kSpriteDrop = 0.18f;   // below the baseline, ems
constexpr float kSpriteGap = 0.06f;    // ems after an inline sprite

// Layout and drawing both go through this rounding, so glyphs are measured at the very size they
// are baked at. The minimum of 1 covers tiny and zero sizes.
int PixelSize(float size, float ppu) {
    return std::max(1, static_cast<int>(std::lround(size * ppu)));
}
bool IsSpace(const RichItem& it) {
    return it.kind == RichItem::Kind::Glyph && (it.codepoint == ' ' || it.codepoint == '\t');
}
}  // namespace

// Works in three passes: measure each item's advance, split the items into lines, then place them.
// Positions are in canvas units with the top of the text at 0 and y falling, so baselines are
// negative.
TextLayout LayoutRichText(const std::vector<RichItem>& items, Font& font, const SpriteSet* sprites,
                          const TextLayoutSettings& s) {
    TextLayout layout;
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    size_t n = items.size();
    std::vector<float> adv(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const RichItem& it = items[i];
        if (it.kind == RichItem::Kind::Glyph) {
            int px = PixelSize(it.size, ppu);
            uint32_t cp = it.codepoint == '\t' ? ' ' : it.codepoint;
            // Measured in pixels and divided back into units, so widths match the glyphs really
            // drawn. A tab is as wide as four spaces.
            adv[i] = font.GetAdvance(cp, static_cast<float>(px)) / ppu *
                     (it.codepoint == '\t' ? 4.0f : 1.0f);
            // Kerning is added to the previous glyph's advance, which moves this glyph and counts
            // towards the line width. It applies only between neighbouring glyphs of the same
            // size.
            if (i > 0 && items[i - 1].kind == RichItem::Kind::Glyph && items[i - 1].size == it.size)
                adv[i - 1] +=
                    font.Kerning(items[i - 1].codepoint, cp, static_cast<float>(px)) / ppu;
        } else if (it.kind == RichItem::Kind::Sprite) {
            // An unknown sprite keeps an advance of zero. A sprite twice as wide as it is high
            // takes 40 * (1.1 * 2 + 0.06) = 90.4 units at size 40.
            SpriteRef sp = sprites ? sprites->Find(it.sprite) : nullptr;
            if (sp && sp->height > 0)
                adv[i] = it.size * (kSpriteHeight * sp->width / sp->height + kSpriteGap);
        }
    }
    // Greedy breaking: [start, end) ranges of items per line.
    std::vector<std::pair<size_t, size_t>> ranges;
    size_t start = 0;
    float width = 0;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < n; ++i) {
        // The newline belongs to neither line, so a text ending in one gets an empty last line.
        if (items[i].kind == RichItem::Kind::Newline) {
            ranges.push_back({start, i});
            start = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // The small tolerance stops rounding from breaking a line that just fits. `i > start`
        // leaves at least one item on each line, even one wider than the box, and a space may hang
        // over the edge without causing a break.
        if (s.wrap && s.width > 0 && width + adv[i] > s.width + 1e-3f && i > start &&
            !IsSpace(items[i])) {
            // Breaks at the last space, which is left out of both lines, and adds up the part of
            // the word already passed. With advances of 10 and a width of 80, "aaaa bbbb"
            // overflows at its last letter: the first line ends before the space, and the new one
            // starts with 30 for the three letters already read.
            if (lastSpace != SIZE_MAX && lastSpace >= start) {
                ranges.push_back({start, lastSpace});
                start = lastSpace + 1;
                width = 0;
                for (size_t k = start; k < i; ++k) width += adv[k];
            } else {
                // A word longer than the line is split right before the item that doesn't fit.
                ranges.push_back({start, i});
                start = i;
                width = 0;
            }
            lastSpace = SIZE_MAX;
        }
        if (IsSpace(items[i])) lastSpace = i;
        width += adv[i];
    }
    // Always added, so even an empty text has one line.
    ranges.push_back({start, n});

    float top = 0;
    for (auto [a, b] : ranges) {
        float maxSize = 0;
        for (size_t k = a; k < b; ++k) maxSize = std::max(maxSize, items[k].size);
        if (maxSize == 0) {  // an empty line takes the size of the newline that ended it
            // After a trailing newline the last line has no newline of its own and takes the size
            // of the one before it. With no items at all the size is 0.
            size_t k = b < n ? b : (a > 0 ? a - 1 : 0);
            maxSize = n > 0 ? items[std::min(k, n - 1)].size : 0;
        }
        TextLine line;
        line.first = static_cast<int>(layout.placed.size());
        line.top = top;
        // Ascent and descent are per em and the descent is negative, as the subtraction in the
        // height below shows. The largest item on the line sets both values.
        line.baseline = top - font.ascent() * maxSize;
        line.height = (font.ascent() - font.descent() + font.lineGap() + s.lineSpacing) * maxSize;
        float x = 0, visibleWidth = 0;
        for (size_t k = a; k < b; ++k) {
            layout.placed.push_back({static_cast<int>(k), x, line.baseline, adv[k]});
            x += adv[k];
            // Trailing spaces don't count towards the width, so centred and right-aligned lines
            // are placed by what can be seen.
            if (!IsSpace(items[k])) visibleWidth = x;
        }
        line.count = static_cast<int>(layout.placed.size()) - line.first;
        line.width = visibleWidth;
        layout.width = std::max(layout.width, visibleWidth);
        layout.lines.push_back(line);
        top -= line.height;
    }
    if (!layout.lines.empty()) {
        const TextLine& last = layout.lines.back();
        // The last line ends at its descent, not its full line height.
        float lastSize =
            last.height / (font.ascent() - font.descent() + font.lineGap() + s.lineSpacing);
        // Undoes the height formula to get the line's size back. For one line of size 40 with
        // ascent 0.9 and descent -0.3, the baseline is -36 and the height is 36 + 12 = 48, without
        // line gap or spacing.
        layout.height = -(last.baseline + font.descent() * lastSize);
    }
    return layout;
}

// [SECTION] Component

int Text::characterCount() const {
    int count = 0;
    for (const RichItem& it : _items) count += it.kind != RichItem::Kind::Newline ? 1 : 0;
    return count;
}

// The text's own set wins, then the font's, then the default one.
const SpriteSet* Text::inlineSprites() const {
    if (_sprites) return _sprites.get();
    if (_font && _font->spriteSet()) return _font->spriteSet().get();
    return DefaultInlineSprites().get();
}

// Returns the stored layout while its inputs are unchanged, since it is asked for both when
// measuring and when drawing. The result refers to `_items` by index, so the two are always
// rebuilt together, and the reference is good only until the next rebuild.
const TextLayout& Text::Layout(const Rect& rect, float ppu) const {
    int flags = (_wrap ? 1 : 0) | (_autoSize ? 2 : 0) | (_rich ? 4 : 0);
    Color base = color();
    // Alpha stays out of the key and the items, so fading a text doesn't lay it out again;
    // Populate multiplies it in.
    base.a = 1;
    // Packs both limits into one number: 30 and 64 give 30064.
    float sizeKey = _autoSize ? _minSize * 1000.0f + _maxSize : _fontSize;
    if (_cachedText == _text && _cachedWidth == rect.width && _cachedHeight == rect.height &&
        _cachedScale == ppu && _cachedSize == sizeKey && _cachedFlags == flags &&
        _cachedColor == base)
        return _layout;
    _cachedText = _text;
    _cachedWidth = rect.width;
    _cachedHeight = rect.height;
    _cachedScale = ppu;
    _cachedSize = sizeKey;
    _cachedFlags = flags;
    _cachedColor = base;
    _items.clear();
    _layout = {};
    if (!_font) return _layout;
    TextLayoutSettings settings{rect.width, _wrap, _lineSpacing, ppu};
    const SpriteSet* sprites = inlineSprites();
    if (!_autoSize) {
        _resolvedSize = _fontSize;
        _items = ParseRichText(_text, base, _fontSize, _rich);
        _layout = LayoutRichText(_items, *_font, sprites, settings);
        return _layout;
    }
    // Sizes set by tags scale with the chosen size.
    std::vector<RichItem> unit = ParseRichText(_text, base, 1.0f, _rich);
    // Starts from the unscaled items each time, because the sizes are multiplied in place. A 50%
    // tag is 0.5 in `unit` and becomes 32 at size 64. `_items` is left at the size tried last.
    auto layoutAt = [&](float size, TextLayout& out) {
        _items = unit;
        for (RichItem& it : _items) it.size *= size;
        out = LayoutRichText(_items, *_font, sprites, settings);
        bool fitsWidth = out.width <= rect.width + 1e-3f;
        return out.height <= rect.height + 1e-3f && fitsWidth;
    };
    float lo = _minSize, hi = std::max(_minSize, _maxSize);
    TextLayout candidate;
    // The largest size is tried first, so text that fits needs no search.
    if (layoutAt(hi, candidate)) {
        lo = hi;
    } else {
        // Halves the range, with `hi` known not to fit and `lo` either the minimum or a size that
        // did. From 30 to 64 the gap falls below 0.5 after seven steps.
        for (int step = 0; step < 10 && hi - lo > 0.5f; ++step) {
            float mid = (lo + hi) * 0.5f;
            if (layoutAt(mid, candidate))
                lo = mid;
            else
                hi = mid;
        }
    }
    _resolvedSize = lo;
    // The last size tried may have been one that didn't fit, so `_items` and `_layout` are built
    // again for the chosen one. The minimum is used even when it overflows.
    layoutAt(lo, _layout);
    return _layout;
}

// Measures at the current rectangle, so the height depends on the width the text wraps at now.
// Without a transform the width is 0, which switches wrapping off.
Vector2 Text::preferredSize() const {
    RectTransform* rt = rectTransform();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    Rect r = rt ? rt->rect() : Rect{};
    const TextLayout& l = Layout(r, canvas ? canvas->scaleFactor() : 1.0f);
    return {l.width, l.height};
}

void Text::Populate(UiMeshSink& sink, const Rect& rect) const {
    if (!_font || _text.empty()) return;
    RectTransform* rt = rectTransform();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    float ppu = canvas ? canvas->scaleFactor() : 1.0f;
    const TextLayout& layout = Layout(rect, ppu);
    float alpha = color().a;
    // Text taller than the rectangle gives a negative offset: middle alignment then overflows
    // equally at both ends, and bottom alignment only at the top.
    float vOffset = _vAlign == VerticalAlign::Top      ? 0
                    : _vAlign == VerticalAlign::Middle ? (rect.height - layout.height) * 0.5f
                                                       : rect.height - layout.height;
    float top = rect.y + rect.height - vOffset;
    const engine::Image& atlas = *_font->atlas();
    // The atlas may grow while glyphs are baked: bake every glyph first, then read its size.
    // One glyph grown by the outline's width, drawn under each glyph, outlines it.
    int outline =
        _outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(_outlineWidth * ppu))) : 0;
    // Sizes and outline width have to be the same as in emitGlyphs, or that pass would bake new
    // glyphs after the atlas size was read.
    for (const PlacedItem& p : layout.placed) {
        const RichItem& it = _items[p.item];
        if (it.kind != RichItem::Kind::Glyph) continue;
        _font->GetGlyph(it.codepoint, PixelSize(it.size, ppu));
        if (outline > 0) _font->GetOutlineGlyph(it.codepoint, PixelSize(it.size, ppu), outline);
    }
    float aw = static_cast<float>(atlas.width()), ah = static_cast<float>(atlas.height());
    auto lineX = [&](const TextLine& line) {
        switch (_hAlign) {
            case HorizontalAlign::Left: return rect.x;
            case HorizontalAlign::Center: return rect.x + (rect.width - line.width) * 0.5f;
            case HorizontalAlign::Right: return rect.x + rect.width - line.width;
        }
        return rect.x;
    };
    // Runs once for outlines and once for fills, counting from zero each time so both stop at the
    // same item. Sprites are counted but not drawn here.
    auto emitGlyphs = [&](bool outlined) {
        int shown = 0;
        for (const TextLine& line : layout.lines) {
            float x0 = lineX(line);
            for (int k = line.first; k < line.first + line.count; ++k) {
                const PlacedItem& p = layout.placed[k];
                const RichItem& it = _items[p.item];
                if (_maxVisible >= 0 && shown >= _maxVisible) return;
                ++shown;
                if (it.kind != RichItem::Kind::Glyph) continue;
                int px = PixelSize(it.size, ppu);
                const Font::Glyph& g = outlined ? _font->GetOutlineGlyph(it.codepoint, px, outline)
                                                : _font->GetGlyph(it.codepoint, px);
                // Glyphs without pixels, such as a space, have nothing to draw.
                if (g.atlasW == 0) continue;
                Vector2 pen{x0 + p.x, top + p.baseline};
                Color c = outlined ? _outlineColor : it.color;
                c.a *= alpha;
                // Glyph boxes are in pixels around the pen and are divided by `ppu` to get units;
                // atlas positions become fractions of its size.
                sink.Quad(pen + Vector2(g.x0, g.y0) / ppu, pen + Vector2(g.x1, g.y1) / ppu,
                          {g.atlasX / aw, g.atlasY / ah},
                          {(g.atlasX + g.atlasW) / aw, (g.atlasY + g.atlasH) / ah}, c);
            }
        }
    };
    sink.SetTexture(_font->atlas());
    // All outlines go down before any fill, so a letter's outline never covers its neighbour.
    if (outline > 0) emitGlyphs(true);
    emitGlyphs(false);
    // Inline sprites last, over the glyphs, in their own texture.
    const SpriteSet* sprites = inlineSprites();
    if (!sprites) return;
    // Counts glyphs too, in the same order as above, so a sprite appears exactly when its turn
    // comes.
    int shown = 0;
    for (const TextLine& line : layout.lines) {
        float x0 = lineX(line);
        for (int k = line.first; k < line.first + line.count; ++k) {
            const PlacedItem& p = layout.placed[k];
            const RichItem& it = _items[p.item];
            if (_maxVisible >= 0 && shown >= _maxVisible) return;
            ++shown;
            if (it.kind != RichItem::Kind::Sprite) continue;
            SpriteRef sp = sprites->Find(it.sprite);
            if (!sp || !sp->valid()) continue;
            float h = it.size * kSpriteHeight;
            float w = h * sp->width / sp->height;
            // At size 40 a sprite is 44 high and starts 7.2 below the baseline.
            Vector2 min{x0 + p.x, top + p.baseline - it.size * kSpriteDrop};
            float tw = static_cast<float>(sp->texture->width());
            float th = static_cast<float>(sp->texture->height());
            // Set for each sprite, as a set filled through Add can mix textures.
            sink.SetTexture(sp->texture);
            // White keeps the sprite's own colours; only the alpha of the tag and the text
            // applies.
            sink.Quad(min, min + Vector2(w, h), {sp->x / tw, sp->y / th},
                      {(sp->x + sp->width) / tw, (sp->y + sp->height) / th},
                      Color(1, 1, 1, it.color.a * alpha));
        }
    }
}

}  // namespace engine::ui
