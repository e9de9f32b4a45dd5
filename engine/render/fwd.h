// Forward declarations of the render module, for headers that only pass these around.
#pragma once

namespace engine {
class Camera;
class Display;
class GpuContext;
class Image;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SeaSurface;
class Window;
struct Bounds;
struct CanvasDrawList;
struct MeshVertex;
struct Ray;
struct RenderSettings;
}  // namespace engine
