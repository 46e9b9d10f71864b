#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/CallbackList.h"

namespace quill {

/// The gameplay interface's frame pump. Every frame it runs the sliding panels' list, then the tab
/// buttons' focus list. The lists are class-wide and outlive the manager: components that join
/// them also leave them (a destroyed one is dropped).
class UIManager : public engine::Component {
  public:
    /// Run every frame, first: sliding panels join while they slide.
    static inline engine::CallbackList UIMovementAction_;
    /// Run every frame, second: tab buttons join while their focus effect runs.
    static inline engine::CallbackList UIFrameAction_;

    /// The single instance, or nullptr.
    static UIManager* Instance() { return Instance_.Get(); }

    /// Wiring of the map tab (scene data): its start-up focus, and hiding the panel shown now.
    void SetBtnShowMap(std::function<void()> focusOnStart, std::function<void()> hideCurrentPanel);
    /// Bound to the map tab: hides the panel currently shown.
    void TriggerBtnShowMap();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void ResetClassState();

  private:
    static inline engine::WeakRef<UIManager> Instance_;

    std::function<void()> btnShowMapFocusOnStart_;
    std::function<void()> hideCurrentPanel_;
    bool enabledOnce_ = false;
};

}  // namespace quill
