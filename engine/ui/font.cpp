/*
 * Loads a TrueType file and bakes glyphs into a shared atlas the first time each is asked for.
 * Load reads the file, checks it and stores the metrics per em; GetGlyph rasterises a fill, and
 * GetOutlineGlyph grows that fill's atlas pixels into a wider one. Both cache by codepoint and
 * size and store bitmaps through Place, which packs them in rows and enlarges the atlas.
 * GetAdvance and Kerning read the font tables alone and leave the atlas untouched.
 */
#include "engine/ui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/content_file.h"
#include "engine/core/log.h"

namespace engine::ui {

struct Font::Impl {
    // Points into the font's _data, so those bytes must stay in place and unchanged as long as the
    // font lives.
    stbtt_fontinfo info;
};

Font::Font() : _impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::shared_ptr<Font> font(new Font());
    std::string error;
    if (!ReadContentFile("", path, font->_data, error)) {
        Log::Error("cannot open font " + error);
        return nullptr;
    }
    const unsigned char* data = font->_data.data();
    // Very short files are turned away before stb reads any of them, since it doesn't check
    // offsets against the file's size.
    if (font->_data.size() < 12 || stbtt_GetFontOffsetForIndex(data, 0) < 0 ||
        !stbtt_InitFont(&font->_impl->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        Log::Error("not a TrueType font: " + path);
        return nullptr;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font->_impl->info, &ascent, &descent, &gap);
    // The scale for an em of one pixel turns font units into fractions of an em: with 2048 units
    // per em, an ascent of 1536 becomes 0.75.
    float em = stbtt_ScaleForMappingEmToPixels(&font->_impl->info, 1.0f);
    font->_ascent = static_cast<float>(ascent) * em;
    font->_descent = static_cast<float>(descent) * em;
    font->_lineGap = static_cast<float>(gap) * em;
    font->_atlas = std::make_shared<engine::Image>(1024, 1024, Color(1, 1, 1, 0));
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // A failed load is kept too: later calls return the same nullptr without trying the file
    // again.
    static std::shared_ptr<Font> font = Load(kDefaultPath);
    return font;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) {
    // Clamped before the key is made, so the size can't spill into the codepoint's bits.
    pixelSize = std::clamp(pixelSize, 1, 256);
    // Codepoint above bit 16, size below: 65 at size 20 gives 65 × 65536 + 20 = 4259860.
    uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(pixelSize);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;

    const stbtt_fontinfo* info = &_impl->info;
    float scale = stbtt_ScaleForMappingEmToPixels(info, static_cast<float>(pixelSize));
    int glyphIndex = stbtt_FindGlyphIndex(info, static_cast<int>(codepoint));
    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info, glyphIndex, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    // A blank glyph such as a space has no box; it keeps its advance and an atlas width of 0.
    if (w > 0 && h > 0) {
        std::vector<unsigned char> coverage(static_cast<size_t>(w * h));
        stbtt_MakeGlyphBitmap(info, coverage.data(), w, h, w, scale, scale, glyphIndex);
        // If the atlas has no room, the box stays zero and the glyph is cached empty, so it isn't
        // tried again.
        if (Place(coverage, w, h, g)) {
            g.x0 = static_cast<float>(x0);
            g.x1 = static_cast<float>(x1);
            g.y0 = static_cast<float>(-y1);  // stb's y runs down
            g.y1 = static_cast<float>(-y0);
        }
    }
    // References returned here stay valid as more glyphs are added, because unordered_map doesn't
    // move its elements.
    return _glyphs.emplace(key, g).first->second;
}

const Font::Glyph& Font::GetOutlineGlyph(uint32_t codepoint, int pixelSize, int radius) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    radius = std::clamp(radius, 1, kMaxOutlineRadius);
    // Sizes up to 256 fill bits 0 to 8 and radii up to 32 fill bits 9 to 14, so neither overlaps
    // the other or the codepoint.
    uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(radius << 9) |
                   static_cast<uint64_t>(pixelSize);
    auto it = _outlines.find(key);
    if (it != _outlines.end()) return it->second;

    // Bakes the fill first if needed, as the outline is computed from its atlas pixels. The
    // reference holds because only _outlines gains an entry below.
    const Glyph& fill = GetGlyph(codepoint, pixelSize);
    Glyph g;
    g.advance = fill.advance;
    if (fill.atlasW > 0) {
        // The fill's coverage grown by a disc: each pixel takes the strongest covered pixel
        // within the radius, softened over the last pixel so the rim stays smooth.
        int w = fill.atlasW + 2 * radius, h = fill.atlasH + 2 * radius;
        const std::vector<uint8_t>& px = _atlas->pixels();
        auto source = [&](int x, int y) -> float {
            if (x < 0 || y < 0 || x >= fill.atlasW || y >= fill.atlasH) return 0;
            size_t i =
                (static_cast<size_t>(fill.atlasY + y) * _atlas->width() + fill.atlasX + x) * 4;
            return px[i + 3];
        };
        // The disc's weights, worked out once for every pixel to use.
        struct Tap {
            int dx, dy;
            float weight;
        };
        std::vector<Tap> disc;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                // For radius 2, a distance of 1 weighs 1, a distance of 2 weighs 0.5, and the
                // corner at about 2.83 weighs 0 and is left out.
                float weight = std::clamp(
                    radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                if (weight > 0) disc.push_back({dx, dy, weight});
            }
        // Filled completely before Place is called, because Place may replace the atlas pixels
        // that are being read.
        std::vector<unsigned char> coverage(static_cast<size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float best = 0;
                for (const Tap& tap : disc)
                    best = std::max(best,
                                    source(x - radius + tap.dx, y - radius + tap.dy) * tap.weight);
                coverage[static_cast<size_t>(y * w + x)] = static_cast<unsigned char>(best + 0.5f);
            }
        if (Place(coverage, w, h, g)) {
            g.x0 = fill.x0 - radius;
            g.x1 = fill.x1 + radius;
            g.y0 = fill.y0 - radius;
            g.y1 = fill.y1 + radius;
        }
    }
    return _outlines.emplace(key, g).first->second;
}

bool Font::Place(const std::vector<unsigned char>& coverage, int w, int h, Glyph& g) {
    // Glyphs sit side by side on a shelf as tall as its tallest member. When the row is full, the
    // next shelf starts below it; the extra pixel keeps neighbours from bleeding into each other
    // when the texture is filtered.
    if (_shelfX + w + 1 > _atlas->width()) {
        _shelfX = 1;
        _shelfY += _shelfH + 1;
        _shelfH = 0;
    }
    // Tested before growing, so the doubling below stops at 4096 at the latest.
    if (_shelfY + h + 1 > kMaxAtlasHeight) {
        if (!_atlasFullLogged) Log::Warning("glyph atlas full: some text sizes show no glyphs");
        _atlasFullLogged = true;
        return false;
    }
    if (_shelfY + h + 1 > _atlas->height()) {
        // Grow downwards; glyphs keep their pixel places (texture coordinates are derived
        // from the atlas size when drawn).
        int height = _atlas->height();
        while (_shelfY + h + 1 > height) height *= 2;
        engine::Image bigger(_atlas->width(), height, Color(1, 1, 1, 0));
        bigger.Blit(*_atlas, 0, 0);
        // The assignment brings in the new image's own version, so it is touched until it passes
        // the old one; anyone comparing versions then sees a change. The Image object stays the
        // same, so shared pointers to it remain good.
        uint64_t version = _atlas->version();
        *_atlas = std::move(bigger);
        while (_atlas->version() <= version) _atlas->Touch();
    }
    std::vector<uint8_t>& px = _atlas->pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = (static_cast<size_t>(_shelfY + y) * _atlas->width() + _shelfX + x) * 4;
            // White in every pixel lets the vertex colour alone tint the text.
            px[i] = px[i + 1] = px[i + 2] = 255;
            px[i + 3] = coverage[static_cast<size_t>(y * w + x)];
        }
    _atlas->Touch();
    g.atlasX = _shelfX;
    g.atlasY = _shelfY;
    g.atlasW = w;
    g.atlasH = h;
    _shelfX += w + 1;
    _shelfH = std::max(_shelfH, h);
    return true;
}

// Takes the size unclamped and unrounded, unlike GetGlyph, so the two can differ slightly for
// fractional sizes.
float Font::GetAdvance(uint32_t codepoint, float pixelSize) const {
    const stbtt_fontinfo* info = &_impl->info;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info, static_cast<int>(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(info, pixelSize);
}

float Font::Kerning(uint32_t left, uint32_t right, float pixelSize) const {
    const stbtt_fontinfo* info = &_impl->info;
    int k = stbtt_GetCodepointKernAdvance(info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(k) * stbtt_ScaleForMappingEmToPixels(info, pixelSize);
}

}  // namespace engine::ui
