/*
 * Stores pictures as packed RGBA bytes and converts them to and from PNG with stb. Colours become
 * bytes on writing and floats again on reading, and coordinates outside the picture are ignored.
 * The path functions wrap the memory ones: LoadPng decodes what it read, and SavePng writes what
 * EncodePng produced.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/assets/content_file.h"
#include "engine/system/file_io.h"

namespace engine {

namespace {
// Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 gives 255.5, which truncates to 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

// Negative sizes become 0. The pixel buffer is sized from the clamped members, so they must stay
// declared before it.
Image::Image(int width, int height, Color fill)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<size_t>(_width) * _height * 4) {
    uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], rgba, 4);
}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::clear();
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
    ++_version;
}

void Image::Blit(const Image& source, int x, int y) {
    for (int sy = 0; sy < source._height; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= _height) continue;
        // The visible span of source columns. A source 10 wide at x = -3 on an image 8 wide gives
        // 3 to 10, so 7 pixels land in columns 0 to 6.
        int sx0 = std::max(0, -x), sx1 = std::min(source._width, _width - x);
        if (sx1 <= sx0) continue;
        std::memcpy(&_pixels[(static_cast<size_t>(dy) * _width + x + sx0) * 4],
                    &source._pixels[(static_cast<size_t>(sy) * source._width + sx0) * 4],
                    static_cast<size_t>(sx1 - sx0) * 4);
    }
    ++_version;
}

bool Image::LoadPngFromMemory(const uint8_t* data, size_t size, Image& out) {
    out = Image();
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb deliver four channels whatever the file holds, which the copy
    // below relies on.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) return false;
    out._width = w;
    out._height = h;
    out._pixels.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

bool Image::LoadPng(const std::string& path, Image& out) {
    out = Image();
    std::vector<uint8_t> bytes;
    std::string error;
    return ReadContentFile("", path, bytes, error) &&
           LoadPngFromMemory(bytes.data(), bytes.size(), out);
}

bool Image::EncodePng(std::vector<uint8_t>& out) const {
    out.clear();
    if (empty()) return false;
    // stb calls this with pieces of output; it captures nothing so it can convert to a plain
    // function pointer, and the vector arrives through the context argument.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                      static_cast<uint8_t*>(data) + size);
    };
    return stbi_write_png_to_func(append, &out, _width, _height, 4, _pixels.data(), _width * 4) !=
           0;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    std::vector<uint8_t> bytes;
    // Reported when encoding fails, since the write that would replace it is then skipped.
    std::string why = "the picture is empty";
    bool saved =
        EncodePng(bytes) && FileIO::WriteFileAtomic(path, bytes.data(), bytes.size(), "", why);
    if (!saved && error) *error = why;
    return saved;
}

}  // namespace engine
