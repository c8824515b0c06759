#pragma once
// The wheels' ground probe. Bullet's default one takes the closest hit and then drops it when
// that object has no contact response, so a trigger under a wheel made the wheel lose the
// ground; this one never sees triggers or the car's own chassis in the first place. Boxes (on
// their own or in a compound) are hit exactly, whatever their size; other shapes through
// Bullet's ray test.

#include <btBulletDynamicsCommon.h>

namespace vehicle {

class VehicleRaycaster : public btVehicleRaycaster {
 public:
  VehicleRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
      : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

 private:
  btCollisionWorld& world_;
  const btCollisionObject& chassis_;
};

}  // namespace vehicle
