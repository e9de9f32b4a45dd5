// Keeps an object facing the way the main camera looks, after every update of the frame.
#pragma once

#include "engine/core/component.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class Billboard : public engine::Component {
public:
    static void Reflect(engine::Reflector<Billboard>& r);

protected:
    void LateUpdate() override;
};

}  // namespace varnholt
