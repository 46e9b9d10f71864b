#include <cstdio>
#include <memory>
#include <string>

#include "app/sandbox/SandboxKit.h"
#include "app/sandbox/SandboxScenes.h"
#include "engine/core/World.h"
#include "engine/sequence/Tween.h"
#include "engine/ui/Ui.h"

namespace quill::app::sandbox {

namespace {
const engine::Color kBackground = engine::Color::FromBytes(0x2F, 0x4B, 0x5E);
const engine::Color kButtonColor = engine::Color::FromBytes(0xFD, 0xAF, 0x2F);
const engine::Color kHoldColor = engine::Color::FromBytes(0x5C, 0xC8, 0x7A);
const engine::Color kLockedColor = engine::Color::FromBytes(0x7D, 0x86, 0x8C);
const engine::Color kTrackColor = engine::Color(0, 0, 0, 0.3f);
const engine::Color kFillColor = engine::Color::FromBytes(0x7F, 0xD8, 0xFF);
const engine::Color kPanelColor = engine::Color::FromBytes(0x46, 0x66, 0x7A);

// Layout in reference pixels (1080 x 1920, 0 at the screen's centre, y up).
constexpr engine::Vec2 kButtonSize{380, 110};
constexpr float kLeftColumn = -250;
constexpr float kRightColumn = 250;
constexpr float kKnobTravel = 110;  // how far the knob's centre may leave the base's centre

/// A plain coloured rectangle with a centred caption.
engine::UiRect& AddPanel(engine::UiRect& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                         engine::Color colour, std::string caption = {}) {
    engine::UiRect& node = AddNode(parent, std::move(name), position, size);
    node.Add<engine::UiImage>().SetColour(colour);
    if (!caption.empty()) {
        auto& label = node.Add<engine::UiLabel>(std::move(caption));
        label.SetFontSize(44);
        label.SetColour(kInkColor);
    }
    return node;
}

/// An image that shows a fill amount, over a dark track of the same shape.
engine::UiImage& AddFill(engine::UiRect& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                         const char* sprite, engine::FillMethod method, engine::FillOrigin origin) {
    engine::UiRect& track = AddNode(parent, name + "Track", position, size);
    auto& back = track.Add<engine::UiImage>(sprite);
    back.SetColour(kTrackColor);
    engine::UiRect& node = AddNode(track, std::move(name), {0, 0}, size);
    auto& image = node.Add<engine::UiImage>(sprite);
    image.SetColour(kFillColor);
    image.SetFillMethod(method, origin);
    return image;
}

void AddCaption(engine::UiRect& parent, std::string text, engine::Vec2 position) {
    AddLabel(parent, std::move(text), position, {420, 50}, 32).SetColour(kTitleColor);
}

/// A button that counts its clicks.
void BuildTap(engine::UiRect& root) {
    engine::UiRect& tap = AddPanel(root, "Tap", {kLeftColumn, 640}, kButtonSize, kButtonColor, "Tap me");
    auto& taps = AddLabel(root, "taps: 0", {kRightColumn, 640}, {420, 80}, 44);
    taps.Node().SetName("TapCount");
    auto count = std::make_shared<int>(0);
    tap.Add<engine::UiButton>().AddOnClick(
        [&taps, count] { taps.SetText("taps: " + std::to_string(++*count)); });
}

/// A toggle whose checkmark is a child node, and a button that takes presses but never clicks.
void BuildToggleAndLocked(engine::UiRect& root) {
    engine::UiRect& box =
        AddPanel(root, "Toggle", {kLeftColumn - 130, 480}, {110, 110}, engine::Color::White());
    engine::UiRect& check = AddNode(box, "Check", {0, 0}, {80, 80});
    check.Add<engine::UiImage>("Star");
    auto& state = AddLabel(root, "music: on", {kLeftColumn + 70, 480}, {260, 80}, 40);
    state.SetAlign(engine::TextAlign::MiddleLeft);
    auto& toggle = box.Add<engine::UiToggle>();
    toggle.SetCheckmark(&check);
    toggle.SetIsOn(true, false);
    toggle.SetOnValueChanged(
        [&state](bool on) { state.SetText(std::string("music: ") + (on ? "on" : "off")); });

    engine::UiRect& locked =
        AddPanel(root, "Locked", {kRightColumn, 480}, kButtonSize, kLockedColor, "Locked");
    locked.Add<engine::UiButton>().SetInteractable(false);
}

/// A held button: a first action after a short press, then ten a second while held.
void BuildHold(engine::UiRect& root) {
    engine::UiRect& hold = AddPanel(root, "Hold", {kLeftColumn, 320}, kButtonSize, kHoldColor, "Hold me");
    auto& held = AddLabel(root, "held: 0", {kRightColumn, 320}, {420, 80}, 44);
    held.Node().SetName("HoldCount");
    auto& button = hold.Add<engine::UiHoldButton>();
    button.SetFirstDelay(0.3f);
    button.SetInterval(0.1f);
    auto holds = std::make_shared<int>(0);
    auto show = [&held, holds](bool down) {
        held.SetText("held: " + std::to_string(*holds) + (down ? " <color=#FDAF2F>(down)</color>" : ""));
    };
    button.SetOnHoldStart([show] { show(true); });
    button.SetOnHold([show, holds] {
        ++*holds;
        show(true);
    });
    button.SetOnRelease([show] { show(false); });
}

/// Fill amounts swinging between empty and full, each on its own period so they do not beat.
void BuildFills(engine::World& world, engine::Entity& owner, engine::UiRect& root) {
    const struct {
        const char* name;
        engine::Vec2 position;
        engine::Vec2 size;
        const char* sprite;
        engine::FillMethod method;
        engine::FillOrigin origin;
        float period;
    } fills[] = {
        {"Horizontal",
         {-270, 100},
         {380, 70},
         "",
         engine::FillMethod::Horizontal,
         engine::FillOrigin::Left,
         2.0f},
        {"Vertical",
         {80, 100},
         {80, 220},
         "",
         engine::FillMethod::Vertical,
         engine::FillOrigin::Bottom,
         1.6f},
        {"Radial",
         {330, 100},
         {220, 220},
         "White_Circle",
         engine::FillMethod::Radial360,
         engine::FillOrigin::Top,
         2.4f},
    };
    for (const auto& f : fills) {
        engine::UiImage& image = AddFill(root, f.name, f.position, f.size, f.sprite, f.method, f.origin);
        AddCaption(root, f.name, {f.position.x, -50});
        engine::Tweens(world)
            .Value(0, 1, f.period, [&image](float amount) { image.SetFillAmount(amount); })
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(owner);
    }
}

/// A panel whose group alpha fades its whole subtree in and out.
void BuildGroup(engine::World& world, engine::Entity& owner, engine::UiRect& root) {
    engine::UiRect& panel = AddPanel(root, "Group", {0, -250}, {960, 170}, kPanelColor);
    auto& group = panel.Add<engine::UiGroup>();
    AddLabel(panel, "<sprite name=\"Star\"> one group alpha fades all of this <sprite name=\"Diamond\">",
             {0, 0}, {900, 120}, 40);
    engine::Tweens(world)
        .Value(1, 0.1f, 1.5f, [&group](float alpha) { group.SetAlpha(alpha); })
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(owner);
}

/// The game's on-screen stick: press the base, drag the knob (it stays within the base), let go
/// and it springs back. The label shows the stick's value, each axis -1..1.
void BuildJoystick(engine::UiRect& root) {
    engine::UiRect& base = AddNode(root, "Joystick", {0, -640}, {340, 340});
    base.Add<engine::UiImage>("Joystick_Base");
    engine::UiRect& knob = AddNode(base, "Knob", {0, 0}, {170, 170});
    knob.Add<engine::UiImage>("Joystick_Knob").SetRaycastTarget(false);
    auto& value = AddLabel(root, "stick: 0.00, 0.00", {0, -870}, {700, 60}, 36);
    value.SetColour(kTitleColor);
    value.Node().SetName("StickValue");

    auto place = [&base, &knob, &value](engine::Vec2 screen) {
        engine::Vec2 local;
        if (!base.ScreenPointToLocalPoint(screen, local)) return;
        const float length = local.Length();
        if (length > kKnobTravel) local = local * (kKnobTravel / length);
        knob.SetAnchoredPosition(local);
        char text[48];
        std::snprintf(text, sizeof text, "stick: %.2f, %.2f", local.x / kKnobTravel, local.y / kKnobTravel);
        value.SetText(text);
    };
    base.SetOnPointerDown([place](const engine::UiPointerEvent& e) { place(e.position); });
    base.SetOnDrag([place](const engine::UiPointerEvent& e) { place(e.position); });
    base.SetOnPointerUp([&knob, &value](const engine::UiPointerEvent&) {
        knob.SetAnchoredPosition({0, 0});
        value.SetText("stick: 0.00, 0.00");
    });
}
}  // namespace

// The UI toolkit on one canvas: a button, a toggle, a locked button, a held button with a
// counter, horizontal, vertical and radial fills, a fading group and a draggable stick.
void BuildUi(engine::World& world, engine::Scene& scene) {
    AddCamera(world, scene, kBackground);
    AddHeading(world, scene, "UI", "tap, toggle, hold, and drag the stick");
    engine::UiCanvasComponent& canvas = AddCanvas(world, scene);
    engine::UiRect& root = canvas.Canvas().Root();
    BuildTap(root);
    BuildToggleAndLocked(root);
    BuildHold(root);
    BuildFills(world, canvas.GetEntity(), root);
    BuildGroup(world, canvas.GetEntity(), root);
    BuildJoystick(root);
}

}  // namespace quill::app::sandbox
