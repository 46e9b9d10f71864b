/*
 * Assembles the level's pooled objects in code, each as a new root entity with its renderers,
 * bodies and controllers wired together. Guests and drops are built inactive and switched on once
 * their fields are set; the other templates carry no such wiring. Drawing orders are offsets from
 * one base, so trails lie at 3999, items at 4000, pile amounts at 4001, income texts at 4500 and
 * the star at 5000.
 */
#include "game/factory/FactoryPrefabs.h"

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/combat/DropObject.h"
#include "game/combat/DropObjectMerge.h"
#include "game/factory/ProductTrail.h"
#include "game/guests/GuestController.h"

namespace quill {

namespace {
/// Items in flight draw over the floor and the machines.
constexpr int kItemOrder = 4000;

// Rotation is locked so that contacts cannot tip the sprite over; the body is returned for further
// tuning by the caller.
engine::Body& AddMovingBody(engine::Entity& entity) {
    auto& body = entity.AddComponent<engine::Body>(engine::BodyType::Dynamic);
    body.SetFixedRotation(true);
    return body;
}
}  // namespace

engine::Entity& FactoryPrefabs::Product(engine::World& world, engine::Scene& scene) {
    engine::Entity& product = world.CreateEntity("Product", &scene);
    product.AddComponent<engine::SpriteRenderer>().SetSortingOrder(kItemOrder);
    // The trail has to stay the first child, which is where the template promises it.
    engine::Entity& trail = product.CreateChild("Trail");
    // One below the product, so the trail draws behind it.
    trail.AddComponent<ProductTrail>().SetSortingOrder(kItemOrder - 1);
    // Starts switched off, so a product shows no trail until something activates this child.
    trail.SetActive(false);
    return product;
}

engine::Entity& FactoryPrefabs::Ingredient(engine::World& world, engine::Scene& scene) {
    engine::Entity& ingredient = world.CreateEntity("Ingredient", &scene);
    ingredient.GetTransform().SetLocalScale(engine::Vec3(0.6f, 0.6f, 1));
    ingredient.AddComponent<engine::SpriteRenderer>().SetSortingOrder(kItemOrder);
    return ingredient;
}

engine::Entity& FactoryPrefabs::Guest(engine::World& world, engine::Scene& scene) {
    engine::Entity& guest = world.CreateEntity("Guest", &scene);
    guest.SetTag("Guest");
    // The controller is wired before the entity first runs, so its hooks see a complete guest.
    guest.SetActive(false);
    auto& body = AddMovingBody(guest);
    // Strong damping makes a push die out quickly instead of letting the guest slide on.
    body.SetLinearDamping(12);
    // Left as a solid collider, unlike the drops, which are made triggers.
    auto& collider = guest.AddComponent<engine::CircleCollider>(kGuestRadius);
    auto& render = guest.AddComponent<engine::SpriteRenderer>("Guest_Casual");
    render.SetSortingOrder(kItemOrder);
    auto& controller = guest.AddComponent<GuestController>();
    controller.Render_ = &render;
    controller.Collider_ = &collider;
    // The anchors are children, so they move with the guest; FunctionalAreaController places its
    // progress ring at this one, 1.7 above the guest's origin.
    controller.ServiceTimePos_ = &guest.CreateChild("ServiceTimePos");
    controller.ServiceTimePos_->GetTransform().SetLocalPosition(engine::Vec3(0, 1.7f, 0));
    controller.ItemRoot1_ = &guest.CreateChild("ItemRoot1");
    controller.ItemRoot1_->GetTransform().SetLocalPosition(engine::Vec3(-0.25f, 0.55f, 0));
    controller.ItemRoot2_ = &guest.CreateChild("ItemRoot2");
    controller.ItemRoot2_->GetTransform().SetLocalPosition(engine::Vec3(0.25f, 0.55f, 0));
    controller.ItemRoot3_ = &guest.CreateChild("ItemRoot3");
    controller.ItemRoot3_->GetTransform().SetLocalPosition(engine::Vec3(0, 0.75f, 0));
    // Must stay last: activating earlier would run the controller's hooks with some of its fields
    // still null.
    guest.SetActive(true);
    return guest;
}

namespace {
// Shared skeleton of both drop kinds. Drop needs the fields Sprite_ and collider. The entity is
// returned still inactive, so the caller can set what its own kind needs and must then activate
// it.
template <typename Drop>
Drop& BuildDrop(engine::World& world, engine::Scene& scene, const char* name) {
    engine::Entity& entity = world.CreateEntity(name, &scene);
    entity.SetTag("DropObject");
    entity.SetActive(false);
    AddMovingBody(entity);
    auto& collider = entity.AddComponent<engine::CircleCollider>(FactoryPrefabs::kDropRadius);
    // A trigger reports overlaps without blocking, so drops do not get in the way of anyone
    // walking over them.
    collider.SetTrigger(true);
    auto& sprite = entity.AddComponent<engine::SpriteRenderer>();
    sprite.SetSortingOrder(kItemOrder);
    Drop& drop = entity.AddComponent<Drop>();
    drop.Sprite_ = &sprite;
    drop.collider = &collider;
    return drop;
}
}  // namespace

engine::Entity& FactoryPrefabs::DropItem(engine::World& world, engine::Scene& scene) {
    DropObject& drop = BuildDrop<DropObject>(world, scene, "DropItem");
    engine::Entity& entity = drop.GetEntity();
    entity.GetTransform().SetLocalScale(engine::Vec3(0.6f, 0.6f, 1));
    // BuildDrop leaves the entity inactive; a single drop needs no more wiring, so it can go live
    // here.
    entity.SetActive(true);
    return entity;
}

engine::Entity& FactoryPrefabs::DropItemMerge(engine::World& world, engine::Scene& scene) {
    DropObjectMerge& pile = BuildDrop<DropObjectMerge>(world, scene, "DropItemMerge");
    engine::Entity& entity = pile.GetEntity();
    // Both fields point to the same renderer, so a change through one shows through the other.
    pile.MergeRender_ = pile.Sprite_;
    engine::Entity& text = entity.CreateChild("TxtAmount");
    text.GetTransform().SetLocalPosition(engine::Vec3(0, 0.55f, 0));
    auto& amount = text.AddComponent<engine::TextRenderer>();
    amount.SetFontSize(0.3f);
    amount.SetBold(true);
    amount.SetOutline(0.04f);
    // One above the pile's picture, so the number is not hidden by it.
    amount.SetSortingOrder(kItemOrder + 1);
    pile.TxtAmount_ = &amount;
    // Only now are MergeRender_ and TxtAmount_ set, so the pile's hooks can rely on both.
    entity.SetActive(true);
    return entity;
}

engine::Entity& FactoryPrefabs::MoneyObj(engine::World& world, engine::Scene& scene) {
    engine::Entity& money = world.CreateEntity("MoneyObj", &scene);
    auto& sprite = money.AddComponent<engine::SpriteRenderer>("Money");
    // Default for a loose bundle; CollectMoneyController::CreateMoney replaces it with the pile's
    // own order, which starts around 1000.
    sprite.SetSortingOrder(kItemOrder);
    // Drawn at the pile's bundle scale (about a third) as a bundle half a unit wide.
    sprite.SetSize(engine::Vec2(1.35f, 0.88f));
    return money;
}

engine::Entity& FactoryPrefabs::TxtIncome(engine::World& world, engine::Scene& scene) {
    // The holder has no renderer of its own: code that sets the text must go to the first child.
    engine::Entity& holder = world.CreateEntity("TxtIncome", &scene);
    engine::Entity& text = holder.CreateChild("Text");
    auto& label = text.AddComponent<engine::TextRenderer>();
    label.SetFontSize(0.4f);
    label.SetBold(true);
    label.SetColor(engine::Color::FromBytes(0xFD, 0xAF, 0x2F));
    label.SetOutline(0.05f);
    label.SetSortingOrder(kItemOrder + 500);
    return holder;
}

engine::Entity& FactoryPrefabs::Star(engine::World& world, engine::Scene& scene) {
    engine::Entity& star = world.CreateEntity("Star", &scene);
    star.AddComponent<engine::SpriteRenderer>("Star").SetSortingOrder(kItemOrder + 1000);
    return star;
}

}  // namespace quill
