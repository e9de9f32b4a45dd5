// A step of an arena's script: a scene object whose activators switch content on and off
// together. It starts and stops on the world's status (None: never by status) or when another
// step's progression activator completes; it keeps no state of its own, so every activation
// reaches every activator and is reported to analytics again. It listens to the status from
// its creation, so a group authored hidden (never created until shown) starts only through a
// completion; groups that should begin hidden carry an object switch instead.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "game/world/eScreenWorldStatus.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorld;
class ScreenWorldActivator;

class ScreenWorldActivatorGroup : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldActivatorGroup>& r);

    eScreenWorldStatus activateOnWorldStatus() const { return _activateOnWorldStatus; }
    eScreenWorldStatus deactivateOnWorldStatus() const { return _deactivateOnWorldStatus; }
    const std::string& analyticsReferenceId() const { return _analyticsReferenceId; }
    ScreenWorld* screenWorld() const;
    // The activators on this object, in component order.
    const std::vector<engine::Ref<ScreenWorldActivator>>& activators() const;

    // `activatorGroup` is the group that caused the change (this one when the status did).
    void Activate(ScreenWorldActivatorGroup* activatorGroup);
    void Deactivate(ScreenWorldActivatorGroup* activatorGroup);
    void ScreenWorldStatusChanged(eScreenWorldStatus status);

protected:
    void Awake() override;

private:
    void FindCollaborators() const;
    void SendActivatedEvent() const;

    eScreenWorldStatus _activateOnWorldStatus = eScreenWorldStatus::None;
    eScreenWorldStatus _deactivateOnWorldStatus = eScreenWorldStatus::None;
    std::string _analyticsReferenceId;
    // Found when created, or on first use by a group that was never shown.
    mutable engine::Ref<ScreenWorld> _screenWorld;
    mutable std::vector<engine::Ref<ScreenWorldActivator>> _activators;
    mutable bool _found = false;
};

}  // namespace varnholt
