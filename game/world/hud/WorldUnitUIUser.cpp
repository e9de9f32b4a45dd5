#include "game/world/hud/WorldUnitUIUser.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace varnholt {

void WorldUnitUIUser::SetUsername(const std::string& username) {
    if (engine::ui::Text* text = _nameText.get()) text->SetText(username);
}

void WorldUnitUIUser::Update() {
    engine::ui::Text* text = _nameText.get();
    engine::Camera* camera = engine::Camera::main();
    engine::ui::RectTransform* rect =
        text ? text->GetComponent<engine::ui::RectTransform>() : nullptr;
    engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || !camera) return;
    canvas->SetWorldCamera({camera->projectionMatrix() * camera->worldToCameraMatrix(), 0, 0,
                            static_cast<float>(camera->pixelWidth()),
                            static_cast<float>(camera->pixelHeight())});
}

void WorldUnitUIUser::Reflect(engine::Reflector<WorldUnitUIUser>& r) {
    r.Name("WorldUnitUIUser").Field("nameText", &WorldUnitUIUser::_nameText);
}

}  // namespace varnholt
