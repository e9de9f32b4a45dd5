// The second tier of errors: programming errors, promises one part of the program breaks to
// another (a null screen handed to the screen controller). The first tier, faults of the
// outside world (a missing file, a bad table), is logged and survived where it happens, and a
// collaborator that may truly be absent is met with a plain `if (!x) return;`.
//
// VARNHOLT_ASSERT(condition, message) is the condition's value. When it is false it logs
// "assertion failed: <message> (<condition>, <file>:<line>)" as an error and, in builds without
// NDEBUG (the test build among them), stops the program there; release builds go on, so the
// caller still takes its safe way out:  if (!VARNHOLT_ASSERT(screen, "no screen")) return;
#pragma once

namespace engine {

void AssertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine

#define VARNHOLT_ASSERT(condition, message) \
    (static_cast<bool>(condition)           \
         ? true                             \
         : (::engine::AssertFailed(#condition, message, __FILE__, __LINE__), false))
