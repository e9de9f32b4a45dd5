// The sun: one directional light shining along its object's forward axis, plus the scene-wide
// ambient light and fog in RenderSettings. With no light the scene is lit by ambient only; with
// several, the one enabled first shines.
#pragma once

#include "engine/core/math.h"
#include "engine/core/registered_component.h"

namespace engine {

template <class T>
class Reflector;

class Light : public RegisteredComponent<Light> {
public:
    static void Reflect(engine::Reflector<Light>& r);
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float intensity() const { return _intensity; }
    void SetIntensity(float i) { _intensity = i; }

private:
    Color _color = Color(1.0f, 0.96f, 0.88f, 1);
    float _intensity = 1.0f;
};

struct RenderSettings {
    Color ambientLight = Color(0.45f, 0.5f, 0.58f, 1);
    bool fog = true;
    Color fogColor = Color(0.66f, 0.82f, 0.92f, 1);
    float fogStartDistance = 60;  // world units from the camera; linear fog
    float fogEndDistance = 260;
    Color skyTopColor = Color(0.33f, 0.6f, 0.9f, 1);

    // The settings the renderer uses; the game changes them per scene.
    static RenderSettings& current();
};

}  // namespace engine
