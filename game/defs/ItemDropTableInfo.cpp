#include "game/defs/ItemDropTableInfo.h"

#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/random.h"

namespace varnholt {

std::vector<const ItemInfo*> ItemDropTableInfo::GenerateDrop() const {
    int count = engine::Random::Range(dropAmountMin, dropAmountMax);  // equal bounds: that count
    int n = static_cast<int>(drops.size());
    std::vector<const ItemInfo*> items;
    if (n == 0 || count <= 0) return items;
    // r may be exactly 1, which would index one past the end: wrap it like every other index.
    int start = static_cast<int>(std::floor(engine::Random::value() * n)) % n;
    items.reserve(count);
    for (int i = 0; i < count; ++i) items.push_back(drops[(start + i) % n].get());
    return items;
}

void ItemDropTableInfo::Reflect(engine::Reflector<ItemDropTableInfo>& r) {
    r.Name("ItemDropTableInfo")
        .Field("dropAmountMin", &ItemDropTableInfo::dropAmountMin)
        .Field("dropAmountMax", &ItemDropTableInfo::dropAmountMax)
        .Field("drops", &ItemDropTableInfo::drops);
}

}  // namespace varnholt
