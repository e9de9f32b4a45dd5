// A world with one canvas whose units are screen pixels, the shared widgets registered, and
// helpers that press through the pointer router and advance whole frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/ui/sprite.h"
#include "tests/engine/ui/ui_fixture.h"

namespace varnholt::testing {

struct WidgetWorld : uitest::UiWorld {
    static constexpr float kFrame = 1 / 60.0f;

    // A rectangle at `pos` with an image that catches touches, carrying component T.
    template <class T>
    T* Add(const char* name, engine::Vector2 pos = {}, engine::Vector2 size = {200, 100},
           engine::Transform* parent = nullptr) {
        engine::ui::RectTransform* rt = Rect(name, parent ? parent : root(), pos, size);
        rt->gameObject()->AddComponent<engine::ui::Image>();
        return rt->gameObject()->AddComponent<T>();
    }
    engine::Vector2 PixelOf(engine::Component* c) {
        auto* rt = c->GetComponent<engine::ui::RectTransform>();
        return Pixel(rt->LocalToCanvas(rt->rect().center()));
    }
    void Down(engine::Component* c, int button = 0) {
        engine::ui::EventSystem::SubmitPointer(0, PixelOf(c), true, button);
        world.Step(kFrame);
    }
    void Up(engine::Component* c, int button = 0) {
        engine::ui::EventSystem::SubmitPointer(0, PixelOf(c), false, button);
        world.Step(kFrame);
    }
    // Frames of `kFrame` real seconds until `seconds` have passed.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
    }
    static engine::ui::SpriteRef MakeSprite(const char* name, engine::Color color, int w = 64,
                                            int h = 64, float border = 0) {
        auto sprite = std::make_shared<engine::ui::Sprite>();
        sprite->name = name;
        sprite->texture = std::make_shared<engine::Image>(w, h, color);
        sprite->width = static_cast<float>(w);
        sprite->height = static_cast<float>(h);
        sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom =
            border;
        return sprite;
    }
};

}  // namespace varnholt::testing
