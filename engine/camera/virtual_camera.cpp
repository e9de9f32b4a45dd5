/*
 * Keeps the enabled cameras in one process-wide list and finds the live one by scanning it on each
 * request, so a changed priority counts at the next call with nothing to re-sort. Disabling and
 * destruction share one removal path, which may run twice for the same camera.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/transform.h"

namespace engine {

namespace {
std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
uint64_t gNextSequence = 0;
}  // namespace

VirtualCamera::~VirtualCamera() { Leave(); }

CameraPose VirtualCamera::Pose(float defaultFieldOfView) const {
    return {transform().position(), transform().rotation(),
            _fieldOfView > 0 ? _fieldOfView : defaultFieldOfView};
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : Enabled())
        if (!best || c->_priority > best->_priority ||
            (c->_priority == best->_priority && c->_enabledSequence > best->_enabledSequence))
            best = c;
    return best;
}

std::span<VirtualCamera* const> VirtualCamera::enabledCameras() { return Enabled(); }

void VirtualCamera::OnEnable() {
    // Renewed at each enable: of two cameras at priority 5 stamped 3 and 7, the one stamped 7
    // wins.
    _enabledSequence = ++gNextSequence;
    if (!_listed) Enabled().push_back(this);
    _listed = true;
}

void VirtualCamera::OnDisable() { Leave(); }

void VirtualCamera::Leave() {
    if (!_listed) return;
    auto& cameras = Enabled();
    // The _listed check above means find succeeds; erasing end() would be undefined.
    cameras.erase(std::find(cameras.begin(), cameras.end(), this));
    _listed = false;
}

}  // namespace engine
