/*
 * Finds the scene's controller and instantiates effects through it. The CreateVfx overloads narrow
 * down to the one taking an asset name and a parent, which calls the loader; the following form
 * then passes the new effect to Vfx::SetUp. Callers must expect nullptr from each of them.
 */
#include "game/world/vfx/VfxController.h"

#include "engine/assets/reflection.h"
#include "engine/core/world.h"
#include "game/app/AssetLoader.h"
#include "game/world/vfx/Vfx.h"

namespace varnholt {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void VfxController::Reflect(engine::Reflector<VfxController>& r) { r.Name("VfxController"); }

VfxController* VfxController::instance() {
    // The Ref yields null once the controller is destroyed, so a new scene's controller is then
    // searched for.
    if (VfxController* remembered = _instance.get()) return remembered;
    engine::World* world = engine::World::current();
    // A failed search stores null, so the next call searches again.
    _instance = world ? world->FindObjectOfType<VfxController>() : nullptr;
    return _instance.get();
}

Vfx* VfxController::TryCreateVfx(const engine::AssetReference& assetRef, Vector3 position,
                                 Quaternion rotation) {
    // Tested before instance(), so an effect left unset costs no search of the scene.
    if (!assetRef.RuntimeKeyIsValid()) return nullptr;
    VfxController* controller = instance();
    return controller ? controller->CreateVfx(assetRef, position, rotation) : nullptr;
}

Vfx* VfxController::CreateVfx(const engine::AssetReference& assetRef, Vector3 position,
                              Quaternion rotation) {
    return CreateVfx(assetRef.address, position, rotation, &transform());
}

Vfx* VfxController::CreateVfx(const engine::AssetReference& assetRef, Vector3 position,
                              Quaternion rotation, Transform* parent) {
    return CreateVfx(assetRef.address, position, rotation, parent);
}

Vfx* VfxController::CreateVfx(const std::string& assetName, Vector3 position, Quaternion rotation) {
    return CreateVfx(assetName, position, rotation, &transform());
}

// The asset name must lead to a template with a Vfx, the type asked of the loader.
Vfx* VfxController::CreateVfx(const std::string& assetName, Vector3 position, Quaternion rotation,
                              Transform* parent) {
    return AssetLoader::InstantiateObject<Vfx>(assetName, position, rotation, parent);
}

// The position and rotation hold only until the first follow update replaces them with the
// target's; with no followTrans they stay.
Vfx* VfxController::CreateVfx(const engine::AssetReference& assetRef, Vector3 position,
                              Quaternion rotation, Transform* followTrans, bool isPhysicsStep,
                              Vector3 followPositionOffset) {
    Vfx* vfx = CreateVfx(assetRef, position, rotation);
    if (vfx) vfx->SetUp(followTrans, isPhysicsStep, followPositionOffset);
    return vfx;
}

}  // namespace varnholt
