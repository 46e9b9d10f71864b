#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/audio/GroupAudioClip.h"
#include "game/audio/HapticPattern.h"

namespace quill {

/// What the game's sounds are made of, read from `<content>/config/audio.json`:
///   "_SoundOneShotList": [{"_Type": "None", "_AudioClipList": []},
///                         {"_Type": "BasicButton", "_AudioClipList": ["click"]}, ...]
///       group n holds the variants of `UISoundType` n, and its "_Type" names that value so that
///       a group out of place is caught; groups after the last value are free (no "_Type" needed);
///   "_SoundBackgroundList": ["music_menu", "music_game"]: entry n is the music of
///       `SoundBackgroundType` n;
///   "_HapticPatterns": [{"_DurationMs": 25, "_Strength": 0.5}, ...]: pattern n of
///       `VibrationManager::Haptic`, at least one.
/// Clip names are those of the engine's synthesized library (`engine::ClipSynth::Names()`).
/// An empty group is allowed and plays nothing (the "None" sound).
struct AudioConfig {
    static constexpr const char* kFileName = "audio.json";

    std::vector<GroupAudioClip> SoundOneShotList_;
    std::vector<std::string> SoundBackgroundList_;
    std::vector<HapticPattern> HapticPatterns_;

    /// Reads and checks `file` into `out` (left alone on error). Every error names the file and
    /// the field ("…/audio.json: field _SoundOneShotList[3]._AudioClipList[0]: …").
    static engine::JsonResult Load(const std::filesystem::path& file, AudioConfig& out);
    /// `config/audio.json` of the content folder (`ContentDir()`).
    static engine::JsonResult LoadShipped(AudioConfig& out);
    /// The name of a `UISoundType` value ("BasicButton"); empty beyond the last value.
    static std::string_view SoundTypeName(int type);
    /// How many `UISoundType` values there are, hence the fewest groups a file may hold.
    static int SoundTypeCount();
};

}  // namespace quill
