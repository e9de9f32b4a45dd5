// Switches one part of a ship (hull, weapon or special) between player and AI control by
// switching the objects of its two triggers on and off.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/defs/UserInfo.h"

namespace varnholt {

// Its object holds the input or AI components of one control type.
class WorldUnitControlTrigger : public engine::Component {
public:
    engine::Event<> activeEvent;
    engine::Event<> inactiveEvent;

    bool isActive() const { return _isActive; }
    void SetActive();
    void SetInactive();

    static void Reflect(engine::Reflector<WorldUnitControlTrigger>& r);

private:
    bool _isActive = true;
};

class WorldUnitControl : public engine::Component {
public:
    eWorldUnitControlType controlType() const { return _controlType; }
    void SetStoredControlType(eWorldUnitControlType controlType) { _controlType = controlType; }
    // Both triggers off, then the stored type's on (None leaves both off).
    void ActivateStoredType();
    void UnsetAllControlTypes();

    static void Reflect(engine::Reflector<WorldUnitControl>& r);

private:
    engine::Ref<WorldUnitControlTrigger> _controlPlayerTrigger;
    engine::Ref<WorldUnitControlTrigger> _controlAITrigger;
    eWorldUnitControlType _controlType = eWorldUnitControlType::None;
};

}  // namespace varnholt
