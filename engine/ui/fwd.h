// Forward declarations of the user-interface module.
#pragma once

namespace engine::ui {
// Declares the module's types by name alone, so code that only needs pointers or references to
// them can avoid the full headers.
struct Rect;
struct Sprite;
struct PointerEventData;
struct WorldCamera;
class SpriteSet;
class Font;
class RectTransform;
class Canvas;
class Graphic;
class Image;
class RawImage;
class Text;
class Button;
class Toggle;
class ScrollRect;
class CanvasGroup;
class RectMask2D;
class VerticalLayoutGroup;
class WorldSpaceLabel;
class EventSystem;
}  // namespace engine::ui
