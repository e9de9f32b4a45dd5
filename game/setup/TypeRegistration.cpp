#include "game/setup/TypeRegistration.h"

#include "engine/audio/audio_types.h"
#include "engine/camera/camera_types.h"
#include "engine/nav/nav_types.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_reflection.h"
#include "engine/render/render_types.h"
#include "engine/timeline/timeline_types.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/ui_types.h"
#include "game/defs/DefinitionTypes.h"
#include "game/platform/PlatformTypes.h"

namespace varnholt {

namespace {
// Rich text's inline icons come from the folder of the interface sprites.
constexpr const char* kInlineSpriteAddress = "sprites";
constexpr const char* kLandLayerName = "Land";
// The sea's volume has a layer of its own, so a hit mask can leave it out.
constexpr const char* kSeaLayerName = "Sea";
}  // namespace

void RegisterTypes() {
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterCameraTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterNavTypes();
    engine::RegisterTimelineTypes();
    RegisterPlatformTypes();
    RegisterDefinitionTypes();
    engine::ui::SetDefaultInlineSpriteAddress(kInlineSpriteAddress);
    // Arena files put their islands and sea on these layers; they must be named before any file is
    // read.
    engine::PhysicsLayers::GetOrAddLayer(kLandLayerName);
    engine::PhysicsLayers::GetOrAddLayer(kSeaLayerName);
}

}  // namespace varnholt
