// A CPU-side RGBA8 image: PNG files, screen captures, glyph and sprite atlases.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::clear());

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    // Rows from the top, 4 bytes a pixel.
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    std::vector<uint8_t>& pixels() { return _pixels; }
    // Bumped by every change through this interface, so GPU copies know when to refresh.
    uint64_t version() const { return _version; }
    void Touch() { ++_version; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Copies `source` with its top-left corner at (x, y), clipped to this image.
    void Blit(const Image& source, int x, int y);

    // False (and an empty image) when the file is missing or not a readable image.
    static bool LoadPng(const std::string& path, Image& out);
    static bool LoadPngFromMemory(const uint8_t* data, size_t size, Image& out);
    // The PNG file's bytes; false for an empty image.
    bool EncodePng(std::vector<uint8_t>& out) const;
    // Written whole or not at all (the old file stays as it was), and only over a regular file;
    // false with the reason otherwise.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

private:
    int _width = 0, _height = 0;
    std::vector<uint8_t> _pixels;
    uint64_t _version = 1;
};

}  // namespace engine
