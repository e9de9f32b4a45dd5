/*
 * Keeps one process-wide texture size limit, which starts at 16384 and can only shrink;
 * non-positive sizes are ignored.
 */
#include "engine/render/texture_limits.h"

#include <algorithm>

namespace engine {

namespace {
int& Largest() {
    static int size = kLargestTextureSize;
    return size;
}
}  // namespace

int LargestTextureSize() { return Largest(); }

void LimitLargestTextureSize(int size) {
    if (size > 0) Largest() = std::min(Largest(), size);
}

}  // namespace engine
