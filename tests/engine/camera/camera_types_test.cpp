// The camera rig read from a scene file.
#include "engine/camera/camera_types.h"

#include <gtest/gtest.h>

#include "engine/camera/camera_director.h"
#include "engine/camera/follow_camera.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "support/inline_scene.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// The constant return value exists so that a member initialiser can make the call. gtest builds a
// new fixture for each test, so both registrations can run several times in one process and have
// to tolerate repeats.
bool RegisterAll() {
    RegisterRenderTypes();
    RegisterCameraTypes();
    return true;
}

class CameraTypesTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so this has to stay first: the component types
    // are then registered before the world exists and before a test builds a scene that names
    // them.
    bool _registered = RegisterAll();
    test::LogCapture log;
    World world;

    // Hands back the builder's error text, which is empty on success. The roots arrive in the
    // order the text lists them, and the tests find their objects by that index.
    std::string Build(const std::string& text, std::vector<GameObject*>& roots) {
        return test::BuildInlineScene(world, text, nullptr, roots);
    }
};

TEST_F(CameraTypesTest, TheRigArrivesFromAFile) {
    std::vector<GameObject*> roots;
    // The shot starts inactive, so its priority of 10 cannot compete until the test switches it
    // on.
    std::string error = Build(R"({ "objects": [
        { "id": "ship", "position": [4, 0, 4] },
        { "id": "eye", "components": [ { "type": "Camera", "fieldOfView": 40 },
                                       { "type": "CameraDirector", "unscaledTime": true } ] },
        { "id": "follow", "components": [
            { "type": "FollowCamera", "followTarget": "ship", "lookAtTarget": "ship",
              "offset": [0, 20, -12], "lookAtOffset": [0, 2, 0], "damping": 0.5,
              "priority": 1, "blendIn": { "style": "Linear", "duration": 2 } } ] },
        { "id": "shot", "active": false, "components": [
            { "type": "VirtualCamera", "priority": 10, "fieldOfView": 30,
              "blendIn": { "style": "Cut" } } ] } ] })",
                              roots);
    ASSERT_EQ(error, "");
    ASSERT_EQ(roots.size(), 4u);
    auto* follow = roots[2]->GetComponent<FollowCamera>();
    // The file names its targets by object id; the loaded component holds the transform of that
    // object.
    EXPECT_EQ(follow->followTarget(), &roots[0]->transform());
    EXPECT_EQ(follow->lookAtTarget(), &roots[0]->transform());
    EXPECT_TRUE(follow->offset() == Vector3(0, 20, -12));
    EXPECT_TRUE(follow->lookAtOffset() == Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(follow->damping(), 0.5f);
    EXPECT_EQ(follow->priority(), 1);
    EXPECT_EQ(follow->blendIn().style, CameraBlendStyle::Linear);
    EXPECT_FLOAT_EQ(follow->blendIn().duration, 2);
    auto* shot = roots[3]->GetComponent<VirtualCamera>();
    EXPECT_EQ(shot->priority(), 10);
    EXPECT_FLOAT_EQ(shot->fieldOfView(), 30);
    EXPECT_EQ(shot->blendIn().style, CameraBlendStyle::Cut);
    EXPECT_TRUE(roots[1]->GetComponent<CameraDirector>()->unscaledTime());

    world.Step(1.0f / 30);
    EXPECT_EQ(roots[1]->GetComponent<CameraDirector>()->liveCamera(), follow);
    // The first step places the camera without easing, although damping is 0.5: ship (4, 0, 4)
    // plus offset (0, 20, -12) gives (4, 20, -8).
    EXPECT_TRUE(roots[1]->transform().position() == Vector3(4, 20, -8));
    roots[3]->SetActive(true);
    world.Step(1.0f / 30);
    EXPECT_EQ(roots[1]->GetComponent<CameraDirector>()->liveCamera(), shot);
    // The camera loaded with a field of view of 40 has all of the shot's 30 after one step,
    // because the shot blends in with a cut. A blend lasting seconds would still be on its way.
    EXPECT_FLOAT_EQ(roots[1]->GetComponent<Camera>()->fieldOfView(), 30);
}

TEST_F(CameraTypesTest, BadRigFieldsAreFaults) {
    // The expected text is only a fragment of the error, so the wording around it may change.
    struct Case {
        const char* component;
        const char* expected;
    } cases[] = {
        {R"({ "type": "FollowCamera", "followTarget": "nobody" })", "nobody"},
        {R"({ "type": "VirtualCamera", "blendIn": { "style": "Wobble" } })",
         "unknown enumeration value"},
        {R"({ "type": "FollowCamera", "distance": 20 })", "distance"},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> roots;
        std::string error = Build(
            std::string(R"({ "objects": [ { "components": [ )") + c.component + "] } ] }", roots);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.component << " → " << error;
    }
}

}  // namespace
