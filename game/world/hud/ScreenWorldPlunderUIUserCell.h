// One captain's row of the scoreboard: name and gathered score. Rows slide to a new slot at a
// constant speed, a new move replacing one still running.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorldPlunderUIUserCell : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldPlunderUIUserCell>& r);

    // Canvas units per second.
    static constexpr float kMoveSpeed = 300;

    const std::string& userId() const { return _userId; }
    int countValue() const { return _countValue; }
    engine::ui::RectTransform* rectTransform() const { return _rectTransform.get(); }
    engine::ui::Text* username() const { return _username.get(); }
    engine::ui::Text* count() const { return _count.get(); }
    float height() const;
    float positionY() const;
    bool isMoving() const { return _move.IsActive(); }

    void SetUser(const std::string& userId, const std::string& username, int count);
    void SetCount(int value);
    // Placed at once.
    void SetPosition(float positionY);
    void MoveTo(float positionY);
    void StopMove();

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> _username;
    engine::Ref<engine::ui::Text> _count;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    std::string _userId;
    int _countValue = 0;
    engine::Tween _move;
};

}  // namespace varnholt
