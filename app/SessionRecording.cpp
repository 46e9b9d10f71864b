/*
 * Carries a recording or a replay through a run, from the file's header to the closing state
 * digest. LoadReplay or StartRecording comes first, BeforeTick then feeds or captures one frame
 * per tick, and Finish compares or stores the digest of the final world. Failures are logged here
 * and handed back as an exit status, with 0 for success.
 */
#include "app/SessionRecording.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/diagnostics/StateDigest.h"

namespace quill::app {

int SessionRecording::LoadReplay(AppOptions& options) {
    std::string error;
    if (!replay_.Load(options.replay, error)) {
        engine::Log::Error("quill: cannot replay " + error);
        return kFileStatus;
    }
    const engine::InputRecordingHeader& header = replay_.Header();
    // Only a higher key count is refused; a recording that knows fewer keys than this build still
    // plays.
    if (header.keyCount > static_cast<uint32_t>(engine::Key::Count)) {
        engine::Log::Error(engine::Format("quill: cannot replay {0}: it knows {1} keys, this build {2}",
                                          options.replay, header.keyCount,
                                          static_cast<int>(engine::Key::Count)));
        return kFileStatus;
    }
    replayFile_ = options.replay;
    // Set only after both checks have passed, so a failed load leaves the options as they were and
    // IsReplaying() false.
    replaying_ = true;
    options.headless = true;
    options.seed = header.seed;
    options.width = header.width;
    options.height = header.height;
    engine::Log::Info(engine::Format("quill: replaying {0}: {1} frames, seed {2}, screen {3}x{4}",
                                     options.replay, replay_.FrameCount(), header.seed, header.width,
                                     header.height));
    return 0;
}

int SessionRecording::CheckContent(uint64_t contentId) const {
    // Without a replay there is nothing to compare, so any content passes.
    if (!replaying_ || contentId == replay_.Header().contentId) return 0;
    engine::Log::Error(engine::Format(
        "quill: cannot replay {0}: it was recorded on other content (content {1}, here {2})", replayFile_,
        StateDigest::Hex(replay_.Header().contentId), StateDigest::Hex(contentId)));
    return kFileStatus;
}

engine::Preferences SessionRecording::ReplayPreferences() const {
    engine::Preferences prefs = engine::Preferences::InMemory();
    prefs.SetEntries(replay_.Header().preferences);
    return prefs;
}

int SessionRecording::StartRecording(const std::string& file, uint64_t seed, engine::Vec2 screen,
                                     uint64_t contentId, const engine::Preferences& prefs) {
    engine::InputRecordingHeader header;
    header.seed = seed;
    // The cast drops a fraction: a width of 1080.5 goes into the header as 1080.
    header.width = static_cast<int>(screen.x);
    header.height = static_cast<int>(screen.y);
    header.contentId = contentId;
    header.preferences = prefs.Entries();
    std::string error;
    if (!recorder_.Open(file, header, error)) {
        engine::Log::Error("quill: cannot record: " + error);
        return kFileStatus;
    }
    engine::Log::Info("quill: recording the input to " + file);
    return 0;
}

float SessionRecording::BeforeTick(engine::Input& input, float dt, engine::Vec2& screen) {
    if (replaying_) {
        engine::InputFrame frame;
        // When no further frame comes, the input, frame time and screen stay as the caller passed
        // them.
        if (replay_.Next(frame)) {
            frame.ApplyTo(input);
            dt = frame.dt;
            screen = frame.screen;
        }
    }
    // This comes after the replayed frame is applied, so recording during a replay captures the
    // replayed input and frame time instead of the caller's.
    recorder_.Record(input, dt, screen);
    return dt;
}

int SessionRecording::Finish(const engine::World& world, bool print) {
    // Taken once, so the recording is closed with the same value that the replay check below uses.
    const uint64_t digest = StateDigest::Of(world);
    if (print || replaying_ || IsRecording()) engine::Log::Info("quill: " + StateDigest::Line(world));
    int status = 0;
    if (IsRecording()) {
        std::string error;
        if (recorder_.Finish(digest, error)) {
            engine::Log::Info(engine::Format("quill: recorded {0} frames", recorder_.Frames()));
        } else {
            engine::Log::Error("quill: the recording is incomplete: " + error);
            status = kFileStatus;
        }
    }
    if (replaying_ && digest != replay_.RecordedDigest()) {
        engine::Log::Error(
            engine::Format("quill: the replay ended with state digest {0}; the recording ended with {1}",
                           StateDigest::Hex(digest), StateDigest::Hex(replay_.RecordedDigest())));
        // This replaces a file failure from above: when the recording is incomplete and the replay
        // diverged too, the run returns 6, not 5.
        status = kDivergedStatus;
    } else if (replaying_) {
        engine::Log::Info("quill: the replay ended with the recorded state digest");
    }
    return status;
}

}  // namespace quill::app
