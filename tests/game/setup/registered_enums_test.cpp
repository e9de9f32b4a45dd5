// Every enumeration field of every type the game registers reads each of its names, so a name
// table that reflection cannot see (or that names a value twice over) shows up here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/reflection.h"
#include "engine/assets/value.h"
#include "engine/core/component.h"
#include "game/setup/GameTypes.h"

namespace varnholt {
namespace {

// One scratch instance of a registered type, for reading fields onto.
class Scratch {
public:
    explicit Scratch(const engine::TypeInfo& info) : _info(info) {
        if (info.createComponent) {
            _component = info.createComponent();
            _self = info.componentSelf(_component.get());
        } else if (info.createRecord) {
            _self = info.createRecord();
        }
    }
    ~Scratch() {
        if (!_component && _self) _info.destroyRecord(_self);
    }
    Scratch(const Scratch&) = delete;
    void* self() const { return _self; }

private:
    const engine::TypeInfo& _info;
    std::unique_ptr<engine::Component> _component;
    void* _self = nullptr;
};

TEST(RegisteredEnumsTest, EveryEnumerationFieldAcceptsEachOfItsNames) {
    RegisterGameTypes();
    std::vector<std::string> checked;
    for (const engine::TypeInfo* info : engine::TypeRegistry::Instance().All()) {
        Scratch scratch(*info);
        if (!scratch.self()) continue;  // abstract: its fields are checked on the concrete types
        for (const engine::FieldInfo& field : info->fields) {
            for (const std::string& name : field.enumNames) {
                engine::ReadContext ctx(info->name);
                EXPECT_TRUE(field.read(scratch.self(), engine::Value::MakeString(name), ctx))
                    << info->name << "." << field.name << " = " << name << ": " << ctx.error();
            }
            if (!field.enumNames.empty()) {
                engine::ReadContext ctx(info->name);
                EXPECT_FALSE(
                    field.read(scratch.self(), engine::Value::MakeString("NoSuchName"), ctx))
                    << info->name << "." << field.name;
                checked.push_back(info->name + "." + field.name);
            }
        }
    }
    // The table covers the fields that once fell back to numbers without a word.
    for (const char* expected :
         {"UIInputJoystick.movementAxes", "Camera.clearFlags", "AudioSource.rolloffMode"})
        EXPECT_NE(std::find(checked.begin(), checked.end(), expected), checked.end()) << expected;
}

}  // namespace
}  // namespace varnholt
