/*
 * Loads the audio settings from JSON and accepts them only when they are complete and name known
 * clips. `Load` parses into `AudioFile`, a private mirror of the file that still carries each
 * group's type name, then checks effects, music and haptics in that order and returns the first
 * failure. Only after the last check are the lists moved into a fresh `AudioConfig` that replaces
 * the caller's. The name tables are indexed by enum value and serve the checks, the error texts
 * and the public name lookup alike.
 */
#include "game/audio/AudioConfig.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/ClipSynth.h"
#include "engine/core/StringFormat.h"
#include "game/core/ContentDir.h"
#include "game/core/GameEnum.h"

namespace quill {

namespace fs = std::filesystem;
using engine::JsonResult;

namespace {

// A name's position is its enum value, so this order has to follow `UISoundType`. The assertion
// below compares the length only, so two swapped names still compile and would then reject files
// whose groups are in enum order.
constexpr std::string_view kSoundTypeNames[] = {
    "None",
    "BasicButton",
    "CloseButton",
    "PopSound",
    "CollectSound",
    "UpgradeSound",
    "RewardSound",
    "NotiSound",
    "SpawnOnSound",
    "ChefWalk",
    "ChefJump",
    "EnemySound",
    "TreeDestroySound",
    "MachineWorkingSound",
    "MoneyMachineWorkingSound",
};
static_assert(std::size(kSoundTypeNames) ==
                  static_cast<size_t>(GameEnum::UISoundType::MoneyMachineWorkingSound) + 1,
              "one name per UISoundType value");

constexpr std::string_view kBackgroundNames[] = {"MainMenu", "MainGamePlay"};
static_assert(std::size(kBackgroundNames) ==
                  static_cast<size_t>(GameEnum::SoundBackgroundType::MainGamePlay) + 1,
              "one name per SoundBackgroundType value");

/// A group on disk: the clips plus the name of the sound it stands for.
struct SoundGroupFile {
    // Used only to check that the group sits at the right index. `Load` drops it when it builds
    // the `GroupAudioClip`, because from then on the position alone identifies the sound.
    std::string Type_;
    std::vector<std::string> AudioClipList_;

    template <class V>
    void Fields(V& v) {
        v("_Type", Type_);
        v("_AudioClipList", AudioClipList_);
    }
};

struct AudioFile {
    std::vector<SoundGroupFile> SoundOneShotList_;
    std::vector<std::string> SoundBackgroundList_;
    std::vector<HapticPattern> HapticPatterns_;

    template <class V>
    void Fields(V& v) {
        v("_SoundOneShotList", SoundOneShotList_);
        v("_SoundBackgroundList", SoundBackgroundList_);
        v("_HapticPatterns", HapticPatterns_);
    }
};

// Builds the failed result the checks return. A default `{}` is their success value, which is why
// callers can test `!r` and pass the result straight up.
JsonResult Fail(const fs::path& file, std::string_view field, std::string_view message) {
    return {false, file.string() + ": field " + std::string(field) + ": " + std::string(message)};
}

// Builds the path of a list entry for error messages: list "_SoundOneShotList", index 3 and member
// "_Type" give "_SoundOneShotList[3]._Type". Without a member the text ends at the bracket, as for
// a music entry.
std::string Indexed(std::string_view list, size_t index, std::string_view member = {}) {
    std::string text = engine::Format("{0}[{1}]", list, index);
    if (!member.empty()) text += "." + std::string(member);
    return text;
}

/// The names from `names[have]` on, comma separated: what a too-short list lacks.
template <size_t N>
std::string Missing(const std::string_view (&names)[N], size_t have) {
    std::string text;
    // With 13 of the 15 sound groups present, this yields "MachineWorkingSound,
    // MoneyMachineWorkingSound". Once `have` reaches N the loop does not run and the text is
    // empty, so callers ask only for lists that are too short.
    for (size_t i = have; i < N; ++i) text += (text.empty() ? "" : ", ") + std::string(names[i]);
    return text;
}

// Accepts a clip only if the synthesized library has exactly that name. The error lists the whole
// library, so whoever edits the content can choose a valid name from the message. An empty name
// inside a list is an error, unlike an empty list, which never gets here.
JsonResult CheckClip(const fs::path& file, const std::string& field, const std::string& clip) {
    if (clip.empty()) return Fail(file, field, "missing clip name");
    const std::vector<std::string>& known = engine::ClipSynth::Names();
    if (std::find(known.begin(), known.end(), clip) != known.end()) return {};
    std::string list;
    for (const std::string& name : known) list += (list.empty() ? "" : ", ") + name;
    return Fail(file, field, "\"" + clip + "\" is not a clip of the audio library (" + list + ")");
}

JsonResult CheckOneShots(const fs::path& file, const std::vector<SoundGroupFile>& groups) {
    const char* kField = "_SoundOneShotList";
    // Checking the length first gives one message with all the absent groups, and guarantees that
    // each enum value has an entry to compare in the loop.
    if (groups.size() < std::size(kSoundTypeNames)) {
        return Fail(file, kField,
                    engine::Format("needs a group for every UISoundType; missing {0}",
                                   Missing(kSoundTypeNames, groups.size())));
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        // The index test keeps the name lookup inside the table. Groups past the last enum value
        // skip the name check, but their clips are still checked below: in a file of 16 groups,
        // group 15 may have any type or none.
        if (i < std::size(kSoundTypeNames) && groups[i].Type_ != kSoundTypeNames[i]) {
            const std::string found = groups[i].Type_.empty() ? "missing" : "\"" + groups[i].Type_ + "\"";
            return Fail(file, Indexed(kField, i, "_Type"),
                        found + ", but this entry is the group of " + std::string(kSoundTypeNames[i]));
        }
        const std::vector<std::string>& clips = groups[i].AudioClipList_;
        for (size_t c = 0; c < clips.size(); ++c) {
            // The clip index comes after the member name, giving for example
            // "_SoundOneShotList[3]._AudioClipList[0]".
            const std::string field = Indexed(kField, i, "_AudioClipList") + engine::Format("[{0}]", c);
            if (JsonResult r = CheckClip(file, field, clips[c]); !r) return r;
        }
    }
    return {};
}

JsonResult CheckBackgrounds(const fs::path& file, const std::vector<std::string>& music) {
    const char* kField = "_SoundBackgroundList";
    if (music.size() < std::size(kBackgroundNames)) {
        return Fail(file, kField,
                    "needs the music of every SoundBackgroundType; missing " +
                        Missing(kBackgroundNames, music.size()));
    }
    // Runs over the whole list rather than just the named backgrounds, so a surplus entry with an
    // unknown clip also fails the load.
    for (size_t i = 0; i < music.size(); ++i) {
        if (JsonResult r = CheckClip(file, Indexed(kField, i), music[i]); !r) return r;
    }
    return {};
}

JsonResult CheckHaptics(const fs::path& file, const std::vector<HapticPattern>& patterns) {
    const char* kField = "_HapticPatterns";
    if (patterns.empty()) return Fail(file, kField, "needs at least one pattern");
    // A pattern's fields are given: their defaults are out of range, so a missing one is an error.
    for (size_t i = 0; i < patterns.size(); ++i) {
        if (!HapticPattern::kDurationMs.Contains(patterns[i].DurationMs_))
            return Fail(file, Indexed(kField, i, "_DurationMs"), "missing");
        if (!HapticPattern::kStrength.Contains(patterns[i].Strength_))
            return Fail(file, Indexed(kField, i, "_Strength"), "missing");
    }
    return {};
}

}  // namespace

JsonResult AudioConfig::Load(const fs::path& file, AudioConfig& out) {
    AudioFile read;
    if (JsonResult r = engine::Json::ReadFile(file, read); !r) return r;
    if (JsonResult r = CheckOneShots(file, read.SoundOneShotList_); !r) return r;
    if (JsonResult r = CheckBackgrounds(file, read.SoundBackgroundList_); !r) return r;
    if (JsonResult r = CheckHaptics(file, read.HapticPatterns_); !r) return r;

    // Assembled apart from `out`, so that the early returns above leave the caller's settings as
    // they were.
    AudioConfig config;
    // The loop variable is a non-const reference so that each clip list can be moved out of
    // `read`, which is not used for anything else afterwards. File order is kept, since the index
    // is the sound type.
    for (SoundGroupFile& group : read.SoundOneShotList_)
        config.SoundOneShotList_.push_back(GroupAudioClip{std::move(group.AudioClipList_)});
    config.SoundBackgroundList_ = std::move(read.SoundBackgroundList_);
    config.HapticPatterns_ = std::move(read.HapticPatterns_);
    out = std::move(config);
    return {};
}

JsonResult AudioConfig::LoadShipped(AudioConfig& out) {
    return Load(ContentDir() / "config" / kFileName, out);
}

std::string_view AudioConfig::SoundTypeName(int type) {
    // Tested before indexing because callers pass a plain int: -1 and 15 both give an empty view.
    // A name that is returned points into the static table, so it stays valid for the life of the
    // program.
    if (type < 0 || type >= SoundTypeCount()) return {};
    return kSoundTypeNames[type];
}

int AudioConfig::SoundTypeCount() {
    return static_cast<int>(std::size(kSoundTypeNames));
}

}  // namespace quill
