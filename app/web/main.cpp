// The browser's entry: mounts the data folder, starts the game once its stored files are in, and
// lets the page's animation frames drive it. The functions below are the page's handle on the
// game (window.quill in the page): its state for the loader and for tests, and the store.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/web/WebApp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/web/BrowserFolder.h"
#include "game/core/BundleConfig.h"
#include "game/core/PlayerData.h"
#include "game/core/PreferenceService.h"
#include "game/scenes/GameplayScene.h"

namespace {
std::unique_ptr<quill::app::WebApp> app;
std::string answer;  // the last text handed to the page, alive until the next call

void Frame() {
    app->Frame();
}

// The JavaScript below is not C++ to the formatter.
// clang-format off
EM_JS(void, quill_page_started, (int ok), {
    if (Module.onGameStarted) Module.onGameStarted(ok != 0);
});
// clang-format on
}  // namespace

extern "C" {

/// The state as one line of JSON (see WebApp::StateJson); "{}" before the game runs.
EMSCRIPTEN_KEEPALIVE const char* quill_web_state() {
    answer = app ? app->StateJson() : std::string("{}");
    return answer.c_str();
}

/// The text stored under `key` in the player's preference store ("" when none).
EMSCRIPTEN_KEEPALIVE const char* quill_web_get_pref(const char* key) {
    answer = app ? quill::PreferenceService::Of(app->GetWorld()).GetString(key, "") : std::string();
    return answer.c_str();
}

/// Stores `value` under `key` and writes the data folder out; 1 once the store kept it.
EMSCRIPTEN_KEEPALIVE int quill_web_set_pref(const char* key, const char* value) {
    if (!app) return 0;
    const bool kept = quill::PreferenceService::Of(app->GetWorld()).SetString(key, value);
    engine::BrowserFolder::Flush();
    return kept ? 1 : 0;
}

/// The player's record as the game holds it now, in the store's format; "" outside the level.
EMSCRIPTEN_KEEPALIVE const char* quill_web_record() {
    const bool inLevel = app && app->GetWorld().ActiveScene().Name() == quill::game::kGameplaySceneName;
    answer = inLevel ? quill::PlayerData::SerializePlayerData() : std::string();
    return answer.c_str();
}

/// Writes the data folder to the page's storage now (the page calls it when it is hidden).
EMSCRIPTEN_KEEPALIVE void quill_web_flush() {
    engine::BrowserFolder::Flush();
}
}

/// The page passes a few of the desktop's options from its address ("?bundle-url=...&seed=7&fps=1"):
/// where content packs come from, the random seed, and the frame-rate readout.
static void ReadOptions(int argc, char** argv) {
    // Seeded every run, as the desktop game is.
    engine::Random::Shared().Seed(quill::app::App::kDefaultSeed);
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--fps") == 0)
            quill::app::WebApp::showFrameStats = std::strcmp(argv[i + 1], "0") != 0;
        if (std::strcmp(argv[i], "--bundle-url") == 0) quill::BundleConfig::SetCommandLineUrl(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0) {
            engine::Random::Shared().Seed(std::strtoull(argv[i + 1], nullptr, 10));
        }
    }
}

int main(int argc, char** argv) {
    ReadOptions(argc, argv);
    engine::BrowserFolder::Mount(quill::app::WebApp::kDataDir, [](bool) {
        app = std::make_unique<quill::app::WebApp>();
        const bool ok = app->Start();
        quill_page_started(ok ? 1 : 0);
        if (!ok) {
            engine::Log::Error("quill: the page has no canvas to draw on");
            app.reset();
            return;
        }
        emscripten_set_main_loop(Frame, 0, false);
    });
    return 0;
}
