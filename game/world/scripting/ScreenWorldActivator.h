// One switch of a script step. Kinds guard their work: Activate does nothing while active and
// Deactivate nothing while inactive (the flag changes before the work, so a chain that comes
// back to this activator while it works finds it already switched).
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorld;
class ScreenWorldActivatorGroup;

class ScreenWorldActivator : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldActivator>& r);

    bool isActive() const { return _isActive; }
    // The group among its parents.
    ScreenWorldActivatorGroup* group() const;
    ScreenWorld* screenWorld() const;

    // `activatorGroup` is the group that caused the change.
    virtual void Activate(ScreenWorldActivatorGroup* activatorGroup);
    virtual void Deactivate(ScreenWorldActivatorGroup* activatorGroup);

protected:
    virtual void OnActivate(ScreenWorldActivatorGroup* /*activatorGroup*/) {}
    virtual void OnDeactivate(ScreenWorldActivatorGroup* /*activatorGroup*/) {}
    void SetIsActive(bool value) { _isActive = value; }

private:
    bool _isActive = false;
    mutable engine::Ref<ScreenWorldActivatorGroup> _group;
};

}  // namespace varnholt
