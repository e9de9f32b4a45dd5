// Debug mode, in development builds only: cheats on number keys and the debug screen's buttons,
// the debug screen itself (Left Control + D, or three fingers with the first held over two
// seconds), the god-mode label in the overlay, and the debug screen's battle set-up.
//
// The application runs ManualUpdate first in every frame, before the input service, and
// ManualOnGUI in every overlay pass; both do nothing in the player's build.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/savedata/SaveDataEnums.h"

namespace varnholt {

class ScreenWorld;

class DebugDefs {
public:
    static inline const std::string kGodModeLabelFormat = "GodMode: {0} ";
    static constexpr float kOpenDebugScreenTouchHold = 2;  // seconds, the first of three fingers
    static constexpr int kOpenDebugScreenTouchCount = 3;
    static constexpr int kGiveCurrencyAmount = 1000;
    static constexpr int kGiveReputationShare = 3;  // a third of the next level's experience

    // Raised with the new flag whenever god mode flips.
    static inline engine::Event<bool> godModeTriggeredEvent;

    // A development build (the test build), or the query tests install.
    static bool IsDebugOn();
    static bool isGodMode() { return _isGodMode; }
    static bool isAppReloadRequired() { return _isAppReloadRequired; }
    // The loading screen clears it when it starts again.
    static void SetAppReloadRequired(bool value) { _isAppReloadRequired = value; }

    static void ManualUpdate();
    static void ManualOnGUI();

    static void TryOpenDebugScreen();
    static void TriggerGodMode();
    static void TriggerGiveReputation();
    static void TriggerGiveCurrencies();
    static void TriggerWorldProgressActiveActivators();
    static void TriggerWorldEndBattle();
    static void TriggerUnlockAllTagsSelectable();
    static void TriggerPlayerPortLandmassChange();
    static void TriggerPlayerPortTreeChange();
    static void TriggerDeletePlayerSaveData();
    static void TriggerDeleteAppAndPlayerSaveData();
    static void TriggerToggleMusicMute();
    static void TriggerToggleSFXMute();

    // Stores the lists in the debug record, starts the player's progress afresh and plays the
    // listed onboarding battles as completed (with their rewards); a reload is then required.
    static void ApplyBattleSetUp(const std::vector<std::string>& battleIntroCompleteList,
                                 const std::vector<std::string>& battleGeneralPoolIsolationList);

    // The battle world screen in the hierarchy while it is Playing, or nothing.
    static ScreenWorld* GetPlayingWorldScreen();

    // Back to the start of a run: god mode off, no reload pending.
    static void Reset();

private:
    static void SwitchPortDressing(eHubDressingType type, const std::string& first,
                                   const std::string& second);

    static inline bool _isGodMode = false;
    static inline bool _isAppReloadRequired = false;
};

}  // namespace varnholt
