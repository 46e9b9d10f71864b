/*
 * Shows a placeholder card for an advert kind and hides it again after a fixed time. Awake claims
 * the class-wide weak reference and builds the cards hidden; the static Show calls go through that
 * reference, raise a counter for the kind and start a HideLater sequence that compares its own
 * number with the counter. The canvas has to be on the entity before Awake looks for it.
 */
#include "game/core/AdsSimulation.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

namespace quill {

namespace {
constexpr const char* kCardTitles[] = {"App-open advert", "Rewarded advert", "Interstitial advert"};

engine::UiRect& MakeCard(engine::UiRect& root, const char* name, const char* title) {
    engine::UiRect& card = root.AddChild(name);
    card.SetStretch();
    card.Add<engine::UiImage>("White_Square").SetColour(engine::Color(0.08f, 0.08f, 0.12f, 0.92f));
    engine::UiRect& text = card.AddChild("Title");
    text.SetAnchors({0.1f, 0.45f}, {0.9f, 0.55f});
    auto& label = text.Add<engine::UiLabel>(title);
    label.SetFontSize(40);
    label.SetWrap(false);
    card.SetActive(false);
    return card;
}
}  // namespace

AdsSimulation& AdsSimulation::Of(engine::World& world) {
    if (AdsSimulation* live = world.FindFirst<AdsSimulation>()) return *live;
    engine::Entity& entity = world.CreateEntity("AdsSimulation", &world.PersistentScene());
    // The canvas goes on before the AdsSimulation component, because BuildCards looks it up on the
    // same entity and makes no cards without it.
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(engine::Vec2(540, 960), 0.5f);
    canvas.Canvas().SetKeepReferenceWidth(true);
    canvas.SetSortOrder(kSortOrder);
    return entity.AddComponent<AdsSimulation>();
}

void AdsSimulation::Awake() {
    if (Ins_ && Ins_.Get() != this) {
        GetEntity().Destroy();
        return;
    }
    Ins_ = this;
    GetWorld().DontDestroyOnLoad(GetEntity());
    BuildCards();
}

void AdsSimulation::OnDestroy() {
    // A duplicate that Awake destroyed comes through here too; the comparison keeps it from
    // clearing the reference to the live instance.
    if (Ins_.Get() == this) Ins_.Reset();
}

void AdsSimulation::BuildCards() {
    auto* canvas = GetEntity().GetComponent<engine::UiCanvasComponent>();
    if (!canvas) {
        engine::Log::Error("AdsSimulation needs a canvas on its entity; adverts are not shown");
        return;
    }
    engine::UiRect& root = canvas->Canvas().Root();
    ObjOpenAds_ = &MakeCard(root, "OpenAds", kCardTitles[0]);
    ObjRewardAds_ = &MakeCard(root, "RewardAds", kCardTitles[1]);
    ObjInterAds_ = &MakeCard(root, "InterAds", kCardTitles[2]);
}

engine::UiRect* AdsSimulation::Card(Kind kind) const {
    switch (kind) {
        case Kind::Open:
            return ObjOpenAds_;
        case Kind::Reward:
            return ObjRewardAds_;
        case Kind::Inter:
            return ObjInterAds_;
    }
    return nullptr;
}

bool AdsSimulation::IsShowing(Kind kind) const {
    const engine::UiRect* card = Card(kind);
    return card && card->ActiveSelf();
}

void AdsSimulation::Show(Kind kind) {
    AdsSimulation* self = Ins();
    if (!self) return;
    engine::UiRect* card = self->Card(kind);
    if (!card) return;
    card->SetActive(true);
    // Cards of different kinds can be up together, so the one asked for last moves to the end of
    // the sibling order.
    card->SetAsLastSibling();
    const int showing = ++self->showings_[static_cast<int>(kind)];
    self->StartSequence(self->HideLater(kind, showing));
}

engine::Sequence AdsSimulation::HideLater(Kind kind, int showing) {
    co_await engine::WaitRealSeconds(kShowSeconds);
    // Shown at 0 s and again at 0.6 s, a card has counter 2 when the first wait ends at 1.0 s:
    // showing 1 differs and leaves it up, and showing 2 hides it at 1.6 s.
    if (showings_[static_cast<int>(kind)] != showing) co_return;
    if (engine::UiRect* card = Card(kind)) card->SetActive(false);
}

}  // namespace quill
