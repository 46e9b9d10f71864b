/*
 * Logs the physics events its entity receives, one line each: the kind of event, the entity's own
 * name, then the other's. A guest entering a door that carries the logger gives "enter Door
 * Guest".
 */
#include "engine/physics/PhysicsEventLogger.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace engine {

void PhysicsEventLogger::OnTriggerEnter(Collider& other) {
    Write("enter", other);
}
void PhysicsEventLogger::OnTriggerExit(Collider& other) {
    Write("exit", other);
}
void PhysicsEventLogger::OnCollisionEnter(Collider& other) {
    Write("collision", other);
}

void PhysicsEventLogger::Write(const char* what, const Collider& other) const {
    Log::Info(std::string(what) + " " + GetEntity().Name() + " " + other.GetEntity().Name());
}

}  // namespace engine
