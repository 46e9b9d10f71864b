/*
 * Reads the sword's tuning from JSON in two stages. `Load` first fills a `WeaponFile` with the raw
 * lists, then checks them in a fixed order and returns the first error it meets. Only after the
 * checks have passed does it turn the Euler triples into quaternions and copy the result out, so
 * the conversions can index the lists without testing their lengths.
 */
#include "game/combat/WeaponConfig.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/core/StringFormat.h"
#include "game/core/ContentDir.h"

namespace quill {

namespace fs = std::filesystem;
using engine::JsonResult;

namespace {

/// The file as written; vectors so that a wrong length can be told apart from a missing key.
struct WeaponFile {
    std::vector<float> ShowQuaternion_;
    std::vector<float> HideQuaternion_;
    std::vector<float> ShowScale_;
    std::vector<std::string> WeaponClip_;

    // These keys must stay spelled as in `Load` and `CheckClips`, or an error would name a field
    // that is not in the file.
    template <class V>
    void Fields(V& v) {
        v("_ShowQuaternion", ShowQuaternion_);
        v("_HideQuaternion", HideQuaternion_);
        v("_ShowScale", ShowScale_);
        v("_WeaponClip", WeaponClip_);
    }
};

// The message reads, for example, `weapon.json: field _ShowScale: numbers must be finite`, with
// the path as it was passed in.
JsonResult Fail(const fs::path& file, std::string_view field, std::string_view message) {
    return {false, file.string() + ": field " + std::string(field) + ": " + std::string(message)};
}

JsonResult CheckTriple(const fs::path& file, std::string_view field, const std::vector<float>& values) {
    if (values.size() != 3) {
        return Fail(file, field, engine::Format("needs three numbers (x, y, z), got {0}", values.size()));
    }
    for (const float v : values) {
        if (!std::isfinite(v)) return Fail(file, field, "numbers must be finite");
    }
    return {};
}

JsonResult CheckClips(const fs::path& file, const std::vector<std::string>& clips) {
    constexpr std::string_view kField = "_WeaponClip";
    if (clips.size() != 3) {
        return Fail(file, kField,
                    engine::Format("needs one clip per sound kind (Idle, LightAttack, HeavyAttack), got {0}",
                                   clips.size()));
    }
    const std::vector<std::string>& known = engine::ClipSynth::Names();
    // Stops at the first unknown name and reports its zero-based index: a bad second clip gives
    // `_WeaponClip[1]`.
    for (size_t i = 0; i < clips.size(); ++i) {
        if (std::find(known.begin(), known.end(), clips[i]) != known.end()) continue;
        return Fail(file, engine::Format("{0}[{1}]", kField, i),
                    "\"" + clips[i] + "\" is not a clip of the audio library");
    }
    return {};
}

// Needs at least three elements; `CheckTriple` has made sure of that.
engine::Vec3 ToVec3(const std::vector<float>& v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

fs::path WeaponConfig::DefaultFile() {
    return ContentDir() / "config" / "weapon.json";
}

JsonResult WeaponConfig::Load(const fs::path& file, WeaponConfig& out) {
    WeaponFile read;
    if (JsonResult r = engine::Json::ReadFile(file, read); !r) return r;
    if (JsonResult r = CheckTriple(file, "_ShowQuaternion", read.ShowQuaternion_); !r) return r;
    if (JsonResult r = CheckTriple(file, "_HideQuaternion", read.HideQuaternion_); !r) return r;
    if (JsonResult r = CheckTriple(file, "_ShowScale", read.ShowScale_); !r) return r;
    if (JsonResult r = CheckClips(file, read.WeaponClip_); !r) return r;

    // Filled separately and assigned to `out` at the end, so the early returns above leave the
    // caller's values usable as a fallback.
    WeaponConfig config;
    config.ShowQuaternion_ = engine::Quat::Euler(ToVec3(read.ShowQuaternion_));
    config.HideQuaternion_ = engine::Quat::Euler(ToVec3(read.HideQuaternion_));
    config.ShowScale_ = ToVec3(read.ShowScale_);
    for (size_t i = 0; i < config.WeaponClip_.size(); ++i) config.WeaponClip_[i] = read.WeaponClip_[i];
    out = config;
    return {};
}

}  // namespace quill
