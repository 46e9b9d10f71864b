#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputFrame.h"
#include "engine/storage/PreferenceBackend.h"

namespace engine {

/// The session a recording was made in: what a replay needs to start the same game again.
struct InputRecordingHeader {
    /// The shared random source's seed.
    uint64_t seed = 0;
    /// Screen size in pixels at the first frame.
    int width = 0;
    int height = 0;
    /// Identity of the content the game ran on (a hash the app computes); a replay on other
    /// content would not play the same game.
    uint64_t contentId = 0;
    /// Keys the recording's masks know (`Key::Count` when it was made).
    uint32_t keyCount = static_cast<uint32_t>(Key::Count);
    /// The preference store as the run found it (the player's record among it), in key order.
    std::vector<std::pair<std::string, PreferenceValue>> preferences;

    bool operator==(const InputRecordingHeader&) const = default;
};

/// The bytes of an input recording, written front to back so that a recorder can stream it:
///   "QUILLINP", a version byte, the header, then one tagged record per frame, then an end record
///   (0xFF, the number of frames, the final state digest).
/// A frame's tag says which parts differ from the frame before (frame time, key masks, stick,
/// focus, screen size) and whether pointer events follow, so a frame where nothing changed is one
/// byte. Numbers are little-endian; counts and masks are base-128 varints; floats are raw bits, so
/// a replay gets back exactly the values that were recorded.
class InputRecordingFormat {
  public:
    static constexpr char kMagic[8] = {'Q', 'U', 'I', 'L', 'L', 'I', 'N', 'P'};
    static constexpr uint8_t kVersion = 1;

    // Tag bits of a frame record.
    static constexpr uint8_t kTagDt = 1;
    static constexpr uint8_t kTagPointers = 2;
    static constexpr uint8_t kTagKeys = 4;
    static constexpr uint8_t kTagStick = 8;
    static constexpr uint8_t kTagFocus = 16;
    static constexpr uint8_t kTagScreen = 32;
    static constexpr uint8_t kTagEnd = 0xFF;

    // Limits a reader holds a file to, far past anything a session produces.
    static constexpr uint64_t kMaxPointersPerFrame = 256;
    static constexpr uint64_t kMaxPreferences = 100000;
    static constexpr uint64_t kMaxTextBytes = 16u << 20;
    /// Longest frame in seconds (a window's frames are cut at a quarter of a second).
    static constexpr float kMaxFrameSeconds = 1.0f;
    static constexpr int kMaxScreenPixels = 16384;

    static void AppendHeader(std::string& out, const InputRecordingHeader& header);
    /// `previous` is the frame recorded before (a default `InputFrame` before the first).
    static void AppendFrame(std::string& out, const InputFrame& previous, const InputFrame& frame);
    static void AppendEnd(std::string& out, uint64_t frames, uint64_t digest);

    static void AppendVarint(std::string& out, uint64_t value);
    static void AppendFixed64(std::string& out, uint64_t value);
    static void AppendFloat(std::string& out, float value);
    static void AppendText(std::string& out, const std::string& text);
};

}  // namespace engine
