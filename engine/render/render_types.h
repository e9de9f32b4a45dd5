// Registration of the drawing and camera components with the reflection registry. Meshes and
// textures are authored as catalogue addresses of models and textures; materials are written
// inline: { "color": ..., "texture": "Address", "textureOffset": [u, v], ... }.
#pragma once

namespace engine {

// Registers MeshRenderer, Camera, Light, ParticleSystem and SeaSurface (and the texture and
// model asset kinds they load through); harmless when repeated.
void RegisterRenderTypes();

}  // namespace engine
