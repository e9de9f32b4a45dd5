// A world with one canvas whose units are screen pixels (reference = screen size).
#pragma once

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace uitest {

struct UiWorld {
    engine::World world;
    engine::ui::Canvas* canvas = nullptr;
    explicit UiWorld(int width = 1920, int height = 1080) {
        engine::ui::Canvas::SetScreenSize(width, height);
        engine::GameObject* root = world.CreateGameObject("Canvas");
        canvas = root->AddComponent<engine::ui::Canvas>();
        canvas->SetReferenceResolution({static_cast<float>(width), static_cast<float>(height)});
        world.Step(0.0f);
    }
    engine::Transform* root() { return &canvas->gameObject()->transform(); }
    // A rectangle under `parent` with centre anchors, placed at `pos` with `size`.
    engine::ui::RectTransform* Rect(const char* name, engine::Transform* parent,
                                    engine::Vector2 pos, engine::Vector2 size) {
        engine::GameObject* go = engine::ui::CreateUiObject(world, name, parent);
        auto* rt = go->GetComponent<engine::ui::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // Screen pixel of a canvas point.
    engine::Vector2 Pixel(engine::Vector2 canvasPoint) const {
        return canvas->CanvasToScreen(canvasPoint);
    }
    void Tap(engine::Vector2 pixel, int button = 0) {
        engine::ui::EventSystem::SubmitPointer(0, pixel, true, button);
        world.Step(1 / 60.0f);
        engine::ui::EventSystem::SubmitPointer(0, pixel, false, button);
        world.Step(1 / 60.0f);
    }
};

}  // namespace uitest
