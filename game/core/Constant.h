#pragma once

namespace quill {

/// Keys of the preference store. The values are part of the save format: never rename one.
class Constant {
  public:
    /// Text: the player's record as JSON, written only once the tutorial has ended.
    static constexpr const char* Pre_PlayerData = "PlayerData";
    /// Kept for the save format; nothing reads or writes it.
    static constexpr const char* Pre_SettingData = "SettingData";
    /// Integer: version of the remote asset bundles last stored; -1 when absent.
    static constexpr const char* Pre_AssetBundleVersion = "AssetBundleVersion";
    /// Integers 0 or 1 (1 = muted); 0 when absent.
    static constexpr const char* Pre_SoundOneShotMute = "SoundOneShotMute";
    static constexpr const char* Pre_SoundBackgroundMute = "SoundBackgroundMute";
    static constexpr const char* Pre_VibrationMute = "VibrationMute";
    /// Integer: language id; -1 when absent.
    static constexpr const char* Pre_Localization = "Localization";
    /// Texts: stored records the game could not use as they were, kept so that nothing is lost,
    /// each under a key of its own: this prefix, ".", the time it was kept as "yyyyMMddHHmmss",
    /// and ".2", ".3", ... for more than one in a second. Earlier builds kept one record under
    /// the prefix itself; that key is left as it is.
    static constexpr const char* Pre_PlayerDataCorrupt = "PlayerData.corrupt";
    /// Text: the skill tree's JSON (skill points, unlocked skills, monsters toward the next point).
    static constexpr const char* Pre_SkillTreeSaveData = "SkillTreeSaveData";
    /// Text: a stored skill tree the game could not read, kept so that nothing is lost.
    static constexpr const char* Pre_SkillTreeSaveDataCorrupt = "SkillTreeSaveData.corrupt";
};

}  // namespace quill
