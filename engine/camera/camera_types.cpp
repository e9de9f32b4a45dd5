/*
 * Describes the camera rig to the reflection registry under the names a scene uses. The Reflect
 * functions tie those names to members and operations, and RegisterCameraTypes registers the three
 * component types. Blend styles get their names from a table of their own.
 */
#include "engine/camera/camera_types.h"

#include "engine/assets/reflection.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/follow_camera.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

inline std::span<const EnumName<CameraBlendStyle>> EnumNames(CameraBlendStyle) {
    static constexpr EnumName<CameraBlendStyle> names[] = {
        {"Cut", CameraBlendStyle::Cut},
        {"EaseInOut", CameraBlendStyle::EaseInOut},
        {"Linear", CameraBlendStyle::Linear}};
    // The table is static, so the span stays valid after the return.
    return names;
}

// CameraBlend is not registered below as a component; these are the keys written inside a shot's
// blendIn.
void CameraBlend::Reflect(Reflector<CameraBlend>& r) {
    r.Name("CameraBlend")
        .Field("style", &CameraBlend::style)
        .Field("duration", &CameraBlend::duration);
}

void VirtualCamera::Reflect(Reflector<VirtualCamera>& r) {
    r.Name("VirtualCamera")
        .Field("priority", &VirtualCamera::_priority)
        .Field("fieldOfView", &VirtualCamera::_fieldOfView)
        .Field("blendIn", &VirtualCamera::_blendIn)
        .Operation("SetPriority", &VirtualCamera::SetPriority);
}

// Priority, lens and blend-in are left to the VirtualCamera base, so only the follow settings are
// listed here.
void FollowCamera::Reflect(Reflector<FollowCamera>& r) {
    r.Name("FollowCamera")
        .Base<VirtualCamera>()
        .Field("followTarget", &FollowCamera::_followTarget)
        .Field("lookAtTarget", &FollowCamera::_lookAtTarget)
        .Field("offset", &FollowCamera::_offset)
        .Field("lookAtOffset", &FollowCamera::_lookAtOffset)
        .Field("damping", &FollowCamera::_damping)
        .Operation("Snap", &FollowCamera::Snap);
}

void CameraDirector::Reflect(Reflector<CameraDirector>& r) {
    r.Name("CameraDirector").Field("unscaledTime", &CameraDirector::_unscaledTime);
}

void RegisterCameraTypes() {
    RegisterType<VirtualCamera>();
    RegisterType<FollowCamera>();
    RegisterType<CameraDirector>();
}

}  // namespace engine
