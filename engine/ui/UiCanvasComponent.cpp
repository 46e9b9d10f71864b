#include "engine/ui/UiCanvasComponent.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiCanvasComponent::SetSortOrder(int sortOrder) {
    sortOrder_ = sortOrder;
    if (IsActiveAndEnabled()) GetWorld().Service<UiSystem>().SetSortOrder(canvas_, sortOrder);
}

void UiCanvasComponent::OnEnable() { GetWorld().Service<UiSystem>().Add(canvas_, sortOrder_); }

void UiCanvasComponent::OnDisable() {
    // FindService: while the world ends, a service must not be made anew.
    if (auto* system = GetWorld().FindService<UiSystem>()) system->Remove(canvas_);
}

}  // namespace engine
