#include "engine/core/Log.h"

int main() {
    engine::Log::Info("quill: nothing to run yet");
    return 0;
}
