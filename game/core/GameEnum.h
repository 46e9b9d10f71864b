#pragma once

// Enumerations that several subsystems share. Values are in their authored order from 0: saves and
// content store them as numbers, so new values go at the end.

namespace quill {

namespace GameEnum {

enum class ResourceType { Money, Diamond, Gold, Card, Star, SkillPoint };
enum class PoolObject { Guest, Product, Ingredient };
enum class BlenderEnum { Blender1, Blender2, Blender3 };
enum class GuestType { Casual, Influencer, Magican };
enum class NPCActionStat { Idle, Move, Happy };
enum class UISoundType {
    None,
    BasicButton,
    CloseButton,
    PopSound,
    CollectSound,
    UpgradeSound,
    RewardSound,
    NotiSound,
    SpawnOnSound,
    ChefWalk,
    ChefJump,
    EnemySound,
    TreeDestroySound,
    MachineWorkingSound,
    MoneyMachineWorkingSound,
};
enum class SoundBackgroundType { MainMenu, MainGamePlay };
enum class WeaponSoundType { Idle, LightAttack, HeavyAttack };
enum class Difficulty { Easy, Medium, Hard };

}  // namespace GameEnum

/// Product kinds. Not the line id order: line 1 is jelly, 2 caramel, 3 ice cream.
enum class ItemType { Caramel, IceCream, jelly };
enum class EnemyState { Idle, Neutral, Stress };
enum class EnemyBehaviorType { Neutral, Unstable, Danger };
enum class StatModifierType { Flat, Percent };
enum class SkillState { Locked, Unlockable, Unlocked };
enum class NavigateType { Random, Straight };

}  // namespace quill
