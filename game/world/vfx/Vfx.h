// A one-shot particle effect made by VfxController. It may follow an object (every frame, or
// every physics step for bodies such as shots and hulls); once that object is gone it stops
// emitting and lets its live particles finish. When its particle system reports that it has
// stopped, the effect gives its instance back through the asset loader.
//
// The particle system is the one on the effect's root; systems on its children (a spray over a
// foam ring) play and stop with it, and the effect is given back only once all have stopped, so
// no child is cut off mid-flight. A root without one (a wake whose foam is lifted off the waves
// on a child) works the same through its children.
#pragma once

#include <vector>

#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {
class ParticleSystem;
class Transform;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class Vfx : public engine::Component {
public:
    static void Reflect(engine::Reflector<Vfx>& r);

    // Follows `followTrans` (none: stays put) at its world position plus `followPositionOffset`
    // (world space), with its rotation and local scale.
    void SetUp(engine::Transform* followTrans, bool isPhysicsStep,
               engine::Vector3 followPositionOffset);
    void UpdateFollow();
    void Play();

    bool isFollowing() const { return _isFollowing; }
    bool isPhysicsStep() const { return _isPhysicsStep; }
    engine::ParticleSystem* particleSystem() const { return _particleSystem.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Task<void> FollowEveryPhysicsStep(engine::CancellationToken token);
    void ParticleSystemStoppedHandler();
    template <class F>
    void ForEachSystem(F&& f) const;

    engine::Transform* _trans = nullptr;
    engine::TransformRef _followTrans;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Ref<engine::ParticleSystem>> _childSystems;
    bool _isPhysicsStep = false;
    bool _isFollowing = false;
    engine::Vector3 _followPositionOffset;
    // Cancelling it ends the running follow routine.
    engine::CancellationSource _followCo;
};

}  // namespace varnholt
