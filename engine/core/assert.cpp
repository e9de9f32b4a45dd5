/*
 * Logs before trapping, so the reason is already written when the program stops here.
 */
#include "engine/core/assert.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    Log::Error(std::string("assertion failed: ") + message + " (" + condition + ", " + file + ":" +
               std::to_string(line) + ")");
#ifndef NDEBUG
    __builtin_trap();
#endif
}

}  // namespace engine
