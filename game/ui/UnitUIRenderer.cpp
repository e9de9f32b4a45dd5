/*
 * Keeps a preview model turning and gives out the image of the camera found among its children.
 * Awake claims a place number from a set shared by the instances and turns it into a world
 * position; OnDestroy hands the number back for a later preview. The set has no lock, so both must
 * run on the same thread.
 */
#include "game/ui/UnitUIRenderer.h"

#include <set>

#include "engine/assets/reflection.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"

namespace varnholt {

namespace {
// Places in use; a new preview takes the lowest free one, so runs repeat exactly.
std::set<int>& TakenPlaces() {
    static std::set<int> taken;
    return taken;
}
// Counts up from 0 to the first number not in the set: with 0, 1 and 3 taken it returns 2, which
// Awake turns into x = 200 * 2 = 400.
int TakePlace() {
    std::set<int>& taken = TakenPlaces();
    int place = 0;
    while (taken.count(place)) ++place;
    taken.insert(place);
    return place;
}
}  // namespace

void UnitUIRenderer::Awake() {
    _renderCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    _place = TakePlace();
    transform().SetPosition({kPlaceSpacing * static_cast<float>(_place), kPlaceDepth, 0});
}

void UnitUIRenderer::OnDestroy() {
    // -1 means that no place is held, as before Awake. Resetting it keeps a repeated call from
    // freeing a number that another preview has taken since.
    if (_place >= 0) TakenPlaces().erase(_place);
    _place = -1;
}

void UnitUIRenderer::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at 90 degrees a
    // second, a frame of 0.02 seconds turns the model by 1.8 degrees.
    if (engine::Transform* model = _modelTransform.get())
        model->Rotate({0, engine::Time::deltaTime() * static_cast<float>(_unitRotationSpeed), 0},
                      engine::Space::World);
}

std::shared_ptr<const engine::Image> UnitUIRenderer::renderTexture() const {
    engine::Camera* camera = _renderCamera.get();
    return camera ? camera->targetImage() : nullptr;
}

void UnitUIRenderer::SetRotation(float x, float y, float z) {
    if (engine::Transform* model = _modelTransform.get()) model->SetLocalEulerAngles({x, y, z});
}

void UnitUIRenderer::SetCameraToDefaultDistance() {
    // The template frames the model from the renderer's own origin.
    if (engine::Camera* camera = _renderCamera.get())
        camera->transform().SetLocalPosition(engine::Vector3::zero());
}

void UnitUIRenderer::Reflect(engine::Reflector<UnitUIRenderer>& r) {
    r.Name("UnitUIRenderer")
        .Field("modelTransform", &UnitUIRenderer::_modelTransform)
        .Field("unitRotationSpeed", &UnitUIRenderer::_unitRotationSpeed)
        .Operation("SetRotationSpeed", &UnitUIRenderer::SetRotationSpeed);
}

}  // namespace varnholt
