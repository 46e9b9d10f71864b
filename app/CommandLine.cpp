/*
 * Turns the argument list into an AppOptions or a one-line error. One loop walks the arguments,
 * splits off a value written after '=' and matches the name: switches set a flag, numbers go
 * through strict parsers, and text options are resolved to the field they fill. The first argument
 * that cannot be understood ends the parse, so the caller must look at the error before using the
 * options.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace quill::app {

namespace {
// The whole text must be a number: "10s" leaves end at the 's' and fails. Empty text leaves end on
// its terminator, so it needs its own test, and isfinite turns away "inf" and "nan", which strtod
// accepts.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && end && *end == '\0' && !text.empty() && std::isfinite(out) && out >= 0;
}

bool ParseSeed(const std::string& text, uint64_t& out) {
    // strtoull takes a minus sign and wraps the result, so "-1" would become 18446744073709551615.
    if (text.empty() || text[0] == '-') return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}
/// "WxH" with both from 64 to 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    uint64_t w = 0;
    uint64_t h = 0;
    // "1280x720" splits at index 4 into 1280 and 720. "1280x" leaves an empty height and "1x2x3" a
    // height of "2x3", and ParseSeed refuses both.
    if (!ParseSeed(text.substr(0, x), w) || !ParseSeed(text.substr(x + 1), h)) return false;
    constexpr uint64_t kMin = 64;
    constexpr uint64_t kMax = 8192;
    if (w < kMin || w > kMax || h < kMin || h > kMax) return false;
    // Written only once both numbers have passed, so a refused size leaves the caller's values
    // alone; the range check makes the narrowing to int lossless.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

/// The field of an option that takes a text, or null.
std::string* TextOption(AppOptions& o, const std::string& name) {
    if (name == "--data-dir") return &o.dataDir;
    if (name == "--content-dir") return &o.contentDir;
    if (name == "--screenshot") return &o.screenshot;
    if (name == "--sandbox") return &o.sandbox;
    if (name == "--bundle-url") return &o.bundleUrl;
    if (name == "--record") return &o.record;
    if (name == "--replay") return &o.replay;
    if (name == "--report") return &o.report;
    return nullptr;
}
}  // namespace

const char* UsageText() {
    // The defaults quoted here are typed by hand: the 10 seconds repeat
    // App::kDefaultHeadlessSeconds and 540x960 repeats AppOptions, so a change there needs one
    // here.
    return "usage: quill [options]\n"
           "  --headless          run without window or sound device, as fast as the machine allows\n"
           "  --seconds N         stop after N seconds of game time (headless default: 10)\n"
           "  --seed N            seed the random source\n"
           "  --data-dir DIR      keep the player's data in DIR\n"
           "  --content-dir DIR   read the game's content from DIR (default: ../share/quill/content beside\n"
           "                      the program, else the source tree's content folder)\n"
           "  --bundle-url URL    fetch content packs from URL (its version text at URL/version.txt)\n"
           "  --screenshot FILE   write a PNG of the last frame to FILE\n"
           "  --size WxH          window (or headless screen) size in pixels, 64 to 8192 (default 540x960)\n"
           "  --sandbox NAME      run an engine sandbox: sprites, text, physics, ui, anim, audio\n"
           "  --check             check the run's invariants every game second (money, goods, pools,\n"
           "                      guests, entities); the first broken one ends the run with status 4\n"
           "  --fps               show the frame rate and each frame's logic, physics and render time\n"
           "                      (F3 toggles it), and print their figures at the end\n"
           "  --record FILE       write the session's input to FILE as it is played\n"
           "  --replay FILE       play a recorded session back headless and check its final state digest\n"
           "  --report FILE       write a JSON timeline of the run's economy to FILE at its end\n"
           "  --autoplay          let the built-in bot play (a window's own input is mixed in)\n"
           "  --help              show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions& o = result.options;
    // Starts at index 0, so the list must not hold the program's own name. A repeated option
    // overwrites the earlier one: "--seed 1 --seed 2" gives 2.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits: "--report=a=b.json" is the name "--report" and the value
        // "a=b.json".
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Steps i past the argument it takes, so the loop does not read that value as an option
        // next; an inline value leaves i where it is.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (name == "--headless") {
            o.headless = true;
        } else if (name == "--check") {
            o.check = true;
        } else if (name == "--fps") {
            o.fps = true;
        } else if (name == "--autoplay") {
            o.autoplay = true;
        } else if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--seconds") {
            double seconds = 0;
            if (!value(text) || !ParseSeconds(text, seconds)) {
                result.error = "--seconds needs a number of seconds, 0 or more";
                return result;
            }
            o.seconds = seconds;
        } else if (name == "--seed") {
            uint64_t seed = 0;
            if (!value(text) || !ParseSeed(text, seed)) {
                result.error = "--seed needs a whole number, 0 or more";
                return result;
            }
            o.seed = seed;
        } else if (name == "--size") {
            if (!value(text) || !ParseSize(text, o.width, o.height)) {
                result.error = "--size needs a width and a height in pixels, such as 1280x720 (64 to 8192)";
                return result;
            }
        } else if (std::string* field = TextOption(o, name)) {
            // An empty text means "not given" in AppOptions, so "--report=" is refused instead of
            // silently writing no report.
            if (!value(text) || text.empty()) {
                result.error = name + " needs a value";
                return result;
            }
            *field = text;
        } else {
            result.error = "unknown option '" + args[i] + "'";
            return result;
        }
    }
    return result;
}

}  // namespace quill::app
