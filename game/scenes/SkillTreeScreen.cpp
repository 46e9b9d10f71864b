/*
 * Loads the skills, puts them on a controller and lays out the screen that shows and unlocks them.
 * Build fills the controller first, because BuildScreen makes one card for each skill it finds
 * there. The header, grid and detail builders create the widgets and store pointers to them in the
 * SkillTreeUI, which works on them from then on. Controller and screen end up pointing at each
 * other, and the controller's entity is switched on once that wiring is complete.
 */
#include "game/scenes/SkillTreeScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/combat/SkillTreeContent.h"
#include "game/combat/SkillTreeController.h"
#include "game/combat/SkillTreeUI.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/ui/UiBuilder.h"

namespace quill {

namespace {

using ui::Image;
using ui::Place;

constexpr engine::Vec2 kReference{540, 960};
/// Over the HUD (10) and the desk panel (20).
constexpr int kSortOrder = 30;
const engine::Color kPanel = engine::Color(0.10f, 0.07f, 0.16f, 0.96f);
const engine::Color kDetail = engine::Color(0.18f, 0.14f, 0.26f, 1);
const engine::Color kGold = engine::Color::FromBytes(0xFD, 0xC9, 0x3A);
const engine::Color kClose = engine::Color::FromBytes(0xE5, 0x53, 0x3D);

// The card grid: two columns in an area of this size under the points.
constexpr engine::Vec2 kGridSize{472, 440};
constexpr float kCardGap = 10;
constexpr float kMaxCardHeight = 100;

// The node gets a single-line label: wrapping is off, so a long text does not break into a second
// line. Fixed texts are set by the caller on the returned label; the others are left without text
// here.
engine::UiLabel& Label(engine::UiRect& node, float size, engine::TextAlign align,
                       engine::Color colour = engine::Color::White()) {
    auto& label = node.Add<engine::UiLabel>();
    label.SetFontSize(size);
    label.SetAlign(align);
    label.SetColour(colour);
    label.SetWrap(false);
    return label;
}

/// Runs `action` on `ui` while it lives.
template <class Action>
void OnClick(engine::UiButton& button, SkillTreeUI& ui, Action action) {
    // The handler holds a weak reference, so a press that arrives after the screen's component is
    // gone does nothing.
    button.AddOnClick([handle = engine::WeakRef<SkillTreeUI>(&ui), action] {
        if (SkillTreeUI* live = handle.Get()) action(*live);
    });
}

// Cards fill the grid row by row from its top left corner. With the 472 wide grid and a gap of 10
// a card is 231 wide, so index 3 gives column 1, row 1: its left edge is at 241 and its top is one
// card height plus 10 below the grid's top.
SkillNodeUI::Parts BuildCard(engine::UiRect& grid, const SkillNode& skill, int index, float height) {
    const float column = static_cast<float>(index % 2);
    const float row = static_cast<float>(index / 2);
    const float width = (kGridSize.x - kCardGap) / 2;
    engine::UiRect& card = Place(grid, "Card_" + skill.skillId, {0, 1},
                                 {column * (width + kCardGap), -row * (height + kCardGap)}, {width, height});
    // Scaling about the centre keeps a highlighted card in its slot.
    card.SetPivot({0.5f, 0.5f});
    // The position was worked out for the top left corner, and the pivot is now the centre, so it
    // moves by half the card's size: (115.5, -50) for a card of 231 x 100. Without this the card
    // would sit up and to the left of its slot.
    card.SetAnchoredPosition(card.AnchoredPosition() + engine::Vec2(width / 2, -height / 2));
    SkillNodeUI::Parts parts;
    parts.Card = &card;
    parts.Back = &Image(card, "White_Square", engine::Color::White());
    parts.Button = &card.Add<engine::UiButton>();
    // A skill without an icon gets no picture child. The texts still start at 68, past the icon's
    // 8 to 60, so names line up down a column whether or not each card has a picture.
    if (!skill.icon.empty())
        Place(card, "Icon", {0, 0.5f}, {8, 0}, {52, 52}).Add<engine::UiImage>(skill.icon);
    // Three lines beside the icon: the name, the cost, the state.
    const float line = height / 3;
    parts.Name =
        &Label(Place(card, "Name", {0, 1}, {68, -4}, {156, line}), 22, engine::TextAlign::MiddleLeft);
    parts.Cost = &Label(Place(card, "Cost", {0, 0.5f}, {68, 0}, {156, line}), 18,
                        engine::TextAlign::MiddleLeft, engine::Color::White().WithAlpha(0.8f));
    parts.State =
        &Label(Place(card, "State", {0, 0}, {68, 4}, {156, line}), 18, engine::TextAlign::MiddleLeft);
    return parts;
}

void BuildGrid(engine::UiRect& panel, SkillTreeUI& ui, const std::vector<SkillNode>& skills) {
    engine::UiRect& grid = Place(panel, "Nodes", {0.5f, 1}, {0, -146}, kGridSize);
    // Rounded up, so an odd last skill gets a row of its own, and at least 1, so an empty list
    // does not divide by zero below.
    const int rows = std::max(1, (static_cast<int>(skills.size()) + 1) / 2);
    // The rows share the area left after the gaps, up to the height limit. Seven skills make 4
    // rows of (440 - 30) / 4 = 102.5, cut to 100; nine make 5 rows of (440 - 40) / 5 = 80.
    const float height = std::min(
        kMaxCardHeight, (kGridSize.y - kCardGap * static_cast<float>(rows - 1)) / static_cast<float>(rows));
    for (size_t i = 0; i < skills.size(); ++i) {
        // Nodes are added in the order of the skills, so position i in `nodes` and card i in the
        // grid stand for the same skill.
        ui.nodes.emplace_back(BuildCard(grid, skills[i], static_cast<int>(i), height), skills[i]);
    }
}

void BuildDetail(engine::UiRect& panel, SkillTreeUI& ui) {
    // The panel is 880 high. The grid ends 146 + 440 = 586 below its top and this box begins at
    // 880 - 16 - 250 = 614, so a taller grid has 28 units to grow into before the two meet.
    engine::UiRect& detail = Place(panel, "Detail", {0.5f, 0}, {0, 16}, {472, 250});
    Image(detail, "White_Square", kDetail);
    ui.TxtName_ =
        &Label(Place(detail, "Name", {0.5f, 1}, {0, -12}, {440, 36}), 28, engine::TextAlign::MiddleCenter);
    ui.TxtEffect_ = &Label(Place(detail, "Effect", {0.5f, 1}, {0, -52}, {440, 30}), 24,
                           engine::TextAlign::MiddleCenter, kGold);
    ui.TxtNeeds_ = &Label(Place(detail, "Needs", {0.5f, 1}, {0, -88}, {440, 28}), 20,
                          engine::TextAlign::MiddleCenter, engine::Color::White().WithAlpha(0.75f));
    engine::UiRect& unlock = Place(detail, "BtnUnlock", {0.5f, 0}, {0, 18}, {300, 64});
    ui.ImgUnlock_ = &Image(unlock, "White_Square", engine::Color::White());
    ui.BtnUnlock_ = &unlock.Add<engine::UiButton>();
    OnClick(*ui.BtnUnlock_, ui, [](SkillTreeUI& live) { live.OnClickUnlock(); });
    engine::UiRect& label = unlock.AddChild("Label");
    label.SetStretch();
    ui.TxtUnlock_ = &Label(label, 26, engine::TextAlign::MiddleCenter);
}

void BuildHeader(engine::UiRect& panel, SkillTreeUI& ui) {
    Label(Place(panel, "Title", {0.5f, 1}, {0, -16}, {300, 48}), 36, engine::TextAlign::MiddleCenter)
        .SetText("Skill Tree");
    engine::UiRect& close = Place(panel, "BtnClose", {1, 1}, {-12, -12}, {56, 56});
    Image(close, "White_Circle", kClose);
    OnClick(close.Add<engine::UiButton>(), ui, [](SkillTreeUI& live) { live.Close(); });
    engine::UiRect& x = close.AddChild("Label");
    x.SetStretch();
    Label(x, 30, engine::TextAlign::MiddleCenter).SetText("X");
    ui.TxtSkillPoint_ = &Label(Place(panel, "Points", {0.5f, 1}, {0, -72}, {460, 36}), 28,
                               engine::TextAlign::MiddleCenter, kGold);
    ui.TxtNextPoint_ = &Label(Place(panel, "NextPoint", {0.5f, 1}, {0, -108}, {460, 28}), 20,
                              engine::TextAlign::MiddleCenter, engine::Color::White().WithAlpha(0.7f));
}

SkillTreeUI& BuildScreen(engine::World& world, engine::Scene& scene, SkillTreeController& tree) {
    engine::Entity& entity = world.CreateEntity("SkillTreeScreen", &scene);
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(kReference, 0.5f);
    canvas.Canvas().SetKeepReferenceWidth(true);
    canvas.SetSortOrder(kSortOrder);
    SkillTreeUI& ui = entity.AddComponent<SkillTreeUI>();
    // Set before any button is wired, so the screen's handlers find the controller in place.
    ui.controller = &tree;

    engine::UiRect& safe = canvas.Canvas().Root().AddChild("SafeArea");
    safe.SetStretch();
    safe.SetFitToSafeArea(true);
    // Everything visible hangs under this one node, so hiding it hides the whole screen while the
    // canvas entity, and the SkillTreeUI on it, stay active.
    engine::UiRect& screen = safe.AddChild("Screen");
    screen.SetStretch();
    ui.Screen_ = &screen;
    // The dimmed backdrop takes every press off the game beneath; a tap on it closes the screen.
    engine::UiRect& backdrop = screen.AddChild("Backdrop");
    backdrop.SetStretch();
    Image(backdrop, "White_Square", engine::Color(0, 0, 0, 0.55f));
    OnClick(backdrop.Add<engine::UiButton>(), ui, [](SkillTreeUI& live) { live.Close(); });

    engine::UiRect& panel = Place(screen, "Panel", {0.5f, 0.5f}, {0, 0}, {500, 880});
    Image(panel, "White_Square", kPanel);
    BuildHeader(panel, ui);
    BuildGrid(panel, ui, tree.allSkills);
    BuildDetail(panel, ui);
    screen.SetActive(false);
    return ui;
}

}  // namespace

SkillTreeScreen::Built SkillTreeScreen::Build(engine::World& world, engine::Scene& scene,
                                              PlayerController& player, const GameplayHud::Parts& hud) {
    SkillTreeContent content;
    if (const engine::JsonResult loaded = SkillTreeContent::Load(SkillTreeContent::DefaultFile(), content);
        !loaded) {
        // Like every content error, shown on the error screen (from the next frame); the level is
        // finished without skills meanwhile.
        game::ShowContentError(world, loaded.error);
    }
    engine::Entity& entity = world.CreateEntity("SkillTree", &scene);
    // Off until the skills, the player and the screen are all set, so the controller does not
    // become active half wired.
    entity.SetActive(false);
    auto& tree = entity.AddComponent<SkillTreeController>();
    // Has to come before BuildScreen, which builds the card grid from `allSkills`. The list is
    // moved, so `content.skills` is not to be read after this.
    tree.allSkills = std::move(content.skills);
    tree.killsPerSkillPoint = content.killsPerSkillPoint;
    tree.player = &player;

    SkillTreeUI& ui = BuildScreen(world, scene, tree);
    tree.skillTreeUI = &ui;
    ui.TxtHudPoints_ = hud.SkillPoints;
    // The HUD may come without a skill button; the screen is then built all the same, with nothing
    // here to open it.
    if (hud.SkillTreeButton) OnClick(*hud.SkillTreeButton, ui, [](SkillTreeUI& live) { live.Open(); });
    entity.SetActive(true);
    return {&tree, &ui};
}

}  // namespace quill
