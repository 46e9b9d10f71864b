/*
 * Logs each reported content error and keeps the first.
 */
#include "game/core/ContentFault.h"

#include "engine/core/Log.h"

namespace quill {

void ContentFault::Report(std::string_view message) {
    engine::Log::Error("The game's content could not be loaded: " + std::string(message));
    // Any() tests for empty text, so an empty message is stored as "unknown error" to register as
    // a fault.
    if (message_.empty()) message_ = message.empty() ? std::string("unknown error") : std::string(message);
}

}  // namespace quill
