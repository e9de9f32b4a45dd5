// Something the player must achieve in a script step; an objective set arms it and learns of
// its completion through completeEvent (raised again each time it completes while armed).
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorldObjective : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldObjective>& r);

    engine::Event<ScreenWorldObjective*> completeEvent;

    bool isActive() const { return _isActive; }
    virtual void Activate() { _isActive = true; }
    virtual void Deactivate() { _isActive = false; }
    void Complete() { completeEvent.Invoke(this); }

private:
    bool _isActive = false;
};

}  // namespace varnholt
