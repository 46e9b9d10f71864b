/*
 * Keeps one list of reset functions, which singletons join when first built, and runs them in that
 * order.
 */
#include "game/core/Singleton.h"

#include <vector>

namespace quill::detail {

namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void RegisterSingletonReset(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetSingletons() {
    for (void (*reset)() : Resets()) reset();
}

}  // namespace quill::detail
