#pragma once

#include "engine/audio/Haptics.h"

namespace engine {

/// Vibration in the browser build: the page's vibration call where the phone offers one (most
/// Android browsers); elsewhere pulses are kept in the history and felt nowhere.
class WebHaptics : public Haptics {
  protected:
    bool Deliver(int durationMs, float strength) override;
};

}  // namespace engine
