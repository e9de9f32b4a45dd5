// Rendered pictures of small known scenes: colours where the sky, the sea and a ship must be,
// texture offsets on shared materials, the canvas pass and the overlay hook.
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/sea_surface.h"
#include "render_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Quaternion;
using engine::Vector3;

// Small worlds are rendered offscreen and single pixels of the captured picture are compared with
// the colour that must be there. Most tests set the picture size, add a camera and a few objects,
// call Frame to step and draw, and then sample by fixed pixel or by projecting a world point.
// Unlit materials, flat seas, black ambient light and disabled fog remove whatever would blur the
// expected colour. Render settings are shared between tests, so a test that changes them puts them
// back before its checks. Thresholds are loose where shading or filtering has a say, and exact
// where a plain colour must arrive unchanged.
struct Rgb {
    int r, g, b;
};
// Pixels are stored row by row from the top, four bytes each. In a picture 160 wide, (80, 45)
// starts at byte (45 * 160 + 80) * 4 = 29120. The coordinates are not checked, so the caller must
// keep them inside the picture. Alpha is dropped; a test that needs it reads the bytes itself.
Rgb At(const Image& image, int x, int y) {
    const uint8_t* p = &image.pixels()[(static_cast<size_t>(y) * image.width() + x) * 4];
    return {p[0], p[1], p[2]};
}

// Without lighting the colour reaches the picture as given, so a test can demand 255 or 0 without
// placing a light.
std::shared_ptr<engine::Material> Unlit(Color c) {
    auto m = std::make_shared<engine::Material>(c);
    m->SetLit(false);
    return m;
}

class SceneRender : public test::RenderTest {
protected:
    engine::Camera* AddCamera(Vector3 position, Vector3 euler) {
        auto* go = world.CreateGameObject("Camera");
        go->transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        return go->AddComponent<engine::Camera>();
    }
};

TEST_F(SceneRender, SkySeaAndShipAreWhereExpected) {
    renderer->SetSize(160, 90);
    // The settings outlive this test's world, so fog is switched on again right after the frame,
    // before any check.
    engine::RenderSettings::current().fog = false;
    auto* camera = AddCamera(Vector3(0, 6, -30), Vector3(8, 0, 0));
    camera->SetBackgroundColor(Color(0.9f, 0.9f, 0.95f));
    world.CreateGameObject("Sun")->AddComponent<engine::Light>()->transform().SetEulerAngles(
        Vector3(60, 0, 0));
    // Flat water keeps the sampled colour independent of the waves.
    world.CreateGameObject("Sea")->AddComponent<engine::SeaSurface>()->SetWaveHeight(0);
    auto* ship = world.CreateGameObject("Ship");
    // The view axis drops 8 degrees over 30 units, to 6 - 30 * tan(8) or about 1.8 at the ship.
    // That is inside a box centred at 1.5, so the middle pixel must show it.
    ship->transform().SetPosition(Vector3(0, 1.5f, 0));
    ship->AddComponent<engine::MeshRenderer>(engine::Primitives::Box(Vector3(4, 4, 4)),
                                             Unlit(Color(1, 0, 0)));
    Image image = Frame();
    engine::RenderSettings::current().fog = true;

    // The sky and sea samples lie in column 10, well to the left of the ship, near the top and
    // bottom edges.
    Rgb sky = At(image, 10, 2), sea = At(image, 10, 85), centre = At(image, 80, 45);
    EXPECT_GT(sky.r + sky.g + sky.b, sea.r + sea.g + sea.b + 150) << "sky: light, at the top";
    EXPECT_GT(sky.b, 200);
    EXPECT_GT(sea.b, sea.r + 60) << "sea: blue at the bottom";
    EXPECT_LT(sea.r, 120);
    EXPECT_EQ(centre.r, 255) << "ship: the red box in the middle";
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
}

TEST_F(SceneRender, TheLightEnabledFirstShinesUntilItIsSwitchedOff) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    // This is a copy, while settings is a reference to the shared object. Assigning the copy back
    // later restores every field at once, whatever the test changed.
    const engine::RenderSettings saved = settings;
    settings.fog = false;
    // With no ambient light, a colour channel can only be bright if the chosen light has it.
    settings.ambientLight = Color::black();
    AddCamera(Vector3(0, 0, -10), Vector3(0, 0, 0))
        ->SetClearFlags(engine::CameraClearFlags::SolidColor);
    auto sun = [&](const char* name, Color color) {
        auto* light = world.CreateGameObject(name)->AddComponent<engine::Light>();
        light->SetColor(color);
        light->transform().SetEulerAngles(Vector3(60, 0, 0));
        return light;
    };
    engine::Light* blue = sun("Blue", Color(0, 0, 1));  // first in the hierarchy, enabled later
    // A new light starts enabled, so blue has to be switched off before red is made and on again
    // afterwards. That leaves red as the one enabled longest, although blue was created first.
    blue->SetEnabled(false);
    engine::Light* red = sun("Red", Color(1, 0, 0));
    blue->SetEnabled(true);
    // A white, lit box reflects the colour of whichever light is in use, so the middle pixel tells
    // which one was picked.
    world.CreateGameObject("Box")->AddComponent<engine::MeshRenderer>(
        engine::Primitives::Box(Vector3(4, 4, 4)),
        std::make_shared<engine::Material>(Color(1, 1, 1)));
    Rgb byRed = At(Frame(), 80, 45);
    // With red off, blue is the only enabled light left and must take over in the next frame.
    red->SetEnabled(false);
    Rgb byBlue = At(Frame(), 80, 45);
    settings = saved;

    EXPECT_GT(byRed.r, 60);
    EXPECT_LT(byRed.b, 10);
    EXPECT_GT(byBlue.b, 60);
    EXPECT_LT(byBlue.r, 10);
}

TEST_F(SceneRender, ACameraWithALightOfItsOwnIsLitByItAndTheOthersByTheSun) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    const engine::RenderSettings saved = settings;
    settings.fog = false;
    settings.ambientLight = Color::black();
    auto light = [&](const char* name, Color color) {
        auto* l = world.CreateGameObject(name)->AddComponent<engine::Light>();
        l->SetColor(color);
        l->transform().SetEulerAngles(Vector3(20, 0, 0));
        return l;
    };
    // Enabled first: it would be the sun, were it not kept by the preview camera.
    engine::Light* own = light("PreviewLight", Color(1, 0, 0));
    // Blue against the red preview light: each picture should hold one channel and almost nothing
    // of the other.
    light("Sun", Color(0, 0, 1));
    auto* screen = AddCamera(Vector3(0, 0, -10), Vector3::zero());
    screen->SetClearFlags(engine::CameraClearFlags::SolidColor);
    screen->SetBackgroundColor(Color::black());
    // Both cameras stand in the same place and see the same box, so any difference between the two
    // pictures comes from the light alone.
    auto* preview = AddCamera(Vector3(0, 0, -10), Vector3::zero());
    preview->SetClearFlags(engine::CameraClearFlags::SolidColor);
    preview->SetBackgroundColor(Color(0, 0, 0, 0));
    auto image = std::make_shared<Image>(40, 40);
    preview->SetTargetImage(image);
    preview->SetLight(own);
    world.CreateGameObject("Box")->AddComponent<engine::MeshRenderer>(
        engine::Primitives::Box(Vector3(4, 4, 4)),
        std::make_shared<engine::Material>(Color(1, 1, 1)));
    Rgb onScreen = At(Frame(), 80, 45);
    // Read before the next Frame call, which draws over the same image. The point is the centre of
    // the 40 by 40 target.
    Rgb inPreview = At(*image, 20, 20);
    own->SetEnabled(false);
    // The screen picture is not needed this time; the call is made to refresh the preview's target
    // image.
    Frame();
    Rgb previewBySun = At(*image, 20, 20);
    settings = saved;

    EXPECT_GT(inPreview.r, 60);
    EXPECT_LT(inPreview.b, 10);
    EXPECT_GT(onScreen.b, 60);
    EXPECT_LT(onScreen.r, 10);
    EXPECT_GT(previewBySun.b, 60) << "its light switched off, the preview falls back to the sun";
    EXPECT_LT(previewBySun.r, 10);
}

TEST_F(SceneRender, SeaIsTurquoiseNearLandAndDeepBlueAway) {
    renderer->SetSize(160, 90);
    engine::RenderSettings::current().fog = false;
    auto* camera = AddCamera(Vector3(0, 60, 0), Vector3(90, 0, 0));
    world.CreateGameObject("Sun")->AddComponent<engine::Light>()->transform().SetEulerAngles(
        Vector3(60, 0, 0));
    auto* sea = world.CreateGameObject("Sea")->AddComponent<engine::SeaSurface>();
    // Neither waves nor foam may mix into the samples, which should differ only by their distance
    // from the shoal.
    sea->SetWaveHeight(0);
    sea->SetFoamWidth(0);
    // The near sample at x = -24 is 6 from the shoal's centre, so 2 beyond its radius of 4. The
    // far one at (40, 10) is about 70 away.
    sea->AddShoal(engine::Vector2(-30, 0), 4);  // land off to the left edge of the view
    Image image = Frame();
    engine::RenderSettings::current().fog = true;
    auto sample = [&](Vector3 p) {
        Vector3 s = camera->WorldToScreenPoint(p);
        // Screen points count y upwards from the bottom while picture rows count down from the
        // top. In a picture 90 high, y = 0 becomes row 89.
        return At(image, static_cast<int>(s.x), image.height() - 1 - static_cast<int>(s.y));
    };
    Rgb nearLand = sample(Vector3(-24, 0, 0)), farAway = sample(Vector3(40, 0, 10));
    EXPECT_GT(nearLand.g, farAway.g + 40) << "shallows are greener";
    EXPECT_GT(farAway.b, farAway.g) << "deep water is blue";
}

TEST_F(SceneRender, TheSkyFillsInWhereverTheSeaDoesNotReach) {
    renderer->SetSize(64, 36);
    engine::RenderSettings::current().fog = false;
    // Looking straight down: the sea fills the picture and the sky is left out.
    auto* camera = AddCamera(Vector3(0, 60, 0), Vector3(90, 0, 0));
    // Orange has full red and no blue, the reverse of the sea, so leftover water is easy to tell
    // from sky.
    camera->SetBackgroundColor(Color(1, 0.5f, 0));
    world.CreateGameObject("Sea")->AddComponent<engine::SeaSurface>()->SetWaveHeight(0);
    // This frame also fills the picture with sea, which is what the next one has to cover.
    Rgb sea = At(Frame(), 32, 18);
    EXPECT_GT(sea.b, sea.r + 60);
    // The sea beyond the far plane: the sky must cover what the last picture left.
    camera->SetFarClipPlane(40);
    Image clipped = Frame();
    engine::RenderSettings::current().fog = true;
    // The centre and two opposite corners; (63, 35) is the last pixel of a 64 by 36 picture.
    for (auto [x, y] : {std::pair{32, 18}, std::pair{0, 0}, std::pair{63, 35}}) {
        Rgb sky = At(clipped, x, y);
        EXPECT_EQ(sky.r, 255) << x << "," << y;
        EXPECT_LT(sky.b, 40) << x << "," << y;
    }
}

TEST_F(SceneRender, TextureOffsetOnASharedMaterialChangesWhatEveryUserDraws) {
    renderer->SetSize(64, 64);
    AddCamera(Vector3(0, 10, 0), Vector3(90, 0, 0));
    // Two texels, red on the left and blue on the right, so half a texture's shift swaps the
    // colours.
    auto texture = std::make_shared<Image>(2, 1);
    texture->SetPixel(0, 0, Color(1, 0, 0));
    texture->SetPixel(1, 0, Color(0, 0, 1));
    auto material = Unlit(Color::white());
    material->SetTexture(texture);
    // Two planes, left and right of the view's centre, sharing the material.
    for (float x : {-2.0f, 2.0f}) {
        auto* go = world.CreateGameObject("Plane");
        go->transform().SetPosition(Vector3(x, 0, 0));
        go->AddComponent<engine::MeshRenderer>(engine::Primitives::Plane(0.5f, 0.5f), material);
    }
    // Each plane shows the left texel in its left half: sample the left-quarter point.
    auto sample = [&](const Image& image, float worldX) {
        Vector3 s = engine::Camera::main()->WorldToScreenPoint(Vector3(worldX, 0, 0));
        return At(image, static_cast<int>(s.x), image.height() - 1 - static_cast<int>(s.y));
    };
    Image before = Frame();
    // Both points lie 0.12 left of their plane's centre. On a plane 0.5 wide that is u = 0.13 /
    // 0.5 = 0.26, close to the first texel's centre at 0.25, where filtering brings in little of
    // its neighbour.
    Rgb leftBefore = sample(before, -2.12f), rightBefore = sample(before, 1.88f);
    EXPECT_GT(leftBefore.r, 200);
    EXPECT_GT(rightBefore.r, 200);
    // The offset moves the sampled u from 0.26 to 0.76, into the blue texel. If the property name
    // were refused, the checks below would mean nothing, hence the assertion.
    ASSERT_TRUE(material->SetTextureOffset("_MainTex", engine::Vector2(0.5f, 0)));
    Image after = Frame();
    Rgb leftAfter = sample(after, -2.12f), rightAfter = sample(after, 1.88f);
    EXPECT_GT(leftAfter.b, 200) << "offset half a texture: the other texel";
    EXPECT_LT(leftAfter.r, 60);
    EXPECT_GT(rightAfter.b, 200) << "the other user of the material scrolls alike";
}

TEST_F(SceneRender, ProjectedPointsLandOnWhatIsDrawnThere) {
    renderer->SetSize(200, 120);
    // The camera is moved, pitched and yawed at once, so a swapped axis or a wrong sign in the
    // projection can't cancel out as it might in a symmetrical view.
    auto* camera = AddCamera(Vector3(3, 14, -18), Vector3(35, -12, 0));
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    const Vector3 points[] = {{0, 0, 0}, {-6, 1, 8}, {7, -1, 4}, {2, 3, -2}};
    for (Vector3 p : points) {
        auto* marker = world.CreateGameObject("Marker");
        marker->transform().SetPosition(p);
        // The box is centred on the point and wide enough that cutting the projected position down
        // to a whole pixel still lands on it.
        marker->AddComponent<engine::MeshRenderer>(
            engine::Primitives::Box(Vector3(0.8f, 0.8f, 0.8f)), Unlit(Color(0, 1, 0)));
    }
    Image image = Frame();
    for (Vector3 p : points) {
        Vector3 s = camera->WorldToScreenPoint(p);
        // A positive z means the point is ahead of the camera; behind it, x and y would be no use.
        ASSERT_GT(s.z, 0);
        int x = static_cast<int>(s.x), y = image.height() - 1 - static_cast<int>(s.y);
        // At does no range check, so a point that projects outside the picture has to end the test
        // here.
        ASSERT_TRUE(x >= 0 && x < image.width() && y >= 0 && y < image.height());
        EXPECT_GT(At(image, x, y).g, 200)
            << "marker at (" << p.x << ", " << p.y << ", " << p.z << ")";
    }
}

TEST_F(SceneRender, CameraWithATargetImageDrawsItsLayersIntoTheImageOnly) {
    renderer->SetSize(120, 80);
    auto* screen = AddCamera(Vector3(0, 0, -10), Vector3::zero());
    screen->SetClearFlags(engine::CameraClearFlags::SolidColor);
    screen->SetBackgroundColor(Color::black());
    // Layer n is bit n of the mask: 1 << 0 lets through layer 0 alone, and 1 << 5, which is 32,
    // layer 5 alone.
    screen->SetCullingMask(1u << 0);
    // The preview looks at its own model 100 units to the side, so the two models don't stand in
    // each other's view.
    auto* preview = AddCamera(Vector3(100, 0, -10), Vector3::zero());
    preview->SetClearFlags(engine::CameraClearFlags::SolidColor);
    preview->SetBackgroundColor(Color(0, 0, 0, 0));
    preview->SetCullingMask(1u << 5);
    auto image = std::make_shared<Image>(40, 40);
    preview->SetTargetImage(image);
    // The pixel size follows the 40-wide target image, not the renderer's 120.
    EXPECT_EQ(preview->pixelWidth(), 40);
    auto* model = world.CreateGameObject("PreviewModel");
    model->transform().SetPosition(Vector3(100, 0, 0));
    auto* r = model->AddComponent<engine::MeshRenderer>(engine::Primitives::Box(Vector3(3, 3, 3)),
                                                        Unlit(Color(0, 1, 0)));
    r->SetLayer(5);
    auto* other = world.CreateGameObject("WorldModel");
    other->transform().SetPosition(Vector3(0, 0, 0));
    other
        ->AddComponent<engine::MeshRenderer>(engine::Primitives::Box(Vector3(3, 3, 3)),
                                             Unlit(Color(1, 0, 0)))
        ->SetLayer(5);  // not on the screen camera's mask
    // Taken before the frame, so that a rise proves the renderer wrote to the image.
    uint64_t version = image->version();
    Image picture = Frame();
    EXPECT_GT(image->version(), version) << "the image is refreshed";
    Rgb centre = At(*image, 20, 20), corner = At(*image, 1, 1);
    EXPECT_GT(centre.g, 250);
    // Byte (1 * 40 + 1) * 4 + 3 = 167 is the alpha of pixel (1, 1), which At doesn't return.
    EXPECT_EQ(image->pixels()[(1 * 40 + 1) * 4 + 3], 0) << "the cleared background stays clear";
    EXPECT_EQ(corner.g, 0);
    // The world model stands exactly on the screen camera's axis, so it would turn this middle
    // pixel red if the mask were ignored.
    EXPECT_EQ(At(picture, 60, 40).r, 0) << "layer 5 is not on the screen";
    EXPECT_EQ(At(picture, 60, 40).g, 0);
}

TEST_F(SceneRender, WhatTheCameraCannotSeeIsNotDrawn) {
    AddCamera(Vector3::zero(), Vector3::zero());
    auto mesh = engine::Primitives::Box(Vector3::one());
    auto material = Unlit(Color::white());
    // In order: ahead, behind, far off to the side, beyond the far plane, and ahead but slightly
    // off the axis. The first and the last are to be counted.
    const Vector3 places[] = {{0, 0, 10}, {0, 0, -10}, {200, 0, 10}, {0, 0, 5000}, {1, 1, 20}};
    for (Vector3 p : places) {
        auto* go = world.CreateGameObject("Box");
        go->transform().SetPosition(p);
        go->AddComponent<engine::MeshRenderer>(mesh, material);
    }
    // The picture itself doesn't matter here, only the counters the frame leaves in stats.
    Frame();
    EXPECT_EQ(renderer->stats().meshRenderers, 2) << "ahead and in view: two of five";
}

TEST_F(SceneRender, CanvasTrianglesAreDrawnOverTheSceneAndClipped) {
    renderer->SetSize(100, 100);
    auto* camera = AddCamera(Vector3::zero(), Vector3::zero());
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    renderer->canvasPassEvent.Subscribe([](engine::CanvasDrawList& list) {
        // Each vertex is x, y, u, v and then the colour in four bytes: the corners of a yellow
        // square from 10 to 90.
        list.vertices = {{10, 10, 0, 0, 255, 255, 0, 255},
                         {90, 10, 1, 0, 255, 255, 0, 255},
                         {90, 90, 1, 1, 255, 255, 0, 255},
                         {10, 90, 0, 1, 255, 255, 0, 255}};
        list.indices = {0, 1, 2, 0, 2, 3};
        // One command draws all six indices, the square's two triangles, without a texture. Its
        // clip rectangle ends at x = 50, so the pixel at 30 keeps the yellow and the one at 70
        // must stay black.
        list.commands.push_back({nullptr, 0, 6, true, {0, 0, 50, 100}});
    });
    Image image = Frame();
    Rgb inside = At(image, 30, 50), clippedAway = At(image, 70, 50), outside = At(image, 5, 5);
    EXPECT_GT(inside.r, 250);
    EXPECT_GT(inside.g, 250);
    EXPECT_LT(clippedAway.r, 5);
    EXPECT_LT(outside.r, 5);
}

TEST_F(SceneRender, MalformedMeshesAndCanvasListsAreRefusedNotDrawn) {
    test::LogCapture log;
    renderer->SetSize(64, 64);
    auto* camera = AddCamera(Vector3(0, 0, -10), Vector3::zero());
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    auto broken = engine::Primitives::Box(Vector3(4, 4, 4));
    // Three indices are added, a whole triangle, so the only thing wrong is that 9999 lies beyond
    // the box's vertices.
    broken->editIndices().push_back(9999);
    broken->editIndices().push_back(0);
    broken->editIndices().push_back(1);
    broken->MarkChanged();
    world.CreateGameObject("Broken")->AddComponent<engine::MeshRenderer>(broken,
                                                                         Unlit(Color(1, 0, 0)));
    renderer->canvasPassEvent.Subscribe([](engine::CanvasDrawList& list) {
        list.vertices = {{0, 0, 0, 0, 0, 255, 0, 255},
                         {64, 0, 1, 0, 0, 255, 0, 255},
                         {64, 64, 1, 1, 0, 255, 0, 255}};
        // There are three vertices, so index 7 is out of range.
        list.indices = {0, 1, 7};
        list.commands.push_back({nullptr, 0, 3, false, {}});
    });
    Image first = Frame();
    // A second frame shows that the refusal lasts and that it isn't logged again: two faults over
    // two frames must give two errors, not four.
    Image second = Frame();
    EXPECT_EQ(At(second, 32, 32).r, 0) << "the broken mesh is not drawn";
    EXPECT_EQ(At(second, 50, 10).g, 0) << "the broken canvas list is not drawn";
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u) << "each fault logged once";
    // TearDown compares the error count with this number, so without it the two intended errors
    // would fail the test.
    expectedErrors = 2;
}

TEST_F(SceneRender, OverlayIsDrawnLastAndOnlyWhileAsked) {
    renderer->SetSize(200, 150);
    auto* camera = AddCamera(Vector3::zero(), Vector3::zero());
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    // The picture without any subscriber is the baseline, black where the overlay will be.
    Image plain = Frame();
    int drawn = 0;
    auto id = renderer->overlayPassEvent.Subscribe([&] {
        ++drawn;
        ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(20, 20), ImVec2(80, 80),
                                                      IM_COL32(255, 255, 255, 255));
    });
    Image withOverlay = Frame();
    // One call for the one frame drawn since subscribing.
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(At(plain, 50, 50).r, 0);
    EXPECT_GT(At(withOverlay, 50, 50).r, 250);
    renderer->overlayPassEvent.Unsubscribe(id);
    Image after = Frame();
    // The count stays at one, so the handler was not called after it was unsubscribed.
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(At(after, 50, 50).r, 0);
}

TEST_F(SceneRender, ParticlesAreDrawnWhileAliveAndGoneAfterStopping) {
    renderer->SetSize(80, 80);
    auto* camera = AddCamera(Vector3(0, 0, -10), Vector3::zero());
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    auto* ps = world.CreateGameObject("Puff")->AddComponent<engine::ParticleSystem>();
    // Without speed or radius the particles stay at the origin, in the middle of the picture, and
    // with an end alpha of 1 they don't fade as they age.
    ps->SetStartSpeed(0);
    ps->SetShapeRadius(0);
    ps->SetStartSize(3);
    ps->SetStartLifetime(0.5f);
    ps->SetEndAlpha(1);
    // At 30 a second, one step of 1/30 second is due one particle, enough for the first frame to
    // show something.
    ps->SetEmissionRate(30);
    Image alive = Frame();
    EXPECT_GT(renderer->stats().particles, 0);
    EXPECT_GT(At(alive, 40, 40).r, 200);
    ps->Stop();
    // Twenty steps are about 0.67 seconds, longer than the 0.5 second lifetime, so even the
    // youngest particle has expired. The world is stepped without drawing, since only the last
    // picture is looked at.
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 30.0f);
    Image gone = Frame();
    EXPECT_EQ(renderer->stats().particles, 0);
    EXPECT_EQ(At(gone, 40, 40).r, 0);
}

}  // namespace
