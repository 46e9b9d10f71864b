// The machine, cash-desk and task panels as a player sees them on a portrait phone, drawn by the
// CPU renderer and compared with the goldens beside this file (tests/support/GoldenImage.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlTextCache.h"
#include "game/core/DataManager.h"
#include "game/core/LevelConfig.h"
#include "game/progression/BlenderPanelController.h"
#include "game/progression/DeskPanelController.h"
#include "tests/game/progression/PanelFixture.h"
#include "tests/support/GoldenImage.h"

namespace quill::test {
namespace {

class PanelGoldenTest : public PanelFixture {
  protected:
    /// One frame drawn at the phone's size; also kept in the test's temporary folder.
    engine::Image Shoot(const std::string& name) {
        auto device =
            engine::RasterRenderDevice::Create({engine::RasterRenderOptions::Target::Offscreen,
                                                static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), 1});
        if (!device) {
            ADD_FAILURE() << "no CPU render device";
            return {};
        }
        world->Service<engine::RenderSystem>().SetDevice(device.get());
        Frame();
        engine::Image shot = device->ReadPixels();
        shot.SavePng(::testing::TempDir() + name);
        world->Service<engine::RenderSystem>().SetDevice(nullptr);
        return shot;
    }
    void ExpectGolden(const std::string& name) {
        // The fixture's stand-in for the HUD's task bar is no part of the panels' look.
        hintBar.Background->Node().SetActive(false);
        if (engine::SdlTextCache::FindFontFile(true).empty())
            GTEST_SKIP() << "no DejaVu font on this machine";
        ExpectMatchesGolden(Shoot(name), std::filesystem::path(__FILE__).parent_path() / "golden" / name);
    }
};

TEST_F(PanelGoldenTest, MachinePanel) {
    // Income level 2 with money for the next one (white), cycle time with too few diamonds (red).
    Record().BlenderLevelIncome_[0] = 2;
    PlayerData::SetMoney(1000);
    PlayerData::SetDiamond(2);
    BlenderPanelController::Open(*panels.machine.Panel, &DataManager::CurrentLeveConfig().Machine(1));
    world.TickSeconds(0.5);
    ExpectGolden("machine_panel.png");
}

TEST_F(PanelGoldenTest, CashDeskPanel) {
    Record().PayOffDurationLevel_ = 1;
    PlayerData::SetMoney(50);
    PlayerData::SetDiamond(40);
    Open(*panels.desk.Panel);
    ExpectGolden("desk_panel.png");
}

TEST_F(PanelGoldenTest, TaskPanel) {
    // Every kind of row: one with a star to claim, one to find, one done, one not begun.
    Record().PayOffTaskCount_ = 2;
    Record().PayOffTaskStar_ = 1;
    Record().Blender1TaskCount_ = 3;
    Record().Blender1TaskStar_ = 3;
    Record().Blender2TaskCount_ = 5;
    Record().Blender2TaskStar_ = 5;
    Open(*panels.tasks.Panel);
    ExpectGolden("task_panel.png");
}

}  // namespace
}  // namespace quill::test
