#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quill::app {

/// What the command line asks of a run of `quill`.
struct AppOptions {
    bool headless = false;
    /// Stop after this many seconds of game time; a headless run without it stops after 10.
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::string dataDir;     ///< Empty: the platform's per-user data folder.
    std::string contentDir;  ///< Empty: the content folder chosen at build time.
    std::string screenshot;  ///< PNG written at the end of the run; empty: none.
    std::string bundleUrl;   ///< Content packs' address; empty: content/config/bundles.json's.
    std::string sandbox;     ///< A sandbox scene to run instead of the game; empty: the game.
    std::string record;      ///< Input recording written as the run plays; empty: none.
    /// Input recording played back headless (its seed, screen and frame times); empty: none.
    std::string replay;
    std::string report;  ///< JSON timeline of the run's economy written at its end; empty: none.
    /// Window size in pixels (and the size of a headless run's screen and screenshot).
    int width = 540;
    int height = 960;
    bool help = false;
    /// Check the run's invariants once per game second; the first broken one ends the run.
    bool check = false;
    /// Show the frame-rate readout from the start and print the frame figures at the end.
    bool fps = false;
    /// The player-like bot plays the game (through the same input a person uses).
    bool autoplay = false;
    /// Install the fatal-signal reporter (the program does; tests running the app in-process not).
    bool crashReports = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  ///< Empty when the command line was understood.
};

/// Parses `quill [--headless] [--seconds N] [--seed N] [--data-dir DIR] [--content-dir DIR]
/// [--bundle-url URL] [--screenshot FILE] [--size WxH] [--sandbox NAME] [--check] [--fps]
/// [--record FILE] [--replay FILE] [--report FILE] [--autoplay] [--help]`. Both "--name value" and
/// "--name=value" are accepted.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace quill::app
