// One captain's row of the results: name, score, the ship drawn by its own model renderer, the
// player's own background and, for the first of several captains, the MVP tab.
#pragma once

#include <cstdint>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "game/app/InstanceHandle.h"

namespace varnholt {

class ScreenBattleResultsUIUserCellMvpTab;
class ScreenUISlideOffScreenTransition;
class UnitUIRenderer;
class UserInfo;

// SetUser is the one call that fills the row; before it the cell has no renderer.
class ScreenBattleResultsUIUserCell : public engine::Component {
public:
    // Passed as the middle of SetRotation's three arguments, with the other two 0, so the ships in
    // all rows face the same way.
    static constexpr float kUnitRotationY = 125;

    // The caller decides who is MVP; the cell only shows or hides the tab. The score is written
    // with its thousands separated.
    virtual void SetUser(const UserInfo& userInfo, int32_t score, bool isMvp);

    // Stays true after the first SetUser, even when the unit was not found.
    bool isUserSet() const { return _isUserSet; }
    ScreenUISlideOffScreenTransition* transition() const { return _transition.get(); }
    engine::ui::Text* username() const { return _username.get(); }
    engine::ui::Text* score() const { return _score.get(); }
    engine::ui::RawImage* unitIcon() const { return _unitIcon.get(); }
    engine::ui::Image* backgroundImage() const { return _backgroundImage.get(); }
    const engine::ui::SpriteRef& playerBackgroundSprite() const { return _playerBackgroundSprite; }
    ScreenBattleResultsUIUserCellMvpTab* mvpTab() const { return _mvpTab.get(); }
    // Null before SetUser, and also after it when the unit id is unknown or its template could not
    // be instantiated.
    UnitUIRenderer* unitUIRenderer() const { return _unitUIRenderer.get(); }

    static void Reflect(engine::Reflector<ScreenBattleResultsUIUserCell>& r);

private:
    void LoadUnitDisplay(const std::string& unitId);

    engine::Ref<engine::ui::Text> _username;
    engine::Ref<engine::ui::RawImage> _unitIcon;
    // Parent under which the renderer instance is created.
    engine::TransformRef _unitDisplayUIRendererHolderTransform;
    engine::Ref<engine::ui::Text> _score;
    engine::Ref<engine::ui::Image> _backgroundImage;
    // When this is unset, the player's row keeps the ordinary background.
    engine::ui::SpriteRef _playerBackgroundSprite;
    engine::Ref<ScreenUISlideOffScreenTransition> _transition;
    engine::Ref<ScreenBattleResultsUIUserCellMvpTab> _mvpTab;
    InstanceHandle<UnitUIRenderer> _unitUIRenderer;
    bool _isUserSet = false;
};

}  // namespace varnholt
