/*
 * Fills one captain's row and draws the captain's unit through a renderer instance of its own.
 * SetUser writes the texts, the MVP tab and the background, and leaves the picture to
 * LoadUnitDisplay, which instantiates the unit's render template and shows its texture in the
 * icon. The widgets are checked one by one, so a row that lacks one still shows the others.
 */
#include "game/screens/results/ScreenBattleResultsUIUserCell.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_codecs.h"
#include "engine/ui/text.h"
#include "game/app/IntEx.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitDefsInfo.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UserInfo.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/results/ScreenBattleResultsMvpTabs.h"
#include "game/ui/UnitUIRenderer.h"

namespace varnholt {

void ScreenBattleResultsUIUserCell::SetUser(const UserInfo& userInfo, int32_t score, bool isMvp) {
    // Set before the unit is looked up, so it tells that a user was assigned, not that a ship
    // could be drawn.
    _isUserSet = true;
    LoadUnitDisplay(userInfo.unitId());
    if (_username) _username->SetText(userInfo.username);
    if (_score) _score->SetText(IntEx::SeparateIntoThousands(score));
    if (_mvpTab) _mvpTab->gameObject()->SetActive(isMvp);
    // Only the player's own row changes its sprite; other captains keep the background the cell
    // already has.
    if (_backgroundImage && _playerBackgroundSprite && userInfo.IsPlayer())
        _backgroundImage->SetSprite(_playerBackgroundSprite);
}

void ScreenBattleResultsUIUserCell::LoadUnitDisplay(const std::string& unitId) {
    // The previous renderer is dropped first, so an unknown unit id leaves the cell with none
    // instead of the last user's ship.
    _unitUIRenderer = {};
    const UnitUserInfo* unit = UnitDefs::user().GetUnitInfo(unitId);
    if (!unit) return;
    _unitUIRenderer = InstanceHandle<UnitUIRenderer>(AssetLoader::InstantiateObject<UnitUIRenderer>(
        unit->uiRenderTemplateReference(), _unitDisplayUIRendererHolderTransform.get()));
    UnitUIRenderer* renderer = _unitUIRenderer.get();
    if (!renderer) return;
    renderer->SetRotation(0, kUnitRotationY, 0);
    // The icon displays the renderer's own texture, so the renderer is kept in a member beyond
    // this call.
    if (_unitIcon) _unitIcon->SetTexture(renderer->renderTexture());
}

void ScreenBattleResultsUIUserCell::Reflect(engine::Reflector<ScreenBattleResultsUIUserCell>& r) {
    r.Name("ScreenBattleResultsUIUserCell")
        .Field("username", &ScreenBattleResultsUIUserCell::_username)
        .Field("unitIcon", &ScreenBattleResultsUIUserCell::_unitIcon)
        .Field("unitDisplayUIRendererHolderTransform",
               &ScreenBattleResultsUIUserCell::_unitDisplayUIRendererHolderTransform)
        .Field("score", &ScreenBattleResultsUIUserCell::_score)
        .Field("backgroundImage", &ScreenBattleResultsUIUserCell::_backgroundImage)
        .Field("playerBackgroundSprite", &ScreenBattleResultsUIUserCell::_playerBackgroundSprite)
        .Field("transition", &ScreenBattleResultsUIUserCell::_transition)
        .Field("mvpTab", &ScreenBattleResultsUIUserCell::_mvpTab);
}

}  // namespace varnholt
