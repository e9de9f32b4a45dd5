// The gold held, in the top bar. Gold won where no top bar is shown (the results screen) is
// remembered here, process-wide, and arrives as a burst of coins on the next screen that shows
// one; the counter moves when the coins land.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/ui/CurrencyUI.h"

namespace varnholt {

class IconSpewUI;

class PlayerInfoTopBarUIGoldCurrency : public CurrencyUI {
public:
    static constexpr float kIconSpewDuration = 2;

    IconSpewUI* iconSpew() const { return _iconSpew.get(); }
    static PlayerInfoTopBarUIGoldCurrency* instance() { return _instance.get(); }
    static bool isMarkedForIconSpew() { return _isMarkedForIconSpew; }

    void SetUp();
    static void MarkForIconSpew(engine::Vector3 position);
    static void InventoryCurrencyChangedHandler(const std::string& id, int oldAmount,
                                                int newAmount);
    void GoldCurrencyIconSpewTargetHitHandler();

    static void Reflect(engine::Reflector<PlayerInfoTopBarUIGoldCurrency>& r);

protected:
    void Awake() override;

private:
    void Spew(int amount);

    engine::Ref<IconSpewUI> _iconSpew;

    static inline engine::Ref<PlayerInfoTopBarUIGoldCurrency> _instance;
    static inline bool _isMarkedForIconSpew = false;
    static inline engine::Vector3 _iconSpewOrigin;
    static inline int _goldFromValue = -1;
    static inline int _goldToValue = -1;
};

}  // namespace varnholt
