/*
 * Drives the skill tree screen in a built level, through labels and game state in one test and
 * through rendered pixels in the other. Both look up canvas nodes by path, tap their centres
 * through the shared input service and let the world tick, so a tap takes effect only after its
 * two frames have run. The first test follows skill points from kills to a purchase, a refused
 * purchase and the ways to close the screen. The second draws into an offscreen device and samples
 * colours from the picture.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/PlayerController.h"
#include "game/combat/SkillTreeController.h"
#include "game/combat/SkillTreeUI.h"
#include "game/core/Observer.h"
#include "game/core/PlayerData.h"
#include "game/core/ToppicName.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "tests/scenario/GameplayFixture.h"

namespace quill::test {
namespace {

/// The shipped level on a 540 x 960 screen, played through taps on `engine::Input` as the app
/// feeds them: a press in one frame, the release in the next.
class SkillTreeScreenTest : public GameplayFixture {
  protected:
    static constexpr engine::Vec2 kScreen{540, 960};

    // A fatal failure in here keeps the test body from running, so the tests can dereference the
    // tree and its screen without checking them again.
    void SetUp() override {
        FirstLinePaid();
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
        objects = Build();
        ASSERT_NE(objects.SkillTree, nullptr);
        ASSERT_NE(objects.SkillTreeScreen, nullptr);
        ASSERT_TRUE(world.TickUntil([] { return !ProductZoneController::OnStartPhase_; }, 400));
    }

    engine::Input& Input() { return world->Service<engine::Input>(); }
    // The tick comes first so the systems see the events pushed for this frame; EndFrame then
    // closes it before the next events are pushed.
    void Frame() {
        world.Tick();
        Input().EndFrame();
    }
    void Tap(engine::Vec2 at) {
        Input().PushPointer({0, engine::PointerEvent::Phase::Down, at});
        Frame();
        Input().PushPointer({0, engine::PointerEvent::Phase::Up, at});
        Frame();
    }
    // The rect is read at call time, so the tap follows the node to wherever the layout has put
    // it.
    void Tap(const engine::UiRect& node) { Tap(node.ScreenRect().Center()); }

    /// A node of the canvas on `entityName`, by its path from the canvas's root.
    engine::UiRect& Node(const char* entityName, const std::string& path) {
        for (engine::UiCanvasComponent* canvas : world->FindAll<engine::UiCanvasComponent>()) {
            if (canvas->GetEntity().Name() != entityName) continue;
            engine::UiRect* node = canvas->Canvas().Root().Find(path);
            EXPECT_NE(node, nullptr) << path;
            return *node;
        }
        // An unknown entity name is recorded as a failure, and another canvas's root is returned
        // only because a reference is required.
        ADD_FAILURE() << "no canvas on " << entityName;
        return world->FindFirst<engine::UiCanvasComponent>()->Canvas().Root();
    }
    engine::UiRect& Screen(const std::string& path) {
        return Node("SkillTreeScreen", "SafeArea/Screen/" + path);
    }
    // The label has to sit on the node itself, which is why the button's text is read from its
    // Label child.
    std::string Text(const std::string& path) { return Screen(path).Get<engine::UiLabel>()->Text(); }
    std::string ButtonText() { return Text("Panel/Detail/BtnUnlock/Label"); }
    PlayerController& Player() { return *objects.Chef->GetEntity().GetComponent<PlayerController>(); }

    GameplaySceneObjects objects;
};

TEST_F(SkillTreeScreenTest, TheHudButtonOpensTheTreeWhereTapsSelectAndUnlockSkills) {
    SkillTreeUI& ui = *objects.SkillTreeScreen;
    SkillTreeController& tree = *objects.SkillTree;
    // Fifty monsters killed: two skill points.
    for (int i = 0; i < 2 * tree.killsPerSkillPoint; ++i) Observer::Instance().Notify(ToppicName::EnemyDead);
    // The badge counts the points while the screen is still closed.
    EXPECT_EQ(Node("HUD", "SafeArea/Right/BtnSkillTree/Badge/Count").Get<engine::UiLabel>()->Text(), "2");
    EXPECT_FALSE(ui.IsOpen());

    Tap(Node("HUD", "SafeArea/Right/BtnSkillTree"));
    ASSERT_TRUE(ui.IsOpen());
    EXPECT_EQ(Text("Panel/Points"), "Skill points: 2");
    // Both points used up their kills exactly, so the countdown stands at a full 25 again.
    EXPECT_EQ(Text("Panel/NextPoint"), "Next point in 25 monsters");
    EXPECT_EQ(Text("Panel/Nodes/Card_bag_2/State"), "Locked");

    Tap(Screen("Panel/Nodes/Card_bag_1"));
    EXPECT_EQ(ui.Selected(), "bag_1");
    EXPECT_EQ(Text("Panel/Detail/Name"), "Bigger Bag");
    EXPECT_EQ(Text("Panel/Detail/Effect"), "+5 bag capacity");
    EXPECT_EQ(ButtonText(), "Unlock for 1 point");
    // Read before the purchase, so the later check measures the gain of 5 whatever the starting
    // capacity is.
    const float capacity = Player().bagCapacity.Value();
    Tap(Screen("Panel/Detail/BtnUnlock"));
    EXPECT_EQ(tree.StateOf("bag_1"), SkillState::Unlocked);
    EXPECT_FLOAT_EQ(Player().bagCapacity.Value(), capacity + 5);
    EXPECT_EQ(objects.Chef->capacityTxt->Text(), "0/25");
    // One of the two points is spent, which leaves too few for the next skill in the chain.
    EXPECT_EQ(Text("Panel/Points"), "Skill points: 1");
    EXPECT_EQ(Text("Panel/Nodes/Card_bag_1/State"), "Unlocked");
    // Unlocking bag_1 alone moves bag_2 out of Locked; the state does not depend on affording it,
    // since one point is left and it costs two.
    EXPECT_EQ(Text("Panel/Nodes/Card_bag_2/State"), "Unlockable");
    EXPECT_EQ(ButtonText(), "Unlocked");

    // Deep Pockets wants two points: the button says so and does nothing.
    Tap(Screen("Panel/Nodes/Card_bag_2"));
    EXPECT_EQ(Text("Panel/Detail/Needs"), "Needs Bigger Bag");
    EXPECT_EQ(ButtonText(), "Needs 2 points");
    Tap(Screen("Panel/Detail/BtnUnlock"));
    // State and points are both checked, so a refused tap may neither unlock the skill nor take
    // the remaining point.
    EXPECT_EQ(tree.StateOf("bag_2"), SkillState::Unlockable);
    EXPECT_EQ(tree.SkillPoint(), 1);

    // While open, a press on the field does not reach the joystick.
    const engine::Vec3 chefAt = objects.Chef->GetTransform().Position();
    Input().PushPointer({0, engine::PointerEvent::Phase::Down, {270, 700}});
    Frame();
    // The finger is dragged 100 pixels to the right and held for half a second, which is why only
    // the chef's x is compared afterwards.
    Input().PushPointer({0, engine::PointerEvent::Phase::Drag, {370, 700}});
    world.TickSeconds(0.5);
    Input().PushPointer({0, engine::PointerEvent::Phase::Up, {370, 700}});
    Frame();
    EXPECT_NEAR(objects.Chef->GetTransform().Position().x, chefAt.x, 0.05f);

    Tap(Screen("Panel/BtnClose"));
    EXPECT_FALSE(ui.IsOpen());
    // Opened again because the screen closes in two ways: by its button, and by a tap outside the
    // panel.
    Tap(Node("HUD", "SafeArea/Right/BtnSkillTree"));
    EXPECT_TRUE(ui.IsOpen());
    Tap(engine::Vec2(270, 20));  // the dimmed backdrop above the panel
    EXPECT_FALSE(ui.IsOpen());
}

TEST_F(SkillTreeScreenTest, TheOpenScreenDrawsOverTheLevel) {
    // The picture has the same size as the UI screen, so a node's ScreenRect coordinates can be
    // used directly as pixel positions.
    std::unique_ptr<engine::RasterRenderDevice> device =
        engine::RasterRenderDevice::Create({engine::RasterRenderOptions::Target::Offscreen, 540, 960, 1});
    ASSERT_TRUE(device);
    world->Service<engine::RenderSystem>().SetDevice(device.get());
    // The point is written straight into the save data, with no kills counted.
    objects.SkillTree->skillSaveData.skillPoint = 1;
    Tap(Node("HUD", "SafeArea/Right/BtnSkillTree"));
    Tap(Screen("Panel/Nodes/Card_atk_1"));
    Frame();
    // This copy holds the open screen. The colour checks below sample it even though the screen
    // has been closed by then; only the node rects are looked up afterwards.
    const engine::Image shot = device->ReadPixels();
    const std::string path = ::testing::TempDir() + "skill_tree.png";
    EXPECT_TRUE(shot.SavePng(path));
    std::cout << "skill tree screen: " << path << "\n";
    Tap(Screen("Panel/BtnClose"));
    Frame();
    EXPECT_TRUE(device->ReadPixels().SavePng(::testing::TempDir() + "skill_tree_closed.png"));
    // The panel's dark violet between the cards and the detail box, the selected card lighter
    // than the one beside it.
    const float gapY =
        (Screen("Panel/Nodes").ScreenRect().Max().y + Screen("Panel/Detail").ScreenRect().y) / 2;
    // Column 270 is the middle of the 540 pixel width, and gapY lies halfway between the bottom of
    // the cards and the top of the detail box.
    const engine::Color panel = shot.ColorAt(270, static_cast<int>(gapY));
    EXPECT_LT(panel.r, 0.2f);
    EXPECT_LT(panel.g, 0.2f);
    auto cardColour = [&](const char* card) {
        const engine::Rect rect = Screen(std::string("Panel/Nodes/") + card).ScreenRect();
        // Samples 4 pixels inside the right edge at mid height: a card ending at x = 200 is read
        // at column 196.
        return shot.ColorAt(static_cast<int>(rect.Max().x) - 4, static_cast<int>(rect.Center().y));
    };
    // Card_atk_1 was tapped before the picture was taken and Card_hp_1 was not, so the selection
    // has to show in the red channel.
    EXPECT_GT(cardColour("Card_atk_1").r, cardColour("Card_hp_1").r);
    // The device belongs to this test body and is destroyed when it returns, while the world lives
    // on in the fixture, so the render system must let go of the pointer first.
    world->Service<engine::RenderSystem>().SetDevice(nullptr);
}

}  // namespace
}  // namespace quill::test
