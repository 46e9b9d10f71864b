#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/SessionRecording.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecordingFormat.h"
#include "engine/input/InputReplay.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "game/combat/EnemyZone.h"
#include "game/core/ContentDir.h"
#include "game/core/PlayerData.h"
#include "game/diagnostics/RunReport.h"
#include "game/factory/ChefController.h"
#include "game/factory/FactoryRunState.h"
#include "tests/support/TempPath.h"

// A session recorded through the app plays back to the same state; the digest notices a change
// of seed; a damaged recording is refused with its own exit status.

namespace quill::app {
namespace {

namespace fs = std::filesystem;

/// Steers the chef with the arrow keys into the first farm zone and round it, on a course that
/// depends only on the game time, so the monsters there are fought (crits, drops: the random
/// source at work).
void Wander(engine::World& world) {
    ChefController* chef = world.FindFirst<ChefController>();
    if (!chef) return;
    const EnemyZone* zone = nullptr;
    for (EnemyZone* z : world.FindAll<EnemyZone>()) {
        if (z->Id() == 1) zone = z;
    }
    if (!zone) return;
    engine::Vec3 target = zone->GetTransform().Position();
    if (const auto* box = zone->GetEntity().GetComponent<engine::BoxCollider>()) {
        target += engine::Vec3(box->Offset().x, box->Offset().y, 0);
    }
    const int leg = static_cast<int>(world.GetTime().GameTime() / 3) % 4;
    target += engine::Vec3(leg == 1 ? 2.0f : leg == 3 ? -2.0f : 0, leg == 0 ? 2.0f : leg == 2 ? -2.0f : 0, 0);
    const engine::Vec3 d = target - chef->GetTransform().Position();
    engine::Input& input = world.Service<engine::Input>();
    input.SetKey(engine::Key::Right, d.x > 0.3f);
    input.SetKey(engine::Key::Left, d.x < -0.3f);
    input.SetKey(engine::Key::Up, d.y > 0.3f);
    input.SetKey(engine::Key::Down, d.y < -0.3f);
}

/// A player past the tutorial with line 1 and its farm open.
std::string PlayedRecord() {
    PlayerData record = PlayerData::CreateNew(DateTime{2027, 1, 4, 12, 0, 0, 0});
    record.OnTutorial_ = 1;
    LevelUpgradeData level;
    level.BlenderLevelIncome_ = {0, 0, 0};
    level.BlenderLevelDuration_ = {0, 0, 0};
    level.Area2UnlockMoney_ = level.Blender2UnlockMoney_ = 3000;
    level.Area3UnlockMoney_ = level.Blender3UnlockMoney_ = 50000;
    record.ListLevelUpdateData_.push_back(level);
    return engine::Json::Write(record);
}

class Session : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = test::UniqueTempPath("quill-replay", "");
        fs::create_directories(root_ / "player");
        engine::Preferences::OpenFile(root_ / "player" / engine::Preferences::kFileName)
            .SetString("PlayerData", PlayedRecord());
    }
    void TearDown() override {
        SetContentDir({});
        engine::DataFolder::ResetClassState();
        game::ResetFactoryRunState();
        fs::remove_all(root_);
    }

    struct Run {
        int status = 0;
        std::string digest;  ///< The digest the run printed.
    };

    Run RunApp(AppOptions options, bool wander) {
        game::ResetFactoryRunState();
        engine::DataFolder::ResetClassState();
        engine::CapturingLogSink log;
        App app(options);
        if (wander) app.SetInputFeeder(Wander);
        Run run;
        run.status = app.Run();
        for (const auto& line : log.Lines()) {
            const std::string key = "quill: state digest ";
            if (line.message.rfind(key, 0) == 0) run.digest = line.message.substr(key.size(), 16);
        }
        return run;
    }
    Run Record(const fs::path& file, uint64_t seed) {
        AppOptions options;
        options.headless = true;
        options.seconds = 30;
        options.seed = seed;
        options.dataDir = (root_ / "player").string();
        options.record = file.string();
        return RunApp(options, true);
    }
    Run Play(const fs::path& file) {
        AppOptions options;
        options.replay = file.string();
        options.dataDir = (root_ / "elsewhere").string();
        return RunApp(options, false);
    }

    fs::path root_;
};

TEST_F(Session, ASessionPlaysBackToTheSameStateEveryTime) {
    const fs::path file = root_ / "session.qrec";
    const Run recorded = Record(file, 11);
    ASSERT_EQ(recorded.status, 0);
    ASSERT_EQ(recorded.digest.size(), 16u);
    for (int i = 0; i < 2; ++i) {
        const Run played = Play(file);
        EXPECT_EQ(played.status, 0) << "replay " << i;
        EXPECT_EQ(played.digest, recorded.digest) << "replay " << i;
    }
    // The player's own store was never the replay's: it still holds the record it began with.
    EXPECT_FALSE(fs::exists(root_ / "elsewhere" / engine::Preferences::kFileName));

    // The same input on another seed plays another game, and a replay forced onto that seed says
    // that it did not end where the recording did.
    engine::InputReplay replay;
    std::string error;
    ASSERT_TRUE(replay.Load(file, error)) << error;
    engine::InputRecordingHeader header = replay.Header();
    header.seed = 12;
    std::string bytes;
    engine::InputRecordingFormat::AppendHeader(bytes, header);
    engine::InputFrame previous;
    previous.screen = engine::Vec2(static_cast<float>(header.width), static_cast<float>(header.height));
    for (engine::InputFrame frame; replay.Next(frame); previous = frame) {
        engine::InputRecordingFormat::AppendFrame(bytes, previous, frame);
    }
    engine::InputRecordingFormat::AppendEnd(bytes, replay.FrameCount(), replay.RecordedDigest());
    const fs::path reseeded = root_ / "reseeded.qrec";
    std::ofstream(reseeded, std::ios::binary) << bytes;
    const Run other = Play(reseeded);
    EXPECT_EQ(other.status, SessionRecording::kDivergedStatus);
    EXPECT_NE(other.digest, recorded.digest);
}

TEST_F(Session, ADamagedRecordingIsRefusedBeforeTheGameStarts) {
    const fs::path file = root_ / "session.qrec";
    AppOptions options;
    options.headless = true;
    options.seconds = 1;
    options.dataDir = (root_ / "player").string();
    options.record = file.string();
    ASSERT_EQ(RunApp(options, false).status, 0);
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();

    const fs::path cut = root_ / "cut.qrec";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    EXPECT_EQ(Play(cut).status, SessionRecording::kFileStatus);
    EXPECT_EQ(Play(root_ / "missing.qrec").status, SessionRecording::kFileStatus);

    // Recorded on other content: the content identity sits after the magic, version, seed and size.
    engine::InputReplay replay;
    std::string error;
    ASSERT_TRUE(replay.Load(file, error)) << error;
    std::string other = bytes;
    std::string id;
    engine::InputRecordingFormat::AppendFixed64(id, replay.Header().contentId);
    const size_t at = other.find(id);
    ASSERT_NE(at, std::string::npos);
    other[at] = static_cast<char>(other[at] ^ 1);
    const fs::path foreign = root_ / "foreign.qrec";
    std::ofstream(foreign, std::ios::binary) << other;
    EXPECT_EQ(Play(foreign).status, SessionRecording::kFileStatus);
}

/// What a test reads back of the report file.
struct ReportFile {
    double seconds = 0;
    std::vector<RunReport::Event> events;
    std::vector<RunReport::Sample> minutes;
    double longestStall = 0;
    double longestStallBeforeLastStar = 0;

    template <class V>
    void Fields(V& v) {
        v("seconds", seconds);
        v("events", events);
        v("minutes", minutes);
        v("longestStall", longestStall);
        v("longestStallBeforeLastStar", longestStallBeforeLastStar);
    }
};

TEST_F(Session, TheReportTimesWhatTheRecordGainedAndSamplesEveryMinute) {
    AppOptions options;
    options.headless = true;
    options.seconds = 70;
    options.dataDir = (root_ / "player").string();
    options.report = (root_ / "run.json").string();
    game::ResetFactoryRunState();
    engine::DataFolder::ResetClassState();
    engine::CapturingLogSink log;
    App app(options);
    // Stands in for a purchase at the desk's panel 20 game seconds in, and its star at 35.
    app.SetInputFeeder([bought = false, claimed = false](engine::World& world) mutable {
        const double now = world.GetTime().GameTime();
        if (!bought && now >= 20) {
            bought = true;
            PlayerData::CurrentLevelUpdateData().PayOffDurationLevel_ = 1;
        }
        if (!claimed && now >= 35) {
            claimed = true;
            PlayerData::CurrentLevelUpdateData().PayOffTaskStar_ = 1;
        }
    });
    ASSERT_EQ(app.Run(), 0);
    EXPECT_TRUE(log.Contains("quill: report: 2 events; the longest stretch without progress 0m34s from 0m36s "
                             "(0m21s from 0m00s before the last star)"))
        << "the record is looked at once a game second";
    EXPECT_TRUE(log.Contains("quill: report: star level 2 not reached, star level 3 not reached"));

    ReportFile report;
    const engine::JsonResult read = engine::Json::ReadFile(root_ / "run.json", report);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_NEAR(report.seconds, 70, 0.05);
    ASSERT_EQ(report.events.size(), 2u);
    EXPECT_EQ(report.events[1].kind, "star");
    EXPECT_EQ(report.events[0].kind, "upgrade");
    EXPECT_EQ(report.events[0].what, "desk serving time");
    EXPECT_EQ(report.events[0].level, 1);
    EXPECT_NEAR(report.events[0].time, 21, 0.05);
    // The first look once the record is there, a minute on, and the end.
    ASSERT_EQ(report.minutes.size(), 3u);
    EXPECT_LT(report.minutes[0].time, 1);
    EXPECT_NEAR(report.minutes[1].time, 60, 0.05);
    EXPECT_NEAR(report.minutes[2].time, 70, 0.05);
    EXPECT_EQ(report.minutes[2].money, 400);
    EXPECT_NEAR(report.longestStall, 34, 0.05);
    EXPECT_NEAR(report.longestStallBeforeLastStar, 21, 0.05);
}

}  // namespace
}  // namespace quill::app
