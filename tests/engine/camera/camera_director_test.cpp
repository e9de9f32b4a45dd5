/*
 * Steps a small world frame by frame and checks which shot the camera director shows and where the
 * picture stands during a blend. Shots sit at different x positions, so the x of the director's
 * transform tells which shot is shown or how far a blend has come. A change of priority or
 * enabling shows in the next stepped frame. The frame that starts a blend shows its starting
 * picture, with a weight of zero, and elapsed time counts from there at eight frames a second.
 */
#include "engine/camera/camera_director.h"

#include <gtest/gtest.h>

#include "engine/camera/follow_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {

using engine::CameraBlend;
using engine::CameraBlendStyle;
using engine::Vector3;
using engine::VirtualCamera;

// A binary fraction, so elapsed blend time adds up exactly.
constexpr float kFrame = 0.125f;

class CameraDirectorTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::CameraDirector* director = nullptr;

    // The director shares an object with the camera, so moving its own transform moves the view.
    // The field of view of 60 is the lens expected for shots that set none.
    void SetUp() override {
        auto* eye = world.CreateGameObject("Main Camera");
        camera = eye->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60);
        director = eye->AddComponent<engine::CameraDirector>();
    }

    // A shot competes as soon as it is created, so the order of calls decides between equal
    // priorities. By default it cuts in, and a field of view of 0 leaves the lens unset.
    VirtualCamera* Shot(float x, int priority, CameraBlend blendIn = {CameraBlendStyle::Cut, 0},
                        float fieldOfView = 0) {
        auto* shot = world.CreateGameObject("Shot")->AddComponent<VirtualCamera>();
        shot->transform().SetPosition(Vector3(x, 5, 0));
        shot->SetPriority(priority);
        shot->SetBlendIn(blendIn);
        shot->SetFieldOfView(fieldOfView);
        return shot;
    }
    float x() const { return director->transform().position().x; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
};

TEST_F(CameraDirectorTest, ShowsTheHighestPriorityAndTheLastEnabledOfEqualOnes) {
    Frames(1);
    EXPECT_EQ(director->liveCamera(), nullptr);
    EXPECT_TRUE(director->transform().position() == Vector3::zero()) << "nothing to show";

    VirtualCamera* low = Shot(1, 0, {CameraBlendStyle::Linear, 1});
    Frames(1);
    EXPECT_EQ(director->liveCamera(), low);
    EXPECT_FALSE(director->isBlending()) << "the first shot is cut to";
    EXPECT_FLOAT_EQ(x(), 1);

    VirtualCamera* a = Shot(2, 5);
    VirtualCamera* b = Shot(3, 5);
    Frames(1);
    EXPECT_EQ(director->liveCamera(), b);
    EXPECT_FLOAT_EQ(x(), 3);

    b->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(director->liveCamera(), a);
    b->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(director->liveCamera(), b) << "enabled again, it is the newest";
    // A higher priority wins without the shot being enabled again, although b was enabled more
    // recently.
    low->SetPriority(6);
    Frames(1);
    EXPECT_EQ(director->liveCamera(), low);
    // Switching off the whole object removes its shot from the choice, just as disabling the
    // component does.
    low->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(director->liveCamera(), b);
    EXPECT_FLOAT_EQ(x(), 3);
}

TEST_F(CameraDirectorTest, BlendsFollowTheirCurveAndLastTheirDuration) {
    // The easing values fit 3t^2 - 2t^3: a quarter of the way in gives 0.1875 - 0.03125 = 0.15625,
    // so x is 1.5625 of 10.
    struct Case {
        CameraBlendStyle style;
        float at[4];  // picture's x a quarter, half, three quarters and all the way in
    } cases[] = {
        {CameraBlendStyle::Cut, {10, 10, 10, 10}},
        {CameraBlendStyle::Linear, {2.5f, 5, 7.5f, 10}},
        {CameraBlendStyle::EaseInOut, {1.5625f, 5, 8.4375f, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        VirtualCamera* from = Shot(0, 1);
        Frames(1);
        ASSERT_EQ(director->liveCamera(), from);
        VirtualCamera* to = Shot(10, 2, {c.style, 1}, 20);
        Frames(1);
        EXPECT_EQ(director->liveCamera(), to);
        bool cut = c.style == CameraBlendStyle::Cut;
        EXPECT_FLOAT_EQ(x(), cut ? 10 : 0) << "a blend starts from the picture shown";
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Two frames of 0.125 s make a quarter of the one-second blend.
            Frames(2);
            EXPECT_FLOAT_EQ(x(), c.at[quarter]);
            float weight = c.at[quarter] / 10;
            // The lens follows the same weight as the position: halfway from 60 to 20 it is 40.
            // With a cut the weight is 1 from the start.
            EXPECT_FLOAT_EQ(camera->fieldOfView(), 60 + (20 - 60) * weight)
                << "an unset lens is the camera's own";
            EXPECT_EQ(director->isBlending(), quarter < 3 && !cut);
        }
        engine::Destroy(from->gameObject());
        engine::Destroy(to->gameObject());
        // Destroyed objects go away during a step. Without this frame the old shots would compete
        // with those of the next case.
        Frames(1);
    }
}

TEST_F(CameraDirectorTest, ADestroyedShotFallsBackToTheNextOne) {
    auto* ship = world.CreateGameObject("Ship");
    ship->transform().SetPosition(Vector3(-20, 0, 0));
    auto* follow = world.CreateGameObject("Follow")->AddComponent<engine::FollowCamera>();
    follow->SetTarget(&ship->transform());
    follow->SetOffset(Vector3(0, 5, 0));
    // The blend belongs to the shot that comes in, so this one is used even when the view falls
    // back to a lower priority.
    follow->SetBlendIn({CameraBlendStyle::Linear, 1});
    VirtualCamera* shot = Shot(40, 10);
    Frames(1);
    ASSERT_EQ(director->liveCamera(), shot);
    EXPECT_FLOAT_EQ(x(), 40);

    engine::Destroy(shot->gameObject());
    Frames(1);  // gone at the end of this frame
    Frames(1);
    EXPECT_EQ(director->liveCamera(), follow);
    EXPECT_TRUE(director->isBlending());
    EXPECT_FLOAT_EQ(x(), 40) << "held where the destroyed shot was";
    Frames(4);
    // Four frames are half of the blend, midway between 40 and the ship's -20: 40 - 60 * 0.5 = 10.
    EXPECT_FLOAT_EQ(x(), 10);
    Frames(4);
    EXPECT_FLOAT_EQ(x(), -20);
    EXPECT_FALSE(director->isBlending());
}

TEST_F(CameraDirectorTest, AnOutgoingShotMovesUntilItIsDestroyedAndIsThenHeld) {
    VirtualCamera* from = Shot(0, 1);
    Frames(1);
    VirtualCamera* to = Shot(10, 2, {CameraBlendStyle::Linear, 1});
    for (int k = 0; k <= 3; ++k) {
        from->transform().SetPosition(Vector3(-2.0f * k, 5, 0));
        // The object lasts until the end of the frame, so its position of -6 is still used in this
        // step and is the one held afterwards.
        if (k == 3) engine::Destroy(from->gameObject());
        Frames(1);
        // The start of the blend moves with the shot: at k = 3 it is -6, and -6 + 16 * 3 / 8 = 0.
        EXPECT_FLOAT_EQ(x(), -2.0f * k + (10 + 2.0f * k) * k / 8.0f) << k;
    }
    for (int k = 4; k <= 8; ++k) {
        Frames(1);
        // From here the start is fixed at -6, so x runs from 2 at k = 4 to 10 at k = 8.
        EXPECT_FLOAT_EQ(x(), -6 + 16 * k / 8.0f) << k;
    }
    EXPECT_EQ(director->liveCamera(), to);
}

TEST_F(CameraDirectorTest, AnInterruptedBlendStartsFromThePictureOfThatMoment) {
    Shot(0, 1);
    Frames(1);
    Shot(10, 2, {CameraBlendStyle::Linear, 1});
    // The first frame starts the blend at weight zero and four more bring it to one half, hence
    // five frames for x = 5.
    Frames(5);
    ASSERT_FLOAT_EQ(x(), 5);
    VirtualCamera* last = Shot(20, 3, {CameraBlendStyle::Linear, 1});
    Frames(1);
    EXPECT_EQ(director->liveCamera(), last);
    // Had the first blend run on for this frame, x would be 6.25.
    EXPECT_FLOAT_EQ(x(), 5) << "no jump";
    Frames(4);
    // Half of the way from the held 5 to 20: 5 + 15 * 0.5 = 12.5.
    EXPECT_FLOAT_EQ(x(), 12.5f);
}

TEST_F(CameraDirectorTest, BlendsOnRealTimeWhenAskedWhileTheGameIsStopped) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled);
        director->SetUnscaledTime(unscaled);
        VirtualCamera* from = Shot(0, 1);
        Frames(1);
        engine::Time::SetTimeScale(0);
        VirtualCamera* to = Shot(10, 2, {CameraBlendStyle::Linear, 1});
        Frames(5);
        // With the time scale at zero, game time stands still and the blend stays at its start. On
        // unscaled time the same five frames carry it halfway.
        EXPECT_FLOAT_EQ(x(), unscaled ? 5 : 0);
        // The time scale is static and outlives this world, so it must be restored before the next
        // round and for later tests.
        engine::Time::SetTimeScale(1);
        engine::Destroy(from->gameObject());
        engine::Destroy(to->gameObject());
        Frames(1);
    }
}

}  // namespace
