// A scene file names a joystick's restricted axes by name.
#include <gtest/gtest.h>

#include "engine/assets/scene_file.h"
#include "engine/assets/value.h"
#include "engine/core/world.h"
#include "game/platform/PlatformTypes.h"
#include "game/platform/input/UIInputJoystick.h"
#include "support/log_capture.h"

namespace varnholt {
namespace {

// Builds a one-object scene around the given axes text and hands back its joystick, which the
// world owns. The text is pasted into the JSON as it is, so it must not hold quotes or
// backslashes. False means that parsing failed, that building failed, or that the root has no
// joystick.
bool BuildStick(engine::World& world, const std::string& axes, std::string& error,
                UIInputJoystick*& joystick) {
    engine::Value document;
    const std::string text = R"({ "objects": [ { "id": "stick", "components": [
        { "type": "UIInputJoystick", "movementAxes": ")" +
                             axes + R"(" } ] } ] })";
    if (!engine::ParseJson(text, document, error)) return false;
    std::vector<engine::GameObject*> roots;
    if (!engine::BuildDocument(document, "Stick.scene.json", world, {}, roots, error)) return false;
    joystick = roots.at(0)->GetComponent<UIInputJoystick>();
    return joystick != nullptr;
}

TEST(JoystickSceneTest, MovementAxesAreNamedInTheFile) {
    RegisterPlatformTypes();
    test::LogCapture log;
    using A = UIInputJoystick::MovementAxes;
    // The first element spells out std::pair to fix the list's element type; the bare braces after
    // it are converted to that type.
    for (auto [name, axes] : {std::pair{"XandY", A::XandY}, {"X", A::X}, {"Y", A::Y}}) {
        engine::World world;
        std::string error;
        UIInputJoystick* joystick = nullptr;
        ASSERT_TRUE(BuildStick(world, name, error, joystick)) << name << ": " << error;
        EXPECT_EQ(joystick->movementAxes, axes) << name;
    }
    engine::World world;
    std::string error;
    UIInputJoystick* joystick = nullptr;
    // A number written as text is no substitute for a name, and the error must give the path to
    // the field.
    EXPECT_FALSE(BuildStick(world, "1", error, joystick));
    EXPECT_NE(error.find("/objects/0/components/0/movementAxes: unknown enumeration value '1'"),
              std::string::npos)
        << error;
}

}  // namespace
}  // namespace varnholt
