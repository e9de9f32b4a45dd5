// Named animation parameters (yes/no, number, whole number, trigger) on an object. Visual
// components on the same object read them, or listen to parameterChangedEvent, to pose models.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class Animator : public Component {
public:
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    int GetInteger(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    // A trigger stays set until a reader consumes it (ConsumeTrigger) or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool ConsumeTrigger(const std::string& name);

    // Animation playback speed factor, for readers that play clips.
    float speed = 1.0f;

    // Raised with the parameter's name whenever its value changes.
    Event<const std::string&> parameterChangedEvent;

private:
    void Changed(const std::string& name) { parameterChangedEvent.Invoke(name); }
    std::unordered_map<std::string, bool> _bools;
    std::unordered_map<std::string, float> _floats;
    std::unordered_map<std::string, int> _ints;
    std::unordered_map<std::string, bool> _triggers;
};

}  // namespace engine
