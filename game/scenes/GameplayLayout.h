#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/storage/Json.h"
#include "game/core/ContentRange.h"

namespace quill {

/// The layout of the gameplay level as a designer edits it in content/scenes/gameplay.json:
/// where every line's machine, pads, stack, shelf and unlock zone stand, the cash desk with its
/// service area, tills, cashier seats, upgrade pad and money pile, each line's farm zone with its
/// trees, the obstacles, the chef's start, the camera, and the floor art. The guests' walk graph (spawn zone,
/// entry, waiting boxes) is its own file, read by `MapGraph`. World units, y up, the world's centre at (0,
/// 0). Points are two numbers [x, y]; sizes are [width, height]. Positions of a line's parts are relative to
/// the part they belong to where the field says so.
///
/// `Load` reads and checks the file once; every error names the file and the field. Every number
/// has a range (`ContentRange`): coordinates within 1000 units of the centre, sizes above 0.
struct GameplayLayout {
    using R = ContentRange;
    /// Columns and slots of a stack: what one stack can hold.
    static constexpr engine::JsonRange kSlots = engine::JsonRange::Between(1, ContentRange::kMaxStack);
    /// World units from one slot to the next.
    static constexpr engine::JsonRange kSlotStep = engine::JsonRange::Between(-10, 10);
    /// World units a floor tile covers: big enough that a floor the size of the world stays a
    /// few thousand tiles (see `kMaxFloorTiles`).
    static constexpr engine::JsonRange kTile = engine::JsonRange::Between(0.1, 2 * ContentRange::kWorldLimit);
    /// Tiles one floor may be cut into.
    static constexpr int kMaxFloorTiles = 10000;

    /// A grid of stack slots: `Count` slots in rows of `Columns`, row after row going up (or down
    /// with a negative y step), each later slot drawn in front of the ones behind it.
    struct SlotGrid {
        std::vector<float> Origin_{0, 0};  ///< Slot 0, relative to its owner's position.
        std::vector<float> Step_{0.26f, 0.2f};
        int Columns_ = 6;
        int Count_ = 36;
        int StartOrder_ = 1000;

        template <class V>
        void Fields(V& v) {
            v("_Origin", Origin_, R::kPosition);
            v("_Step", Step_, kSlotStep);
            v("_Columns", Columns_, kSlots);
            v("_Count", Count_, kSlots);
            v("_StartOrder", StartOrder_, R::kSortingOrder);
        }
    };

    /// A patch of floor: a map node, a trigger area.
    struct Area {
        std::vector<float> Position_{0, 0};
        std::vector<float> Size_{1, 1};

        template <class V>
        void Fields(V& v) {
            v("_Position", Position_, R::kPosition);
            v("_Size", Size_, R::kExtent);
        }
    };

    struct Machine {
        std::vector<float> Position_{0, 0};
        /// The machine's own trigger area, centred on its position.
        std::vector<float> Size_{2, 1.6f};
        /// Relative to the machine: where ingredients fly in and products come out.
        std::vector<float> Input_{0, 1.2f};
        std::vector<float> Output_{0.6f, 0.4f};
        /// Pads, relative to the machine.
        Area IngredientPad_;
        Area ProductPad_;
        Area UpgradePad_;
        SlotGrid Stack_;

        template <class V>
        void Fields(V& v) {
            v("_Position", Position_, R::kPosition);
            v("_Size", Size_, R::kExtent);
            v("_Input", Input_, R::kPosition);
            v("_Output", Output_, R::kPosition);
            v("_IngredientPad", IngredientPad_);
            v("_ProductPad", ProductPad_);
            v("_UpgradePad", UpgradePad_);
            v("_Stack", Stack_);
        }
    };

    struct Shelf {
        std::vector<float> Position_{0, 0};
        /// The chef's hand-over area, centred on the shelf.
        std::vector<float> Size_{2.6f, 2};
        SlotGrid Slots_;
        /// The trigger in front of the shelf that sees which guests stand there (absolute); it
        /// covers the line's waiting box of the walk graph.
        Area WaitingArea_;

        template <class V>
        void Fields(V& v) {
            v("_Position", Position_, R::kPosition);
            v("_Size", Size_, R::kExtent);
            v("_Slots", Slots_);
            v("_WaitingArea", WaitingArea_);
        }
    };

    struct Line {
        int Id_ = 0;
        Machine Machine_;
        Shelf Shelf_;
        Area UnlockZone_;
        /// The line's farm zone (where its ingredients are gathered; its fence runs round the
        /// edge) and the pad that opens it.
        Area FarmZone_;
        Area FarmUnlock_;
        /// The farm zone's trees: their feet, relative to the zone's centre, inside the fence.
        std::vector<std::vector<float>> Trees_;
        /// The machine and farm zone the tutorial pays open.
        bool IsTutorial_ = false;

        template <class V>
        void Fields(V& v) {
            v("_Id", Id_);
            v("_Machine", Machine_);
            v("_Shelf", Shelf_);
            v("_UnlockZone", UnlockZone_);
            v("_FarmZone", FarmZone_);
            v("_FarmUnlock", FarmUnlock_);
            v("_Trees", Trees_, R::kPosition);
            v("_IsTutorial", IsTutorial_);
        }
    };

    /// A cashier seat of the desk: where the hired cashier stands and which till is theirs.
    struct Seat {
        /// The cashier's feet, relative to the desk.
        std::vector<float> Position_{0, 1};
        /// Index into the desk's `_Tills`.
        int Till_ = 0;

        template <class V>
        void Fields(V& v) {
            v("_Position", Position_, R::kPosition);
            v("_Till", Till_);
        }
    };

    struct CashDesk {
        /// The counter's foot; guests queue in front of it at the walk graph's desk node.
        std::vector<float> Position_{0, 0};
        /// Where the chef stands to serve (the desk's trigger area), relative to the desk.
        Area ServiceArea_;
        /// The tills on the counter, relative to the desk; the chef's service rings the nearest.
        std::vector<std::vector<float>> Tills_;
        /// The cashier seats in hiring order. The till choice reads seat 1, so two or more tills
        /// need at least two seats.
        std::vector<Seat> Seats_;
        /// The pad beside the desk that opens the desk's upgrade panel (absolute).
        Area UpgradeArea_;
        /// The money pile by the desk (absolute) and its trigger size.
        Area MoneyPile_;

        template <class V>
        void Fields(V& v) {
            v("_Position", Position_, R::kPosition);
            v("_ServiceArea", ServiceArea_);
            v("_Tills", Tills_, R::kPosition);
            v("_Seats", Seats_);
            v("_UpgradeArea", UpgradeArea_);
            v("_MoneyPile", MoneyPile_);
        }
    };

    /// Floor art: a rectangle tiled with one atlas sprite, drawn under everything.
    struct Floor {
        std::string Sprite_;
        std::vector<float> Position_{0, 0};
        std::vector<float> Size_{1, 1};
        /// World units one tile covers.
        float Tile_ = 2;

        template <class V>
        void Fields(V& v) {
            v("_Sprite", Sprite_);
            v("_Position", Position_, R::kPosition);
            v("_Size", Size_, R::kExtent);
            v("_Tile", Tile_, kTile);
        }
    };

    /// A decoration sprite with its scale.
    struct Decor {
        std::string Sprite_;
        std::vector<float> Position_{0, 0};
        float Scale_ = 1;

        template <class V>
        void Fields(V& v) {
            v("_Sprite", Sprite_);
            v("_Position", Position_, R::kPosition);
            v("_Scale", Scale_, R::kScale);
        }
    };

    /// A rock or a bush in the way: a solid footprint (tagged "Obstacle") that the chef walks
    /// round and monsters turn back from, under its picture.
    struct Obstacle {
        std::string Sprite_;
        /// The picture's foot; the footprint reaches from just in front of it back by its height.
        std::vector<float> Position_{0, 0};
        std::vector<float> Size_{0.8f, 0.5f};
        float Scale_ = 1;

        template <class V>
        void Fields(V& v) {
            v("_Sprite", Sprite_);
            v("_Position", Position_, R::kPosition);
            v("_Size", Size_, R::kExtent);
            v("_Scale", Scale_, R::kScale);
        }
    };

    struct Camera {
        std::vector<float> Position_{0, 0};
        /// Half the visible height, world units.
        float OrthographicSize_ = 14;
        std::string Background_ = "#7EC85A";

        template <class V>
        void Fields(V& v) {
            v("_Position", Position_, R::kPosition);
            v("_OrthographicSize", OrthographicSize_, R::kExtent);
            v("_Background", Background_);
        }
    };

    /// What hiring one kind of staff costs: "Money" or "Diamond", and the amount.
    struct StaffPrice {
        std::string Currency_ = "Money";
        double Price_ = 0;

        template <class V>
        void Fields(V& v) {
            v("_Currency", Currency_);
            v("_Price", Price_, R::kAmount);
        }
    };

    /// A line's staff: its automatic ingredient area (absolute) with the walk graph's nodes where
    /// the automatic chef stands at the area and at the machine, and its waiter's hire pad and
    /// two stopping points (absolute).
    struct StaffLine {
        Area FarmArea_;
        std::string FarmNode_;
        std::string MachineNode_;
        Area WaiterPad_;
        std::vector<float> WaiterMachine_{0, 0};
        std::vector<float> WaiterShelf_{0, 0};

        template <class V>
        void Fields(V& v) {
            v("_FarmArea", FarmArea_);
            v("_FarmNode", FarmNode_);
            v("_MachineNode", MachineNode_);
            v("_WaiterPad", WaiterPad_);
            v("_WaiterMachine", WaiterMachine_, R::kPosition);
            v("_WaiterShelf", WaiterShelf_, R::kPosition);
        }
    };

    /// The staff the player can hire once a line is open: a waiter per line and one automatic
    /// chef, whose pad shows once line 1 is open. No `_Lines` means a level without staff.
    struct Staff {
        /// The walk graph's node where the automatic chef starts.
        std::string BeginNode_;
        Area AutoChefPad_;
        StaffPrice AutoChefPrice_;
        StaffPrice WaiterPrice_;
        /// Seconds of game time per ingredient an automatic ingredient area grows.
        float TimeToSpawn_ = 1;
        std::vector<StaffLine> Lines_;

        template <class V>
        void Fields(V& v) {
            v("_BeginNode", BeginNode_);
            v("_AutoChefPad", AutoChefPad_);
            v("_AutoChefPrice", AutoChefPrice_);
            v("_WaiterPrice", WaiterPrice_);
            v("_TimeToSpawn", TimeToSpawn_, R::kSeconds);
            v("_Lines", Lines_);
        }
    };

    /// Width and height of the playable world, centred on (0, 0); every position lies inside.
    std::vector<float> WorldSize_{16, 28};
    Camera Camera_;
    std::vector<float> ChefStart_{0, 0};
    /// Base guest spawn period, seconds.
    float SpawnTime_ = 2;
    std::vector<Line> Lines_;
    CashDesk CashDesk_;
    std::vector<Floor> Floors_;
    std::vector<Decor> Decors_;
    std::vector<Obstacle> Obstacles_;
    Staff Staff_;

    template <class V>
    void Fields(V& v) {
        v("_WorldSize", WorldSize_, R::kExtent);
        v("_Camera", Camera_);
        v("_ChefStart", ChefStart_, R::kPosition);
        v("_SpawnTime", SpawnTime_, R::kSeconds);
        v("_Lines", Lines_);
        v("_CashDesk", CashDesk_);
        v("_Floors", Floors_);
        v("_Decors", Decors_);
        v("_Obstacles", Obstacles_);
        v("_Staff", Staff_);
    }

    /// Lines the level has: 1 jelly, 2 caramel, 3 ice cream, in that order.
    static constexpr int kLines = 3;
    /// Stack slots a machine or shelf needs at least.
    static constexpr int kMinSlots = 36;

    /// Reads and checks `file`; on error `out` is left alone and the error names file and field.
    static engine::JsonResult Load(const std::filesystem::path& file, GameplayLayout& out);
    /// Checks a layout already read (the rules `Load` applies).
    static engine::JsonResult Check(const std::filesystem::path& file, const GameplayLayout& layout);
    /// The layout file of the content folder: <content>/scenes/gameplay.json.
    static std::filesystem::path DefaultFile();

    /// A two-number field as a point (the field must have been checked).
    static engine::Vec2 At(const std::vector<float>& xy) { return {xy[0], xy[1]}; }
};

}  // namespace quill
