#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/render/Camera2D.h"
#include "engine/ui/UiLabel.h"
#include "game/core/ContentDir.h"
#include "game/core/DataManager.h"
#include "game/core/LevelConfig.h"
#include "game/factory/BlenderController.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/factory/TriggerTakeProducts.h"
#include "game/factory/TriggerUpgradeFunctionality.h"
#include "game/guests/MapNode.h"
#include "tests/scenario/GameplayFixture.h"

namespace quill::test {
namespace {

using GameplaySceneTest = GameplayFixture;

TEST_F(GameplaySceneTest, TheShippedLayoutBuildsAWiredLevel) {
    GameplaySceneObjects objects = Build();
    world.Tick();
    ProductZoneController& zone = *objects.Zone;
    EXPECT_EQ(ProductZoneController::Ins(), &zone);
    ASSERT_NE(objects.Chef, nullptr);
    EXPECT_EQ(ProductZoneController::ChefController(), objects.Chef);
    EXPECT_TRUE(objects.Chef->GetEntity().CompareTag("Player"));
    EXPECT_NE(objects.MoneyPile, nullptr);
    EXPECT_NE(zone.SpawnNode(), nullptr);
    EXPECT_NE(zone.Entry1_, nullptr);

    const GroupFunctinalArea* lines[] = {&zone.ProductString1_, &zone.ProductString2_, &zone.ProductString3_};
    const BlenderUnlockZone* unlocks[] = {zone.ZoneBlenderJelly_, zone.ZoneBlenderCaramel_,
                                          zone.ZoneBlenderIceCream_};
    for (int k = 0; k < 3; ++k) {
        const GameplaySceneObjects::Line& line = objects.Lines[k];
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(lines[k]->CookArea(), line.Machine);
        EXPECT_EQ(lines[k]->ShopArea(), line.Shelf);
        EXPECT_EQ(unlocks[k], line.UnlockZone);
        EXPECT_EQ(line.Machine->ProductionID(), k + 1);
        EXPECT_EQ(line.Shelf->ProductionID(), k + 1);
        EXPECT_EQ(line.IngredientPad->MainBlender_, line.Machine);
        EXPECT_EQ(line.ProductPad->MainBlender_, line.Machine);
        EXPECT_EQ(line.UpgradePad->MainBlender_, line.Machine);
        EXPECT_GE(line.Machine->ListProductPreset_.size(), 36u);
        EXPECT_GE(line.Shelf->ListProductPreset_.size(), 36u);
        ASSERT_NE(line.Shelf->WaitingBox(), nullptr);
        EXPECT_EQ(line.Shelf->WaitingBox()->FunctionalObject(), line.Shelf);
        EXPECT_EQ(&line.Machine->Config(), &DataManager::CurrentLeveConfig().Machine(k + 1));
    }
    // A new player: every machine still to be paid for, hidden behind its zone.
    for (const GameplaySceneObjects::Line& line : objects.Lines) {
        EXPECT_FALSE(line.Machine->OnActive());
        EXPECT_FALSE(line.Machine->GetEntity().ActiveInHierarchy());
    }
    // The HUD is wired and filled in.
    ASSERT_NE(zone.Txt_Money_, nullptr);
    EXPECT_EQ(zone.Txt_Money_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> 400");
    EXPECT_EQ(zone.Txt_Star_->Text(), "0/4");
    EXPECT_NE(world->FindFirst<engine::Camera2D>(), nullptr);
}

TEST_F(GameplaySceneTest, LayoutFaultsNameTheFileAndTheField) {
    struct Case {
        const char* field;
        std::function<void(GameplayLayout&)> fault;
    };
    const Case cases[] = {
        {"field _Lines: needs 3 lines", [](GameplayLayout& l) { l.Lines_.pop_back(); }},
        {"field _Lines[1]._Id: ", [](GameplayLayout& l) { l.Lines_[1].Id_ = 3; }},
        {"field _Lines[1]._Machine._Position: needs two numbers",
         [](GameplayLayout& l) { l.Lines_[1].Machine_.Position_ = {0}; }},
        {"field _Lines[0]._Shelf._Slots._Count: needs at least 36",
         [](GameplayLayout& l) { l.Lines_[0].Shelf_.Slots_.Count_ = 20; }},
        {"field _Lines[2]._Machine._IngredientPad._Size: width and height",
         [](GameplayLayout& l) {
             l.Lines_[2].Machine_.IngredientPad_.Size_ = {1, 0};
         }},
        {"field _ChefStart: (0, 40) lies outside the world",
         [](GameplayLayout& l) {
             l.ChefStart_ = {0, 40};
         }},
        {"field _Camera._Background: ", [](GameplayLayout& l) { l.Camera_.Background_ = "sky"; }},
        {"field _Floors[0]._Sprite: \"Marble\" is not a sprite",
         [](GameplayLayout& l) { l.Floors_[0].Sprite_ = "Marble"; }},
        {"field _Lines[2]._IsTutorial: only one", [](GameplayLayout& l) { l.Lines_[2].IsTutorial_ = true; }},
        {"field _SpawnTime: must be more than 0", [](GameplayLayout& l) { l.SpawnTime_ = 0; }},
    };
    ASSERT_TRUE(GameplayLayout::Check("gameplay.json", layout).ok);
    for (const Case& c : cases) {
        GameplayLayout broken = layout;
        c.fault(broken);
        const engine::JsonResult result = GameplayLayout::Check("gameplay.json", broken);
        EXPECT_FALSE(result.ok) << c.field;
        EXPECT_EQ(result.error.rfind(std::string("gameplay.json: ") + c.field, 0), 0u) << result.error;
    }
}

/// A content folder of its own, holding only a layout file with the given text.
class LayoutFileTest : public GameplayFixture {
  protected:
    void UseLayoutText(const std::string& text) {
        dir = std::filesystem::temp_directory_path() /
              ("quill_layout_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "gameplay.json") << text;
        SetContentDir(dir);
    }
    void TearDown() override {
        SetContentDir({});
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(LayoutFileTest, AWrongTypeIsReportedWithTheFileAndTheField) {
    UseLayoutText(R"({"_SpawnTime": "fast"})");
    GameplayLayout loaded;
    const engine::JsonResult result = GameplayLayout::Load(GameplayLayout::DefaultFile(), loaded);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("gameplay.json"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("_SpawnTime"), std::string::npos) << result.error;
}

TEST_F(LayoutFileTest, ABrokenLayoutIsLoggedAndTheSceneStaysEmpty) {
    UseLayoutText(R"({"_Lines": []})");
    game::BuildGameplayScene(world.Get(), world->ActiveScene());
    world.Tick();
    EXPECT_EQ(ProductZoneController::Ins(), nullptr);
    EXPECT_NE(world->FindFirst<engine::Camera2D>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "field _Lines: needs 3 lines"), 1);
}

}  // namespace
}  // namespace quill::test
