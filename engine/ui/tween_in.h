// Animates its object in when it starts, from authored starting values to the ones its
// components were given: the local scale, an image's fill amount, a group's or graphic's alpha.
// Screens written as files use it for their opening animations.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/fwd.h"
#include "engine/ui/authored.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace engine::ui {

class TweenIn : public Component {
public:
    static void Reflect(engine::Reflector<TweenIn>& r);

protected:
    void Start() override;

private:
    Authored<Vector3> _fromScale;
    Authored<float> _fromFillAmount;
    Authored<float> _fromAlpha;
    float _duration = 0.5f;
    float _delay = 0;
    Authored<Ease> _ease;
    bool _realTime = true;
};

}  // namespace engine::ui
