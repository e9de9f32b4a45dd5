// Rich text: the font's glyphs laid out in the element's rectangle, with the tags of the game's
// texts: <color=#rrggbb> (or #rrggbbaa) ... </color>, <size=N> (canvas units, or N%) ...
// </size>, <sprite name=X> inline icons from the font's sprite set, <br>; <b> and <i> are
// accepted and ignored (the display font is bold). Anything else in angle brackets is shown as
// written. Lines wrap at spaces (a word longer than a line breaks where it must); auto size
// picks the largest size between a minimum and a maximum that fits; an outline is each glyph
// grown by the outline's width, drawn under the text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

struct RichItem {
    enum class Kind { Glyph, Sprite, Newline };
    Kind kind = Kind::Glyph;
    uint32_t codepoint = 0;
    std::string sprite;  // for Sprite
    Color color;
    float size = 0;  // em size, canvas units
};
// With `rich` false every character is literal.
std::vector<RichItem> ParseRichText(std::string_view text, Color baseColor, float baseSize,
                                    bool rich = true);

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
    float width = 0;  // the rectangle's
    bool wrap = true;
    float lineSpacing = 0;    // extra, in ems of the line's largest size
    float pixelsPerUnit = 1;  // canvas scale: glyphs are baked at size × this
};

struct PlacedItem {
    int item = 0;               // index into the parsed items
    float x = 0, baseline = 0;  // pen position; baseline measured down from the top (negative y)
    float width = 0;
};
struct TextLine {
    int first = 0, count = 0;  // into `placed`
    float width = 0;
    float top = 0, baseline = 0, height = 0;
};
struct TextLayout {
    std::vector<PlacedItem> placed;
    std::vector<TextLine> lines;
    float width = 0, height = 0;
};
TextLayout LayoutRichText(const std::vector<RichItem>& items, Font& font, const SpriteSet* sprites,
                          const TextLayoutSettings& settings);

class Text : public Graphic {
public:
    static void Reflect(engine::Reflector<Text>& r);
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::shared_ptr<Font>& font() const { return _font; }
    // Inline sprites: this text's own set, else its font's, else the default set
    // (SetDefaultInlineSpriteAddress).
    const SpriteSet* inlineSprites() const;
    void SetInlineSprites(std::shared_ptr<SpriteSet> set) { _sprites = std::move(set); }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetAutoSize(bool enabled, float minSize = 10, float maxSize = 72) {
        _autoSize = enabled;
        _minSize = minSize;
        _maxSize = maxSize;
    }
    bool autoSize() const { return _autoSize; }
    HorizontalAlign horizontalAlign() const { return _hAlign; }
    VerticalAlign verticalAlign() const { return _vAlign; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v) {
        _hAlign = h;
        _vAlign = v;
    }
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool richText() const { return _rich; }
    void SetRichText(bool rich) { _rich = rich; }
    void SetLineSpacing(float ems) { _lineSpacing = ems; }
    // Outline width in canvas units; 0 draws none.
    float outlineWidth() const { return _outlineWidth; }
    void SetOutline(Color color, float width) {
        _outlineColor = color;
        _outlineWidth = width;
    }
    // Characters (glyphs and sprites) shown from the start; negative shows all.
    void SetMaxVisibleCharacters(int count) { _maxVisible = count; }
    int characterCount() const;

    // Size used by the last layout (differs from fontSize under auto size).
    float resolvedFontSize() const { return _resolvedSize; }
    // The laid-out text's extent, for the rectangle's current width.
    Vector2 preferredSize() const;

    void Populate(UiMeshSink& sink, const Rect& rect) const override;

private:
    const TextLayout& Layout(const Rect& rect, float pixelsPerUnit) const;
    std::string _text;
    std::shared_ptr<Font> _font = Font::Default();
    float _fontSize = 36;
    bool _autoSize = false;
    float _minSize = 10, _maxSize = 72;
    HorizontalAlign _hAlign = HorizontalAlign::Left;
    VerticalAlign _vAlign = VerticalAlign::Top;
    bool _wrap = true;
    bool _rich = true;
    float _lineSpacing = 0;
    Color _outlineColor = Color::black();
    float _outlineWidth = 0;
    int _maxVisible = -1;
    std::shared_ptr<SpriteSet> _sprites;

    // Cache of the last layout.
    mutable std::string _cachedText;
    mutable float _cachedWidth = -1, _cachedHeight = -1, _cachedScale = -1, _cachedSize = -1;
    mutable Color _cachedColor;
    mutable int _cachedFlags = -1;
    mutable std::vector<RichItem> _items;
    mutable TextLayout _layout;
    mutable float _resolvedSize = 0;
};

}  // namespace engine::ui
