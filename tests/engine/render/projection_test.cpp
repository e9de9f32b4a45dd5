/*
 * Checks the camera's conversions between world, screen and viewport against each other, and which
 * camera counts as the main one. Each point goes to the screen and back, and the ray and viewport
 * results are compared with the same screen point. Pixel results depend on the screen size, which
 * is therefore set first.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(CameraProjection, WorldToScreenAndBackRoundTrips) {
    engine::World world;
    engine::Screen::SetSize(1280, 720);
    auto* go = world.CreateGameObject("Camera");
    go->transform().SetPositionAndRotation(Vector3(4, 20, -25), Quaternion::Euler(40, 15, 0));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetFieldOfView(50);
    const Vector3 points[] = {{0, 0, 0}, {10, 0, 5}, {-8, 3, 12}, {4, 20, -5}, {30, -2, 40}};
    for (Vector3 p : points) {
        Vector3 s = camera->WorldToScreenPoint(p);
        // A positive depth means the point is in front of the camera, and ScreenToWorldPoint needs
        // that depth to find the way back.
        EXPECT_GT(s.z, 0);
        Vector3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-3f);
        engine::Ray ray = camera->ScreenPointToRay(s);
        Vector3 toPoint = p - ray.origin;
        // The length along the ray to the spot nearest the point, which holds because the
        // direction has unit length.
        float along = Vector3::Dot(toPoint, ray.direction);
        EXPECT_LT((ray.GetPoint(along) - p).magnitude(), 1e-3f) << "the ray passes the point";
        Vector3 v = camera->WorldToViewportPoint(p);
        EXPECT_NEAR(v.x * 1280, s.x, 1e-2f);
        EXPECT_NEAR(v.y * 720, s.y, 1e-2f);
    }
    // The view's centre is straight ahead; the bottom-left corner is the origin.
    Vector3 ahead = go->transform().position() + go->transform().forward() * 10;
    Vector3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 640, 1e-2f);
    EXPECT_NEAR(centre.y, 360, 1e-2f);
    // Depth is measured in world units along the view direction, not scaled to a 0 to 1 range.
    EXPECT_NEAR(centre.z, 10, 1e-3f);
    Vector3 corner = camera->ViewportToWorldPoint(Vector3(0, 0, 10));
    Vector3 local = go->transform().InverseTransformPoint(corner);
    // In the camera's own space the origin corner lies left and below, so screen y grows upwards.
    EXPECT_LT(local.x, 0);
    EXPECT_LT(local.y, 0);
}

TEST(CameraProjection, MainIsTheFirstEnabledMainCamera) {
    engine::World world;
    EXPECT_EQ(engine::Camera::main(), nullptr);
    auto* a = world.CreateGameObject("A")->AddComponent<engine::Camera>();
    auto* b = world.CreateGameObject("B")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), a);
    a->SetIsMain(false);
    EXPECT_EQ(engine::Camera::main(), b);
    b->SetEnabled(false);
    // Both conditions count: a is enabled but not marked main, and b is marked main but disabled.
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
