/*
 * Builds the level's HUD as one canvas with four groups of nodes, one for each screen edge, inside
 * the safe area. Build creates the groups, lets the helpers fill them and then gives each group
 * its own animator. The helpers hand their results out in two ways: what the level controller
 * updates goes straight into the fields of `zone`, and what later screens connect to goes into
 * Parts. Both hold plain pointers to nodes and components of the canvas, so they are valid only as
 * long as the HUD entity lives.
 */
#include "game/scenes/GameplayHud.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/factory/ProductZoneController.h"
#include "game/progression/UpgradePanelController.h"
#include "game/ui/QuillGameButton.h"
#include "game/ui/UiAnimatorLink.h"
#include "game/ui/UiBuilder.h"

namespace quill {

namespace {

using ui::Image;
using ui::Label;
using ui::Place;
using ui::Stretch;

constexpr engine::Vec2 kReference{540, 960};
const engine::Color kPill = engine::Color(0.10f, 0.07f, 0.16f, 0.55f);
const engine::Color kBarBack = engine::Color(0.10f, 0.07f, 0.16f, 0.75f);
const engine::Color kStarGold = engine::Color::FromBytes(0xFD, 0xC9, 0x3A);
const engine::Color kBonusGreen = engine::Color::FromBytes(0x5B, 0xD1, 0x6E);

/// A dark pill with a label on it.
engine::UiLabel& Pill(engine::UiRect& parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                      engine::Vec2 size, float fontSize) {
    // The label shares the pill's node, so hiding the text hides the whole pill.
    engine::UiRect& pill = Place(parent, name, anchor, position, size);
    Image(pill, "White_Square", kPill);
    return Label(pill, fontSize, engine::TextAlign::MiddleCenter);
}

// Offsets count upwards from the anchor, so a negative y on a top anchor leads down into the
// screen.
void BuildTop(engine::UiRect& top, ProductZoneController& zone, GameplayHud::Parts& parts) {
    // Star level: a gold badge with the level, the star bar and its count, the star icon.
    engine::UiRect& badge = Place(top, "LevelBadge", {0, 1}, {14, -14}, {64, 64});
    Image(badge, "White_Circle", kStarGold);
    zone.Txt_Level_ = &Label(Stretch(badge, "Level"), 30, engine::TextAlign::MiddleCenter, kBarBack);

    engine::UiRect& bar = Place(top, "StarBar", {0, 1}, {86, -30}, {150, 32});
    Image(bar, "White_Square", kBarBack);
    // The button sits on the bar's own node, so the whole bar takes the tap and not just a part of
    // it.
    parts.StarButton = &bar.Add<QuillGameButton>();
    engine::UiRect& fill = Stretch(bar, "Fill");
    // Six units smaller than the bar both ways, so that the dark background stays visible as a rim
    // around the gold.
    fill.SetSizeDelta(engine::Vec2(-6, -6));
    zone.ImgSldStar_ = &Image(fill, "White_Square", kStarGold);
    zone.ImgSldStar_->SetFillMethod(engine::FillMethod::Horizontal, engine::FillOrigin::Left);
    // The bar starts empty; its progress shows once the level controller sets a fill amount
    // between 0 and 1.
    zone.ImgSldStar_->SetFillAmount(0);
    zone.Txt_Star_ = &Label(Stretch(bar, "Stars"), 22, engine::TextAlign::MiddleCenter);
    engine::UiRect& star = Place(top, "StarIcon", {0, 1}, {222, -20}, {52, 52});
    zone.ImgStar_ = &star.Add<engine::UiImage>("Star");

    // The task bar: the next star's hint, gold with a marker while a star waits.
    engine::UiRect& reward = Place(top, "RewardBar", {0, 1}, {14, -108}, {310, 50});
    // Starts with the "off" picture. The image is handed out so that its owner can swap the
    // picture when a star waits.
    parts.RewardBar = &Image(reward, "RewardBar_Off", engine::Color::White());
    engine::UiRect& hint = Stretch(reward, "Hint");
    hint.SetSizeDelta(engine::Vec2(-36, 0));
    hint.SetAnchoredPosition(engine::Vec2(-4, 0));
    // One line: the task texts are written short enough for the bar.
    parts.TaskText = &Label(hint, 20, engine::TextAlign::MiddleCenter);
    parts.TaskText->SetWrap(false);
    // The positive offset from the top right corner lets the marker stick out over the edge of the
    // bar.
    engine::UiRect& noti = Place(reward, "Noti", {1, 1}, {8, 8}, {30, 30});
    Image(noti, "White_Circle", engine::Color::FromBytes(0xE8, 0x45, 0x3C));
    Label(Stretch(noti, "Mark"), 20, engine::TextAlign::MiddleCenter).SetText("!");
    // The marker's text is fixed, so showing or hiding this node is all its owner has to do.
    noti.SetActive(false);
    parts.TaskNoti = &noti;
    parts.TaskButton = &reward.Add<QuillGameButton>();

    // Resources down the right: money first, then diamonds and gold.
    zone.Txt_Money_ = &Pill(top, "Money", {1, 1}, {-14, -16}, {170, 44}, 28);
    // Diamond is placed 86 units further left than Gold: Gold's width of 80 and a gap of 6.
    // Widening Gold means moving Diamond too.
    zone.Txt_Diamond_ = &Pill(top, "Diamond", {1, 1}, {-100, -68}, {110, 36}, 22);
    zone.Txt_Gold_ = &Pill(top, "Gold", {1, 1}, {-14, -68}, {80, 36}, 22);
}

// Each row's place depends on its index alone, so a hidden row leaves its space empty and the
// others do not move up. The rows all start hidden, and activating a label's node brings back its
// whole pill.
void BuildLeft(engine::UiRect& left, ProductZoneController& zone) {
    // Addresses of the controller's label fields, so that the loop can fill them. The order must
    // match `names` below: entry 1 is Txt_ProJelly_ and gets the node "ProJelly". A new product
    // needs an entry in both arrays and a higher loop count.
    engine::UiLabel** stock[] = {&zone.Txt_IngJelly_,   &zone.Txt_ProJelly_, &zone.Txt_IngCaramel_,
                                 &zone.Txt_ProCaramel_, &zone.Txt_IngIce_,   &zone.Txt_ProIce_};
    const char* names[] = {"IngJelly", "ProJelly", "IngCaramel", "ProCaramel", "IngIce", "ProIce"};
    for (int i = 0; i < 6; ++i) {
        // Row 2 lies at -88. Pills 38 high in steps of 44 leave gaps of 6, and six steps take 264
        // of the group's 300 units.
        const float y = -static_cast<float>(i) * 44;
        *stock[i] = &Pill(left, names[i], {0, 1}, {14, y}, {104, 38}, 24);
        (*stock[i])->Node().SetActive(false);
    }
}

void BuildRight(engine::UiRect& right, ProductZoneController& zone, GameplayHud::Parts& parts) {
    engine::UiRect& badge = Place(right, "BonusBadge", {1, 1}, {-14, 0}, {120, 70});
    Image(badge, "White_Square", kPill);
    parts.BonusButton = &badge.Add<QuillGameButton>();
    engine::UiRect& icon = Place(badge, "Icon", {0, 0.5f}, {6, 4}, {40, 40});
    Image(icon, "SpriteAsset_2", engine::Color::White());
    engine::UiRect& amount = Place(badge, "Amount", {1, 0.5f}, {-8, 6}, {70, 40});
    zone.Txt_BonusMoney_ = &Label(amount, 24, engine::TextAlign::MiddleRight, kBonusGreen);
    engine::UiRect& time = Place(badge, "Time", {0.5f, 0}, {0, 6}, {104, 10});
    Image(time, "White_Square", kBarBack);
    // The remaining time is drawn as a filled image: an amount of 0.5 covers the left half of the
    // bar.
    zone.SldTime_ = &Image(Stretch(time, "Fill"), "White_Square", kBonusGreen);
    zone.SldTime_->SetFillMethod(engine::FillMethod::Horizontal, engine::FillOrigin::Left);
    zone.SldTime_->SetFillAmount(0);
    // Hiding the badge takes its button, amount and time bar along, so one SetActive shows or
    // hides the bonus as a whole.
    badge.SetActive(false);
}

/// The skill-tree button: a pill with "Skills" and a gold badge with the skill points.
void BuildSkillTreeButton(engine::UiRect& right, GameplayHud::Parts& parts) {
    // The right column is stacked by hand: the bonus badge is 70 high and a gap of 10 follows,
    // which gives -80. Because of the fixed offset, the button keeps its place while the badge is
    // hidden.
    engine::UiRect& button = Place(right, "BtnSkillTree", {1, 1}, {-14, -80}, {120, 52});
    Image(button, "White_Square", kPill);
    parts.SkillTreeButton = &button.Add<QuillGameButton>();
    Label(Place(button, "Label", {0, 0.5f}, {10, 0}, {80, 44}), 24, engine::TextAlign::MiddleLeft)
        .SetText("Skills");
    engine::UiRect& badge = Place(button, "Badge", {1, 0.5f}, {-6, 0}, {36, 36});
    Image(badge, "White_Circle", kStarGold);
    parts.SkillPoints = &Label(Stretch(badge, "Count"), 20, engine::TextAlign::MiddleCenter, kBarBack);
    // Stands until the owner of the skill points writes the real count through Parts.
    parts.SkillPoints->SetText("0");
}

void BuildSettingsButton(engine::UiRect& right, GameplayHud::Parts& parts) {
    // Continues the column: 80 + 52 for the skill button + 10 for the gap = 142. The gear ends at
    // 198, within the group's height of 210.
    engine::UiRect& button = Place(right, "BtnSettings", {1, 1}, {-14, -142}, {56, 56});
    Image(button, "White_Circle", kPill);
    Image(Stretch(button, "Gear"), "Icon_Settings", engine::Color::White());
    parts.SettingsButton = &button.Add<QuillGameButton>();
}

void BuildBottom(engine::UiRect& bottom, ProductZoneController& zone) {
    engine::UiRect& box = Place(bottom, "NoticeBox", {0.5f, 0}, {0, 150}, {340, 56});
    Image(box, "White_Square", engine::Color(0.55f, 0.12f, 0.16f, 0.85f));
    zone.TxtNoti_ = &Label(Stretch(box, "Notice"), 26, engine::TextAlign::MiddleCenter);
    // The box is hidden, not the label. As the label is a child node, a notice becomes visible
    // only when the box above it is activated, unlike a pill, whose label and background share a
    // node.
    box.SetActive(false);
}

}  // namespace

namespace {
/// An animator on `entity` that moves `edge` by the clips of `controller`; nullptr without one.
engine::Animator* AnimateEdge(engine::Entity& entity, engine::UiRect& edge,
                              std::shared_ptr<const engine::AnimatorController> controller) {
    // The edge then stays where it was built, so it is visible from the start, and the
    // controller's field for its animator is null.
    if (!controller) return nullptr;
    // The HUD entity can carry four animators, so the link below is bound to this one by
    // reference; a lookup by type could not tell them apart.
    auto& animator = entity.AddComponent<engine::Animator>(std::move(controller));
    // The clips move a UI node through the link, so the animator gets no visual of its own.
    animator.SetVisual(nullptr);
    // The HUD slides in on real time, so a paused game still shows it.
    animator.SetUnscaledTime(true);
    entity.AddComponent<UiAnimatorLink>().Bind(animator, edge);
    return &animator;
}
}  // namespace

GameplayHud::Parts GameplayHud::Build(engine::World& world, engine::Scene& scene, ProductZoneController& zone,
                                      const Controllers& controllers) {
    engine::Entity& entity = world.CreateEntity("HUD", &scene);
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(kReference, 0.5f);
    canvas.Canvas().SetKeepReferenceWidth(true);
    canvas.SetSortOrder(10);
    engine::UiRect& safe = Stretch(canvas.Canvas().Root(), "SafeArea");
    safe.SetFitToSafeArea(true);

    engine::UiRect& top = safe.AddChild("Top");
    // Both anchors lie on the upper edge, so the width follows the safe area, and the pivot makes
    // the group hang down 170 units from there.
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({0, 170});
    engine::UiRect& left = Place(safe, "Left", {0, 1}, {0, -176}, {130, 300});
    // Starts at 130, inside the 170 units of the top group. That works because the pills on the
    // right end at 68 + 36 = 104; a third row of them would run into this group.
    engine::UiRect& right = Place(safe, "Right", {1, 1}, {0, -130}, {140, 210});
    engine::UiRect& bottom = safe.AddChild("Bottom");
    bottom.SetAnchors({0, 0}, {1, 0});
    bottom.SetPivot({0.5f, 0});
    // The notice box reaches from 150 to 206, so it fits into these 220 units.
    bottom.SetSizeDelta({0, 220});

    Parts parts;
    BuildTop(top, zone, parts);
    BuildLeft(left, zone);
    BuildRight(right, zone, parts);
    BuildSkillTreeButton(right, parts);
    BuildSettingsButton(right, parts);
    BuildBottom(bottom, zone);
    zone.AnimTop_ = AnimateEdge(entity, top, controllers("hud_top"));
    zone.AnimLeft_ = AnimateEdge(entity, left, controllers("hud_left"));
    zone.AnimRight_ = AnimateEdge(entity, right, controllers("hud_right"));
    zone.AnimBottom_ = AnimateEdge(entity, bottom, controllers("hud_bottom"));
    return parts;
}

}  // namespace quill
