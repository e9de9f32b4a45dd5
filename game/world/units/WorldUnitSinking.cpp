/*
 * Moves a wreck from the pose it had in Awake to its sunken one, then releases it. Each frame
 * works from that start pose and the age, so no error builds up.
 */
#include "game/world/units/WorldUnitSinking.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/time.h"
#include "game/app/AssetLoader.h"

namespace varnholt {

void WorldUnitSinking::Reflect(engine::Reflector<WorldUnitSinking>& r) {
    r.Name("WorldUnitSinking")
        .Field("duration", &WorldUnitSinking::_duration)
        .Field("depth", &WorldUnitSinking::_depth)
        .Field("heelAngle", &WorldUnitSinking::_heelAngle)
        .Field("pitchAngle", &WorldUnitSinking::_pitchAngle);
}

float WorldUnitSinking::progress() const {
    // A duration of 0 or less counts as finished, so the first Update shows the end pose and
    // releases.
    return _duration > 0 ? std::clamp(_age / _duration, 0.0f, 1.0f) : 1;
}

void WorldUnitSinking::Awake() {
    _startPosition = transform().position();
    _startRotation = transform().rotation();
}

void WorldUnitSinking::Update() {
    if (_released) return;
    _age += engine::Time::deltaTime();
    float t = progress();
    // She lurches over at once, then fills and goes down ever faster.
    float fill = t * t;
    // With the default values, 0.75 s of 3 gives t = 0.25: the heel is at half, 25 degrees, while
    // the depth is only 0.0625 of 4, or 0.25 units.
    float lurch = std::sqrt(t);
    transform().SetPosition(_startPosition + engine::Vector3(0, -_depth * fill, 0));
    transform().SetRotation(_startRotation *
                            engine::Quaternion::Euler(_pitchAngle * fill, 0, _heelAngle * lurch));
    if (t < 1) return;
    // Keeps a further Update from releasing the instance twice.
    _released = true;
    AssetLoader::ReleaseInstantiate(gameObject());
}

}  // namespace varnholt
