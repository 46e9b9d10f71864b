#pragma once

#include "engine/core/Component.h"

namespace quill {

class ShelfController;

/// The trigger area in front of a shelf: guests (bodies tagged "Guest") entering it are listed in
/// the shelf's `ListGuestWaiting`, and removed when they leave.
class ShelfWaitingArea : public engine::Component {
  public:
    /// Scene.
    ShelfController* ShelfController_ = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace quill
