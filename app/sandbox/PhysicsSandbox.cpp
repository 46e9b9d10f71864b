#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "app/sandbox/SandboxKit.h"
#include "app/sandbox/SandboxScenes.h"
#include "engine/core/Quat.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Tween.h"

namespace quill::app::sandbox {

namespace {
constexpr float kBallRadius = 0.3f;
constexpr float kBallStartY = -3.0f;
constexpr float kPadWidth = 4.8f;
constexpr float kPadHeight = 1.2f;
constexpr float kFenceY = 3.0f;
constexpr float kFenceThickness = 0.3f;
// Long enough for the slowest ball to reach the fence before they all roll again.
constexpr float kRoundSeconds = 4.5f;
constexpr size_t kFeedLines = 4;

const engine::Color kBackground = engine::Color::FromBytes(0x7E, 0xC8, 0x5A);

/// The last few physics events, as lines of world text at the bottom of the view.
class EventFeed : public engine::Component {
  public:
    void Add(std::string line) {
        lines_.push_back(std::move(line));
        if (lines_.size() > kFeedLines) lines_.pop_front();
        std::string text;
        for (const std::string& l : lines_) text += (text.empty() ? "" : "\n") + l;
        GetEntity().GetComponent<engine::TextRenderer>()->SetText(text);
    }

  private:
    std::deque<std::string> lines_;
};

/// Lights a pad's tiles while anything is inside it and reports what crosses it to the feed.
class PadLight : public engine::Component {
  public:
    explicit PadLight(EventFeed& feed) : feed_(feed) {}

    void OnTriggerEnter(engine::Collider& other) override {
        ++inside_;
        Show();
        feed_.Add("enter " + GetEntity().Name() + " " + other.GetEntity().Name());
    }
    void OnTriggerExit(engine::Collider& other) override {
        --inside_;
        Show();
        feed_.Add("exit " + GetEntity().Name() + " " + other.GetEntity().Name());
    }

  private:
    void Show() {
        std::vector<engine::SpriteRenderer*> tiles;
        GetEntity().GetComponentsInChildren(tiles);
        for (engine::SpriteRenderer* tile : tiles) tile->SetWhiteFlash(inside_ > 0 ? 0.35f : 0.0f);
    }

    EventFeed& feed_;
    int inside_ = 0;
};

/// Sends its ball from the start line at its own speed every round, rolls the ball's picture as
/// it goes and flashes it when it hits something solid.
class Ball : public engine::Behaviour {
  public:
    Ball(engine::Vec2 start, float speed) : start_(start), speed_(speed) {}

    void Start() override { StartSequence(Rounds()); }

    void Update() override {
        const engine::Vec2 velocity = GetEntity().GetComponent<engine::Body>()->Velocity();
        const float degrees = velocity.Length() * GetTime().DeltaTime() / kBallRadius * 57.2958f;
        engine::Transform& visual = GetTransform().GetChild(0)->GetEntity().GetTransform();
        visual.SetLocalRotation(visual.LocalRotation() * engine::Quat::FromZ(-degrees));
    }

    void OnCollisionEnter(engine::Collider&) override {
        auto* sprite = GetEntity().GetComponentInChildren<engine::SpriteRenderer>();
        engine::Tweens(GetWorld())
            .Value(1, 0, 0.35f, [sprite](float amount) { sprite->SetWhiteFlash(amount); })
            .SetLink(GetEntity());
    }

  private:
    engine::Sequence Rounds() {
        auto* body = GetEntity().GetComponent<engine::Body>();
        for (;;) {
            body->SetPosition(start_);
            body->SetVelocity({0, speed_});
            co_await engine::WaitSeconds(kRoundSeconds);
        }
    }

    engine::Vec2 start_;
    float speed_;
};

void AddBall(engine::World& world, engine::Scene& scene, int index, const char* sprite) {
    const engine::Vec2 start{-1.8f + index * 1.2f, kBallStartY};
    engine::Entity& ball = world.CreateEntity("ball" + std::to_string(index), &scene);
    ball.GetTransform().SetPosition(engine::Vec3(start));
    ball.AddComponent<engine::Body>(engine::BodyType::Dynamic);
    ball.AddComponent<engine::CircleCollider>(kBallRadius);
    engine::Entity& visual = ball.CreateChild("Visual");
    auto& renderer = visual.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSize(engine::Vec2(2 * kBallRadius, 2 * kBallRadius));
    renderer.SetSortingOrder(10);
    ball.AddComponent<Ball>(start, 2.0f + index * 0.45f);
}

void AddPad(engine::World& world, engine::Scene& scene, const std::string& name, float y, const char* sprite,
            EventFeed& feed) {
    engine::Entity& pad = world.CreateEntity(name, &scene);
    pad.GetTransform().SetPosition({0, y, 0});
    pad.AddComponent<engine::BoxCollider>(engine::Vec2(kPadWidth, kPadHeight)).SetTrigger(true);
    pad.AddComponent<engine::PhysicsEventLogger>();
    pad.AddComponent<PadLight>(feed);
    const int tiles = static_cast<int>(kPadWidth / kPadHeight);
    for (int i = 0; i < tiles; ++i) {
        engine::Entity& tile = pad.CreateChild("Tile");
        tile.GetTransform().SetLocalPosition({(i - (tiles - 1) / 2.0f) * kPadHeight, 0, 0});
        tile.AddComponent<engine::SpriteRenderer>(sprite);
    }
    auto& label = AddText(world, scene, "trigger " + name, {0, y + kPadHeight / 2 + 0.14f}, 0.17f, kInkColor);
    label.SetBold(false);
}

void AddFence(engine::World& world, engine::Scene& scene) {
    engine::Entity& fence = world.CreateEntity("fence", &scene);
    fence.SetTag("Fence");
    fence.GetTransform().SetPosition({0, kFenceY + kFenceThickness / 2, 0});
    fence.AddComponent<engine::BoxCollider>(engine::Vec2(2 * kViewHalfWidth, kFenceThickness));
    fence.AddComponent<engine::PhysicsEventLogger>();
    for (int i = -3; i <= 3; ++i) {
        engine::Entity& piece = fence.CreateChild("Piece");
        // Sprites stand on their feet: the fence's foot is the collider's lower edge.
        piece.GetTransform().SetLocalPosition({i * 1.0f, -kFenceThickness / 2, 0});
        piece.AddComponent<engine::SpriteRenderer>("Fence");
    }
    AddText(world, scene, "solid fence", {0, kFenceY + 0.76f}, 0.17f, kInkColor).SetBold(false);
}
}  // namespace

// Balls (dynamic circle bodies) roll up across two trigger pads into a solid fence, round after
// round. The pads light up while a ball is inside; every event is logged ("enter padA ball0",
// "exit ...", "collision fence ball2") and the last few are listed at the bottom.
void BuildPhysics(engine::World& world, engine::Scene& scene) {
    world.Service<engine::PhysicsWorld>();
    AddCamera(world, scene, kBackground);
    AddHeading(world, scene, "Physics", "balls roll across trigger pads into a solid fence");

    auto& feedText = AddText(world, scene, "", {0, -kViewHalfHeight + 0.5f}, 0.17f, kTitleColor);
    feedText.SetOutline(0.02f, kInkColor);
    feedText.SetSortingOrder(100);
    auto& feed = feedText.GetEntity().AddComponent<EventFeed>();

    AddFence(world, scene);
    AddPad(world, scene, "padA", -1.3f, "Pad_Ingredient", feed);
    AddPad(world, scene, "padB", 0.9f, "Pad_Product", feed);
    const char* balls[] = {"Drop_Money", "Ingredient_1", "Ingredient_2", "Ingredient_3"};
    for (int i = 0; i < 4; ++i) AddBall(world, scene, i, balls[i]);
}

}  // namespace quill::app::sandbox
