// What a sunk ship drops: a run of consecutive entries of the circular `drops` list from a
// random start, as many as a count drawn from [dropAmountMin, dropAmountMax).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/fwd.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/ItemInfo.h"

namespace varnholt {

class ItemDropTableInfo {
public:
    int32_t dropAmountMin = 0;
    int32_t dropAmountMax = 0;
    std::vector<InfoRef<ItemInfo>> drops;

    // A new list; it may hold one item more than once. Empty when `drops` is empty.
    std::vector<const ItemInfo*> GenerateDrop() const;

    static void Reflect(engine::Reflector<ItemDropTableInfo>& r);
};

}  // namespace varnholt
