// A failure nobody handled (an exception that reached the top, memory running out) ends the run
// with one "error: " line and exit code 1, right where it happened: nothing is unwound, so no
// half-changed state is written anywhere and the save files stay as they were.
#pragma once

namespace engine {

void InstallFatalErrorHandler();

}  // namespace engine
