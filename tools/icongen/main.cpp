// icongen <output-dir>: writes every icon ("Icon" + id + size name + "Deactive" suffix), the
// panel and button sprites and their slicing borders ("sprites.json") into the directory.
// icongen --showcase <sprite-dir> <out.png> [WIDTHxHEIGHT]: renders the showcase screen.
// icongen --sheet <out.png>: a contact sheet of the large icons.
// icongen --app-icon <dir>: the game's icon at every desktop size, as <dir>/NxN/apps/varnholt.png.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/rasterizer.h"
#include "engine/ui/showcase.h"
#include "icons.h"

namespace {

// One output size of an icon: the part its name adds to the file name, and the edge length in
// pixels handed to DrawIcon.
struct SizeName {
    const char* name;
    int pixels;
};
// The empty name makes 128 pixels the plain "Icon" + id file. The names must stay distinct, or a
// later size overwrites the files of an earlier one.
const SizeName kSizes[] = {{"", 128}, {"Small", 64}, {"Medium", 160}, {"Large", 256}};

// Returns the process exit code. It stops at the first PNG that cannot be saved, so files written
// before that stay behind and sprites.json is not reached. Icons are drawn afresh at each size and
// not scaled from one master.
int WriteSprites(const std::string& dir) {
    std::filesystem::create_directories(dir);
    int written = 0;
    for (const std::string& id : icongen::IconIds())
        for (const SizeName& size : kSizes) {
            engine::Image icon = icongen::DrawIcon(id, size.pixels);
            std::string base = dir + "/Icon" + id + size.name;
            if (!icon.SavePng(base + ".png") ||
                !icongen::Deactivated(icon).SavePng(base + "Deactive.png")) {
                std::fprintf(stderr, "error: cannot write %s\n", base.c_str());
                return 1;
            }
            // The active and the deactivated file count separately, so the four sizes add eight
            // per id.
            written += 2;
        }
    std::string json = "{\n";
    auto panels = icongen::DrawPanels();
    for (size_t i = 0; i < panels.size(); ++i) {
        const icongen::Drawn& d = panels[i];
        if (!d.image.SavePng(dir + "/" + d.name + ".png")) {
            std::fprintf(stderr, "error: cannot write %s\n", d.name.c_str());
            return 1;
        }
        ++written;
        // Sprites with four zero borders are still saved as PNG but get no entry in the JSON.
        if (d.border[0] || d.border[1] || d.border[2] || d.border[3]) {
            // The text starts as "{\n", two characters, so a greater length means an entry
            // precedes this one and needs a comma. The index i cannot tell, because panels without
            // borders are skipped.
            if (json.size() > 2) json += ",\n";
            // The name goes in unescaped, so panel names must hold no quotes or backslashes. The
            // numbers keep the order of Drawn::border.
            json += "  \"" + d.name + "\": {\"border\": [" + std::to_string(d.border[0]) + ", " +
                    std::to_string(d.border[1]) + ", " + std::to_string(d.border[2]) + ", " +
                    std::to_string(d.border[3]) + "]}";
        }
    }
    json += "\n}\n";
    std::ofstream(dir + "/sprites.json") << json;
    std::printf("wrote %d sprites to %s\n", written, dir.c_str());
    std::fflush(stdout);
    return 0;
}

// Draws the icon anew for each size and creates its folder first; size 64 ends up in
// dir/64x64/apps. The first failed save ends the run with 1.
int WriteAppIcons(const std::string& dir) {
    for (int size : {64, 128, 256}) {
        std::string folder =
            dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(folder);
        if (!icongen::DrawAppIcon(size).SavePng(folder + "/varnholt.png")) {
            std::fprintf(stderr, "error: cannot write %s/varnholt.png\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

// Declared here because main calls it before its definition below.
int RenderShowcase(const std::string& spriteDir, const std::string& out, int w, int h);

// Bad usage exits with 2, failed work with 1. An option with too few arguments can match no
// branch: "--showcase dir" has argc 3 and ends at the usage text.
int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--showcase") == 0) {
        int w = 1920, h = 1080;
        // Both numbers must convert: "1280x720" gives 2, while "1280" gives 1 and is refused.
        if (argc >= 5 && std::sscanf(argv[4], "%dx%d", &w, &h) != 2) {
            std::fprintf(stderr, "error: size must read WIDTHxHEIGHT\n");
            return 2;
        }
        return RenderShowcase(argv[2], argv[3], w, h);
    }
    if (argc == 3 && std::strcmp(argv[1], "--sheet") == 0) {
        // Every large icon, active above deactivated, over a sea-blue ground.
        const auto& ids = icongen::IconIds();
        // A column is a 256 pixel icon plus a 16 pixel gap, 272, and the last 16 closes the right
        // margin. The height is 16 + 256 + 16 + 256 + 16 = 560, which puts the lower row at 288.
        engine::Image sheet(static_cast<int>(ids.size()) * 272 + 16, 560,
                            engine::Color::FromBytes(0x1f, 0x5f, 0x8f));
        // Blends by the icon's own alpha: at 0 the ground stays, at 1 the icon replaces it.
        auto over = [&](const engine::Image& icon, int ox, int oy) {
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) {
                    engine::Color s = icon.GetPixel(x, y), d = sheet.GetPixel(ox + x, oy + y);
                    sheet.SetPixel(ox + x, oy + y, engine::Color::Lerp(d, s, s.a));
                }
        };
        for (size_t i = 0; i < ids.size(); ++i) {
            engine::Image icon = icongen::DrawIcon(ids[i], 256);
            over(icon, 16 + static_cast<int>(i) * 272, 16);
            over(icongen::Deactivated(icon), 16 + static_cast<int>(i) * 272, 288);
        }
        return sheet.SavePng(argv[2]) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--app-icon") == 0) return WriteAppIcons(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: icongen <output-dir>\n"
                     "       icongen --showcase <sprite-dir> <out.png> [WIDTHxHEIGHT]\n"
                     "       icongen --sheet <out.png>\n"
                     "       icongen --app-icon <dir>\n");
        return 2;
    }
    return WriteSprites(argv[1]);
}

int RenderShowcase(const std::string& spriteDir, const std::string& out, int w, int h) {
    engine::World world;
    // The same width and height size the image below, so the layout and the raster target agree.
    engine::ui::Canvas::SetScreenSize(w, h);
    auto sprites = engine::ui::SpriteSet::LoadDirectory(spriteDir);
    auto font = engine::ui::Font::Default();
    if (!font || sprites->size() == 0) {
        std::fprintf(stderr, "error: needs the display font and the sprites of %s\n",
                     spriteDir.c_str());
        return 1;
    }
    auto show = engine::ui::BuildUiShowcase(world, sprites, font);
    // Let the opening animations finish, and scroll the list a little so the mask shows.
    for (int i = 0; i < 75; ++i) world.Step(1 / 60.0f);
    // The 75 steps above pass 1.25 seconds of world time. The layout is refreshed before
    // scrolling, since a normalized position depends on the sizes of the list.
    engine::ui::Canvas::ForceUpdateCanvases();
    show->list->SetNormalizedPosition({0, 0.78f});
    engine::CanvasDrawList list;
    engine::ui::Canvas::BuildAllDrawLists(list);
    engine::Image image(w, h, engine::Color::black());
    engine::ui::RasterizeCanvas(list, image);
    if (!image.SavePng(out)) {
        std::fprintf(stderr, "error: cannot write %s\n", out.c_str());
        return 1;
    }
    // Three indices make one triangle.
    std::printf("%s: %zu triangles in %zu draw commands\n", out.c_str(), list.indices.size() / 3,
                list.commands.size());
    std::fflush(stdout);
    return 0;
}
