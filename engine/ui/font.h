// A TrueType font rasterised on demand (stb_truetype) into one growing glyph atlas: white
// pixels whose alpha is the glyph's coverage, baked at the exact pixel size each text is shown
// at, so glyphs stay sharp at every window size. Sizes are em sizes in pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class Font {
public:
    // The display font: DejaVu Sans Bold of fonts-dejavu-core.
    static constexpr const char* kDefaultPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // nullptr (and one logged error) when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    // Loaded once; nullptr when the display font is not installed.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;

    struct Glyph {
        float advance = 0;                                   // pixels
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;                // box around the pen, pixels, y up
        int atlasX = 0, atlasY = 0, atlasW = 0, atlasH = 0;  // 0 width: nothing to draw
    };
    // The glyph of `codepoint` at `pixelSize` (clamped to 1..256), baked on first use.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    // The glyph's coverage grown by `radius` pixels (clamped to 1..kMaxOutlineRadius), its box
    // grown to match: drawn once under the glyph, it outlines it.
    const Glyph& GetOutlineGlyph(uint32_t codepoint, int pixelSize, int radius);
    static constexpr int kMaxOutlineRadius = 32;
    // The advance alone, without baking a bitmap (layout measures many sizes under auto size).
    float GetAdvance(uint32_t codepoint, float pixelSize) const;
    // The atlas stops growing at this height; glyphs beyond it are left out (logged once).
    static constexpr int kMaxAtlasHeight = 4096;
    float Kerning(uint32_t left, uint32_t right, float pixelSize) const;
    // Per em: ascent above the baseline, descent below it (negative), extra gap between lines.
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }
    float lineGap() const { return _lineGap; }

    const std::shared_ptr<engine::Image>& atlas() const { return _atlas; }

    // Inline sprites of rich text (<sprite name=X>).
    const std::shared_ptr<SpriteSet>& spriteSet() const { return _sprites; }
    void SetSpriteSet(std::shared_ptr<SpriteSet> set) { _sprites = std::move(set); }

private:
    Font();
    // Into the atlas, growing it when needed; false (and the glyph left empty) when it is full.
    bool Place(const std::vector<unsigned char>& coverage, int w, int h, Glyph& g);
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::vector<uint8_t> _data;
    float _ascent = 0, _descent = 0, _lineGap = 0;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, Glyph> _outlines;
    std::shared_ptr<engine::Image> _atlas;
    int _shelfX = 1, _shelfY = 1, _shelfH = 0;
    bool _atlasFullLogged = false;
    std::shared_ptr<SpriteSet> _sprites;
};

}  // namespace engine::ui
