// What `--check-assets` checks of the definition tables (assets/defs), beyond loading each file.
#pragma once

#include <string>

#include "engine/assets/check.h"

namespace varnholt {

// How the tables name other assets: besides {"asset": ...} references, projectile and effect
// templates by key, tag and reputation icons by sprite name or stem, and portraits by character
// stem. Addresses that later content will make are listed in "awaited-addresses.json".
engine::AssetCheckOptions DefinitionAddressCheck();

// Reads every table of `folder` afresh through the game's own loaders (LoadEveryDefinition);
// each error or warning they log is a fault. Returns the count.
int CheckDefinitionLoads(const std::string& folder);

}  // namespace varnholt
