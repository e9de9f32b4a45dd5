/*
 * Holds the process-wide render settings, built on the first call.
 */
#include "engine/render/light.h"

namespace engine {

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine
