/*
 * Mixes two camera poses and turns elapsed time into a blend weight.
 */
#include "engine/camera/camera_blend.h"

namespace engine {

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            Mathf::Lerp(a.fieldOfView, b.fieldOfView, t)};
}

float CameraBlend::Weight(float elapsed) const {
    // Returning here keeps a zero duration out of the division below.
    if (style == CameraBlendStyle::Cut || duration <= 0) return 1;
    float t = Mathf::Clamp01(elapsed / duration);
    // The eased curve is flat at both ends: t = 0.25 gives 0.15625.
    return style == CameraBlendStyle::Linear ? t : t * t * (3 - 2 * t);
}

}  // namespace engine
