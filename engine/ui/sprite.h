// Sprites: a rectangle of a texture with optional 9-slice borders, and named sets of them packed
// into one atlas texture (so a screen's images batch into few draw commands).
//
// Slicing borders are declared beside the PNG files: a directory's "sprites.json" maps a sprite
// name (the file name without ".png") to {"border": [left, bottom, right, top]} in pixels.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/texture_limits.h"

namespace engine::ui {

struct Sprite {
    std::string name;
    std::shared_ptr<const engine::Image> texture;
    // Pixel rectangle inside the texture, top-left origin.
    float x = 0, y = 0, width = 0, height = 0;
    // 9-slice borders in pixels; all zero for a plain sprite.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    // Pixels per canvas unit at native size.
    float pixelsPerUnit = 1;

    bool valid() const { return texture && width > 0 && height > 0; }
    bool hasBorder() const {
        return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0;
    }
};
using SpriteRef = std::shared_ptr<const Sprite>;

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class SpriteSet {
public:
    SpriteRef Find(const std::string& name) const;
    void Add(SpriteRef sprite);
    size_t size() const { return _sprites.size(); }
    const std::map<std::string, SpriteRef>& sprites() const { return _sprites; }

    // Packs the images into one atlas texture (shelf packing, tallest first, 2 px apart), no
    // side longer than `largestSide`. When they do not fit: an empty set and the reason.
    static std::shared_ptr<SpriteSet> Pack(
        std::vector<std::pair<std::string, engine::Image>> images,
        const std::map<std::string, SpriteBorder>& borders = {},
        int largestSide = LargestTextureSize(), std::string* error = nullptr);
    // Every PNG of `directory` with the borders of its "sprites.json"; an empty set (and one
    // logged error per unreadable file) when something is wrong.
    static std::shared_ptr<SpriteSet> LoadDirectory(const std::string& directory);
    // "sprites.json" contents; false (and a logged error naming the file) when malformed.
    static bool ParseBorders(const std::string& jsonText, const std::string& path,
                             std::map<std::string, SpriteBorder>& out);

private:
    std::map<std::string, SpriteRef> _sprites;
};

// One PNG as a sprite of its own; nullptr (logged) when the file cannot be read.
SpriteRef LoadSpriteFile(const std::string& path, SpriteBorder border = {});

}  // namespace engine::ui
