/*
 * Runs a particle effect on the CPU. Update passes the frame time to Simulate, which advances the
 * emission clock, has Emit spawn the bursts and the continuous share that fell due, then ages,
 * moves and removes particles. Play restarts the clock, while Stop just ends emission; Simulate
 * later notices that nothing is left and raises the event. Shapes draw on a per-system random
 * state that must never be zero.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Particles draw from their own stream so visual effects never shift the game's random draws.
uint32_t g_nextSeed = 0x9E3779B9u;
}  // namespace

void ParticleSystem::Awake() {
    if (_rng == 0) {
        g_nextSeed = g_nextSeed * 1664525u + 1013904223u;
        // The low bit is forced on because xorshift started from zero would return zero for ever.
        _rng = g_nextSeed | 1u;
    }
    if (_playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (_rng == 0) SetRandomSeed(0x12345u);
    // A call during emission changes nothing; after Stop() it restarts the clock and keeps the
    // particles still alive.
    if (_playing && _emitting) return;
    _playing = true;
    _emitting = true;
    _time = 0;
    _emitCarry = 0;
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
}

float ParticleSystem::Random01() {
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // The top 24 bits fit a float exactly, so the result reaches at most 16777215 / 16777216 and
    // stays below 1.
    return static_cast<float>(_rng >> 8) / 16777216.0f;
}

Vector3 ParticleSystem::RandomUnitVector() {
    float z = Random01() * 2 - 1;
    float a = Random01() * 2 * Mathf::kPi;
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), z, r * std::sin(a)};
}

void ParticleSystem::Emit(int count) {
    if (_rng == 0) SetRandomSeed(0x12345u);
    const Transform& t = transform();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
        Vector3 local, direction;
        switch (_shape) {
            case ParticleShape::Point: direction = RandomUnitVector(); break;
            case ParticleShape::Sphere:
                direction = RandomUnitVector();
                // The cube root spreads particles evenly through the volume: half of them land
                // beyond 0.79 of the radius. The circle uses a square root for the same reason
                // over an area.
                local = direction * (_shapeRadius * std::cbrt(Random01()));
                break;
            case ParticleShape::Circle: {
                float a = Random01() * 2 * Mathf::kPi;
                direction = Vector3(std::cos(a), 0, std::sin(a));
                local = direction * (_shapeRadius * std::sqrt(Random01()));
                break;
            }
            case ParticleShape::Cone: {
                float a = Random01() * 2 * Mathf::kPi;
                float r = std::sqrt(Random01());
                Vector3 disc(std::cos(a) * r, std::sin(a) * r, 0);
                local = disc * _shapeRadius;
                float spread = std::tan(_coneAngle * Mathf::kDeg2Rad);
                // The tilt grows with the distance from the axis: a particle at the centre leaves
                // straight along z, one at the rim at the full cone angle.
                direction = Vector3(disc.x * spread, disc.y * spread, 1).normalized();
                break;
            }
        }
        Particle p;
        p.lifetime = std::max(0.001f, _startLifetime);
        p.size = _startSize;
        p.color = _startColor;
        if (_worldSpace) {
            p.position = t.TransformPoint(local);
            p.velocity = t.TransformDirection(direction) * _startSpeed;
        } else {
            p.position = local;
            p.velocity = direction * _startSpeed;
        }
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    if (_emitting) {
        float previous = _time;
        _time += dt;
        // A tiny positive cycle stands in for a zero duration, since fmod by zero gives NaN.
        float cycleEnd = _duration > 0 ? _duration : 1e-6f;
        // Bursts whose time falls in (previous, now], cycle by cycle when looping.
        auto burstsBetween = [&](float from, float to, bool includeStart) {
            for (const ParticleBurst& b : _bursts)
                if ((includeStart ? b.time >= from : b.time > from) && b.time <= to) Emit(b.count);
        };
        if (!_looping && _time >= cycleEnd) {
            burstsBetween(previous, cycleEnd, previous == 0);
            // The final step counts only up to the end: with duration 5, a step from 4.9 to 5.1 at
            // rate 10 adds about one particle, not two.
            _emitCarry += _emissionRate * (cycleEnd - previous);
            _emitting = false;
        } else {
            if (_looping && _time >= cycleEnd) {
                burstsBetween(previous, cycleEnd, previous == 0);
                _time = std::fmod(_time, cycleEnd);
                burstsBetween(0, _time, true);
            } else {
                burstsBetween(previous, _time, previous == 0);
            }
            _emitCarry += _emissionRate * dt;
        }
        // The fraction carries over, so rate 10 at 60 steps a second yields a particle about every
        // sixth step instead of none.
        int whole = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(whole);
        Emit(whole);
    }
    Vector3 gravity(0, -9.81f * _gravityModifier * dt, 0);
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity;
        p.position += p.velocity * dt;
        float life = std::min(1.0f, p.age / p.lifetime);
        p.size = _startSize * Mathf::LerpUnclamped(1, _endSizeFactor, life);
        p.color = _startColor;
        // Squaring delays the fade: with end alpha 0, half of life still shows 0.75. Starting
        // again from the start colour keeps the factor from compounding each step.
        p.color.a *= Mathf::LerpUnclamped(1, _endAlpha, life * life);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_playing && !_emitting && _particles.empty()) {
        // Cleared before the event, so a handler that calls Play() is not undone afterwards.
        _playing = false;
        stoppedEvent.Invoke();
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace engine
