#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Entity;
}  // namespace engine

namespace quill {

/// The base of the game's panels (machine, cash desk, tasks): a panel is shown while its entity is
/// active. Showing it plays its animator's default state ("Show"), whose end sends "StartOfIdle";
/// closing cross-fades to "Close", whose end sends "EndOfClose", which hides the entity and saves
/// the player record. The panel's buttons call `TriggerBtn` with the index of their action in
/// `ListAction_`, which each kind fills when the panel is first enabled.
///
/// Subclasses override `OnCreate` (first enable: fill `ListAction_`), `OnPanelEnable` (each
/// enable; the base's clears the closing flag and runs `SetData`) and `SetData` (fill the texts).
class UpgradePanelController : public engine::Component {
  public:
    using Action = std::function<void()>;

    /// Fraction of the "Close" state's length the cross-fade into it takes.
    static constexpr float kCloseBlend = 0.01f;

    // --- Scene --------------------------------------------------------------------------------
    /// The panel's animation state machine (on the panel's entity; not owned). Without one, or
    /// without a "Close" state, the panel closes at once.
    engine::Animator* MainAnimator_ = nullptr;
    /// The buttons' actions, by index.
    std::vector<Action> ListAction_;

    /// True while the panel's entity is active and it is not closing.
    bool IsShown() const;
    /// True from DoClose until the panel is shown again.
    bool OnHide() const { return OnHide_; }
    /// Activates the panel's entity; a panel that is closing opens again, refreshed.
    void Show();

    /// Plays `UpgradeSound`, then runs `ListAction_[actionIndex]` (an index without an action is
    /// logged and does nothing).
    void TriggerBtn(int actionIndex);
    /// Starts closing: sets the closing flag and cross-fades to "Close". A hidden panel has
    /// nothing to close: the call does nothing then.
    void DoClose();
    /// `DoClose` unless the panel is already closing (the chef walking away closes it).
    void MakeClose() {
        if (!OnHide_) DoClose();
    }
    /// The end of the opening animation: plays `CloseButton`.
    void StartOfIdle();
    /// The end of the closing animation: hides the panel's entity and saves the record.
    void EndOfClose();

    /// Fills the panel's texts from the current record; empty in the base.
    virtual void SetData() {}

    void OnEnable() override;
    void OnAnimationEvent(std::string_view event) override;

  protected:
    /// Run once, the first time the panel is enabled.
    virtual void OnCreate() {}
    /// Run each time the panel is enabled (and when a closing panel is shown again).
    virtual void OnPanelEnable();

    // --- What a purchase does around the panel (each skips what the level lacks) ---------------
    /// Shows one of the level's upgrade effects and plays its particles.
    static void PlayEffect(engine::Entity* effect);
    /// Re-checks the star tasks.
    static void CheckMission();
    /// Refreshes the chef's stock and the money and diamond texts.
    static void UpdateInventory();
    /// The level's notice ("Not Enough Money").
    static void Notice(const char* note);

  private:
    bool OnHide_ = false;
    bool created_ = false;
};

}  // namespace quill
