// Yes/no animation parameters, set from code or from authored events and buttons.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"

namespace varnholt {

class AnimatorEx {
public:
    static void SetBoolTrue(engine::Animator& animator, const std::string& name) {
        animator.SetBool(name, true);
    }
    static void SetBoolFalse(engine::Animator& animator, const std::string& name) {
        animator.SetBool(name, false);
    }
};

// Takes the animator of its own object once, when created.
class AnimatorParameterWrapper : public engine::Component {
public:
    void SetBoolTrue(const std::string& name) {
        if (_animator) AnimatorEx::SetBoolTrue(*_animator, name);
    }
    void SetBoolFalse(const std::string& name) {
        if (_animator) AnimatorEx::SetBoolFalse(*_animator, name);
    }

protected:
    void Awake() override { _animator = GetComponent<engine::Animator>(); }

private:
    engine::Animator* _animator = nullptr;
};

}  // namespace varnholt
