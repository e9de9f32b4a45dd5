// The animated sea at its object's height: a square grid that travels with the camera's view,
// whose vertices roll with waves on the GPU, over a flat underlay that reaches the horizon. The
// colour follows the water's depth, turquoise over the shelves around islands (shoals) and deep
// blue away from them, with foam where the water breaks on land.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/registered_component.h"

namespace engine {

template <class T>
class Reflector;

struct SeaShoal {
    static void Reflect(engine::Reflector<SeaShoal>& r);
    Vector2 center;     // world x, z
    float radius = 10;  // of the land at the waterline
};

class SeaSurface : public RegisteredComponent<SeaSurface> {
public:
    static void Reflect(engine::Reflector<SeaSurface>& r);
    static constexpr int kMaxShoals = 16;

    float size() const { return _size; }  // side of the wave grid, world units
    void SetSize(float s) { _size = s; }
    int resolution() const { return _resolution; }  // cells along a side
    void SetResolution(int cells) { _resolution = cells; }
    Color shallowColor() const { return _shallowColor; }
    void SetShallowColor(Color c) { _shallowColor = c; }
    Color deepColor() const { return _deepColor; }
    void SetDeepColor(Color c) { _deepColor = c; }
    Color foamColor() const { return _foamColor; }
    void SetFoamColor(Color c) { _foamColor = c; }
    float waveHeight() const { return _waveHeight; }
    void SetWaveHeight(float h) { _waveHeight = h; }
    float waveLength() const { return _waveLength; }
    void SetWaveLength(float l) { _waveLength = l; }
    float waveSpeed() const { return _waveSpeed; }
    void SetWaveSpeed(float s) { _waveSpeed = s; }
    // How far from the land the water stays shallow, world units.
    float shelfWidth() const { return _shelfWidth; }
    void SetShelfWidth(float w) { _shelfWidth = w; }
    float foamWidth() const { return _foamWidth; }
    void SetFoamWidth(float w) { _foamWidth = w; }

    // At most kMaxShoals are drawn; the rest are ignored.
    const std::vector<SeaShoal>& shoals() const { return _shoals; }
    void SetShoals(std::vector<SeaShoal> shoals) { _shoals = std::move(shoals); }
    void AddShoal(Vector2 center, float radius) { _shoals.push_back({center, radius}); }

    // The wave height at world (x, z) and time t, as the GPU computes it (for floating props).
    float WaveHeightAt(float x, float z, float t) const;

private:
    float _size = 240;
    int _resolution = 64;
    Color _shallowColor = Color(0.12f, 0.56f, 0.58f, 1);
    Color _deepColor = Color(0.05f, 0.28f, 0.55f, 1);
    Color _foamColor = Color(0.95f, 0.98f, 1.0f, 1);
    float _waveHeight = 0.35f;
    float _waveLength = 14;
    float _waveSpeed = 1.2f;
    float _shelfWidth = 16;
    float _foamWidth = 2.2f;
    std::vector<SeaShoal> _shoals;
};

}  // namespace engine
