/*
 * Registers the engine's UI, render, audio and physics types, three input components and the
 * definition types in one call, then sets where rich text finds its inline icons.
 */
#include "game/app/TypeRegistration.h"

#include "engine/assets/reflection.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_reflection.h"
#include "engine/render/render_types.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/ui_types.h"
#include "game/defs/DefinitionTypes.h"
#include "game/platform/input/UIInputJoystick.h"
#include "game/platform/input/UIInputJoystickCanvas.h"

namespace varnholt {

namespace {
// Rich text's inline icons come from the folder of the interface sprites.
constexpr const char* kInlineSpriteAddress = "sprites";
}  // namespace

void RegisterTypes() {
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    // These three components are registered one by one, so a further one needs its own line here.
    engine::RegisterType<UIInputJoystick>();
    engine::RegisterType<UIInputJoystickCanvas>();
    engine::RegisterType<UIInputCanvasButton>();
    RegisterDefinitionTypes();
    engine::ui::SetDefaultInlineSpriteAddress(kInlineSpriteAddress);
}

}  // namespace varnholt
