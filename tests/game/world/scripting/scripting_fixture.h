// Script steps written in a test, over a plain world screen, with the shipped catalogue and
// definition tables, run through the frame loop. A recording activator writes what reached it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/app/AssetKinds.h"
#include "game/defs/DialogueDefs.h"
#include "game/defs/TextDefs.h"
#include "game/setup/GameTypes.h"
#include "game/world/ScreenWorld.h"
#include "game/world/scripting/ScreenWorldActivator.h"
#include "game/world/scripting/ScreenWorldActivatorGroup.h"
#include "game/world/scripting/ScreenWorldObjective.h"
#include "support/inline_scene.h"

namespace scripting_test {

using varnholt::eScreenWorldStatus;
using varnholt::ScreenWorldActivatorGroup;

// Writes "<label> on|off by <group>" for every change that reaches it; unguarded, it also
// takes repeated changes.
class RecordingActivator : public varnholt::ScreenWorldActivator {
public:
    // Makes the type usable from the JSON scenes, where a test sets the label and may turn the
    // guard off.
    static void Reflect(engine::Reflector<RecordingActivator>& r) {
        r.Name("RecordingActivator")
            .Base<varnholt::ScreenWorldActivator>()
            .Field("label", &RecordingActivator::label)
            .Field("guarded", &RecordingActivator::guarded);
    }
    void Activate(ScreenWorldActivatorGroup* g) override {
        // Guarded, the base class decides whether the change gets through. Unguarded, the state is
        // set and the hook called each time, so a repeated activation writes a second line.
        if (guarded) return ScreenWorldActivator::Activate(g);
        SetIsActive(true);
        OnActivate(g);
    }
    void Deactivate(ScreenWorldActivatorGroup* g) override {
        if (guarded) return ScreenWorldActivator::Deactivate(g);
        SetIsActive(false);
        OnDeactivate(g);
    }
    // Static because the scene builder creates the activators and a test has no chance to hand
    // them a list. The fixture points it at its own log.
    static inline std::vector<std::string>* log = nullptr;
    std::string label;
    bool guarded = true;

protected:
    void OnActivate(ScreenWorldActivatorGroup* g) override { Write("on", g); }
    void OnDeactivate(ScreenWorldActivatorGroup* g) override { Write("off", g); }

private:
    void Write(const char* what, ScreenWorldActivatorGroup* g) {
        // A null group is written as a question mark. A label of "door" switched on by the group
        // object "Wave" gives "door on by Wave".
        if (log) log->push_back(label + " " + what + " by " + (g ? g->gameObject()->name() : "?"));
    }
};

class ScriptingTest : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so the types are registered and the
    // catalogue exists before the tables load.
    ScriptingTest() {
        RecordingActivator::log = &log;
        TextDefs::LoadInfos();
        varnholt::DialogueDefs::LoadInfos();
    }
    // Runs before the members are destroyed, so whatever activators do while the world is torn
    // down is no longer recorded.
    ~ScriptingTest() override { RecordingActivator::log = nullptr; }
    using TextDefs = varnholt::TextDefs;

    // Returns a value so that it can initialise a member and thereby run ahead of the members
    // declared after it.
    static bool Register() {
        varnholt::RegisterAssetKinds();
        varnholt::RegisterGameTypes();
        engine::RegisterType<RecordingActivator>();
        return true;
    }
    // The document's objects, with a world screen added as the first root.
    void Build(const std::string& objects) {
        // The text is one or more JSON objects separated by commas. It is appended after the
        // screen object and a comma, so an empty text would leave the list malformed.
        std::vector<engine::GameObject*> roots;
        std::string error = test::BuildInlineScene(
            world,
            R"({ "objects": [ { "id": "screen", "name": "Screen", "components": [ { "type": "ScreenWorld" } ] }, )" +
                objects + "] }",
            &catalogue, roots);
        ASSERT_EQ(error, "");
        // Relies on the screen being written first in the document. A build error returns before
        // this and leaves the pointer null.
        screen = roots[0]->GetComponent<varnholt::ScreenWorld>();
    }
    template <class T>
    T* Get(const std::string& name) const {
        // The first match by object name wins, so names should be unique per component type within
        // a scene.
        for (T* c : world.FindObjectsOfType<T>(true))
            if (c->gameObject()->name() == name) return c;
        return nullptr;
    }
    ScreenWorldActivatorGroup* Group(const std::string& name) const {
        return Get<ScreenWorldActivatorGroup>(name);
    }
    // Raises the event directly, so listeners can be tested without playing a battle to that
    // status.
    void Status(eScreenWorldStatus status) { screen->statusChangedEvent.Invoke(status); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += engine::Time::deltaTime()) loop.RunFrame();
    }

    // Declared ahead of the world and catalogue so that registration comes first.
    bool registered = Register();
    std::vector<std::string> log;
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    engine::FrameLoop loop{world, engine::FrameLoop::Clock::Simulated};
    varnholt::ScreenWorld* screen = nullptr;
};

}  // namespace scripting_test
