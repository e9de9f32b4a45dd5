/*
 * Describes the drawing components to the reflection registry: the key each data member is read
 * under, the methods that can be called by name and the events on offer. The enum tables and the
 * material codec at the top serve the field lists below them, turning words into enum values and
 * inline objects into materials. RegisterRenderTypes ties it together and has to run before these
 * components can be looked up. The keys are part of the authored data format, so a member can be
 * renamed freely but its key cannot.
 */
#include "engine/render/render_types.h"

#include "engine/render/asset_codecs.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sea_surface.h"

namespace engine {

// The argument only selects the overload by its type; its value is never looked at. A new
// enumerator needs a row here before authored data can name it.
inline std::span<const EnumName<BlendMode>> EnumNames(BlendMode) {
    // Static storage matters: the returned span points into this array and outlives the call.
    static constexpr EnumName<BlendMode> names[] = {{"Opaque", BlendMode::Opaque},
                                                    {"Transparent", BlendMode::Transparent},
                                                    {"Additive", BlendMode::Additive}};
    return names;
}
inline std::span<const EnumName<CameraClearFlags>> EnumNames(CameraClearFlags) {
    static constexpr EnumName<CameraClearFlags> names[] = {
        {"Sky", CameraClearFlags::Sky},
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing}};
    return names;
}
inline std::span<const EnumName<ParticleShape>> EnumNames(ParticleShape) {
    static constexpr EnumName<ParticleShape> names[] = {{"Point", ParticleShape::Point},
                                                        {"Sphere", ParticleShape::Sphere},
                                                        {"Circle", ParticleShape::Circle},
                                                        {"Cone", ParticleShape::Cone}};
    return names;
}
inline std::span<const EnumName<ParticleBlend>> EnumNames(ParticleBlend) {
    static constexpr EnumName<ParticleBlend> names[] = {{"Alpha", ParticleBlend::Alpha},
                                                        {"Additive", ParticleBlend::Additive}};
    return names;
}

// A material written inline: each renderer that names one gets its own.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    // Null is a valid value and means no material, while anything else that is not an object, such
    // as a bare string, is reported as a type fault.
    static bool Read(const Value& v, std::shared_ptr<Material>& out, ReadContext& ctx) {
        // Cleared first, so a null value and every failure leave the caller without a material
        // instead of with the previous one.
        out.reset();
        if (v.isNull()) return true;
        if (!v.isObject()) return detail::TypeFault(v, "material object", ctx);
        auto material = std::make_shared<Material>();
        // The fields go into a fresh Material that is handed over only once they have all been
        // read, so a half-read one never reaches the renderer.
        if (!ReadFields(TypeOf<Material>(), material.get(), v, ctx)) return false;
        out = std::move(material);
        return true;
    }
};

// Used by the codec above when a material is written inline; Material is not registered as a type
// of its own.
void Material::Reflect(Reflector<Material>& r) {
    r.Name("Material")
        .Field("name", &Material::_name)
        .Field("color", &Material::_color)
        .Field("vertexColors", &Material::_vertexColors)
        .Field("texture", &Material::_texture)
        .Field("textureOffset", &Material::_textureOffset)
        .Field("textureScale", &Material::_textureScale)
        .Field("blendMode", &Material::_blendMode)
        .Field("lit", &Material::_lit)
        .Field("doubleSided", &Material::_doubleSided)
        .Field("emission", &Material::_emission);
}

// Fields are bound to the data members themselves, so values read from data do not pass through
// the setters. SetVisible is offered separately, for calls by name.
void MeshRenderer::Reflect(Reflector<MeshRenderer>& r) {
    r.Name("MeshRenderer")
        .Field("mesh", &MeshRenderer::_mesh)
        .Field("materials", &MeshRenderer::_sharedMaterials)
        .Field("visible", &MeshRenderer::_visible)
        .Field("layer", &MeshRenderer::_layer)
        .Operation("SetVisible", &MeshRenderer::SetVisible);
}

// "clearFlags" takes one of the words in the CameraClearFlags table, for example "SolidColor", the
// mode in which the null renderer fills a target image with "backgroundColor".
void Camera::Reflect(Reflector<Camera>& r) {
    r.Name("Camera")
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearClipPlane", &Camera::_nearClipPlane)
        .Field("farClipPlane", &Camera::_farClipPlane)
        .Field("clearFlags", &Camera::_clearFlags)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("depth", &Camera::_depth)
        .Field("isMain", &Camera::_isMain)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("targetWidth", &Camera::_targetWidth)
        .Field("targetHeight", &Camera::_targetHeight)
        .Field("light", &Camera::_light)
        .Operation("SetFieldOfView", &Camera::SetFieldOfView);
}

void Light::Reflect(Reflector<Light>& r) {
    r.Name("Light")
        .Field("color", &Light::_color)
        .Field("intensity", &Light::_intensity)
        .Operation("SetIntensity", &Light::SetIntensity);
}

// An element of the "bursts" list in ParticleSystem, described here so that the list can be read.
void ParticleBurst::Reflect(Reflector<ParticleBurst>& r) {
    r.Name("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
}

// Two keys differ from their members: "simulateInWorldSpace" fills `_worldSpace`, and "randomSeed"
// is bound to `_rng`. Searching for the key alone will not lead to the code that uses the value.
void ParticleSystem::Reflect(Reflector<ParticleSystem>& r) {
    r.Name("ParticleSystem")
        .Field("duration", &ParticleSystem::_duration)
        .Field("looping", &ParticleSystem::_looping)
        .Field("playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("startLifetime", &ParticleSystem::_startLifetime)
        .Field("startSpeed", &ParticleSystem::_startSpeed)
        .Field("startSize", &ParticleSystem::_startSize)
        .Field("startColor", &ParticleSystem::_startColor)
        .Field("endSizeFactor", &ParticleSystem::_endSizeFactor)
        .Field("endAlpha", &ParticleSystem::_endAlpha)
        .Field("gravityModifier", &ParticleSystem::_gravityModifier)
        .Field("simulateInWorldSpace", &ParticleSystem::_worldSpace)
        .Field("maxParticles", &ParticleSystem::_maxParticles)
        .Field("blend", &ParticleSystem::_blend)
        .Field("layer", &ParticleSystem::_layer)
        .Field("emissionRate", &ParticleSystem::_emissionRate)
        .Field("bursts", &ParticleSystem::_bursts)
        .Field("shape", &ParticleSystem::_shape)
        .Field("shapeRadius", &ParticleSystem::_shapeRadius)
        .Field("coneAngle", &ParticleSystem::_coneAngle)
        .Field("randomSeed", &ParticleSystem::_rng)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Emit", &ParticleSystem::Emit)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Event("stoppedEvent", &ParticleSystem::stoppedEvent);
}

void SeaShoal::Reflect(Reflector<SeaShoal>& r) {
    r.Name("SeaShoal").Field("center", &SeaShoal::center).Field("radius", &SeaShoal::radius);
}

// "waveLength" must not be zero, because WaveHeightAt divides by it: the default 14 gives 2π / 14,
// about 0.449 radians per world unit. The length of "shoals" is not limited here; kMaxShoals
// applies when drawing.
void SeaSurface::Reflect(Reflector<SeaSurface>& r) {
    r.Name("SeaSurface")
        .Field("size", &SeaSurface::_size)
        .Field("resolution", &SeaSurface::_resolution)
        .Field("shallowColor", &SeaSurface::_shallowColor)
        .Field("deepColor", &SeaSurface::_deepColor)
        .Field("foamColor", &SeaSurface::_foamColor)
        .Field("waveHeight", &SeaSurface::_waveHeight)
        .Field("waveLength", &SeaSurface::_waveLength)
        .Field("waveSpeed", &SeaSurface::_waveSpeed)
        .Field("shelfWidth", &SeaSurface::_shelfWidth)
        .Field("foamWidth", &SeaSurface::_foamWidth)
        .Field("shoals", &SeaSurface::_shoals);
}

// A new drawing component must be added here to be known by name. Material, ParticleBurst and
// SeaShoal are left out because they are reached through the fields that hold them.
void RegisterRenderTypes() {
    RegisterTextureAssetKind();
    RegisterModelAssetKind();
    RegisterType<MeshRenderer>();
    RegisterType<Camera>();
    RegisterType<Light>();
    RegisterType<ParticleSystem>();
    RegisterType<SeaSurface>();
}

}  // namespace engine
