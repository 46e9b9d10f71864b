#pragma once

// The physics module's public surface in one include.
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEventLogger.h"
#include "engine/physics/PhysicsWorld.h"
