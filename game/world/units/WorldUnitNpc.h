// A computer-controlled ship guarding treasure.
#pragma once

#include "engine/core/event.h"
#include "game/world/ai/UnitTargetGroup.h"
#include "game/world/units/WorldUnit.h"

namespace varnholt {

class UnitNpcInfo;
class WorldItemDispenser;

class WorldUnitNpc : public WorldUnit {
public:
    engine::Event<WorldUnitNpc*> killedEvent;

    const UnitNpcInfo* info() const { return _info; }
    int level() const { return _level; }
    bool isChild() const { return _isChild; }
    WorldItemDispenser* itemDispenser() const { return _itemDispenser.get(); }

    void SetUp(const UnitNpcInfo* info, int level, eUnitTargetGroup targetGroup);
    // An escort: its health bar stays hidden while its health is full.
    void MarkAsChild();

    static void Reflect(engine::Reflector<WorldUnitNpc>& r) { r.Name("WorldUnitNpc"); }

protected:
    void Awake() override;

private:
    const UnitNpcInfo* _info = nullptr;
    int _level = 1;
    bool _isChild = false;
    engine::Ref<WorldItemDispenser> _itemDispenser;
};

}  // namespace varnholt
