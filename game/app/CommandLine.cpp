/*
 * Turns the program's argument words into a CommandLineResult by means of one option table, which
 * also supplies the help text. The parser walks the words from left to right, finds the matching
 * row, takes an argument word if the row asks for one and lets the row's function check and store
 * it. The first error ends the walk with exit code 2, while help and version end it with 0.
 * Nothing is printed here: the text travels back in the result for the caller to show.
 */
#include "game/app/CommandLine.h"

#include <charconv>
#include <functional>
#include <sstream>

#include "build_commit.h"

namespace varnholt {

namespace {
// One option as the parser and the help listing see it. Only --help and --version may leave
// `apply` null, because the parser answers them before it looks for a row; any other row is called
// through it.
struct OptionRow {
    const char* name;
    const char* argument;  // nullptr for a flag
    const char* help;
    // Applies the option; returns an error text, empty when fine.
    std::function<std::string(CommandLineOptions&, const std::string&)> apply;
    bool optionalArgument = false;  // the argument may be left out (the next word is an option)
};

// Succeeds only when the number reaches the very end of the text, so "12x", " 5" and an empty text
// fail, as does a value too large for Int. A minus sign is read for signed types only, so "-1" is
// refused for the unsigned seed.
template <class Int>
bool ParseInteger(const std::string& text, Int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Built on first use and kept until the program ends, so the row pointers taken by the parser stay
// valid. The order of the rows is the order of the help listing.
const std::vector<OptionRow>& Options() {
    static const std::vector<OptionRow> options = {
        {"--help", nullptr, "print this help and exit", nullptr},
        {"--version", nullptr, "print the version and the commit it was built from; exit", nullptr},
        {"--headless", nullptr, "run with no window, sound device or GPU, on a simulated clock",
         [](CommandLineOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--frames", "N", "stop after N frames and exit 0",
         [](CommandLineOptions& o, const std::string& v) {
             long long n;
             // Negative counts are refused because a negative value in the options already means
             // running until quit; 0 is accepted.
             if (!ParseInteger(v, n) || n < 0)
                 return "--frames needs a whole number, got '" + v + "'";
             o.frames = n;
             return std::string();
         }},
        {"--seed", "S", "seed of the shared random source",
         [](CommandLineOptions& o, const std::string& v) {
             uint64_t s;
             if (!ParseInteger(v, s)) return "--seed needs a whole number, got '" + v + "'";
             o.seed = s;
             return std::string();
         }},
        {"--log", "FILE", "also write every log line to FILE",
         [](CommandLineOptions& o, const std::string& v) {
             o.logFile = v;
             return std::string();
         }},
        {"--assets", "DIR",
         "the content folder (default $VARNHOLT_ASSETS, else ../share/varnholt/assets beside "
         "the executable)",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--assets needs a folder");
             o.assetsDir = v;
             return std::string();
         }},
        {"--check-assets", "[DIR]",
         "load every catalogued asset (of the content folder or DIR), report each fault; exit 1 "
         "on any",
         [](CommandLineOptions& o, const std::string& v) {
             // The request has its own flag because the folder alone cannot show it: an empty
             // folder is valid here.
             o.checkAssets = true;
             o.checkAssetsDir = v;
             return std::string();
         },
         true},
        {"--data-dir", "DIR",
         "where save files live (default $XDG_DATA_HOME/varnholt, else ~/.local/share/varnholt)",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--data-dir needs a folder");
             o.dataDir = v;
             return std::string();
         }},
        {"--check-saves", nullptr,
         "read every save file, report each record's state; exit 1 when one is not fine",
         [](CommandLineOptions& o, const std::string&) {
             o.checkSaves = true;
             return std::string();
         }},
        {"--screenshot", "FILE.png", "render offscreen (no display needed), write the last frame",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--screenshot needs a file name");
             o.screenshot = v;
             return std::string();
         }},
        {"--debug-physics", nullptr, "draw colliders and the navigation mesh over the picture",
         [](CommandLineOptions& o, const std::string&) {
             o.debugPhysics = true;
             return std::string();
         }},
        {"--size", "WxH", "picture size in pixels (default 1280x720)",
         [](CommandLineOptions& o, const std::string& v) {
             size_t x = v.find('x');
             int w = 0, h = 0;
             // "1280x720" splits at index 4 into 1280 and 720, and "800x600x2" fails because
             // "600x2" is not a whole number. The npos test is essential: without it "1280" would
             // pass as 1280x1280, since npos + 1 wraps round to 0 and both halves become the whole
             // text.
             if (x == std::string::npos || !ParseInteger(v.substr(0, x), w) ||
                 !ParseInteger(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
                 return "--size needs WxH between 16 and 8192, got '" + v + "'";
             o.width = w;
             o.height = h;
             return std::string();
         }},
        {"--scene", "ADDRESS", "show one catalogued scene instead of the normal start",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--scene needs a catalogue address");
             o.scene = v;
             return std::string();
         }},
        {"--list-battles", nullptr,
         "print every battle (id, collection, kind, users, countdown) and exit",
         [](CommandLineOptions& o, const std::string&) {
             o.listBattles = true;
             return std::string();
         }},
        {"--battle", "ID", "start the battle ID at once",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--battle needs a battle id");
             o.battle = v;
             return std::string();
         }},
        {"--users", "N", "users in the --battle, the player included (default: the battle's)",
         [](CommandLineOptions& o, const std::string& v) {
             long long n = 0;
             // Checked as a long long before the narrowing below, so a huge number is refused and
             // not cut down to a small one.
             if (!ParseInteger(v, n) || n < 1 || n > 64)
                 return "--users needs a whole number from 1 to 64, got '" + v + "'";
             o.users = static_cast<int>(n);
             return std::string();
         }},
        {"--autoplay", nullptr, "an automatic player presses through the screens",
         [](CommandLineOptions& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
        {"--battles", "N", "with --autoplay: play N whole battles, then exit",
         [](CommandLineOptions& o, const std::string& v) {
             long long n = 0;
             if (!ParseInteger(v, n) || n < 1 || n > 100000)
                 return "--battles needs a whole number from 1 to 100000, got '" + v + "'";
             o.battles = static_cast<int>(n);
             return std::string();
         }},
    };
    return options;
}
}  // namespace

std::string CommandLineUsage() {
    std::ostringstream out;
    out << "Usage: varnholt [options]\n\nOptions:\n";
    for (const OptionRow& o : Options()) {
        std::string left = std::string(o.name) + (o.argument ? std::string(" ") + o.argument : "");
        // Pads the left column to 22 characters: "--size WxH" has 10 and gets 12 spaces. A longer
        // entry still gets one space, and comparing first keeps the unsigned subtraction from
        // wrapping.
        out << "  " << left << std::string(left.size() < 22 ? 22 - left.size() : 1, ' ') << o.help
            << "\n";
    }
    return out.str();
}

// Options take effect in the order given, so a repeated one overwrites its earlier value. Words
// after an error, --help or --version are not looked at.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    // Returns a copy of the result that still carries the options applied so far; the caller must
    // go by the Exit action and not by those options.
    auto fail = [&](const std::string& message) {
        result.action = CommandLineResult::Action::Exit;
        result.exitCode = 2;
        result.output = "varnholt: " + message + " (see --help)";
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            result.action = CommandLineResult::Action::Exit;
            result.output = CommandLineUsage();
            return result;
        }
        if (arg == "--version") {
            result.action = CommandLineResult::Action::Exit;
            result.output =
                std::string("varnholt ") + VARNHOLT_VERSION + " (commit " + VARNHOLT_COMMIT + ")";
            return result;
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& o : Options())
            if (arg == o.name) row = &o;
        if (!row) return fail("unknown option '" + arg + "'");
        std::string value;
        if (row->argument) {
            // In "--check-assets --headless" the next word starts with "--", so it is left for the
            // next round and the folder stays empty. A required argument takes the next word
            // whatever it looks like and counts as missing only at the end of the line.
            bool present =
                i + 1 < args.size() && !(row->optionalArgument && args[i + 1].rfind("--", 0) == 0);
            if (present)
                value = args[++i];
            else if (!row->optionalArgument)
                return fail(arg + " needs " + row->argument);
        }
        // A flag arrives here with an empty value. Rows check before they store, so a refused
        // value leaves the options unchanged.
        std::string error = row->apply(result.options, value);
        if (!error.empty()) return fail(error);
    }
    return result;
}

}  // namespace varnholt
