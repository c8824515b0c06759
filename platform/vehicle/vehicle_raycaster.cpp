#include "platform/vehicle/vehicle_raycaster.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cmath>

namespace vehicle {

namespace {

/// The closest hit of one wheel ray so far.
struct Hit {
  btScalar fraction = 1;
  const btCollisionObject* object = nullptr;
  btVector3 normal{0, 1, 0};
};

/// A ray against a box in the box's own frame, by slabs: exact at any box size. Bullet's
/// general ray test walks a simplex to a tolerance that grows with the shape, so on a ground
/// box a kilometre long a wheel's contact came out centimetres off and the car drifted.
/// Returns the entry fraction and the face's normal (box axes); nothing for a ray that misses,
/// starts inside, or enters beyond `best`.
bool RayBox(const btVector3& from, const btVector3& to, const btVector3& half, btScalar best,
            btScalar& fraction, btVector3& normal) {
  btScalar enter = 0, leave = best;
  int axis = -1;
  btScalar side = 0;
  for (int a = 0; a < 3; ++a) {
    const btScalar d = to[a] - from[a];
    if (d == 0) {
      if (from[a] < -half[a] || from[a] > half[a]) return false;
      continue;
    }
    btScalar t1 = (-half[a] - from[a]) / d, t2 = (half[a] - from[a]) / d;
    btScalar faceSide = -1;  // entering through the face on the axis' negative side
    if (t1 > t2) {
      std::swap(t1, t2);
      faceSide = 1;
    }
    if (t1 > enter) {
      enter = t1;
      axis = a;
      side = faceSide;
    }
    if (t2 < leave) leave = t2;
    if (enter > leave) return false;
  }
  if (axis < 0) return false;  // starts inside: there is no surface to stand on
  fraction = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = side;
  return true;
}

/// Visits what the broadphase finds along the ray, skipping the chassis, objects without contact
/// response (triggers) and what the chassis' filter excludes, and keeps the closest hit.
class GroundRay : public btBroadphaseRayCallback {
 public:
  GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
      : from_(from), to_(to), chassis_(chassis) {
    btVector3 direction = to - from;
    direction.normalize();
    for (int a = 0; a < 3; ++a) {
      m_rayDirectionInverse[a] = direction[a] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[a];
      m_signs[a] = m_rayDirectionInverse[a] < 0;
    }
    m_lambda_max = direction.dot(to - from);
    if (const btBroadphaseProxy* proxy = chassis.getBroadphaseHandle()) {
      group_ = proxy->m_collisionFilterGroup;
      mask_ = proxy->m_collisionFilterMask;
    }
  }

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == &chassis_ || !object->hasContactResponse()) return true;
    if (!(proxy->m_collisionFilterGroup & mask_) || !(group_ & proxy->m_collisionFilterMask))
      return true;
    Test(*object, *object->getCollisionShape(), object->getWorldTransform());
    return true;
  }

  const Hit& hit() const { return hit_; }

 private:
  void Test(const btCollisionObject& object, const btCollisionShape& shape,
            const btTransform& pose) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      const btTransform inverse = pose.inverse();
      btScalar fraction;
      btVector3 normal;
      const auto& box = static_cast<const btBoxShape&>(shape);
      if (RayBox(inverse * from_, inverse * to_, box.getHalfExtentsWithMargin(), hit_.fraction,
                 fraction, normal))
        Keep(object, fraction, pose.getBasis() * normal);
    } else if (shape.isCompound()) {
      TestChildren(object, static_cast<const btCompoundShape&>(shape), pose);
    } else {
      // Any other shape: Bullet's own test.
      btCollisionWorld::ClosestRayResultCallback result(from_, to_);
      result.m_closestHitFraction = hit_.fraction;
      btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from_),
                                      btTransform(btMatrix3x3::getIdentity(), to_),
                                      const_cast<btCollisionObject*>(&object), &shape, pose,
                                      result);
      if (result.hasHit()) Keep(object, result.m_closestHitFraction, result.m_hitNormalWorld);
    }
  }

  void TestChildren(const btCollisionObject& object, const btCompoundShape& compound,
                    const btTransform& pose) {
    const auto child = [&](int i) {
      Test(object, *compound.getChildShape(i), pose * compound.getChildTransform(i));
    };
    const btDbvt* tree = compound.getDynamicAabbTree();
    if (!tree || !tree->m_root) {
      for (int i = 0; i < compound.getNumChildShapes(); ++i) child(i);
      return;
    }
    // Only the children whose boxes the ray crosses, through the compound's own tree.
    struct Leaves : btDbvt::ICollide {
      explicit Leaves(const decltype(child)& visit) : visit(visit) {}
      void Process(const btDbvtNode* leaf) override { visit(leaf->dataAsInt); }
      const decltype(child)& visit;
    } leaves(child);
    const btTransform inverse = pose.inverse();
    btDbvt::rayTest(tree->m_root, inverse * from_, inverse * to_, leaves);
  }

  void Keep(const btCollisionObject& object, btScalar fraction, const btVector3& normal) {
    if (fraction >= hit_.fraction) return;
    hit_ = {fraction, &object, normal};
  }

  btVector3 from_, to_;
  const btCollisionObject& chassis_;
  int group_ = btBroadphaseProxy::DefaultFilter;
  int mask_ = btBroadphaseProxy::AllFilter;
  Hit hit_;
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
  GroundRay ray(from, to, chassis_);
  world_.getBroadphase()->rayTest(from, to, ray);
  const Hit& hit = ray.hit();
  if (!hit.object) return nullptr;
  result.m_hitPointInWorld = from.lerp(to, hit.fraction);
  result.m_hitNormalInWorld = hit.normal.normalized();
  result.m_distFraction = hit.fraction;
  // Only whether something was hit matters to the vehicle.
  return const_cast<btCollisionObject*>(hit.object);
}

}  // namespace vehicle
