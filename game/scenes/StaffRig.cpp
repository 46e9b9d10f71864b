/*
 * Creates the level's hired helpers and the pads they are hired on, and ties them to the
 * production lines and the walk graph. A short-lived StaffBuilder first checks the node names,
 * then builds each line's ingredient area, waiter and pad, and last the automatic chef. The staff
 * entities start inactive and are handed to the roster, each with a condition that says when it
 * should be at work. A pad's hire action writes to the level record and the conditions read that
 * same record, so pads and staff need no direct link.
 */
#include "game/scenes/StaffRig.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/core/PlayerData.h"
#include "game/factory/AutoIngredientArea.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/AutoChefController.h"
#include "game/guests/GuestAnimController.h"
#include "game/guests/GuestController.h"
#include "game/guests/MapNode.h"
#include "game/guests/StaffHirePad.h"
#include "game/guests/StaffRoster.h"
#include "game/guests/WaiterController.h"
#include "game/scenes/GameplayLayout.h"
#include "game/scenes/WorldBuilder.h"

namespace quill {

namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec3;

// Pad art lies at -500 to -498 (picture, plate, figure) and the pad texts at 3000, which leaves
// the range between for what stands on the floor.
constexpr int kPadOrder = -500;
constexpr int kPadTextOrder = 3000;

using world::At;
using world::Child;
using world::Sprite;
using world::Text;

// Looked up afresh on each call instead of being kept, so conditions and hire actions that run
// long after the build use the record that is current then.
LevelUpgradeData& Record() {
    return PlayerData::CurrentLevelUpdateData();
}

GroupFunctinalArea& LineOf(ProductZoneController& zone, int k) {
    return k == 1 ? zone.ProductString1_ : k == 2 ? zone.ProductString2_ : zone.ProductString3_;
}

/// A staff member's picture: the chef's figure in its own colour, animated as the guests walk
/// (a child "Anim" with the walk animation scales the member; its child "Visual" is the body).
struct Figure {
    GuestAnimController* Anim = nullptr;
    engine::SpriteRenderer* Body = nullptr;
};

// The staff member must already stand in its place, because the body's sorting order is taken from
// its height here. Without a walk animation the figure is still drawn, but `Anim` stays null.
Figure BuildFigure(Entity& staff, engine::Color colour,
                   const std::shared_ptr<const engine::AnimatorController>& walkAnimation) {
    Figure figure;
    Entity& anim = Child(staff, "Anim", Vec3::Zero());
    Entity& visual = Child(anim, "Visual", Vec3::Zero());
    visual.GetTransform().SetLocalScale(Vec3(0.85f, 0.85f, 1));
    figure.Body = &Sprite(visual, "Chef", GuestController::SortingOrderAt(staff.GetTransform().Position().y));
    figure.Body->SetColor(colour);
    if (walkAnimation) {
        auto& animator = anim.AddComponent<engine::Animator>(walkAnimation);
        figure.Anim = &anim.AddComponent<GuestAnimController>();
        figure.Anim->MainSprite_ = figure.Body;
        figure.Anim->MainAnimator_ = &animator;
    }
    return figure;
}

// Holds references to the caller's objects, so it must not outlive the call that made it;
// StaffRig::Build uses it as a temporary within one statement.
class StaffBuilder {
  public:
    StaffBuilder(engine::World& world, engine::Scene& scene, const std::filesystem::path& file,
                 const GameplayLayout& layout, const MapGraph::Nodes& nodes, ProductZoneController& zone,
                 std::shared_ptr<const engine::AnimatorController> walkAnimation, StaffRig::Built& out)
        : world_(world),
          scene_(scene),
          file_(file),
          staff_(layout.Staff_),
          nodes_(nodes),
          zone_(zone),
          walk_(std::move(walkAnimation)),
          out_(out) {}

    engine::JsonResult Build() {
        // A level without staff is a success: no root, no roster, and `out` keeps the nulls it
        // came with.
        if (staff_.Lines_.empty()) return {};
        // Checked before the first entity is created, so a wrong name leaves nothing half built.
        // It also lets the build steps use the nodes they look up without testing for null.
        if (engine::JsonResult r = CheckNodes(); !r) return r;
        Entity& root = world_.CreateEntity("Staff", &scene_);
        out_.Roster = &root.AddComponent<StaffRoster>();
        for (int k = 1; k <= GameplayLayout::kLines; ++k) BuildLine(k);
        BuildAutoChef();
        return {};
    }

  private:
    engine::JsonResult CheckNodes() const {
        if (engine::JsonResult r = Node("_Staff._BeginNode", staff_.BeginNode_); !r) return r;
        for (size_t i = 0; i < staff_.Lines_.size(); ++i) {
            const std::string line = engine::Format("_Staff._Lines[{0}].", i);
            if (engine::JsonResult r = Node(line + "_FarmNode", staff_.Lines_[i].FarmNode_); !r) return r;
            if (engine::JsonResult r = Node(line + "_MachineNode", staff_.Lines_[i].MachineNode_); !r)
                return r;
        }
        return {};
    }

    engine::JsonResult Node(const std::string& field, const std::string& name) const {
        if (nodes_.Find(name)) return {};
        return {false,
                file_.string() + ": field " + field + ": \"" + name + "\" is not a node of the walk graph"};
    }

    void BuildLine(int k) {
        const GameplayLayout::StaffLine& layout = staff_.Lines_[static_cast<size_t>(k - 1)];
        GroupFunctinalArea& line = LineOf(zone_, k);
        BlenderController* machine = line.CookArea();
        // A line without a machine gets no staff: its entries in `out` stay null, and no pad is
        // put down for it.
        if (!machine) return;
        MapNode* machineNode = nodes_.Find(layout.MachineNode_);
        // Linked both ways: the machine knows the node where one waits for it, and the node knows
        // the machine it serves.
        machine->WaitingBox_ = machineNode;
        machineNode->FunctionalObject_ = machine;
        // The condition outlives this method in the roster and the pad, so it holds the machine
        // weakly and is false once the machine is gone.
        const engine::WeakRef<BlenderController> open(machine);
        const auto lineOpen = [open] { return open.Get() && open.Get()->OnActive(); };

        AutoIngredientArea& area = BuildFarmArea(k, layout);
        line.FarmArea_ = &area;
        out_.FarmAreas[static_cast<size_t>(k - 1)] = &area;
        // The ingredient area is not hired, so an open line is its whole condition; the waiter
        // below must be in the record as well.
        out_.Roster->Add(area.GetEntity(), lineOpen);

        WaiterController& waiter = BuildWaiter(k, layout, *machine, line.ShopArea());
        out_.Waiters[static_cast<size_t>(k - 1)] = &waiter;
        out_.Roster->Add(waiter.GetEntity(), [k, lineOpen] { return Record().WaiterHired(k) && lineOpen(); });
        StaffHirePad& pad = BuildPad(("WaiterPad" + std::to_string(k)).c_str(), layout.WaiterPad_,
                                     staff_.WaiterPrice_, engine::Color::FromBytes(0xE2, 0xFA, 0xDC));
        pad.Offered_ = lineOpen;
        // Touches nothing but the record. The waiter's condition above asks the same
        // WaiterHired(k), so it holds from then on as long as the line is open.
        pad.Hire_ = [k] { Record().HireWaiter(k); };
        // A waiter hired in an earlier session is already in the record, so the pad starts out as
        // hired and does not offer the same waiter again.
        if (Record().WaiterHired(k)) pad.SetHired();
        out_.WaiterPads[static_cast<size_t>(k - 1)] = &pad;
    }

    AutoIngredientArea& BuildFarmArea(int k, const GameplayLayout::StaffLine& layout) {
        const Vec3 at = At(layout.FarmArea_.Position_);
        Entity& entity = world_.CreateEntity("AutoIngredientArea" + std::to_string(k), &scene_);
        entity.GetTransform().SetPosition(at);
        entity.SetActive(false);
        Sprite(entity, "Pad_Ingredient", kPadOrder)
            .SetSize(Vec2(layout.FarmArea_.Size_[0], layout.FarmArea_.Size_[1]));
        // The pile hangs 0.1 below the area's centre, and its sorting height is lowered by the
        // same 0.1. The two numbers must change together, or the pile is sorted for a place where
        // it does not stand.
        Sprite(Child(entity, "Pile", Vec3(0, -0.1f, 0)), "Pile_Ingredient_" + std::to_string(k),
               engine::SortingOrder::ByHeight(4000, at.y - 0.1f));
        auto& area = entity.AddComponent<AutoIngredientArea>();
        area.ProductionID_ = k;
        area.TimeToSpawn_ = staff_.TimeToSpawn_;
        area.BlenderController_ = LineOf(zone_, k).CookArea();
        area.TxtAmount_ = &Text(Child(entity, "Amount", Vec3(0, 0.75f, 0)), "0", 0.36f, kPadTextOrder);
        MapNode* node = nodes_.Find(layout.FarmNode_);
        area.WaitingBox_ = node;
        node->FunctionalObject_ = &area;
        return area;
    }

    WaiterController& BuildWaiter(int k, const GameplayLayout::StaffLine& layout, BlenderController& machine,
                                  ShelfController* shelf) {
        const std::string n = std::to_string(k);
        // The two stops are entities of their own, not children of the waiter, so they stay put
        // while the waiter walks between them.
        Entity& blenderPos = world_.CreateEntity("WaiterMachinePoint" + n, &scene_);
        blenderPos.GetTransform().SetPosition(At(layout.WaiterMachine_));
        Entity& shelfPos = world_.CreateEntity("WaiterShelfPoint" + n, &scene_);
        shelfPos.GetTransform().SetPosition(At(layout.WaiterShelf_));
        Entity& entity = world_.CreateEntity("Waiter" + n, &scene_);
        // Set before BuildFigure, which reads the position for the sorting order. The waiter
        // starts at its machine stop.
        entity.GetTransform().SetPosition(At(layout.WaiterMachine_));
        entity.SetActive(false);
        // A green apron tells a waiter from the chef and the cashiers.
        const Figure figure = BuildFigure(entity, engine::Color::FromBytes(0xE2, 0xFA, 0xDC), walk_);
        auto& waiter = entity.AddComponent<WaiterController>();
        waiter.MainBlender_ = &machine;
        waiter.MainShelf_ = shelf;
        waiter.AnimController_ = figure.Anim;
        waiter.Render_ = figure.Body;
        waiter.BlenderPos_ = &blenderPos;
        waiter.ShelfPos_ = &shelfPos;
        // Under the waiter itself and not under "Anim", so the walk animation's scaling does not
        // stretch what is carried.
        waiter.ItemRoot_ = &Child(entity, "ItemRoot", Vec3(0, 0.8f, 0));
        return waiter;
    }

    void BuildAutoChef() {
        // Not null here: CheckNodes has already found this name in the graph.
        MapNode* begin = nodes_.Find(staff_.BeginNode_);
        Entity& entity = world_.CreateEntity("AutoChef", &scene_);
        entity.GetTransform().SetPosition(begin->GetTransform().Position());
        entity.SetActive(false);
        // An orange apron: the kitchen hand who fetches ingredients.
        const Figure figure = BuildFigure(entity, engine::Color::FromBytes(0xFF, 0xEA, 0xCC), walk_);
        auto& chef = entity.AddComponent<AutoChefController>();
        chef.ProductZone_ = &zone_;
        chef.ItemRoot_ = &Child(entity, "ItemRoot", Vec3(0, 0.8f, 0));
        chef.AnimController_ = figure.Anim;
        chef.Render_ = figure.Body;
        chef.BeginNode_ = begin;
        out_.AutoChef = &chef;

        const engine::WeakRef<BlenderController> first(zone_.ProductString1_.CookArea());
        const auto lineOneOpen = [first] { return first.Get() && first.Get()->OnActive(); };
        out_.Roster->Add(entity, [lineOneOpen] { return Record().AutoChefHired() && lineOneOpen(); });
        StaffHirePad& pad = BuildPad("AutoChefPad", staff_.AutoChefPad_, staff_.AutoChefPrice_,
                                     engine::Color::FromBytes(0xFF, 0xEA, 0xCC));
        pad.Offered_ = lineOneOpen;
        pad.Hire_ = [] { Record().HireAutoChef(); };
        if (Record().AutoChefHired()) pad.SetHired();
        out_.AutoChefPad = &pad;
    }

    /// A hire pad: the unlock pad's picture with the staff member's figure and the price on it.
    StaffHirePad& BuildPad(const char* name, const GameplayLayout::Area& area,
                           const GameplayLayout::StaffPrice& price, engine::Color colour) {
        Entity& entity = world_.CreateEntity(name, &scene_);
        entity.GetTransform().SetPosition(At(area.Position_));
        // Off while the parts are put together and on again once the pad has its price and
        // visuals. Both callers set `Offered_` and `Hire_` right after this returns, when the pad
        // is already active.
        entity.SetActive(false);
        const Vec2 size(area.Size_[0], area.Size_[1]);
        entity.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
        Entity& visual = Child(entity, "Visual", Vec3::Zero());
        Sprite(visual, "Pad_Unlock", kPadOrder).SetSize(size);
        // The pad's art has an open padlock in its middle: a plate covers it and carries the
        // figure of who is hired here.
        auto& plate = Sprite(Child(visual, "Plate", Vec3::Zero()), "White_Square", kPadOrder + 1);
        plate.SetSize(Vec2(size.x * 0.68f, size.y * 0.68f));
        plate.SetColor(engine::Color::FromBytes(0xB0, 0x7A, 0x14));
        // Offsets follow the pad's size. On a pad 2 units high the figure's origin is 0.6 below
        // the centre, and the price stands at -1.25, a quarter of a unit below the pad's lower
        // edge.
        Entity& icon = Child(visual, "Figure", Vec3(0, -size.y * 0.3f, 0));
        icon.GetTransform().SetLocalScale(Vec3(0.5f, 0.5f, 1));
        Sprite(icon, "Chef", kPadOrder + 2).SetColor(colour);
        auto& text = Child(visual, "Price", Vec3(0, -size.y * 0.5f - 0.25f, 0))
                         .AddComponent<engine::RichTextRenderer>();
        text.SetFontSize(0.36f);
        // Dark on the light floor, where the price stands below the pad.
        text.SetColor(engine::Color::FromBytes(0x4A, 0x2E, 0x10));
        text.SetSortingOrder(kPadTextOrder);
        auto& pad = entity.AddComponent<StaffHirePad>();
        // The match is exact: a currency text other than "Diamond", an empty or misspelt one
        // included, makes the price one in money.
        pad.Currency_ =
            price.Currency_ == "Diamond" ? GameEnum::ResourceType::Diamond : GameEnum::ResourceType::Money;
        pad.Price_ = price.Price_;
        pad.Visual_ = &visual;
        pad.TxtPrice_ = &text;
        entity.SetActive(true);
        return pad;
    }

    engine::World& world_;
    engine::Scene& scene_;
    // Used for the text of error messages; the layout itself has been read by the time it gets
    // here.
    const std::filesystem::path& file_;
    const GameplayLayout::Staff& staff_;
    const MapGraph::Nodes& nodes_;
    ProductZoneController& zone_;
    std::shared_ptr<const engine::AnimatorController> walk_;
    StaffRig::Built& out_;
};

}  // namespace

engine::JsonResult StaffRig::Build(engine::World& world, engine::Scene& scene,
                                   const std::filesystem::path& layoutFile, const GameplayLayout& layout,
                                   const MapGraph::Nodes& nodes, ProductZoneController& zone,
                                   std::shared_ptr<const engine::AnimatorController> walkAnimation,
                                   Built& out) {
    // The result is the builder's own: false, with file and field, when a node is missing.
    return StaffBuilder(world, scene, layoutFile, layout, nodes, zone, std::move(walkAnimation), out).Build();
}

}  // namespace quill
