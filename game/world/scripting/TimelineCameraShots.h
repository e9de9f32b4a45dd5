// Camera shots in a cut-scene. A camera-rig track drives the rig controller named by its
// `director` entry of the playing timeline's reference table: while one of its clips plays, the
// clip's virtual camera is switched on, so the shot (of higher priority than the follow camera)
// takes over the main camera with its blend-in; when the clip ends the shot is switched off and
// the camera blends back to the follow camera. A track whose rig controller is not bound leaves
// the camera alone. TimelineCameraBrainBinding, beside the player, binds every such track to the
// main camera's rig controller.
//
//   { "$type": "TimelineCameraShotTrack", "name": "Camera", "director": "brain", "clips": [
//       { "$type": "TimelineCameraShotClip", "start": 0, "duration": 2.5, "shot": "harbourShot" } ]
//       }
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/timeline/timeline_asset.h"

namespace varnholt {

class TimelineCameraShotClip : public engine::TimelineClip {
public:
    static void Reflect(engine::Reflector<TimelineCameraShotClip>& r);
    const engine::TimelineReference& shot() const { return _shot; }
    void SetShot(engine::TimelineReference shot) { _shot = std::move(shot); }
    // Made by the track, which knows its rig controller.
    std::unique_ptr<engine::TimelineClipBehaviour> CreateBehaviour(
        engine::TimelinePlayer&) const override {
        return nullptr;
    }

private:
    engine::TimelineReference _shot;
};

class TimelineCameraShotTrack : public engine::TimelineTrack {
public:
    static void Reflect(engine::Reflector<TimelineCameraShotTrack>& r);
    static inline const std::string kDefaultDirectorName = "CameraDirector";

    const engine::TimelineReference& director() const { return _director; }
    std::unique_ptr<engine::TimelineClipBehaviour> CreateClipBehaviour(
        const engine::TimelineClip& clip, engine::TimelinePlayer& player) const override;

private:
    engine::TimelineReference _director{kDefaultDirectorName};
};

class TimelineCameraBrainBinding : public engine::Component {
public:
    static void Reflect(engine::Reflector<TimelineCameraBrainBinding>& r);
    // Binds now; also done when it starts and whenever it is switched on, so a main camera
    // that came later is found.
    void Bind();

protected:
    void OnEnable() override { Bind(); }
    void Start() override { Bind(); }
};

}  // namespace varnholt
