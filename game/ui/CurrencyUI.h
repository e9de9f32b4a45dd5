// An amount of a currency: the NumberTextUI among its children, counted in half a second.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"

namespace varnholt {

class NumberTextUI;

class CurrencyUI : public engine::Component {
public:
    static constexpr float _kTweenSpeed = 0.5f;

    NumberTextUI* numberText() const { return _text.get(); }
    // The amount shown last (or being counted from).
    int amount() const;
    void SetAmount(int amount);
    void TweenAmount(int amount);

    static void Reflect(engine::Reflector<CurrencyUI>& r);

protected:
    void Awake() override;

private:
    engine::Ref<NumberTextUI> _text;
};

}  // namespace varnholt
