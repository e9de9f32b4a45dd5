// How the definition tables (assets/defs) name other assets, for `--check-assets`: besides
// {"asset": ...} references, projectile and effect templates by key, tag and reputation icons
// by sprite name or stem, and portraits by character stem. Addresses that later content will
// make are listed in "awaited-addresses.json".
#pragma once

#include "engine/assets/check.h"

namespace varnholt {

engine::AssetCheckOptions DefinitionAddressCheck();

}  // namespace varnholt
