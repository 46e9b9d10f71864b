/*
 * Checks that the shipped audio file is complete and that a damaged copy is refused with an error
 * naming the exact place. The fixture holds the shipped text in memory; a test swaps one fragment
 * of it, writes the outcome to a temporary folder and loads that file. Fragments are matched
 * literally, spaces and line breaks included, so reformatting the shipped file can break these
 * tests without any change in the loader.
 */
#include "game/audio/AudioConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/core/ContentDir.h"
#include "tests/game/audio/AudioFixture.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

TEST(AudioConfig, TheShippedFileGivesEverySoundTypeAndMusicAClip) {
    const AudioConfig config = test::LoadShippedAudio();
    // An ASSERT, because the checks below index the list by sound type and would read past its end
    // if a group were absent.
    ASSERT_EQ(static_cast<int>(config.SoundOneShotList_.size()), AudioConfig::SoundTypeCount());
    EXPECT_TRUE(config.SoundOneShotList_[0].IsEmpty()) << "None plays nothing";
    for (int type = 1; type < AudioConfig::SoundTypeCount(); ++type)
        EXPECT_FALSE(config.SoundOneShotList_[static_cast<size_t>(type)].IsEmpty())
            << AudioConfig::SoundTypeName(type);
    EXPECT_EQ(config.SoundBackgroundList_, (std::vector<std::string>{"music_menu", "music_game"}));
    EXPECT_FALSE(config.HapticPatterns_.empty());
}

/// The shipped file's text with one edit, written to a temporary file per case.
class AudioConfigErrors : public ::testing::Test {
  protected:
    // The clock count in the folder name keeps tests that run side by side from writing over each
    // other's file.
    AudioConfigErrors() {
        std::ifstream in(ContentDir() / "config" / AudioConfig::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        shipped = text.str();
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir = fs::temp_directory_path() / ("quill_audio_config_" + std::to_string(stamp));
        fs::create_directories(dir);
    }
    ~AudioConfigErrors() override { fs::remove_all(dir); }

    /// Loads the shipped text with `from` replaced by `to` (which must occur).
    engine::JsonResult LoadEdited(const std::string& from, const std::string& to, AudioConfig& out) {
        std::string text = shipped;
        // Only the first match is replaced, so a fragment that occurs more than once edits its
        // earliest place, and the expected field index must fit that place.
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(file()) << text;
        return AudioConfig::Load(file(), out);
    }
    fs::path file() const { return dir / "audio.json"; }

    std::string shipped;
    fs::path dir;
};

TEST_F(AudioConfigErrors, NameTheFileAndTheFieldAndLeaveTheConfigAlone) {
    struct Case {
        const char* what;
        std::string from, to;
        std::string field;   ///< must appear in the error
        std::string detail;  ///< so must this
    };
    // Starts with the comma that follows the group before it, so cutting this text out still
    // leaves valid JSON and the loader reports the missing group, not a syntax error.
    const std::string lastGroup =
        ",\n    {\"_Type\": \"MoneyMachineWorkingSound\", \"_AudioClipList\": [\"coin\"]}";
    // The numbers in the expected fields are array positions counted from 0. For example, adding
    // "plop" after "pop" in group 3 makes it clip 1 of that group, hence
    // _SoundOneShotList[3]._AudioClipList[1].
    const Case cases[] = {
        {"unknown clip", "[\"pop\"]", "[\"pop\", \"plop\"]", "field _SoundOneShotList[3]._AudioClipList[1]",
         "\"plop\" is not a clip"},
        {"empty clip name", "[\"chime\"]", "[\"\"]", "field _SoundOneShotList[5]._AudioClipList[0]",
         "missing"},
        {"missing group", lastGroup, "", "field _SoundOneShotList:", "missing MoneyMachineWorkingSound"},
        {"no groups at all", "\"_SoundOneShotList\"", "\"_Renamed\"",
         "field _SoundOneShotList:", "missing None, BasicButton"},
        {"group out of place", "\"_Type\": \"CloseButton\"", "\"_Type\": \"PopSound\"",
         "field _SoundOneShotList[2]._Type", "group of CloseButton"},
        {"unknown music", "\"music_game\"]", "\"music_fast\"]", "field _SoundBackgroundList[1]",
         "\"music_fast\" is not a clip"},
        {"missing music", ", \"music_game\"]", "]", "field _SoundBackgroundList:", "missing MainGamePlay"},
        {"wrong kind", "[\"click\"]", "\"click\"", "field _SoundOneShotList[1]._AudioClipList",
         "expected array"},
        {"bad pulse", "\"_Strength\": 0.6", "\"_Strength\": 1.5", "field _HapticPatterns[1]._Strength",
         "at most 1"},
        {"no pulse", "\"_DurationMs\": 20", "\"_DurationMs\": 0", "field _HapticPatterns[0]._DurationMs",
         "0 is out of range (1 to 10000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioConfig config;
        // A marker that is not in the shipped file; finding it unchanged after the load shows that
        // a failed load wrote nothing to the music list.
        config.SoundBackgroundList_ = {"kept"};
        const engine::JsonResult result = LoadEdited(c.from, c.to, config);
        ASSERT_FALSE(result.ok);
        EXPECT_NE(result.error.find(file().string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.field), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.detail), std::string::npos) << result.error;
        EXPECT_EQ(config.SoundBackgroundList_, std::vector<std::string>{"kept"});
    }
}

TEST_F(AudioConfigErrors, GroupsAfterTheLastSoundTypeNeedNoName) {
    AudioConfig config;
    // The new group goes in right behind the last named one and has no _Type, so it lands at index
    // SoundTypeCount(), one past the last sound type.
    const std::string last = "[\"coin\"]}";
    const engine::JsonResult result =
        LoadEdited(last, last + ",\n    {\"_AudioClipList\": [\"hum\", \"pop\"]}", config);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(static_cast<int>(config.SoundOneShotList_.size()), AudioConfig::SoundTypeCount() + 1);
    EXPECT_EQ(config.SoundOneShotList_.back().AudioClipList_, (std::vector<std::string>{"hum", "pop"}));
}

}  // namespace
}  // namespace quill
