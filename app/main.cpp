/*
 * Turns the command line into one run of the app, whose result becomes the exit status; a parse
 * error gives 2 and help gives 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const quill::app::ParseResult parsed = quill::app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quill: %s\n%s", parsed.error.c_str(), quill::app::UsageText());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(quill::app::UsageText(), stdout);
        return 0;
    }
    // A copy, because the parse result is const and crash reports are switched on here.
    quill::app::AppOptions options = parsed.options;
    options.crashReports = true;
    quill::app::App app(options);
    return app.Run();
}
