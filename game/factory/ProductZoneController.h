#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "engine/pool/ObjectPool.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/CallbackList.h"
#include "engine/sequence/Tween.h"
#include "game/factory/GroupFunctinalArea.h"

namespace engine {
class Animator;
class UiImage;
class UiLabel;
class Scene;
class UiRect;
class World;
}  // namespace engine

namespace quill {

class BlenderController;
class BlenderUnlockZone;
class ChefController;
class EnemyZone;
class EnemyZoneUnlock;
class FactoryMissionController;
class FunctionalAreaController;
class MapNode;
class PayOffController;
class PopupBonusController;
class RippleEffect2;
class TutorialController;
class UpgradePanelController;

/// The chef's carried stock per line id (1 jelly, 2 caramel, 3 ice cream).
using StockMap = std::map<int, int>;

/// The main controller of the gameplay level, one per scene: the references everything on the
/// factory floor reaches through its class-wide accessors; the three class-wide callback lists
/// that pace the floor's work (every frame, every physics step, every real-time second); guest
/// spawning on a period that follows how many products the shelves can serve; the head-up
/// display; the bonus-money offer and the star reward; and the seven object pools.
///
/// Scene-set fields are public and wired by the scene builder (or a test fixture) while the
/// controller's entity is still inactive: the pools are built when the component wakes, and the
/// level starts (spawning, one-second loop, bonus cycle) at its first update.
///
/// The class-wide operations go through the live instance; calling them without one is a
/// programming error (asserted). Class-wide fields live for the program run; ResetClassState
/// puts them back to their start values.
class ProductZoneController : public engine::Behaviour {
  public:
    /// Builds one object as a new root entity of `scene`; a pool then activates, deactivates and
    /// destroys it.
    using EntityTemplate = std::function<engine::Entity&(engine::World& world, engine::Scene& scene)>;
    using Pool = engine::ObjectPool<engine::WeakRef<engine::Entity>>;

    ProductZoneController();
    ~ProductZoneController() override;

    // --- Scene: the floor ---------------------------------------------------------------
    /// The player's chef. Scene; not owned.
    quill::ChefController* ChefController_ = nullptr;
    /// Production lines 1 (jelly), 2 (caramel), 3 (ice cream). Scene.
    GroupFunctinalArea ProductString1_;
    GroupFunctinalArea ProductString2_;
    GroupFunctinalArea ProductString3_;
    /// The cash desk. Scene; may be empty (served guests then leave without paying).
    PayOffController* PayOff_ = nullptr;
    /// The node where a new guest enters the walk graph. Scene.
    MapNode* Entry1_ = nullptr;
    /// The node in whose patch new guests appear and where leaving guests go back to the pool. Scene.
    MapNode* SpawnZone_ = nullptr;
    /// Base guest spawn period, seconds of game time.
    float SpawnTime_ = 2.0f;
    /// Parent of objects in flight (products taken off a machine, money being collected). Scene.
    engine::Entity* MovingObjGroup_ = nullptr;
    quill::TutorialController* TutorialController_ = nullptr;

    // --- Scene: the head-up display (UI nodes of the HUD canvas; not owned) -------------------
    /// The animators of the HUD's four edge groups: each edge is hidden until its state "Show"
    /// slides it in.
    engine::Animator* AnimTop_ = nullptr;
    engine::Animator* AnimLeft_ = nullptr;
    engine::Animator* AnimRight_ = nullptr;
    engine::Animator* AnimBottom_ = nullptr;
    /// The star icon: where the reward star flies to.
    engine::UiImage* ImgStar_ = nullptr;
    /// Star progress bar (fill 0..1).
    engine::UiImage* ImgSldStar_ = nullptr;
    engine::UiLabel* Txt_Level_ = nullptr;
    engine::UiLabel* Txt_Star_ = nullptr;
    engine::UiLabel* Txt_Gold_ = nullptr;
    engine::UiLabel* Txt_Diamond_ = nullptr;
    engine::UiLabel* Txt_Money_ = nullptr;
    /// The chef's carried ingredients and products per line; a text's node shows only while its
    /// count is above 0.
    engine::UiLabel* Txt_IngJelly_ = nullptr;
    engine::UiLabel* Txt_ProJelly_ = nullptr;
    engine::UiLabel* Txt_IngCaramel_ = nullptr;
    engine::UiLabel* Txt_ProCaramel_ = nullptr;
    engine::UiLabel* Txt_IngIce_ = nullptr;
    engine::UiLabel* Txt_ProIce_ = nullptr;
    /// The bonus amount; its node's parent is the bonus badge.
    engine::UiLabel* Txt_BonusMoney_ = nullptr;
    /// The bonus badge's countdown bar.
    engine::UiImage* SldTime_ = nullptr;
    /// The notice line; its node's parent is the notice box.
    engine::UiLabel* TxtNoti_ = nullptr;

    // --- Scene: panels, zones, effects (not owned; any may be empty) ------------------------
    PopupBonusController* PopupBonusController_ = nullptr;
    UpgradePanelController* TaskPanel_ = nullptr;
    UpgradePanelController* DeskPanel_ = nullptr;
    UpgradePanelController* BlenderPanel_ = nullptr;
    EnemyZoneUnlock* ZoneFarmJelly_ = nullptr;
    EnemyZoneUnlock* ZoneFarmCaramel_ = nullptr;
    EnemyZoneUnlock* ZoneFarmIceCream_ = nullptr;
    BlenderUnlockZone* ZoneBlenderJelly_ = nullptr;
    BlenderUnlockZone* ZoneBlenderCaramel_ = nullptr;
    BlenderUnlockZone* ZoneBlenderIceCream_ = nullptr;
    EnemyZone* ZoneEnemyJelly_ = nullptr;
    EnemyZone* ZoneEnemyCaramel_ = nullptr;
    EnemyZone* ZoneEnemyIceCream_ = nullptr;
    FactoryMissionController* FactoryMision_ = nullptr;
    /// Parent of the reward star in flight (the task panel's parent in a full HUD); the scene root
    /// when empty.
    engine::Entity* StarParent_ = nullptr;
    RippleEffect2* RippleEffect_ = nullptr;
    engine::Entity* UpgradeMoney_ = nullptr;
    engine::Entity* UpgradeDiamond_ = nullptr;

    // --- Scene: templates (defaults from FactoryPrefabs) -----------------------------------
    EntityTemplate PrefabStar_;
    EntityTemplate ProductPrefab_;
    EntityTemplate IngredientPrefab_;
    EntityTemplate GuestPrefab_;
    EntityTemplate DropItemPrefab_;
    EntityTemplate DropItemMergePrefab_;
    EntityTemplate MoneyObjPrefab_;
    EntityTemplate TxtIncome_;

    // --- Class-wide state -------------------------------------------------------------------
    /// Run every frame (while the controller runs).
    static inline engine::CallbackList LoopAction_;
    /// Run every physics step.
    static inline engine::CallbackList FixLoopAction_;
    /// Run once per real-time second.
    static inline engine::CallbackList OneSecLoopAction_;
    /// True while the level's opening camera move runs; true at program start.
    static inline bool OnStartPhase_ = true;
    /// Guests spawned since the program started.
    static inline int GuestAmount_ = 0;
    /// Guests alive now.
    static inline int CurrentGuestAmount_ = 0;
    /// Money of the current bonus offer.
    static inline double BonusMoney_ = 0;
    /// Seconds (game time) the bonus badge has been shown.
    static inline float BonusTimeCount_ = 0;

    /// Seconds of real time between bonus offers, and the longest a badge shows (game time).
    static constexpr float kBonusWaitSeconds = 120.0f;
    static constexpr float kBonusShowSeconds = 60.0f;
    /// Most guests alive at once is one more than this.
    static constexpr int kMaxGuestsBeforeStop = 50;
    /// A shelf with this many guests on the way is not chosen.
    static constexpr int kMaxGuestsOnComing = 10;

    // --- Class-wide access ------------------------------------------------------------------
    /// The live controller, or nullptr.
    static ProductZoneController* Ins() { return Ins_.Get(); }
    static quill::ChefController* ChefController();
    static engine::Entity* MovingGroup();
    static PayOffController* PayOff();
    static quill::TutorialController* TutorialController();
    static UpgradePanelController* TaskPanel();
    static UpgradePanelController* DeskPanel();
    static UpgradePanelController* BlenderPanel();
    static FactoryMissionController* FactoryMission();
    static RippleEffect2* RippleEffect();
    static engine::Entity* FxUpgradeMoney();
    static engine::Entity* FxUpgradeDiamond();
    MapNode* SpawnNode() const { return SpawnZone_; }

    // --- Level ------------------------------------------------------------------------------
    void ShowTopUI();
    void ShowLeftUI();
    void ShowRightUI();
    void ShowBottomUI();
    /// One guest for a chosen line (see the period rules in the .cpp); recomputes the period first.
    void SpawnGuest();
    /// A line whose machine is open and whose shelf has fewer than 10 guests on the way, tried in
    /// random order; raises that shelf's guests on the way. Nullptr when none qualifies.
    GroupFunctinalArea* ChooseArea();
    /// Every physics step: the spawn timer (idle while no machine is open).
    void SpawnSequence();
    /// Whether the fence of line `id` ("1", "2", "3") may be jumped: its monster zone is open.
    bool Jumpable(std::string_view id) const;
    /// A line's farm area: line 1 with 51 in 100, lines 3 and 2 with 24.5 each.
    static FunctionalAreaController* GetRandomFarmArea();
    /// Refreshes the resource and stock texts. Both maps must hold the keys 1, 2 and 3.
    static void UpdateInventory(const StockMap& ingredients, const StockMap& products);
    /// Star level and star texts, the star bar, then the unlock zones' status checks.
    static void UpdateStarLevel();
    /// Schedules the next bonus offer in 120 s of real time.
    static void StartCountBonusMoney();
    /// Starts the badge's countdown.
    void StartCountDownBonus();
    /// Every physics step while the badge shows.
    void CountDownSequence();
    /// The star reward: a star flies from `position` out to a turn point, then to the star icon.
    static void CreateStar(engine::Entity& position);
    /// Shows `note` in the notice box, replaying the box's showing.
    static void SetNoti(std::string note);
    void Add100000Money();
    void Add100Diamond();

    // --- Pools ------------------------------------------------------------------------------
    /// Builds the seven pools from the templates (no object is made ahead). Called on waking.
    void InitPoolProduct();
    /// Products come out with their trail holder (first child) inactive and its trail cleared.
    static engine::Entity* SpawnProduct();
    static void DespawnProduct(engine::Entity* obj);
    static engine::Entity* SpawnIngredient();
    static void DespawnIngredient(engine::Entity* obj);
    /// The caller raises the guest counters.
    static engine::Entity* SpawnPoolGuest();
    /// Lowers `CurrentGuestAmount_` first.
    static void DespawnGuest(engine::Entity* obj);
    /// A drop placed at `pos` with `SetData(id, amount)`; unless `offDrop`, dropped around `pos`.
    static engine::Entity* SpawnDropItem(const std::string& id, engine::Vec3 pos, int amount, bool offDrop);
    /// As above, dropped along `direction` with a random angle.
    static engine::Entity* SpawnDropItem(const std::string& id, engine::Vec3 pos, engine::Vec3 direction,
                                         int amount, bool offDrop);
    static void DespawnDropItem(engine::Entity* obj);
    /// A merged drop gathered at `pos`.
    static engine::Entity* SpawnDropItemMerge(const std::string& id, engine::Vec3 pos, int amount);
    /// A merged drop thrown from `startPos` toward `finalPos`; on landing it takes `amount` and
    /// re-centres.
    static engine::Entity* SpawnDropItemMerge(const std::string& id, engine::Vec3 startPos,
                                              engine::Vec3 finalPos, int amount, bool randomAngel);
    static void DespawnDropItemMerge(engine::Entity* obj);
    static engine::Entity* SpawnMoneyObj();
    static void DespawnMoneyObj(engine::Entity* obj);
    /// Shows `income` at `root`'s world position for 0.5 s of real time.
    static void SpawnTxtIncome(engine::Entity& root, const std::string& income);
    static void DespawnTxtIncome(engine::Entity* obj);

    Pool& PoolProduct() { return *PoolProduct_; }
    Pool& PoolIngredient() { return *PoolIngredient_; }
    Pool& PoolGuest() { return *PoolGuest_; }
    Pool& PoolDropItem() { return *PoolDropItem_; }
    Pool& PoolDropItemMerge() { return *PoolDropItemMerge_; }
    Pool& PoolMoneyObj() { return *PoolMoneyObj_; }
    Pool& PoolTxtIncome() { return *PoolTxtIncome_; }

    // --- Run-time state (read by tests and the HUD) -------------------------------------------
    float TimeCount() const { return TimeCount_; }
    float CurrentSpawnTime() const { return CurrentSpawnTime_; }
    engine::Vec3 ImgStarOriScale() const { return ImgStarOriScale_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void ResetClassState();

  private:
    static ProductZoneController& Live();
    std::unique_ptr<Pool> MakePool(EntityTemplate& prefab, std::size_t capacity, std::size_t maxSize);
    static engine::Entity* Take(Pool& pool);
    static void Give(Pool& pool, engine::Entity* obj);
    GroupFunctinalArea* Line(int id);
    bool AnyLineOpen() const;
    float SpawnPeriodFactor() const;
    void OneSecondLoop();
    void ShowBonusOffer();
    static void ShowEdge(engine::Animator* edge);

    static inline engine::WeakRef<ProductZoneController> Ins_;

    float TimeCount_ = 0;
    float CurrentSpawnTime_ = 0;
    engine::Vec3 ImgStarOriScale_ = engine::Vec3::One();
    engine::Tween oneSecondLoop_;
    engine::Tween bonusWait_;
    bool countingDown_ = false;

    std::unique_ptr<Pool> PoolProduct_;
    std::unique_ptr<Pool> PoolIngredient_;
    std::unique_ptr<Pool> PoolGuest_;
    std::unique_ptr<Pool> PoolDropItem_;
    std::unique_ptr<Pool> PoolDropItemMerge_;
    std::unique_ptr<Pool> PoolMoneyObj_;
    std::unique_ptr<Pool> PoolTxtIncome_;
};

}  // namespace quill
