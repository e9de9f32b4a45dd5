/*
 * Registers the script classes that scene and timeline files name with the engine's type registry,
 * one call per class. The calls do not use each other's results, and the groups below only keep
 * related classes together. Clip behaviours are absent because clips and tracks create them in
 * code while a timeline plays, not from a file.
 */
#include "game/world/scripting/WorldScriptingTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/scripting/ScreenWorldActivatorGroup.h"
#include "game/world/scripting/ScreenWorldDialogueActivator.h"
#include "game/world/scripting/ScreenWorldObjectiveCompleteActivator.h"
#include "game/world/scripting/ScreenWorldObjectiveDepleteSpawnPoint.h"
#include "game/world/scripting/ScreenWorldOnboardingDialogueActivator.h"
#include "game/world/scripting/ScreenWorldSpawnPointActivators.h"
#include "game/world/scripting/ScreenWorldSwitchActivators.h"
#include "game/world/scripting/ScreenWorldTimelineActivator.h"
#include "game/world/scripting/TimelineAudioControllerTrack.h"
#include "game/world/scripting/TimelineCameraShots.h"
#include "game/world/scripting/TimelineDialogueTrack.h"
#include "game/world/scripting/TimelineHaltPlayable.h"
#include "game/world/scripting/TimelineScriptMarkers.h"
#include "game/world/scripting/TimelineScriptReceivers.h"

namespace varnholt {

void RegisterWorldScriptingTypes() {
    // Activators are listed with the group class that leads them; a new activator that files
    // should name needs its own line here.
    engine::RegisterType<ScreenWorldActivatorGroup>();
    engine::RegisterType<ScreenWorldSceneObjectActivator>();
    engine::RegisterType<ScreenWorldComponentActivator>();
    engine::RegisterType<ScreenWorldElementTransitionActivator>();
    engine::RegisterType<ScreenWorldNpcSpawnPointActivator>();
    engine::RegisterType<ScreenWorldItemSpawnPointActivator>();
    engine::RegisterType<ScreenWorldOnboardingDialogueActivator>();
    engine::RegisterType<ScreenWorldDialogueActivator>();
    engine::RegisterType<ScreenWorldTimelineActivator>();
    engine::RegisterType<ScreenWorldObjectiveCompleteActivator>();
    // The objective classes: the general one and those about depleting NPC and item spawn points.
    engine::RegisterType<ScreenWorldObjective>();
    engine::RegisterType<ScreenWorldObjectiveDepleteUnitNpcSpawnPoint>();
    engine::RegisterType<ScreenWorldObjectiveDepleteItemSpawnPoint>();
    // A track and its clip class are registered separately, since a file names each with its own
    // "$type".
    engine::RegisterType<TimelineAudioControllerTrack>();
    engine::RegisterType<TimelineAudioSfxClip>();
    engine::RegisterType<TimelineDialogueTrack>();
    engine::RegisterType<TimelineDialoguePlayableClip>();
    // The halt clip is registered in its own right; the dialogue clip shares its behaviour's base
    // class but is a separate type.
    engine::RegisterType<TimelineHaltPlayableClip>();
    engine::RegisterType<TimelineCameraShotTrack>();
    engine::RegisterType<TimelineCameraShotClip>();
    // Markers are data inside a timeline, whereas the receivers after them are components placed
    // beside the player.
    engine::RegisterType<TimelineIdMarker>();
    engine::RegisterType<TimelineItemSpawnMarker>();
    engine::RegisterType<TimelineIdReceiver>();
    engine::RegisterType<TimelineItemSpawnReceiver>();
    engine::RegisterType<TimelineOnNotifyEvent>();
    // A component like the receivers, although it is declared with the camera track and clip.
    engine::RegisterType<TimelineCameraBrainBinding>();
}

}  // namespace varnholt
