/*
 * Claims a single instance in Awake and runs the two shared callback lists from Update. Awake has
 * to come before OnEnable, which acts for the claimed instance alone.
 */
#include "game/core/UIManager.h"

#include "engine/core/Entity.h"

namespace quill {

void UIManager::SetBtnShowMap(std::function<void()> focusOnStart, std::function<void()> hideCurrentPanel) {
    btnShowMapFocusOnStart_ = std::move(focusOnStart);
    hideCurrentPanel_ = std::move(hideCurrentPanel);
}

void UIManager::TriggerBtnShowMap() {
    if (hideCurrentPanel_) hideCurrentPanel_();
}

void UIManager::Awake() {
    // A second manager destroys its own entity and leaves the registered one in place.
    if (Instance_ && Instance_.Get() != this) {
        GetEntity().Destroy();
        return;
    }
    Instance_ = this;
}

void UIManager::OnEnable() {
    // The flag keeps a later re-enable from moving the focus back to the map tab.
    if (enabledOnce_ || Instance_.Get() != this) return;
    enabledOnce_ = true;
    if (btnShowMapFocusOnStart_) btnShowMapFocusOnStart_();
}

void UIManager::Update() {
    if (UIMovementAction_.Count() > 0) UIMovementAction_.Run();
    if (UIFrameAction_.Count() > 0) UIFrameAction_.Run();
}

void UIManager::ResetClassState() {
    Instance_.Reset();
    UIMovementAction_.Clear();
    UIFrameAction_.Clear();
}

}  // namespace quill
