/*
 * Fills one entry view with title, value and icon and scales these parts in. Hide shrinks them to
 * zero; Display grows them together, while DisplayAnimated runs a routine that starts them one by
 * one. Hide and both display methods first call StopDisplay, which ends the pending routine and
 * the running tweens, so an entry has one animation at a time.
 */
#include "game/screens/reward/ScreenSharedInventoryEntryUI.h"

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/defs/IInventoryEntryInfo.h"

namespace varnholt {

namespace {
// Turns the differently typed references into one pointer type, which a braced list in a range-for
// needs. An unset reference becomes null and is skipped by the loops.
engine::Component* Part(const engine::Ref<engine::ui::Text>& text) { return text.get(); }
engine::Component* Part(const engine::Ref<engine::ui::Image>& image) { return image.get(); }
}  // namespace

void ScreenSharedInventoryEntryUI::SetUp(const InventoryEntryData& data) {
    // The value text comes from the data here and from the info in the other overload; everything
    // else is shared.
    SetUpParts(data.info(), data.GetValueText());
}

void ScreenSharedInventoryEntryUI::SetUp(const IInventoryEntryInfo& info) {
    SetUpParts(info, info.GetValueText());
}

void ScreenSharedInventoryEntryUI::SetUpParts(const IInventoryEntryInfo& info,
                                              const std::optional<std::string>& valueText) {
    // A missing title or value is written as empty text, so a reused view doesn't keep the former
    // one.
    if (_title) _title->SetText(info.GetTitleText().value_or(""));
    if (_value) _value->SetText(valueText.value_or(""));
    if (_icon)
        if (engine::AssetCatalogue* catalogue = engine::AssetCatalogue::current())
            _icon->SetSprite(
                engine::ui::ResolveSprite(*catalogue, info.GetIconAssetName(true, eSize::Large)));
}

void ScreenSharedInventoryEntryUI::StopDisplay() {
    // The routine is cancelled before the tweens are killed, so it can't add another tween to the
    // cleared list.
    CancelAnimatedDisplay();
    for (engine::Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void ScreenSharedInventoryEntryUI::Hide() {
    StopDisplay();
    for (engine::Component* part : {Part(_title), Part(_icon), Part(_value)})
        if (part) part->transform().SetLocalScale(engine::Vector3::zero());
    if (_contentHolderObj) _contentHolderObj->SetActive(false);
}

// Expects a part that isn't null; the callers check. It sets only the target scale, so the growth
// shows when Hide has run before.
engine::Tween ScreenSharedInventoryEntryUI::ScaleIn(engine::Component* part) {
    engine::Tween tween = engine::Scale(part->transform(), 1.0f, _kScaleDuration);
    tween.SetEase(engine::Ease::OutBack).SetLink(part);
    return tween;
}

void ScreenSharedInventoryEntryUI::Display() {
    StopDisplay();
    if (_contentHolderObj) _contentHolderObj->SetActive(true);
    for (engine::Component* part : {Part(_title), Part(_icon), Part(_value)})
        if (part) _tweens.push_back(ScaleIn(part));
}

void ScreenSharedInventoryEntryUI::DisplayAnimated() {
    StopDisplay();
    if (_contentHolderObj) _contentHolderObj->SetActive(true);
    // StopDisplay has already cancelled the previous source. Replacing it without that would leave
    // the older routine running next to the new one.
    _displayAnimatedCancellationSource.emplace();
    StartRoutine(DisplayInSteps(_displayAnimatedCancellationSource->token()));
}

// The token is taken by value so that it lives in the coroutine's frame; the waits hold its
// address after the caller's temporary is gone.
engine::Task<void> ScreenSharedInventoryEntryUI::DisplayInSteps(engine::CancellationToken token) {
    engine::Component* steps[] = {Part(_icon), Part(_title), Part(_value)};
    for (size_t i = 0; i < 3; ++i) {
        // The parts start at 0, 0.3 and 0.6 s. A missing part still uses up its wait, so the
        // others keep their times.
        if (i > 0) {
            engine::WaitResult waited = co_await engine::Seconds(kStepDelay, &token);
            if (waited == engine::WaitResult::Cancelled) co_return;
        }
        if (steps[i]) _tweens.push_back(ScaleIn(steps[i]));
    }
}

// Stops the steps that haven't begun, while parts already growing carry on. StopDisplay kills
// those as well.
void ScreenSharedInventoryEntryUI::CancelAnimatedDisplay() {
    if (_displayAnimatedCancellationSource) _displayAnimatedCancellationSource->Cancel();
    _displayAnimatedCancellationSource.reset();
}

void ScreenSharedInventoryEntryUI::Reflect(engine::Reflector<ScreenSharedInventoryEntryUI>& r) {
    r.Name("ScreenSharedInventoryEntryUI")
        .Field("contentHolder", &ScreenSharedInventoryEntryUI::_contentHolderObj)
        .Field("title", &ScreenSharedInventoryEntryUI::_title)
        .Field("icon", &ScreenSharedInventoryEntryUI::_icon)
        .Field("value", &ScreenSharedInventoryEntryUI::_value);
}

}  // namespace varnholt
