// Text in the immediate-mode overlay: read-outs drawn over the finished picture. Only valid
// while the renderer's overlay pass runs (a subscriber of Renderer::overlayPassEvent); the null
// renderer never runs that pass, so headless runs draw none of it.
//
// Positions are picture pixels from the top-left corner, y down, as the overlay measures them.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine::overlay {

// The overlay rasterises the interface's display font once, at this size; other sizes scale it.
inline constexpr float kFontSize = 30;
inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The picture's size as the overlay pass sees it.
Vector2 DisplaySize();
// One line of text with a dark drop shadow, clipped to the box.
void Label(float x, float y, float width, float height, float fontSize, std::string_view text,
           Color color = Color::white());

}  // namespace engine::overlay
