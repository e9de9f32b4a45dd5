// Opens a web page in the desktop's browser. The address is handed to `xdg-open` as a single
// argument of a directly executed program, never through a shell, and only http and https
// addresses without control characters are accepted. A missing browser logs and does nothing.
#pragma once

#include <string>

namespace engine {

class UrlOpener {
public:
    // True when the opener was started (its own failure to find a browser is logged by it).
    static bool OpenUrl(const std::string& url);
    static bool IsAcceptableUrl(const std::string& url);
    // The program run (default "xdg-open"); tests point it elsewhere.
    static void SetProgram(std::string program);
};

}  // namespace engine
