#include <algorithm>
#include <string>
#include <string_view>

#include "app/sandbox/SandboxKit.h"
#include "app/sandbox/SandboxScenes.h"
#include "engine/core/Quat.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Tween.h"

namespace quill::app::sandbox {

namespace {
// Six columns of cells under the heading fill the portrait view; each cell holds one sprite
// scaled down to fit its box, with the name under it. Cell measures are at the grid's scale 1, in
// world units from the grid's top centre; a longer atlas shrinks the whole grid to fit.
constexpr int kColumns = 6;
constexpr float kCellWidth = 0.9f;
constexpr float kCellHeight = 0.72f;
constexpr float kGridTop = kViewHalfHeight - 0.98f;
// The last row's cards end their margin short of the cell, so the grid may reach that far below the view.
constexpr float kGridBottom = -kViewHalfHeight - 0.03f;
constexpr engine::Vec2 kSpriteBox{0.78f, 0.44f};
constexpr float kSpriteBoxCentre = 0.27f;  // below the cell's top
constexpr float kLabelCentre = 0.6f;       // below the cell's top
constexpr float kLabelSize = 0.09f;
constexpr size_t kLabelLineChars = 15;  // what fits a card at the label size

const engine::Color kBackground = engine::Color::FromBytes(0x5E, 0x9E, 0x4E);
const engine::Color kCardColor = engine::Color(1, 1, 1, 0.22f);
const engine::Color kMovingColor = engine::Color::FromBytes(0xA8, 0x22, 0x2A);

/// Mirrors its sprite every `period` seconds of game time, as a walking character turns round.
class Flipper : public engine::Behaviour {
  public:
    explicit Flipper(float period) : period_(period) {}

    void Start() override { StartSequence(Flip()); }

  private:
    engine::Sequence Flip() {
        auto* renderer = GetEntity().GetComponent<engine::SpriteRenderer>();
        for (;;) {
            co_await engine::WaitSeconds(period_);
            renderer->SetFlipX(!renderer->FlipX());
        }
    }

    float period_;
};

enum class Motion { None, Spin, Flip, Flash };

Motion MotionOf(std::string_view sprite) {
    if (sprite == "Star" || sprite == "Drop_Money") return Motion::Spin;
    if (sprite == "Chef" || sprite == "Guest_Magican") return Motion::Flip;
    if (sprite == "Monster_Jelly" || sprite == "Monster_Caramel_Golden") return Motion::Flash;
    return Motion::None;
}

void Animate(engine::World& world, engine::SpriteRenderer& renderer, Motion motion) {
    engine::Entity& entity = renderer.GetEntity();
    switch (motion) {
        case Motion::Spin:
            engine::Tweens(world)
                .Value(0, -360, 3.0f,
                       [&entity](float degrees) {
                           entity.GetTransform().SetRotation(engine::Quat::FromZ(degrees));
                       })
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1)
                .SetLink(entity);
            break;
        case Motion::Flip:
            entity.AddComponent<Flipper>(0.8f);
            break;
        case Motion::Flash:
            engine::Tweens(world)
                .Value(0, 1, 0.6f, [&renderer](float amount) { renderer.SetWhiteFlash(amount); })
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetLink(entity);
            break;
        case Motion::None:
            break;
    }
}

/// The sprite `name` centred in the box at `centre`, shrunk (never grown) to fit it.
engine::SpriteRenderer& AddFitted(engine::World& world, engine::Scene& scene, std::string_view name,
                                  engine::Vec2 centre) {
    const engine::Sprite& sprite = engine::SpriteAtlas::Default().Get(engine::SpriteAtlas::IdOf(name));
    const engine::Vec2 size = sprite.WorldSize();
    const float scale = std::min({1.0f, kSpriteBox.x / size.x, kSpriteBox.y / size.y});
    // The pivot sits on the entity; move it so the picture's middle lands on the box's middle.
    const engine::Vec2 offset = engine::Vec2::Scale(engine::Vec2(0.5f, 0.5f) - sprite.pivot, size) * scale;
    return AddSprite(world, scene, name, centre - offset, scale);
}

/// Moves `renderer`'s entity under the grid, its position becoming relative to the grid.
template <typename R>
R& InGrid(R& renderer, engine::Entity& grid) {
    renderer.GetTransform().SetParent(&grid.GetTransform(), false);
    return renderer;
}

void AddCell(engine::World& world, engine::Scene& scene, engine::Entity& grid, std::string_view name,
             int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const engine::Vec2 top{(column + 0.5f - kColumns / 2.0f) * kCellWidth, -row * kCellHeight};

    auto& card =
        InGrid(AddSprite(world, scene, "White_Square", top - engine::Vec2(0, kCellHeight / 2)), grid);
    card.SetSize(engine::Vec2(kCellWidth - 0.06f, kCellHeight - 0.06f));
    card.SetColor(kCardColor);
    card.SetSortingOrder(-1);

    const Motion motion = MotionOf(name);
    Animate(world, InGrid(AddFitted(world, scene, name, top - engine::Vec2(0, kSpriteBoxCentre)), grid),
            motion);

    const std::string text = WrapName(name, kLabelLineChars);
    // The few names too long for a card even in two lines get a smaller size instead of spilling.
    const size_t cut = text.find('\n');
    const size_t longest = cut == std::string::npos ? text.size() : std::max(cut, text.size() - cut - 1);
    const float size =
        kLabelSize * std::min(1.0f, static_cast<float>(kLabelLineChars) / static_cast<float>(longest));
    auto& label = InGrid(AddText(world, scene, text, top - engine::Vec2(0, kLabelCentre), size,
                                 motion == Motion::None ? kInkColor : kMovingColor),
                         grid);
    label.SetBold(false);
    label.SetSortingOrder(1);
}
}  // namespace

// Every sprite of the procedural atlas in a labelled grid; the red-named ones move, so that
// rotation, mirroring and the white flash are drawn too.
void BuildSprites(engine::World& world, engine::Scene& scene) {
    AddCamera(world, scene, kBackground);
    const auto& names = engine::SpriteAtlas::Names();
    AddHeading(world, scene, "Sprites",
               std::to_string(names.size()) + " sprites of the procedural atlas; red names move");
    const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    const float scale = std::min(1.0f, (kGridTop - kGridBottom) / (rows * kCellHeight));
    engine::Entity& grid = world.CreateEntity("Grid", &scene);
    grid.GetTransform().SetPosition({0, kGridTop, 0});
    grid.GetTransform().SetLocalScale({scale, scale, 1});
    for (size_t i = 0; i < names.size(); ++i) AddCell(world, scene, grid, names[i], static_cast<int>(i));
}

}  // namespace quill::app::sandbox
