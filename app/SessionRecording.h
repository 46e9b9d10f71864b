#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Vec2.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/storage/Preferences.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace quill::app {

/// `--record` and `--replay` for one run of the app. A replay takes the run's seed, screen size and
/// starting preference store from the recording, plays headless with the recorded frame times
/// and input, and at the end compares its state digest with the one the recording ended with.
class SessionRecording {
  public:
    /// Exit status when the recording cannot be read or written, is damaged or cut off, or was
    /// made on other content.
    static constexpr int kFileStatus = 5;
    /// Exit status of a replay that ended with another state digest than the recording.
    static constexpr int kDivergedStatus = 6;

    /// For `--replay`: reads and checks the file and makes `options` the recording's (seed, screen
    /// size, headless). 0, or `kFileStatus` after an error line.
    int LoadReplay(AppOptions& options);
    /// For `--replay`: 0 when `contentId` is the content the recording was made on, else
    /// `kFileStatus` after an error line.
    int CheckContent(uint64_t contentId) const;
    /// The store a replay plays on: the recording's, in memory, so the player's own is not touched.
    engine::Preferences ReplayPreferences() const;
    /// For `--record`: creates `file` and writes the session's start. 0, or `kFileStatus`.
    int StartRecording(const std::string& file, uint64_t seed, engine::Vec2 screen, uint64_t contentId,
                       const engine::Preferences& prefs);

    bool IsReplaying() const { return replaying_; }
    bool IsRecording() const { return recorder_.IsOpen(); }
    /// Every recorded frame has been played.
    bool ReplayDone() const { return replay_.Done(); }
    uint64_t ReplayFramesLeft() const { return replay_.FrameCount() - replay_.Played(); }

    /// Just before a tick. A replay sets `input` to the recorded frame, `screen` to its screen size
    /// and returns its frame time; a recording records the frame as `input` holds it. Otherwise it
    /// returns `dt` unchanged.
    float BeforeTick(engine::Input& input, float dt, engine::Vec2& screen);
    /// At the run's end: prints the state digest when `print` (always when recording or
    /// replaying), ends the recording with it, and checks a replay's against the recording's.
    /// 0, or the exit status of a failure.
    int Finish(const engine::World& world, bool print);

  private:
    engine::InputRecorder recorder_;
    engine::InputReplay replay_;
    std::string replayFile_;
    bool replaying_ = false;
};

}  // namespace quill::app
