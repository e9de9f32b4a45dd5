// The root of every ship. User ships (the room's captains) and NPC ships derive from it.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace varnholt {

class WorldUnitBase;

class WorldUnit : public engine::Component {
public:
    engine::Event<> destroyedEvent;

    WorldUnitBase* Base() const { return _base.get(); }
    // The hull's physics body when it has one; else the object's placement and no velocity.
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    engine::Vector3 velocity() const;

protected:
    void Awake() override;
    void OnDestroy() override { destroyedEvent.Invoke(); }

private:
    engine::Ref<WorldUnitBase> _base;
};

}  // namespace varnholt
