/*
 * Turns PNG files into named sprites. A directory load reads the optional border file first, then
 * decodes the images in sorted order and hands both to the packer, which places them in one atlas
 * and makes a sprite for each. A single file can also become a sprite that has its texture to
 * itself. Problems are logged or returned as text, and the caller then gets an empty or smaller
 * set, or null for a single file.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/content_file.h"
#include "engine/core/log.h"

namespace engine::ui {

SpriteRef SpriteSet::Find(const std::string& name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

// A null sprite is ignored and a repeated name replaces the earlier sprite. std::move is only a
// cast here: the pointer is emptied inside the assignment, after its name has been read as the
// key.
void SpriteSet::Add(SpriteRef sprite) {
    if (sprite) _sprites[sprite->name] = std::move(sprite);
}

std::shared_ptr<SpriteSet> SpriteSet::Pack(
    std::vector<std::pair<std::string, engine::Image>> images,
    const std::map<std::string, SpriteBorder>& borders, int largestSide, std::string* error) {
    auto set = std::make_shared<SpriteSet>();
    if (images.empty()) return set;
    constexpr int kGap = 2;
    // Indices are sorted instead of the images, so `place[i]` still belongs to `images[i]`. The
    // stable sort keeps images of equal height in input order, which makes the atlas repeatable.
    std::vector<size_t> order(images.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return images[a].second.height() > images[b].second.height();
    });
    int widest = 0;
    long long area = 0;
    for (auto& [name, img] : images) {
        widest = std::max(widest, img.width() + kGap);
        area += static_cast<long long>(img.width() + kGap) * (img.height() + kGap);
    }
    // Checked before the atlas is allocated: it is the one big allocation here.
    auto tooBig = [&] {
        // Sprites are added only after the last size check, so the set returned here is still
        // empty.
        if (error)
            *error = "the sprites do not fit in one " + std::to_string(largestSide) + "x" +
                     std::to_string(largestSide) + " texture";
        return set;
    };
    int atlasWidth = 256;
    // Doubles the width until a square of that side holds the area plus a quarter for waste. A
    // hundred images of 62x62 count as 64x64 each, 409,600 in all; 512,000 are wanted, so 256 and
    // 512 are too small and 1024 is taken.
    while ((atlasWidth < widest + kGap ||
            static_cast<long long>(atlasWidth) * atlasWidth < area * 5 / 4) &&
           atlasWidth < largestSide)
        atlasWidth *= 2;
    // Doubling can step past a limit that is no power of two: with 3000, 2048 becomes 4096 and is
    // cut back.
    atlasWidth = std::min(atlasWidth, largestSide);
    if (widest + kGap > atlasWidth) return tooBig();
    std::vector<std::pair<int, int>> place(images.size());
    int x = kGap, y = kGap, shelf = 0;
    for (size_t i : order) {
        const engine::Image& img = images[i].second;
        // Starts a new shelf when the image and its gap don't fit. In an atlas 256 wide, images of
        // 62 go at x = 2, 66 and 130; a fourth at 194 would need 258, so it moves to x = 2 on the
        // next shelf, at y = 66.
        if (x + img.width() + kGap > atlasWidth) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
            if (y > largestSide) return tooBig();
        }
        place[i] = {x, y};
        x += img.width() + kGap;
        shelf = std::max(shelf, img.height());
    }
    // The last shelf hasn't been added to `y` yet, so its height and the bottom gap are checked
    // here.
    if (y + shelf + kGap > largestSide) return tooBig();
    int atlasHeight = 1;
    while (atlasHeight < y + shelf + kGap) atlasHeight *= 2;
    atlasHeight = std::min(atlasHeight, largestSide);
    auto atlas = std::make_shared<engine::Image>(atlasWidth, atlasHeight);
    for (size_t i = 0; i < images.size(); ++i)
        atlas->Blit(images[i].second, place[i].first, place[i].second);
    for (size_t i = 0; i < images.size(); ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = images[i].first;
        sprite->texture = atlas;
        sprite->x = static_cast<float>(place[i].first);
        sprite->y = static_cast<float>(place[i].second);
        sprite->width = static_cast<float>(images[i].second.width());
        sprite->height = static_cast<float>(images[i].second.height());
        // An image without an entry keeps zero borders, and an entry without an image has no
        // effect.
        auto b = borders.find(sprite->name);
        if (b != borders.end()) {
            sprite->borderLeft = b->second.left;
            sprite->borderBottom = b->second.bottom;
            sprite->borderRight = b->second.right;
            sprite->borderTop = b->second.top;
        }
        set->Add(sprite);
    }
    return set;
}

bool SpriteSet::ParseBorders(const std::string& jsonText, const std::string& path,
                             std::map<std::string, SpriteBorder>& out) {
    // With exceptions switched off, bad JSON comes back as a discarded value, tested on the next
    // line.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(path + ": not a JSON object");
        return false;
    }
    for (auto& [name, entry] : doc.items()) {
        const nlohmann::json* border =
            entry.is_object() && entry.contains("border") ? &entry["border"] : nullptr;
        // The order matters: array type and length are settled before any element is read.
        if (!border || !border->is_array() || border->size() != 4 ||
            !std::all_of(border->begin(), border->end(),
                         [](const nlohmann::json& v) { return v.is_number() && v >= 0; })) {
            Log::Error(path + ": /" + name + "/border must be four non-negative numbers");
            return false;
        }
        // Entries are stored as they are checked, so after a false return `out` may hold the ones
        // before the bad entry.
        out[name] = {(*border)[0].get<float>(), (*border)[1].get<float>(),
                     (*border)[2].get<float>(), (*border)[3].get<float>()};
    }
    return true;
}

std::shared_ptr<SpriteSet> SpriteSet::LoadDirectory(const std::string& directory) {
    namespace fs = std::filesystem;
    std::map<std::string, SpriteBorder> borders;
    fs::path bordersPath = fs::path(directory) / "sprites.json";
    std::error_code ec;
    // The border file may be absent, and all sprites are then plain. If it exists but can't be
    // used, the whole directory gives an empty set instead of sprites with missing borders.
    if (fs::exists(bordersPath, ec)) {
        std::string text, error;
        if (!ReadContentText(directory, bordersPath.string(), text, error)) {
            Log::Error(error);
            return std::make_shared<SpriteSet>();
        }
        if (!ParseBorders(text, bordersPath.string(), borders))
            return std::make_shared<SpriteSet>();
    }
    std::vector<fs::path> files;
    // A listing error ends the loop, and the files found up to then are still loaded. The
    // extension has to match exactly, so ".PNG" is passed over.
    for (auto it = fs::directory_iterator(directory, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".png") files.push_back(it->path());
    if (ec) Log::Error("cannot list sprites in " + directory + ": " + ec.message());
    // Directory order is unspecified; sorting gives the packer the same input each time.
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, engine::Image>> images;
    for (const fs::path& file : files) {
        engine::Image img;
        std::vector<uint8_t> bytes;
        std::string error;
        if (!ReadContentFile(directory, file.string(), bytes, error)) {
            Log::Error(error);
            continue;
        }
        if (!engine::Image::LoadPngFromMemory(bytes.data(), bytes.size(), img)) {
            Log::Error("cannot read sprite " + file.string());
            continue;
        }
        images.emplace_back(file.stem().string(), std::move(img));
    }
    std::string error;
    auto set = Pack(std::move(images), borders, LargestTextureSize(), &error);
    if (!error.empty()) Log::Error("sprites in " + directory + ": " + error);
    return set;
}

SpriteRef LoadSpriteFile(const std::string& path, SpriteBorder border) {
    auto img = std::make_shared<engine::Image>();
    if (!engine::Image::LoadPng(path, *img)) {
        Log::Error("cannot read sprite " + path);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::filesystem::path(path).stem().string();
    sprite->width = static_cast<float>(img->width());
    sprite->height = static_cast<float>(img->height());
    sprite->borderLeft = border.left;
    sprite->borderBottom = border.bottom;
    sprite->borderRight = border.right;
    sprite->borderTop = border.top;
    // Moved last, because the width and height above are read through `img`.
    sprite->texture = std::move(img);
    return sprite;
}

}  // namespace engine::ui
