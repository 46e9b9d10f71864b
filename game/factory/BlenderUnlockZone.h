#pragma once

#include "game/factory/UnlockPad.h"

namespace engine {
class Collider;
class Entity;
class RichTextRenderer;
}  // namespace engine

namespace quill {

class BlenderController;
class ChefController;
class ShelfController;

/// The unlock pad in front of a hidden machine and its shelf. While the chef stands in it, money
/// is paid in 15 instalments, one every 0.05 s of game time, each needing more money than one
/// instalment; the remaining price is stored in the level record, so a part-paid zone keeps its
/// progress. When it is paid the machine and shelf appear and the machine opens. Line 2's zone is
/// offered from star level 2, line 3's from star level 3.
class BlenderUnlockZone : public UnlockPad {
  public:
    /// Real seconds between the tutorial checks that decide whether the zone's trigger works.
    static constexpr float kTutorialCheckInterval = 0.5f;

    // --- Scene ---------------------------------------------------------------------------
    BlenderController* MainBlender_ = nullptr;
    ShelfController* MainShelf_ = nullptr;
    /// Lock picture shown while the zone is not offered; may be null.
    engine::Entity* ObjLock_ = nullptr;
    /// The remaining price with the money icon (rich text); may be null.
    engine::RichTextRenderer* TxtUnlockPrice_ = nullptr;
    /// The zone's trigger shape (usually on this entity).
    engine::Collider* Collider_ = nullptr;
    /// The zone the tutorial uses (its trigger works only at tutorial step 2).
    bool IsTutorial_ = false;

    // --- Properties ----------------------------------------------------------------------
    /// Offered at the player's star level.
    bool IsAvailable() const { return IsAvailable_; }
    /// Star level from which line `lineId`'s zone is offered (0: always).
    static int RequiredStarLevel(int lineId);

    // --- Operations ----------------------------------------------------------------------
    /// Re-reads the price and the star level and shows the zone, the lock or the open machine.
    /// Called by the level controller's star-level update.
    void CheckStatus();
    /// Enables the trigger once the tutorial is over (or at its unlock step for the tutorial zone).
    void TrackTutorial();
    /// Stores the remaining price in the level record and rewrites the price text.
    void UpdateCurrentUnlock() override;

    void Start() override;

  private:
    void BindReduceAction(int lineId);
    void WritePrice();
    void SetMachineShown(bool shown);
    void FinishUnlock() override;
    bool AcceptsChef() const override { return IsAvailable_; }
    void CheckTutorialStep();

    bool IsAvailable_ = false;
};

}  // namespace quill
