#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Collider;
}  // namespace engine

namespace quill {

class ChefController;
class TutorialController;

/// What the machine and farm unlock pads share: while the chef stands on the pad, the remaining
/// price is paid in 15 instalments, one every 0.05 s of game time, each needing more money than
/// one instalment; every instalment is stored through `ActionReduceUnlockPrice_` and flies to the
/// pad as a money bundle. What the pad opens, and when it is offered, belong to the derived pad.
class UnlockPad : public engine::Behaviour {
  public:
    /// Instalments one full price is paid in.
    static constexpr int kInstalments = 15;
    /// Game seconds between instalments.
    static constexpr float kPayInterval = 0.05f;
    /// Real seconds between the tutorial checks that decide whether the pad's trigger works.
    static constexpr float kTutorialCheckInterval = 0.5f;

    // --- Scene ---------------------------------------------------------------------------
    /// The pad's trigger shape (usually on this entity), switched by the tutorial tracking; may
    /// be null.
    engine::Collider* Collider_ = nullptr;
    /// The pad the tutorial uses: during the tutorial its trigger works only at its unlock step.
    bool IsTutorial_ = false;

    ChefController* CurrentChef() const { return CurrentChef_.Get(); }
    double UnlockPrice() const { return UnlockPrice_; }
    /// Money still to pay.
    double CurrentUnlockPrice() const { return CurrentUnlockPrice_; }
    /// One instalment.
    double PayPerTime() const { return PayPerTime_; }

    /// Enables the trigger once the tutorial is over; during the tutorial only the tutorial's pad
    /// works, and only at its unlock step (checked every 0.5 s of real time).
    void TrackTutorial();
    /// Every physics step while the chef stands on the pad.
    void StayAreaSequence();
    /// Stores the remaining price in the level record and rewrites the price text.
    virtual void UpdateCurrentUnlock() = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    /// Whether a chef stepping on the pad may pay (the pad is offered).
    virtual bool AcceptsChef() const { return true; }
    /// The price has been paid: open what the pad keeps closed.
    virtual void FinishUnlock() = 0;
    /// The tutorial step at which the tutorial's pad takes money.
    virtual int TutorialUnlockStep() const = 0;
    /// The tutorial's next step moves the camera: camera and joystick stay locked until the
    /// tutorial moves on, `delaySeconds` of real time from now.
    void AdvanceTutorialAfter(TutorialController& tutorial, float delaySeconds);
    /// The level's ripple plays at the pad: what it kept closed has opened.
    void PlayRipple() const;

    engine::WeakRef<ChefController> CurrentChef_;
    float TimeCount_ = 0;
    double UnlockPrice_ = 0;
    double CurrentUnlockPrice_ = 0;
    double PayPerTime_ = 0;
    std::function<void(double)> ActionReduceUnlockPrice_;

  private:
    void CheckTutorialStep();
    void PayOneInstalment();
    void ShowPaymentFlight();
};

}  // namespace quill
