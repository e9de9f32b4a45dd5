// The battle scene's one effect service: instantiates effect templates (each carrying a Vfx on
// its root) and hands back their Vfx. An effect gives itself back once its particles are done,
// so callers keep at most a weak handle. Without a catalogue, or for an address that is not an
// effect, nothing is created and nullptr comes back.
#pragma once

#include <string>

#include "engine/assets/asset_reference.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class Vfx;

class VfxController : public engine::Component {
public:
    static void Reflect(engine::Reflector<VfxController>& r);

    // The remembered controller while it exists, else the first one among the loaded scenes
    // (remembered); nullptr when there is none.
    static VfxController* instance();
    // The first form through the scene's controller, for effects that may be left unset: nothing
    // (and nullptr) when the reference is empty or the scene has no controller.
    static Vfx* TryCreateVfx(const engine::AssetReference& assetRef, engine::Vector3 position,
                             engine::Quaternion rotation);

    // At a world position and rotation, under the controller (or `parent`).
    Vfx* CreateVfx(const engine::AssetReference& assetRef, engine::Vector3 position,
                   engine::Quaternion rotation);
    Vfx* CreateVfx(const engine::AssetReference& assetRef, engine::Vector3 position,
                   engine::Quaternion rotation, engine::Transform* parent);
    Vfx* CreateVfx(const std::string& assetName, engine::Vector3 position,
                   engine::Quaternion rotation);
    Vfx* CreateVfx(const std::string& assetName, engine::Vector3 position,
                   engine::Quaternion rotation, engine::Transform* parent);
    // Under the controller, then following `followTrans` (see Vfx::SetUp).
    Vfx* CreateVfx(const engine::AssetReference& assetRef, engine::Vector3 position,
                   engine::Quaternion rotation, engine::Transform* followTrans, bool isPhysicsStep,
                   engine::Vector3 followPositionOffset);

private:
    static inline engine::Ref<VfxController> _instance;
};

}  // namespace varnholt
