// The listening point: positional channels are heard from this object's position and
// orientation. The most recently enabled listener is the one in use.
#pragma once

#include "engine/audio/fwd.h"
#include "engine/core/component.h"

namespace engine {

template <class T>
class Reflector;

class AudioListener : public Component {
public:
    static void Reflect(engine::Reflector<AudioListener>& r);
    ~AudioListener() override;
    void OnEngineGone() { _engine = nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioEngine* _engine = nullptr;
};

}  // namespace engine
