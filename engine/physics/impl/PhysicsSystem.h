#pragma once
// The physics world of one World, on Bullet. Components register here while enabled; the Bullet
// objects are (re)built lazily before the next step or query, so that enabling order within a
// frame does not matter. Poses flow from transforms into the world before each step and from
// dynamic bodies back into transforms after it; contacts and triggers are diffed after each step
// and delivered from a list.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace engine::physics {

enum class Kind : std::uint8_t { Static, Kinematic, Dynamic };
class PhysicsSystem;

struct BodyProxy;
struct ColliderProxy;

// Stored as the user pointer of every Bullet collision object the system makes.
struct ObjectInfo {
  ColliderProxy* collider = nullptr;  // the single collider of this object, or null for a compound body
  BodyProxy* body = nullptr;          // the body this object moves with, or null when static
  Kind kind = Kind::Static;
  bool trigger = false;
  int layer = 0;
  // For an object of one collider: whether the collider is heard, as of the World's structure
  // version heardAt (read with the rest of this, while contacts are gathered).
  bool heard = false;
  std::uint64_t heardAt = 0;
};

struct ColliderProxy {
  PhysicsSystem* system = nullptr;
  Collider* owner = nullptr;
  CharacterController* controller = nullptr;  // when the collider is a character controller
  std::uint64_t order = 0;                    // registration order, for deterministic results
  bool built = false;
  bool dirty = true;
  // Cached inputs; a difference triggers an update.
  Collider::ShapeKey key{};
  Vec3 scale{1};
  std::uint64_t version = ~0ull;
  int layer = 0;
  bool trigger = false;
  bool isStatic = false;
  // The shape in world units.
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionShape> innerShape;  // the unscaled mesh shape behind a scaled one
  btTransform offset = btTransform::getIdentity();  // centre offset in the object's rotated frame
  // Either a solid part of a body (body set, object null) or an object of its own.
  BodyProxy* body = nullptr;
  int child = -1;
  btTransform local = btTransform::getIdentity();  // pose relative to the body, when attached
  std::unique_ptr<btCollisionObject> object;
  ObjectInfo info;
  // Whether any component can hear this collider's contacts, for the component counts seen, and
  // the step at which it began to.
  std::size_t heardCount = ~std::size_t(0);
  bool heard = false;
  std::uint64_t heardSince = 0;
  std::uint64_t heardStructure = 0;  // the World's structure version the answer was found at
  BodyProxy* heardBody = nullptr;
  std::size_t index = 0;      // place in the system's list
  std::size_t pairCount = 0;  // contact pairs of the last step it is in
};

struct BodyProxy {
  PhysicsSystem* system = nullptr;
  RigidBody* owner = nullptr;
  bool dirty = true;
  std::uint64_t order = 0;
  bool built = false;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  ObjectInfo info;
  std::vector<ColliderProxy*> parts;     // solid colliders, compound children in order
  std::vector<ColliderProxy*> triggers;  // trigger colliders riding on the body
  std::vector<ColliderProxy*> riders;    // every built collider that belongs to the body
  std::size_t index = 0;                 // place in the system's list
  std::uint64_t version = ~0ull;
  // Cached tunables.
  float mass = -1, drag = -1, angularDrag = -1;
  int constraints = -1;
  bool useGravity = true, kinematic = false;
  CollisionDetection detection = CollisionDetection::Discrete;
  // Pending kinematic targets.
  bool hasTargetPosition = false, hasTargetRotation = false;
  btVector3 targetPosition;
  btQuaternion targetRotation;
  btVector3 velocityBeforeStep{0, 0, 0};
  btVector3 savedVelocity{0, 0, 0}, savedAngularVelocity{0, 0, 0};  // across a rebuild
};

struct JointProxy {
  PhysicsSystem* system = nullptr;
  Joint* owner = nullptr;
  std::uint64_t order = 0;
  bool built = false;
  float params[16] = {};
  Object* connectedSeen = nullptr;
  BodyProxy* a = nullptr;
  BodyProxy* b = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
};

class PhysicsSystem : public Subsystem {
 public:
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;

  static PhysicsSystem* of(const World& world);
  static PhysicsSystem& current();

  void physicsStep(float dt) override;
  void afterPhysicsStep() override;

  // Registration, from the components' onEnable/onDisable.
  void add(Collider& c);
  void remove(Collider& c);
  void add(RigidBody& b);
  void remove(RigidBody& b);
  void add(Joint& j);
  void remove(Joint& j);
  void markStructureDirty() { structureDirty_ = true; }

  // Brings the Bullet world up to date with the components (structure, and poses when asked).
  void sync(bool poses);
  BodyProxy* bodyOf(const RigidBody& b);      // built, or null when not in the world
  ColliderProxy* colliderOf(const Collider& c);

  btDiscreteDynamicsWorld& bullet() { return *world_; }
  World& engineWorld() { return world_ref_; }

  // Layer matrix.
  std::uint32_t mask(int layer) const { return layerMasks_[layer & 31]; }
  void ignoreLayerCollision(int a, int b, bool ignore);

  // Resolves the collider behind a hit on `obj` (child index for compound bodies).
  static Collider* colliderAt(const btCollisionObject* obj, int childIndex);

  // Queries (implemented in Queries.cpp).
  bool raycast(const btVector3& from, const btVector3& to, RaycastHit* hit, std::vector<RaycastHit>* all,
               int layerMask, QueryTriggers triggers, const btCollisionObject* ignore = nullptr);
  bool sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, RaycastHit* hit,
             std::vector<RaycastHit>* all, int layerMask, QueryTriggers triggers);
  std::vector<Collider*> overlap(btCollisionShape& shape, const btTransform& pose, int layerMask,
                                 QueryTriggers triggers, bool firstOnly);

  // Character controller moves (implemented in CharacterMotor.cpp).
  int moveController(CharacterController& cc, const Vec3& motion);
  void placeController(ColliderProxy& p);

 private:
  void buildCollider(ColliderProxy& p);
  void unbuildCollider(ColliderProxy& p);
  void buildBody(BodyProxy& b);
  void unbuildBody(BodyProxy& b);
  void buildJoint(JointProxy& j);
  void unbuildJoint(JointProxy& j);
  void rebuildStructure();
  void makeShape(ColliderProxy& p, bool forDynamic);
  void applyBodyTunables(BodyProxy& b, bool force);
  void syncPoses();
  void placeOwnObject(ColliderProxy& p);
  void setOwnPose(ColliderProxy& p);
  void addObject(btCollisionObject& o, ObjectInfo& info);
  void writeBackBodies();
  void applySpringJoints(float dt);
  void gatherContacts();
  void deliver();
  void squeezeLists();
  BodyProxy* findBodyFor(const Collider& c) const;

  World& world_ref_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  // In registration order; a removed proxy leaves a null until the lists are squeezed (before the
  // next sync), so that removing many is linear.
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::size_t colliderHoles_ = 0, bodyHoles_ = 0;
  std::vector<std::unique_ptr<JointProxy>> joints_;
  // Bodies parents first, kept until the hierarchy or the bodies change.
  std::vector<BodyProxy*> writeOrder_;
  std::uint64_t writeOrderStructure_ = 0;
  bool writeOrderDirty_ = true;
  std::uint64_t steps_ = 0;
  std::uint64_t nextOrder_ = 1;
  bool structureDirty_ = false;
  std::uint32_t layerMasks_[32];

  // Contact pairs of the last step, keyed by collider order (lower first).
  struct Pair {
    std::uint64_t orderA = 0, orderB = 0;
    ColliderProxy* pa = nullptr;  // valid while the pair is listed: a removed collider takes its pairs out
    ColliderProxy* pb = nullptr;
    Ref<Collider> a, b;
    bool trigger = false;
    bool existed = false;              // a point of it was there at the step before
    std::vector<ContactPoint> points;  // on a, normals pointing from b toward a
    Vec3 relativeVelocity{0};          // of b relative to a
  };
  std::vector<Pair> pairs_, previousPairs_;
  // Contact points of the pairs being gathered, reused from step to step.
  struct RawPoint {
    std::uint64_t a, b;
    ColliderProxy* pa;
    ColliderProxy* pb;
    ContactPoint point;  // on a
    bool existed;        // the point was there at the step before
  };
  std::vector<RawPoint> raw_;
  struct Event {
    enum Type { Enter, Stay, Exit } type;
    Pair pair;
  };
  std::vector<Event> events_;
  bool delivering_ = false;
  friend struct ControllerSweep;
};

// Conversions.
inline btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat quat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine::physics
