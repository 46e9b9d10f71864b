/*
 * Reads the level's layout from JSON and accepts it only after every check has passed. Load parses
 * into a local layout, Check hands it to a LayoutChecker, and the caller's object is written last.
 * The checker is a chain of functions returning bool: the first false ends the chain, and the
 * fault, with the file and the path of the field, is by then stored in `result_`. Scope objects on
 * the stack keep that path in step with the nesting of the checks. Several checks index vectors or
 * divide by values that an earlier check has tested, so their order matters.
 */
#include "game/scenes/GameplayLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/StringFormat.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/ContentDir.h"

namespace quill {

namespace {

/// Walks a layout, keeping the path of the field being checked, and stops at the first fault.
class LayoutChecker {
  public:
    // Keeps references to both arguments, so a checker must not outlive the call it was made for.
    LayoutChecker(const std::filesystem::path& file, const GameplayLayout& layout)
        : file_(file), layout_(layout) {}

    // The && chain is run for its effect: its own value is dropped, and the outcome is read from
    // `result_`, which still holds its initial success if nothing failed. The world size comes
    // first because Point reads both of its numbers.
    engine::JsonResult Run() {
        Pair("_WorldSize", layout_.WorldSize_) && Positive("_WorldSize", layout_.WorldSize_) &&
            CheckCamera() && Point("_ChefStart", layout_.ChefStart_) &&
            Number("_SpawnTime", layout_.SpawnTime_, 0) && CheckLines() && CheckDesk() && CheckFloors() &&
            CheckDecors() && CheckObstacles() && CheckStaff() && CheckRanges();
        return result_;
    }

  private:
    /// The field path under the current scope: "_Lines[1]._Machine._Position".
    std::string Path(std::string_view field) const {
        // At the top level the scope is empty, and the field then stands alone, without a leading
        // dot.
        return scope_.empty() ? std::string(field) : scope_ + "." + std::string(field);
    }

    // Returns false so that a check can report and give up in one statement. A second call would
    // replace the first message, which is why callers stop at the first false. The path is built
    // here, while the scopes of the failing check are still open.
    bool Fail(std::string_view field, const std::string& message) {
        result_ = {false, file_.string() + ": field " + Path(field) + ": " + message};
        return false;
    }

    // Guards every later use of [0] and [1]: a list that is missing, too short or too long stops
    // here, before anything indexes it.
    bool Pair(std::string_view field, const std::vector<float>& xy) {
        if (xy.size() != 2)
            return Fail(field, engine::Format("needs two numbers [x, y], got {0}", xy.size()));
        return true;
    }

    // Indexes without a test of its own, so Pair must have passed for the same list. A size of
    // zero is refused as well.
    bool Positive(std::string_view field, const std::vector<float>& size) {
        if (size[0] <= 0 || size[1] <= 0) return Fail(field, "width and height must be more than 0");
        return true;
    }

    /// An absolute position: a pair inside the world.
    bool Point(std::string_view field, const std::vector<float>& xy) {
        if (!Pair(field, xy)) return false;
        const float halfW = layout_.WorldSize_[0] * 0.5f;
        const float halfH = layout_.WorldSize_[1] * 0.5f;
        // The world is centred on the origin and its border counts as inside: at 20 x 10, the
        // point (10, 5) passes and (10.5, 0) fails.
        if (std::fabs(xy[0]) > halfW || std::fabs(xy[1]) > halfH) {
            return Fail(field,
                        engine::Format("({0}, {1}) lies outside the world ({2} x {3} around the centre)",
                                       xy[0], xy[1], layout_.WorldSize_[0], layout_.WorldSize_[1]));
        }
        return true;
    }

    bool Number(std::string_view field, float value, float above) {
        // The limit itself fails: with `above` at 0, a value of 0 is refused. Written as a negated
        // "greater than", the test also refuses NaN, which `value <= above` would let through.
        if (!(value > above)) return Fail(field, engine::Format("must be more than {0}", above));
        return true;
    }

    bool Sprite(std::string_view field, const std::string& name) {
        if (name.empty()) return Fail(field, "missing sprite id");
        // The atlas answers an unknown name with a negative id. The empty name is handled before,
        // so that it gets a clearer message.
        if (engine::SpriteAtlas::IdOf(name) < 0)
            return Fail(field, "\"" + name + "\" is not a sprite of the atlas");
        return true;
    }

    bool CheckArea(std::string_view field, const GameplayLayout::Area& area, bool absolute) {
        Scope scope(*this, field);
        // An absolute area must have its centre in the world. A relative one is an offset from its
        // owner and may be negative, so only its form is checked. The size may reach past the
        // world's border in both cases.
        const bool placed = absolute ? Point("_Position", area.Position_) : Pair("_Position", area.Position_);
        return placed && Pair("_Size", area.Size_) && Positive("_Size", area.Size_);
    }

    bool CheckSlots(std::string_view field, const GameplayLayout::SlotGrid& slots) {
        Scope scope(*this, field);
        if (!Pair("_Origin", slots.Origin_) || !Pair("_Step", slots.Step_)) return false;
        if (slots.Columns_ < 1) return Fail("_Columns", "must be at least 1");
        // Columns and count are tested separately, so a grid may have an incomplete last row: 7
        // slots in 3 columns is accepted if 7 reaches the minimum.
        if (slots.Count_ < GameplayLayout::kMinSlots) {
            return Fail("_Count", engine::Format("needs at least {0} slots, got {1}",
                                                 GameplayLayout::kMinSlots, slots.Count_));
        }
        return true;
    }

    bool CheckCamera() {
        Scope scope(*this, "_Camera");
        if (!Point("_Position", layout_.Camera_.Position_)) return false;
        if (!Number("_OrthographicSize", layout_.Camera_.OrthographicSize_, 0)) return false;
        // Only whether the text can be parsed counts here; the colour itself is dropped.
        if (!engine::Color::FromHex(layout_.Camera_.Background_)) {
            return Fail("_Background",
                        "\"" + layout_.Camera_.Background_ + "\" is not a colour (\"#RRGGBB\")");
        }
        return true;
    }

    bool CheckMachine(const GameplayLayout::Machine& machine) {
        Scope scope(*this, "_Machine");
        // Only the machine's own position is a world position. Input, output and the three pads
        // are passed as relative and need just the right form, so a machine near the border can
        // have a pad beyond it.
        return Point("_Position", machine.Position_) && Pair("_Size", machine.Size_) &&
               Positive("_Size", machine.Size_) && Pair("_Input", machine.Input_) &&
               Pair("_Output", machine.Output_) &&
               CheckArea("_IngredientPad", machine.IngredientPad_, false) &&
               CheckArea("_ProductPad", machine.ProductPad_, false) &&
               CheckArea("_UpgradePad", machine.UpgradePad_, false) && CheckSlots("_Stack", machine.Stack_);
    }

    bool CheckShelf(const GameplayLayout::Shelf& shelf) {
        Scope scope(*this, "_Shelf");
        // Unlike a machine's pads, the waiting area is given in world coordinates; moving a shelf
        // in the file does not move its area.
        return Point("_Position", shelf.Position_) && Pair("_Size", shelf.Size_) &&
               Positive("_Size", shelf.Size_) && CheckSlots("_Slots", shelf.Slots_) &&
               CheckArea("_WaitingArea", shelf.WaitingArea_, true);
    }

    bool CheckLines() {
        const auto& lines = layout_.Lines_;
        if (lines.size() != GameplayLayout::kLines) {
            return Fail("_Lines", engine::Format("needs {0} lines (jelly, caramel, ice cream), got {1}",
                                                 GameplayLayout::kLines, lines.size()));
        }
        int tutorials = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            Scope scope(*this, engine::Format("_Lines[{0}]", i));
            const GameplayLayout::Line& line = lines[i];
            // Ids follow the order in the file and start at 1, so index 0 needs id 1. This rules
            // out duplicates, gaps and swapped lines with one test.
            if (line.Id_ != static_cast<int>(i) + 1) {
                return Fail("_Id",
                            engine::Format("line {0} must have the id {1}, got {2}", i, i + 1, line.Id_));
            }
            // CheckTrees comes last because it reads both numbers of the farm zone's size, which
            // CheckArea has tested by then.
            if (!CheckMachine(line.Machine_) || !CheckShelf(line.Shelf_) ||
                !CheckArea("_UnlockZone", line.UnlockZone_, true) ||
                !CheckArea("_FarmZone", line.FarmZone_, true) ||
                !CheckArea("_FarmUnlock", line.FarmUnlock_, true) || !CheckTrees(line)) {
                return false;
            }
            // Having no tutorial line is accepted. The count fails on the second one, while that
            // line's scope is open, so the message names the second line.
            tutorials += line.IsTutorial_ ? 1 : 0;
            if (tutorials > 1)
                return Fail("_IsTutorial", "only one line's unlock zone can be the tutorial's");
        }
        return true;
    }

    /// A tree stands inside its zone's fence, where the chef in the zone can reach it.
    bool CheckTrees(const GameplayLayout::Line& line) {
        const float halfW = line.FarmZone_.Size_[0] * 0.5f;
        const float halfH = line.FarmZone_.Size_[1] * 0.5f;
        for (size_t i = 0; i < line.Trees_.size(); ++i) {
            const std::string field = engine::Format("_Trees[{0}]", i);
            const std::vector<float>& foot = line.Trees_[i];
            if (!Pair(field, foot)) return false;
            // Positions are relative to the zone's centre, and the border counts as outside here,
            // unlike in Point. In a zone of 6 x 4, (2.9, 1.9) passes and (3, 0) fails. A line
            // without trees passes.
            if (std::fabs(foot[0]) >= halfW || std::fabs(foot[1]) >= halfH) {
                return Fail(field, engine::Format(
                                       "({0}, {1}) lies outside the farm zone ({2} x {3} around its centre)",
                                       foot[0], foot[1], line.FarmZone_.Size_[0], line.FarmZone_.Size_[1]));
            }
        }
        return true;
    }

    bool CheckDesk() {
        const GameplayLayout::CashDesk& desk = layout_.CashDesk_;
        Scope scope(*this, "_CashDesk");
        // The tills are checked before the seats, which refer to them by index. The service area
        // moves with the desk, while the upgrade area and the money pile have world positions.
        return Point("_Position", desk.Position_) && CheckArea("_ServiceArea", desk.ServiceArea_, false) &&
               CheckTills(desk) && CheckSeats(desk) && CheckArea("_UpgradeArea", desk.UpgradeArea_, true) &&
               CheckArea("_MoneyPile", desk.MoneyPile_, true);
    }

    bool CheckTills(const GameplayLayout::CashDesk& desk) {
        if (desk.Tills_.empty()) return Fail("_Tills", "needs at least one till");
        for (size_t i = 0; i < desk.Tills_.size(); ++i)
            if (!Pair(engine::Format("_Tills[{0}]", i), desk.Tills_[i])) return false;
        return true;
    }

    bool CheckSeats(const GameplayLayout::CashDesk& desk) {
        // The chef's till choice skips till 1 while seat 1 is hired, so a second till needs it.
        if (desk.Tills_.size() >= 2 && desk.Seats_.size() < 2) {
            return Fail("_Seats", engine::Format("{0} tills need at least two seats, got {1}",
                                                 desk.Tills_.size(), desk.Seats_.size()));
        }
        for (size_t i = 0; i < desk.Seats_.size(); ++i) {
            Scope scope(*this, engine::Format("_Seats[{0}]", i));
            const GameplayLayout::Seat& seat = desk.Seats_[i];
            if (!Pair("_Position", seat.Position_)) return false;
            // Till numbers start at 0, so with two tills 0 and 1 are accepted. The cast keeps the
            // comparison signed.
            if (seat.Till_ < 0 || seat.Till_ >= static_cast<int>(desk.Tills_.size())) {
                return Fail("_Till",
                            engine::Format("no till {0}: the desk has {1}", seat.Till_, desk.Tills_.size()));
            }
        }
        return true;
    }

    bool CheckFloors() {
        for (size_t i = 0; i < layout_.Floors_.size(); ++i) {
            Scope scope(*this, engine::Format("_Floors[{0}]", i));
            const GameplayLayout::Floor& floor = layout_.Floors_[i];
            // The position needs only two numbers, so a floor may be centred outside the world.
            // `_Tile` must be known to be above 0 before Tiles divides by it.
            if (!Sprite("_Sprite", floor.Sprite_) || !Pair("_Position", floor.Position_) ||
                !Pair("_Size", floor.Size_) || !Positive("_Size", floor.Size_) ||
                !Number("_Tile", floor.Tile_, 0) || !Tiles(floor)) {
                return false;
            }
        }
        return true;
    }

    /// A floor is built of one entity per tile.
    bool Tiles(const GameplayLayout::Floor& floor) {
        // In double: the quotients of unchecked sizes may be far past an int.
        const double columns = std::max(1.0, std::ceil(static_cast<double>(floor.Size_[0]) / floor.Tile_));
        const double rows = std::max(1.0, std::ceil(static_cast<double>(floor.Size_[1]) / floor.Tile_));
        // The product is compared as a double too, so a huge floor is refused with a message and
        // does not overflow an integer.
        if (columns * rows <= GameplayLayout::kMaxFloorTiles) return true;
        return Fail("_Tile",
                    engine::Format("{0} x {1} tiles are more than a floor may have ({2}); use larger tiles",
                                   columns, rows, GameplayLayout::kMaxFloorTiles));
    }

    /// The ranges the fields declare, for a layout made or changed in code (reading checks them too).
    bool CheckRanges() {
        engine::JsonResult ranges = engine::Json::CheckRanges(layout_);
        if (ranges) return true;
        // Stored directly and not through Fail, as the range check covers the whole layout and
        // supplies its own error text; only the file is added.
        result_ = {false, file_.string() + ": " + ranges.error};
        return false;
    }

    bool CheckDecors() {
        for (size_t i = 0; i < layout_.Decors_.size(); ++i) {
            Scope scope(*this, engine::Format("_Decors[{0}]", i));
            const GameplayLayout::Decor& decor = layout_.Decors_[i];
            // A decor has no size to check. An obstacle, below, needs one as well as its scale.
            if (!Sprite("_Sprite", decor.Sprite_) || !Point("_Position", decor.Position_) ||
                !Number("_Scale", decor.Scale_, 0)) {
                return false;
            }
        }
        return true;
    }

    bool CheckObstacles() {
        for (size_t i = 0; i < layout_.Obstacles_.size(); ++i) {
            Scope scope(*this, engine::Format("_Obstacles[{0}]", i));
            const GameplayLayout::Obstacle& obstacle = layout_.Obstacles_[i];
            if (!Sprite("_Sprite", obstacle.Sprite_) || !Point("_Position", obstacle.Position_) ||
                !Pair("_Size", obstacle.Size_) || !Positive("_Size", obstacle.Size_) ||
                !Number("_Scale", obstacle.Scale_, 0)) {
                return false;
            }
        }
        return true;
    }

    bool CheckStaff() {
        const GameplayLayout::Staff& staff = layout_.Staff_;
        // Staff is optional: without staff lines nothing else in the section is checked, so its
        // node names, pad and prices may stay unset. Once there is a line, the section must be
        // complete.
        if (staff.Lines_.empty()) return true;
        Scope scope(*this, "_Staff");
        if (staff.Lines_.size() != static_cast<size_t>(GameplayLayout::kLines)) {
            return Fail("_Lines", engine::Format("needs {0} lines (jelly, caramel, ice cream), got {1}",
                                                 GameplayLayout::kLines, staff.Lines_.size()));
        }
        if (!NodeName("_BeginNode", staff.BeginNode_) ||
            !CheckArea("_AutoChefPad", staff.AutoChefPad_, true) ||
            !CheckPrice("_AutoChefPrice", staff.AutoChefPrice_) ||
            !CheckPrice("_WaiterPrice", staff.WaiterPrice_) ||
            !Number("_TimeToSpawn", staff.TimeToSpawn_, 0)) {
            return false;
        }
        for (size_t i = 0; i < staff.Lines_.size(); ++i) {
            // Opens inside the "_Staff" scope, so a fault reads
            // "_Staff._Lines[1]._WaiterPad._Size". It closes at the end of each round, before the
            // next index is added.
            Scope line(*this, engine::Format("_Lines[{0}]", i));
            const GameplayLayout::StaffLine& l = staff.Lines_[i];
            if (!CheckArea("_FarmArea", l.FarmArea_, true) || !NodeName("_FarmNode", l.FarmNode_) ||
                !NodeName("_MachineNode", l.MachineNode_) || !CheckArea("_WaiterPad", l.WaiterPad_, true) ||
                !Point("_WaiterMachine", l.WaiterMachine_) || !Point("_WaiterShelf", l.WaiterShelf_)) {
                return false;
            }
        }
        return true;
    }

    bool NodeName(std::string_view field, const std::string& name) {
        // Checks only that a name is given. The walk graph is not at hand here, so whether it has
        // such a node is not tested.
        return !name.empty() || Fail(field, "must name a node of the walk graph");
    }

    bool CheckPrice(std::string_view field, const GameplayLayout::StaffPrice& price) {
        Scope scope(*this, field);
        // The comparison is exact, so "money" is refused. The amounts are not looked at here.
        if (price.Currency_ != "Money" && price.Currency_ != "Diamond")
            return Fail("_Currency", "must be \"Money\" or \"Diamond\", got \"" + price.Currency_ + "\"");
        return true;
    }

    /// Extends the field path for the length of one nested check.
    class Scope {
      public:
        // `saved_` is copied before the body changes `scope_`, so it holds the outer path. The
        // object needs a name where it is used, since an unnamed temporary would restore the path
        // at once.
        Scope(LayoutChecker& checker, std::string_view field) : checker_(checker), saved_(checker.scope_) {
            checker.scope_ = checker.Path(field);
        }
        // Runs on every way out of a check, early returns included. Nested scopes end in reverse
        // order, so each one puts back the path it found.
        ~Scope() { checker_.scope_ = saved_; }
        // A copy would restore the path a second time, at a moment when other scopes may be open.
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        LayoutChecker& checker_;
        std::string saved_;
    };

    const std::filesystem::path& file_;
    const GameplayLayout& layout_;
    std::string scope_;
    engine::JsonResult result_;
};

}  // namespace

engine::JsonResult GameplayLayout::Check(const std::filesystem::path& file, const GameplayLayout& layout) {
    // The temporary checker lives until Run has returned, and the result is returned by value, so
    // nothing refers to it afterwards.
    return LayoutChecker(file, layout).Run();
}

engine::JsonResult GameplayLayout::Load(const std::filesystem::path& file, GameplayLayout& out) {
    // A local object takes the parsed data, so `out` keeps its old content if reading or checking
    // fails.
    GameplayLayout layout;
    if (engine::JsonResult read = engine::Json::ReadFile(file, layout); !read) return read;
    if (engine::JsonResult checked = Check(file, layout); !checked) return checked;
    out = std::move(layout);
    return {};
}

std::filesystem::path GameplayLayout::DefaultFile() {
    return ContentDir() / "scenes" / "gameplay.json";
}

}  // namespace quill
