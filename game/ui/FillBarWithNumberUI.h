// A fill bar with its value as a whole number beside it (the NumberTextUI among its children).
#pragma once

#include "game/ui/FillBarUI.h"

namespace varnholt {

class NumberTextUI;

class FillBarWithNumberUI : public FillBarUI {
public:
    NumberTextUI* numberText() const { return _numberText.get(); }

    void SetFill(float value, float maxValue) override;
    // The bar moves at `duration` fill units per second; the number counts over `duration`.
    void TweenFill(float value, float maxValue, float duration,
                   CompleteCallback completeCallback = {}) override;
    void KillTween() override;
    using FillBarUI::SetFill;
    using FillBarUI::TweenFill;

    static void Reflect(engine::Reflector<FillBarWithNumberUI>& r);

protected:
    void Awake() override;

private:
    engine::Ref<NumberTextUI> _numberText;
};

}  // namespace varnholt
