// A place where one occupant of kind T appears: it asks its owner (the unit controller) to
// create the occupant, immediately or once its spawn effect cues "RequestSpawn", holds the
// occupant while it lives, and can count down a respawn.
//
//   SetActive ──(status None)──> BeginSpawning ──(effect cue or at once)──> requestSpawnEvent
//   Link(occupant): Occupied      Unlink: None      BeginRespawning(d): Respawning, d s later
//   BeginSpawning(false)           SetInactive(clear): effect released, despawn requested
#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/app/AssetLoader.h"
#include "game/world/units/WorldSpawnVfx.h"
#include "game/world/units/eSpawnStatus.h"

namespace varnholt {

template <class T>
class WorldSpawnPoint : public engine::Component {
public:
    engine::Event<WorldSpawnPoint*> requestSpawnEvent;
    engine::Event<WorldSpawnPoint*, T*> requestDespawnEvent;
    engine::Event<WorldSpawnPoint*, T*> linkedEvent;
    engine::Event<WorldSpawnPoint*, T*> unlinkedEvent;

    T* occupied() const { return _occupied.get(); }
    WorldSpawnVfx* spawnVfx() const { return _spawnVfx.get(); }
    bool isActive() const { return _isActive; }
    eSpawnStatus status() const { return _status; }
    float respawnCountdown() const { return _respawnCountdown; }
    const engine::AssetReference& spawnVfxReference() const { return _spawnVfxReference; }

    // Only an empty point starts to spawn. One that is already Spawning, Occupied or Respawning
    // just takes the flag and goes on as it was.
    void SetActive(bool forceImmediateSpawn) {
        if (_isActive) return;
        _isActive = true;
        if (_status == eSpawnStatus::None) BeginSpawning(forceImmediateSpawn);
    }
    // The despawn is only asked for: the point stays Occupied until the occupant is unlinked. With
    // isClearOccupied false the occupant stays as well.
    void SetInactive(bool isClearOccupied) {
        if (!_isActive) return;
        _isActive = false;
        ReleaseSpawnVfx();
        if (isClearOccupied && occupied()) requestDespawnEvent.Invoke(this, occupied());
    }
    // The status stays Spawning until the listener of requestSpawnEvent calls Link.
    // forceImmediate, or a point with no effect authored, asks for the occupant within this call.
    void BeginSpawning(bool forceImmediate) {
        _status = eSpawnStatus::Spawning;
        if (!forceImmediate && !_spawnVfxReference.empty())
            CreateSpawnVfx();
        else
            requestSpawnEvent.Invoke(this);
    }
    // Takes seconds above 0, since Update counts down only a positive remainder.
    void BeginRespawning(float respawnDuration) {
        _status = eSpawnStatus::Respawning;
        _respawnCountdown = respawnDuration;
    }
    // The status and the occupant are set before linkedEvent, so its listeners already see an
    // Occupied point. occupiedObj must not be null.
    virtual void Link(T* occupiedObj) {
        _status = eSpawnStatus::Occupied;
        _occupied = engine::Ref<T>(occupiedObj);
        occupiedObj->transform().SetParent(&transform(), true);
        linkedEvent.Invoke(this, occupiedObj);
    }
    // Listeners run while occupied() still returns the leaving unit and the status is still
    // Occupied; both are cleared after. A second call finds no occupant and raises nothing.
    virtual void Unlink() {
        T* occupant = occupied();
        if (!occupant) return;
        unlinkedEvent.Invoke(this, occupant);
        _occupied = {};
        _status = eSpawnStatus::None;
    }

protected:
    void Update() override {
        if (_status != eSpawnStatus::Respawning || _respawnCountdown <= 0) return;
        // With 0.03 s left and frames of 0.02 s, the first leaves 0.01; the second gives -0.01,
        // which is set to 0, and spawning starts. BeginSpawning changes the status, so the next
        // Update returns at its first line.
        _respawnCountdown -= engine::Time::deltaTime();
        if (_respawnCountdown > 0) return;
        _respawnCountdown = 0;
        BeginSpawning(false);
    }
    void OnDestroy() override { ReleaseSpawnVfx(); }

    // This template has no Reflect, so a derived point binds the field in its own.
    engine::AssetReference _spawnVfxReference;

private:
    void CreateSpawnVfx() {
        // A point holds one effect at most, so an earlier one goes before its reference is
        // overwritten.
        ReleaseSpawnVfx();
        engine::Vector3 p = transform().position();
        // The effect keeps the point's x and z but is placed at height 0, whatever height the
        // point has.
        auto* vfx = AssetLoader::InstantiateObject<WorldSpawnVfx>(
            _spawnVfxReference, engine::Vector3(p.x, 0, p.z), engine::Quaternion::identity(),
            &transform());
        if (!vfx) {
            // A missing effect must not leave the point waiting for ever.
            requestSpawnEvent.Invoke(this);
            return;
        }
        _spawnVfx = engine::Ref<WorldSpawnVfx>(vfx);
        vfx->SetCallback([this](const std::string& id) {
            if (id == WorldSpawnVfx::kRequestSpawnId)
                requestSpawnEvent.Invoke(this);
            else if (id == WorldSpawnVfx::kFinishedId)
                ReleaseSpawnVfx();
        });
    }
    void ReleaseSpawnVfx() {
        if (WorldSpawnVfx* vfx = _spawnVfx.get()) {
            // The callback holds a bare pointer to this point. It is cleared before the effect is
            // given back, so a late cue cannot reach a point that has let go of the effect or is
            // being destroyed.
            vfx->SetCallback(nullptr);
            AssetLoader::ReleaseInstantiate(vfx->gameObject());
        }
        _spawnVfx = {};
    }

    engine::Ref<T> _occupied;
    engine::Ref<WorldSpawnVfx> _spawnVfx;
    bool _isActive = false;
    eSpawnStatus _status = eSpawnStatus::None;
    float _respawnCountdown = 0;
};

}  // namespace varnholt
