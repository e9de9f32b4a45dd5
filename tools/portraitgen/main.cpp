// portraitgen <output-dir>: writes "<assetId>PortraitSprite.png" for every character.
#include <cstdio>
#include <filesystem>
#include <string>

#include "portraits.h"

int main(int argc, char** argv) {
    // argc counts the program name too, so exactly one argument is accepted.
    if (argc != 2) {
        std::fprintf(stderr, "usage: portraitgen <output-dir>\n");
        return 2;
    }
    std::string dir = argv[1];
    // Creates missing parents as well and accepts a directory that already exists.
    std::filesystem::create_directories(dir);
    for (const std::string& id : portraitgen::PortraitAssetIds()) {
        std::string path = dir + "/" + id + "PortraitSprite.png";
        // The first failed write ends the run with 1; portraits already saved stay on disk.
        if (!portraitgen::DrawPortrait(id).SavePng(path)) {
            std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("wrote %zu portraits to %s\n", portraitgen::PortraitAssetIds().size(), dir.c_str());
    std::fflush(stdout);
    return 0;
}
