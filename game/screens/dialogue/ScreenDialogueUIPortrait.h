// The speakers' portraits: two slots, A and B. The speaker's portrait slides in on the slot the
// previous speaker did not use, while the previous one slides out, so a conversation alternates
// sides. A portrait is loaded when it slides in and given back when replaced; one that cannot
// be loaded leaves its slot empty (logged once) and the dialogue goes on.
#pragma once

#include <string>

#include "engine/assets/asset_handle.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/routine.h"
#include "engine/render/render_assets.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine
namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace varnholt {

class ScreenElementTransition;

// Which slot shows the current speaker.
enum class ePortraitType { None = 0, A = 1, B = 2 };

class ScreenDialogueUIPortrait : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenDialogueUIPortrait>& r);
    // Catalogue key of a character's portrait: its asset id followed by this.
    static inline const std::string kPortraitSpriteSuffix = "PortraitSprite";

    ePortraitType currentType() const { return _currentType; }
    const std::string& currentCharacterId() const { return _currentCharacterId; }
    engine::ui::Image* imageA() const { return _imageA.get(); }
    engine::ui::Image* imageB() const { return _imageB.get(); }

    // Neither waits for the other.
    void TransitionOutCurrent() { StartRoutine(TransitionOutCurrentAsync()); }
    void TransitionInOther(const std::string& characterId) {
        StartRoutine(TransitionInOtherAsync(characterId));
    }
    void SwapCharacter(const std::string& characterId);
    void HideCharacter();
    // A slide running or a portrait loading.
    bool IsTransitioning() const;

protected:
    void OnDestroy() override;

private:
    struct Slot {
        engine::ui::Image* image;
        ScreenElementTransition* slide;
        engine::AssetHandle<engine::TextureAsset>* sprite;
    };
    Slot SlotOf(ePortraitType type);
    engine::Task<void> TransitionOutCurrentAsync();
    engine::Task<void> TransitionInOtherAsync(std::string characterId);
    engine::Task<void> LoadImageSprite(Slot slot, std::string characterId);

    engine::Ref<engine::ui::Image> _imageA, _imageB;
    engine::Ref<ScreenElementTransition> _slideUiTransitionA, _slideUiTransitionB;
    engine::AssetHandle<engine::TextureAsset> _spriteA, _spriteB;
    bool _isImageLoading = false;
    ePortraitType _currentType = ePortraitType::None;
    std::string _currentCharacterId;
};

}  // namespace varnholt
