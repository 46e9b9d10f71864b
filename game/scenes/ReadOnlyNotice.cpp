/*
 * Shows a dark red strip near the top of the screen for a spell after the level is built, on a
 * canvas of its own, and builds nothing at all when the preference store can be written.
 * BuildIfNeeded makes the strip and its component; Start then launches the sequence that switches
 * the strip off.
 */
#include "game/scenes/ReadOnlyNotice.h"

#include "engine/core/World.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/PreferenceService.h"

namespace quill {

namespace {
constexpr engine::Vec2 kReference{540, 960};
// Over the HUD and the panels, under nothing.
constexpr int kCanvasOrder = 90;
}  // namespace

ReadOnlyNotice* ReadOnlyNotice::BuildIfNeeded(engine::World& world, engine::Scene& scene) {
    if (!PreferenceService::Of(world).IsReadOnly()) return nullptr;
    engine::Entity& entity = world.CreateEntity("ReadOnlyNotice", &scene);
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(kReference, 0.5f);
    canvas.Canvas().SetKeepReferenceWidth(true);
    canvas.SetSortOrder(kCanvasOrder);
    engine::UiRect& safe = canvas.Canvas().Root().AddChild("SafeArea");
    safe.SetStretch();
    safe.SetFitToSafeArea(true);

    engine::UiRect& banner = safe.AddChild("Banner");
    banner.SetAnchors({0, 1}, {1, 1});
    banner.SetPivot({0.5f, 1});
    banner.SetAnchoredPosition({0, -150});
    // The anchors span the parent's width, so -40 is a difference: on a 540 wide safe area the
    // strip is 500 wide.
    banner.SetSizeDelta({-40, 64});
    banner.Add<engine::UiImage>("White_Square").SetColour(engine::Color(0.55f, 0.12f, 0.12f, 0.9f));
    auto& label = banner.AddChild("Text").Add<engine::UiLabel>(kText);
    label.SetFontSize(20);
    banner.Find("Text")->SetStretch();
    return &entity.AddComponent<ReadOnlyNotice>();
}

void ReadOnlyNotice::Start() {
    StartSequence(HideLater());
}

engine::Sequence ReadOnlyNotice::HideLater() {
    co_await engine::WaitRealSeconds(kSeconds);
    // Switched off, not destroyed, so the pointer BuildIfNeeded returned still points at the
    // component.
    GetEntity().SetActive(false);
}

}  // namespace quill
