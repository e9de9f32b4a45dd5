#include "engine/render/sea_surface.h"

#include <cmath>

namespace engine {

float SeaSurface::WaveHeightAt(float x, float z, float t) const {
    // Keep in step with the sea's vertex shader.
    float k = 2 * Mathf::kPi / _waveLength;
    float s = _waveSpeed;
    float h = std::sin((x * 0.8f + z * 0.6f) * k + t * s * 1.3f) * 0.5f +
              std::sin((x * -0.4f + z * 0.9f) * k * 1.7f + t * s * 1.9f) * 0.3f +
              std::sin((x * 0.95f - z * 0.3f) * k * 2.9f + t * s * 2.7f) * 0.2f;
    return h * _waveHeight;
}

}  // namespace engine
