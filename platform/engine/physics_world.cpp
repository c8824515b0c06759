/*
 * Holds the out-of-line definitions of the world's destructor and its step.
 */
#include "platform/engine/physics_world.h"

#include "platform/engine/engine.h"

namespace engine {

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(Engine& /*engine*/) {}

}  // namespace engine
