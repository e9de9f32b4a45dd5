// The "MVP" tabs of the results screen's user cell and reward cell: each shows its one text.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class ScreenBattleResultsMvpTab : public engine::Component {
public:
    engine::ui::Text* text() const { return _text.get(); }

protected:
    void ShowText(const char* subId);

private:
    engine::Ref<engine::ui::Text> _text;
};

class ScreenBattleResultsUIUserCellMvpTab : public ScreenBattleResultsMvpTab {
public:
    static void Reflect(engine::Reflector<ScreenBattleResultsUIUserCellMvpTab>& r);

protected:
    void Awake() override { ShowText("UserCellMvpTitle"); }
};

class ScreenBattleResultsUIRewardCellMvpTab : public ScreenBattleResultsMvpTab {
public:
    static void Reflect(engine::Reflector<ScreenBattleResultsUIRewardCellMvpTab>& r);

protected:
    void Awake() override { ShowText("RewardCellMvpTitle"); }
};

}  // namespace varnholt
