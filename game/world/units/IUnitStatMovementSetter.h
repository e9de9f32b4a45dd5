// A ship part whose values follow the ship's Movement stat level. The hull's set-up hands the
// level to every such part among its children; each resolves it against its own level table
// (the entry closest to the level).
#pragma once

namespace varnholt {

class IUnitStatMovementSetter {
public:
    virtual ~IUnitStatMovementSetter() = default;
    virtual void SetMovementInfoLevel(int level) = 0;
};

}  // namespace varnholt
