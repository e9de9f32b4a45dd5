// The model families, each a list of files to write.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace modelgen {

struct NamedModel {
    const char* file;
    std::shared_ptr<engine::Mesh> mesh;
};

// Five for the player in order of class, then the enemy kinds.
std::vector<NamedModel> Ships();
// Islands of several shapes, rocks and shore props.
std::vector<NamedModel> Scenery();
std::vector<NamedModel> Treasure();
// The harbour hub: landmasses, buildings and their dressing.
std::vector<NamedModel> Harbour();
// Marks on the sea: the ring under a ship, the compass arrow.
std::vector<NamedModel> Markers();
// Round shot fired by the cannons.
std::vector<NamedModel> Munitions();

}  // namespace modelgen
