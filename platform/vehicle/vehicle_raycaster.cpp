#include "platform/vehicle/vehicle_raycaster.h"

namespace vehicle {

namespace {

struct GroundCallback : btCollisionWorld::ClosestRayResultCallback {
  GroundCallback(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
      : ClosestRayResultCallback(from, to), chassis(chassis) {
    if (const btBroadphaseProxy* proxy = chassis.getBroadphaseHandle()) {
      m_collisionFilterGroup = proxy->m_collisionFilterGroup;
      m_collisionFilterMask = proxy->m_collisionFilterMask;
    }
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == &chassis || !object->hasContactResponse()) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }
  const btCollisionObject& chassis;
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
  GroundCallback callback(from, to, chassis_);
  world_.rayTest(from, to, callback);
  if (!callback.hasHit()) return nullptr;
  result.m_hitPointInWorld = callback.m_hitPointWorld;
  result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
  result.m_distFraction = callback.m_closestHitFraction;
  // Only whether something was hit matters to the vehicle.
  return const_cast<btCollisionObject*>(callback.m_collisionObject);
}

}  // namespace vehicle
