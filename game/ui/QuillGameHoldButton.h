#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameEnum.h"

namespace engine {
class Entity;
class UiHoldButton;
}  // namespace engine

namespace quill {

/// The game's held button (an upgrade bought again and again while the thumb stays down): the
/// start action on the press, the hold action after `FirstDelay` seconds and then every `Interval`
/// seconds while held, the release action when the last pointer lets go (or the press is
/// cancelled because the node went away). The press plays its sound and shrinks the node like the
/// game's press button.
///
/// While held it stands in the data manager's `HoldingAction_`, which paces the hold action every
/// frame on real time; it leaves the list on release, when its node is gone or hidden, and when
/// this component is disabled or destroyed (then without the release action: nobody let go).
/// Put the component on the entity whose canvas holds the node.
class QuillGameHoldButton : public engine::Component {
  public:
    static constexpr float kPressedScale = 0.9f;
    /// Seconds from the press to the first hold action, and between the later ones.
    static constexpr float kDefaultFirstDelay = 0.4f;
    static constexpr float kDefaultInterval = 0.1f;

    /// A hold button on `entity` working `node` (an image node of that entity's canvas).
    static QuillGameHoldButton& AddTo(engine::Entity& entity, engine::UiRect& node,
                                      GameEnum::UISoundType sound = GameEnum::UISoundType::BasicButton);

    /// Puts the press receiver on `node` (once).
    void Bind(engine::UiRect& node);
    engine::UiRect* Node() const { return node_.Get(); }
    /// The receiver on the node, or nullptr once the node is gone.
    engine::UiHoldButton* Button() const;

    void SetOnHoldStart(std::function<void()> action) { onHoldStart_ = std::move(action); }
    void SetOnHold(std::function<void()> action) { onHold_ = std::move(action); }
    void SetOnRelease(std::function<void()> action) { onRelease_ = std::move(action); }
    float FirstDelay() const { return firstDelay_; }
    /// 0 or more.
    void SetFirstDelay(float seconds) { firstDelay_ = seconds > 0 ? seconds : 0.0f; }
    float Interval() const { return interval_; }
    /// Above 0; others are ignored.
    void SetInterval(float seconds) {
        if (seconds > 0) interval_ = seconds;
    }
    GameEnum::UISoundType Sound() const { return sound_; }
    /// `None` plays nothing.
    void SetSound(GameEnum::UISoundType sound) { sound_ = sound; }

    /// From the press to the release.
    bool IsHeld() const { return held_; }
    /// Hold actions run in the current hold.
    int HoldCount() const { return holdCount_; }

    /// One frame of a hold, run by `DataManager::HoldingAction_`.
    void Holding();

    void OnDisable() override;

  private:
    void Press();
    void Release();
    /// Leaves the list; the release action runs when `released`.
    void EndHold(bool released);

    engine::UiRect::Handle node_;
    engine::UiHoldButton* button_ = nullptr;
    std::function<void()> onHoldStart_;
    std::function<void()> onHold_;
    std::function<void()> onRelease_;
    float firstDelay_ = kDefaultFirstDelay;
    float interval_ = kDefaultInterval;
    GameEnum::UISoundType sound_ = GameEnum::UISoundType::BasicButton;
    bool held_ = false;
    int holdCount_ = 0;
    /// Real seconds held and when the next hold action is due; double so that many small frame
    /// times add up without drifting past a due time.
    double heldFor_ = 0;
    double nextDue_ = 0;
    /// The frame of the press: its frame time went by before the press, so it is not counted.
    uint64_t pressFrame_ = 0;
};

}  // namespace quill
