/*
 * Turns a catalogue address into a sprite by packing all the readable textures of its folder into
 * one set on first request. ResolveSprite checks that the address is a texture, then goes through
 * ResolveSpriteSet, which looks in a process-wide cache and calls PackFolder on a miss. The
 * default inline set takes the same path, but its result is also held beside the catalogue and
 * folder it came from, so a change of either resolves it again. Callers share ownership of a set,
 * so one still in use outlives a cleared cache.
 */
#include "engine/ui/catalogue_sprites.h"

#include <filesystem>
#include <map>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/render/render_assets.h"

namespace engine::ui {

namespace {

struct CacheState {
    std::map<std::string, std::shared_ptr<SpriteSet>> sets;  // catalogue folder | asset folder
    std::string defaultAddress;
    // The default set as last found, for the catalogue (and its folder) it came from: a new
    // catalogue may take a gone one's address.
    const AssetCatalogue* defaultCatalogue = nullptr;
    std::string defaultFolder;
    std::shared_ptr<SpriteSet> defaultSet;
};
// A function-local static is built on first use, so code that runs during static initialisation
// can call in here too.
CacheState& State() {
    static CacheState state;
    return state;
}

// The generic form uses forward slashes on every platform, so folders compare equal as text:
// "ui/icons/star.png" gives "ui/icons", and a file at the top level gives an empty string.
std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().generic_string();
}
std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }
std::string Quoted(std::string_view text) {
    std::string q;
    q.reserve(text.size() + 2);
    q.push_back('\'');
    q.append(text);
    q.push_back('\'');
    return q;
}

// Works in two passes because the borders file may be listed after the textures it describes. The
// first pass gathers texture entries and parses borders by file stem; the second loads the images
// and joins the two.
std::shared_ptr<SpriteSet> PackFolder(AssetCatalogue& catalogue, const std::string& folder) {
    std::map<std::string, SpriteBorder> stemBorders;
    std::vector<const AssetEntry*> textures;
    for (const AssetEntry& e : catalogue.entries()) {
        if (FolderOf(e.path) != folder) continue;
        if (e.kind == "texture") {
            textures.push_back(&e);
        } else if (std::filesystem::path(e.path).filename() == "sprites.json") {
            AssetHandle<Asset> loaded(catalogue, catalogue.LoadEntry(e));
            auto* text = dynamic_cast<TextAsset*>(loaded.get());
            if (!text) continue;  // the catalogue has logged why
            SpriteSet::ParseBorders(text->text, catalogue.folder() + "/" + e.path, stemBorders);
        }
    }
    std::vector<std::pair<std::string, engine::Image>> images;
    std::map<std::string, SpriteBorder> borders;
    for (const AssetEntry* e : textures) {
        AssetHandle<Asset> loaded(catalogue, catalogue.LoadEntry(*e));
        auto* tex = dynamic_cast<TextureAsset*>(loaded.get());
        if (!tex) continue;
        if (tex->image) images.emplace_back(e->address, *tex->image);
        // Borders arrive keyed by stem but sprites are named by address, so they are keyed again
        // here: for "ui/panel.png" the border named "panel" moves to that entry's address.
        auto b = stemBorders.find(StemOf(e->path));
        if (b != stemBorders.end()) borders[e->address] = b->second;
    }
    std::string error;
    // The largest texture size limits the atlas. An error is logged, yet whatever Pack returned is
    // still handed back.
    auto set = SpriteSet::Pack(std::move(images), borders, LargestTextureSize(), &error);
    if (!error.empty())
        Log::Error("sprites in " + catalogue.folder() + "/" + folder + ": " + error);
    return set;
}

}  // namespace

std::shared_ptr<SpriteSet> ResolveSpriteSet(AssetCatalogue& catalogue, std::string_view address,
                                            std::string* error) {
    const AssetEntry* entry = catalogue.Find(address);
    if (!entry) {
        if (error) *error = "unknown sprite " + Quoted(address);
        return nullptr;
    }
    std::string folder = FolderOf(entry->path);
    std::string key = catalogue.folder() + "|" + folder;
    auto& sets = State().sets;
    auto it = sets.find(key);
    // The result is stored whatever it is, so a folder that packed badly is not loaded again on
    // each request until the cache is cleared.
    if (it == sets.end()) it = sets.emplace(key, PackFolder(catalogue, folder)).first;
    return it->second;
}

SpriteRef ResolveSprite(AssetCatalogue& catalogue, std::string_view address, std::string* error) {
    const AssetEntry* entry = catalogue.Find(address);
    // The kind is tested here because ResolveSpriteSet accepts any catalogued file, the borders
    // file included.
    if (!entry || entry->kind != "texture") {
        if (error)
            *error =
                entry ? Quoted(address) + " is not a texture" : "unknown sprite " + Quoted(address);
        return nullptr;
    }
    std::shared_ptr<SpriteSet> set = ResolveSpriteSet(catalogue, address, error);
    SpriteRef sprite = set ? set->Find(std::string(address)) : nullptr;
    if (!sprite && error) *error = "texture " + Quoted(address) + " cannot be read";
    return sprite;
}

void ClearSpriteSetCache() {
    CacheState& s = State();
    s.sets.clear();
    // Forgetting the catalogue makes the next DefaultInlineSprites call resolve again; the address
    // itself is kept.
    s.defaultCatalogue = nullptr;
    s.defaultSet.reset();
}

void SetDefaultInlineSpriteAddress(std::string address) {
    CacheState& s = State();
    s.defaultAddress = std::move(address);
    s.defaultCatalogue = nullptr;
    s.defaultSet.reset();
}

std::shared_ptr<SpriteSet> DefaultInlineSprites() {
    CacheState& s = State();
    if (s.defaultAddress.empty()) return nullptr;
    AssetCatalogue* catalogue = AssetCatalogue::current();
    if (!catalogue) return nullptr;
    if (catalogue != s.defaultCatalogue || catalogue->folder() != s.defaultFolder) {
        // The catalogue and folder are recorded before resolving, so a failure is logged once for
        // them and later calls just return null.
        s.defaultCatalogue = catalogue;
        s.defaultFolder = catalogue->folder();
        std::string error;
        s.defaultSet = ResolveSpriteSet(*catalogue, s.defaultAddress, &error);
        if (!s.defaultSet) Log::Error("inline sprites: " + error);
    }
    return s.defaultSet;
}

}  // namespace engine::ui
