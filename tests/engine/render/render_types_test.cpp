// Drawing, camera and sound components read from a scene file, with meshes, textures and clips
// named by catalogue address.
#include "engine/render/render_types.h"

#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/assets/scene_file.h"
#include "engine/assets/value.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sea_surface.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// Scene text written in JSON is built into a live world, and the typed components that come out
// are compared with what the text authored. The fixture registers the render and audio component
// types first, because the text names components by type. Build then parses the text and turns the
// document into objects, resolving asset addresses against the catalogue and returning any error
// as a string. One test follows a good document field by field; the other feeds in documents with
// one bad value each and looks for the matching message.
bool RegisterAll() {
    RegisterRenderTypes();
    RegisterAudioTypes();
    return true;
}

class RenderTypesTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so registration finishes before the
    // log capture, the world and the catalogue exist. It runs again for each test in the process,
    // since the test framework makes a new fixture every time.
    bool _registered = RegisterAll();
    test::LogCapture log;
    World world;
    AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};

    // An empty result means success. A syntax error comes back with "parse: " in front, so a
    // typing slip in a test's JSON can't be mistaken for a message from the builder. The roots are
    // filled in the order of the document's objects.
    std::string Build(const std::string& text, std::vector<GameObject*>& roots) {
        Value doc;
        std::string error;
        if (!ParseJson(text, doc, error)) return "parse: " + error;
        // The scope is a named local, so it stays open until BuildDocument has returned; an
        // unnamed temporary would end on this very line.
        World::ConstructionScope scope(world);
        BuildOptions options;
        options.catalogue = &catalogue;
        return BuildDocument(doc, "inline.json", world, options, roots, error) ? "" : error;
    }
};

TEST_F(RenderTypesTest, ComponentsAndTheirAssetsArriveFromAFile) {
    std::vector<GameObject*> roots;
    // The preview camera names "sun/Light" although the sun stands after it in the list, so the
    // reference can only be resolved once later objects are known.
    std::string error = Build(R"({ "objects": [
        { "id": "ship", "components": [
            { "type": "MeshRenderer", "mesh": "chest", "layer": 3, "materials": [
                { "color": "#ff8000", "texture": "PanelCream", "textureOffset": [0.25, 0],
                  "blendMode": "Transparent", "lit": false } ] },
            { "type": "ParticleSystem", "startSize": 0.5, "shape": "Cone", "shapeRadius": 2,
              "playOnAwake": false, "bursts": [ { "time": 0.1, "count": 4 } ] },
            { "type": "AudioSource", "clip": "CannonTriggerSfxAudio", "volume": 0.4, "loop": true,
              "pitch": 20, "minDistance": -3 } ] },
        { "id": "eye", "components": [
            { "type": "Camera", "fieldOfView": 40, "clearFlags": "SolidColor", "isMain": true } ] },
        { "id": "preview", "components": [
            { "type": "Camera", "targetWidth": 64, "targetHeight": 48, "light": "sun/Light" } ] },
        { "id": "sun", "components": [ { "type": "Light", "intensity": 0.7 } ] },
        { "id": "sea", "components": [
            { "type": "SeaSurface", "waveHeight": 0.5, "shoals": [ { "center": [3, 4], "radius": 6 } ] } ] }
      ] })",
                              roots);
    ASSERT_EQ(error, "");
    // This must stop the test on a mismatch, because roots[0] to roots[4] are indexed below.
    ASSERT_EQ(roots.size(), 5u);

    auto* mr = roots[0]->GetComponent<MeshRenderer>();
    ASSERT_TRUE(mr->mesh());
    EXPECT_GT(mr->mesh()->triangleCount(), 0);
    EXPECT_EQ(mr->layer(), 3);
    ASSERT_TRUE(mr->sharedMaterial());
    // Green in "#ff8000" is hex 80, which is 128 of 255, or about 0.502.
    EXPECT_FLOAT_EQ(mr->sharedMaterial()->color().g, 128 / 255.0f);
    ASSERT_TRUE(mr->sharedMaterial()->texture());
    // The width belongs to the catalogued picture itself, so giving PanelCream another size
    // changes this number too.
    EXPECT_EQ(mr->sharedMaterial()->texture()->width(), 128);
    EXPECT_FLOAT_EQ(mr->sharedMaterial()->textureOffset().x, 0.25f);
    EXPECT_EQ(mr->sharedMaterial()->blendMode(), BlendMode::Transparent);
    EXPECT_FALSE(mr->sharedMaterial()->lit());

    auto* ps = roots[0]->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(ps->startSize(), 0.5f);
    EXPECT_EQ(ps->shape(), ParticleShape::Cone);
    ASSERT_EQ(ps->bursts().size(), 1u);
    EXPECT_EQ(ps->bursts()[0].count, 4);
    EXPECT_FALSE(ps->isPlaying());

    auto* source = roots[0]->GetComponent<AudioSource>();
    ASSERT_TRUE(source->clip());
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->pitch(), 8);  // authored 20: held to the setter's limit
    // Authored as -3: a negative distance is raised to zero.
    EXPECT_FLOAT_EQ(source->minDistance(), 0);

    auto* cam = roots[1]->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 40);
    EXPECT_EQ(cam->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_FALSE(cam->targetImage()) << "no target size: the screen";
    EXPECT_EQ(cam->light(), nullptr);

    auto* preview = roots[2]->GetComponent<Camera>();
    ASSERT_TRUE(preview->targetImage()) << "an authored target size makes its image";
    EXPECT_EQ(preview->pixelWidth(), 64);
    EXPECT_EQ(preview->pixelHeight(), 48);
    EXPECT_EQ(preview->light(), roots[3]->GetComponent<Light>());

    EXPECT_FLOAT_EQ(roots[3]->GetComponent<Light>()->intensity(), 0.7f);
    auto* sea = roots[4]->GetComponent<SeaSurface>();
    ASSERT_EQ(sea->shoals().size(), 1u);
    EXPECT_FLOAT_EQ(sea->shoals()[0].center.y, 4);
}

TEST_F(RenderTypesTest, AssetsOfTheWrongKindAreFaults) {
    // Each case pairs the JSON of one component with a piece of the error it must cause. "chest"
    // and "PanelCream" are real addresses, used correctly as mesh and texture in the test above,
    // so here it is the kind that is wrong and not the name.
    struct Case {
        const char* component;
        const char* expected;
    } cases[] = {
        {R"({ "type": "MeshRenderer", "mesh": "PanelCream" })", "not a catalogued model"},
        {R"({ "type": "MeshRenderer", "materials": [ { "texture": "chest" } ] })",
         "not a catalogued texture"},
        {R"({ "type": "AudioSource", "clip": "chest" })", "not a catalogued sound"},
        {R"({ "type": "Camera", "clearFlags": "Skybox" })", "unknown enumeration value"},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> roots;
        std::string error = Build(
            std::string(R"({ "objects": [ { "components": [ )") + c.component + "] } ] }", roots);
        // A substring search leaves the builder free to add where the error happened. The check
        // doesn't stop the loop, so one failing case still lets the others report.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.component << " → " << error;
    }
}

}  // namespace
