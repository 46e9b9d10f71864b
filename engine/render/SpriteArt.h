#pragma once

// Drawing helpers and the painters of the procedural atlas's sprites. Internal to engine/render:
// the atlas table in SpriteAtlas.cpp is the only caller.

#include <cstdint>

#include "engine/render/Canvas.h"

namespace engine::art {

/// Paints one sprite into a canvas whose cell is `size` design pixels (100 per world unit).
using Painter = void (*)(Canvas& canvas, Vec2 size);

/// 0xRRGGBB as a colour.
constexpr Color Rgb(uint32_t hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}
/// Towards white for `amount` > 0, towards black for `amount` < 0 (alpha kept).
Color Shade(Color c, float amount);

/// A soft dark ellipse on the ground under an object.
void DropShadow(Canvas& c, Vec2 center, Vec2 radii, float strength = 0.28f);
/// A filled shape with a top-lit gradient of `base`, a darker outline and a glossy highlight.
void Body(Canvas& c, const Shape& shape, Color base, float outline = 3.0f, bool gloss = true);
/// A flat fill with a darker outline and no gloss.
void Flat(Canvas& c, const Shape& shape, Color base, float outline = 3.0f);
/// Two friendly eyes around `center`, `spacing` apart, each of radius `size`.
void Eyes(Canvas& c, Vec2 center, float spacing, float size, Vec2 look = {0, 0});
/// A small smile below `center`.
void Smile(Canvas& c, Vec2 center, float width, Color color = Rgb(0x4A2A1F));
/// The upper arch of a padlock's shackle inside `box`, `thickness` design pixels thick.
Shape Shackle(Rect box, float thickness);
/// A four-pointed twinkle.
void Sparkle(Canvas& c, Vec2 center, float radius, Color color = Color::White());

enum class MonsterKind { Jelly, Caramel, IceCream };
enum class MonsterVariant { Normal, Golden, Merchant };
enum class Line { Jelly = 1, Caramel = 2, IceCream = 3 };

// People and hands.
void Chef(Canvas& c, Vec2 size);
/// The tutorial's guide: a head chef in pink with a moustache and a tall gold-banded hat.
void Guide(Canvas& c, Vec2 size);
void GuestCasual(Canvas& c, Vec2 size);
void GuestInfluencer(Canvas& c, Vec2 size);
void GuestMagican(Canvas& c, Vec2 size);
void Hand(Canvas& c, Vec2 size);

// Monsters.
void Monster(Canvas& c, Vec2 size, MonsterKind kind, MonsterVariant variant);
/// A monster's eyes in one mood, to lay over the eyes `Monster` paints (same size and place):
/// the pair's centre is 16 design pixels above the bottom of a cell 40 high.
enum class MonsterMood { Idle, Neutral, Stress };
void MonsterEyes(Canvas& c, Vec2 size, MonsterMood mood);

// Machines, furniture, scenery.
void Blender(Canvas& c, Vec2 size, Line line);
void Shelf(Canvas& c, Vec2 size);
void CashDesk(Canvas& c, Vec2 size);
void Till(Canvas& c, Vec2 size);
void Tree(Canvas& c, Vec2 size, int stage);
void Fence(Canvas& c, Vec2 size);
void FencePost(Canvas& c, Vec2 size);
/// A striped barrier on two legs: the tutorial's "not yet" over a part of the floor.
void Barrier(Canvas& c, Vec2 size);
/// The mat under the desk's money pile.
void MoneyMat(Canvas& c, Vec2 size);
/// A fence running up the screen: a post with the rail down to the next post below it.
void FenceSide(Canvas& c, Vec2 size);
void Rock(Canvas& c, Vec2 size);
void Bush(Canvas& c, Vec2 size);
enum class PadKind { Ingredient, Product, Upgrade, Unlock };
void Pad(Canvas& c, Vec2 size, PadKind kind);
void TileFloor(Canvas& c, Vec2 size);
void TileGrass(Canvas& c, Vec2 size);

// Items and piles.
void Ingredient(Canvas& c, Vec2 size, Line line);
void Product(Canvas& c, Vec2 size, Line line);
void Money(Canvas& c, Vec2 size);
void MoneyPile(Canvas& c, Vec2 size);
void Coin(Canvas& c, Vec2 size);
void Diamond(Canvas& c, Vec2 size);
void DiamondDrop(Canvas& c, Vec2 size);
void IngredientPile(Canvas& c, Vec2 size, Line line);
void Sword(Canvas& c, Vec2 size);

// Interface pieces and icons.
void Lock(Canvas& c, Vec2 size);
void Star(Canvas& c, Vec2 size);
void JoystickBase(Canvas& c, Vec2 size);
void JoystickKnob(Canvas& c, Vec2 size);
void WhiteSquare(Canvas& c, Vec2 size);
void WhiteCircle(Canvas& c, Vec2 size);
void SoftShadow(Canvas& c, Vec2 size);
void IconPlay(Canvas& c, Vec2 size);
void IconPause(Canvas& c, Vec2 size);
void IconStop(Canvas& c, Vec2 size);
void IconGold(Canvas& c, Vec2 size);
void IconDiamond(Canvas& c, Vec2 size);
void IconMoney(Canvas& c, Vec2 size);
void IconArrow(Canvas& c, Vec2 size);
void IconSettings(Canvas& c, Vec2 size);
/// The HUD's task bar: gold while a star waits to be claimed, dark otherwise.
void RewardBar(Canvas& c, Vec2 size, bool lit);
void IconClock(Canvas& c, Vec2 size);

}  // namespace engine::art
