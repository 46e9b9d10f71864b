#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Logs the physics events its entity receives, as "enter <self> <other>", "exit <self> <other>"
/// and "collision <self> <other>" (entity names) at Info level. For sandboxes and debugging.
class PhysicsEventLogger : public Component {
  public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;

  private:
    void Write(const char* what, const Collider& other) const;
};

}  // namespace engine
