/*
 * Builds the progression screens of the level in code (upgrade boards, task board, bonus popup,
 * star tasks) and hands their controllers to the product zone. Each screen is a canvas entity that
 * starts inactive; its nodes are made, the controller's fields are pointed at them, and the same
 * buttons are returned to the caller. Presses travel from a button through a weak reference to the
 * panel's controller, mostly as a numeric button code. Building and wiring are two separate calls:
 * the screens can be made without a product zone, which is filled in afterwards. The node pointers
 * are borrowed, since the nodes belong to the canvas entities.
 */
#include "game/scenes/ProgressionPanels.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/factory/ProductZoneController.h"
#include "game/progression/BlenderPanelController.h"
#include "game/progression/DeskPanelController.h"
#include "game/progression/FactoryMissionController.h"
#include "game/progression/MissionContent.h"
#include "game/progression/PopupBonusController.h"
#include "game/progression/TaskPanelController.h"
#include "game/ui/QuillGameButton.h"
#include "game/ui/UiAnimatorLink.h"
#include "game/ui/UiBuilder.h"

namespace quill {

namespace {

using ui::Image;
using ui::Label;
using ui::Place;
using ui::Stretch;

using engine::Color;
using engine::TextAlign;
using engine::UiRect;
using engine::Vec2;
using Sound = GameEnum::UISoundType;

constexpr Vec2 kReference{540, 960};
constexpr float kMatch = 0.5f;
// The three canvas orders form one ranking: boards at 20, the bonus popup at 25, the camera's tap
// area at 30. Keep them in this sequence when changing one, since they decide how these canvases
// stack against each other.
constexpr int kPanelOrder = 20;
constexpr int kPopupOrder = 25;
constexpr int kFocusOrder = 30;
const Color kBoard = Color(0.10f, 0.07f, 0.16f, 0.97f);
const Color kRow = Color(1, 1, 1, 0.08f);
const Color kGreen = Color::FromBytes(0x3F, 0xB9, 0x5A);
const Color kBlue = Color::FromBytes(0x3A, 0x8D, 0xDE);
const Color kGold = Color::FromBytes(0xFD, 0xC9, 0x3A);
const Color kClose = Color::FromBytes(0xD9, 0x4A, 0x4A);
const Color kMuted = Color(1, 1, 1, 0.7f);

// --- Nodes ------------------------------------------------------------------------------------

/// A node anchored at one point of its parent (0..1 each way), pivot there too.
engine::UiLabel& Text(UiRect& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
                      TextAlign align, const std::string& text = {}, Color colour = Color::White()) {
    engine::UiLabel& label = Label(Place(parent, name, anchor, position, size), fontSize, align, colour);
    label.SetText(text);
    return label;
}

/// A coloured press button with a label filling it.
UiRect& Button(UiRect& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, Color colour,
               std::function<void()> action, Sound sound, engine::UiLabel** label = nullptr) {
    UiRect& node = Place(parent, name, anchor, position, size);
    Image(node, "White_Square", colour);
    QuillGameButton::AddTo(node, std::move(action), sound);
    // The label starts empty. A caller that passes `label` gets it back to fill in now or to hand
    // to a controller; without it the text can only be reached through the node.
    engine::UiLabel& text = Label(Stretch(node, "Label"), 24, TextAlign::MiddleCenter);
    if (label) *label = &text;
    return node;
}

/// The round close button at the board's top-right corner.
UiRect& CloseButton(UiRect& board, std::function<void()> action) {
    engine::UiLabel* label = nullptr;
    // Anchor and pivot are both the top-right corner, so the offset of -10 each way puts the
    // button 10 units inside the board's edges.
    UiRect& button = Button(board, "BtnClose", {1, 1}, {-10, -10}, {52, 52}, kClose, std::move(action),
                            Sound::CloseButton, &label);
    label->SetText("X");
    return button;
}

/// A canvas entity in `scene`, inactive, with its "SafeArea".
UiRect& Canvas(engine::World& world, engine::Scene& scene, const char* name, int order,
               engine::Entity** entity) {
    // The entity is switched off before any component is added, so the builders can fill a
    // controller's fields before it is first enabled. It is also left off on return: a caller that
    // wants the canvas live at once has to activate it, as the focus area does. `entity` is
    // written without a check and must not be null.
    engine::Entity& e = world.CreateEntity(name, &scene);
    e.SetActive(false);
    auto& canvas = e.AddComponent<engine::UiCanvasComponent>(kReference, kMatch);
    canvas.Canvas().SetKeepReferenceWidth(true);
    canvas.SetSortOrder(order);
    UiRect& safe = Stretch(canvas.Canvas().Root(), "SafeArea");
    safe.SetFitToSafeArea(true);
    *entity = &e;
    return safe;
}

/// The board's animator on the "panel" clips, moving `board` through a link.
engine::Animator* Animate(engine::Entity& entity, UiRect& board, const ProgressionPanels::Clips& clips) {
    // Without clips the entity gets neither animator nor link, and the panel's animator field ends
    // up null.
    if (!clips) return nullptr;
    auto& animator = entity.AddComponent<engine::Animator>(clips);
    // The animator has no visual of its own to drive; the link bound on the next line carries its
    // motion to the board. Other children of the safe area, such as the tutorial pointer, are not
    // bound and do not move with it.
    animator.SetVisual(nullptr);
    entity.AddComponent<UiAnimatorLink>().Bind(animator, board);
    return &animator;
}

/// A weak way back to a panel for the buttons' actions (the nodes belong to its entity).
template <class Panel, class Fn>
std::function<void()> Call(Panel& panel, Fn fn) {
    // Only the weak reference and `fn` are captured, never the `panel` reference itself. If the
    // panel has been destroyed by the time the action runs, `Get` gives null and the press is
    // dropped.
    engine::WeakRef<Panel> ref(&panel);
    return [ref, fn] {
        if (Panel* live = ref.Get()) fn(*live);
    };
}

/// One upgrade row: its name, the "current -> next" text, the price button; the current value's
/// text (read by the next one) is kept hidden under the row.
struct UpgradeRow {
    // The pointers refer to nodes under the board and stay valid only as long as those nodes do.
    // `Row` fills all four before returning.
    engine::UiLabel* current = nullptr;
    engine::UiLabel* next = nullptr;
    engine::UiLabel* price = nullptr;
    UiRect* button = nullptr;
};

// `y` is measured from the board's top edge, so it is negative and a lower row has a larger
// magnitude. Rows are 84 high; the callers step by 92, which leaves a gap of 8.
UpgradeRow Row(UiRect& board, const char* name, float y, const std::string& title, Color colour,
               std::function<void()> buy) {
    UiRect& row = Place(board, name, {0.5f, 1}, {0, y}, {440, 84});
    Image(row, "White_Square", kRow);
    UpgradeRow parts;
    Text(row, "Title", {0, 1}, {14, -6}, {240, 30}, 22, TextAlign::MiddleLeft, title, kMuted);
    parts.next = &Text(row, "Next", {0, 0}, {14, 8}, {250, 40}, 26, TextAlign::MiddleLeft);
    // This label has exactly the same place and size as "Next", so the two texts would overprint
    // if both were shown. It still has to exist, because the controller is given a pointer to it.
    UiRect& current = Place(row, "Current", {0, 0}, {14, 8}, {250, 40});
    parts.current = &Label(current, 26, TextAlign::MiddleLeft);
    current.SetActive(false);
    // The button's own label serves as the price text, so its content comes from the controller.
    // The press itself is given no sound.
    parts.button = &Button(row, "Btn", {1, 0.5f}, {-10, 0}, {150, 60}, colour, std::move(buy), Sound::None,
                           &parts.price);
    return parts;
}

// --- Panels ---------------------------------------------------------------------------------

void BuildMachineBoard(UiRect& board, BlenderPanelController& panel, ProgressionPanels::Machine& parts,
                       const ProgressionTexts& texts) {
    UiRect& icon = Place(board, "Icon", {0, 1}, {16, -14}, {76, 96});
    panel.ImgBlenderIcon_ = &Image(icon, "Blender_1", Color::White());
    panel.ImgBlenderIcon_->SetPreserveAspect(true);
    panel.TxtHeader1_ = &Text(board, "Header1", {0, 1}, {104, -14}, {280, 36}, 28, TextAlign::MiddleLeft);
    panel.TxtHeader2_ =
        &Text(board, "Header2", {0, 1}, {104, -52}, {280, 28}, 22, TextAlign::MiddleLeft, {}, kMuted);
    panel.TxtLevel_ =
        &Text(board, "Level", {0, 1}, {104, -82}, {200, 28}, 22, TextAlign::MiddleLeft, {}, kGold);

    // The header lines end 110 units below the top (82 + 28), so the first row at 124 clears them
    // by 14. The second row ends at 216 + 84 = 300, leaving 20 units of the 320 high board. A
    // further row needs a taller board.
    const UpgradeRow income = Row(
        board, "RowIncome", -124, texts.income, kGreen,
        Call(panel, [](BlenderPanelController& p) { p.TriggerBtn(BlenderPanelController::kUpgradePrice); }));
    panel.TxtCurPrice_ = income.current;
    panel.TxtNextPrice_ = income.next;
    panel.TxtMoneyToUpPrice_ = income.price;
    panel.BtnUpPrice_ = income.button;
    const UpgradeRow time =
        Row(board, "RowTime", -216, texts.cycleTime, kBlue, Call(panel, [](BlenderPanelController& p) {
                p.TriggerBtn(BlenderPanelController::kUpgradeProductionTime);
            }));
    panel.TxtCurProductionTime_ = time.current;
    panel.TxtNextProductionTime_ = time.next;
    panel.TxtMoneyToUpTime_ = time.price;
    panel.BtnUpProductionTime_ = time.button;
    // The controller and the returned parts point at the same button nodes: the controller works
    // with them, and the parts let the caller reach them without going through the panel.
    parts.BtnUpPrice = income.button;
    parts.BtnUpProductionTime = time.button;
    parts.BtnClose = &CloseButton(board, Call(panel, [](BlenderPanelController& p) { p.MakeClose(); }));
}

void BuildDeskBoard(UiRect& board, DeskPanelController& panel, ProgressionPanels::Desk& parts,
                    const ProgressionTexts& texts) {
    Text(board, "Title", {0, 1}, {20, -14}, {300, 36}, 28, TextAlign::MiddleLeft, texts.deskTitle);
    panel.TxtLevel_ =
        &Text(board, "Level", {0, 1}, {20, -52}, {200, 28}, 22, TextAlign::MiddleLeft, {}, kGold);
    // The same spacing as on the machine board: the level line ends at 80, the rows take 94 to 178
    // and 186 to 270, and 20 units of the 290 high board remain below.
    const UpgradeRow time = Row(
        board, "RowPaymentTime", -94, texts.processTime, kGreen,
        Call(panel, [](DeskPanelController& p) { p.TriggerBtn(DeskPanelController::kUpgradePaymentTime); }));
    panel.TxtCurPaymentTime_ = time.current;
    panel.TxtNextPaymentTime_ = time.next;
    panel.TxtMoneyToUpPaytime_ = time.price;
    panel.BtnUpPaymentTime_ = time.button;
    const UpgradeRow cashiers =
        Row(board, "RowCashierAmount", -186, texts.cashiers, kBlue, Call(panel, [](DeskPanelController& p) {
                p.TriggerBtn(DeskPanelController::kUpgradeCashierAmount);
            }));
    // `Row` calls its button "Btn" in each row. This one gets a name of its own, which tells it
    // apart from the payment time button.
    cashiers.button->SetName("BtnUpCashierAmount");
    panel.TxtCashierAmount_ = cashiers.current;
    panel.TxtNextCashierAmount_ = cashiers.next;
    panel.TxtMoneyToUpCashierCount_ = cashiers.price;
    panel.BtnUpCashierAmount_ = cashiers.button;
    parts.BtnUpPaymentTime = time.button;
    // Hiring a cashier and upgrading the cashier amount are one and the same button, so the
    // caller's hire button is the second row's.
    parts.HireButton = cashiers.button;
    parts.BtnClose = &CloseButton(board, Call(panel, [](DeskPanelController& p) { p.MakeClose(); }));
}

void BuildTutorialPointer(UiRect& pointer, const std::string& hireText) {
    // Children 0 and 2 are placed on the button the tutorial points at; the hint stays put.
    UiRect& hand = Place(pointer, "Hand", {0.5f, 0.5f}, {0, 0}, {56, 68});
    hand.Add<engine::UiImage>("Hand");
    UiRect& hint = Place(pointer, "Hint", {0.5f, 0}, {0, -40}, {260, 36});
    Label(hint, 24, TextAlign::MiddleCenter, kGold).SetText(hireText);
    // The ring has to be the third child made here, after the hand and the hint, because the
    // pointer's children are used by index. A node inserted earlier would shift it away from index
    // 2.
    UiRect& ring = Place(pointer, "Ring", {0.5f, 0.5f}, {0, 0}, {84, 84});
    Image(ring, "White_Circle", kGold.WithAlpha(0.35f));
    // The pointer starts hidden, so opening the desk panel does not show it until something
    // activates it.
    pointer.SetActive(false);
}

/// Five star slots, each a dim star with its lit star as first child.
UiRect& StarGroup(UiRect& row) {
    // Slots are 36 wide and step by 40, so the fifth starts at 160 and ends at 196, just inside
    // the group's 200. More stars would need a wider group or a smaller step.
    UiRect& group = Place(row, "Stars", {0, 0}, {10, 6}, {200, 38});
    for (int i = 0; i < TaskItem::kStars; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        UiRect& slot = Place(group, name.c_str(), {0, 0.5f}, {static_cast<float>(i) * 40, 0}, {36, 36});
        Image(slot, "Star", Color(0, 0, 0, 0.45f));
        Image(Stretch(slot, "Lit"), "Star", Color::White());
    }
    return group;
}

// Builds one task row and returns the item the panel keeps for it, while `parts` receives the two
// buttons for the caller. `index` decides both the row's height on the board and the codes its
// buttons send, so it must match the item's position in the panel's list.
TaskItem TaskRowView(UiRect& board, int index, const std::string& title, TaskPanelController& panel,
                     ProgressionPanels::TaskRow& parts, const ProgressionTexts& texts) {
    const std::string name = "Row" + std::to_string(index);
    // Row 0 starts 70 units below the top and each next one 92 lower: 70, 162, 254, 346. A fourth
    // row ends at 430, within the 450 high board; a fifth would run past its bottom edge.
    UiRect& row = Place(board, name.c_str(), {0.5f, 1}, {0, -70 - static_cast<float>(index) * 92}, {460, 84});
    Image(row, "White_Square", kRow);
    Text(row, "Title", {0, 1}, {12, -4}, {300, 32}, 22, TextAlign::MiddleLeft, title);
    TaskItem item;
    item.StarGroup_ = &StarGroup(row);
    item.MileStoneCount_ =
        &Text(row, "Count", {0, 0}, {214, 6}, {70, 38}, 22, TextAlign::MiddleLeft, {}, kGold);
    // Each row owns two consecutive button codes, the even one for find and the odd one for
    // complete. Row 2, for example, sends 4 and 5. `TriggerBtn` receives only this number, so a
    // change to the numbering must be made on both sides.
    const int find = 2 * index;
    engine::UiLabel* label = nullptr;
    item.BtnComplete_ =
        &Button(row, "BtnComplete", {1, 0.5f}, {-10, 0}, {140, 56}, kGreen,
                Call(panel, [find](TaskPanelController& p) { p.TriggerBtn(find + 1); }), Sound::None, &label);
    label->SetText(texts.claim);
    // This button covers the complete button exactly, with the same anchor, offset and size. Both
    // are created here without being hidden, so which of them shows is left to be set through the
    // item.
    item.BtnFind_ =
        &Button(row, "BtnFind", {1, 0.5f}, {-10, 0}, {140, 56}, kBlue,
                Call(panel, [find](TaskPanelController& p) { p.TriggerBtn(find); }), Sound::None, &label);
    label->SetText(texts.find);
    parts.BtnComplete = item.BtnComplete_;
    parts.BtnFind = item.BtnFind_;
    return item;
}

/// The full-screen tap area that brings the camera back, on its own canvas (the panel is hidden
/// while the camera is away).
UiRect& FocusArea(engine::World& world, engine::Scene& scene, TaskPanelController& panel,
                  const std::string& hint) {
    engine::Entity* entity = nullptr;
    UiRect& safe = Canvas(world, scene, "TaskFocus", kFocusOrder, &entity);
    // The area hangs from the canvas root instead of the safe area, so taps count right up to the
    // screen's edges. Its image is almost fully transparent and leaves the level visible.
    UiRect& area = Stretch(safe.Canvas().Root(), "FocusBg");
    Image(area, "White_Square", Color(0, 0, 0, 0.01f));
    area.Add<engine::UiButton>().AddOnClick(Call(panel, [](TaskPanelController& p) { p.TriggerDeFocus(); }));
    Text(area, "Hint", {0.5f, 0}, {0, 140}, {400, 40}, 28, TextAlign::MiddleCenter, hint, kGold);
    // Here the canvas entity is live and the area is hidden, the reverse of the panels. Activating
    // the returned node is then enough to show the tap area.
    area.SetActive(false);
    entity->SetActive(true);
    return area;
}

}  // namespace

// Creates the canvas, board and animator first, because the controller is given the animator and
// the board's nodes. The entity is still inactive on return, so the panel is built but not shown.
ProgressionPanels::Machine ProgressionPanels::BuildMachinePanel(engine::World& world, engine::Scene& scene,
                                                                const Clips& panelClips,
                                                                const ProgressionTexts& texts) {
    engine::Entity* entity = nullptr;
    UiRect& safe = Canvas(world, scene, "BlenderPanel", kPanelOrder, &entity);
    UiRect& board = Place(safe, "Board", {0.5f, 1}, {0, -130}, {470, 320});
    Image(board, "White_Square", kBoard);
    engine::Animator* animator = Animate(*entity, board, panelClips);
    Machine parts;
    parts.Panel = &entity->AddComponent<BlenderPanelController>();
    parts.Panel->MainAnimator_ = animator;
    BuildMachineBoard(board, *parts.Panel, parts, texts);
    return parts;
}

ProgressionPanels::Desk ProgressionPanels::BuildDeskPanel(engine::World& world, engine::Scene& scene,
                                                          const Clips& panelClips,
                                                          const ProgressionTexts& texts) {
    engine::Entity* entity = nullptr;
    UiRect& safe = Canvas(world, scene, "DeskPanel", kPanelOrder, &entity);
    UiRect& board = Place(safe, "Board", {0.5f, 1}, {0, -130}, {470, 290});
    Image(board, "White_Square", kBoard);
    engine::Animator* animator = Animate(*entity, board, panelClips);
    Desk parts;
    parts.Panel = &entity->AddComponent<DeskPanelController>();
    parts.Panel->MainAnimator_ = animator;
    BuildDeskBoard(board, *parts.Panel, parts, texts);
    // The pointer is a sibling of the board, added after it and stretched over the safe area. That
    // lets its hand and ring be placed on a button without being limited to the board's own space.
    UiRect& pointer = Stretch(safe, "TutorialPointer");
    // The noun is fixed here and only the verb comes from the content: a `hire` text of "Hire"
    // gives "Hire a cashier!".
    BuildTutorialPointer(pointer, texts.hire + " a cashier!");
    parts.Pointer = &pointer;
    return parts;
}

ProgressionPanels::Tasks ProgressionPanels::BuildTaskPanel(engine::World& world, engine::Scene& scene,
                                                           const Clips& panelClips,
                                                           const ProgressionTexts& texts) {
    engine::Entity* entity = nullptr;
    UiRect& safe = Canvas(world, scene, "TaskPanel", kPanelOrder, &entity);
    UiRect& board = Place(safe, "Board", {0.5f, 0.5f}, {0, 20}, {490, 450});
    Image(board, "White_Square", kBoard);
    engine::Animator* animator = Animate(*entity, board, panelClips);
    Tasks parts;
    TaskPanelController& panel = entity->AddComponent<TaskPanelController>();
    parts.Panel = &panel;
    panel.MainAnimator_ = animator;
    Text(board, "Title", {0.5f, 1}, {0, -14}, {300, 40}, 30, TextAlign::MiddleCenter, texts.taskTitle);
    for (int i = 0; i < static_cast<int>(parts.Rows.size()); ++i) {
        // A row with no title in the content gets an empty one, so a short list never reads out of
        // range. The conditional makes a temporary string, which the const reference keeps alive
        // until the end of the iteration.
        const std::string& title =
            static_cast<size_t>(i) < texts.taskRows.size() ? texts.taskRows[i] : std::string();
        // Items are appended in row order, so an item's position equals the index its button codes
        // were made from.
        panel.ListItem_.push_back(
            TaskRowView(board, i, title, panel, parts.Rows[static_cast<size_t>(i)], texts));
    }
    parts.BtnClose = &CloseButton(board, Call(panel, [](TaskPanelController& p) { p.MakeClose(); }));
    // The tap area sits on a separate entity, so it can outlive or be hidden apart from the panel.
    // The panel gets the node to switch it, and the node reaches the panel through the weak
    // reference in its action.
    parts.FocusBg = &FocusArea(world, scene, panel, texts.focusHint);
    panel.FocusBg_ = parts.FocusBg;
    return parts;
}

ProgressionPanels::Bonus ProgressionPanels::BuildBonusPopup(engine::World& world, engine::Scene& scene,
                                                            const Clips& panelClips,
                                                            const ProgressionTexts& texts) {
    engine::Entity* entity = nullptr;
    UiRect& safe = Canvas(world, scene, "PopupBonus", kPopupOrder, &entity);
    // The popup is modal: its backdrop takes the presses off the game beneath.
    Image(Stretch(safe.Canvas().Root(), "Backdrop"), "White_Square", Color(0, 0, 0, 0.5f));
    // The backdrop was added to the root after the safe area and would lie over the board. Moving
    // the safe area to the end puts the board and its buttons back in front.
    safe.SetAsLastSibling();
    UiRect& board = Place(safe, "Board", {0.5f, 0.5f}, {0, 40}, {360, 260});
    Image(board, "White_Square", kBoard);
    engine::Animator* animator = Animate(*entity, board, panelClips);
    Bonus parts;
    PopupBonusController& popup = entity->AddComponent<PopupBonusController>();
    parts.Popup = &popup;
    popup.MainAnim_ = animator;
    Text(board, "Title", {0.5f, 1}, {0, -16}, {300, 40}, 30, TextAlign::MiddleCenter, texts.bonusTitle);
    // The amount is left empty here; the popup writes it through this pointer.
    popup.TxtMoneyPopup_ =
        &Text(board, "Amount", {0.5f, 0.5f}, {0, 14}, {300, 56}, 40, TextAlign::MiddleCenter);
    engine::UiLabel* label = nullptr;
    parts.BtnWatch = &Button(board, "BtnWatch", {0.5f, 0}, {0, 20}, {220, 62}, kGreen,
                             Call(popup, [](PopupBonusController& p) { p.TriggerBtnWatchAds(); }),
                             Sound::BasicButton, &label);
    label->SetText(texts.watch);
    parts.BtnClose =
        &CloseButton(board, Call(popup, [](PopupBonusController& p) { p.TriggerBtnHidePopup(); }));
    return parts;
}

// Sets up the star tasks on an entity without a canvas of its own, since they show their progress
// on the hint bar passed in. The bar's nodes must already exist.
ProgressionPanels::Missions ProgressionPanels::BuildMissions(engine::World& world, engine::Scene& scene,
                                                             const MissionContent& content,
                                                             const HintBar& bar) {
    engine::Entity& entity = world.CreateEntity("FactoryMission", &scene);
    entity.SetActive(false);
    Missions parts;
    FactoryMissionController& missions = entity.AddComponent<FactoryMissionController>();
    parts.Controller = &missions;
    missions.PaymentMission_ = content.PaymentMission_;
    missions.JellyMachineMission_ = content.JellyMachineMission_;
    missions.CaramelMachineMission_ = content.CaramelMachineMission_;
    missions.IceCreamMission_ = content.IceCreamMission_;
    missions.ImgBgRewardBar_ = bar.Background;
    missions.TxtTaskDecribe_ = bar.Text;
    missions.ObjNoti_ = bar.Noti;
    missions.SprOnReward_ = "RewardBar_On";
    missions.SprOffReward_ = "RewardBar_Off";
    // Activation comes last, so the controller is first enabled with its missions and hint bar
    // nodes in place. Assign any new field above this line.
    entity.SetActive(true);
    return parts;
}

// Makes all the screens but connects none of them to the level: `Wire` must be called with the
// result before the product zone knows them.
ProgressionPanels::Built ProgressionPanels::Build(engine::World& world, engine::Scene& scene,
                                                  const Clips& panelClips, const MissionContent& content,
                                                  const HintBar& bar) {
    Built built;
    built.machine = BuildMachinePanel(world, scene, panelClips, content.texts);
    built.desk = BuildDeskPanel(world, scene, panelClips, content.texts);
    built.tasks = BuildTaskPanel(world, scene, panelClips, content.texts);
    built.bonus = BuildBonusPopup(world, scene, panelClips, content.texts);
    built.missions = BuildMissions(world, scene, content, bar);
    return built;
}

// Copies the controller pointers into the zone without a check, so a part left null in `built`
// makes the zone's field null too.
void ProgressionPanels::Wire(const Built& built, ProductZoneController& zone) {
    zone.BlenderPanel_ = built.machine.Panel;
    zone.DeskPanel_ = built.desk.Panel;
    zone.TaskPanel_ = built.tasks.Panel;
    zone.PopupBonusController_ = built.bonus.Popup;
    zone.FactoryMision_ = built.missions.Controller;
    // The bonus button is found as the parent of the zone's bonus text, so that text must be set
    // before this call and sit directly under the button's node. If the text or the popup is null,
    // the popup's button is silently left unassigned.
    if (built.bonus.Popup && zone.Txt_BonusMoney_)
        built.bonus.Popup->ObjBonusBtn_ = zone.Txt_BonusMoney_->Node().Parent();
}

}  // namespace quill
