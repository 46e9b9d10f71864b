#pragma once

#include "engine/core/Component.h"

namespace quill {

/// A monster zone. This form holds only the state the factory floor reads: whether the zone is
/// open (a fence of an open zone may be jumped) and its id, the line it farms for.
class EnemyZone : public engine::Component {
  public:
    /// The zone is open. Set by the farm-zone unlock.
    bool OnActive_ = false;
    /// The line id the zone farms for: 1 jelly, 2 caramel, 3 ice cream. Scene.
    int Id_ = 0;

    bool OnActive() const { return OnActive_; }
    int Id() const { return Id_; }
};

}  // namespace quill
