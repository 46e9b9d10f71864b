// Saved records the game cannot use as they are: kept aside under keys of their own, repaired
// where a sound value is near, and money that stays finite from the setter to the stored text.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <regex>

#include "engine/storage/Json.h"
#include "engine/storage/MemoryPreferenceBackend.h"
#include "game/core/Constant.h"
#include "game/core/DataManager.h"
#include "game/core/PlayerData.h"
#include "tests/game/core/CoreFixture.h"

namespace quill {
namespace {

constexpr double kMaxMoney = std::numeric_limits<double>::max();
constexpr float kMaxDiamond = std::numeric_limits<float>::max();

/// One store seen by every launch, as a phone's store outlives the runs of the game. It can be
/// told to refuse texts under keys with a given prefix, like a store that cannot take more.
class SharedStore : public engine::PreferenceBackend {
  public:
    explicit SharedStore(std::shared_ptr<engine::MemoryPreferenceBackend> values)
        : values_(std::move(values)) {}

    std::optional<engine::PreferenceValue> Load(std::string_view key) override { return values_->Load(key); }
    bool Store(std::string_view key, const engine::PreferenceValue& value) override {
        if (!refused_->empty() && key.substr(0, refused_->size()) == *refused_) return false;
        return values_->Store(key, value);
    }
    bool Erase(std::string_view key) override { return values_->Erase(key); }
    bool EraseAll() override { return values_->EraseAll(); }

    std::shared_ptr<engine::MemoryPreferenceBackend> values_;
    std::shared_ptr<std::string> refused_ = std::make_shared<std::string>();
};

/// Launches of the game over one store: each launch is a fresh run in a fresh world.
class RecordLaunches : public test::CoreFixture {
  protected:
    /// Starts the game as on a new launch, with `content` as that launch's configuration.
    void Launch(CoreContent content) {
        run_.reset();
        game::ResetRunState();
        run_ = std::make_unique<engine::World>();
        run_->Service<PreferenceService>().Install(engine::Preferences(NewView()));
        auto recorder = std::make_unique<RecordingAnalytics>();
        analytics = recorder.get();
        HubBuilder::Options options;
        options.analytics = std::move(recorder);
        HubBuilder::Build(*run_, std::move(content), std::move(options));
    }
    void Launch() { Launch(test::LoadShippedContent()); }

    /// Keys named by error lines as where a record was kept aside, in the order they were named.
    std::vector<std::string> AsideKeys() const {
        std::vector<std::string> keys;
        const std::regex kept("kept under \"(PlayerData\\.corrupt[^\"]*)\"");
        for (const auto& line : log.Lines()) {
            std::smatch match;
            if (line.level == engine::LogLevel::Error && std::regex_search(line.message, match, kept)) {
                keys.push_back(match[1]);
            }
        }
        return keys;
    }

    std::unique_ptr<SharedStore> NewView() {
        auto view = std::make_unique<SharedStore>(values_);
        view->refused_ = refused_;
        return view;
    }

    std::shared_ptr<engine::MemoryPreferenceBackend> values_ =
        std::make_shared<engine::MemoryPreferenceBackend>();
    std::shared_ptr<std::string> refused_ = std::make_shared<std::string>();
    /// The shared store as the test reads and writes it.
    engine::Preferences store{NewView()};
    std::unique_ptr<engine::World> run_;
};

/// The record of a player past the tutorial, with some progress on level 0.
PlayerData Progressed() {
    PlayerData record = PlayerData::CreateNew(DateTime{2024, 1, 2, 3, 4, 5, 0});
    record.OnTutorial_ = 1;
    record.Money_ = 1234.5;
    record.Diamond_ = 12;
    record.LevelStar_ = 2;
    record.Star_ = 1;
    LevelUpgradeData level;
    level.BlenderLevelIncome_ = {3, 2, 1, 0};
    level.BlenderLevelDuration_ = {1, 1, 0, 0};
    level.PayOffDurationLevel_ = 2;
    level.PayOffStaffLevel_ = 1;
    level.PayOffTaskStar_ = 2;
    level.Blender1UnlockMoney_ = 0;
    record.ListLevelUpdateData_.push_back(level);
    return record;
}

TEST_F(RecordLaunches, EveryDamagedRecordIsKeptUnderAKeyOfItsOwn) {
    std::string wrongLevel = engine::Json::Write(Progressed());
    wrongLevel.replace(wrongLevel.find("\"_Level\":0"), 10, "\"_Level\":5");
    PlayerData noLevels = Progressed();
    noLevels.ListLevelUpdateData_.clear();
    PlayerData negativeMoney = Progressed();
    negativeMoney.Money_ = -50;
    const std::string valid = engine::Json::Write(Progressed());
    struct Case {
        std::string text;
        bool repaired;  // else a new player's record
    };
    const Case damaged[] = {
        {valid.substr(0, valid.size() / 2), false},                // cut short
        {"{\"_Money\":\"lots\"}", false},                          // wrong type
        {"[1,2,3]", false},                                        // not a record
        {wrongLevel, false},                                       // a level the game does not have
        {engine::Json::Write(noLevels), false},                    // no level record to play
        {engine::Json::Write(negativeMoney), true},                // a value the game cannot produce
        {valid.substr(0, valid.size() / 2), false},                // the same damage again
        {"{\"_Money\":null,\"_ListLevelUpdateData\":[]}", false},  // money an earlier build wrote as null
    };
    // An earlier build kept one damaged record under the bare key.
    store.SetString(Constant::Pre_PlayerDataCorrupt, "kept by an earlier build");
    store.SetInt(Constant::Pre_AssetBundleVersion, 3);

    std::map<std::string, std::string> kept;  // aside key -> text
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.text);
        log.Clear();
        store.SetString(Constant::Pre_PlayerData, c.text);
        Launch();

        const std::vector<std::string> named = AsideKeys();
        ASSERT_EQ(named.size(), 1u);
        EXPECT_TRUE(std::regex_match(named[0], std::regex("PlayerData\\.corrupt\\.[0-9]{14}(\\.[0-9]+)?")))
            << named[0];
        EXPECT_TRUE(kept.emplace(named[0], c.text).second) << "kept over an earlier record: " << named[0];
        EXPECT_EQ(store.GetString(named[0]), c.text);
        if (c.repaired) {
            EXPECT_EQ(PlayerData::ID(), "20240102030405");
            EXPECT_EQ(PlayerData::Money(), 0);
            EXPECT_EQ(DataManager::CurrentAssetVersion(), 3);
        } else {
            EXPECT_FALSE(store.Has(Constant::Pre_PlayerData));
            EXPECT_EQ(PlayerData::Money(), 400);  // a new player
            EXPECT_EQ(DataManager::CurrentAssetVersion(), -1);
        }
    }
    EXPECT_EQ(store.GetString(Constant::Pre_PlayerDataCorrupt), "kept by an earlier build");
    EXPECT_EQ(kept.size(), std::size(damaged));
    for (const auto& [key, text] : kept) EXPECT_EQ(store.GetString(key), text) << key;
}

TEST_F(RecordLaunches, AsideKeysOfOneSecondCountOn) {
    const DateTime now{2025, 6, 7, 8, 9, 10, 0};
    EXPECT_EQ(DataManager::FreeAsideKey(store, now), "PlayerData.corrupt.20250607080910");
    store.SetString("PlayerData.corrupt.20250607080910", "first");
    EXPECT_EQ(DataManager::FreeAsideKey(store, now), "PlayerData.corrupt.20250607080910.2");
    store.SetString("PlayerData.corrupt.20250607080910.2", "second");
    EXPECT_EQ(DataManager::FreeAsideKey(store, now), "PlayerData.corrupt.20250607080910.3");
}

TEST_F(RecordLaunches, ADamagedRecordThatCannotBeKeptAsideStaysWhereItIs) {
    const std::string damaged = "{\"_Money\":\"lots\"}";
    store.SetString(Constant::Pre_PlayerData, damaged);
    *refused_ = Constant::Pre_PlayerDataCorrupt;
    Launch();
    EXPECT_EQ(PlayerData::Money(), 400);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "nothing is saved this run"), 1);

    PlayerData::SetOnTutorial(1);
    PlayerData::SavePlayerData();
    EXPECT_EQ(store.GetString(Constant::Pre_PlayerData), damaged);
}

/// A value the game cannot produce, written into a stored record, and where the loaded record
/// should have it.
struct ImpossibleValue {
    const char* found;  ///< Expected in the error line: the field and the value read.
    std::function<void(PlayerData&)> damage;
    std::function<double(PlayerData&)> read;
    double repaired;
};

LevelUpgradeData& Level0(PlayerData& p) {
    return p.ListLevelUpdateData_[0];
}

TEST_F(RecordLaunches, ImpossibleValuesAreReportedKeptAsideAndRepaired) {
    const std::vector<ImpossibleValue> cases = {
        {"_Money was -0.5", [](PlayerData& p) { p.Money_ = -0.5; }, [](PlayerData& p) { return p.Money_; },
         0},
        {"_Diamond was -3", [](PlayerData& p) { p.Diamond_ = -3; }, [](PlayerData& p) { return p.Diamond_; },
         0},
        {"_Gold was -1", [](PlayerData& p) { p.Gold_ = -1; }, [](PlayerData& p) { return p.Gold_; }, 0},
        {"_Star was 4", [](PlayerData& p) { p.Star_ = 4; }, [](PlayerData& p) { return p.Star_; }, 3},
        {"_Star was -1", [](PlayerData& p) { p.Star_ = -1; }, [](PlayerData& p) { return p.Star_; }, 0},
        {"_LevelStar was 2147483647", [](PlayerData& p) { p.LevelStar_ = std::numeric_limits<int>::max(); },
         [](PlayerData& p) { return p.LevelStar_; },
         // One level of four tasks with five stars each: five star levels above a new player's.
         6},
        {"_LevelStar was 0", [](PlayerData& p) { p.LevelStar_ = 0; },
         [](PlayerData& p) { return p.LevelStar_; }, 1},
        {"_ListLevelUpdateData[0]._PayOffTaskStar was 6",
         [](PlayerData& p) { Level0(p).PayOffTaskStar_ = 6; },
         [](PlayerData& p) { return Level0(p).PayOffTaskStar_; }, 5},
        {"_ListLevelUpdateData[0]._BlenderLevelIncome[1] was -2",
         [](PlayerData& p) { Level0(p).BlenderLevelIncome_[1] = -2; },
         [](PlayerData& p) { return Level0(p).BlenderLevelIncome_[1]; }, 0},
    };
    for (const ImpossibleValue& c : cases) {
        SCOPED_TRACE(c.found);
        log.Clear();
        PlayerData record = Progressed();
        c.damage(record);
        const std::string text = engine::Json::Write(record);
        store.SetString(Constant::Pre_PlayerData, text);
        Launch();

        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.found), 1);
        const std::vector<std::string> aside = AsideKeys();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(store.GetString(aside[0]), text);
        PlayerData& live = DataManager::Player();
        EXPECT_EQ(c.read(live), c.repaired);
        EXPECT_EQ(live.ID_, "20240102030405");  // the rest of the progress is the player's
        EXPECT_EQ(Level0(live).BlenderLevelIncome_[0], 3);

        // The repaired record is what is stored now, and it loads as it is.
        log.Clear();
        Launch();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(c.read(DataManager::Player()), c.repaired);
    }
}

TEST_F(RecordLaunches, AShortenedTrackKeepsProgressAtItsLastRow) {
    PlayerData record = Progressed();
    Level0(record).BlenderLevelIncome_ = {3, 8, 1, 0};
    Level0(record).BlenderLevelDuration_ = {4, 1, 0, 0};
    Level0(record).PayOffDurationLevel_ = 5;
    Level0(record).PayOffStaffLevel_ = 3;
    const std::string text = engine::Json::Write(record);
    store.SetString(Constant::Pre_PlayerData, text);

    CoreContent content = test::LoadShippedContent();
    LevelConfig& level = content.levels[0];
    level.ListFunctionalAreaConfig_[2].ListIncomeUpgrade_.resize(5);   // line 2 income: rows 0..4
    level.ListFunctionalAreaConfig_[1].ListProductUpgrade_.resize(3);  // line 1 cycle time: rows 0..2
    level.PayOffConfig_.ListProcessUpgrade_.resize(4);
    level.PayOffConfig_.ListStaffUpgrade_.resize(2);
    const double lastIncome = level.ListFunctionalAreaConfig_[2].ListIncomeUpgrade_[4].Income_;
    Launch(content);

    for (const char* field : {"_ListLevelUpdateData[0]._BlenderLevelIncome[1] was 8",
                              "_ListLevelUpdateData[0]._BlenderLevelDuration[0] was 4",
                              "_ListLevelUpdateData[0]._PayOffDurationLevel was 5",
                              "_ListLevelUpdateData[0]._PayOffStaffLevel was 3"}) {
        EXPECT_EQ(log.Count(engine::LogLevel::Error, field), 1) << field;
    }
    const LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
    EXPECT_EQ(r.BlenderLevelIncome_, (std::vector<int>{3, 4, 1, 0}));
    EXPECT_EQ(r.BlenderLevelDuration_, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(r.PayOffDurationLevel_, 3);
    EXPECT_EQ(r.PayOffStaffLevel_, 1);
    // Play goes on at the last rows, with everything else as it was.
    const LevelConfig& live = DataManager::CurrentLeveConfig();
    EXPECT_TRUE(live.Machine(2).IsMaxIncome());
    EXPECT_EQ(live.Machine(2).CurrentIncome(), lastIncome);
    EXPECT_TRUE(live.PayOffConfig().IsMaxUpgradeStaff());
    EXPECT_EQ(PlayerData::Money(), 1234.5);
    EXPECT_EQ(PlayerData::LevelStar(), 2);
    const std::vector<std::string> aside = AsideKeys();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(store.GetString(aside[0]), text);
}

TEST_F(RecordLaunches, MoneyAtTheCapIsSavedAndReadBack) {
    store.SetString(Constant::Pre_PlayerData, engine::Json::Write(Progressed()));
    Launch();
    PlayerData::SetMoney(kMaxMoney);
    PlayerData::SetMoney(PlayerData::Money() + kMaxMoney);
    PlayerData::SetMoney(PlayerData::Money() * 2);
    EXPECT_EQ(PlayerData::Money(), kMaxMoney);
    PlayerData::SetDiamond(kMaxDiamond);
    PlayerData::SetDiamond(PlayerData::Diamond() + kMaxDiamond);
    EXPECT_EQ(PlayerData::Diamond(), kMaxDiamond);
    // The milestones run out where the money does: none is sent past the largest finite value.
    PlayerData::CurrentLevelUpdateData().MaxMoneyEarn_ = 1e308;
    const int sent = analytics->Count("MONEY_EARN_MILESTONE");
    PlayerData::SetMoney(kMaxMoney);
    PlayerData::SetMoney(kMaxMoney);
    EXPECT_EQ(analytics->Count("MONEY_EARN_MILESTONE"), sent + 1);
    EXPECT_TRUE(std::isfinite(PlayerData::CurrentLevelUpdateData().MaxMoneyEarn_));
    PlayerData::SavePlayerData();
    const std::string saved = store.GetString(Constant::Pre_PlayerData);
    EXPECT_EQ(saved.find("null"), std::string::npos) << saved;

    log.Clear();
    Launch();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(PlayerData::Money(), kMaxMoney);
    EXPECT_EQ(PlayerData::Diamond(), kMaxDiamond);
    EXPECT_EQ(PlayerData::LevelStar(), 2);
}

TEST_F(RecordLaunches, ANumberThatIsNotFiniteIsWrittenFinite) {
    store.SetString(Constant::Pre_PlayerData, engine::Json::Write(Progressed()));
    Launch();
    // Set behind the setters' backs, as a fault elsewhere could.
    PlayerData& p = DataManager::Player();
    p.Money_ = std::numeric_limits<double>::infinity();
    p.Exp_ = std::numeric_limits<float>::quiet_NaN();
    Level0(p).MaxMoneyEarn_ = -std::numeric_limits<double>::infinity();
    PlayerData::SavePlayerData();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "_Money was inf"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "_Exp was nan"), 1);
    const std::string saved = store.GetString(Constant::Pre_PlayerData);
    EXPECT_EQ(saved.find("null"), std::string::npos) << saved;

    PlayerData back;
    ASSERT_TRUE(DataManager::DeserializePlayerData(saved, back).ok);
    EXPECT_EQ(back.Money_, kMaxMoney);
    EXPECT_EQ(back.Exp_, 0);
    EXPECT_EQ(Level0(back).MaxMoneyEarn_, -kMaxMoney);
}

}  // namespace
}  // namespace quill
