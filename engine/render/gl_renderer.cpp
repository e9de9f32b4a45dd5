// The OpenGL 3.3 core backend.
//
// Sections: Shaders, GPU resources, Frame targets, Scene walk, Passes, Capture and present.
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_context.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay_text.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sea_surface.h"
#include "engine/render/texture_limits.h"

namespace engine {

namespace {

// [SECTION] Shaders

// Shared by the vertex stages that fog.
const char* kFogGlsl = R"(
uniform vec3 uCameraPos;
uniform vec2 uFogRange;  // start, end; end <= start: no fog
float FogFactor(vec3 worldPos) {
    if (uFogRange.y <= uFogRange.x) return 0.0;
    float f = clamp((distance(worldPos, uCameraPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    return f * f * (3.0 - 2.0 * f);
}
)";

// Flat-shaded meshes carry one normal per face, so lighting per vertex is exact and saves the
// per-pixel work; fog per vertex is smooth enough at these distances.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform bool uVertexColors;
uniform vec4 uUVTransform;  // scale xy, offset zw
uniform bool uLit;
uniform vec3 uAmbient;
uniform vec3 uLightDir;  // the way the light travels
uniform vec3 uLightColor;
out vec4 vColor;
out vec2 vUV;
out vec3 vFrontLight;  // light on the front face and on the back face
out vec3 vBackLight;
out float vFog;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vColor = uVertexColors ? uColor * aColor : uColor;
    vUV = aUV * uUVTransform.xy + uUVTransform.zw;
    if (uLit) {
        vFrontLight = uAmbient * (0.8 + 0.2 * n.y) + uLightColor * max(dot(n, -uLightDir), 0.0);
        vBackLight = uAmbient * (0.8 - 0.2 * n.y) + uLightColor * max(dot(-n, -uLightDir), 0.0);
        vFog = FogFactor(world.xyz);
    } else {
        vFrontLight = vBackLight = vec3(1.0);
        vFog = 0.0;
    }
    gl_Position = uViewProj * world;
}
)";

// Emission is added after the light, so it shows at full strength in the dark, but the fog still
// covers it. An unlit mesh arrives here with light 1 and fog 0, so its base colour plus emission
// passes through. Fog mixes the colour and leaves alpha alone.
const char* kMeshFragment = R"(
in vec4 vColor;
in vec2 vUV;
in vec3 vFrontLight;
in vec3 vBackLight;
in float vFog;
uniform bool uTextured;
uniform sampler2D uTexture;
uniform vec3 uEmission;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 base = vColor;
    if (uTextured) base *= texture(uTexture, vUV);
    vec3 colour = base.rgb * (gl_FrontFacing ? vFrontLight : vBackLight) + uEmission;
    fragColor = vec4(mix(colour, uFogColor, vFog), base.a);
}
)";

// uCameraPos and FogFactor come from kFogGlsl, which Initialise puts in front. The three wave
// weights add up to 1, so the height stays within ±1 before uWave.x scales it; DrawSea relies on
// that for culling and for placing the underlay. The foam ramp reaches 1 at three quarters of the
// band: with a band of 4, shore 3 gives (4 − 3) / 1 = 1 and shore 4 gives 0. With no shoals, shore
// stays at 1e6, which means deep water and no shore foam.
const char* kSeaVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform float uTime;
uniform vec3 uWave;  // height, length, speed
uniform bool uFlat;  // the underlay beyond the grid: no waves
uniform int uShoalCount;
uniform vec3 uShoals[16];  // x, z, radius
uniform vec3 uShallow;
uniform vec3 uDeep;
uniform vec2 uShelfFoam;  // shelf width, foam width
uniform vec3 uAmbient;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
// The sea covers most of the screen, so everything that varies slowly is worked out here and
// only the foam's edge is left to the pixels.
out vec3 vWater;
out vec3 vFoamCrestFog;  // foam edge ramp (≥ 1 inside the band), crest foam, fog
// Lit per vertex and not interpolated: each triangle takes one corner's light, which gives the
// faceted look at a fraction of the per-pixel cost.
flat out vec3 vLight;
flat out vec3 vSpecular;
const vec2 kDir[3] = vec2[3](vec2(0.8, 0.6), vec2(-0.4, 0.9), vec2(0.95, -0.3));
const vec3 kWave[3] = vec3[3](vec3(0.5, 1.0, 1.3), vec3(0.3, 1.7, 1.9), vec3(0.2, 2.9, 2.7));
// Height in −1..1 and its slope along x and z.
vec3 Wave(vec2 p) {
    float k = 6.2831853 / uWave.y;
    vec3 r = vec3(0.0);
    for (int i = 0; i < 3; ++i) {
        float phase = dot(p, kDir[i]) * k * kWave[i].y + uTime * uWave.z * kWave[i].z;
        r.x += sin(phase) * kWave[i].x;
        r.yz += cos(phase) * kWave[i].x * k * kWave[i].y * kDir[i];
    }
    return r;
}
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vec3 wave = uFlat ? vec3(0.0) : Wave(world.xz);
    float h = wave.x;
    vec3 n = normalize(vec3(-wave.y * uWave.x, 1.0, -wave.z * uWave.x));
    world.y += h * uWave.x;
    // Distance to the nearest land is nearly linear across a cell, so its ramps interpolate well.
    float shore = 1e6;
    for (int i = 0; i < uShoalCount; ++i)
        shore = min(shore, distance(world.xz, uShoals[i].xy) - uShoals[i].z);
    float shallow = 1.0 - smoothstep(0.0, uShelfFoam.x, shore);
    vWater = mix(uDeep, uShallow, shallow * shallow * (3.0 - 2.0 * shallow));
    // Foam: a broken band along the shore that breathes with the waves, and caps on crests.
    float flow = sin(world.x * 0.21 + uTime * 0.7) * sin(world.z * 0.17 - uTime * 0.5) * 0.5 + 0.5;
    float band = uShelfFoam.y * (0.55 + 0.6 * flow + 0.25 * sin(uTime * 1.7 + world.x * 0.2));
    float edge = band > 1e-3 ? (band - shore) / (0.25 * band) : 0.0;
    vFoamCrestFog = vec3(edge, smoothstep(0.8, 0.98, h) * 0.45, FogFactor(world.xyz));
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vLight = (uAmbient + uLightColor * (0.35 + 0.65 * diffuse)) * (0.92 + 0.14 * (h * 0.5 + 0.5));
    vec3 halfway = normalize(normalize(uCameraPos - world.xyz) - uLightDir);
    vSpecular = uLightColor * pow(max(dot(n, halfway), 0.0), 90.0) * 0.6;
    gl_Position = uViewProj * world;
}
)";

// The ramp is clamped and smoothed per pixel, since smoothing it at the vertices would blur the
// foam's edge across a whole cell. The stronger of shore foam and crest foam wins, and it replaces
// the water's highlight rather than adding to it.
const char* kSeaFragment = R"(
in vec3 vWater;
in vec3 vFoamCrestFog;
flat in vec3 vLight;
flat in vec3 vSpecular;
uniform vec3 uFoamLit;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    float edge = clamp(vFoamCrestFog.x, 0.0, 1.0);
    float foam = max(edge * edge * (3.0 - 2.0 * edge), vFoamCrestFog.y);
    vec3 colour = mix(vWater * vLight + vSpecular, uFoamLit, foam);
    fragColor = vec4(mix(colour, uFogColor, vFoamCrestFog.z), 1.0);
}
)";

// The view ray is linear across the screen in camera space, so the vertices carry it and the
// pixels only normalise it.
const char* kSkyVertex = R"(#version 330 core
uniform mat3 uCameraRotation;
uniform vec2 uTanHalfFov;
out vec3 vDir;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vDir = uCameraRotation * vec3(p * uTanHalfFov, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vDir;
uniform vec3 uHorizon;
uniform vec3 uTop;
out vec4 fragColor;
void main() {
    float t = clamp(normalize(vDir).y * 2.5, 0.0, 1.0);
    fragColor = vec4(mix(uHorizon, uTop, sqrt(t)), 1.0);
}
)";

// Positions arrive in world space, already turned to face the camera by DrawParticles, so there is
// no model matrix here.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kParticleFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform bool uAdditive;
out vec4 fragColor;
void main() {
    // A soft round puff, from the squared distance so no root is taken per pixel.
    vec2 q = vUV * 2.0 - 1.0;
    float edge = clamp((1.0 - dot(q, q)) * 1.4337, 0.0, 1.0);  // 1 inside r = 0.55, 0 at r = 1
    float a = vColor.a * edge * edge * (3.0 - 2.0 * edge);
    if (a <= 0.002) discard;
    fragColor = uAdditive ? vec4(vColor.rgb * a, 1.0) : vec4(vColor.rgb, a);
}
)";

// Positions are pixels from the top left with y going down, so y is flipped here. On a 1280 × 720
// screen (0, 0) goes to (−1, 1) and (1280, 720) to (1, −1). The canvas and the ImGui overlay both
// draw with this program.
const char* kCanvasVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Untextured commands get the white texture from TextureFor, so one shader serves both kinds and
// the vertex colour passes through unchanged.
const char* kCanvasFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUV) * vColor; }
)";

// Returns 0 on failure, with the driver's log in error, cut to what fits the buffer. The failed
// shader is deleted here, so a caller has nothing to clean up for it.
GLuint CompileShader(GLenum type, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// A linked program with its uniform locations cached by name, so the driver is asked once per name
// and not on every draw.
struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;

    // Both stages must compile before a program object is made. If linking fails, id keeps the
    // program, so Release can still delete it. Attribute locations are fixed by the layout
    // qualifiers in the shaders and must match the Configure functions below.
    bool Build(const std::string& vertex, const std::string& fragment, std::string& error) {
        GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, error);
        if (!vs) return false;
        GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment, error);
        if (!fs) {
            glDeleteShader(vs);
            return false;
        }
        id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
        // Shaders attached to a program are only marked for deletion here; GL frees them when the
        // program goes.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048];
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            error = log;
            return false;
        }
        return true;
    }
    // A name the program doesn't use gives −1, which is cached as well. GL ignores writes to
    // location −1, so shared code such as SetFrameUniforms may set a uniform that the linker
    // dropped.
    GLint operator[](const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        GLint location = glGetUniformLocation(id, name);
        locations.emplace(name, location);
        return location;
    }
    void Release() {
        if (id) glDeleteProgram(id);
        id = 0;
    }
};

// Column-major floats for glUniformMatrix4fv.
void SetMatrix(GLint location, const Matrix4x4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &m.m[0][0]);
}
void SetColor3(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }
void SetVector3(GLint location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }

// The GPU copy of a mesh. version tells which state of the mesh was uploaded, and indexCount 0
// with a matching version marks a mesh that was refused. The weak owner lets Sweep free the
// buffers once the mesh is gone, without keeping it alive.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    GLsizei indexCount = 0;
    std::weak_ptr<Mesh> owner;
};

// The GPU copy of an image. The cache is keyed by address, so owner also serves to tell a new
// image from a freed one that had the same address.
struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    std::weak_ptr<const Image> owner;
};

// Vertex and index buffers that are refilled for each draw list and grow but don't shrink.
// vboBytes and iboBytes are capacities, not the bytes in use.
struct DynamicBuffer {
    GLuint vao = 0, vbo = 0, ibo = 0;
    size_t vboBytes = 0, iboBytes = 0;

    // Overwrites the buffers from the start, so whatever was uploaded before must have been drawn
    // already. Leaves the vertex array bound, ready for the draw.
    void Upload(const void* vertices, size_t vertexBytes, const void* indices, size_t indexBytes) {
        // The vertex array has to be bound first: the element buffer binding below is part of its
        // state and would otherwise land in whichever array was bound before.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        if (vertexBytes > vboBytes) {
            // Growing to at least double keeps reallocations rare when a list grows a little each
            // frame: at 1000 bytes, a request for 1200 gives 2000 and a request for 5000 gives
            // 5000.
            vboBytes = std::max(vertexBytes, vboBytes * 2);
            glBufferData(GL_ARRAY_BUFFER, vboBytes, nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        if (indexBytes > iboBytes) {
            iboBytes = std::max(indexBytes, iboBytes * 2);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, iboBytes, nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, indices);
    }
    void Release() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
        vao = vbo = ibo = 0;
    }
};

// Laid out as kParticleVertex reads it. The attribute offsets are taken with offsetof in
// Initialise, so a change of field types has to be matched there.
struct ParticleVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

// One mesh drawn with one material, gathered per camera in DrawCamera. The pointers are borrowed
// from the world and last no longer than that camera's draw. distance is squared, which is enough
// for sorting.
struct DrawItem {
    MeshRenderer* renderer;
    Mesh* mesh;
    Material* material;
    Matrix4x4 model;
    float distance;
};

// Frustum planes (a, b, c, d with a·x + b·y + c·z + d >= 0 inside) from a view-projection.
struct Frustum {
    // In pairs per axis: left and right, bottom and top, then the two depth planes. They aren't
    // normalised, so the sign of a plane's result is meaningful but its size is not a distance.
    Vector4 planes[6];
    explicit Frustum(const Matrix4x4& m) {
        for (int i = 0; i < 3; ++i) {
            for (int s = 0; s < 2; ++s) {
                float sign = s == 0 ? 1.0f : -1.0f;
                Vector4& p = planes[i * 2 + s];
                // Clip space keeps −w <= x <= w, and the same for y and z. Adding row i to the w
                // row gives the plane for w + x >= 0, and subtracting it gives w − x >= 0.
                p = Vector4(m(3, 0) + sign * m(i, 0), m(3, 1) + sign * m(i, 1),
                            m(3, 2) + sign * m(i, 2), m(3, 3) + sign * m(i, 3));
            }
        }
    }
    // Tests, for each plane, the box corner that lies furthest along its normal; if even that one
    // is outside, the whole box is. A box near a frustum corner may pass although it is out of
    // view, which costs a draw but loses nothing visible.
    bool Intersects(const Bounds& b) const {
        for (const Vector4& p : planes) {
            Vector3 positive(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y,
                             p.z >= 0 ? b.max.z : b.min.z);
            if (p.x * positive.x + p.y * positive.y + p.z * positive.z + p.w < 0) return false;
        }
        return true;
    }
};

// A unit square's corners, going round: the sea underlay's frame and the view's corners.
const Vector2 kSquareCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// Draws a world into an offscreen picture, which Capture reads back and Present copies to the
// window. Render walks the cameras in order and DrawCamera runs the passes for each: opaque
// meshes, sea, sky, transparent meshes, particles. The canvas and overlay go on top, then a
// multisampled picture is resolved into _fbo. Meshes and images are uploaded when first drawn and
// again when their version changes. The passes share GL state and hand it back with blending off,
// depth writes on and culling on where the next pass depends on it.
class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(std::unique_ptr<GpuContext> context) : _context(std::move(context)) {}
    ~GlRenderer() override { Release(); }

    bool Initialise(int width, int height, std::string& error);

    bool isNull() const override { return false; }
    std::string deviceName() const override { return _deviceName; }
    // A change rebuilds the frame targets through OnResize, which discards the last picture, so
    // Capture and Present do nothing until the next Render.
    void SetSamples(int samples) override {
        samples = std::clamp(samples, 1, _maxSamples);
        if (samples == _samples) return;
        _samples = samples;
        OnResize();
    }
    void Render(World& world) override;
    void Finish() override { glFinish(); }
    bool Capture(Image& out) override;
    void Present(int drawableWidth, int drawableHeight) override;
    // Null until the first frame that has an overlay subscriber, because DrawOverlay creates the
    // context on demand.
    void* overlayContext() const override { return _imgui; }

protected:
    void OnResize() override;

private:
    void Release();
    void DrawCamera(Camera& camera, World& world);
    void DrawIntoImage(Camera& camera, World& world);
    void DrawSky(Camera& camera);
    void SetFrameUniforms(Program& program, Camera& camera, const Matrix4x4& viewProj);
    // The camera's own light when it has one, else the sun.
    Light* LightFor(Camera& camera) const;
    Color LightColourFor(Camera& camera) const;
    void DrawMeshes(std::vector<DrawItem>& items, Camera& camera, const Matrix4x4& viewProj);
    // True when the sea fills the whole picture.
    bool DrawSea(SeaSurface& sea, Camera& camera, const Matrix4x4& viewProj,
                 const Frustum& frustum);
    void UpdateSeaUnderlay(float inner, float outer);
    bool SeaFillsView(Camera& camera, float level, Vector3 centre, float reach) const;
    void DrawParticles(World& world, Camera& camera, const Matrix4x4& viewProj,
                       const Frustum& frustum);
    void DrawCanvas(const CanvasDrawList& list);
    void DrawOverlay();
    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<const Image>& image);
    GLuint UploadTexture(const Image& image, GLuint existing);
    void Sweep();

    // Null when the renderer was made for a context that the caller owns; the caller then has to
    // keep that context current, as there is nothing here to switch to.
    std::unique_ptr<GpuContext> _context;
    std::string _deviceName;
    Program _mesh, _sea, _sky, _particle, _canvas;
    // The core profile refuses to draw without a vertex array bound, even when the shader reads no
    // attributes, as the sky's doesn't.
    GLuint _emptyVao = 0;
    GLuint _msFbo = 0, _msColor = 0, _msDepth = 0;           // what we draw into
    GLuint _fbo = 0, _color = 0;                             // single-sampled result
    GLuint _drawFbo = 0;                                     // one of the two
    // One set of targets shared by all cameras that draw into images. Its contents are read back
    // before the next camera uses it.
    GLuint _imageFbo = 0, _imageColor = 0, _imageDepth = 0;  // cameras drawing into images
    int _imageWidth = 0, _imageHeight = 0;
    std::vector<uint8_t> _readback;
    int _samples = 1, _maxSamples = 1;
    bool _hasFrame = false;
    std::unordered_map<uint64_t, GpuMesh> _meshes;
    // Keyed by address, which can be reused after an image is freed; TextureFor checks the owner
    // for that reason.
    std::unordered_map<const Image*, GpuTexture> _textures;
    // Stands in for a missing texture. It isn't in _textures, so Sweep leaves it alone and Release
    // deletes it.
    GLuint _whiteTexture = 0;
    // Built in DrawSea and uploaded through the same cache as other meshes. One grid and one
    // underlay are kept, for the sizes recorded below.
    std::shared_ptr<Mesh> _seaGrid, _seaUnderlay;
    struct SeaPatch {
        size_t firstIndex = 0, indexCount = 0;
        Bounds bounds;  // flat, around the grid's centre
    };
    // A target and not an exact count, since the patch width is rounded down: a resolution of 100
    // gives patches 12 cells wide, so 8 full ones and a ninth of 4 cells.
    static constexpr int kSeaPatchesPerSide = 8;
    std::vector<SeaPatch> _seaPatches;
    float _seaUnderlayInner = 0, _seaUnderlayOuter = 0;
    int _seaGridResolution = 0;
    float _seaGridSize = 0;
    DynamicBuffer _particleBuffer, _canvasBuffer, _overlayBuffer;
    std::vector<ParticleVertex> _particleVertices;
    std::vector<uint32_t> _particleIndices;
    CanvasDrawList _canvasList;
    // Picked anew at the start of each Render and borrowed from the world, so it must not be used
    // between frames.
    Light* _sun = nullptr;  // for the frame being drawn, in cameras without a light of their own
    bool _canvasFaultLogged = false;
    // An error that repeats each frame would flood the log, so the first is reported and the rest
    // are dropped.
    bool _glErrorLogged = false;
    ImGuiContext* _imgui = nullptr;
    GLuint _imguiFont = 0;
    long long _frames = 0;
};

// [SECTION] GPU resources

void ConfigureMeshAttributes() {
    // Needs the mesh's vertex array and vertex buffer bound: each pointer call records the buffer
    // bound at that moment. The locations match kMeshVertex. Colour bytes are normalised, so 255
    // reaches the shader as 1.0.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
}

// Position, uv and a byte colour: the layout of CanvasVertex, ImDrawVert and ParticleVertex's
// tail alike.
void ConfigureColouredAttributes(int positionSize, GLsizei stride, size_t uvOffset,
                                 size_t colorOffset) {
    // positionSize is 3 for particles and 2 for the canvas and ImGui. Position must be the first
    // field, as its offset is fixed at zero. The target vertex array and buffer must be bound
    // before the call.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(uvOffset));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(colorOffset));
}

// Creates names without storage, so both capacities stay 0 and the first Upload with data
// allocates. The caller still has to bind the objects and describe the vertex layout once.
void CreateDynamicBuffer(DynamicBuffer& buffer) {
    glGenVertexArrays(1, &buffer.vao);
    glGenBuffers(1, &buffer.vbo);
    glGenBuffers(1, &buffer.ibo);
}

// Needs a current GL context. Programs come first because OnResize returns early until the mesh
// program exists. On failure the caller drops the renderer, and its destructor deletes whatever
// was made so far.
bool GlRenderer::Initialise(int width, int height, std::string& error) {
    // epoxy gives the version as ten times the major number plus the minor, so 33 means 3.3.
    if (epoxy_gl_version() < 33) {
        error =
            "OpenGL 3.3 core is not available (version " + std::to_string(epoxy_gl_version()) + ")";
        return false;
    }
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _deviceName = name ? name : "unknown";
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    LimitLargestTextureSize(largestTexture);
    // GLSL wants the version line before any other code. The mesh and sea sources therefore leave
    // it out, so that the fog function can be placed between it and the stage's own code; the
    // other shaders carry their own.
    std::string version = "#version 330 core\n";
    std::string vertexHeader = version + kFogGlsl;
    std::string why;
    // Stops at the first program that fails, so the message in why belongs to that one.
    if (!_mesh.Build(vertexHeader + kMeshVertex, version + kMeshFragment, why) ||
        !_sea.Build(vertexHeader + kSeaVertex, version + kSeaFragment, why) ||
        !_sky.Build(kSkyVertex, kSkyFragment, why) ||
        !_particle.Build(kParticleVertex, kParticleFragment, why) ||
        !_canvas.Build(kCanvasVertex, kCanvasFragment, why)) {
        error = "shader build failed: " + why;
        return false;
    }
    glGenVertexArrays(1, &_emptyVao);
    CreateDynamicBuffer(_particleBuffer);
    // The vertex array records the attribute layout and the index buffer, so this setup is done
    // once and each draw only binds the array.
    glBindVertexArray(_particleBuffer.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _particleBuffer.ibo);
    ConfigureColouredAttributes(3, sizeof(ParticleVertex), offsetof(ParticleVertex, uv),
                                offsetof(ParticleVertex, color));
    CreateDynamicBuffer(_canvasBuffer);
    glBindVertexArray(_canvasBuffer.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _canvasBuffer.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _canvasBuffer.ibo);
    // The colour is read as four consecutive bytes starting at r, so the fields that follow r must
    // stay packed in that order.
    ConfigureColouredAttributes(2, sizeof(CanvasVertex), offsetof(CanvasVertex, u),
                                offsetof(CanvasVertex, r));
    glBindVertexArray(0);
    Image white(1, 1, Color::white());
    _whiteTexture = UploadTexture(white, 0);
    glGetIntegerv(GL_MAX_SAMPLES, &_maxSamples);
    // The outer max keeps the clamp's range valid even if the driver reports less than one sample.
    _samples = std::clamp(_samples, 1, std::max(1, _maxSamples));
    SetSize(width, height);
    // OnResize finishes with _drawFbo bound, so this checks the very target that the passes will
    // draw into.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the picture's framebuffer is incomplete";
        return false;
    }
    return true;
}

// Deletes the GL objects while the context still exists: the destructor calls this before the
// members, _context among them, are destroyed.
void GlRenderer::Release() {
    // With no context of its own and nothing created there may be no GL to call at all, so it
    // leaves without touching it.
    if (!_context && !_fbo && !_mesh.id) return;
    if (_context) _context->MakeCurrent();
    if (_imgui) {
        ImGui::DestroyContext(_imgui);
        _imgui = nullptr;
    }
    if (_imguiFont) glDeleteTextures(1, &_imguiFont);
    // A refused mesh may have an entry whose names are all 0; GL ignores zeros in its delete
    // calls.
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    _meshes.clear();
    for (auto& [image, t] : _textures) glDeleteTextures(1, &t.id);
    _textures.clear();
    if (_whiteTexture) glDeleteTextures(1, &_whiteTexture);
    _particleBuffer.Release();
    _canvasBuffer.Release();
    _overlayBuffer.Release();
    if (_emptyVao) glDeleteVertexArrays(1, &_emptyVao);
    for (Program* p : {&_mesh, &_sea, &_sky, &_particle, &_canvas}) p->Release();
    if (_imageFbo) glDeleteFramebuffers(1, &_imageFbo);
    if (_imageColor) glDeleteTextures(1, &_imageColor);
    if (_imageDepth) glDeleteRenderbuffers(1, &_imageDepth);
    _imageFbo = _imageColor = _imageDepth = 0;
    if (_msFbo) glDeleteFramebuffers(1, &_msFbo);
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_msColor) glDeleteRenderbuffers(1, &_msColor);
    if (_msDepth) glDeleteRenderbuffers(1, &_msDepth);
    if (_color) glDeleteTextures(1, &_color);
    _msFbo = _fbo = _msColor = _msDepth = _color = 0;
    _whiteTexture = _emptyVao = _imguiFont = 0;
}

// Returns the mesh's up-to-date GPU copy, or null when there is nothing to draw. The pointer goes
// into _meshes and holds until the entry is erased, which Sweep does at the end of a frame; adding
// other meshes doesn't move it.
GpuMesh* GlRenderer::Upload(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->indices().empty()) return nullptr;
    GpuMesh& gpu = _meshes[mesh->id()];
    // A refused mesh has a matching version and no indices, so it is turned away here without
    // scanning or logging again until it changes.
    if (gpu.version == mesh->version()) return gpu.indexCount > 0 ? &gpu : nullptr;
    // An index past the vertices would make the GPU read outside the buffer: refuse the mesh.
    size_t vertexCount = mesh->vertices().size();
    for (uint32_t index : mesh->indices())
        if (index >= vertexCount) {
            Log::Error("Mesh '" + mesh->name() + "' has an index past its vertices; not drawn");
            // Recording the version even for a refusal is what limits the error to one log line
            // per version of the mesh.
            gpu.version = mesh->version();
            gpu.indexCount = 0;
            gpu.owner = mesh;
            return nullptr;
        }
    // Buffers are made at the first valid upload and reused for later versions, so the attribute
    // setup isn't repeated.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        ConfigureMeshAttributes();
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, mesh->vertices().size() * sizeof(MeshVertex),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    // No bind is needed for the index buffer: binding the vertex array above brought back the one
    // recorded in it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices().size() * sizeof(uint32_t),
                 mesh->indices().data(), GL_STATIC_DRAW);
    gpu.version = mesh->version();
    gpu.indexCount = static_cast<GLsizei>(mesh->indices().size());
    gpu.owner = mesh;
    return &gpu;
}

// Fills the given texture, or a new one when existing is 0, and leaves it bound to the active
// unit. Rows go up in the image's own order, so v = 0 samples its first row.
GLuint GlRenderer::UploadTexture(const Image& image, GLuint existing) {
    GLuint id = existing;
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels().data());
    // No mipmaps are made, and GL's default minifying filter needs them; without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating lets a material's texture scale go past 1 and tile.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

// Returns a texture for the image, uploading it when it is new or changed. A null or empty image
// gives plain white. It may bind the texture as a side effect, so callers bind the result
// themselves afterwards.
GLuint GlRenderer::TextureFor(const std::shared_ptr<const Image>& image) {
    if (!image || image->empty()) return _whiteTexture;
    GpuTexture& t = _textures[image.get()];
    bool stale = t.owner.lock() != image;  // a new image at a freed one's address
    if (!t.id || stale || t.version != image->version()) {
        // Passing the old id refills the same texture, so a changed image or a reused address
        // doesn't leak one.
        t.id = UploadTexture(*image, t.id);
        t.version = image->version();
        t.owner = image;
    }
    return t.id;
}

// Frees the GPU copies of meshes and images that no longer exist. The caches hold weak references,
// so this is what returns the memory, at most 60 frames after the owner went.
void GlRenderer::Sweep() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// [SECTION] Frame targets

void GlRenderer::OnResize() {
    if (!_mesh.id) return;  // not initialised yet
    // All five names are made together, so _fbo alone tells whether they exist.
    if (!_fbo) {
        glGenFramebuffers(1, &_fbo);
        glGenTextures(1, &_color);
        glGenFramebuffers(1, &_msFbo);
        glGenRenderbuffers(1, &_msColor);
        glGenRenderbuffers(1, &_msDepth);
    }
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    // One sample: draw straight into the picture. More: into a multisampled target, resolved
    // into the picture at the end of the frame.
    bool multisampled = _samples > 1;
    int samples = multisampled ? _samples : 0;
    // One depth buffer serves whichever framebuffer is drawn into. Zero samples gives ordinary
    // storage, matching the plain colour texture; attachments whose sample counts differ would
    // make the framebuffer incomplete.
    glBindRenderbuffer(GL_RENDERBUFFER, _msDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, _width,
                                     _height);
    if (multisampled) {
        // Depth may still be attached to _fbo from a time with one sample. It has to come off,
        // because it is multisampled now and the colour texture isn't.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, _msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, _width, _height);
        glBindFramebuffer(GL_FRAMEBUFFER, _msFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msDepth);
    } else {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msDepth);
    }
    _drawFbo = multisampled ? _msFbo : _fbo;
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
    // The new storage has undefined contents, so there is no picture to capture or present until
    // something is drawn.
    _hasFrame = false;
}

// [SECTION] Scene walk

void GlRenderer::Render(World& world) {
    // Draws one frame: first the cameras that fill images, then the screen cameras by depth, then
    // the canvas and the overlay, and at the end the resolve. A renderer without its own context
    // expects the right one to be current already.
    if (_context) _context->MakeCurrent();
    _stats = {};
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
    glViewport(0, 0, _width, _height);
    // Scissor and write masks also limit glClear, so they are reset before anything is cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Sorted in a copy, which leaves the registry's own order alone. The sort is stable, so
    // cameras of equal depth keep their registry order; a higher depth is drawn later and ends up
    // on top.
    std::vector<Camera*> cameras = world.registry<Camera>().all();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    // The sun is the first enabled light that no camera keeps for its own picture.
    _sun = nullptr;
    for (Light* light : world.registry<Light>().all())
        if (std::none_of(cameras.begin(), cameras.end(),
                         [light](Camera* c) { return c->light() == light; })) {
            _sun = light;
            break;
        }
    bool screenCamera =
        std::any_of(cameras.begin(), cameras.end(), [](Camera* c) { return !c->targetImage(); });
    // With no camera to clear the screen, the last frame would show through, so it is filled with
    // the fog colour at a fifth of its strength: 0.5 becomes 0.1.
    if (!screenCamera) {
        Color c = RenderSettings::current().fogColor;
        glClearColor(c.r * 0.2f, c.g * 0.2f, c.b * 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Images are drawn before the screen, so a material or canvas that shows one gets this frame's
    // picture and not the last one's.
    for (Camera* camera : cameras)
        if (camera->targetImage() && !camera->targetImage()->empty()) DrawIntoImage(*camera, world);
    // DrawIntoImage leaves its own framebuffer and viewport in place, so the screen's are set
    // again.
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
    glViewport(0, 0, _width, _height);
    for (Camera* camera : cameras)
        if (!camera->targetImage()) DrawCamera(*camera, world);

    // The list is a member and is cleared rather than rebuilt. Subscribers fill it during the
    // Invoke, and it is drawn afterwards in one go.
    _canvasList.Clear();
    canvasPassEvent.Invoke(_canvasList);
    if (!_canvasList.commands.empty()) DrawCanvas(_canvasList);
    // Without a subscriber ImGui isn't even created.
    if (overlayPassEvent.subscriberCount() > 0) DrawOverlay();

    // Averages the samples into the single-sampled picture that Capture and Present read. Both
    // rectangles have to be the same size, as GL doesn't scale while it resolves.
    if (_drawFbo != _fbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _fbo);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
    }
    _hasFrame = true;
    if (++_frames % 60 == 0) Sweep();
    GLenum glError = glGetError();
    if (glError != GL_NO_ERROR && !_glErrorLogged) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04x", glError);
        Log::Error(std::string("OpenGL error ") + code + " while drawing a frame");
        _glErrorLogged = true;
    }
}

// The program must be in use already, since glUniform calls write to the current one. Sets what
// the mesh and sea programs share: view, fog and light.
void GlRenderer::SetFrameUniforms(Program& p, Camera& camera, const Matrix4x4& viewProj) {
    const RenderSettings& settings = RenderSettings::current();
    SetMatrix(p["uViewProj"], viewProj);
    SetVector3(p["uCameraPos"], camera.transform().position());
    SetColor3(p["uFogColor"], settings.fogColor);
    if (settings.fog)
        glUniform2f(p["uFogRange"], settings.fogStartDistance, settings.fogEndDistance);
    else
        glUniform2f(p["uFogRange"], 0, 0);
    SetColor3(p["uAmbient"], settings.ambientLight);
    Light* light = LightFor(camera);
    // With no light at all the colour is black, so the direction has no effect; down is simply a
    // valid unit vector for the shader.
    SetVector3(p["uLightDir"], light ? light->transform().forward().normalized() : Vector3::down());
    SetColor3(p["uLightColor"], LightColourFor(camera));
}

// A camera's own light that is switched off counts as none, and the sun takes over. The result may
// be null when the world has no free light either.
Light* GlRenderer::LightFor(Camera& camera) const {
    Light* own = camera.light();
    return own && own->isActiveAndEnabled() ? own : _sun;
}

Color GlRenderer::LightColourFor(Camera& camera) const {
    Light* light = LightFor(camera);
    return light ? light->color() * light->intensity() : Color::black();
}

// Draws the world as one camera sees it into the framebuffer and viewport that the caller has set.
// The order matters: opaque surfaces fill the depth buffer first, and the later passes are tested
// against it.
void GlRenderer::DrawCamera(Camera& camera, World& world) {
    Matrix4x4 view = camera.worldToCameraMatrix();
    Matrix4x4 viewProj = camera.projectionMatrix() * view;
    switch (camera.clearFlags()) {
        case CameraClearFlags::Sky: glClear(GL_DEPTH_BUFFER_BIT); break;  // the sky fills in
        case CameraClearFlags::SolidColor: {
            Color c = camera.backgroundColor();
            // An image keeps the background's alpha so that its subject can be cut out; the screen
            // is cleared opaque.
            glClearColor(c.r, c.g, c.b, camera.targetImage() ? c.a : 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }

    Frustum frustum(viewProj);
    Vector3 eye = camera.transform().position();
    std::vector<DrawItem> items;
    for (MeshRenderer* r : world.registry<MeshRenderer>().all()) {
        if (!r->visible() || !r->mesh() || !camera.DrawsLayer(r->layer())) continue;
        const Matrix4x4& model = r->transform().localToWorldMatrix();
        Bounds bounds = r->mesh()->bounds().Transformed(model);
        if (!frustum.Intersects(bounds)) continue;
        ++_stats.meshRenderers;
        // Measured from the centre of the world-space box, and squared, since only the order is
        // used.
        float distance = (bounds.center() - eye).sqrMagnitude();
        // Each material yields an item that draws the whole mesh, so a renderer with three
        // materials costs three draws.
        for (auto& material : r->sharedMaterials())
            if (material) items.push_back({r, r->mesh().get(), material.get(), model, distance});
    }
    // Receives the transparent items too and skips them, because blending is off at this point.
    DrawMeshes(items, camera, viewProj);
    bool seaFillsView = false;
    if (camera.DrawsLayer(0))
        for (SeaSurface* sea : world.registry<SeaSurface>().all())
            seaFillsView = DrawSea(*sea, camera, viewProj, frustum) || seaFillsView;
    // After the opaque world, so only uncovered pixels pay for it; none when the sea hides it.
    if (camera.clearFlags() == CameraClearFlags::Sky && !seaFillsView) DrawSky(camera);
    // Transparent surfaces after the opaque world and the sea, back to front.
    std::vector<DrawItem> transparent;
    for (auto& item : items)
        if (item.material->transparent()) transparent.push_back(item);
    if (!transparent.empty()) {
        std::sort(transparent.begin(), transparent.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
        // Blending being on is how DrawMeshes recognises the transparent pass. Depth writes go off
        // so that one transparent surface doesn't cut away another, while the depth test still
        // hides them behind solid ones.
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        DrawMeshes(transparent, camera, viewProj);
        // Depth writes must come back on, as the next camera's depth clear would otherwise do
        // nothing.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    DrawParticles(world, camera, viewProj, frustum);
}

// Draws a camera into its target image through a framebuffer and a copy back to memory. The caller
// has already ruled out a null or empty image. glReadPixels waits for the GPU to finish, so each
// such camera stalls the frame.
void GlRenderer::DrawIntoImage(Camera& camera, World& world) {
    Image& image = *camera.targetImage();
    int w = image.width(), h = image.height();
    if (!_imageFbo) {
        glGenFramebuffers(1, &_imageFbo);
        glGenTextures(1, &_imageColor);
        glGenRenderbuffers(1, &_imageDepth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _imageFbo);
    // Storage is made again only when the size differs from the last image drawn. The remembered
    // size starts at 0 × 0, so the first image allocates it.
    if (w != _imageWidth || h != _imageHeight) {
        glBindTexture(GL_TEXTURE_2D, _imageColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glBindRenderbuffer(GL_RENDERBUFFER, _imageDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _imageColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  _imageDepth);
        _imageWidth = w;
        _imageHeight = h;
    }
    glViewport(0, 0, w, h);
    DrawCamera(camera, world);
    // Back into the image, top row first; alpha is kept (a preview may be cut out).
    size_t stride = static_cast<size_t>(w) * 4;
    _readback.resize(stride * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, _readback.data());
    auto& pixels = image.pixels();
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[y * stride], &_readback[(h - 1 - y) * stride], stride);
    // Marks the pixels as changed, so that a texture made from this image is brought up to date.
    image.Touch();
}

// [SECTION] Passes

void GlRenderer::DrawSky(Camera& camera) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1.0, exactly the cleared value. A strict less-than test would reject
    // it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(_sky.id);
    Matrix4x4 r = Matrix4x4::Rotate(camera.transform().rotation());
    // The upper left 3 × 3 of the rotation, column by column, as glUniformMatrix3fv expects it
    // without transposing.
    float r3[9] = {r.m[0][0], r.m[0][1], r.m[0][2], r.m[1][0], r.m[1][1],
                   r.m[1][2], r.m[2][0], r.m[2][1], r.m[2][2]};
    glUniformMatrix3fv(_sky["uCameraRotation"], 1, GL_FALSE, r3);
    // Half the height of the view at distance 1. A field of view of 60° gives tan 30° ≈ 0.577, and
    // at an aspect of 16:9 half the width is about 1.026.
    float tanY = std::tan(camera.fieldOfView() * 0.5f * Mathf::kDeg2Rad);
    glUniform2f(_sky["uTanHalfFov"], tanY * camera.aspect(), tanY);
    SetColor3(_sky["uHorizon"], camera.backgroundColor());
    SetColor3(_sky["uTop"], RenderSettings::current().skyTopColor);
    glBindVertexArray(_emptyVao);
    // The shader makes the corners (−1, −1), (3, −1) and (−1, 3) from the vertex number: one
    // triangle that covers the screen, without the diagonal seam of two.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
}

// Draws the items that belong to the current pass and skips the rest. It runs twice per camera at
// most: once with blending off for opaque materials and once with it on for transparent ones, in
// the order the caller sorted them.
void GlRenderer::DrawMeshes(std::vector<DrawItem>& items, Camera& camera,
                            const Matrix4x4& viewProj) {
    // The pass is read from GL state, so blending has to be off when DrawCamera starts; each pass
    // that turns it on turns it off again.
    bool opaquePass = !glIsEnabled(GL_BLEND);
    if (opaquePass) {
        // Front to back, grouped by mesh, so hidden pixels are rejected early.
        std::sort(items.begin(), items.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clockwise triangles face the viewer. This also decides gl_FrontFacing, by which the fragment
    // shader picks between front and back light.
    glFrontFace(GL_CW);
    glUseProgram(_mesh.id);
    SetFrameUniforms(_mesh, camera, viewProj);
    glUniform1i(_mesh["uTexture"], 0);
    // Unit 0 is the one uTexture reads, and the uploads inside the loop bind to it as well.
    glActiveTexture(GL_TEXTURE0);
    BlendMode currentBlend = BlendMode::Opaque;
    for (DrawItem& item : items) {
        Material& m = *item.material;
        // Skips when the two are equal: a transparent material in the opaque pass, or an opaque
        // one in the transparent pass.
        if (opaquePass == m.transparent()) continue;
        // Comes before this item's vertex array and texture are bound, because an upload changes
        // the bindings.
        GpuMesh* gpu = Upload(item.renderer->mesh());
        if (!gpu) continue;
        if (!opaquePass && m.blendMode() != currentBlend) currentBlend = m.blendMode();
        if (!opaquePass) {
            if (currentBlend == BlendMode::Additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
        }
        if (m.doubleSided())
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        SetMatrix(_mesh["uModel"], item.model);
        // Normals need the inverse transpose to stay at right angles to a surface that is scaled
        // unevenly. With x scaled by 2, a slope along (1, −1, 0) becomes (2, −1, 0) and its normal
        // (1, 1, 0) becomes (0.5, 1, 0): their product is still 1 − 1 = 0. The shader normalises
        // the length.
        Matrix4x4 normal = item.model.inverse().transpose();
        float n3[9] = {normal.m[0][0], normal.m[0][1], normal.m[0][2],
                       normal.m[1][0], normal.m[1][1], normal.m[1][2],
                       normal.m[2][0], normal.m[2][1], normal.m[2][2]};
        glUniformMatrix3fv(_mesh["uNormalMatrix"], 1, GL_FALSE, n3);
        Color c = m.color();
        glUniform4f(_mesh["uColor"], c.r, c.g, c.b, c.a);
        glUniform1i(_mesh["uVertexColors"], m.vertexColors());
        glUniform1i(_mesh["uTextured"], m.texture() != nullptr);
        // A texture is bound even when uTextured is off, in which case it is the white one.
        glBindTexture(GL_TEXTURE_2D, TextureFor(m.texture()));
        Vector2 s = m.textureScale(), o = m.textureOffset();
        glUniform4f(_mesh["uUVTransform"], s.x, s.y, o.x, o.y);
        glUniform1i(_mesh["uLit"], m.lit());
        SetColor3(_mesh["uEmission"], m.emission());
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++_stats.drawCalls;
        _stats.triangles += gpu->indexCount / 3;
    }
    // The last item may have been double-sided, so culling is put back for what follows.
    glEnable(GL_CULL_FACE);
}

// Draws one sea as a wavy grid near the view and a flat frame out to the horizon, and returns
// whether together they hide the sky. The grid is rebuilt when its resolution or size changes; the
// waves themselves are made in the vertex shader from the time.
bool GlRenderer::DrawSea(SeaSurface& sea, Camera& camera, const Matrix4x4& viewProj,
                         const Frustum& frustum) {
    // The lower bound keeps the division below valid; the upper one caps the grid at 1025 × 1025
    // vertices.
    int resolution = std::clamp(sea.resolution(), 1, 1024);
    float step = sea.size() / resolution;
    if (!_seaGrid || _seaGridResolution != resolution || _seaGridSize != sea.size()) {
        // A new mesh rather than an edited one: the old one's buffers lose their owner and are
        // freed by Sweep.
        _seaGrid = std::make_shared<Mesh>("Sea");
        auto& vertices = _seaGrid->editVertices();
        auto& indices = _seaGrid->editIndices();
        float half = sea.size() * 0.5f;
        for (int z = 0; z <= resolution; ++z)
            for (int x = 0; x <= resolution; ++x)
                vertices.push_back(
                    {Vector3(-half + x * step, 0, -half + z * step), Vector3::up(), {}, {}});
        // Each row has one more vertex than it has cells, hence resolution + 1.
        auto at = [&](int x, int z) { return static_cast<uint32_t>(z * (resolution + 1) + x); };
        // Indexed patch by patch, so the patches out of view are left out of the draw.
        int patch = std::max(1, resolution / kSeaPatchesPerSide);
        _seaPatches.clear();
        for (int pz = 0; pz < resolution; pz += patch)
            for (int px = 0; px < resolution; px += patch) {
                SeaPatch sp;
                sp.firstIndex = indices.size();
                // The last patch in a row or column may be narrower when the resolution doesn't
                // divide evenly.
                int zEnd = std::min(resolution, pz + patch),
                    xEnd = std::min(resolution, px + patch);
                for (int z = pz; z < zEnd; ++z)
                    for (int x = px; x < xEnd; ++x)
                        indices.insert(indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1),
                                                       at(x, z), at(x + 1, z + 1), at(x + 1, z)});
                sp.indexCount = indices.size() - sp.firstIndex;
                // First and last corner of the patch. The vertices run upwards in x and z, so
                // these are already the minimum and the maximum.
                sp.bounds = {vertices[at(px, pz)].position, vertices[at(xEnd, zEnd)].position};
                _seaPatches.push_back(sp);
            }
        _seaGrid->MarkChanged();
        _seaGridResolution = resolution;
        _seaGridSize = sea.size();
    }
    // A quarter beyond the far plane, or beyond the sea's own size if that is larger, measured
    // from the centre to each side.
    float reach = std::max(camera.farClipPlane(), sea.size()) * 1.25f;
    // The hole is one cell smaller than the grid on each side, so the two overlap by a cell and
    // leave no gap at the seam.
    UpdateSeaUnderlay(sea.size() * 0.5f - step, reach);
    // Both pointers stay good together: the second upload may grow the map, but that doesn't move
    // its entries.
    GpuMesh* grid = Upload(_seaGrid);
    GpuMesh* underlay = Upload(_seaUnderlay);
    if (!grid || !underlay) return false;
    // The grid travels with the view, snapped to whole cells so the lattice never swims over
    // the waves; a flat frame just below the troughs, around the grid, carries the sea to the
    // horizon.
    Vector3 level = sea.transform().position();
    Vector3 eye = camera.transform().position(), ahead = camera.transform().forward();
    Vector3 centre = eye;
    // Follows the view axis down to the sea, so the fine grid lies where the camera looks. The
    // limit on the slope keeps that point from running off to the horizon: from 10 above the sea,
    // a slope of −0.05 is already 200 units away. Flatter views use the eye's position.
    if (ahead.y < -0.05f) centre = eye + ahead * ((level.y - eye.y) / ahead.y);
    // With cells of 2, a centre at 7.3 goes to round(3.65) × 2 = 8. Vertices then fall on the same
    // world positions as the grid moves, and the waves are sampled there.
    centre.x = std::round(centre.x / step) * step;
    centre.z = std::round(centre.z / step) * step;
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(_sea.id);
    SetFrameUniforms(_sea, camera, viewProj);
    glUniform1f(_sea["uTime"], static_cast<float>(Time::time()));
    // The shader divides by the wave length, so zero is kept out. The shelf width gets the same
    // floor below, since smoothstep is undefined between equal edges.
    glUniform3f(_sea["uWave"], sea.waveHeight(), std::max(0.01f, sea.waveLength()),
                sea.waveSpeed());
    SetColor3(_sea["uShallow"], sea.shallowColor());
    SetColor3(_sea["uDeep"], sea.deepColor());
    // The same for the whole sea, so it is worked out once here. It ignores the light's direction.
    SetColor3(_sea["uFoamLit"],
              sea.foamColor() * (RenderSettings::current().ambientLight + LightColourFor(camera)) *
                  0.85f);
    glUniform2f(_sea["uShelfFoam"], std::max(0.01f, sea.shelfWidth()), sea.foamWidth());
    // Shoals beyond kMaxShoals are left out. The unused rest stays zero and isn't read, because
    // the shader stops at uShoalCount. The array in kSeaVertex has a fixed length of 16, so the
    // two must be changed together.
    float shoals[SeaSurface::kMaxShoals * 3] = {};
    int count = std::min<int>(SeaSurface::kMaxShoals, static_cast<int>(sea.shoals().size()));
    for (int i = 0; i < count; ++i) {
        shoals[i * 3] = sea.shoals()[i].center.x;
        // A shoal's centre is a point on the map, so its y is the world's z.
        shoals[i * 3 + 1] = sea.shoals()[i].center.y;
        shoals[i * 3 + 2] = sea.shoals()[i].radius;
    }
    glUniform1i(_sea["uShoalCount"], count);
    glUniform3fv(_sea["uShoals[0]"], SeaSurface::kMaxShoals, shoals);
    glUniform1i(_sea["uFlat"], 0);
    SetMatrix(_sea["uModel"], Matrix4x4::Translate(Vector3(centre.x, level.y, centre.z)));
    glBindVertexArray(grid->vao);
    // Neighbouring patches in view go in one draw; the waves lift the sea by at most its height.
    Vector3 offset(centre.x, level.y, centre.z), lift(0, sea.waveHeight() + 0.05f, 0);
    size_t runFirst = 0, runCount = 0;
    // Draws the patches gathered so far and starts over; with none gathered it does nothing.
    auto flush = [&] {
        if (runCount == 0) return;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(runCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(runFirst * sizeof(uint32_t)));
        ++_stats.drawCalls;
        _stats.triangles += static_cast<int>(runCount / 3);
        runCount = 0;
    };
    for (const SeaPatch& patch : _seaPatches) {
        Bounds bounds{patch.bounds.min + offset - lift, patch.bounds.max + offset + lift};
        if (!frustum.Intersects(bounds)) {
            flush();
            continue;
        }
        // With 8 × 8 cells a patch has 384 indices. If patches 0 to 2 are in view, 3 is not and 4
        // is, the first draw takes 1152 indices from 0 and the next one starts at index 1536,
        // which is byte 6144.
        if (runCount == 0) runFirst = patch.firstIndex;  // patches lie in index order
        runCount += patch.indexCount;
    }
    // The last run has no hidden patch after it to end it.
    flush();
    glUniform1i(_sea["uFlat"], 1);
    // The waves reach down by at most their height, so the frame lies 0.05 below the deepest
    // trough and can't poke through where it overlaps the grid.
    SetMatrix(_sea["uModel"], Matrix4x4::Translate(
                                  Vector3(centre.x, level.y - sea.waveHeight() - 0.05f, centre.z)));
    glBindVertexArray(underlay->vao);
    glDrawElements(GL_TRIANGLES, underlay->indexCount, GL_UNSIGNED_INT, nullptr);
    ++_stats.drawCalls;
    _stats.triangles += underlay->indexCount / 3;
    glEnable(GL_CULL_FACE);
    return SeaFillsView(camera, level.y, centre, reach);
}

// inner and outer are half widths, from the centre to a side. The frame is built around the origin
// and moved by its model matrix, so it is rebuilt when a size changes and not when the camera
// moves.
void GlRenderer::UpdateSeaUnderlay(float inner, float outer) {
    if (_seaUnderlay && _seaUnderlayInner == inner && _seaUnderlayOuter == outer) return;
    // A square frame: it overlaps the grid's outermost cells and leaves the rest to the grid, so
    // no pixel is drawn twice.
    _seaUnderlay = std::make_shared<Mesh>("SeaUnderlay");
    auto& vertices = _seaUnderlay->editVertices();
    // Vertices 0 to 3 are the hole's corners and 4 to 7 the outer ones, in the same order, so a
    // corner and its outer partner are 4 apart.
    for (float half : {inner, outer})
        for (Vector2 corner : kSquareCorners)
            vertices.push_back(
                {Vector3(corner.x * half, 0, corner.y * half), Vector3::up(), {}, {}});
    auto& indices = _seaUnderlay->editIndices();
    for (uint32_t side = 0; side < 4; ++side) {
        uint32_t next = (side + 1) % 4;
        // Two triangles for each side of the frame. The last side wraps round: side 3 has next = 0
        // and gives 3, 7, 4 and 3, 4, 0.
        indices.insert(indices.end(), {side, 4 + side, 4 + next, side, 4 + next, next});
    }
    _seaUnderlay->MarkChanged();
    _seaUnderlayInner = inner;
    _seaUnderlayOuter = outer;
}

// Answers false in doubtful cases, which merely costs drawing a sky that may be hidden.
bool GlRenderer::SeaFillsView(Camera& camera, float level, Vector3 centre, float reach) const {
    // The corners of the view: when each meets the sea between the clip planes and within its
    // reach, the sea covers the whole picture (the view is convex) and the sky is hidden.
    float tanY = std::tan(camera.fieldOfView() * 0.5f * Mathf::kDeg2Rad);
    float tanX = tanY * camera.aspect();
    Quaternion rotation = camera.transform().rotation();
    Vector3 eye = camera.transform().position();
    for (Vector2 corner : kSquareCorners) {
        Vector3 ray = rotation * Vector3(corner.x * tanX, corner.y * tanY, 1);
        // A corner that looks level or upwards doesn't meet the sea. The margin also keeps the
        // division below away from zero.
        if (ray.y > -1e-4f) return false;
        // The ray isn't normalised, so this is a depth that can be compared with the clip planes:
        // from 10 above the sea, ray.y = −0.5 gives 20. An eye below the sea gets a negative depth
        // and fails the next test.
        float depth = (level - eye.y) / ray.y;  // the ray's camera-space z is 1 per unit
        if (depth < camera.nearClipPlane() || depth > camera.farClipPlane()) return false;
        Vector3 hit = eye + ray * depth;
        if (std::fabs(hit.x - centre.x) > reach || std::fabs(hit.z - centre.z) > reach)
            return false;
    }
    return true;
}

// Gathers the visible puffs of all systems into one sorted list, turns each into a quad facing the
// camera, and draws them in at most two calls. It comes last in DrawCamera, so the puffs blend
// over everything already there.
void GlRenderer::DrawParticles(World& world, Camera& camera, const Matrix4x4& viewProj,
                               const Frustum& frustum) {
    struct Sprite {
        Vector3 position;
        float size;
        Color color;
        float distance;
        bool additive;
    };
    std::vector<Sprite> sprites;
    Vector3 eye = camera.transform().position();
    for (ParticleSystem* system : world.registry<ParticleSystem>().all()) {
        if (system->particles().empty() || !camera.DrawsLayer(system->layer())) continue;
        bool local = !system->simulateInWorldSpace();
        const Matrix4x4& toWorld = system->transform().localToWorldMatrix();
        bool additive = system->blend() == ParticleBlend::Additive;
        for (const Particle& p : system->particles()) {
            // Local particles move with their system, so they are carried into world space first;
            // the others are there already.
            Vector3 position = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
            // The wakes of ships out of view are many; leave their puffs out of the draw.
            Vector3 reach = Vector3::one() * (p.size * 0.71f);
            if (!frustum.Intersects({position - reach, position + reach})) continue;
            sprites.push_back(
                {position, p.size, p.color, (position - eye).sqrMagnitude(), additive});
        }
    }
    if (sprites.empty()) return;
    _stats.particles = static_cast<int>(sprites.size());
    // Additive first (order free), then alpha back to front.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
        if (a.additive != b.additive) return a.additive;
        return a.distance > b.distance;
    });
    Quaternion rotation = camera.transform().rotation();
    // The camera's own axes in world space, which make each quad parallel to the picture.
    Vector3 right = rotation * Vector3::right(), up = rotation * Vector3::up();
    _particleVertices.clear();
    _particleIndices.clear();
    size_t additiveCount = 0;
    for (const Sprite& s : sprites) {
        // Adds 1 for each additive sprite; as they are sorted to the front, this is also where the
        // alpha ones begin.
        additiveCount += s.additive;
        Vector3 r = right * (s.size * 0.5f), u = up * (s.size * 0.5f);
        Color32 c = Color32::From(s.color);
        auto base = static_cast<uint32_t>(_particleVertices.size());
        _particleVertices.push_back({s.position - r - u, Vector2(0, 0), c});
        _particleVertices.push_back({s.position - r + u, Vector2(0, 1), c});
        _particleVertices.push_back({s.position + r + u, Vector2(1, 1), c});
        _particleVertices.push_back({s.position + r - u, Vector2(1, 0), c});
        _particleIndices.insert(_particleIndices.end(),
                                {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    _particleBuffer.Upload(_particleVertices.data(),
                           _particleVertices.size() * sizeof(ParticleVertex),
                           _particleIndices.data(), _particleIndices.size() * sizeof(uint32_t));
    glUseProgram(_particle.id);
    SetMatrix(_particle["uViewProj"], viewProj);
    glEnable(GL_DEPTH_TEST);
    // Puffs are hidden by solid things but don't hide each other, so depth is tested and not
    // written.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(_particleBuffer.vao);
    if (additiveCount > 0) {
        glUniform1i(_particle["uAdditive"], 1);
        // The shader has already multiplied the colour by its alpha, so it is added as it is. The
        // target's alpha is kept, so a glow doesn't make a cut-out image more opaque.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(additiveCount * 6), GL_UNSIGNED_INT,
                       nullptr);
        ++_stats.drawCalls;
    }
    size_t alphaCount = sprites.size() - additiveCount;
    if (alphaCount > 0) {
        glUniform1i(_particle["uAdditive"], 0);
        // Alpha gets its own factors so that coverage builds up properly: a puff of 0.5 over an
        // empty pixel leaves 0.5, where the colour factors would leave 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Continues where the additive draw stopped. With 3 additive and 2 alpha sprites, the
        // first draw uses 18 indices and this one uses 12, from byte 18 × 4 = 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(alphaCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(additiveCount * 6 * sizeof(uint32_t)));
        ++_stats.drawCalls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

// Draws the canvas list over the finished picture, one call per command and in list order, so
// later commands cover earlier ones. Positions are in pixels of the picture, not of the window.
void GlRenderer::DrawCanvas(const CanvasDrawList& list) {
    if (list.vertices.empty() || list.indices.empty()) return;
    // Checked before anything reaches the GPU, which would otherwise read outside the buffer. One
    // bad index drops the whole canvas for this frame, and the error is logged once.
    for (uint32_t index : list.indices)
        if (index >= list.vertices.size()) {
            if (!_canvasFaultLogged)
                Log::Error("The canvas draw list has an index past its vertices; not drawn");
            _canvasFaultLogged = true;
            return;
        }
    _canvasBuffer.Upload(list.vertices.data(), list.vertices.size() * sizeof(CanvasVertex),
                         list.indices.data(), list.indices.size() * sizeof(uint32_t));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_canvas.id);
    glUniform2f(_canvas["uScreen"], static_cast<float>(_width), static_cast<float>(_height));
    glUniform1i(_canvas["uTexture"], 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_canvasBuffer.vao);
    for (const CanvasDrawCommand& command : list.commands) {
        if (command.indexCount == 0 ||
            command.firstIndex + command.indexCount > list.indices.size())
            continue;  // a malformed command draws nothing rather than reading past the list
        if (command.clipped) {
            if (command.clip.width <= 0 || command.clip.height <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            // The clip is measured from the top and GL's scissor from the bottom. In a picture 720
            // high, a clip at y = 100 with height 50 starts at 720 − 100 − 50 = 570.
            glScissor(command.clip.x, _height - command.clip.y - command.clip.height,
                      command.clip.width, command.clip.height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, TextureFor(command.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(command.firstIndex * sizeof(uint32_t)));
        ++_stats.drawCalls;
    }
    // Left on, the scissor would also cut the resolve at the end of Render.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Runs one ImGui frame: subscribers add their widgets during the Invoke, and the resulting lists
// are drawn with the canvas program. The context, its fonts and its buffers are made the first
// time.
void GlRenderer::DrawOverlay() {
    if (!_imgui) {
        ImGuiContext* previous = ImGui::GetCurrentContext();
        _imgui = ImGui::CreateContext();
        ImGui::SetCurrentContext(_imgui);
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from writing its window layout to a settings file.
        io.IniFilename = nullptr;
        // The built-in font for widgets, then the display font for read-outs (overlay_text.h).
        io.Fonts->AddFontDefault();
        // The overload with an error code doesn't throw, so a missing font file just leaves the
        // built-in font.
        std::error_code missing;
        if (std::filesystem::is_regular_file(overlay::kFontPath, missing))
            io.Fonts->AddFontFromFileTTF(overlay::kFontPath, overlay::kFontSize);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Builds the font atlas, so all fonts have to be added before this. The pixels belong to
        // the atlas and aren't freed here.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        glGenTextures(1, &_imguiFont);
        glBindTexture(GL_TEXTURE_2D, _imguiFont);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // ImGui carries the texture's name along in its draw commands, and it is cast back to a GL
        // name when they are drawn.
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_imguiFont)));
        CreateDynamicBuffer(_overlayBuffer);
        glBindVertexArray(_overlayBuffer.vao);
        glBindBuffer(GL_ARRAY_BUFFER, _overlayBuffer.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _overlayBuffer.ibo);
        ConfigureColouredAttributes(2, sizeof(ImDrawVert), offsetof(ImDrawVert, uv),
                                    offsetof(ImDrawVert, col));
        if (previous) ImGui::SetCurrentContext(previous);
    }
    ImGui::SetCurrentContext(_imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(_width), static_cast<float>(_height));
    float dt = Time::unscaledDeltaTime();
    // ImGui needs a time step above zero, which a first or paused frame may not have; a thirtieth
    // of a second takes its place.
    io.DeltaTime = dt > 0 ? dt : 1.0f / 30.0f;
    ImGui::NewFrame();
    overlayPassEvent.Invoke();
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    // Leaves before any GL state has been changed, so there is nothing to restore.
    if (!data || data->CmdListsCount == 0) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(_canvas.id);
    glUniform2f(_canvas["uScreen"], static_cast<float>(_width), static_cast<float>(_height));
    glUniform1i(_canvas["uTexture"], 0);
    glActiveTexture(GL_TEXTURE0);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* cmds = data->CmdLists[n];
        // All lists share one buffer, so each is drawn completely before the next overwrites it.
        _overlayBuffer.Upload(cmds->VtxBuffer.Data, cmds->VtxBuffer.Size * sizeof(ImDrawVert),
                              cmds->IdxBuffer.Data, cmds->IdxBuffer.Size * sizeof(ImDrawIdx));
        for (const ImDrawCmd& cmd : cmds->CmdBuffer) {
            // A callback entry holds a function to call and not triangles, so it is passed over.
            if (cmd.UserCallback) continue;
            ImVec4 clip = cmd.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // ImGui's rectangle holds two corners, not a size, and y goes down. In a picture 720
            // high, a clip from (10, 20) to (110, 70) becomes x = 10, y = 650, 100 wide and 50
            // high.
            glScissor(static_cast<int>(clip.x), static_cast<int>(_height - clip.w),
                      static_cast<int>(clip.z - clip.x), static_cast<int>(clip.w - clip.y));
            glBindTexture(GL_TEXTURE_2D,
                          static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID())));
            // VtxOffset is added to each index, which lets short indices address a list with more
            // than 65,536 vertices. The index type follows how ImGui was built.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(cmd.VtxOffset));
            ++_stats.drawCalls;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// [SECTION] Capture and present

bool GlRenderer::Capture(Image& out) {
    if (!_hasFrame) {
        out = Image();
        return false;
    }
    if (_context) _context->MakeCurrent();
    Image image(_width, _height);
    // The cast comes first so that the product is worked out as size_t and can't overflow an int.
    std::vector<uint8_t> rows(static_cast<size_t>(_width) * _height * 4);
    // Reads the resolved picture, because glReadPixels can't read from a multisampled framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
    // GL rows run bottom-up; images top-down. A picture is opaque whatever blending left in alpha.
    size_t stride = static_cast<size_t>(_width) * 4;
    auto& pixels = image.pixels();
    for (int y = 0; y < _height; ++y) {
        std::memcpy(&pixels[y * stride], &rows[(_height - 1 - y) * stride], stride);
        // Alpha is the fourth byte of each pixel, so it sits at 3, 7, 11 and so on within a row.
        for (size_t x = 3; x < stride; x += 4) pixels[y * stride + x] = 255;
    }
    image.Touch();
    out = std::move(image);
    return true;
}

// Copies the last picture to the window's own framebuffer, stretched to fit. It doesn't swap the
// buffers, and it expects the window's context to be current.
void GlRenderer::Present(int drawableWidth, int drawableHeight) {
    if (!_hasFrame) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // An exact match is copied pixel for pixel; any other size is smoothed. The aspect isn't kept,
    // so a drawable of another shape stretches the picture.
    glBlitFramebuffer(
        0, 0, _width, _height, 0, 0, drawableWidth, drawableHeight, GL_COLOR_BUFFER_BIT,
        drawableWidth == _width && drawableHeight == _height ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, _msFbo);
}

}  // namespace

// For a caller that has already made its own context current and keeps it so. On failure it
// returns null and fills error if one was given; the half-built renderer cleans up after itself in
// its destructor.
std::unique_ptr<Renderer> Renderer::CreateForCurrentContext(int width, int height,
                                                            std::string* error) {
    PinGpuDriverLibraries();
    auto renderer = std::make_unique<GlRenderer>(nullptr);
    std::string why;
    if (!renderer->Initialise(width, height, why)) {
        if (error) *error = why;
        return nullptr;
    }
    return renderer;
}

// Makes a context of its own and hands it to the renderer, which then switches to it in Render and
// Capture. Initialise calls GL at once, so the new context has to be current when it is handed
// over.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, std::string* error) {
    std::string why;
    std::unique_ptr<GpuContext> context = CreateOffscreenGpuContext(&why);
    if (!context) {
        if (error) *error = why;
        return nullptr;
    }
    auto renderer = std::make_unique<GlRenderer>(std::move(context));
    if (!renderer->Initialise(width, height, why)) {
        if (error) *error = why;
        return nullptr;
    }
    return renderer;
}

}  // namespace engine
