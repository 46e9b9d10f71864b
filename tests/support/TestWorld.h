#pragma once

#include "engine/core/World.h"

namespace quill::test {

/// A headless world ticked with a fixed frame time (70 frames per second, the game's target), so
/// every timed behaviour is simulated and deterministic.
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 70.0f;

    engine::World& operator*() { return world_; }
    engine::World* operator->() { return &world_; }
    engine::World& Get() { return world_; }

    /// Runs `frames` frames of `frameSeconds` each.
    void Tick(int frames = 1, float frameSeconds = kFrame) {
        for (int i = 0; i < frames; ++i) world_.Tick(frameSeconds);
    }
    /// Runs whole frames until at least `seconds` of real time have passed; returns the frames run.
    int TickSeconds(double seconds, float frameSeconds = kFrame) {
        int frames = 0;
        const double end = world_.GetTime().UnscaledTime() + seconds - 1e-9;
        while (world_.GetTime().UnscaledTime() < end) {
            world_.Tick(frameSeconds);
            ++frames;
        }
        return frames;
    }
    /// Runs frames until `done()` holds or `maxFrames` have run; true if it came to hold.
    template <typename Pred>
    bool TickUntil(Pred done, int maxFrames = 10000, float frameSeconds = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world_.Tick(frameSeconds);
        }
        return done();
    }

private:
    engine::World world_;
};

}  // namespace quill::test
