/*
 * Builds the tutorial's canvas: a dimming layer, a speech box with a step button, and the guide's
 * picture beside it. The dimming, box, button and picture start hidden, and the TutorialController
 * gets pointers to them, so showing them is its job. Presses travel the other way, from the box
 * and its button into the controller's methods through weak references. The canvas entity stays
 * off until the controller has all its pointers.
 */
#include "game/scenes/TutorialView.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/QuillGameButton.h"
#include "game/ui/UiAnimatorLink.h"
#include "game/ui/UiBuilder.h"

namespace quill {

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiRect;
using engine::Vec2;

constexpr Vec2 kReference{540, 960};
constexpr float kMatch = 0.5f;
/// The box's top edge below the safe area's top: under the HUD's top bar.
constexpr float kTop = 140;
constexpr Vec2 kBoxSize{400, 150};
constexpr Vec2 kAvatarSize{120, 156};
const Color kBoard = Color(0.10f, 0.07f, 0.16f, 0.95f);
const Color kEdge = Color::FromBytes(0xFD, 0xC9, 0x3A);
const Color kGreen = Color::FromBytes(0x3F, 0xB9, 0x5A);

/// An animator on a child entity of the canvas moving `node` through a link; null without clips.
engine::Animator* Animate(engine::Entity& canvas, const char* name, UiRect& node,
                          std::shared_ptr<const engine::AnimatorController> clips) {
    // Without clips no holder is made and the controller's animator pointer is null; the node
    // itself is still built and can be shown, just not animated.
    if (!clips) return nullptr;
    engine::Entity& holder = canvas.CreateChild(name);
    auto& animator = holder.AddComponent<engine::Animator>(std::move(clips));
    animator.SetVisual(nullptr);
    holder.AddComponent<UiAnimatorLink>().Bind(animator, node);
    return &animator;
}

std::function<void()> Call(TutorialController& controller, void (TutorialController::*operation)()) {
    // Binds a method to a weak reference, so a press after the controller is gone is ignored.
    return [ref = engine::WeakRef<TutorialController>(controller), operation] {
        if (TutorialController* live = ref.Get()) (live->*operation)();
    };
}

UiRect& TextBox(UiRect& safe, TutorialController& controller) {
    // Moved right by half the avatar's width, so that box and avatar together are centred. The box
    // runs from -140 to 260 about the middle and the avatar from -264 to -144, which just fits the
    // 540 wide reference.
    UiRect& box = ui::Place(safe, "TxtBox", {0.5f, 1}, {kAvatarSize.x * 0.5f, -kTop}, kBoxSize);
    ui::Image(box, "White_Square", kEdge);
    // Six units smaller than the box in both directions, which leaves a gold edge 3 units wide all
    // round.
    UiRect& inner = ui::Place(box, "Board", {0.5f, 0.5f}, {0, 0}, kBoxSize - Vec2(6, 6));
    // The board covers nearly the whole box, so it lets presses through to the box's own button.
    ui::Image(inner, "White_Square", kBoard).SetRaycastTarget(false);
    box.Add<engine::UiButton>().AddOnClick(Call(controller, &TutorialController::TriggerTouchTutorial));
    // Ends 12 + 96 = 108 below the box's top, 42 above its bottom edge. The step button reaches 54
    // - 22 = 32 above that edge, so 10 units stay free between them.
    UiRect& text = ui::Place(box, "Text", {0.5f, 1}, {0, -12}, {kBoxSize.x - 36, 96});
    controller.TxtTutorialDescription_ = &ui::Label(text, 24, TextAlign::MiddleCenter);
    // Half over the box's bottom edge, so the text keeps its room.
    UiRect& button = ui::Place(box, "BtnStep", {0.5f, 0}, {0, -22}, {190, 54});
    ui::Image(button, "White_Square", kGreen);
    QuillGameButton::AddTo(button, Call(controller, &TutorialController::DoEndAction));
    controller.TxtButton_ = &ui::Label(ui::Stretch(button, "Label"), 26, TextAlign::MiddleCenter);
    button.SetActive(false);
    controller.BtnStep_ = &button;
    return box;
}

}  // namespace

TutorialView::Built TutorialView::Build(engine::World& world, engine::Scene& scene,
                                        TutorialController& controller,
                                        std::shared_ptr<const engine::AnimatorController> guide,
                                        std::shared_ptr<const engine::AnimatorController> box) {
    Built built;
    engine::Entity& entity = world.CreateEntity("TutorialCanvas", &scene);
    entity.SetActive(false);
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(kReference, kMatch);
    canvas.Canvas().SetKeepReferenceWidth(true);
    canvas.SetSortOrder(kSortOrder);
    UiRect& root = canvas.Canvas().Root();
    // The dimming covers the whole screen, safe area or not, and takes the presses under it.
    UiRect& dim = ui::Stretch(root, "BlackBG");
    ui::Image(dim, "White_Square", Color(0, 0, 0, 0.55f));
    dim.SetActive(false);
    UiRect& safe = ui::Stretch(root, "SafeArea");
    safe.SetFitToSafeArea(true);

    UiRect& textBox = TextBox(safe, controller);
    textBox.SetActive(false);
    // Beside the box's left edge (the box sits half the avatar's width right of the middle).
    UiRect& avatar = ui::Place(safe, "Avatar", {0.5f, 1}, {-kBoxSize.x * 0.5f - 4, -kTop + 6}, kAvatarSize);
    ui::Image(avatar, "Guide", Color::White()).SetRaycastTarget(false);
    avatar.SetActive(false);

    controller.ObjTxtBox_ = &textBox;
    controller.BlackBG_ = &dim;
    controller.Avatar_ = &avatar;
    controller.AvatarAnim_ = Animate(entity, "GuideAnim", avatar, std::move(guide));
    controller.TxtBoxAnim_ = Animate(entity, "TxtBoxAnim", textBox, std::move(box));
    entity.SetActive(true);

    built.Canvas = &entity;
    built.TxtBox = &textBox;
    // TextBox stored the button in the controller instead of returning it, so this reads it back
    // and has to follow that call.
    built.Button = controller.BtnStep_;
    built.Avatar = &avatar;
    built.BlackBG = &dim;
    return built;
}

}  // namespace quill
