/*
 * Installs a terminate handler that reports the current exception on stderr and ends the process.
 */
#include "engine/core/fatal_error.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace engine {

namespace {
[[noreturn]] void Fail() {
    // No allocation here: this may run because memory is gone.
    const char* what = "the program stopped on an unexpected failure";
    try {
        // Rethrowing gives access to the exception's type; with none in flight the default text
        // stays.
        if (std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
        what = "out of memory";
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::fflush(stdout);
    std::fprintf(stderr, "error: %s\n", what);
    std::fflush(stderr);
    // _Exit runs no destructors or atexit handlers, hence the explicit flushes above.
    std::_Exit(1);
}
}  // namespace

void InstallFatalErrorHandler() { std::set_terminate(Fail); }

}  // namespace engine
