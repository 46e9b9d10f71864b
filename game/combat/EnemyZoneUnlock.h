#pragma once

#include "engine/core/Component.h"

namespace quill {

/// The unlock pad of a farm zone. This form only answers the level controller's status check;
/// paying the zone open comes with the farming subsystem.
class EnemyZoneUnlock : public engine::Component {
  public:
    /// Re-checks whether the zone may be offered at the player's star level. Nothing yet.
    void CheckStatus();
    /// How many times CheckStatus has run; lets tests see the star-level refresh reach the zone.
    int CheckCount() const { return checkCount_; }

  private:
    int checkCount_ = 0;
};

}  // namespace quill
