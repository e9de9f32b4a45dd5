/*
 * Describes the UI components to the reflection registry: which authored names reach which
 * members, and which methods and events can be reached by name. The EnumNames tables and
 * FieldCodec specialisations come first, because the fields below use them to turn names and
 * arrays into values. RegisterUiTypes then hands the component classes to RegisterType. Fields
 * point straight at data members, so reading one doesn't run the matching setter. The quoted names
 * are what authored files contain, so renaming one breaks the files that use it.
 */
#include "engine/ui/ui_types.h"

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/render/asset_codecs.h"
#include "engine/tween/tween.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_codecs.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_in.h"

namespace engine::ui {

// [SECTION] Enumerations by name

inline std::span<const EnumName<ImageType>> EnumNames(ImageType) {
    // Static, because the returned span only points at the table and must stay valid after the
    // call. The unnamed parameter carries no value; its type alone selects the overload, which is
    // found through the enum's own namespace. The tables below work the same way.
    static constexpr EnumName<ImageType> names[] = {{"Simple", ImageType::Simple},
                                                    {"Sliced", ImageType::Sliced},
                                                    {"Filled", ImageType::Filled}};
    return names;
}
inline std::span<const EnumName<FillMethod>> EnumNames(FillMethod) {
    // A new enumerator needs a row here before a file can name it.
    static constexpr EnumName<FillMethod> names[] = {{"Horizontal", FillMethod::Horizontal},
                                                     {"Vertical", FillMethod::Vertical},
                                                     {"Radial360", FillMethod::Radial360}};
    return names;
}
inline std::span<const EnumName<HorizontalAlign>> EnumNames(HorizontalAlign) {
    static constexpr EnumName<HorizontalAlign> names[] = {{"Left", HorizontalAlign::Left},
                                                          {"Center", HorizontalAlign::Center},
                                                          {"Right", HorizontalAlign::Right}};
    return names;
}
// The centre is "Middle" here but "Center" in the horizontal table; the two names aren't
// interchangeable.
inline std::span<const EnumName<VerticalAlign>> EnumNames(VerticalAlign) {
    static constexpr EnumName<VerticalAlign> names[] = {{"Top", VerticalAlign::Top},
                                                        {"Middle", VerticalAlign::Middle},
                                                        {"Bottom", VerticalAlign::Bottom}};
    return names;
}
inline std::span<const EnumName<ScrollMovement>> EnumNames(ScrollMovement) {
    static constexpr EnumName<ScrollMovement> names[] = {
        {"Unrestricted", ScrollMovement::Unrestricted}, {"Clamped", ScrollMovement::Clamped}};
    return names;
}

}  // namespace engine::ui

namespace engine {

// Sits in engine rather than engine::ui, so that lookup by argument type finds it beside Ease.
// TweenIn's ease field gets here in two steps: the Authored codec below reads its inner value, and
// that value is an Ease.
inline std::span<const EnumName<Ease>> EnumNames(Ease) {
    static constexpr EnumName<Ease> names[] = {
        {"Linear", Ease::Linear},         {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},   {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack}};
    return names;
}

// Lets a field tell "not written" from "written with the default". For example, a fromAlpha of 0
// gives value 0 and set true, so TweenIn fades from 0; with the field left out, set stays false
// and no fade is made.
template <class T>
struct FieldCodec<ui::Authored<T>> {
    static bool Read(const Value& v, ui::Authored<T>& out, ReadContext& ctx) {
        // On failure set keeps its earlier state, so a bad value doesn't count as authored.
        if (!ReadValue(v, out.value, ctx)) return false;
        out.set = true;
        return true;
    }
};

// [x, y, width, height].
template <>
struct FieldCodec<ui::Rect> {
    static bool Read(const Value& v, ui::Rect& out, ReadContext& ctx) {
        // Read into a local array first, so a failed read leaves the rectangle as it was. For
        // example, [10, 20, 300, 40] gives x 10, y 20, width 300 and height 40.
        float f[4];
        if (!detail::ReadFloats(v, f, 4, ctx)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
};

}  // namespace engine

namespace engine::ui {

// offsetMin, offsetMax, scale and rotation are stored in members of their own, so reading them
// doesn't by itself change anchoredPosition or sizeDelta, which are written directly.
void RectTransform::Reflect(Reflector<RectTransform>& r) {
    r.Name("RectTransform")
        .Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta)
        .Field("offsetMin", &RectTransform::_authoredOffsetMin)
        .Field("offsetMax", &RectTransform::_authoredOffsetMax)
        .Field("scale", &RectTransform::_authoredScale)
        .Field("rotation", &RectTransform::_authoredRotation)
        .Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Operation("SetSizeDelta", &RectTransform::SetSizeDelta);
}

// Fields only: these values can be authored, but no operation changes them by name.
void Canvas::Reflect(Reflector<Canvas>& r) {
    r.Name("Canvas")
        .Field("referenceResolution", &Canvas::_referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::_match)
        .Field("sortingOrder", &Canvas::_sortingOrder);
}

// ignoreParentGroups is the one field without an operation, so it can be authored but not switched
// by name.
void CanvasGroup::Reflect(Reflector<CanvasGroup>& r) {
    r.Name("CanvasGroup")
        .Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

// Has no settings, yet still needs a name for files to refer to it.
void RectMask2D::Reflect(Reflector<RectMask2D>& r) { r.Name("RectMask2D"); }

void VerticalLayoutGroup::Reflect(Reflector<VerticalLayoutGroup>& r) {
    r.Name("VerticalLayoutGroup")
        .Field("paddingLeft", &VerticalLayoutGroup::paddingLeft)
        .Field("paddingRight", &VerticalLayoutGroup::paddingRight)
        .Field("paddingTop", &VerticalLayoutGroup::paddingTop)
        .Field("paddingBottom", &VerticalLayoutGroup::paddingBottom)
        .Field("spacing", &VerticalLayoutGroup::spacing)
        .Field("childControlWidth", &VerticalLayoutGroup::childControlWidth)
        .Field("childAlignmentX", &VerticalLayoutGroup::childAlignmentX)
        .Field("fitHeightToChildren", &VerticalLayoutGroup::fitHeightToChildren);
}

// The shared part of the drawable components, which refer to it through Base instead of repeating
// it. Alpha has an operation but no field of its own.
void Graphic::Reflect(Reflector<Graphic>& r) {
    r.Name("Graphic")
        .Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Operation("SetColor", &Graphic::SetColor)
        .Operation("SetAlpha", &Graphic::SetAlpha)
        .Operation("SetRaycastTarget", &Graphic::SetRaycastTarget)
        .Operation("SetEnabled", &Graphic::SetEnabled);
}

void EmptyGraphic::Reflect(Reflector<EmptyGraphic>& r) { r.Name("EmptyGraphic").Base<Graphic>(); }

// fillAmount is the value TweenIn reads as its goal: with fillAmount 0.8 and fromFillAmount 0
// authored, the image is emptied at the start and fills back to 0.8.
void Image::Reflect(Reflector<Image>& r) {
    r.Name("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("imageType", &Image::_type)
        .Field("fillMethod", &Image::_fillMethod)
        .Field("fillOrigin", &Image::_fillOrigin)
        .Field("fillClockwise", &Image::_fillClockwise)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("pixelsPerUnitMultiplier", &Image::_ppuMultiplier)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount)
        .Operation("SetNativeSize", &Image::SetNativeSize);
}

// The texture can be swapped by name through its operation; uvRect can only be authored.
void RawImage::Reflect(Reflector<RawImage>& r) {
    r.Name("RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::_texture)
        .Field("uvRect", &RawImage::_uvRect)
        .Operation("SetTexture", &RawImage::SetTexture);
}

// There is no font field, so a text built from a file keeps the Font::Default() its member starts
// with until code calls SetFont. minSize and maxSize are separate fields here, though code sets
// them together with the switch in SetAutoSize. An outlineColor alone shows nothing, because
// outlineWidth starts at 0, and maxVisibleCharacters starts at -1, which shows the whole text.
void Text::Reflect(Reflector<Text>& r) {
    r.Name("Text")
        .Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("fontSize", &Text::_fontSize)
        .Field("autoSize", &Text::_autoSize)
        .Field("minSize", &Text::_minSize)
        .Field("maxSize", &Text::_maxSize)
        .Field("horizontalAlignment", &Text::_hAlign)
        .Field("verticalAlignment", &Text::_vAlign)
        .Field("wrap", &Text::_wrap)
        .Field("richText", &Text::_rich)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("outlineColor", &Text::_outlineColor)
        .Field("outlineWidth", &Text::_outlineWidth)
        .Field("maxVisibleCharacters", &Text::_maxVisible)
        .Field("sprites", &Text::_sprites)
        .Operation("SetText", &Text::SetText)
        .Operation("SetFontSize", &Text::SetFontSize)
        .Operation("SetMaxVisibleCharacters", &Text::SetMaxVisibleCharacters);
}

// Events are registered by pointer to member like fields, which lets a listener be attached by
// name.
void Button::Reflect(Reflector<Button>& r) {
    r.Name("Button")
        .Field("interactable", &Button::_interactable)
        .Field("pressedScale", &Button::_pressedScale)
        .Operation("SetInteractable", &Button::SetInteractable)
        .Event("onClick", &Button::onClick)
        .Event("pointerDownEvent", &Button::pointerDownEvent)
        .Event("pointerUpEvent", &Button::pointerUpEvent);
}

// isOn is written straight to the member, so loading a toggle as on doesn't go through SetIsOn and
// raises no valueChangedEvent from there. Clicks and pressing come from Button through Base.
void Toggle::Reflect(Reflector<Toggle>& r) {
    r.Name("Toggle")
        .Base<Button>()
        .Field("isOn", &Toggle::_isOn)
        .Field("checkmark", &Toggle::_checkmark)
        .Operation("SetIsOn", &Toggle::SetIsOn)
        .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Event("valueChangedEvent", &Toggle::valueChangedEvent);
}

// normalizedPosition goes into _startPosition and doesn't move the content when it is read;
// SetNormalizedPosition is the way to move it by name later.
void ScrollRect::Reflect(Reflector<ScrollRect>& r) {
    r.Name("ScrollRect")
        .Field("content", &ScrollRect::_content)
        .Field("viewport", &ScrollRect::_viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("movement", &ScrollRect::movement)
        .Field("normalizedPosition", &ScrollRect::_startPosition)
        .Operation("StopMovement", &ScrollRect::StopMovement)
        .Operation("SetNormalizedPosition", &ScrollRect::SetNormalizedPosition);
}

// Names no Base, so Graphic's color and raycastTarget aren't offered under this type.
void WorldSpaceLabel::Reflect(Reflector<WorldSpaceLabel>& r) {
    r.Name("WorldSpaceLabel")
        .Field("target", &WorldSpaceLabel::_target)
        .Field("offset", &WorldSpaceLabel::_offset);
}

// The three starting values and the ease are Authored, so leaving one out has a meaning: no tween
// for that value, or kDefaultEase for the ease. The others are plain and keep their defaults: half
// a second, no delay, real time.
void TweenIn::Reflect(Reflector<TweenIn>& r) {
    r.Name("TweenIn")
        .Field("fromScale", &TweenIn::_fromScale)
        .Field("fromFillAmount", &TweenIn::_fromFillAmount)
        .Field("fromAlpha", &TweenIn::_fromAlpha)
        .Field("duration", &TweenIn::_duration)
        .Field("delay", &TweenIn::_delay)
        .Field("ease", &TweenIn::_ease)
        .Field("realTime", &TweenIn::_realTime);
}

}  // namespace engine::ui

namespace engine {

// The texture kind goes first, since sprites and textures load through it. Bases come before the
// types that name them: Graphic before EmptyGraphic, Image, RawImage and Text, and Button before
// Toggle. A new component needs both a Reflect function and a line here.
void RegisterUiTypes() {
    RegisterTextureAssetKind();
    RegisterType<ui::RectTransform>();
    RegisterType<ui::Canvas>();
    RegisterType<ui::CanvasGroup>();
    RegisterType<ui::RectMask2D>();
    RegisterType<ui::VerticalLayoutGroup>();
    RegisterType<ui::Graphic>();
    RegisterType<ui::EmptyGraphic>();
    RegisterType<ui::Image>();
    RegisterType<ui::RawImage>();
    RegisterType<ui::Text>();
    RegisterType<ui::Button>();
    RegisterType<ui::Toggle>();
    RegisterType<ui::ScrollRect>();
    RegisterType<ui::WorldSpaceLabel>();
    RegisterType<ui::TweenIn>();
}

}  // namespace engine
