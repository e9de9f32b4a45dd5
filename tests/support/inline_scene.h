// Builds a scene document written in a test into the world: empty text on success, else the
// parse or build fault.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/scene_file.h"
#include "engine/assets/value.h"
#include "engine/core/world.h"

namespace test {

inline std::string BuildInlineScene(engine::World& world, const std::string& text,
                                    engine::AssetCatalogue* catalogue,
                                    std::vector<engine::GameObject*>& roots) {
    engine::Value doc;
    std::string error;
    if (!engine::ParseJson(text, doc, error)) return "parse: " + error;
    engine::World::ConstructionScope scope(world);
    engine::BuildOptions options;
    options.catalogue = catalogue;
    return engine::BuildDocument(doc, "inline.json", world, options, roots, error) ? "" : error;
}

}  // namespace test
