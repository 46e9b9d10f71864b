#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"
#include "engine/storage/Json.h"

namespace quill {

/// The chef's sword as a designer tunes it, a content asset (content/config/weapon.json):
///   "_ShowQuaternion": [0, 0, -90]   the local rotation when shown, as Euler angles in degrees;
///   "_HideQuaternion": [0, 0, -180]  the same when hidden;
///   "_ShowScale": [1, 1, 1]          the local scale when shown (hidden is zero);
///   "_WeaponClip": ["sword_idle", "sword_light", "sword_heavy"]
///                                    the loop clips by `WeaponSoundType`, names of the engine's
///                                    synthesized library (`engine::ClipSynth::Names()`).
/// The show and hide animations turn about the screen normal by the angle between the two poses,
/// forward when showing and back when hiding, so the shown pose should be the hidden one turned
/// counter-clockwise by at most 180 degrees. The defaults are what the game falls back on when
/// the file cannot be read.
struct WeaponConfig {
    engine::Quat ShowQuaternion_ = engine::Quat::FromZ(-90);
    engine::Quat HideQuaternion_ = engine::Quat::FromZ(-180);
    engine::Vec3 ShowScale_{1, 1, 1};
    std::array<std::string, 3> WeaponClip_{"sword_idle", "sword_light", "sword_heavy"};

    /// The shipped file: `ContentDir()` / config / weapon.json.
    static std::filesystem::path DefaultFile();
    /// Reads and checks `file` into `out` (left alone on error). Every key must be present; the
    /// poses and the scale need three finite numbers each, and the clips one known clip name per
    /// sound kind. The error names the file and the field.
    static engine::JsonResult Load(const std::filesystem::path& file, WeaponConfig& out);
};

}  // namespace quill
