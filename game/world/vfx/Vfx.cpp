/*
 * Runs a particle effect from following to release. Awake gathers the systems and subscribes to
 * their stops, so it must come before SetUp or Play. UpdateFollow is driven either by Update or by
 * the physics-step routine, depending on _isPhysicsStep. Once the target is gone the systems are
 * told to stop, and the last one to finish releases the instance.
 */
#include "game/world/vfx/Vfx.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "game/app/AssetLoader.h"

namespace varnholt {

void Vfx::Reflect(engine::Reflector<Vfx>& r) { r.Name("Vfx").Operation("Play", &Vfx::Play); }

void Vfx::Awake() {
    _trans = &transform();
    _particleSystem = GetComponent<engine::ParticleSystem>();
    // The search also returns the root's own system, which is left out here so that ForEachSystem
    // does not visit it twice.
    for (engine::ParticleSystem* ps :
         gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (ps != _particleSystem.get()) _childSystems.emplace_back(ps);
    ForEachSystem([this](engine::ParticleSystem& ps) {
        ps.stoppedEvent.Subscribe(this, [this] { ParticleSystemStoppedHandler(); });
    });
}

template <class F>
void Vfx::ForEachSystem(F&& f) const {
    if (engine::ParticleSystem* ps = _particleSystem.get()) f(*ps);
    for (const auto& child : _childSystems)
        if (engine::ParticleSystem* ps = child.get()) f(*ps);
}

void Vfx::SetUp(engine::Transform* followTrans, bool isPhysicsStep,
                engine::Vector3 followPositionOffset) {
    // Ends the routine of an earlier SetUp, so two never follow at once. The new source is needed
    // because a cancelled one would end the next routine immediately.
    _followCo.Cancel();
    _followCo = engine::CancellationSource();
    _followTrans = {followTrans ? engine::Ref<engine::GameObject>(followTrans->gameObject())
                                : engine::Ref<engine::GameObject>()};
    _isPhysicsStep = isPhysicsStep;
    _followPositionOffset = followPositionOffset;
    _isFollowing = followTrans != nullptr;
    if (_isPhysicsStep && _isFollowing) StartRoutine(FollowEveryPhysicsStep(_followCo.token()));
}

void Vfx::Update() {
    // In physics-step mode the routine moves the effect instead.
    if (!_isPhysicsStep) UpdateFollow();
}

void Vfx::UpdateFollow() {
    if (!_isFollowing) return;
    if (engine::Transform* target = _followTrans.get()) {
        _trans->SetPositionAndRotation(target->position() + _followPositionOffset,
                                       target->rotation());
        _trans->SetLocalScale(target->localScale());
        return;
    }
    // Reached only when the target has vanished. Clearing the flag makes later calls return early,
    // so the systems are stopped once.
    _isFollowing = false;
    ForEachSystem([](engine::ParticleSystem& ps) { ps.Stop(); });
    _followCo.Cancel();
}

void Vfx::Play() {
    ForEachSystem([](engine::ParticleSystem& ps) { ps.Play(); });
}

engine::Task<void> Vfx::FollowEveryPhysicsStep(engine::CancellationToken token) {
    while (!token.isCancelled()) {
        UpdateFollow();
        engine::WaitResult r = co_await engine::NextPhysicsStep(&token);
        if (r == engine::WaitResult::Cancelled) break;
    }
}

// Runs at each system's stop. If the root stops while a child still plays, nothing happens; the
// child's own stop then finds none playing and releases the object.
void Vfx::ParticleSystemStoppedHandler() {
    bool anyPlaying = false;
    ForEachSystem([&](engine::ParticleSystem& ps) { anyPlaying |= ps.isPlaying(); });
    if (!anyPlaying) AssetLoader::ReleaseInstantiate(gameObject());
}

}  // namespace varnholt
