#include "platform/engine/physics/internal/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/scene.h"

namespace engine {

namespace {

btVector3 ToBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
Quat FromBt(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

btTransform WorldPose(const SceneObject& o) {
  return btTransform(ToBt(o.WorldRotation()), ToBt(o.WorldPosition()));
}
btTransform Offset(Vec3 center) {
  return btTransform(btQuaternion::getIdentity(), ToBt(center));
}

bool IsAtOrBelow(const SceneObject& object, const SceneObject& root) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// Broadphase groups. Static objects never pair with each other: a level of 10,000 obstacles
// would otherwise fill the pair cache with pairs nobody reads.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = kDynamicGroup | kKinematicGroup;
constexpr int kAllMask = btBroadphaseProxy::AllFilter;

// What a Bullet object's user index says it is; the second user index is the entry's index.
constexpr int kBodyKind = 1;
constexpr int kColliderKind = 2;

/// When Bullet has dropped the manifold of a pair that touched, the pair still counts as
/// touching while the two colliders' boxes, grown by this much (metres), overlap: Bullet drops a
/// compound child's manifold as soon as that child's exact box stops overlapping, so a resting
/// contact would otherwise end and begin again every few steps.
constexpr btScalar kTouchSlack = 0.02f;

}  // namespace

struct PhysicsWorld::Impl {
  struct BodyEntry {
    Ref<RigidBody> ref;
    const RigidBody* raw = nullptr;
    bool kinematic = false;
    bool inWorld = false;
    /// The set of colliders in the world changed: the compound and the followers are rebuilt.
    bool shapeDirty = true;
    /// Waiting in `dirtyBodies` for the next Sync.
    bool dirty = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    /// Collider entries that resolved to this body, in stable-id order.
    std::vector<int> members;
    /// Collider entry of each compound child, by child index.
    std::vector<int> children;
    /// Trigger colliders of this body: own Bullet objects that follow it.
    std::vector<int> followers;
    btTransform previous = btTransform::getIdentity();
    btTransform current = btTransform::getIdentity();
    std::vector<btActionInterface*> actions;
  };
  struct ColliderEntry {
    Ref<Collider> ref;
    const Collider* raw = nullptr;
    bool resolved = false;
    /// Index of the owning body entry, -1 for a static collider.
    int owner = -1;
    bool trigger = false;
    /// Part of the Bullet world: its own object added, or a member of its body's compound or
    /// followers as the body is.
    bool inWorld = false;
    std::unique_ptr<btCollisionShape> shape;
    /// Statics and triggers: the collider's own Bullet object.
    std::unique_ptr<btCollisionObject> object;
    /// Pose relative to the owning body (centre included).
    btTransform local = btTransform::getIdentity();
    /// Waiting in `dirtyColliders` for the next Sync.
    bool dirty = false;
  };
  using Key = std::pair<int, int>;

  explicit Impl(Scene& s)
      : scene(s),
        dispatcher(&config),
        world(
            std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config)) {
    world->setGravity(btVector3(0, PhysicsWorld::kGravity, 0));
    // Statics never move by themselves: their boxes are computed when they enter the world and
    // after a teleport, not at every step.
    world->setForceUpdateAllAabbs(false);
  }

  ~Impl() {
    // Bullet's world reads its objects while it goes, so it goes first.
    world.reset();
    colliders.clear();
    bodies.clear();
  }

  // ---- registration ------------------------------------------------------------------------

  int AddBody(const RigidBody& rb) {
    auto entry = std::make_unique<BodyEntry>();
    entry->ref = const_cast<RigidBody*>(&rb);
    entry->raw = &rb;
    bodies.push_back(std::move(entry));
    const int index = static_cast<int>(bodies.size()) - 1;
    bodyIndex[&rb] = index;
    MarkBody(index);
    return index;
  }

  int AddCollider(const Collider& c) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->ref = const_cast<Collider*>(&c);
    entry->raw = &c;
    colliders.push_back(std::move(entry));
    const int index = static_cast<int>(colliders.size()) - 1;
    colliderIndex[&c] = index;
    MarkCollider(index);
    return index;
  }

  /// The entry may no longer agree with the scene: the next Sync looks at it.
  void MarkBody(int index) {
    if (std::exchange(bodies[index]->dirty, true)) return;
    dirtyBodies.push_back(index);
  }
  void MarkCollider(int index) {
    if (std::exchange(colliders[index]->dirty, true)) return;
    dirtyColliders.push_back(index);
  }

  void Changed(const Component& component) {
    if (const auto* rb = dynamic_cast<const RigidBody*>(&component)) {
      if (const int b = FindBody(*rb); b >= 0) MarkBody(b);
    } else if (const auto* collider = dynamic_cast<const Collider*>(&component)) {
      if (const int c = FindCollider(*collider); c >= 0) MarkCollider(c);
    }
  }

  int FindBody(const RigidBody& rb) const {
    auto it = bodyIndex.find(&rb);
    return it == bodyIndex.end() ? -1 : it->second;
  }
  int FindCollider(const Collider& c) const {
    auto it = colliderIndex.find(&c);
    return it == colliderIndex.end() ? -1 : it->second;
  }

  // ---- bringing Bullet in line with the scene ------------------------------------------------

  bool BodyWanted(const BodyEntry& b) const { return b.ref && b.raw->object().ActiveInHierarchy(); }

  void Resolve(int index) {
    ColliderEntry& c = *colliders[index];
    c.owner = -1;
    for (SceneObject* o = &c.raw->object(); o; o = o->parent())
      if (auto* rb = o->GetComponent<RigidBody>()) {
        int b = FindBody(*rb);
        if (b < 0) b = AddBody(*rb);
        c.owner = b;
        bodies[b]->members.push_back(index);
        std::sort(bodies[b]->members.begin(), bodies[b]->members.end());
        break;
      }
    c.trigger = c.raw->isTrigger;
    c.shape = c.raw->CreateShape();
    c.resolved = true;
  }

  void Unresolve(ColliderEntry& c) {
    if (c.object && c.inWorld) world->removeCollisionObject(c.object.get());
    c.object.reset();
    c.inWorld = false;
    c.resolved = false;
    c.owner = -1;
    // The old shape may still sit in a dead body's compound, which is never used again.
    retiredShapes.push_back(std::move(c.shape));
  }

  void RemoveBodyFromWorld(BodyEntry& b) {
    if (!b.inWorld) return;
    for (btActionInterface* a : b.actions) world->removeAction(a);
    for (int f : b.followers) world->removeCollisionObject(colliders[f]->object.get());
    world->removeRigidBody(b.body.get());
    b.inWorld = false;
  }

  void RebuildBody(BodyEntry& b) {
    const bool wasIn = b.inWorld;
    RemoveBodyFromWorld(b);
    const SceneObject& bodyObject = b.raw->object();
    const btTransform bodyInverse = WorldPose(bodyObject).inverse();
    auto compound = std::make_unique<btCompoundShape>();
    b.children.clear();
    b.followers.clear();
    for (int m : b.members) {
      ColliderEntry& c = *colliders[m];
      if (!c.inWorld) continue;
      c.local = bodyInverse * WorldPose(c.raw->object()) * Offset(c.raw->center);
      if (c.trigger) {
        b.followers.push_back(m);
      } else {
        compound->addChildShape(c.local, c.shape.get());
        b.children.push_back(m);
      }
    }
    b.kinematic = b.raw->isKinematic;
    btScalar mass = b.raw->mass;
    if (!b.kinematic && !(mass > 0)) {
      if (Engine* engine = scene.engine())
        engine->log().Write("physics: [" + bodyObject.Path() +
                            "] RigidBody mass must be above 0; using 1 kg");
      mass = 1;
    }
    if (b.kinematic) mass = 0;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
      if (compound->getNumChildShapes() > 0)
        compound->calculateLocalInertia(mass, inertia);
      else
        inertia = btVector3(mass, mass, mass) * btScalar(0.4);  // a unit sphere's
    }
    if (!b.body) {
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
      b.body = std::make_unique<btRigidBody>(info);
      b.body->setUserIndex(kBodyKind);
      b.body->setUserIndex2(FindBody(*b.raw));
    } else {
      b.body->setCollisionShape(compound.get());
      b.body->setMassProps(mass, inertia);
      b.body->updateInertiaTensor();
    }
    if (b.kinematic) {
      b.body->setCollisionFlags(b.body->getCollisionFlags() |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
      b.body->setActivationState(DISABLE_DEACTIVATION);
    }
    b.compound = std::move(compound);
    for (int f : b.followers) {
      ColliderEntry& c = *colliders[f];
      if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setCollisionShape(c.shape.get());
        c.object->setUserIndex(kColliderKind);
        c.object->setUserIndex2(f);
        c.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
        c.object->setActivationState(DISABLE_DEACTIVATION);
      }
      // A body's own parts never touch each other.
      c.object->setIgnoreCollisionCheck(b.body.get(), true);
      for (int g : b.followers)
        if (g != f && colliders[g]->object)
          c.object->setIgnoreCollisionCheck(colliders[g]->object.get(), true);
    }
    b.shapeDirty = false;
    if (wasIn) AddBodyToWorld(b, /*entering=*/false);
  }

  void AddBodyToWorld(BodyEntry& b, bool entering) {
    if (entering) {
      // A body entering the world starts at rest where its object is.
      const btTransform pose = WorldPose(b.raw->object());
      b.body->setWorldTransform(pose);
      b.body->setInterpolationWorldTransform(pose);
      b.body->setLinearVelocity(btVector3(0, 0, 0));
      b.body->setAngularVelocity(btVector3(0, 0, 0));
      b.body->clearForces();
      b.previous = b.current = pose;
    }
    world->addRigidBody(b.body.get(), b.kinematic ? kKinematicGroup : kDynamicGroup, kAllMask);
    for (int f : b.followers) {
      btCollisionObject* o = colliders[f]->object.get();
      o->setWorldTransform(b.body->getWorldTransform() * colliders[f]->local);
      world->addCollisionObject(o, kKinematicGroup, kAllMask);
    }
    for (btActionInterface* a : b.actions) world->addAction(a);
    b.body->activate(true);
    b.inWorld = true;
  }

  void AddStatic(int index) {
    ColliderEntry& c = *colliders[index];
    if (!c.object) {
      c.object = std::make_unique<btCollisionObject>();
      c.object->setCollisionShape(c.shape.get());
      c.object->setUserIndex(kColliderKind);
      c.object->setUserIndex2(index);
      int flags = btCollisionObject::CF_STATIC_OBJECT;
      if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      c.object->setCollisionFlags(flags);
      // Not active: its box is not recomputed at every step (see setForceUpdateAllAabbs).
      c.object->setActivationState(ISLAND_SLEEPING);
    }
    c.object->setWorldTransform(WorldPose(c.raw->object()) * Offset(c.raw->center));
    world->addCollisionObject(c.object.get(), kStaticGroup, kStaticMask);
  }

  /// Brings Bullet in line with the entries marked since the last time. The marked entries are
  /// taken in entry order, as a sweep over all of them would meet them, so Bullet sees the same
  /// calls in the same order whatever was marked first: its results depend on that order.
  void Sync() {
    if (dirtyBodies.empty() && dirtyColliders.empty()) return;
    std::sort(dirtyBodies.begin(), dirtyBodies.end());
    for (int index : dirtyBodies) {
      BodyEntry& b = *bodies[index];
      // Its rigid body is gone: its colliders belong to the next body above, or are static.
      if (!b.ref)
        for (int m : b.members) MarkCollider(m);
      if (b.inWorld && !BodyWanted(b)) RemoveBodyFromWorld(b);
    }

    std::sort(dirtyColliders.begin(), dirtyColliders.end());
    const bool collidersChanged = !dirtyColliders.empty();
    for (int i : dirtyColliders) {
      ColliderEntry& c = *colliders[i];
      c.dirty = false;
      if (c.resolved && c.owner >= 0 && !bodies[c.owner]->ref) Unresolve(c);
      const bool want = c.ref && c.raw->enabled() && c.raw->object().ActiveInHierarchy();
      if (want == c.inWorld) continue;
      if (want && !c.resolved) Resolve(i);
      if (c.owner >= 0) {
        c.inWorld = want;
        bodies[c.owner]->shapeDirty = true;
        MarkBody(c.owner);
      } else if (want) {
        AddStatic(i);
        c.inWorld = true;
      } else {
        world->removeCollisionObject(c.object.get());
        c.inWorld = false;
      }
    }
    dirtyColliders.clear();

    std::sort(dirtyBodies.begin(), dirtyBodies.end());
    for (int index : dirtyBodies) {
      BodyEntry& b = *bodies[index];
      b.dirty = false;
      if (!BodyWanted(b)) continue;
      if (b.shapeDirty) RebuildBody(b);
      if (!b.inWorld) AddBodyToWorld(b, /*entering=*/true);
    }
    dirtyBodies.clear();
    if (collidersChanged)
      std::erase_if(touching, [this](const Key& k) {
        return !colliders[k.first]->inWorld || !colliders[k.second]->inWorld;
      });
  }

  // ---- stepping ----------------------------------------------------------------------------

  void Present(BodyEntry& b, double leftover) {
    btTransform pose = b.current;
    switch (b.raw->interpolation) {
      case Interpolation::None:
        break;
      case Interpolation::Interpolate: {
        const btScalar t =
            static_cast<btScalar>(std::clamp(leftover / PhysicsWorld::kFixedStep, 0.0, 1.0));
        pose.setOrigin(b.previous.getOrigin().lerp(b.current.getOrigin(), t));
        pose.setRotation(b.previous.getRotation().slerp(b.current.getRotation(), t));
        break;
      }
      case Interpolation::Extrapolate:
        btTransformUtil::integrateTransform(b.current, b.body->getLinearVelocity(),
                                            b.body->getAngularVelocity(),
                                            static_cast<btScalar>(leftover), pose);
        break;
    }
    Place(b, pose);
  }

  static void Place(BodyEntry& b, const btTransform& pose) {
    SceneObject& o = b.ref.Peek()->object();
    o.SetWorldRotation(FromBt(pose.getRotation()));
    o.SetWorldPosition(FromBt(pose.getOrigin()));
  }

  void Step(Engine& engine) {
    Sync();
    for (auto& b : bodies) {
      if (!b->inWorld) continue;
      if (b->kinematic) {
        // Bullet derives a kinematic body's velocity from its last pose to this one.
        b->previous = b->body->getWorldTransform();
        b->body->setWorldTransform(WorldPose(b->raw->object()));
      } else {
        b->previous = b->body->getWorldTransform();
      }
      for (int f : b->followers)
        colliders[f]->object->setWorldTransform(b->body->getWorldTransform() * colliders[f]->local);
    }
    world->stepSimulation(PhysicsWorld::kFixedStep, 0, PhysicsWorld::kFixedStep);
    ++steps;
    // Objects hold the stepped pose until the frame is presented, so whatever runs between
    // steps (contacts, fixed-step handlers) sees where the bodies really are.
    for (auto& b : bodies) {
      if (!b->inWorld) continue;
      b->current = b->body->getWorldTransform();
      if (!b->kinematic) Place(*b, b->current);
    }
    Contacts(engine);
  }

  void PresentAll(double leftover) {
    for (auto& b : bodies)
      if (b->inWorld && !b->kinematic && steps > 0) Present(*b, leftover);
  }

  // ---- contacts ----------------------------------------------------------------------------

  /// The collider entry a manifold point names on one of its Bullet objects, or -1.
  int ColliderAt(const btCollisionObject* o, int childIndex) const {
    if (o->getUserIndex() == kColliderKind) return o->getUserIndex2();
    if (o->getUserIndex() != kBodyKind) return -1;
    const BodyEntry& b = *bodies[o->getUserIndex2()];
    if (childIndex >= 0 && childIndex < static_cast<int>(b.children.size()))
      return b.children[childIndex];
    return b.children.size() == 1 ? b.children.front() : -1;
  }

  const btCollisionObject* ObjectOf(const ColliderEntry& c) const {
    if (c.owner >= 0 && !c.trigger) return bodies[c.owner]->body.get();
    return c.object.get();
  }

  btTransform PoseOf(const ColliderEntry& c) const {
    if (c.owner >= 0) return bodies[c.owner]->body->getWorldTransform() * c.local;
    return c.object->getWorldTransform();
  }

  bool StillNear(const Key& k) const {
    const ColliderEntry& a = *colliders[k.first];
    const ColliderEntry& b = *colliders[k.second];
    const btCollisionObject* oa = ObjectOf(a);
    const btCollisionObject* ob = ObjectOf(b);
    if (!oa || !ob || !oa->getBroadphaseHandle() || !ob->getBroadphaseHandle()) return false;
    // The pair cache takes non-const proxies but only reads them.
    if (!world->getPairCache()->findPair(const_cast<btBroadphaseProxy*>(oa->getBroadphaseHandle()),
                                         const_cast<btBroadphaseProxy*>(ob->getBroadphaseHandle())))
      return false;
    btVector3 minA, maxA, minB, maxB;
    a.shape->getAabb(PoseOf(a), minA, maxA);
    b.shape->getAabb(PoseOf(b), minB, maxB);
    const btVector3 grow(kTouchSlack, kTouchSlack, kTouchSlack);
    return TestAabbAgainstAabb2(minA - grow, maxA + grow, minB - grow, maxB + grow);
  }

  void Contacts(Engine& engine) {
    // Pairs with manifold points this step, and whether any point is in contact (distance <= 0).
    std::vector<std::pair<Key, bool>> seen;
    btDispatcher* dispatcher = world->getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
      for (int p = 0; p < m->getNumContacts(); ++p) {
        const btManifoldPoint& point = m->getContactPoint(p);
        const int a = ColliderAt(m->getBody0(), point.m_index0);
        const int b = ColliderAt(m->getBody1(), point.m_index1);
        if (a < 0 || b < 0 || a == b) continue;
        seen.push_back({std::minmax(a, b), point.getDistance() <= 0});
      }
    }
    std::sort(seen.begin(), seen.end());
    std::vector<Key> now;
    for (size_t i = 0; i < seen.size();) {
      const Key key = seen[i].first;
      bool touchingPoint = false;
      for (; i < seen.size() && seen[i].first == key; ++i) touchingPoint |= seen[i].second;
      // A pair begins only with a point in contact; once touching, any point keeps it.
      if (touchingPoint || std::binary_search(touching.begin(), touching.end(), key))
        now.push_back(key);
    }
    for (const Key& key : touching) {
      const bool hasPoints =
          std::binary_search(seen.begin(), seen.end(), std::pair<Key, bool>{key, false},
                             [](const auto& x, const auto& y) { return x.first < y.first; });
      if (!hasPoints && StillNear(key)) now.push_back(key);
    }
    std::sort(now.begin(), now.end());
    std::vector<Key> begins;
    std::set_difference(now.begin(), now.end(), touching.begin(), touching.end(),
                        std::back_inserter(begins));
    touching = std::move(now);
    for (const Key& key : begins) Dispatch(engine, key.first, key.second);
  }

  /// The objects whose components hear of a contact of `c`: the collider's own object, and its
  /// rigid body's object when that is another one.
  std::vector<Ref<SceneObject>> Party(const ColliderEntry& c) const {
    std::vector<Ref<SceneObject>> objects{Ref<SceneObject>(&c.raw->object())};
    if (c.owner >= 0 && bodies[c.owner]->ref) {
      SceneObject* bodyObject = &bodies[c.owner]->raw->object();
      if (bodyObject != &c.raw->object()) objects.emplace_back(bodyObject);
    }
    return objects;
  }

  Collision OtherParty(const ColliderEntry& c) const {
    Collision other;
    other.collider = c.ref;
    if (c.owner >= 0) other.rigidBody = bodies[c.owner]->ref;
    other.object = other.rigidBody ? Ref<SceneObject>(&other.rigidBody->object())
                                   : Ref<SceneObject>(&c.raw->object());
    return other;
  }

  template <class Deliver>
  static void Tell(const std::vector<Ref<SceneObject>>& party, Deliver deliver) {
    for (const Ref<SceneObject>& object : party) {
      if (!object || !object->ActiveInHierarchy()) continue;
      std::vector<Ref<Component>> components;
      for (const auto& component : object->components()) components.emplace_back(component.get());
      for (const Ref<Component>& component : components)
        if (component) deliver(*component.Peek());
    }
  }

  void Dispatch(Engine& engine, int ia, int ib) {
    const ColliderEntry& a = *colliders[ia];
    const ColliderEntry& b = *colliders[ib];
    if (!a.ref || !b.ref) return;
    const bool bodyA = a.owner >= 0, bodyB = b.owner >= 0;
    const bool dynamicA = bodyA && !bodies[a.owner]->kinematic;
    const bool dynamicB = bodyB && !bodies[b.owner]->kinematic;
    // As players of driving games expect: something must move for a contact to count, and
    // solid contacts need a body that contacts move.
    if (!(bodyA || bodyB) || !(a.trigger || b.trigger || dynamicA || dynamicB)) return;
    const std::string pathA = a.raw->object().Path(), pathB = b.raw->object().Path();
    if (a.trigger || b.trigger) {
      // Each trigger hears of the other collider; a second trigger hears of the first.
      const std::array<std::pair<const ColliderEntry*, const ColliderEntry*>, 2> pairs{
          {{&a, &b}, {&b, &a}}};
      for (const auto& [trigger, entering] : pairs) {
        if (!trigger->trigger) continue;
        engine.Trace("physics: trigger enter " + trigger->raw->object().Path() + " <- " +
                     entering->raw->object().Path());
        Ref<Collider> other = entering->ref;
        Tell(Party(*trigger), [&](Component& c) {
          if (other) engine.DispatchTriggerEnter(c, *other.Peek());
        });
      }
      return;
    }
    engine.Trace("physics: collision enter " + pathA + " <-> " + pathB);
    const Collision otherOfA = OtherParty(b), otherOfB = OtherParty(a);
    const auto partyA = Party(a), partyB = Party(b);
    Tell(partyA, [&](Component& c) { engine.DispatchCollisionEnter(c, otherOfA); });
    Tell(partyB, [&](Component& c) { engine.DispatchCollisionEnter(c, otherOfB); });
  }

  // ---- teleport ----------------------------------------------------------------------------

  void SyncTransforms(const SceneObject& root) {
    // Only the entries at or below `root`, in entry order.
    std::vector<int> hitBodies, hitColliders;
    std::vector<const SceneObject*> stack{&root};
    while (!stack.empty()) {
      const SceneObject* o = stack.back();
      stack.pop_back();
      for (const auto& component : o->components())
        if (const auto* rb = dynamic_cast<const RigidBody*>(component.get())) {
          if (const int b = FindBody(*rb); b >= 0) hitBodies.push_back(b);
        } else if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
          if (const int c = FindCollider(*collider); c >= 0) hitColliders.push_back(c);
        }
      for (const auto& child : o->children()) stack.push_back(child.get());
    }
    std::sort(hitBodies.begin(), hitBodies.end());
    std::sort(hitColliders.begin(), hitColliders.end());
    for (int index : hitBodies) {
      BodyEntry& b = *bodies[index];
      if (!b.inWorld) continue;
      const btTransform pose = WorldPose(b.raw->object());
      b.body->setWorldTransform(pose);
      b.body->setInterpolationWorldTransform(pose);
      b.previous = b.current = pose;
      for (int f : b.followers) colliders[f]->object->setWorldTransform(pose * colliders[f]->local);
      b.body->activate(true);
    }
    for (int index : hitColliders) {
      ColliderEntry& c = *colliders[index];
      if (!c.inWorld) continue;
      if (c.owner < 0) {
        c.object->setWorldTransform(WorldPose(c.raw->object()) * Offset(c.raw->center));
        world->updateSingleAabb(c.object.get());
      } else if (!IsAtOrBelow(bodies[c.owner]->raw->object(), root)) {
        // Moved within its body: the body's shape is rebuilt with the new offset.
        bodies[c.owner]->shapeDirty = true;
        MarkBody(c.owner);
      }
    }
  }

  Scene& scene;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;

  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::vector<std::unique_ptr<ColliderEntry>> colliders;
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
  // Lookups by address only; every order the world follows is that of the entries.
  std::unordered_map<const RigidBody*, int> bodyIndex;
  std::unordered_map<const Collider*, int> colliderIndex;
  /// Entries whose place in Bullet may no longer match the scene, for the next Sync.
  std::vector<int> dirtyBodies;
  std::vector<int> dirtyColliders;
  /// Touching pairs after the last step, as sorted (lower, higher) collider entry indices.
  std::vector<Key> touching;
  long steps = 0;
};

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(Engine& engine) {
  impl_->Step(engine);
}

void PhysicsWorld::Present(double leftoverSeconds) {
  impl_->PresentAll(leftoverSeconds);
}

long PhysicsWorld::stepCount() const {
  return impl_->steps;
}

void PhysicsWorld::Add(RigidBody& body) {
  if (impl_->FindBody(body) < 0 || !impl_->bodies[impl_->FindBody(body)]->ref) impl_->AddBody(body);
}

void PhysicsWorld::Add(Collider& collider) {
  if (impl_->FindCollider(collider) < 0 || !impl_->colliders[impl_->FindCollider(collider)]->ref)
    impl_->AddCollider(collider);
}

btRigidBody* PhysicsWorld::NativeBody(const RigidBody& body) {
  impl_->Sync();
  const int b = impl_->FindBody(body);
  return b >= 0 && impl_->bodies[b]->inWorld ? impl_->bodies[b]->body.get() : nullptr;
}

const btRigidBody* PhysicsWorld::PeekNativeBody(const RigidBody& body) const {
  const int b = impl_->FindBody(body);
  return b >= 0 && impl_->bodies[b]->inWorld ? impl_->bodies[b]->body.get() : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::native() {
  return *impl_->world;
}

void PhysicsWorld::AddAction(const RigidBody& body, btActionInterface& action) {
  int b = impl_->FindBody(body);
  if (b < 0) b = impl_->AddBody(body);
  Impl::BodyEntry& entry = *impl_->bodies[b];
  entry.actions.push_back(&action);
  if (entry.inWorld) impl_->world->addAction(&action);
}

void PhysicsWorld::RemoveAction(btActionInterface& action) {
  for (auto& b : impl_->bodies) {
    auto it = std::find(b->actions.begin(), b->actions.end(), &action);
    if (it == b->actions.end()) continue;
    if (b->inWorld) impl_->world->removeAction(&action);
    b->actions.erase(it);
  }
}

void PhysicsWorld::Changed(const Component& component) {
  impl_->Changed(component);
}

void PhysicsWorld::SyncTransforms(const SceneObject& object) {
  impl_->SyncTransforms(object);
}

Ref<RigidBody> PhysicsWorld::AttachedBody(const Collider& collider) const {
  const int c = impl_->FindCollider(collider);
  if (c < 0 || !impl_->colliders[c]->resolved || impl_->colliders[c]->owner < 0) return {};
  return impl_->bodies[impl_->colliders[c]->owner]->ref;
}

bool PhysicsWorld::InWorld(const Collider& collider) const {
  const int c = impl_->FindCollider(collider);
  return c >= 0 && impl_->colliders[c]->inWorld;
}

bool PhysicsWorld::InWorld(const RigidBody& body) const {
  const int b = impl_->FindBody(body);
  return b >= 0 && impl_->bodies[b]->inWorld;
}

std::vector<Ref<Collider>> PhysicsWorld::Touching(const Collider& collider) const {
  std::vector<Ref<Collider>> result;
  const int c = impl_->FindCollider(collider);
  if (c < 0) return result;
  for (const auto& [a, b] : impl_->touching)
    if (a == c || b == c) result.push_back(impl_->colliders[a == c ? b : a]->ref);
  return result;
}

}  // namespace engine
