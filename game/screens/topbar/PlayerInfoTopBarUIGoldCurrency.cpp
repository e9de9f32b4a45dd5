/*
 * Keeps the gold counter in step with the inventory. A change reaches the live counter at once, or
 * is stored in static fields until SetUp runs on one. A marked gain goes through Spew and moves
 * the number when the burst reports its hit; other changes tween directly.
 */
#include "game/screens/topbar/PlayerInfoTopBarUIGoldCurrency.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/defs/InventoryDefs.h"
#include "game/ui/IconSpewUI.h"

namespace varnholt {

void PlayerInfoTopBarUIGoldCurrency::Awake() {
    CurrencyUI::Awake();
    _iconSpew = gameObject()->GetComponentInChildren<IconSpewUI>(true);
    if (_iconSpew)
        _iconSpew->targetHitEvent().Subscribe(this,
                                              [this] { GoldCurrencyIconSpewTargetHitHandler(); });
}

void PlayerInfoTopBarUIGoldCurrency::SetUp() {
    // With a mark set and 100 to 150 stored, the counter starts at 100 and spews 50; the hit then
    // tweens it to the amount held. The value -1 means nothing is stored.
    if (_isMarkedForIconSpew && _goldFromValue >= 0 && _goldToValue >= 0) {
        SetAmount(_goldFromValue);
        Spew(_goldToValue - _goldFromValue);
    } else {
        SetAmount(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId));
    }
    _instance = this;
    _goldFromValue = -1;
    _goldToValue = -1;
}

void PlayerInfoTopBarUIGoldCurrency::MarkForIconSpew(engine::Vector3 position) {
    _isMarkedForIconSpew = true;
    _iconSpewOrigin = position;
}

void PlayerInfoTopBarUIGoldCurrency::InventoryCurrencyChangedHandler(const std::string& id,
                                                                     int oldAmount, int newAmount) {
    if (id != InventoryDefs::kCurrencyGoldId) return;
    PlayerInfoTopBarUIGoldCurrency* live = _instance.get();
    if (!live) {
        _goldFromValue = oldAmount;
        _goldToValue = newAmount;
        return;
    }
    // Losses and unmarked gains have no burst to wait for.
    if (oldAmount >= newAmount || !_isMarkedForIconSpew)
        live->TweenAmount(newAmount);
    else
        live->Spew(newAmount - oldAmount);
}

void PlayerInfoTopBarUIGoldCurrency::Spew(int amount) {
    // One mark pays for one burst.
    _isMarkedForIconSpew = false;
    if (_iconSpew)
        _iconSpew->Spew(static_cast<float>(amount), _iconSpewOrigin, kIconSpewDuration);
    else
        GoldCurrencyIconSpewTargetHitHandler();
}

void PlayerInfoTopBarUIGoldCurrency::GoldCurrencyIconSpewTargetHitHandler() {
    // Reads the current amount, so changes made during the flight are included.
    TweenAmount(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId));
}

void PlayerInfoTopBarUIGoldCurrency::Reflect(engine::Reflector<PlayerInfoTopBarUIGoldCurrency>& r) {
    r.Name("PlayerInfoTopBarUIGoldCurrency").Base<CurrencyUI>();
}

}  // namespace varnholt
