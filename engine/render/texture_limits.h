// The largest texture side the renderer accepts. Until a GPU renderer says otherwise (it can
// only lower it), a size every OpenGL 3.3 driver of note supports, so packed textures come out
// the same with and without a GPU.
#pragma once

namespace engine {

constexpr int kLargestTextureSize = 16384;

int LargestTextureSize();
void LimitLargestTextureSize(int size);

}  // namespace engine
