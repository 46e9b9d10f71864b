#include "game/scenes/GameplayScene.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/EnemyRig.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/combat/FarmZoneRig.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PlayerRig.h"
#include "game/core/ContentDir.h"
#include "game/core/DataManager.h"
#include "game/core/LevelConfig.h"
#include "game/core/UIManager.h"
#include "game/factory/BlenderController.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/ChefCollectArea.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/FactoryPrefabs.h"
#include "game/factory/ProductPosition.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/ShelfWaitingArea.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/factory/TriggerTakeProducts.h"
#include "game/factory/TriggerUpgradeFunctionality.h"
#include "game/guests/ActivedStaff.h"
#include "game/guests/GuestController.h"
#include "game/guests/MapGraph.h"
#include "game/guests/MapNode.h"
#include "game/guests/PayOffController.h"
#include "game/guests/PayOffUpgradeArea.h"
#include "game/guests/TutorialBlocker.h"
#include "game/progression/MissionContent.h"
#include "game/progression/PopupBonusController.h"
#include "game/progression/TaskPanelController.h"
#include "game/progression/UpgradePanelController.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/scenes/GameplayHud.h"
#include "game/scenes/GameplayLayout.h"
#include "game/scenes/ProgressionPanels.h"
#include "game/scenes/ReadOnlyNotice.h"
#include "game/scenes/SkillTreeScreen.h"
#include "game/scenes/StaffRig.h"
#include "game/scenes/TutorialView.h"
#include "game/scenes/WorldBuilder.h"
#include "game/scenes/WorldFillBar.h"
#include "game/tutorial/TutorialContent.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/PanelController.h"
#include "game/ui/PopupManager.h"
#include "game/ui/QuillGameButton.h"
#include "game/ui/RippleEffect2.h"
#include "game/ui/SettingsDialog.h"

namespace quill::game {

namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec3;

// Drawing orders: the floor under everything, pads on the floor, props (machines, shelves, the
// desk) under their product stacks (slots from 1000), walkers and flights from about 2600 up.
constexpr int kFloorOrder = -1000;
constexpr int kPadOrder = -500;
constexpr int kPropOrder = 500;
constexpr int kPropTextOrder = 3000;
constexpr int kChefOrder = 4500;
/// Service timers and toasts over the walkers' heads.
constexpr int kTimerOrder = 6000;

/// Draw order by height on screen for things that stand on the floor: lower draws in front.
int OrderByHeight(float y) {
    return engine::SortingOrder::ByHeight(4000, y);
}

using world::At;
using world::Child;
using world::Sprite;
using world::Text;

/// An opaque plate in the unlock pad's darker gold, behind text or an icon, on its own child.
void Plate(Entity& parent, Vec2 size, int order) {
    auto& plate = Sprite(Child(parent, "Plate", Vec3::Zero()), "White_Square", order);
    plate.SetSize(size);
    plate.SetColor(engine::Color::FromBytes(0xB0, 0x7A, 0x14));
}

engine::BoxCollider& Trigger(Entity& entity, const std::vector<float>& size) {
    auto& box = entity.AddComponent<engine::BoxCollider>(Vec2(size[0], size[1]));
    box.SetTrigger(true);
    return box;
}

/// The slots of a stack, in world space: rows of `Columns_` going along the step's y. A row
/// further up the screen stands further back, so it draws behind the rows below it.
std::vector<ProductPosition> Slots(Vec3 owner, const GameplayLayout::SlotGrid& grid) {
    std::vector<ProductPosition> slots;
    slots.reserve(static_cast<size_t>(grid.Count_));
    const int rows = (grid.Count_ + grid.Columns_ - 1) / grid.Columns_;
    const bool rowsGoUp = grid.Step_[1] >= 0;
    for (int n = 0; n < grid.Count_; ++n) {
        const int column = n % grid.Columns_;
        const int row = n / grid.Columns_;
        const Vec3 local(grid.Origin_[0] + grid.Step_[0] * static_cast<float>(column),
                         grid.Origin_[1] + grid.Step_[1] * static_cast<float>(row), 0);
        const int depth = rowsGoUp ? rows - 1 - row : row;
        const std::int64_t offset = static_cast<std::int64_t>(depth) * grid.Columns_ + column;
        slots.push_back({owner + local, engine::SortingOrder::Offset(grid.StartOrder_, offset)});
    }
    return slots;
}

/// The paid income over a guest: rich text, so the money icon of its markup shows as a picture.
Entity& IncomeText(engine::World& world, engine::Scene& scene) {
    Entity& holder = world.CreateEntity("TxtIncome", &scene);
    auto& label = Child(holder, "Text", Vec3(0, 0.3f, 0)).AddComponent<engine::RichTextRenderer>();
    label.SetFontSize(0.42f);
    label.SetColor(engine::Color::FromBytes(0xFD, 0xAF, 0x2F));
    label.SetSortingOrder(kTimerOrder + 20);
    return holder;
}

/// Builds the scene's objects in order; each part is built on an inactive entity and switched on
/// once its fields are wired, so its first hooks see it complete.
class Builder {
  public:
    Builder(engine::World& world, engine::Scene& scene, const GameplayLayout& layout, const MapGraph& graph)
        : world_(world), scene_(scene), layout_(layout), graph_(graph) {
        const std::string dir = (ContentDir() / "anim").string();
        animations_.Load(dir);
        animations_.Require(dir, {"guest", "chef", "money_machine", "popup", "blender", "monster", "panel",
                                  "hud_top", "hud_left", "hud_right", "hud_bottom", "tutorial_guide"});
        // A missing or broken clip file is a content error like any other: the error screen
        // replaces the level at the end of the frame.
        if (!animations_.Errors().empty()) ShowContentError(world_, animations_.Errors().front());
    }

    GameplaySceneObjects Build() {
        BuildCamera();
        BuildFloor();
        Entity& zoneEntity = world_.CreateEntity("ProductZone", &scene_);
        zoneEntity.SetActive(false);
        zone_ = &zoneEntity.AddComponent<ProductZoneController>();
        objects_.Zone = zone_;
        zone_->SpawnTime_ = layout_.SpawnTime_;
        zone_->TxtIncome_ = &IncomeText;
        if (auto guestAnimation = Controller("guest")) {
            zone_->GuestPrefab_ = [guestAnimation](engine::World& world, engine::Scene& scene) -> Entity& {
                Entity& guest = FactoryPrefabs::Guest(world, scene);
                GuestController::AddAnimation(guest, guestAnimation);
                return guest;
            };
        }
        zone_->MovingObjGroup_ = &world_.CreateEntity("MovingGroup", &scene_);
        zone_->StarParent_ = zone_->MovingObjGroup_;
        BuildChef();
        BuildNodes();
        BuildDesk();
        GroupFunctinalArea* lines[] = {&zone_->ProductString1_, &zone_->ProductString2_,
                                       &zone_->ProductString3_};
        BlenderUnlockZone** zones[] = {&zone_->ZoneBlenderJelly_, &zone_->ZoneBlenderCaramel_,
                                       &zone_->ZoneBlenderIceCream_};
        for (int k = 1; k <= GameplayLayout::kLines; ++k) BuildLine(k, *lines[k - 1], *zones[k - 1]);
        BuildObstacles();
        zone_->RippleEffect_ = &RippleEffect2::Build(world_, scene_, kPadOrder + 10);
        const GameplayHud::Parts hud =
            GameplayHud::Build(world_, scene_, *zone_, [this](const char* name) { return Controller(name); });
        zoneEntity.SetActive(true);
        // Steering, the joystick and the camera that follows the chef; the combat manager turns
        // the monsters' deaths into drops.
        const PlayerRig::Rig rig = PlayerRig::Build(world_, scene_, chef_, *camera_);
        EnemyRig::BuildCombatManager(world_, scene_, rig.Player);
        // After the rig has set the chef's base stats: the saved skills go on top of them.
        const SkillTreeScreen::Built skills = SkillTreeScreen::Build(world_, scene_, *rig.Player, hud);
        objects_.SkillTree = skills.Tree;
        objects_.SkillTreeScreen = skills.Screen;
        BuildInterfaceServices(hud);
        BuildProgression(hud);
        BuildStaff();
        BuildTutorial(*rig.Camera);
        return objects_;
    }

  private:
    /// The upgrade panels, the task panel, the bonus popup and the star tasks writing on the HUD's
    /// task bar; the HUD's buttons and the desk pad's tutorial pointer go to them. A missions file
    /// that cannot be read or checked is a content error.
    void BuildProgression(const GameplayHud::Parts& hud) {
        MissionContent missions;
        if (const engine::JsonResult loaded = MissionContent::Load(
                MissionContent::DefaultFile(), DataManager::CurrentLeveConfig(), missions);
            !loaded) {
            ShowContentError(world_, loaded.error);
            return;
        }
        zone_->UpgradeMoney_ =
            &BuildUpgradeEffect("FxUpgradeMoney", engine::Color::FromBytes(0x5B, 0xD1, 0x6E));
        zone_->UpgradeDiamond_ =
            &BuildUpgradeEffect("FxUpgradeDiamond", engine::Color::FromBytes(0x6F, 0xC8, 0xFF));
        const ProgressionPanels::Built built = ProgressionPanels::Build(
            world_, scene_, Controller("panel"), missions, {hud.RewardBar, hud.TaskText, hud.TaskNoti});
        ProgressionPanels::Wire(built, *zone_);
        objects_.Panels = built;

        TaskPanelController& tasks = *built.tasks.Panel;
        tasks.Camera_ = &camera_->GetEntity();
        tasks.FocusPayUpgrade_ = objects_.DeskUpgradeArea->GetTransform().Position();
        Vec3* focus[] = {&tasks.FocusJellyCake_, &tasks.FocusCaramelCake_, &tasks.FocusIceCream_};
        for (size_t k = 0; k < objects_.Lines.size(); ++k)
            *focus[k] = objects_.Lines[k].UpgradePad->GetTransform().Position();
        for (QuillGameButton* button : {hud.TaskButton, hud.StarButton}) {
            if (!button) continue;
            button->AddOnClick([panel = engine::WeakRef<TaskPanelController>(tasks)] {
                if (TaskPanelController* open = panel.Get(); open && !open->IsShown()) open->Show();
            });
        }
        if (hud.BonusButton) {
            hud.BonusButton->AddOnClick([popup = engine::WeakRef<PopupBonusController>(*built.bonus.Popup)] {
                if (PopupBonusController* open = popup.Get()) open->Show();
            });
        }
        objects_.DeskUpgradeArea->ObjTutorial_ = built.desk.Pointer;
        objects_.DeskUpgradeArea->BtnUpCashierAmount_ = built.desk.HireButton;
    }

    /// A burst of sparkles where an upgrade was bought (the pads move it to themselves).
    Entity& BuildUpgradeEffect(const char* name, engine::Color colour) {
        Entity& fx = Root(name, Vec3::Zero());
        engine::ParticleBurst burst = engine::ParticleBurst::Sparkle();
        burst.startColor = colour;
        burst.endColor = colour.WithAlpha(0);
        fx.AddComponent<engine::ParticleEmitter>(std::move(burst)).SetSortingOrder(kChefOrder + 60);
        return fx;
    }

    /// The interface's frame pump, the popup stack and the settings dialog behind the HUD's gear.
    void BuildInterfaceServices(const GameplayHud::Parts& hud) {
        auto& ui = world_.CreateEntity("UIManager", &scene_).AddComponent<UIManager>();
        // The level has no map tab: the manager only hides the sliding panel shown now.
        ui.SetBtnShowMap(nullptr, [] { PanelController::HideCurrent(); });
        PopupManager::Ensure(world_, scene_);
        SettingsDialog& settings = SettingsDialog::Build(world_, scene_, Controller("panel"));
        objects_.Settings = &settings;
        if (hud.SettingsButton) {
            hud.SettingsButton->AddOnClick([dialog = engine::WeakRef<SettingsDialog>(settings)] {
                PopupManager* popups = PopupManager::Instance();
                if (SettingsDialog* open = dialog.Get(); open && popups) popups->Open(*open);
            });
        }
    }

    /// The waiters, the automatic chef, their ingredient areas and hire pads.
    void BuildStaff() {
        if (const engine::JsonResult built =
                StaffRig::Build(world_, scene_, GameplayLayout::DefaultFile(), layout_, objects_.Nodes,
                                *zone_, Controller("guest"), objects_.Staff);
            !built) {
            ShowContentError(world_, built.error);
        }
    }

    Entity& Root(const std::string& name, Vec3 position) {
        Entity& entity = world_.CreateEntity(name, &scene_);
        entity.GetTransform().SetPosition(position);
        return entity;
    }

    std::shared_ptr<const engine::AnimatorController> Controller(const char* name) const {
        return animations_.Has(name) ? animations_.Controller(name) : nullptr;
    }

    void BuildCamera() {
        Entity& camera = Root("Main Camera", At(layout_.Camera_.Position_));
        auto& cam = camera.AddComponent<engine::Camera2D>();
        camera_ = &cam;
        cam.SetOrthographicSize(layout_.Camera_.OrthographicSize_);
        cam.SetBackground(*engine::Color::FromHex(layout_.Camera_.Background_));
    }

    void BuildFloor() {
        Entity& floors = Root("Floor", Vec3::Zero());
        for (const GameplayLayout::Floor& floor : layout_.Floors_) {
            const int columns = std::max(1, static_cast<int>(std::ceil(floor.Size_[0] / floor.Tile_)));
            const int rows = std::max(1, static_cast<int>(std::ceil(floor.Size_[1] / floor.Tile_)));
            const Vec2 tile(floor.Size_[0] / static_cast<float>(columns),
                            floor.Size_[1] / static_cast<float>(rows));
            const Vec2 corner(floor.Position_[0] - floor.Size_[0] * 0.5f,
                              floor.Position_[1] - floor.Size_[1] * 0.5f);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    Entity& piece = floors.CreateChild("Tile");
                    piece.GetTransform().SetPosition(Vec3(corner.x + tile.x * (static_cast<float>(c) + 0.5f),
                                                          corner.y + tile.y * (static_cast<float>(r) + 0.5f),
                                                          0));
                    // A hair larger than the cell, so no seam shows between tiles.
                    Sprite(piece, floor.Sprite_, kFloorOrder).SetSize(Vec2(tile.x + 0.02f, tile.y + 0.02f));
                }
            }
        }
        for (const GameplayLayout::Decor& decor : layout_.Decors_) {
            Entity& piece = floors.CreateChild(decor.Sprite_);
            piece.GetTransform().SetPosition(At(decor.Position_));
            piece.GetTransform().SetLocalScale(Vec3(decor.Scale_, decor.Scale_, 1));
            Sprite(piece, decor.Sprite_, OrderByHeight(decor.Position_[1]));
        }
    }

    void BuildChef() {
        Entity& chef = Root("Chef", At(layout_.ChefStart_));
        chef.SetActive(false);
        chef.SetTag("Player");
        auto& body = chef.AddComponent<engine::Body>(engine::BodyType::Dynamic);
        body.SetFixedRotation(true);
        body.SetLinearDamping(8);
        chef.AddComponent<engine::CircleCollider>(0.3f);
        const PlayerRig::ChefGraphic graphic =
            PlayerRig::BuildChefGraphic(chef, Controller("chef"), "Chef", kChefOrder);
        engine::SpriteRenderer& render = *graphic.Sprite;
        Entity& load = Child(chef, "Load", Vec3(0, 1.9f, 0));
        auto& loadText = Text(load, "0/20", 0.38f, kChefOrder + 10);
        Entity& max = Child(chef, "Max", Vec3(0, 1.9f, 0));
        Text(max, "MAX", 0.42f, kChefOrder + 10).SetColor(engine::Color::FromBytes(0xFF, 0x5A, 0x4E));
        max.SetActive(false);
        Entity& collect = Child(chef, "CollectArea", Vec3::Zero());
        collect.AddComponent<engine::CircleCollider>(1.1f).SetTrigger(true);
        auto& area = collect.AddComponent<ChefCollectArea>();

        auto& controller = chef.AddComponent<ChefController>();
        controller.Render_ = &render;
        controller.capacityTxt = &loadText;
        controller.TxtMax_ = &max;
        controller.CollectArea_ = &area;
        area.Controller_ = &controller;
        auto& player = chef.AddComponent<PlayerController>();
        player.ChefController_ = &controller;
        // Hidden until the chef walks into a monster zone; the chef's received items fly to it.
        const PlayerRig::Sword sword = PlayerRig::BuildSword(world_, chef);
        chef_.Sword = sword.Pivot;
        chef_.WeaponSprite = sword.Sprite;
        chef_.Weapon = sword.Weapon;
        chef_.Root = &chef;
        chef_.Graphic = graphic.Graphic;
        chef_.Sprite = graphic.Sprite;
        chef_.Anim = graphic.Anim;
        zone_->ChefController_ = &controller;
        objects_.Chef = &controller;
        chef.SetActive(true);
    }

    void BuildNodes() {
        objects_.Nodes = graph_.Build(world_, scene_);
        zone_->SpawnZone_ = objects_.Nodes.SpawnZone;
        zone_->Entry1_ = objects_.Nodes.Entry;
    }

    void BuildDesk() {
        const GameplayLayout::CashDesk& layout = layout_.CashDesk_;
        const Vec3 at = At(layout.Position_);
        Entity& entity = Root("CashDesk", at);
        entity.SetActive(false);
        // The counter draws by the height of its foot: the chef and cashiers behind it go under
        // it, the queue in front of it over it.
        const int counterOrder = OrderByHeight(at.y);
        Sprite(Child(entity, "Visual", Vec3::Zero()), "CashDesk", counterOrder);
        auto& area = Trigger(entity, layout.ServiceArea_.Size_);
        area.SetOffset(GameplayLayout::At(layout.ServiceArea_.Position_));

        auto& desk = entity.AddComponent<PayOffController>();
        desk_ = &desk;
        objects_.Desk = &desk;
        zone_->PayOff_ = &desk;
        assert(objects_.Nodes.DeskWaitingBox && "a checked walk graph names the desk's waiting box");
        desk.WaitingBox_ = objects_.Nodes.DeskWaitingBox;
        desk.WaitingBox_->FunctionalObject_ = &desk;
        desk.DestroyArea_ = objects_.Nodes.Exit ? objects_.Nodes.Exit : objects_.Nodes.SpawnZone;
        desk.CollectMoneyController_ = &BuildMoneyPile(layout.MoneyPile_);

        for (size_t i = 0; i < layout.Tills_.size(); ++i) {
            Entity& till = Child(entity, ("Till" + std::to_string(i)).c_str(), At(layout.Tills_[i]));
            Sprite(Child(till, "Visual", Vec3::Zero()), "Till", counterOrder + 1);
            auto controller = Controller("money_machine");
            desk.ListMoneyMachine_.push_back(controller ? &till.AddComponent<engine::Animator>(controller)
                                                        : nullptr);
        }
        // The timers are the desk's children, so the desk outlives what reads it.
        const PayOffController* owner = &desk;
        const auto [timer, order] = BuildServiceTimer(entity, "Timer", [owner] { return owner->RingFill(); });
        desk.ObjTimer_ = timer;
        desk.TxtProduct_ = order;
        desk.ObjToast_ = &BuildToast(entity, "Toast", Vec3(0, 2.9f, 0), {"Too many guests!"});
        for (size_t i = 0; i < layout.Seats_.size(); ++i)
            desk.ListStaff_.push_back(BuildSeat(entity, layout, i));

        desk.HardLockAll_ = &BuildBlocker(
            "HardLockAll", at + Vec3(layout.ServiceArea_.Position_[0], layout.ServiceArea_.Position_[1], 0),
            layout.ServiceArea_.Size_);
        desk.HardLockUpgrade_ =
            &BuildBlocker("HardLockUpgrade", At(layout.UpgradeArea_.Position_), layout.UpgradeArea_.Size_);
        BuildDeskUpgradeArea(layout.UpgradeArea_, desk);
        entity.SetActive(true);
    }

    CollectMoneyController& BuildMoneyPile(const GameplayLayout::Area& layout) {
        const Vec3 pileAt = At(layout.Position_);
        // A mat under the pile; the pile's own entity holds nothing but bundles.
        Entity& mat = Root("MoneyPileMat", pileAt);
        auto& matSprite = Sprite(mat, "Mat_Money", kPadOrder);
        Entity& pile = Root("MoneyPile", pileAt);
        pile.SetActive(false);
        auto& money = pile.AddComponent<CollectMoneyController>();
        // Bundles of about half a unit in rows of 7 going left from the pile's corner.
        money.X0_ = -0.5f;
        money.Y0_ = -0.32f;
        money.FloorY_ = 0.08f;
        auto& box = Trigger(pile, layout.Size_);
        const Vec2 offset(money.X0_ * static_cast<float>(money.MaxItemsX_ - 1) * 0.5f, money.Y0_ * 0.5f);
        box.SetOffset(offset);
        mat.GetTransform().SetPosition(pileAt + Vec3(offset.x, offset.y, 0));
        matSprite.SetSize(Vec2(layout.Size_[0], layout.Size_[1]));

        // The pile's sign at the mat's right end, so the spot reads as the money's even when empty.
        Entity& sign = Child(mat, "Sign", Vec3(layout.Size_[0] * 0.5f + 0.6f, -0.25f, 0));
        Sprite(sign, "Money_Pile", OrderByHeight(pileAt.y + offset.y - 0.25f));
        objects_.MoneyPile = &money;
        pile.SetActive(true);
        return money;
    }

    /// A service timer: a bar whose fill follows `fill`, with the served guest's order above it.
    /// Shown and moved over the served guest by its desk or seat.
    std::pair<Entity*, engine::RichTextRenderer*> BuildServiceTimer(Entity& desk, const std::string& name,
                                                                    std::function<float()> fill) {
        constexpr float kWidth = 0.9f;
        Entity& timer = Child(desk, name.c_str(), Vec3::Zero());
        Entity& frame = Child(timer, "Frame", Vec3(0, 0.25f, 0));
        Sprite(frame, "White_Square", kTimerOrder).SetSize(Vec2(kWidth + 0.06f, 0.18f));
        frame.GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color(0.1f, 0.07f, 0.16f, 0.85f));
        Entity& bar = Child(frame, "Fill", Vec3::Zero());
        auto& barSprite = Sprite(bar, "White_Square", kTimerOrder + 1);
        barSprite.SetSize(Vec2(kWidth, 0.12f));
        barSprite.SetColor(engine::Color::FromBytes(0xFD, 0xC9, 0x3A));
        auto& fillBar = frame.AddComponent<WorldFillBar>();
        fillBar.Source_ = std::move(fill);
        fillBar.Fill_ = &bar;
        fillBar.Width_ = kWidth;
        Entity& orderNode = Child(timer, "Order", Vec3(0, 0.62f, 0));
        auto& order = orderNode.AddComponent<engine::RichTextRenderer>();
        order.SetFontSize(0.36f);
        order.SetSortingOrder(kTimerOrder + 2);
        timer.SetActive(false);
        return {&timer, &order};
    }

    /// A stress toast: a speech bubble per text (children 0, 1, ...) under an animator whose
    /// "Show" pops the whole toast in and "Hide" shrinks it away. Hidden until the desk shows it.
    Entity& BuildToast(Entity& parent, const char* name, Vec3 local,
                       std::initializer_list<const char*> texts) {
        constexpr float kToastFont = 0.28f;
        Entity& toast = Child(parent, name, local);
        int n = 0;
        for (const char* text : texts) {
            Entity& bubble = Child(toast, ("Bubble" + std::to_string(n++)).c_str(), Vec3::Zero());
            // About half an em per character, and a margin.
            const float width = kToastFont * 0.55f * static_cast<float>(std::string(text).size()) + 0.4f;
            Sprite(bubble, "White_Square", kTimerOrder + 10).SetSize(Vec2(width, kToastFont + 0.25f));
            Entity& label = Child(bubble, "Text", Vec3::Zero());
            Text(label, text, kToastFont, kTimerOrder + 11)
                .SetColor(engine::Color::FromBytes(0x3A, 0x2A, 0x4A));
            label.GetComponent<engine::TextRenderer>()->SetOutline(0);
        }
        if (auto controller = Controller("popup")) {
            auto& animator = toast.AddComponent<engine::Animator>(controller);
            animator.SetVisual(&toast.GetTransform());
        }
        toast.SetActive(false);
        return toast;
    }

    ActivedStaff BuildSeat(Entity& desk, const GameplayLayout::CashDesk& layout, size_t i) {
        const GameplayLayout::Seat& seat = layout.Seats_[i];
        const std::string n = std::to_string(i);
        ActivedStaff staff;
        Entity& cashier = Child(desk, ("Cashier" + n).c_str(), At(seat.Position_));
        cashier.GetTransform().SetLocalScale(Vec3(0.85f, 0.85f, 1));
        auto& figure = Sprite(cashier, "Chef", OrderByHeight(cashier.GetTransform().Position().y));
        // A light blue uniform tells a cashier from the player's chef.
        figure.SetColor(engine::Color::FromBytes(0xE4, 0xF0, 0xFF));
        staff.Staff_ = &cashier;
        staff.MoneyMachine_ = desk_->ListMoneyMachine_[static_cast<size_t>(seat.Till_)];
        PayOffController* owner = desk_;
        const auto [timer, order] = BuildServiceTimer(
            desk, "CashierTimer" + n, [owner, i] { return owner->ListStaff()[i].ProcessFill(); });
        staff.ObjTimer_ = timer;
        staff.TxtProduct_ = order;
        staff.ObjToast_ =
            &BuildToast(desk, ("CashierToast" + n).c_str(), At(seat.Position_) + Vec3(0, 2.0f, 0),
                        {"Hurry up!", "So many guests..."});
        return staff;
    }

    /// A tutorial blocker over an area: a road-works barrier with a lock sign standing across it,
    /// shown while the tutorial runs, and a wall the chef cannot walk through until the tutorial
    /// opens it (with a puff, the barrier shrinking away). Were it only a picture, a chef serving
    /// at the desk before the tutorial's desk step would spend the desk's one tutorial service
    /// early, and the tutorial could never end.
    Entity& BuildBlocker(const std::string& name, Vec3 at, const std::vector<float>& size) {
        // The wall overhangs the area, so a chef pressed against it never touches the area inside.
        constexpr float kOverhang = 0.1f;
        /// The barrier picture's width at scale 1, world units.
        constexpr float kBarrierWidth = 1.6f;
        Entity& blocker = Root(name, at);
        auto& wall =
            blocker.AddComponent<engine::BoxCollider>(Vec2(size[0] + 2 * kOverhang, size[1] + 2 * kOverhang));
        // The barrier stands at the area's front edge, as wide as the area.
        const float front = -size[1] * 0.5f + 0.1f;
        Entity& visual = Child(blocker, "Visual", Vec3(0, front, 0));
        const float scale = size[0] / kBarrierWidth;
        visual.GetTransform().SetLocalScale(Vec3(scale, scale, 1));
        Sprite(visual, "Barrier", OrderByHeight(at.y + front));
        Entity& lock = Child(visual, "Lock", Vec3(0, 1.05f, 0));
        lock.GetTransform().SetLocalScale(Vec3(0.8f / scale, 0.8f / scale, 1));
        Sprite(lock, "Lock", OrderByHeight(at.y + front) + 1);
        engine::ParticleBurst dust = engine::ParticleBurst::Plume();
        dust.startColor = engine::Color(0.95f, 0.88f, 0.7f, 0.8f);
        dust.endColor = engine::Color(0.95f, 0.88f, 0.7f, 0);
        Entity& poof = Child(blocker, "Poof", Vec3(0, front + 0.3f, 0));
        auto& emitter = poof.AddComponent<engine::ParticleEmitter>(std::move(dust));
        emitter.SetSortingOrder(kTimerOrder);
        auto& barrier = blocker.AddComponent<TutorialBlocker>();
        barrier.Visual_ = &visual;
        barrier.Wall_ = &wall;
        barrier.Poof_ = &emitter;
        return blocker;
    }

    /// The desk's upgrade pad; its panel and the tutorial's pointer come with the progression panels.
    void BuildDeskUpgradeArea(const GameplayLayout::Area& layout, PayOffController& desk) {
        Entity& entity = Root("DeskUpgradeArea", At(layout.Position_));
        entity.SetActive(false);
        Sprite(entity, "Pad_Upgrade", kPadOrder).SetSize(Vec2(layout.Size_[0], layout.Size_[1]));
        Trigger(entity, layout.Size_);
        auto& area = entity.AddComponent<PayOffUpgradeArea>();
        area.PayOffController_ = &desk;
        objects_.DeskUpgradeArea = &area;
        entity.SetActive(true);
    }

    template <typename Pad>
    Pad& BuildPad(Entity& machine, BlenderController& blender, const char* name, const char* sprite,
                  const GameplayLayout::Area& area) {
        Entity& pad = Child(machine, name, At(area.Position_));
        pad.SetActive(false);
        Sprite(pad, sprite, kPadOrder).SetSize(Vec2(area.Size_[0], area.Size_[1]));
        Trigger(pad, area.Size_);
        Pad& trigger = pad.AddComponent<Pad>();
        trigger.MainBlender_ = &blender;
        pad.SetActive(true);
        return trigger;
    }

    BlenderController& BuildMachine(int k, const GameplayLayout::Machine& layout,
                                    GameplaySceneObjects::Line& out) {
        const Vec3 at = At(layout.Position_);
        Entity& machine = Root("Blender" + std::to_string(k), at);
        machine.SetActive(false);
        Entity& visual = Child(machine, "Visual", Vec3::Zero());
        Sprite(visual, "Blender_" + std::to_string(k), kPropOrder).SetSize(Vec2(1.7f, 2.22f));
        if (auto controller = Controller("blender")) machine.AddComponent<engine::Animator>(controller);
        Trigger(machine, layout.Size_);

        auto& blender = machine.AddComponent<BlenderController>();
        blender.BlenderEnum_ = static_cast<GameEnum::BlenderEnum>(k - 1);
        blender.ProductionID_ = k;
        blender.Config_ = &DataManager::CurrentLeveConfig().Machine(k);
        blender.MainAnim_ = machine.GetComponent<engine::Animator>();
        blender.InputPos_ = &Child(machine, "InputPos", At(layout.Input_));
        blender.OutputPos_ = &Child(machine, "OutputPos", At(layout.Output_));
        blender.ItemGroup_ = &Child(machine, "Stack", Vec3::Zero());
        blender.UpgradePoint_ = &Child(machine, "UpgradePoint", At(layout.UpgradePad_.Position_));
        blender.ListProductPreset_ = Slots(at, layout.Stack_);
        blender.TxtAmount_ =
            &Text(Child(machine, "Amount", Vec3(-0.75f, 2.45f, 0)), "0", 0.36f, kPropTextOrder);

        Entity& frame = Child(machine, "BarFrame", Vec3(0, 2.65f, 0));
        Sprite(frame, "White_Square", kPropTextOrder).SetSize(Vec2(1.2f, 0.16f));
        frame.GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color(0.1f, 0.07f, 0.16f, 0.8f));
        Entity& slide = Child(frame, "Slide", Vec3::Zero());
        auto& fill = Sprite(slide, "White_Square", kPropTextOrder + 1);
        fill.SetSize(Vec2(1.16f, 0.12f));
        fill.SetColor(engine::Color::FromBytes(0x5B, 0xD1, 0x6E));
        blender.ProductSlide_ = &slide;

        blender.PointToMachine_ = &Child(machine, "PointToMachine", At(layout.IngredientPad_.Position_));
        blender.PointToProduct_ = &Child(machine, "PointToProduct", At(layout.ProductPad_.Position_));
        out.IngredientPad = &BuildPad<TriggerGiveIngredients>(machine, blender, "IngredientPad",
                                                              "Pad_Ingredient", layout.IngredientPad_);
        out.ProductPad =
            &BuildPad<TriggerTakeProducts>(machine, blender, "ProductPad", "Pad_Product", layout.ProductPad_);
        out.UpgradePad = &BuildPad<TriggerUpgradeFunctionality>(machine, blender, "UpgradePad", "Pad_Upgrade",
                                                                layout.UpgradePad_);
        machine.SetActive(true);
        return blender;
    }

    ShelfController& BuildShelf(int k, const GameplayLayout::Shelf& layout) {
        const Vec3 at = At(layout.Position_);
        Entity& entity = Root("Shelf" + std::to_string(k), at);
        entity.SetActive(false);
        Sprite(Child(entity, "Visual", Vec3::Zero()), "Shelf", kPropOrder);
        Trigger(entity, layout.Size_);
        auto& shelf = entity.AddComponent<ShelfController>();
        shelf.ProductionID_ = k;
        shelf.PayOffController_ = desk_;
        shelf.ItemGroup_ = &Child(entity, "Items", Vec3::Zero());
        shelf.ListProductPreset_ = Slots(at, layout.Slots_);
        shelf.TxtAmount_ = &Text(Child(entity, "Amount", Vec3(0, 1.75f, 0)), "0", 0.36f, kPropTextOrder);

        Entity& toast = Child(entity, "Toast", Vec3::Zero());
        if (auto controller = Controller("popup")) {
            shelf.ObjToast_ = &toast.AddComponent<engine::Animator>(controller);
            Entity& bubble = Child(toast, "Visual", Vec3::Zero());
            Sprite(bubble, "White_Circle", kChefOrder + 20).SetSize(Vec2(0.7f, 0.7f));
            Entity& picture = Child(bubble, "Product", Vec3::Zero());
            shelf.ItemToast_ = &Sprite(picture, "", kChefOrder + 21);
            picture.GetTransform().SetLocalScale(Vec3(0.6f, 0.6f, 1));
        }
        toast.SetActive(false);

        MapNode* node = objects_.Nodes.ShelfWaitingBoxes[static_cast<size_t>(k - 1)];
        node->FunctionalObject_ = &shelf;
        shelf.WaitingBox_ = node;
        const GameplayLayout::Area& waiting = layout.WaitingArea_;
        Entity& waitingArea = Root("WaitingArea" + std::to_string(k), At(waiting.Position_));
        waitingArea.SetActive(false);
        Trigger(waitingArea, waiting.Size_);
        waitingArea.AddComponent<ShelfWaitingArea>().ShelfController_ = &shelf;
        waitingArea.SetActive(true);
        entity.SetActive(true);
        return shelf;
    }

    BlenderUnlockZone& BuildUnlockZone(int k, const GameplayLayout::Line& line, BlenderController& machine,
                                       ShelfController& shelf) {
        const GameplayLayout::Area& area = line.UnlockZone_;
        Entity& entity = Root("UnlockZone" + std::to_string(k), At(area.Position_));
        entity.SetActive(false);
        Sprite(entity, "Pad_Unlock", kPadOrder).SetSize(Vec2(area.Size_[0], area.Size_[1]));
        auto& collider = Trigger(entity, area.Size_);
        auto& zone = entity.AddComponent<BlenderUnlockZone>();
        zone.MainBlender_ = &machine;
        zone.MainShelf_ = &shelf;
        zone.Collider_ = &collider;
        zone.IsTutorial_ = line.IsTutorial_;
        // The pad's art has an open padlock in its middle: the price, or the lock of a zone the
        // star level does not offer yet, goes on a plate over it.
        const Vec2 plate(std::min(area.Size_[0] * 0.68f, 1.4f), std::min(area.Size_[1] * 0.6f, 1.25f));
        Entity& lock = Child(entity, "Lock", Vec3::Zero());
        Plate(lock, plate, kPropTextOrder - 1);
        Sprite(Child(lock, "Icon", Vec3::Zero()), "Lock", kPropTextOrder);
        zone.ObjLock_ = &lock;
        // The zone shows and hides the text's entity, and the plate with it.
        Entity& price = Child(entity, "Price", Vec3::Zero());
        Plate(price, plate, kPropTextOrder - 1);
        auto& text = price.AddComponent<engine::RichTextRenderer>();
        text.SetFontSize(0.42f);
        text.SetSortingOrder(kPropTextOrder);
        zone.TxtUnlockPrice_ = &text;
        entity.SetActive(true);
        return zone;
    }

    void BuildLine(int k, GroupFunctinalArea& line, BlenderUnlockZone*& unlockZone) {
        const GameplayLayout::Line& layout = layout_.Lines_[static_cast<size_t>(k - 1)];
        GameplaySceneObjects::Line& out = objects_.Lines[static_cast<size_t>(k - 1)];
        BlenderController& machine = BuildMachine(k, layout.Machine_, out);
        ShelfController& shelf = BuildShelf(k, layout.Shelf_);
        machine.PointToShelf_ = &shelf.GetEntity();
        line.CookArea_ = &machine;
        line.ShopArea_ = &shelf;
        unlockZone = &BuildUnlockZone(k, layout, machine, shelf);
        BuildFarmZone(k, layout);
        out.Machine = &machine;
        out.Shelf = &shelf;
        out.UnlockZone = unlockZone;
    }

    /// The line's farm zone, where its monsters are fought for its ingredients, with its fence and
    /// trees, and the pad that pays it open. A monster file that cannot be read is a content error.
    void BuildFarmZone(int k, const GameplayLayout::Line& layout) {
        FarmZoneRig::Options options;
        options.IsTutorial = layout.IsTutorial_;
        options.PadSize = GameplayLayout::At(layout.FarmUnlock_.Size_);
        for (const std::vector<float>& tree : layout.Trees_)
            options.Trees.push_back(GameplayLayout::At(tree));
        const FarmZoneRig::Zone farm = FarmZoneRig::Build(world_, scene_, k, At(layout.FarmZone_.Position_),
                                                          GameplayLayout::At(layout.FarmZone_.Size_),
                                                          At(layout.FarmUnlock_.Position_), options);
        FarmZoneRig::Wire(*zone_, k, farm);
        EnemyRig::Options monsters;
        monsters.Animation = Controller("monster");
        if (const engine::JsonResult armed = EnemyRig::ArmFromContent(*farm.Zone, monsters); !armed)
            ShowContentError(world_, armed.error);
    }

    /// Rocks and bushes: solid footprints tagged "Obstacle" under their pictures.
    void BuildObstacles() {
        for (const GameplayLayout::Obstacle& obstacle : layout_.Obstacles_) {
            const Vec3 foot = At(obstacle.Position_);
            Entity& entity = Root("Obstacle", foot);
            entity.SetTag("Obstacle");
            const Vec2 size = GameplayLayout::At(obstacle.Size_);
            // The footprint starts a little in front of the foot, where the picture's bottom edge is.
            entity.AddComponent<engine::BoxCollider>(size).SetOffset(Vec2(0, size.y * 0.5f - 0.1f));
            Entity& picture = Child(entity, "Picture", Vec3::Zero());
            picture.GetTransform().SetLocalScale(Vec3(obstacle.Scale_, obstacle.Scale_, 1));
            Sprite(picture, obstacle.Sprite_, OrderByHeight(foot.y));
        }
    }

    /// The tutorial: its steps from content, resolved to the level's named places; its screen;
    /// the pointer hand. A tutorial file that cannot be read or checked is a content error.
    void BuildTutorial(CameraFollow2D& camera) {
        Entity& tutorial = Root("Tutorial", Vec3::Zero());
        auto& controller = tutorial.AddComponent<TutorialController>();
        Entity& hand = Child(tutorial, "Hand", Vec3::Zero());
        // The hand follows the chef at a fifth of this size and sits on a goal at half of it
        // (a little larger than the chef's head), the size it starts at for the pads that place it.
        Sprite(hand, "Hand", kChefOrder + 100).SetSize(Vec2(3.4f, 4.08f));
        hand.GetTransform().SetLocalScale(Vec3(0.5f, 0.5f, 1));
        hand.SetActive(false);
        controller.ObjHand_ = &hand;
        controller.Camera_ = &camera;
        zone_->TutorialController_ = &controller;
        objects_.Tutorial = &controller;
        TutorialView::Build(world_, scene_, controller, Controller("tutorial_guide"), Controller("popup"));

        TutorialContent content;
        if (const engine::JsonResult loaded = TutorialContent::Load(TutorialContent::DefaultFile(),
                                                                    TutorialContent::LevelPlaces(), content);
            !loaded) {
            ShowContentError(world_, loaded.error);
            return;
        }
        const std::map<std::string, Entity*> places = TutorialPlaces();
        std::map<std::string, Entity*> highlights;
        for (const TutorialContent::Step& step : content.ListStep_) {
            if (step.ObjTutorial_.empty() || highlights.count(step.ObjTutorial_)) continue;
            const auto place = places.find(step.ObjTutorial_);
            if (place != places.end() && place->second)
                highlights[step.ObjTutorial_] = &BuildHighlight(*place->second);
        }
        content.Resolve(controller, places, highlights);
    }

    /// The level's places a tutorial step may look at, by the names its content uses.
    std::map<std::string, Entity*> TutorialPlaces() {
        const GameplaySceneObjects::Line& line = objects_.Lines[0];
        std::map<std::string, Entity*> places;
        places["UnlockPad1"] = &line.UnlockZone->GetEntity();
        if (zone_->ZoneFarmJelly_) places["FarmPad1"] = &zone_->ZoneFarmJelly_->GetEntity();
        if (zone_->ZoneEnemyJelly_) places["FarmZone1"] = &zone_->ZoneEnemyJelly_->GetEntity();
        places["Machine1"] = &line.Machine->GetEntity();
        places["MachineInput1"] = line.Machine->PointToMachine_;
        places["MachineOutput1"] = line.Machine->PointToProduct_;
        places["Shelf1"] = &line.Shelf->GetEntity();
        // The desk's service area, where the chef stands, sits off the counter.
        const GameplayLayout::CashDesk& desk = layout_.CashDesk_;
        places["CashDesk"] = &Root("TutorialCashDesk", At(desk.Position_) + At(desk.ServiceArea_.Position_));
        places["DeskUpgrade"] = &objects_.DeskUpgradeArea->GetEntity();
        places["MoneyPile"] = &objects_.MoneyPile->GetEntity();
        places["ChefStart"] = &Root("TutorialChefStart", At(layout_.ChefStart_));
        return places;
    }

    /// A soft gold ring over a place, shown while a step points at it.
    Entity& BuildHighlight(Entity& place) {
        Entity& ring = Root("Highlight" + place.Name(), place.GetTransform().Position());
        auto& sprite = Sprite(ring, "White_Circle", kPadOrder + 20);
        sprite.SetSize(Vec2(2.6f, 2.6f));
        sprite.SetColor(engine::Color::FromBytes(0xFD, 0xC9, 0x3A).WithAlpha(0.35f));
        ring.SetActive(false);
        return ring;
    }

    engine::World& world_;
    engine::Scene& scene_;
    const GameplayLayout& layout_;
    const MapGraph& graph_;
    engine::AnimationLibrary animations_;
    ProductZoneController* zone_ = nullptr;
    PayOffController* desk_ = nullptr;
    engine::Camera2D* camera_ = nullptr;
    PlayerRig::Chef chef_;
    GameplaySceneObjects objects_;
};

}  // namespace

GameplaySceneObjects BuildGameplayLevel(engine::World& world, engine::Scene& scene,
                                        const GameplayLayout& layout, const MapGraph& graph) {
    GameplaySceneObjects objects = Builder(world, scene, layout, graph).Build();
    ReadOnlyNotice::BuildIfNeeded(world, scene);
    return objects;
}

void BuildGameplayScene(engine::World& world, engine::Scene& scene) {
    GameplayLayout layout;
    if (const engine::JsonResult loaded = GameplayLayout::Load(GameplayLayout::DefaultFile(), layout);
        !loaded) {
        ShowContentError(world, loaded.error);
        return;
    }
    MapGraph graph;
    if (const engine::JsonResult loaded = MapGraph::Load(MapGraph::DefaultFile(), graph); !loaded) {
        ShowContentError(world, loaded.error);
        return;
    }
    BuildGameplayLevel(world, scene, layout, graph);
}

}  // namespace quill::game
