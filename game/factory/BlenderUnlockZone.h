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
    // --- Scene ---------------------------------------------------------------------------
    BlenderController* MainBlender_ = nullptr;
    ShelfController* MainShelf_ = nullptr;
    /// Lock picture shown while the zone is not offered; may be null.
    engine::Entity* ObjLock_ = nullptr;
    /// The remaining price with the money icon (rich text); may be null.
    engine::RichTextRenderer* TxtUnlockPrice_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    /// Offered at the player's star level.
    bool IsAvailable() const { return IsAvailable_; }
    /// Star level from which line `lineId`'s zone is offered (0: always).
    static int RequiredStarLevel(int lineId);

    // --- Operations ----------------------------------------------------------------------
    /// Re-reads the price and the star level and shows the zone, the lock or the open machine.
    /// Called by the level controller's star-level update.
    void CheckStatus();
    /// Stores the remaining price in the level record and rewrites the price text.
    void UpdateCurrentUnlock() override;

    void Start() override;

  private:
    void BindReduceAction(int lineId);
    void WritePrice();
    void SetMachineShown(bool shown);
    void FinishUnlock() override;
    bool AcceptsChef() const override { return IsAvailable_; }
    /// The tutorial's machine zone works at step 2.
    int TutorialUnlockStep() const override { return 2; }

    bool IsAvailable_ = false;
};

}  // namespace quill
