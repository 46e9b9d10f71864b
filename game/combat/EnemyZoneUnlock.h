#pragma once

#include "game/factory/UnlockPad.h"

namespace engine {
class Collider;
class Entity;
class RichTextRenderer;
}  // namespace engine

namespace quill {

class ChefController;
class EnemyZone;

/// The pay pad in front of a locked farm zone. While the chef stands on it, money flies from the
/// chef to the pad in 15 instalments, one every 0.05 s of game time, each needing more money than
/// one instalment; the remaining price is kept in the level record (`Area<k>UnlockMoney_`), so a
/// part-paid zone stays part-paid. When it is paid the farm zone opens and the pad disappears.
/// Zone 2 is offered from star level 2, zone 3 from star level 3; below that the pad shows only
/// its lock sign.
///
/// The pad's entity carries the trigger area (`Collider_`) and at least one child (its picture,
/// lock and price text): a pad with no children takes no money.
class EnemyZoneUnlock : public UnlockPad {
  public:
    /// The tutorial step at which the tutorial's pad takes money.
    static constexpr int kTutorialUnlockStep = 3;
    /// Real seconds between paying the tutorial's pad off and the next tutorial step.
    static constexpr float kTutorialAdvanceDelay = 0.5f;

    // --- Scene ---------------------------------------------------------------------------
    /// 1, 2 or 3: the line whose farm zone this pad opens, and the entry of the level's
    /// functional-area list that holds its price. Any other value: no price, an empty text.
    int ProductId_ = 0;
    /// The zone it opens; may be null (nothing opens).
    EnemyZone* EnemyZone_ = nullptr;
    /// Lock sign shown while the star level is too low; may be null.
    engine::Entity* ObjLock_ = nullptr;
    /// The remaining price with the money icon (rich text); may be null.
    engine::RichTextRenderer* TxtUnlockPrice_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    /// Game seconds since the last instalment.
    float TimeCount() const { return TimeCount_; }
    /// Star level from which zone `productId` is offered (0: always).
    static int RequiredStarLevel(int productId);
    /// How many times CheckStatus has been called (whether or not the pad was active).
    int CheckCount() const { return checkCount_; }

    // --- Operations ----------------------------------------------------------------------
    /// Re-reads the price and the star level and shows the lock, the price or the open zone.
    /// Does nothing while the pad's entity is inactive (a paid pad stays hidden). Called when the
    /// pad starts and by the level controller's star-level update.
    void CheckStatus();
    /// Stores the remaining price in the level record and rewrites the price text.
    void UpdateCurrentUnlock() override;

    void Start() override;

  private:
    void BindReduceAction();
    void WritePrice();
    void SetZoneOpen(bool open);
    void FinishUnlock() override;
    int TutorialUnlockStep() const override { return kTutorialUnlockStep; }

    int checkCount_ = 0;
};

}  // namespace quill
