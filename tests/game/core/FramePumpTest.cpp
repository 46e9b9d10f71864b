/*
 * Ticks the test world and checks which callbacks the static action lists of UIManager and
 * DataManager run, and in what order. Panel writes a word for each call, so its `order` list shows
 * both sequence and count. The lists belong to the classes rather than to one manager, which is
 * why the first test ends by checking that game::ResetRunState() has emptied the movement list and
 * cleared the instance.
 */
#include "game/core/UIManager.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "game/core/DataManager.h"
#include "tests/game/core/CoreFixture.h"

namespace quill {
namespace {

using test::CoreFixture;
using FramePumpTest = CoreFixture;

struct Panel : engine::Component {
    void Slide() { order.push_back("slide"); }
    void Focus() { order.push_back("focus"); }
    void Hold() { order.push_back("hold"); }
    std::vector<std::string> order;
};

TEST_F(FramePumpTest, UIManagerPumpsItsListsInOrder) {
    int focused = 0;
    int hidden = 0;
    engine::Entity& ui = world->CreateEntity("UI");
    // Kept inactive until both callbacks are set, because the first enable calls the first of
    // them.
    ui.SetActive(false);
    auto& manager = ui.AddComponent<UIManager>();
    manager.SetBtnShowMap([&] { ++focused; }, [&] { ++hidden; });
    ui.SetActive(true);
    EXPECT_EQ(UIManager::Instance(), &manager);
    EXPECT_EQ(focused, 1);

    auto& panel = world->CreateEntity("panel").AddComponent<Panel>();
    // Focus is added first yet runs second: the movement list is pumped before the frame list,
    // whatever the order of adding.
    UIManager::UIFrameAction_.Add(panel, &Panel::Focus);
    UIManager::UIMovementAction_.Add(panel, &Panel::Slide);
    world.Tick();
    EXPECT_EQ(panel.order, (std::vector<std::string>{"slide", "focus"}));

    manager.TriggerBtnShowMap();
    EXPECT_EQ(hidden, 1);
    ui.SetActive(false);
    ui.SetActive(true);
    EXPECT_EQ(focused, 1);  // only the first enable

    // A second manager destroys itself.
    auto& extra = world->CreateEntity("UI2").AddComponent<UIManager>();
    EXPECT_FALSE(extra.IsAlive());
    EXPECT_EQ(UIManager::Instance(), &manager);

    game::ResetRunState();
    EXPECT_EQ(UIManager::UIMovementAction_.Count(), 0);
    EXPECT_EQ(UIManager::Instance(), nullptr);
}

TEST_F(FramePumpTest, DataManagerRunsHeldButtonsEveryFrame) {
    BuildHub();
    auto& button = world->CreateEntity("button").AddComponent<Panel>();
    DataManager::HoldingAction_.Add(button, &Panel::Hold);
    world.Tick(3);
    EXPECT_EQ(button.order.size(), 3u);
    DataManager::HoldingAction_.Remove(button, &Panel::Hold);
    world.Tick();
    EXPECT_EQ(button.order.size(), 3u);
}

}  // namespace
}  // namespace quill
