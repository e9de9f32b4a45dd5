/*
 * Draws shadowed text into ImGui's foreground draw list, using the loaded font that needs the
 * least scaling.
 */
#include "engine/render/overlay_text.h"

#include <imgui.h>

#include <cmath>

namespace engine::overlay {

namespace {
// The atlas font whose rasterised size is nearest: an exact match draws unscaled.
ImFont* NearestFont(float fontSize) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ImFont* best = nullptr;
    // On a tie the earlier font stays; an empty atlas gives nullptr, on which Label draws nothing.
    for (ImFont* font : atlas->Fonts)
        if (!best || std::fabs(font->FontSize - fontSize) < std::fabs(best->FontSize - fontSize))
            best = font;
    return best;
}

ImU32 ToImColor(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
}  // namespace

Vector2 DisplaySize() {
    ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x, size.y};
}

void Label(float x, float y, float width, float height, float fontSize, std::string_view text,
           Color color) {
    if (text.empty()) return;
    ImFont* font = NearestFont(fontSize);
    if (!font) return;
    ImDrawList* list = ImGui::GetForegroundDrawList();
    const ImVec4 clip(x, y, x + width, y + height);
    const char* begin = text.data();
    const char* end = begin + text.size();
    // The offset grows with the text but stays at least one pixel: size 30 gives 2, size 6 rounds
    // to 0 and is raised to 1.
    const float shadow = std::fmax(1.f, std::round(fontSize / 15));
    // The shadow goes first so the text covers it, and its alpha follows the text's so both fade
    // together.
    list->AddText(font, fontSize, ImVec2(x + shadow, y + shadow),
                  ToImColor(Color(0, 0, 0, 0.75f * color.a)), begin, end, 0, &clip);
    list->AddText(font, fontSize, ImVec2(x, y), ToImColor(color), begin, end, 0, &clip);
}

}  // namespace engine::overlay
