// Cut-scene tracks and markers on a timeline made in the test: camera shots only where the rig
// controller is bound, and treasure placed by a spawn marker.
#include <memory>

#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/timeline/timeline_player.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItemSpawnPoint.h"
#include "game/world/scripting/TimelineCameraShots.h"
#include "game/world/scripting/TimelineScriptMarkers.h"
#include "game/world/scripting/TimelineScriptReceivers.h"
#include "tests/game/world/scripting/scripting_fixture.h"

namespace scripting_test {
namespace {

// Plays short timelines assembled in code and checks what their clips and markers do to a scene
// built from JSON. A clip or marker names its target, and the player's reference list maps that
// name to an object in the scene. The receivers sit on the same object as the player and pass its
// notifications on. Each test finishes the timeline, hands it to the player and attaches its
// listeners before calling Play, then samples the state before and after the chosen times.
struct ShotCase {
    const char* name;
    bool mainCamera;
    bool binding;
    bool shotTakesOver;
};

class CameraShot : public ScriptingTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(CameraShot, TakesTheMainCameraOnlyWhereTheRigIsBound) {
    const ShotCase& c = GetParam();
    // The shot has the higher priority, 20 against 10, but starts disabled. The follow camera is
    // therefore live until the clip enables the shot, and the zero-length cut makes the change
    // immediate.
    Build(std::string(R"(
      { "id": "eye", "name": "Eye", "active": )") +
          (c.mainCamera ? "true" : "false") + R"(, "components": [
        { "type": "Camera" }, { "type": "CameraDirector" } ] },
      { "id": "follow", "name": "Follow", "components": [
        { "type": "VirtualCamera", "priority": 10, "blendIn": { "style": "Linear", "duration": 1 } } ] },
      { "id": "shot", "name": "Shot", "position": [5, 9, 0], "components": [
        { "type": "VirtualCamera", "enabled": false, "priority": 20, "blendIn": { "style": "Cut", "duration": 0 } } ] },
      { "id": "cutscene", "name": "Cutscene", "components": [
        { "type": "TimelinePlayer", "references": [ { "name": "shot", "object": "shot" } ] } )" +
          (c.binding ? R"(, { "type": "TimelineCameraBrainBinding" })" : "") + R"( ] })");
    auto clip = std::make_unique<varnholt::TimelineCameraShotClip>();
    // Starts at 0.5 s and lasts 1 s, so it ends at 1.5 s. The samples at about 1 s and 2 s fall
    // inside it and after it.
    clip->SetSpan(0.5, 1);
    // This is the name in the player's reference list, not the object's own name, which is "Shot".
    clip->SetShot({"shot"});
    auto timeline = std::make_shared<engine::TimelineAsset>();
    auto track = std::make_unique<varnholt::TimelineCameraShotTrack>();
    // Ownership moves from clip to track and from track to timeline, so neither local pointer may
    // be used afterwards.
    track->AddClip(std::move(clip));
    timeline->AddTrack(std::move(track));
    timeline->SetDuration(3);
    auto* player = Get<engine::TimelinePlayer>("Cutscene");
    player->SetTimeline(timeline);
    // Binding is done by hand before Play. In the case without a main camera the component is
    // present and bound too, yet the shot must stay disabled.
    if (auto* binding = player->GetComponent<varnholt::TimelineCameraBrainBinding>())
        binding->Bind();
    auto* shot = Get<engine::VirtualCamera>("Shot");
    player->Play();
    Seconds(1);
    EXPECT_EQ(shot->enabled(), c.shotTakesOver);
    // The main camera is dereferenced here, so the check is limited to the cases that have one.
    if (c.mainCamera)
        EXPECT_EQ(engine::Camera::main()->GetComponent<engine::CameraDirector>()->liveCamera(),
                  c.shotTakesOver ? shot : Get<engine::VirtualCamera>("Follow"));
    // About 2 s in, still short of the timeline's 3 s, so it is the end of the clip and not of the
    // timeline that disables the shot.
    Seconds(1);
    EXPECT_FALSE(shot->enabled()) << "handed back when its clip ends";
}

INSTANTIATE_TEST_SUITE_P(Bindings, CameraShot,
                         ::testing::Values(ShotCase{"Bound", true, true, true},
                                           ShotCase{"NoBinding", true, false, false},
                                           ShotCase{"NoMainCamera", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptingTest, AnItemSpawnMarkerSwitchesItsSpawnPointOn) {
    Build(R"(
      { "id": "items", "components": [ { "type": "ScreenWorldItemController" } ], "children": [
        { "id": "chest", "name": "ChestPoint", "position": [10, 0, 0], "components": [
          { "type": "WorldItemSpawnPoint", "itemInfo": { "asset": "ItemGemItemInfo" } } ] } ] },
      { "id": "cutscene", "name": "Cutscene", "components": [
        { "type": "TimelinePlayer", "references": [ { "name": "chestPoint", "object": "chest" } ] },
        { "type": "TimelineItemSpawnReceiver" } ] })");
    auto marker = std::make_unique<varnholt::TimelineItemSpawnMarker>();
    marker->SetTime(0.5);
    // Resolved through the player's reference list to the object "chest", whose display name
    // "ChestPoint" is used only for the lookup below.
    marker->itemSpawnPoint.name = "chestPoint";
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->AddMarker(std::move(marker));
    timeline->SetDuration(1);
    auto* player = Get<engine::TimelinePlayer>("Cutscene");
    player->SetTimeline(timeline);
    auto* point = Get<varnholt::WorldItemSpawnPoint>("ChestPoint");
    player->Play();
    // The samples fall at about 0.3 s and 0.7 s, on either side of the marker at 0.5 s.
    Seconds(0.3f);
    EXPECT_FALSE(point->isActive());
    Seconds(0.4f);
    EXPECT_TRUE(point->isActive());
    // Being active is not enough: the point must also hold an item, and the controller must count
    // exactly that one.
    ASSERT_NE(point->occupied(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<varnholt::ScreenWorldItemController>()->itemCount(), 1);
}

TEST_F(ScriptingTest, EveryNotificationReachesTheAuthoredCallbacksAndOnlyIdsTheIdReceiver) {
    Build(R"(
      { "id": "cutscene", "name": "Cutscene", "components": [
        { "type": "TimelinePlayer" }, { "type": "TimelineOnNotifyEvent" }, { "type": "TimelineIdReceiver" } ] })");
    auto timeline = std::make_shared<engine::TimelineAsset>();
    // A marker of the base type carries no id, so it should reach the general callback but not the
    // id receiver.
    auto plain = std::make_unique<engine::TimelineMarker>();
    plain->SetTime(0.2);
    auto cue = std::make_unique<varnholt::TimelineIdMarker>();
    cue->SetTime(0.4);
    cue->triggerId = "RequestSpawn";
    // Taken before the marker is moved into the timeline. Moving the owner leaves the object where
    // it is, so the address can still be compared later.
    const engine::TimelineMarker* cueMarker = cue.get();
    timeline->AddMarker(std::move(plain));
    timeline->AddMarker(std::move(cue));
    timeline->SetDuration(1);
    auto* player = Get<engine::TimelinePlayer>("Cutscene");
    player->SetTimeline(timeline);
    std::vector<const engine::TimelineMarker*> notified;
    player->GetComponent<varnholt::TimelineOnNotifyEvent>()->onNotifyEvent.Subscribe(
        [&](engine::TimelinePlayer* origin, const engine::TimelineMarker* marker,
            const engine::TimelineTrack* track) {
            EXPECT_EQ(origin, player);
            // The markers were added to the timeline itself and not to a track, so no track is
            // passed along.
            EXPECT_EQ(track, nullptr);
            notified.push_back(marker);
        });
    std::vector<std::string> ids;
    player->GetComponent<varnholt::TimelineIdReceiver>()->notifyEvent.Subscribe(
        [&](const std::string& id) { ids.push_back(id); });
    player->Play();
    Seconds(0.6f);
    ASSERT_EQ(notified.size(), 2u);
    // Notifications arrive in time order, the plain marker at 0.2 s and then the cue at 0.4 s, so
    // the cue is the second entry.
    EXPECT_EQ(notified[1], cueMarker);
    EXPECT_EQ(ids, std::vector<std::string>{"RequestSpawn"});
}

}  // namespace
}  // namespace scripting_test
