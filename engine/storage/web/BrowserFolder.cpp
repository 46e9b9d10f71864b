/*
 * Keeps a folder in IndexedDB through JavaScript that drives Emscripten's IDBFS. Mounting loads
 * the stored files and reports back through an exported C function, which records whether the
 * folder is kept and runs the waiting callback. That record then decides whether a flush does
 * anything.
 */
#include "engine/storage/web/BrowserFolder.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::function<void(bool)> pendingReady;
bool persistent = false;

// The JavaScript below is not C++ to the formatter.
// clang-format off
EM_JS(void, quill_folder_mount, (const char* path), {
    const folder = UTF8ToString(path);
    const done = (ok) => Module._quill_folder_mounted(ok ? 1 : 0);
    try {
        FS.mkdirTree(folder);
        if (typeof indexedDB === 'undefined') throw new Error('no IndexedDB');
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, (error) => done(!error));
    } catch (error) {
        console.warn('quill: the data folder is not kept: ' + error);
        done(false);
    }
});

// One flush at a time; one asked for meanwhile runs when the current one ends.
EM_JS(void, quill_folder_flush, (), {
    const sync = Module.quillSync || (Module.quillSync = {running : false, again : false});
    if (sync.running) {
        // Further requests during one flush collapse into a single rerun, which picks up changes
        // the running flush may have missed.
        sync.again = true;
        return;
    }
    const run = () => {
        sync.running = true;
        sync.again = false;
        FS.syncfs(false, (error) => {
            if (error) console.warn('quill: cannot keep the data folder: ' + error);
            sync.running = false;
            sync.flushes = (sync.flushes || 0) + 1;
            if (sync.again) run();
        });
    };
    run();
});
// clang-format on
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void quill_folder_mounted(int ok) {
    persistent = ok != 0;
    if (!persistent) Log::Warning("Storage: this browser keeps nothing; progress lasts the session only");
    if (auto ready = std::exchange(pendingReady, nullptr)) ready(persistent);
}

void BrowserFolder::Mount(const std::filesystem::path& folder, std::function<void(bool)> ready) {
    // Stored before the JavaScript runs, because a failed mount reports back inside that very
    // call.
    pendingReady = std::move(ready);
    quill_folder_mount(folder.c_str());
}

void BrowserFolder::Flush() {
    // Until the stored files are in, a flush would sync the still empty folder over them.
    if (persistent) quill_folder_flush();
}

bool BrowserFolder::IsPersistent() {
    return persistent;
}

}  // namespace engine
