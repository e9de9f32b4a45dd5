/*
 * Cuts between virtual cameras from a timeline. The track creates a CameraShotBehaviour for each
 * shot clip, which enables the clip's camera at the start and disables it at the stop. Shots work
 * only if the track's director reference resolves, and TimelineCameraBrainBinding::Bind can fill
 * that reference with the main camera's director, so it has to run before the first shot starts.
 */
#include "game/world/scripting/TimelineCameraShots.h"

#include "engine/assets/reflection.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/timeline/timeline_player.h"
#include "engine/timeline/timeline_reflection.h"

namespace varnholt {

namespace {
class CameraShotBehaviour : public engine::TimelineClipBehaviour {
public:
    CameraShotBehaviour(const TimelineCameraShotTrack& track, const TimelineCameraShotClip& clip)
        : _track(track), _clip(clip) {}
    void OnStart(engine::TimelinePlayer& player) override {
        // The director is only checked for, not used: without one the shot's camera stays as it
        // was.
        if (!player.Resolve<engine::CameraDirector>(_track.director())) return;
        // The resolved camera is kept so that OnStop disables the same one that was enabled, even
        // if the player's references change in between.
        _shot = player.Resolve<engine::VirtualCamera>(_clip.shot());
        if (engine::VirtualCamera* shot = _shot.get()) shot->SetEnabled(true);
    }
    void OnStop(engine::TimelinePlayer&) override {
        // Null when OnStart found no director or no camera, and then there is nothing to switch
        // off.
        if (engine::VirtualCamera* shot = _shot.get()) shot->SetEnabled(false);
        _shot.reset();
    }

private:
    // Track and clip are held by reference, so both must outlive the behaviour.
    const TimelineCameraShotTrack& _track;
    const TimelineCameraShotClip& _clip;
    engine::Ref<engine::VirtualCamera> _shot;
};
}  // namespace

void TimelineCameraShotClip::Reflect(engine::Reflector<TimelineCameraShotClip>& r) {
    r.Name("TimelineCameraShotClip")
        .Base<engine::TimelineClip>()
        .Field("shot", &TimelineCameraShotClip::_shot);
}

void TimelineCameraShotTrack::Reflect(engine::Reflector<TimelineCameraShotTrack>& r) {
    r.Name("TimelineCameraShotTrack")
        .Base<engine::TimelineTrack>()
        .Field("director", &TimelineCameraShotTrack::_director);
}

// The behaviour is made by the track and not by the clip, because it needs the track's director as
// well as the clip's shot.
std::unique_ptr<engine::TimelineClipBehaviour> TimelineCameraShotTrack::CreateClipBehaviour(
    const engine::TimelineClip& clip, engine::TimelinePlayer&) const {
    const auto* shot = dynamic_cast<const TimelineCameraShotClip*>(&clip);
    // A clip of another type on this track gets no behaviour.
    if (!shot) return nullptr;
    return std::make_unique<CameraShotBehaviour>(*this, *shot);
}

void TimelineCameraBrainBinding::Reflect(engine::Reflector<TimelineCameraBrainBinding>& r) {
    r.Name("TimelineCameraBrainBinding").Operation("Bind", &TimelineCameraBrainBinding::Bind);
}

void TimelineCameraBrainBinding::Bind() {
    auto* player = GetComponent<engine::TimelinePlayer>();
    const engine::TimelineAsset* timeline = player ? player->timeline() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    auto* brain = camera ? camera->GetComponent<engine::CameraDirector>() : nullptr;
    // A non-null timeline also proves that player is non-null, so the loop can use it without
    // another check.
    if (!timeline || !brain) return;
    // Every shot track is pointed at the same director object, under the name that track uses. Two
    // tracks sharing a name just write the same entry twice, and tracks of other types are passed
    // over.
    for (const auto& track : timeline->tracks())
        if (const auto* rig = dynamic_cast<const TimelineCameraShotTrack*>(track.get()))
            player->SetReference(rig->director().name, brain->gameObject());
}

}  // namespace varnholt
