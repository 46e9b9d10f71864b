#include <functional>
#include <string>
#include <utility>

#include "app/sandbox/SandboxKit.h"
#include "app/sandbox/SandboxScenes.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Tween.h"

namespace quill::app::sandbox {

namespace {
// Six cells in three rows under the heading; each shows one effect over the ground it stands on.
constexpr float kColumnX = 1.35f;
constexpr float kFirstRowY = 2.3f;
constexpr float kRowHeight = 2.6f;
constexpr float kLabelDrop = 0.95f;  // from a cell's centre down to its label
constexpr float kLabelSize = 0.16f;
constexpr int kEffectOrder = 100;

const engine::Color kBackground = engine::Color::FromBytes(0x6E, 0xB0, 0x56);
const engine::Color kBlood = engine::Color::FromBytes(0xC8, 0x1E, 0x32);
const engine::Color kSmoke = engine::Color(0.35f, 0.35f, 0.4f, 0.75f);

/// Runs `action` after `first` seconds of game time, then every `period` seconds.
class Repeater : public engine::Behaviour {
  public:
    Repeater(float first, float period, std::function<void()> action)
        : first_(first), period_(period), action_(std::move(action)) {}

    void Start() override { StartSequence(Run()); }

  private:
    engine::Sequence Run() {
        co_await engine::WaitSeconds(first_);
        for (;;) {
            action_();
            co_await engine::WaitSeconds(period_);
        }
    }

    float first_;
    float period_;
    std::function<void()> action_;
};

engine::Vec2 CellCentre(int index) {
    return {(index % 2 == 0 ? -1.0f : 1.0f) * kColumnX,
            kFirstRowY - static_cast<float>(index / 2) * kRowHeight};
}

void AddLabel(engine::World& world, engine::Scene& scene, int index, std::string text) {
    auto& label = AddText(world, scene, std::move(text), CellCentre(index) - engine::Vec2(0, kLabelDrop),
                          kLabelSize, kInkColor);
    label.SetBold(false);
}

engine::ParticleEmitter& AddEffect(engine::World& world, engine::Scene& scene, engine::ParticleBurst burst,
                                   engine::Vec2 position) {
    engine::Entity& entity = world.CreateEntity("Effect", &scene);
    entity.GetTransform().SetPosition(engine::Vec3(position));
    auto& emitter = entity.AddComponent<engine::ParticleEmitter>(std::move(burst));
    emitter.SetSortingOrder(kEffectOrder);
    return emitter;
}

/// Calls `action` on a timer owned by a small entity of the scene.
void Every(engine::World& world, engine::Scene& scene, float first, float period,
           std::function<void()> action) {
    world.CreateEntity("Timer", &scene).AddComponent<Repeater>(first, period, std::move(action));
}

// A blood-red spray, as a monster's death might throw it.
void AddSpray(engine::World& world, engine::Scene& scene, int index) {
    engine::ParticleBurst burst = engine::ParticleBurst::Spray();
    burst.startColor = kBlood;
    burst.endColor = kBlood.WithAlpha(0.5f);
    auto& emitter = AddEffect(world, scene, burst, CellCentre(index));
    Every(world, scene, 0.8f, 1.2f, [&emitter] { emitter.Play(); });
    AddLabel(world, scene, index, "Spray: Emit, one-shot");
}

// Smoke over a monster, streamed for a while and stopped, the last puffs living on.
void AddPlume(engine::World& world, engine::Scene& scene, int index) {
    AddSprite(world, scene, "Monster_Caramel", CellCentre(index) - engine::Vec2(0, 0.55f));
    engine::ParticleBurst burst = engine::ParticleBurst::Plume();
    burst.startColor = kSmoke;
    burst.endColor = kSmoke.WithAlpha(0);
    auto& emitter = AddEffect(world, scene, burst, CellCentre(index) + engine::Vec2(0, 0.2f));
    emitter.Play();
    Every(world, scene, 2.5f, 4.0f, [&emitter] { emitter.Stop(); });
    Every(world, scene, 4.0f, 4.0f, [&emitter] { emitter.Play(); });
    AddLabel(world, scene, index, "Plume: Play, Stop");
}

// A ripple over an unlock pad, one ring a second.
void AddRing(engine::World& world, engine::Scene& scene, int index) {
    AddSprite(world, scene, "Pad_Unlock", CellCentre(index)).SetSortingOrder(-1);
    auto& emitter = AddEffect(world, scene, engine::ParticleBurst::Ring(), CellCentre(index));
    Every(world, scene, 0.6f, 1.0f, [&emitter] { emitter.Play(); });
    AddLabel(world, scene, index, "Ring: a ripple");
}

// A monster that appears in a burst of stars, and goes again.
void AddSparkle(engine::World& world, engine::Scene& scene, int index) {
    auto& monster = AddSprite(world, scene, "Monster_IceCream", CellCentre(index) - engine::Vec2(0, 0.55f));
    auto& emitter = AddEffect(world, scene, engine::ParticleBurst::Sparkle(), CellCentre(index));
    monster.SetEnabled(false);
    Every(world, scene, 0.75f, 1.5f, [&emitter, &monster] {
        monster.SetEnabled(!monster.Enabled());
        if (monster.Enabled()) emitter.Play();
    });
    AddLabel(world, scene, index, "Sparkle: appear");
}

// A tree hit once a second: white at once, fading back in a quarter second.
void AddFlash(engine::World& world, engine::Scene& scene, int index) {
    auto& tree = AddSprite(world, scene, "Tree_2", CellCentre(index) - engine::Vec2(0, 0.75f));
    Every(world, scene, 0.9f, 1.0f, [&world, &tree] {
        engine::Tweens(world)
            .Value(1, 0, 0.25f, [&tree](float amount) { tree.SetWhiteFlash(amount); })
            .SetEase(engine::Ease::Linear)
            .SetLink(tree.GetEntity());
    });
    AddLabel(world, scene, index, "White flash 1 -> 0");
}

// Tints: a colour multiply going round, beside a hit look (a red tint and a half flash).
void AddTint(engine::World& world, engine::Scene& scene, int index) {
    auto& cycling = AddSprite(world, scene, "Monster_Jelly", CellCentre(index) + engine::Vec2(-0.6f, -0.55f));
    engine::Tweens(world)
        .Value(0, 1, 3.0f,
               [&cycling](float t) {
                   const engine::Color a(1, 0.5f, 0.5f), b(0.5f, 0.7f, 1), c(1, 1, 0.4f);
                   cycling.SetColor(t < 0.5f ? engine::Color::Lerp(a, b, t * 2)
                                             : engine::Color::Lerp(b, c, t * 2 - 1));
               })
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(cycling.GetEntity());
    auto& hit = AddSprite(world, scene, "Monster_Jelly", CellCentre(index) + engine::Vec2(0.6f, -0.55f));
    hit.SetColor(engine::Color(1, 0.55f, 0.55f));
    hit.SetWhiteFlash(0.5f);
    AddLabel(world, scene, index, "Tint; tint + flash");
}
}  // namespace

// The particle emitter's presets as a game would tint them, and the tint and white flash of sprites.
void BuildParticles(engine::World& world, engine::Scene& scene) {
    AddCamera(world, scene, kBackground);
    AddHeading(world, scene, "Particles", "pooled bursts and streams; sprite tint and white flash");
    AddSpray(world, scene, 0);
    AddPlume(world, scene, 1);
    AddRing(world, scene, 2);
    AddSparkle(world, scene, 3);
    AddFlash(world, scene, 4);
    AddTint(world, scene, 5);
}

}  // namespace quill::app::sandbox
