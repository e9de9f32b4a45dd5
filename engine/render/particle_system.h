// CPU particles drawn as camera-facing soft discs. A system emits while playing (continuously
// at `emissionRate` per second, plus bursts), for `duration` seconds or forever when looping.
// Stop() ends emission; live particles finish their lives. Once a played system neither emits
// nor has live particles it is stopped, and `stoppedEvent` is raised once (in the update that
// notices). Simulation follows scaled frame time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/registered_component.h"

namespace engine {

template <class T>
class Reflector;

enum class ParticleShape { Point, Sphere, Circle, Cone };
enum class ParticleBlend { Alpha, Additive };

struct Particle {
    Vector3 position;  // world space, or the system's local space when not simulating in world
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
};

struct ParticleBurst {
    static void Reflect(engine::Reflector<ParticleBurst>& r);
    float time = 0;  // seconds into the cycle
    int count = 10;
};

class ParticleSystem : public RegisteredComponent<ParticleSystem> {
public:
    static void Reflect(engine::Reflector<ParticleSystem>& r);
    // ---- main
    float duration() const { return _duration; }
    void SetDuration(float s) { _duration = s; }
    bool looping() const { return _looping; }
    void SetLooping(bool on) { _looping = on; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool on) { _playOnAwake = on; }
    float startLifetime() const { return _startLifetime; }
    void SetStartLifetime(float s) { _startLifetime = s; }
    float startSpeed() const { return _startSpeed; }
    void SetStartSpeed(float v) { _startSpeed = v; }
    float startSize() const { return _startSize; }
    void SetStartSize(float size) { _startSize = size; }
    Color startColor() const { return _startColor; }
    void SetStartColor(Color c) { _startColor = c; }
    // Fraction of the start size at the end of a particle's life (1: constant).
    float endSizeFactor() const { return _endSizeFactor; }
    void SetEndSizeFactor(float f) { _endSizeFactor = f; }
    // Opacity multiplier at the end of life (0: fade out).
    float endAlpha() const { return _endAlpha; }
    void SetEndAlpha(float a) { _endAlpha = a; }
    float gravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float g) { _gravityModifier = g; }
    bool simulateInWorldSpace() const { return _worldSpace; }
    void SetSimulateInWorldSpace(bool on) { _worldSpace = on; }
    int maxParticles() const { return _maxParticles; }
    void SetMaxParticles(int n) { _maxParticles = n; }
    ParticleBlend blend() const { return _blend; }
    void SetBlend(ParticleBlend b) { _blend = b; }
    // 0..31; cameras draw the layers of their culling mask.
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // ---- emission
    float emissionRate() const { return _emissionRate; }
    void SetEmissionRate(float perSecond) { _emissionRate = perSecond; }
    const std::vector<ParticleBurst>& bursts() const { return _bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }

    // ---- shape (emission positions; particles start moving away from the centre, or along
    // the object's forward axis for a cone)
    ParticleShape shape() const { return _shape; }
    void SetShape(ParticleShape s) { _shape = s; }
    float shapeRadius() const { return _shapeRadius; }
    void SetShapeRadius(float r) { _shapeRadius = r; }
    float coneAngle() const { return _coneAngle; }  // degrees
    void SetConeAngle(float degrees) { _coneAngle = degrees; }

    // ---- control
    void Play();
    // Ends emission; with `clear` the live particles go too.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances the simulation by `seconds` (the per-frame step calls it with frame time).
    void Simulate(float seconds);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    bool isStopped() const { return !_playing; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    float time() const { return _time; }
    void SetRandomSeed(uint32_t seed) { _rng = seed ? seed : 1; }

    Event<> stoppedEvent;

protected:
    void Awake() override;
    void Update() override;

private:
    float Random01();
    Vector3 RandomUnitVector();

    float _duration = 5;
    bool _looping = true;
    bool _playOnAwake = true;
    float _startLifetime = 2;
    float _startSpeed = 2;
    float _startSize = 1;
    Color _startColor = Color::white();
    float _endSizeFactor = 1;
    float _endAlpha = 0;
    float _gravityModifier = 0;
    bool _worldSpace = true;
    int _maxParticles = 1000;
    ParticleBlend _blend = ParticleBlend::Alpha;
    int _layer = 0;
    float _emissionRate = 10;
    std::vector<ParticleBurst> _bursts;
    ParticleShape _shape = ParticleShape::Sphere;
    float _shapeRadius = 1;
    float _coneAngle = 25;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0;
    float _emitCarry = 0;
    uint32_t _rng = 0;
};

}  // namespace engine
