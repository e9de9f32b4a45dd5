/*
 * Alternates speakers' portraits between two image slots by means of coroutines. SwapCharacter
 * starts one routine that slides the current slot out and another that loads the next portrait
 * into the other slot and slides it in. Both find their slot through _currentType, which changes
 * when the slide in has finished or when HideCharacter resets it. _isImageLoading covers the time
 * before the new slide begins.
 */
#include "game/screens/dialogue/ScreenDialogueUIPortrait.h"

#include <memory>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/render/render_assets.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "game/app/AssetLoader.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/CharacterDefs.h"
#include "game/screens/ScreenElementTransition.h"

namespace varnholt {

void ScreenDialogueUIPortrait::Reflect(engine::Reflector<ScreenDialogueUIPortrait>& r) {
    r.Name("ScreenDialogueUIPortrait")
        .Field("imageA", &ScreenDialogueUIPortrait::_imageA)
        .Field("imageB", &ScreenDialogueUIPortrait::_imageB)
        .Field("slideUiTransitionA", &ScreenDialogueUIPortrait::_slideUiTransitionA)
        .Field("slideUiTransitionB", &ScreenDialogueUIPortrait::_slideUiTransitionB);
}

ScreenDialogueUIPortrait::Slot ScreenDialogueUIPortrait::SlotOf(ePortraitType type) {
    if (type == ePortraitType::B) return {_imageB.get(), _slideUiTransitionB.get(), &_spriteB};
    // None lands here too, so callers that must not touch a slot for None check first, as
    // TransitionOutCurrentAsync does.
    return {_imageA.get(), _slideUiTransitionA.get(), &_spriteA};
}

bool ScreenDialogueUIPortrait::IsTransitioning() const {
    auto sliding = [](const engine::Ref<ScreenElementTransition>& t) {
        return t && t->isTransitioning();
    };
    // Loading counts as well, because the slide in starts after it; without the flag there could
    // be a moment when a portrait is on its way but nothing seems to move.
    return _isImageLoading || sliding(_slideUiTransitionA) || sliding(_slideUiTransitionB);
}

engine::Task<void> ScreenDialogueUIPortrait::TransitionOutCurrentAsync() {
    if (_currentType == ePortraitType::None) co_return;
    if (ScreenElementTransition* slide = SlotOf(_currentType).slide)
        co_await slide->TransitionOutAsync();
}

// The id is taken by value: the coroutine keeps its own copy across suspensions, when a caller's
// reference may be gone.
engine::Task<void> ScreenDialogueUIPortrait::TransitionInOtherAsync(std::string characterId) {
    _currentCharacterId = characterId;
    // From None the next slot is A, from A it is B, and from B it is A again.
    ePortraitType next = _currentType == ePortraitType::A ? ePortraitType::B : ePortraitType::A;
    Slot slot = SlotOf(next);
    co_await LoadImageSprite(slot, characterId);
    if (slot.slide) co_await slot.slide->TransitionInAsync();
    // Set last, so that until the slide in ends _currentType still names the slot used before.
    _currentType = next;
}

engine::Task<void> ScreenDialogueUIPortrait::LoadImageSprite(Slot slot, std::string characterId) {
    _isImageLoading = true;
    // The slot is emptied before the load is awaited, so a failed load leaves no earlier portrait
    // in it.
    slot.sprite->Reset();
    if (slot.image) {
        slot.image->SetSprite(nullptr);
        slot.image->SetEnabled(false);
    }
    const CharacterInfo* character = CharacterDefs::GetCharacterInfo(characterId);
    // An id without a character record is used as the asset id itself: "Guard" would give
    // "GuardPortraitSprite".
    std::string key = (character ? character->assetId : characterId) + kPortraitSpriteSuffix;
    engine::TextureAsset* texture = co_await AssetLoader::LoadAssetAsync<engine::TextureAsset>(key);
    engine::AssetCatalogue* catalogue = engine::AssetCatalogue::current();
    if (texture && catalogue)
        *slot.sprite = engine::AssetHandle<engine::TextureAsset>(*catalogue, texture);
    // Cleared before the failure check, or a missing portrait would leave IsTransitioning() true
    // and hold up whoever waits for it.
    _isImageLoading = false;
    // A failure ends this load only: TransitionInOtherAsync still runs the slide and makes the
    // slot current.
    if (!texture || !texture->image || !slot.image) {
        DebugEx::LogWarning(DebugLoggerChannels::kScreen, "No portrait sprite " + key);
        co_return;
    }
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = key;
    sprite->texture = texture->image;
    sprite->width = static_cast<float>(texture->image->width());
    sprite->height = static_cast<float>(texture->image->height());
    slot.image->SetSprite(std::move(sprite));
    slot.image->SetNativeSize();
    slot.image->SetEnabled(true);
    slot.image->transform().SetAsLastSibling();
}

void ScreenDialogueUIPortrait::SwapCharacter(const std::string& characterId) {
    TransitionOutCurrent();
    TransitionInOther(characterId);
}

void ScreenDialogueUIPortrait::HideCharacter() {
    TransitionOutCurrent();
    // From None the next speaker comes in on slot A, whichever slot was used last.
    _currentType = ePortraitType::None;
}

void ScreenDialogueUIPortrait::OnDestroy() {
    _spriteA.Reset();
    _spriteB.Reset();
}

}  // namespace varnholt
