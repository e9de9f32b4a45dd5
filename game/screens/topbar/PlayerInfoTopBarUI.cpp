/*
 * Ties the top bar's button, gold counter and reputation bar together. Awake finds the three among
 * the children, and SetUp then configures them for the screen being shown. A press on the main
 * button goes to the custom callback if there is one, otherwise to the screen that the button's
 * type stands for. Inventory changes take another path: they go straight to static handlers of the
 * two displays, without passing through a bar instance.
 */
#include "game/screens/topbar/PlayerInfoTopBarUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/app/App.h"
#include "game/defs/InventoryDefs.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/topbar/PlayerInfoTopBarUIGoldCurrency.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBar.h"

namespace varnholt {

namespace {
// Shared by the moves to the hub and to the reputation screen, which fade on both sides and
// deactivate all screens. Without a screen controller the request is dropped.
void QueueWithFades(eScreenType type) {
    ScreenController* screens = App::screen();
    if (!screens) return;
    screens->QueueActivation(
        type, std::nullopt, nullptr,
        std::make_shared<ScreenTransitionEffectFadeTrigger>(PlayerInfoTopBarUI::kFadeDuration),
        std::make_shared<ScreenTransitionEffectFadeTrigger>(PlayerInfoTopBarUI::kFadeDuration),
        eScreenActivationTransitionType::DeactivateAll);
}
}  // namespace

void PlayerInfoTopBarUI::Awake() {
    ScreenSharedElement::Awake();
    // The base Awake may leave this object marked for destruction; nothing is then looked up or
    // subscribed on it.
    if (gameObject()->pendingDestroy()) return;
    _mainButton = gameObject()->GetComponentInChildren<PlayerInfoTopBarUIMainButton>(true);
    _reputationLevelBar =
        gameObject()->GetComponentInChildren<PlayerInfoTopBarUIReputationLevelBar>(true);
    _goldCurrency = gameObject()->GetComponentInChildren<PlayerInfoTopBarUIGoldCurrency>(true);
    if (_mainButton) _mainButton->onClick().Subscribe(this, [this] { MainButtonPressedHandler(); });
}

void PlayerInfoTopBarUI::SetUp(eType type, bool hideReputationBar,
                               std::function<void()> customCallback) {
    ScreenSharedElement::SetUp();
    // The button type and its callback are set on each set-up, since the same bar passes from
    // screen to screen.
    SetMainButtonType(type, std::move(customCallback));
    if (_goldCurrency) _goldCurrency->SetUp();
    if (_reputationLevelBar) _reputationLevelBar->SetUp(hideReputationBar);
}

void PlayerInfoTopBarUI::SetMainButtonType(eType type, std::function<void()> customCallback) {
    if (_mainButton) _mainButton->SetType(type);
    // Assigned even when empty, so leaving the argument out clears the callback of the previous
    // screen.
    _mainButtonCustomCallback = std::move(customCallback);
}

// One position serves both displays, but each keeps its own mark and uses it up separately.
void PlayerInfoTopBarUI::MarkForIconSpew(engine::Vector3 position) {
    PlayerInfoTopBarUIGoldCurrency::MarkForIconSpew(position);
    PlayerInfoTopBarUIReputationLevelBar::MarkForIconSpew(position);
}

void PlayerInfoTopBarUI::MainButtonPressedHandler() {
    // The callback replaces the default action whatever the button's type, and also works when no
    // main button was found.
    if (_mainButtonCustomCallback) {
        _mainButtonCustomCallback();
        return;
    }
    if (!_mainButton) return;
    if (_mainButton->currentType() == eType::Back) {
        QueueWithFades(eScreenType::Hub);
        return;
    }
    // Settings opens over the current screen's cached state (CacheCurrent), unlike the faded
    // moves, which deactivate everything.
    if (ScreenController* screens = App::screen())
        screens->QueueActivation(eScreenType::Settings, std::nullopt, nullptr, nullptr,
                                 std::make_shared<ScreenTransitionEffectTrigger>(),
                                 eScreenActivationTransitionType::CacheCurrent);
}

void PlayerInfoTopBarUI::ReputationLevelBarPressedHandler() {
    QueueWithFades(eScreenType::ReputationLevel);
}

void PlayerInfoTopBarUI::AddEvents() {
    if (_reputationLevelBar)
        _reputationPressed = engine::ScopedSubscription<>(
            _reputationLevelBar->pressedEvent, [this] { ReputationLevelBarPressedHandler(); });
}

// Ends only the reputation link; the main button's click was subscribed in Awake and is not
// touched here.
void PlayerInfoTopBarUI::RemoveEvents() { _reputationPressed.Reset(); }

void PlayerInfoTopBarUI::SubscribeInventoryHandlers() {
    // A repeated set-up replaces the links instead of adding a second pair.
    static engine::ScopedSubscription<const std::string&, int, int> gold;
    static engine::ScopedSubscription<int, int, int, int> reputation;
    // Both handlers are static functions, so the links hold while no top bar exists, and a gain
    // made then can be noted for the next SetUp.
    gold = engine::ScopedSubscription<const std::string&, int, int>(
        InventoryDefs::currencyChangedEvent,
        &PlayerInfoTopBarUIGoldCurrency::InventoryCurrencyChangedHandler);
    reputation = engine::ScopedSubscription<int, int, int, int>(
        InventoryDefs::reputationXpIncreasedEvent,
        &PlayerInfoTopBarUIReputationLevelBar::InventoryReputationXpIncreasedHandler);
}

void PlayerInfoTopBarUI::Reflect(engine::Reflector<PlayerInfoTopBarUI>& r) {
    r.Name("PlayerInfoTopBarUI")
        .Base<ScreenSharedElement>()
        .Operation("MainButtonPressedHandler", &PlayerInfoTopBarUI::MainButtonPressedHandler);
}

}  // namespace varnholt
