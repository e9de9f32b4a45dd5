// A kind of treasure, referenced directly (never by id) from battles, spawn points and drop
// tables.
#pragma once

#include <string>

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"

namespace varnholt {

class ItemInfo {
public:
    const std::string& id() const { return _id; }
    const engine::AssetReference& worldAssetReference() const { return _worldAssetReference; }

    static void Reflect(engine::Reflector<ItemInfo>& r);

private:
    std::string _id;
    engine::AssetReference _worldAssetReference;
};

}  // namespace varnholt
