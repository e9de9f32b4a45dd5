// One gained or offered inventory entry shown in a grid: icon, title and value, which scale in
// at once (Display) or one after another (DisplayAnimated, cancellable).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class IInventoryEntryInfo;
class InventoryEntryData;

class ScreenSharedInventoryEntryUI : public engine::Component {
public:
    static constexpr float _kScaleDuration = 0.4f;
    // Shorter than the scale duration, so each part starts while the one before it is still
    // growing; the whole run takes 1.0 s.
    static constexpr float kStepDelay = 0.3f;

    void SetUp(const InventoryEntryData& data);
    void SetUp(const IInventoryEntryInfo& info);
    // Also the starting state for both display methods, which grow the parts from the scale they
    // have.
    void Hide();
    void Display();
    void DisplayAnimated();
    void CancelAnimatedDisplay();

    engine::ui::Text* title() const { return _title.get(); }
    engine::ui::Text* value() const { return _value.get(); }
    engine::ui::Image* icon() const { return _icon.get(); }
    engine::GameObject* contentHolder() const { return _contentHolderObj.get(); }

    static void Reflect(engine::Reflector<ScreenSharedInventoryEntryUI>& r);

private:
    // The value text is passed on its own because an InventoryEntryData supplies its own, apart
    // from that of its info.
    void SetUpParts(const IInventoryEntryInfo& info, const std::optional<std::string>& valueText);
    void StopDisplay();
    engine::Tween ScaleIn(engine::Component* part);
    engine::Task<void> DisplayInSteps(engine::CancellationToken token);

    engine::Ref<engine::GameObject> _contentHolderObj;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _value;
    // Set by DisplayAnimated and left set after a run that ends by itself, so a value here doesn't
    // mean that a routine is running.
    std::optional<engine::CancellationSource> _displayAnimatedCancellationSource;
    // Tweens started since the last StopDisplay, kept so that it can kill them.
    std::vector<engine::Tween> _tweens;
};

}  // namespace varnholt
