// Scrolls the texture of its renderer's shared material (running water, a flowing banner). The
// material is shared, so everything drawn with it scrolls alike; the offset is put back to zero
// when the component goes, leaving the material as authored.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace engine {
class MeshRenderer;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScrollingUVs : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScrollingUVs>& r);

    engine::Vector2 uvOffset = engine::Vector2::zero();

    void SetOffset(engine::Vector2 offset);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Apply(engine::Vector2 offset);

    engine::Ref<engine::MeshRenderer> _renderer;
    int _materialIndex = 0;
    engine::Vector2 _uvAnimationRate{1, 0};  // texture widths per second
    std::string _textureName = "_MainTex";
};

}  // namespace varnholt
