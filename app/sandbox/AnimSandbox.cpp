#include <algorithm>
#include <memory>
#include <string>

#include "app/sandbox/SandboxKit.h"
#include "app/sandbox/SandboxScenes.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Behaviour.h"
#include "engine/ui/RichTextRenderer.h"

namespace quill::app::sandbox {

namespace {
constexpr float kStateSeconds = 2.0f;
constexpr float kCrossFadeSeconds = 0.25f;
// Rows of three cells below the heading (the last row centred); each picture fits a box this tall,
// its label of up to three lines under it.
constexpr int kColumns = 3;
constexpr float kColumnWidth = 1.75f;
constexpr float kFirstFeet = kViewHalfHeight - 2.75f;
constexpr float kRowHeight = 2.85f;
constexpr float kPictureHeight = 1.4f;

const engine::Color kBackground = engine::Color::FromBytes(0x7E, 0xC8, 0x5A);

/// Which atlas sprite shows each controller of content/anim.
const char* SpriteFor(const std::string& controller) {
    if (controller == "blender") return "Blender_2";
    if (controller == "chef") return "Chef";
    if (controller == "guest") return "Guest_Influencer";
    if (controller == "money_machine") return "Money_Pile";
    if (controller == "monster") return "Monster_IceCream";
    if (controller == "popup") return "Star";
    if (controller == "tree") return "Tree_2";
    return "Lock";
}

/// Cross-fades its animator through every state of the controller in turn, and labels the entity
/// with the controller, the state being played (transitions of the data included) and the last
/// animation event heard.
class StateCycler : public engine::Behaviour {
  public:
    StateCycler(std::string controller, engine::RichTextRenderer& label)
        : controller_(std::move(controller)), label_(label) {}

    void Start() override { StartSequence(Cycle()); }

    void Update() override {
        const std::string& state = GetEntity().GetComponent<engine::Animator>()->CurrentStateName();
        if (state == shownState_) return;
        shownState_ = state;
        ShowLabel();
    }

    void OnAnimationEvent(std::string_view event) override {
        lastEvent_ = std::string(event);
        ShowLabel();
    }

  private:
    engine::Sequence Cycle() {
        auto* animator = GetEntity().GetComponent<engine::Animator>();
        const engine::AnimatorController& controller = *animator->Controller();
        for (int next = 1;; next = (next + 1) % controller.StateCount()) {
            co_await engine::WaitSeconds(kStateSeconds);
            animator->CrossFadeInFixedTime(controller.State(next).name, kCrossFadeSeconds);
        }
    }

    void ShowLabel() {
        std::string text = "<b>" + controller_ + "</b>\n<color=#FFF4D6>" + shownState_ + "</color>";
        if (!lastEvent_.empty()) text += "\n<size=70%><color=#3A261C>" + lastEvent_ + "</color></size>";
        label_.SetText(text);
    }

    std::string controller_;
    engine::RichTextRenderer& label_;
    std::string shownState_;
    std::string lastEvent_;
};

void AddCell(engine::World& world, engine::Scene& scene, const engine::AnimationLibrary& library,
             const std::string& name, int index, int count) {
    const int row = index / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const float x = (index % kColumns - (inRow - 1) / 2.0f) * kColumnWidth;
    const engine::Vec2 feet{x, kFirstFeet - row * kRowHeight};
    // A popup floats over the screen; everything else stands on the ground.
    if (name != "popup") AddSprite(world, scene, "Shadow", feet, 0.9f).SetSortingOrder(-1);

    engine::Entity& root = world.CreateEntity(name, &scene);
    root.GetTransform().SetPosition(engine::Vec3(feet));
    // The animator moves "Visual"; the picture under it keeps its own fitting scale.
    engine::Entity& visual = root.CreateChild("Visual");
    engine::Entity& picture = visual.CreateChild("Picture");
    const char* sprite = SpriteFor(name);
    const engine::Sprite& info = engine::SpriteAtlas::Default().Get(engine::SpriteAtlas::IdOf(sprite));
    const float scale = std::min(1.0f, kPictureHeight / info.WorldSize().y);
    picture.GetTransform().SetLocalScale({scale, scale, 1});
    // Centre-pivot sprites stand on the ground like the rest.
    picture.GetTransform().SetLocalPosition({0, (info.pivot.y - 0.08f) * info.WorldSize().y * scale, 0});
    auto& renderer = picture.AddComponent<engine::SpriteRenderer>(sprite);

    auto& animator = root.AddComponent<engine::Animator>(library.Controller(name));
    animator.SetAlphaSink(
        [&renderer](float alpha) { renderer.SetColor(engine::Color::White().WithAlpha(alpha)); });
    animator.SetFlashSink([&renderer](float flash) { renderer.SetWhiteFlash(flash); });

    engine::Entity& labelEntity = world.CreateEntity("Label", &scene);
    labelEntity.GetTransform().SetPosition(engine::Vec3(feet - engine::Vec2(0, 0.36f)));
    auto& label = labelEntity.AddComponent<engine::RichTextRenderer>();
    label.SetFontSize(0.18f);
    label.SetColor(kInkColor);
    label.SetAlignment(engine::TextAlign::UpperCenter);
    root.AddComponent<StateCycler>(name, label);
}
}  // namespace

// One entity per animator controller of content/anim, each cross-fading through its states
// every couple of seconds, labelled with the state and the last animation event.
void BuildAnim(engine::World& world, engine::Scene& scene) {
    AddCamera(world, scene, kBackground);
    AddHeading(world, scene, "Animation", "every controller of content/anim, state by state");
    engine::AnimationLibrary library;
    library.Load(QUILL_CONTENT_DIR "/anim");
    const std::vector<std::string> names = library.Names();
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i) AddCell(world, scene, library, names[static_cast<size_t>(i)], i, count);
}

}  // namespace quill::app::sandbox
