// Keeps its object on the sea plane where the centre of the main camera's view meets it (for a
// camera looking down the z axis), so sounds and effects centred on it sit in the middle of the
// picture.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"

namespace varnholt {

class ScreenWorldCameraProjectionCentreAlign : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldCameraProjectionCentreAlign>& r) {
        r.Name("ScreenWorldCameraProjectionCentreAlign");
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void FindCamera();
    engine::Ref<engine::GameObject> _camera;  // its transform is the one followed
};

}  // namespace varnholt
