// The debug screen over the current screen: the ten debug buttons (the first shows god mode),
// the onboarding battles to count as played and the pooled battles to draw from, Apply and
// Back. Back closes it, or reloads through the loading screen after saves were wiped or a
// battle set-up applied.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/event.h"
#include "engine/ui/controls.h"
#include "game/screens/ScreenBase.h"
#include "game/screens/debug/ScreenDebugUIBattleList.h"

namespace varnholt {

class ScreenDebug : public ScreenBase {
public:
    static inline const std::string kGodModeButtonFormat = "1: God Mode: {0}";
    static constexpr float kReloadFadeDuration = 0.5f;

    eScreenType screenType() const override { return eScreenType::Debug; }

    void UIApplyButtonPressedHandler();
    void UIBackButtonPressedHandler();

    engine::ui::Button* godModeButton() const { return _godModeButton.get(); }
    engine::ui::Button* applyButton() const { return _applyButton.get(); }
    engine::ui::Button* backButton() const { return _backButton.get(); }
    ScreenDebugUIBattleList* battleIntroCompleteList() const {
        return _battleIntroCompleteList.get();
    }
    ScreenDebugUIBattleList* battleGeneralPoolIsolationList() const {
        return _battleGeneralPoolIsolationList.get();
    }

    // Every onboarding battle at or before the latest position any selected id holds (an id
    // that is not an onboarding battle holds the last) joins the selection.
    static void SelectEarlierOnboardingBattles(std::vector<std::string>& selectedIds,
                                               const std::vector<std::string>& onboardingIds);

    static void Reflect(engine::Reflector<ScreenDebug>& r);

protected:
    void ActivatePre() override;
    engine::Task<void> Load() override;
    engine::Task<void> Unload() override;

private:
    void RefreshGodModeButton(bool isGodMode);

    engine::Ref<engine::ui::Button> _godModeButton;
    engine::Ref<engine::ui::Button> _applyButton;
    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<ScreenDebugUIBattleList> _battleIntroCompleteList;
    engine::Ref<ScreenDebugUIBattleList> _battleGeneralPoolIsolationList;
    engine::ScopedSubscription<bool> _godModeTriggered;
    engine::ScopedSubscription<std::vector<std::string>&> _introSelectionChanged;
    bool _isClosing = false;
};

}  // namespace varnholt
