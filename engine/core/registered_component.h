// A component listed in its world's ComponentRegistry<T> while it is enabled and active.
// A subclass that overrides OnEnable or OnDisable calls this class's version.
#pragma once

#include "engine/core/world.h"

namespace engine {

template <class T>
class RegisteredComponent : public Component {
protected:
    void OnEnable() override {
        gameObject()->world().template registry<T>().Add(static_cast<T*>(this));
    }
    void OnDisable() override {
        gameObject()->world().template registry<T>().Remove(static_cast<T*>(this));
    }
};

}  // namespace engine
