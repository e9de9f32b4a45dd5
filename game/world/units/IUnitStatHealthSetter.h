// A ship part whose values follow the ship's Health stat level. The hull's set-up hands the
// level to every such part among its children; each resolves it against its own level table
// (the entry closest to the level).
#pragma once

namespace varnholt {

class IUnitStatHealthSetter {
public:
    virtual ~IUnitStatHealthSetter() = default;
    virtual void SetHealthInfoLevel(int level) = 0;
};

}  // namespace varnholt
