// How one shot hands over to the next: the pose a camera takes (place, heading, lens) and the
// timed curve that mixes the outgoing pose into the incoming one.
#pragma once

#include "engine/core/math.h"

namespace engine {

template <class T>
class Reflector;

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

struct CameraPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float fieldOfView = 60;  // vertical, degrees

    // `t` = 0 gives `a`, 1 gives `b`; rotations turn along the shorter arc.
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

struct CameraBlend {
    static void Reflect(Reflector<CameraBlend>& r);

    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float duration = 1;  // seconds; 0 or less cuts whatever the style

    // Share of the incoming pose `elapsed` seconds into the blend, 0..1.
    float Weight(float elapsed) const;
    bool IsDone(float elapsed) const { return Weight(elapsed) >= 1; }
};

}  // namespace engine
