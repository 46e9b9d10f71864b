#include "engine/audio/web/WebHaptics.h"

#include <emscripten.h>

namespace engine {

namespace {
// The JavaScript below is not C++ to the formatter.
// clang-format off
EM_JS(int, quill_vibrate, (int ms),
      { return typeof navigator !== 'undefined' && navigator.vibrate && navigator.vibrate(ms) ? 1 : 0; });
// clang-format on
}  // namespace

bool WebHaptics::Deliver(int durationMs, float strength) {
    // A phone's motor has one strength; a faint pulse is shortened instead.
    const int ms = strength >= 1.0f ? durationMs : static_cast<int>(durationMs * (0.5f + strength * 0.5f));
    return quill_vibrate(ms > 0 ? ms : 1) != 0;
}

}  // namespace engine
