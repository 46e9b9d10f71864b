/*
 * Opens the machine, desk, task and bonus boards together and measures their screen rectangles at
 * several screen sizes, from narrow phones to a landscape window. The boards stay open while the
 * size changes, so the test also covers a resize during play.
 */
#include <gtest/gtest.h>

#include "engine/core/Rect.h"
#include "engine/ui/UiRect.h"
#include "game/progression/DeskPanelController.h"
#include "game/progression/PopupBonusController.h"
#include "tests/game/progression/PanelFixture.h"

namespace quill::test {
namespace {

class PanelLayoutTest : public PanelFixture {};

/// Every board, shown, lies whole on a portrait phone and in a landscape desktop window.
TEST_F(PanelLayoutTest, EveryBoardFitsThePhoneAndALandscapeWindow) {
    panels.machine.Panel->Show();
    panels.desk.Panel->Show();
    panels.tasks.Panel->Show();
    panels.bonus.Popup->Show();
    // Lets the opening animations finish, so the boards are measured at their resting size.
    world.TickSeconds(0.5);
    // The board is reached as the parent of its close button, so moving that button to another
    // node changes what is measured here.
    const engine::UiRect* boards[] = {panels.machine.BtnClose->Parent(), panels.desk.BtnClose->Parent(),
                                      panels.tasks.BtnClose->Parent(), panels.bonus.BtnClose->Parent()};
    for (const engine::Vec2 screen :
         {engine::Vec2(540, 960), engine::Vec2(390, 844), engine::Vec2(1080, 1920), engine::Vec2(1280, 720)}) {
        world->Service<engine::UiSystem>().SetScreenSize(screen);
        // The rectangles are read after a tick, so that the layout has followed the new size.
        world.Tick();
        for (const engine::UiRect* board : boards) {
            const engine::Rect r = board->ScreenRect();
            EXPECT_GE(r.x, 0) << board->Canvas().Root().Name() << " at " << screen.x << "x" << screen.y;
            EXPECT_GE(r.y, 0) << screen.x << "x" << screen.y;
            // Half a pixel is allowed at the far edges for rounding in the scaled layout.
            EXPECT_LE(r.x + r.width, screen.x + 0.5f) << screen.x << "x" << screen.y;
            EXPECT_LE(r.y + r.height, screen.y + 0.5f) << screen.x << "x" << screen.y;
        }
    }
}

}  // namespace
}  // namespace quill::test
