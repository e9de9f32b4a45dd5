// A captain's name floating over their ship in the room, at a fixed height on screen.
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class ScreenBaseUI;

class ScreenFindUsersUIUsername : public engine::Component {
public:
    static constexpr float kHeight = 200;               // anchored y, canvas units
    static constexpr float kTransitionDuration = 0.5f;  // seconds

    engine::ui::Text* username() const { return _username.get(); }
    engine::ui::RectTransform* rectTransform() const { return _rectTransform.get(); }

    // Follows the point horizontally as the main camera sees it.
    void SetWorldPosition(engine::Vector3 worldPosition);
    void SetUsername(const std::string& username);
    void TransitionIn();

    static void Reflect(engine::Reflector<ScreenFindUsersUIUsername>& r);

protected:
    void Awake() override;
    void OnDestroy() override { _transitionTween.Kill(); }

private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<ScreenBaseUI> _screenUI;
    engine::Ref<engine::ui::Text> _username;
    engine::Tween _transitionTween;
};

}  // namespace varnholt
