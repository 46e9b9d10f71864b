#pragma once

#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/factory/FunctionalAreaController.h"

namespace engine {
class TextRenderer;
}

namespace quill {

class AutoChefController;
class BlenderController;

/// A farm area that grows one line's ingredients by itself, one every `TimeToSpawn_` seconds of
/// game time on the physics step, with no upper limit, and hands them to the automatic chef that
/// walks in: one every 0.3 s, each on a 0.15 s straight flight. The chef is sent on to the line's
/// machine once the stock runs out or it carries more than it may (`MeetLimitSlot`). Guests never
/// queue here. The production timer is the base's `TimeCount_`.
class AutoIngredientArea : public FunctionalAreaController {
  public:
    /// Seconds between two ingredients handed to the chef.
    static constexpr float kHandOverInterval = 0.3f;

    // --- Scene ---------------------------------------------------------------------------
    /// The line id: 1 jelly, 2 caramel, 3 ice cream.
    int ProductionID_ = 1;
    /// Seconds of game time per ingredient grown.
    float TimeToSpawn_ = 1.0f;
    /// The line's machine, where the chef is sent with its load. Not owned.
    BlenderController* BlenderController_ = nullptr;
    /// The stock as world-space text; may be null.
    engine::TextRenderer* TxtAmount_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    int ProductionID() const { return ProductionID_; }
    int IngredientsAmount() const { return IngredientsAmount_; }
    /// The automatic chef being served, or nullptr.
    AutoChefController* CurrentChef() const;

    /// Every physics step: grows the stock.
    void ProductionSequence();
    /// The automatic chef has arrived: hands it the stock (see the class comment).
    void StartAreaSequence(AutoChefController* chef) override;
    /// Not a guest service: reports an error, changes nothing.
    void FinishService() override;

    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Sequence HandOverSequence();
    /// One ingredient flies from the area to the chef and is counted at once.
    void HandOne(AutoChefController& chef);
    /// The chef walks on to the machine; the area lets it go.
    void SendOn(AutoChefController& chef);
    void ShowStock();

    int IngredientsAmount_ = 0;
    engine::WeakRef<AutoChefController> CurrentChef_;
    bool enabledOnce_ = false;
};

}  // namespace quill
