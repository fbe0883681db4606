/*
 * Mirrors the scene's colliders, bodies and joints into a Bullet world, steps that world, and
 * carries the results back to transforms and callbacks. add() and remove() keep proxies and set
 * dirty flags; sync() turns those into Bullet objects through rebuildStructure(), colliders before
 * bodies before joints. physicsStep() syncs, applies spring forces, steps Bullet and writes poses
 * back; afterPhysicsStep() then gathers touching pairs, compares them with the previous step's and
 * delivers Enter, Stay and Exit. The transform version kept in a proxy tells a move made by the
 * game from one written by the system itself.
 */
#include "engine/physics/impl/PhysicsSystem.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"

namespace engine::physics {

namespace {

const SubsystemClass<PhysicsSystem> registration(30);

// Contacts count while the shapes are at most this far apart (metres); Bullet keeps manifold
// points a little beyond touching.
constexpr float kContactSlop = 0.01f;
// The cap is per collider pair, not per Bullet manifold. Points past it are left out of the
// reported contacts but still count towards whether the pair existed before.
constexpr int kMaxPointsPerPair = 8;

// The user pointer leads into the ObjectInfo held inside a proxy. Proxies live on the heap behind
// unique_ptr, so that address stays good when the proxy lists grow or are squeezed. Objects that
// this system did not tag give null.
ObjectInfo* infoOf(const btCollisionObject* o) { return static_cast<ObjectInfo*>(o->getUserPointer()); }

// Decides which pairs Bullet looks at: the layer matrix, never two parts of one body, and only
// pairs that can make a contact or a trigger event (a dynamic body on one side, or a trigger with
// something that moves).
class PairFilter : public btOverlapFilterCallback {
 public:
  // Keeps a reference rather than a copy of the layer matrix, so a changed mask applies to the
  // next pair Bullet asks about without installing the filter again.
  explicit PairFilter(const PhysicsSystem& s) : system_(s) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* a = infoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const auto* b = infoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;  // query helpers are never paired
    if (a->body && a->body == b->body) return false;
    if (!((system_.mask(a->layer) >> (b->layer & 31)) & 1u)) return false;
    if (a->kind == Kind::Dynamic || b->kind == Kind::Dynamic) return true;
    // Without a dynamic side a trigger is required: a kinematic solid against a static solid gives
    // no pair, while a kinematic body against a static trigger does. Two static objects are
    // refused even if one is a trigger.
    return (a->trigger || b->trigger) && (a->kind != Kind::Static || b->kind != Kind::Static);
  }

 private:
  const PhysicsSystem& system_;
};

// Live systems by world: queries find theirs without a search through the World's subsystems.
std::vector<std::pair<const World*, PhysicsSystem*>>& liveSystems() {
  // A function-local static exists from the first call on, whichever code makes that call.
  static std::vector<std::pair<const World*, PhysicsSystem*>> list;
  return list;
}

// Carries position and rotation only, since a btTransform here is meant to be rigid. Scale goes
// into the shapes instead, in makeShape().
btTransform poseOf(const Transform& t) { return btTransform(bt(t.rotation()), bt(t.position())); }

float maxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// A triangle mesh shape that owns its triangles.
struct MeshShape : btBvhTriangleMeshShape {
  // Bullet builds its tree over the triangles in this constructor, so they must have been added
  // beforehand. The base is initialised first and takes the raw pointer, and only then does the
  // member take ownership.
  explicit MeshShape(std::unique_ptr<btTriangleMesh> m) : btBvhTriangleMeshShape(m.get(), true), mesh(std::move(m)) {}
  std::unique_ptr<btTriangleMesh> mesh;
};

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_ref_(world) {
  // The world is put together from the parts made before it and keeps plain pointers to them, so
  // they must exist first and outlive it.
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(btVector3(0, -9.81f, 0));
  // Static objects only change when the system moves them, and then it refreshes their bounds.
  world_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<PairFilter>(*this);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // All bits set means that every layer meets every other until ignoreLayerCollision() clears a
  // bit.
  for (auto& m : layerMasks_) m = ~0u;
  liveSystems().emplace_back(&world, this);
}

PhysicsSystem::~PhysicsSystem() {
  auto& live = liveSystems();
  // Leaves the list first, so of() no longer finds this system while it is being taken apart.
  live.erase(std::remove_if(live.begin(), live.end(), [&](const auto& e) { return e.second == this; }), live.end());
  // Constraints refer to bodies, and bodies to the shapes of their colliders, so joints go first.
  // Clearing the owner's proxy_ lets a component that outlives the system see that it is no longer
  // registered.
  for (auto& j : joints_) {
    unbuildJoint(*j);
    j->owner->proxy_ = nullptr;
  }
  for (auto& c : colliders_) {
    if (!c) continue;
    unbuildCollider(*c);
    c->owner->proxy_ = nullptr;
  }
  for (auto& b : bodies_) {
    if (!b) continue;
    unbuildBody(*b);
    b->owner->proxy_ = nullptr;
  }
}

// Closes the gaps that remove() leaves behind. The stored index must follow, because remove()
// finds the slot through it: in [A, null, C], C moves from slot 2 to slot 1. It runs at the start
// of sync(), which is why the loops there can use the entries without a null check.
void PhysicsSystem::squeezeLists() {
  if (colliderHoles_ > 0) {
    std::erase(colliders_, nullptr);
    for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->index = i;
    colliderHoles_ = 0;
  }
  if (bodyHoles_ > 0) {
    std::erase(bodies_, nullptr);
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->index = i;
    bodyHoles_ = 0;
  }
}

PhysicsSystem* PhysicsSystem::of(const World& world) {
  for (const auto& [w, s] : liveSystems())
    if (w == &world) return s;
  return nullptr;
}

PhysicsSystem& PhysicsSystem::current() {
  const World* w = World::currentOrNull();
  if (!w) throw std::logic_error("no World is running");
  auto* s = of(*w);
  if (!s) throw std::logic_error("the World has no physics system");
  return *s;
}

void PhysicsSystem::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    log::warning("Physics::ignoreLayerCollision: layers are numbered 0 to 31");
    return;
  }
  // The matrix is kept symmetric, so comparing one row is enough to see whether the call changed
  // anything. Ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
  const std::uint32_t before = layerMasks_[a];
  if (ignore) {
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  } else {
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  }
  if (before == layerMasks_[a]) return;
  // Existing pairs were admitted under the old matrix: rebuild every object of the two layers.
  for (auto& c : colliders_)
    if (c && (c->layer == a || c->layer == b)) c->dirty = true;
  for (auto& bp : bodies_)
    if (bp && (bp->info.layer == a || bp->info.layer == b)) bp->dirty = true;
  structureDirty_ = true;
}

// ---------------------------------------------------------------- registration

void PhysicsSystem::add(Collider& c) {
  if (c.proxy_) return;
  auto p = std::make_unique<ColliderProxy>();
  p->system = this;
  p->owner = &c;
  p->controller = dynamic_cast<CharacterController*>(&c);
  // The number grows with each registration and is shared with bodies and joints. It decides the
  // order of a body's parts and which collider of a pair comes first, so results do not depend on
  // memory addresses.
  p->order = nextOrder_++;
  p->index = colliders_.size();
  c.proxy_ = p.get();
  colliders_.push_back(std::move(p));
  structureDirty_ = true;
}

void PhysicsSystem::remove(Collider& c) {
  ColliderProxy* p = c.proxy_;
  if (!p) return;
  // Must come before the proxy is freed, since the Bullet world and the body's lists still point
  // at the proxy or its shapes.
  unbuildCollider(*p);
  structureDirty_ = true;
  c.proxy_ = nullptr;
  // The collider's pairs end now: their exits go out from a list, after the current delivery if
  // one is running.
  std::vector<Pair> ended;
  // pairCount is the number of entries of previousPairs_ that mention this proxy, so a collider
  // that touches nothing skips the scan.
  if (p->pairCount > 0) {
    // remove_if keeps the order of what remains, and afterPhysicsStep() relies on previousPairs_
    // staying sorted.
    auto keep = std::remove_if(previousPairs_.begin(), previousPairs_.end(), [&](const Pair& pr) {
      if (pr.pa != p && pr.pb != p) return false;
      ended.push_back(pr);
      return true;
    });
    previousPairs_.erase(keep, previousPairs_.end());
    for (Pair& pr : ended) {
      --pr.pa->pairCount;
      --pr.pb->pairCount;
      // The proxy is about to be freed, so the queued events carry only the Ref handles, which are
      // what deliver() uses.
      pr.pa = pr.pb = nullptr;
    }
  }
  // Leaves a null slot instead of erasing, so the indices held by the other proxies stay right
  // until squeezeLists() runs.
  colliders_[p->index].reset();
  ++colliderHoles_;
  if (!ended.empty()) {
    // When a delivery is already running, its loop reaches the events appended here, so no second
    // one is started.
    const bool nested = delivering_;
    for (auto& pr : ended) events_.push_back({Event::Exit, std::move(pr)});
    if (!nested) deliver();
  }
}

void PhysicsSystem::add(RigidBody& b) {
  if (b.proxy_) return;
  auto p = std::make_unique<BodyProxy>();
  p->system = this;
  p->owner = &b;
  p->order = nextOrder_++;
  p->index = bodies_.size();
  b.proxy_ = p.get();
  bodies_.push_back(std::move(p));
  writeOrderDirty_ = true;
  // Colliders below may now belong to it.
  std::vector<const SceneObject*> below{&b.object()};
  while (!below.empty()) {
    const SceneObject* o = below.back();
    below.pop_back();
    for (const auto& comp : o->components())
      if (auto* c = detail::componentAs<Collider>(comp.get()); c && c->proxy_) c->proxy_->dirty = true;
    for (const auto& child : o->children()) below.push_back(child.get());
  }
  // Joints built while this body was out of the world held to the world instead: join it again.
  for (auto& j : joints_)
    if (j->owner->connectedBody.get() == &b || &j->owner->object() == &b.object()) j->built = false;
  structureDirty_ = true;
}

void PhysicsSystem::remove(RigidBody& b) {
  BodyProxy* p = b.proxy_;
  if (!p) return;
  for (auto& j : joints_)
    if (j->a == p || j->b == p) {
      unbuildJoint(*j);
      j->built = false;
    }
  // Every collider that rides on the body lets go of it (its solid parts and triggers, and a part
  // left out of the body's shape for want of triangles); each finds its new body when rebuilt.
  const std::vector<ColliderProxy*> riders = p->riders;
  for (ColliderProxy* c : riders) {
    unbuildCollider(*c);
    c->dirty = true;
  }
  p->parts.clear();
  p->triggers.clear();
  p->riders.clear();
  unbuildBody(*p);
  // Must be cleared before the next rebuild: findBodyFor() passes over bodies without a proxy, so
  // the former riders look further up the hierarchy or become static.
  b.proxy_ = nullptr;
  bodies_[p->index].reset();
  // Counts the null slot, so that squeezeLists() knows there is something to close.
  ++bodyHoles_;
  // writeOrder_ holds plain pointers to body proxies, so it has to be made again before
  // writeBackBodies() next walks it.
  writeOrderDirty_ = true;
  structureDirty_ = true;
}

void PhysicsSystem::add(Joint& j) {
  if (j.proxy_) return;
  auto p = std::make_unique<JointProxy>();
  p->system = this;
  p->owner = &j;
  p->order = nextOrder_++;
  j.proxy_ = p.get();
  joints_.push_back(std::move(p));
  structureDirty_ = true;
}

void PhysicsSystem::remove(Joint& j) {
  JointProxy* p = j.proxy_;
  if (!p) return;
  unbuildJoint(*p);
  j.proxy_ = nullptr;
  // Joints are erased at once rather than leaving a hole, so loops over joints_ need no null
  // check.
  auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& x) { return x.get() == p; });
  if (it != joints_.end()) joints_.erase(it);
}

// Gives the nearest registered body, starting at the collider's own object and going up through
// the parents. An unregistered RigidBody is passed over, and a character controller gets none even
// below one.
BodyProxy* PhysicsSystem::findBodyFor(const Collider& c) const {
  if (dynamic_cast<const CharacterController*>(&c)) return nullptr;
  for (const SceneObject* o = &c.object(); o; o = o->parent())
    for (const auto& comp : o->components())
      if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->proxy_) return rb->proxy_;
  return nullptr;
}

BodyProxy* PhysicsSystem::bodyOf(const RigidBody& b) {
  if (!b.proxy_) return nullptr;
  // Brings pending additions and removals into Bullet without reading poses, so a caller between
  // steps sees a body that was just added. The proxy is read again afterwards and is handed out
  // only if it is built.
  if (structureDirty_) sync(false);
  return b.proxy_ && b.proxy_->built ? b.proxy_ : nullptr;
}

ColliderProxy* PhysicsSystem::colliderOf(const Collider& c) {
  if (!c.proxy_) return nullptr;
  if (structureDirty_) sync(false);
  return c.proxy_;
}

// Tells which collider a Bullet hit belongs to. An object with a single collider answers directly,
// whatever the index. For a compound the child index picks the part, which works because
// buildBody() keeps parts and children in the same order; an index out of range, such as -1, falls
// back to the first part.
Collider* PhysicsSystem::colliderAt(const btCollisionObject* obj, int childIndex) {
  const ObjectInfo* info = infoOf(obj);
  if (!info) return nullptr;
  if (info->collider) return info->collider->owner;
  if (info->body && !info->body->parts.empty()) {
    const auto& parts = info->body->parts;
    const std::size_t i = childIndex >= 0 && static_cast<std::size_t>(childIndex) < parts.size() ? childIndex : 0;
    return parts[i]->owner;
  }
  return nullptr;
}

// ---------------------------------------------------------------- building

void PhysicsSystem::makeShape(ColliderProxy& p, bool forDynamic) {
  // The scaled mesh wrapper in shape refers to innerShape, so the wrapper is dropped first.
  p.shape.reset();
  p.innerShape.reset();
  const Transform& t = p.owner->object().transform();
  const Vec3 s = glm::abs(t.lossyScale());
  // Scale and key are kept so that sync() can tell later whether the shape is out of date.
  p.scale = t.lossyScale();
  p.key = p.owner->shapeKey();
  Vec3 center{0};
  if (auto* box = dynamic_cast<BoxCollider*>(p.owner)) {
    // The floor of 1e-4 keeps a flat or zero-sized box from becoming degenerate.
    const Vec3 h = glm::max(glm::abs(box->size) * s * 0.5f, Vec3(1e-4f));
    auto shape = std::make_unique<btBoxShape>(bt(h));
    // The margin is at most a fifth of the thinnest half extent: a half extent of 0.05 gives 0.01,
    // while 1.0 stays at Bullet's usual 0.04.
    shape->setMargin(std::min(0.04f, std::min(h.x, std::min(h.y, h.z)) * 0.2f));
    p.shape = std::move(shape);
    center = box->center;
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(p.owner)) {
    // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 under scale (1, 2,
    // 3) becomes 1.5.
    p.shape = std::make_unique<btSphereShape>(std::max(1e-4f, sphere->radius * std::max(s.x, std::max(s.y, s.z))));
    center = sphere->center;
  } else if (auto* cap = dynamic_cast<CapsuleCollider*>(p.owner)) {
    const int axis = static_cast<int>(cap->direction);
    const float along = s[axis];
    const float across = axis == 0 ? maxAbs(s.y, s.z) : axis == 1 ? maxAbs(s.x, s.z) : maxAbs(s.x, s.y);
    const float r = std::max(1e-4f, cap->radius * across);
    // Bullet's capsule height leaves out the two caps. Height 2 with radius 0.5 gives a middle
    // part of 1; height 1 or less with that radius gives 0, which is a sphere.
    const float cyl = std::max(0.0f, cap->height * along - 2 * r);
    if (axis == 0) p.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
    else if (axis == 1) p.shape = std::make_unique<btCapsuleShape>(r, cyl);
    else p.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
    center = cap->center;
  } else if (auto* cc = dynamic_cast<CharacterController*>(p.owner)) {
    const float r = std::max(1e-4f, cc->radius * maxAbs(s.x, s.z));
    const float cyl = std::max(0.0f, cc->height * s.y - 2 * r);
    p.shape = std::make_unique<btCapsuleShape>(r, cyl);
    center = cc->center;
  } else if (auto* mc = dynamic_cast<MeshCollider*>(p.owner)) {
    if (!mc->mesh || mc->mesh->indices.size() < 3) {
      log::warning("MeshCollider on \"" + p.owner->object().path() + "\" has no triangles");
      // Leaves shape null, and callers must check for that.
      return;
    }
    const Mesh& m = *mc->mesh;
    // Bullet's triangle mesh shapes are not made for moving dynamic bodies, so those get the
    // convex hull of the vertices even when the collider does not ask for it.
    if (mc->convex || forDynamic) {
      auto hull = std::make_unique<btConvexHullShape>();
      // false puts off the bounds update, which recalcLocalAabb() then does once for the whole
      // hull instead of once a point.
      for (const Vec3& v : m.positions) hull->addPoint(bt(v), false);
      hull->recalcLocalAabb();
      hull->setLocalScaling(bt(s));
      p.shape = std::move(hull);
    } else {
      auto tri = std::make_unique<btTriangleMesh>(true, false);
      // Indices left over after the last full triangle are ignored: 7 indices give two triangles.
      for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        tri->addTriangle(bt(m.positions[m.indices[i]]), bt(m.positions[m.indices[i + 1]]),
                         bt(m.positions[m.indices[i + 2]]), false);
      auto bvh = std::make_unique<MeshShape>(std::move(tri));
      if (s == Vec3(1)) {
        p.shape = std::move(bvh);
      } else {
        p.shape = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), bt(s));
        // The wrapper only refers to the unscaled mesh, so innerShape has to keep that mesh alive.
        p.innerShape = std::move(bvh);
      }
    }
  }
  // Uses the signed scale, whereas the sizes above use its absolute value. With center.x = 1 and
  // scale.x = -2 the shape sits at -2 but still has a positive extent.
  p.offset = btTransform(btQuaternion::getIdentity(), bt(center * p.scale));
}

// For collision-only objects; rigid bodies join through addRigidBody() in buildBody(). info is not
// copied, so it must live as long as the object is in the world.
void PhysicsSystem::addObject(btCollisionObject& o, ObjectInfo& info) {
  o.setUserPointer(&info);
  // Groups and masks are unused: the pair filter decides.
  world_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsSystem::placeOwnObject(ColliderProxy& p) {
  if (!p.object) return;
  setOwnPose(p);
  // Bullet was told not to refresh the bounds of inactive objects by itself, so without this the
  // broadphase would go on looking for the object at its old place.
  world_->updateSingleAabb(p.object.get());
}

// Works out where a collider's own object belongs; p.object must exist. A rider follows the body's
// pose in Bullet, which may be ahead of the transform. A controller takes its own position_ and
// stays upright, with only its centre offset turned by the object. Anything else follows its
// transform.
void PhysicsSystem::setOwnPose(ColliderProxy& p) {
  btTransform pose;
  if (p.body && p.body->body) {
    pose = p.body->body->getWorldTransform() * p.local;
  } else if (p.controller) {
    const Transform& t = p.owner->object().transform();
    pose = btTransform(btQuaternion::getIdentity(), bt(p.controller->position_ + t.rotation() * (p.controller->center * p.scale)));
  } else {
    pose = poseOf(p.owner->object().transform()) * p.offset;
  }
  p.object->setWorldTransform(pose);
  p.object->setInterpolationWorldTransform(pose);
}

void PhysicsSystem::buildCollider(ColliderProxy& p) {
  SceneObject& o = p.owner->object();
  p.layer = o.layer();
  // A character controller remains solid even if isTrigger is set on it.
  p.trigger = p.owner->isTrigger && !p.controller;
  p.isStatic = o.isStatic();
  p.version = o.transform().version();
  p.body = findBodyFor(*p.owner);
  // The riders list is what buildBody() picks its solid parts from, and what remove(RigidBody&)
  // lets go of.
  if (p.body) p.body->riders.push_back(&p);
  p.dirty = false;
  p.built = true;
  if (p.body && !p.trigger) {
    // A solid part: the body's compound holds it.
    p.body->dirty = true;
    // No object of its own is made. buildBody() recognises a solid part by exactly this state:
    // built, not a trigger, and without an object.
    return;
  }
  makeShape(p, false);
  if (!p.shape) return;
  p.object = std::make_unique<btCollisionObject>();
  p.object->setCollisionShape(p.shape.get());
  p.info = ObjectInfo{&p, p.body, Kind::Static, p.trigger, p.layer};
  int flags = 0;
  if (p.controller) {
    p.info.kind = Kind::Kinematic;
    flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    p.object->setActivationState(DISABLE_DEACTIVATION);
  } else if (p.body) {
    // The kind follows the body although the Bullet flag below says kinematic. PairFilter reads
    // the kind, so a trigger on a dynamic body also meets static solids.
    p.info.kind = p.body->kinematic ? Kind::Kinematic : Kind::Dynamic;
    // No contact response still lets Bullet find the contact points, which trigger events need,
    // but the solver does not push on them.
    flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p.object->setActivationState(DISABLE_DEACTIVATION);
    if (p.body->body) {
      const btTransform body = p.body->body->getWorldTransform();
      // The pose relative to the body. setOwnPose() multiplies it back onto the body's pose
      // whenever the body moves.
      p.local = body.inverse() * (poseOf(o.transform()) * p.offset);
    }
    p.body->triggers.push_back(&p);
  } else {
    flags = btCollisionObject::CF_STATIC_OBJECT;
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Static objects never wake anything by themselves; sleeping bodies keep their contacts.
    p.object->setActivationState(ISLAND_SLEEPING);
  }
  p.object->setCollisionFlags(flags);
  // Placed before it joins, so that the broadphase files it where it is rather than at the origin.
  setOwnPose(p);
  addObject(*p.object, p.info);
}

// Undoes buildCollider() and can be called on a collider that is not built. The dirty flag is left
// alone, so a caller that wants the collider back has to set it.
void PhysicsSystem::unbuildCollider(ColliderProxy& p) {
  if (p.object) {
    world_->removeCollisionObject(p.object.get());
    p.object.reset();
  }
  if (p.body) {
    auto& riders = p.body->riders;
    riders.erase(std::remove(riders.begin(), riders.end(), &p), riders.end());
    auto& tr = p.body->triggers;
    tr.erase(std::remove(tr.begin(), tr.end(), &p), tr.end());
    auto& parts = p.body->parts;
    if (auto it = std::find(parts.begin(), parts.end(), &p); it != parts.end()) {
      // The body's shape refers to this part: take the body out until it is rebuilt.
      parts.erase(it);
      unbuildBody(*p.body);
      p.body->dirty = true;
      structureDirty_ = true;
    }
  }
  // Freed only now, after the object or body that used the shapes has left the world.
  p.shape.reset();
  p.innerShape.reset();
  p.body = nullptr;
  p.child = -1;
  p.built = false;
}

// Copies the RigidBody's settings to Bullet where they differ from the values last applied.
// buildBody() passes force, since a new btRigidBody knows none of them; sync() passes false before
// each step, so fields written directly by the game take effect there.
void PhysicsSystem::applyBodyTunables(BodyProxy& b, bool force) {
  RigidBody& rb = *b.owner;
  btRigidBody* body = b.body.get();
  if (!body) return;
  if (force || rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    // Drag is a rate (dv/dt = -drag * v). Bullet scales velocity by (1 - damping)^dt each step, so
    // the damping that matches is the fraction lost per second: 1 - e^-drag.
    auto damping = [](float rate) { return std::clamp(1.0f - std::exp(-std::max(rate, 0.0f)), 0.0f, 1.0f); };
    body->setDamping(damping(rb.drag), damping(rb.angularDrag));
  }
  if (force || rb.useGravity != b.useGravity) {
    b.useGravity = rb.useGravity;
    if (rb.useGravity) {
      body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body->setGravity(world_->getGravity());
    } else {
      body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body->setGravity(btVector3(0, 0, 0));
    }
    // A sleeping body would otherwise not notice that gravity was switched.
    body->activate(true);
  }
  if (force || rb.constraints != b.constraints) {
    b.constraints = rb.constraints;
    const int c = rb.constraints;
    // A factor of 0 cancels what forces and impulses do along that axis, so a frozen axis gets 0
    // and a free one 1.
    body->setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
    body->setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
    body->activate(true);
  }
  if (force || rb.collisionDetection != b.detection) {
    b.detection = rb.collisionDetection;
    if (rb.collisionDetection == CollisionDetection::Continuous) {
      btVector3 c;
      btScalar r;
      body->getCollisionShape()->getBoundingSphere(c, r);
      // A bounding radius of 1 gives a threshold of 0.5 and a swept sphere of 0.4: a body that
      // moves more than 0.5 in one step is swept, so it does not jump through thin things. A
      // threshold of 0 turns this off.
      body->setCcdMotionThreshold(r * 0.5f);
      body->setCcdSweptSphereRadius(r * 0.4f);
    } else {
      body->setCcdMotionThreshold(0);
      body->setCcdSweptSphereRadius(0);
    }
  }
  if (force || rb.mass != b.mass) {
    b.mass = rb.mass;
    // A kinematic body keeps zero mass in Bullet. Its mass is still noted, and turning isKinematic
    // off rebuilds the body with that mass.
    if (!b.kinematic) {
      const float m = std::max(rb.mass, 1e-4f);
      btVector3 inertia(0, 0, 0);
      // Bullet's empty shape cannot compute an inertia. It stays zero, which Bullet takes as a
      // body that torques do not turn.
      if (body->getCollisionShape()->getShapeType() != EMPTY_SHAPE_PROXYTYPE)
        body->getCollisionShape()->calculateLocalInertia(m, inertia);
      body->setMassProps(m, inertia);
      body->updateInertiaTensor();
    }
  }
}

// Makes the Bullet body from the colliders riding on it, so those must have been built first.
// Rebuilding keeps the motion: unbuildBody() saves the velocities, and they are set again on the
// new body.
void PhysicsSystem::buildBody(BodyProxy& b) {
  RigidBody& rb = *b.owner;
  SceneObject& o = rb.object();
  unbuildBody(b);
  b.dirty = false;
  b.built = true;
  b.kinematic = rb.isKinematic;
  b.version = o.transform().version();
  const btTransform pose = poseOf(o.transform());
  // Solid parts, in registration order.
  b.parts.clear();
  for (ColliderProxy* c : b.riders)
    if (c->built && !c->trigger && !c->object) b.parts.push_back(c);
  // riders is in the order of the latest rebuilds, so sorting keeps the child order the same
  // however often a part was rebuilt.
  std::sort(b.parts.begin(), b.parts.end(), [](const ColliderProxy* x, const ColliderProxy* y) { return x->order < y->order; });
  btCollisionShape* shape = nullptr;
  const bool single = b.parts.size() == 1 && &b.parts[0]->owner->object() == &o;
  for (ColliderProxy* c : b.parts) makeShape(*c, !b.kinematic);
  // A lone collider on the body's own object can serve without a compound, but only when its
  // centre is at the origin, because Bullet places a body's shape exactly at the body's pose.
  if (single && b.parts[0]->shape && b.parts[0]->offset.getOrigin().isZero()) {
    shape = b.parts[0]->shape.get();
    b.parts[0]->child = 0;
    b.parts[0]->local = btTransform::getIdentity();
  } else if (!b.parts.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    // Parts without a shape are dropped from the list, so that part i stays child i; colliderAt()
    // depends on that.
    std::vector<ColliderProxy*> kept;
    for (ColliderProxy* c : b.parts) {
      if (!c->shape) continue;
      // Relative to the body object's pose, which is also Bullet's centre of mass: colliders
      // placed off to one side do not shift it.
      c->local = pose.inverse() * (poseOf(c->owner->object().transform()) * c->offset);
      c->child = b.compound->getNumChildShapes();
      b.compound->addChildShape(c->local, c->shape.get());
      kept.push_back(c);
    }
    b.parts = kept;
    shape = b.compound.get();
  }
  if (!shape) {
    b.empty = std::make_unique<btEmptyShape>();
    shape = b.empty.get();
  }
  // Notes that the parts' present poses are already in the shape, so the next sync() does not take
  // them for moved.
  for (ColliderProxy* c : b.parts) c->version = c->owner->object().transform().version();
  const float mass = b.kinematic ? 0.0f : std::max(rb.mass, 1e-4f);
  // The null is the motion state: Bullet does not report poses by itself, and writeBackBodies()
  // reads them after the step.
  btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, shape);
  ci.m_startWorldTransform = pose;
  b.body = std::make_unique<btRigidBody>(ci);
  // With exactly one part the collider is stored directly, so that contacts on this body need no
  // child lookup.
  b.info = ObjectInfo{b.parts.size() == 1 ? b.parts[0] : nullptr, &b, b.kinematic ? Kind::Kinematic : Kind::Dynamic,
                      false, o.layer()};
  if (b.kinematic) {
    b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.body->setActivationState(DISABLE_DEACTIVATION);
  } else {
    b.body->setLinearVelocity(b.savedVelocity);
    b.body->setAngularVelocity(b.savedAngularVelocity);
  }
  b.body->setUserPointer(&b.info);
  world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // After addRigidBody(), because that call gives the body the world's gravity and would override
  // useGravity being off.
  applyBodyTunables(b, true);
  // Triggers riding on the body keep their kind in step with it.
  for (ColliderProxy* t : b.triggers) {
    t->info.kind = b.info.kind;
    t->local = pose.inverse() * (poseOf(t->owner->object().transform()) * t->offset);
    placeOwnObject(*t);
  }
}

// Takes the body out of Bullet but keeps the proxy with its riders, so buildBody() can make it
// again. Calling it on a body that is already out does no harm.
void PhysicsSystem::unbuildBody(BodyProxy& b) {
  // A constraint refers to its btRigidBody objects, so it must leave before either of them is
  // freed. rebuildStructure() then makes it again, because unbuildJoint() clears built.
  for (auto& j : joints_)
    if ((j->a == &b || j->b == &b) && j->constraint) unbuildJoint(*j);
  if (b.body) {
    // buildBody() restores these for a dynamic body, so a change of shape or layer does not stop
    // it in flight.
    b.savedVelocity = b.body->getLinearVelocity();
    b.savedAngularVelocity = b.body->getAngularVelocity();
    world_->removeRigidBody(b.body.get());
    b.body.reset();
  }
  b.compound.reset();
  b.empty.reset();
  b.built = false;
}

// Makes the Bullet constraint for a joint from the poses the bodies have now; that pose becomes
// the joint's rest position. Without a connected body the joint holds to the world.
void PhysicsSystem::buildJoint(JointProxy& j) {
  unbuildJoint(j);
  Joint& joint = *j.owner;
  j.built = true;
  joint.describe(j.params);
  j.connectedSeen = joint.connectedBody.get();
  auto* own = joint.object().getComponent<RigidBody>();
  j.a = own ? bodyOf(*own) : nullptr;
  j.b = joint.connectedBody ? bodyOf(*joint.connectedBody) : nullptr;
  if (!j.a) {
    log::warning("joint on \"" + joint.object().path() + "\" needs an enabled RigidBody on its object");
    return;
  }
  const btTransform poseA = j.a->body->getWorldTransform();
  const btVector3 anchorWorld = poseA * bt(joint.anchor);
  // The connected anchor is in the other body's space, or in world space when there is none. An
  // anchor at world (2, 0, 0) with an unrotated body at (5, 0, 0) gives (-3, 0, 0).
  if (joint.autoConfigureConnectedAnchor)
    joint.connectedAnchor = vec(j.b ? j.b->body->getWorldTransform().inverse() * anchorWorld : anchorWorld);
  if (dynamic_cast<SpringJoint*>(&joint)) return;  // forces applied by applySpringJoints
  btRigidBody& ra = *j.a->body;
  // Bullet constraints need two bodies, so its shared fixed body stands in for the world. poseB is
  // then the identity, which makes the second frame a world frame.
  btRigidBody& rbB = j.b ? *j.b->body : btTypedConstraint::getFixedBody();
  const btTransform poseB = j.b ? j.b->body->getWorldTransform() : btTransform::getIdentity();
  auto frameWith = [&](const Vec3& axis, const Vec3& secondary) {
    // A frame at the anchor whose X axis is `axis` and whose Y axis leans toward `secondary`.
    btVector3 x = bt(axis);
    if (x.length2() < 1e-12f) x = btVector3(1, 0, 0);
    x.normalize();
    btVector3 y = bt(secondary);
    y -= x * x.dot(y);
    // The secondary direction was parallel to the axis or zero, so nothing of it is left. Any
    // perpendicular will do, and btPlaneSpace1 supplies one.
    if (y.length2() < 1e-8f) {
      btVector3 z;
      btPlaneSpace1(x, y, z);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    // The constructor takes rows, so the three axes are spread out to become the columns.
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    return btTransform(basis, bt(joint.anchor));
  };
  if (dynamic_cast<FixedJoint*>(&joint)) {
    const btTransform fa(btQuaternion::getIdentity(), bt(joint.anchor));
    // The same world frame seen from the other body. Both frames coincide at the start, so the
    // joint does not pull when it is made.
    const btTransform fb = poseB.inverse() * poseA * fa;
    j.constraint = std::make_unique<btFixedConstraint>(ra, rbB, fa, fb);
  } else if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
    const btTransform fa = frameWith(hinge->axis, Vec3(0, 1, 0));
    // Hinge frames turn about their Z axis: turn the frame so that its Z is `axis` (+X), which makes
    // the hinge angle, and its limits, positive for a turn about `axis`.
    const btTransform swap(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    const btTransform ha = fa * swap;
    const btTransform hb = poseB.inverse() * poseA * ha;
    auto c = std::make_unique<btHingeConstraint>(ra, rbB, ha, hb);
    if (hinge->useLimits) c->setLimit(hinge->minAngle * math::kDegToRad, hinge->maxAngle * math::kDegToRad);
    j.constraint = std::move(c);
  } else if (auto* cj = dynamic_cast<CharacterJoint*>(&joint)) {
    // Bullet's twist span is symmetric about the frames' alignment: turn the connected frame about
    // the twist axis by the middle of the range, so that the span covers [low, high] from the pose
    // at build time. Turning that frame about its own twist axis leaves the swing cone as it is.
    const float mid = 0.5f * (cj->lowTwistLimit + cj->highTwistLimit);
    const float span = 0.5f * std::fabs(cj->highTwistLimit - cj->lowTwistLimit);
    const btTransform fa = frameWith(cj->axis, cj->swingAxis);
    const btTransform fb =
        poseB.inverse() * poseA * fa * btTransform(btQuaternion(btVector3(1, 0, 0), mid * math::kDegToRad));
    auto c = std::make_unique<btConeTwistConstraint>(ra, rbB, fa, fb);
    // Bullet takes the swing about the frame's Z first and the one about Y second. frameWith()
    // leans Y toward swingAxis, so swing1Limit bounds the turn about that axis.
    c->setLimit(cj->swing2Limit * math::kDegToRad, cj->swing1Limit * math::kDegToRad, span * math::kDegToRad);
    j.constraint = std::move(c);
  }
  // Bullet's flag means "disable collision between the two", hence the negation.
  if (j.constraint) world_->addConstraint(j.constraint.get(), !joint.enableCollision);
}

void PhysicsSystem::unbuildJoint(JointProxy& j) {
  if (j.constraint) {
    world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  j.built = false;
}

void PhysicsSystem::rebuildStructure() {
  structureDirty_ = false;
  // Colliders first: each finds its body; solid parts mark their body for a rebuild.
  for (auto& c : colliders_) {
    if (!c || !c->dirty) continue;
    if (c->built) unbuildCollider(*c);
    buildCollider(*c);
  }
  for (auto& b : bodies_) {
    if (!b) continue;
    // A body taken out by unbuildCollider() or not made yet is caught here, even if nothing else
    // marked it.
    if (!b->built) b->dirty = true;
    if (b->dirty) buildBody(*b);
  }
  for (auto& j : joints_) {
    float params[16];
    j->owner->describe(params);
    const bool changed = !std::equal(params, params + 16, j->params) || j->connectedSeen != j->owner->connectedBody.get();
    // Other joints without a constraint are tried again on each rebuild, for instance when their
    // RigidBody has since been enabled. A spring joint has none by design, so a missing constraint
    // is no reason to rebuild it.
    if (!j->built || changed || (!j->constraint && !dynamic_cast<SpringJoint*>(j->owner))) buildJoint(*j);
  }
  structureDirty_ = false;
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::sync(bool poses) {
  squeezeLists();
  if (poses) {
    // Changes the game made since the last step.
    for (auto& cp : colliders_) {
      ColliderProxy& p = *cp;
      if (p.dirty || !p.built) {
        structureDirty_ = true;
        continue;
      }
      const SceneObject& o = p.owner->object();
      const bool trigger = p.owner->isTrigger && !p.controller;
      if (o.layer() != p.layer || trigger != p.trigger) {
        p.dirty = true;
        structureDirty_ = true;
        continue;
      }
      const std::uint64_t v = o.transform().version();
      const bool moved = v != p.version;
      const bool reshaped = p.owner->shapeKey() != p.key || (moved && o.transform().lossyScale() != p.scale);
      // Moving an object to another parent can put the collider under a different body, or under
      // none. That changes what kind of object it is, so it is rebuilt rather than just placed
      // again.
      if (moved && findBodyFor(*p.owner) != p.body) {
        p.dirty = true;
        structureDirty_ = true;
        continue;
      }
      if (reshaped) {
        if (p.object) {
          // Same kind of object, new shape: swap it and let Bullet recompute its manifolds.
          makeShape(p, false);
          if (!p.shape) {
            p.dirty = true;
            structureDirty_ = true;
            continue;
          }
          p.object->setCollisionShape(p.shape.get());
          // The cached pairs hold contact points and algorithms made for the old shape, so they
          // are thrown away.
          world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(p.object->getBroadphaseHandle(),
                                                                                  dispatcher_.get());
          if (p.body && p.body->body)
            p.local = p.body->body->getWorldTransform().inverse() * (poseOf(o.transform()) * p.offset);
          placeOwnObject(p);
        } else if (p.body) {
          // The part's shape is built into the body, and the body's inertia depends on it, so the
          // whole body is made again.
          p.body->dirty = true;
          structureDirty_ = true;
        }
      } else if (moved && !p.controller) {
        if (p.body && p.body->body) {
          if (&o != &p.body->owner->object()) {
            const btTransform local =
                p.body->body->getWorldTransform().inverse() * (poseOf(o.transform()) * p.offset);
            if (p.object) {
              // A trigger riding on the body, moved on its own: the body may stand still.
              p.local = local;
              placeOwnObject(p);
            } else if (p.body->compound && p.child >= 0 && !(local == p.local)) {
              p.local = local;
              p.body->compound->updateChildTransform(p.child, local);
              world_->updateSingleAabb(p.body->body.get());
            }
          }
        } else if (p.object) {
          placeOwnObject(p);
        }
      }
      p.version = v;
    }
    for (auto& bp : bodies_) {
      BodyProxy& b = *bp;
      if (!b.built || b.dirty) {
        structureDirty_ = true;
        continue;
      }
      // The kind and layer are what the pair filter reads and what decides the body's mass and
      // flags, so a change needs a fresh body, not just new settings.
      if (b.owner->isKinematic != b.kinematic || b.owner->object().layer() != b.info.layer) {
        b.dirty = true;
        structureDirty_ = true;
      }
    }
  }
  // Skipped when a rebuild is due anyway, because rebuildStructure() makes the same comparison for
  // every joint.
  if (poses && !structureDirty_) {
    // Joint fields and connected bodies written directly (not through setConnectedBody).
    for (auto& jp : joints_) {
      float params[16];
      jp->owner->describe(params);
      if (!std::equal(params, params + 16, jp->params) || jp->connectedSeen != jp->owner->connectedBody.get()) {
        structureDirty_ = true;
        break;
      }
    }
  }
  if (structureDirty_) rebuildStructure();
  if (!poses) return;
  for (auto& bp : bodies_) {
    BodyProxy& b = *bp;
    if (!b.body) continue;
    applyBodyTunables(b, false);
    const Transform& t = b.owner->object().transform();
    // writeBackBodies() stores the version it produced, so a difference means that something else
    // moved the object, and its pose overrides Bullet's.
    if (t.version() != b.version) {
      const btTransform pose = poseOf(t);
      b.body->setWorldTransform(pose);
      // A dynamic body is teleported: the interpolation pose moves too, so the jump is not seen as
      // motion. For a kinematic body it stays behind on purpose of the step: Bullet derives the
      // velocity from the gap, so 0.02 m in a 0.02 s step counts as 1 m/s and pushes what it
      // meets.
      if (!b.kinematic) {
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
      }
      b.version = t.version();
      for (ColliderProxy* c : b.parts) c->version = c->owner->object().transform().version();
      for (ColliderProxy* c : b.triggers) placeOwnObject(*c);
      world_->updateSingleAabb(b.body.get());
    }
    // Applied after the transform's pose, so a target wins over it. The part without a target,
    // position or rotation, keeps its present value. writeBackBodies() clears the targets after
    // the step.
    if (b.hasTargetPosition || b.hasTargetRotation) {
      btTransform pose = b.body->getWorldTransform();
      if (b.hasTargetPosition) pose.setOrigin(b.targetPosition);
      if (b.hasTargetRotation) pose.setRotation(b.targetRotation);
      b.body->setWorldTransform(pose);
      if (!b.kinematic) {
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
      }
    }
  }
  for (auto& cp : colliders_)
    if (cp && cp->controller && cp->controller->enabled()) cp->controller->enforcePosition();
}

// Applies spring forces by hand, so it has to run after sync() has settled the poses and before
// the step that uses the forces.
void PhysicsSystem::applySpringJoints(float dt) {
  (void)dt;
  for (auto& jp : joints_) {
    auto* spring = dynamic_cast<SpringJoint*>(jp->owner);
    if (!spring || !jp->a || !jp->a->body) continue;
    btRigidBody& a = *jp->a->body;
    btRigidBody* b = jp->b ? jp->b->body.get() : nullptr;
    const btVector3 pa = a.getWorldTransform() * bt(spring->anchor);
    const btVector3 pb = b ? b->getWorldTransform() * bt(spring->connectedAnchor) : bt(spring->connectedAnchor);
    btVector3 d = pb - pa;
    const float dist = d.length();
    float excess = 0;
    // The tolerance only decides when the spring starts to act; the excess is measured from the
    // limit itself. With maxDistance 2 and tolerance 0.1, a distance of 2.05 gives no force, and 3
    // gives an excess of 1.
    if (dist > spring->maxDistance + spring->tolerance) excess = dist - spring->maxDistance;
    else if (dist < spring->minDistance - spring->tolerance) excess = dist - spring->minDistance;
    // At almost zero distance there is no direction to push in, and the division below would blow
    // up.
    if (excess == 0 || dist < 1e-6f) continue;
    d /= dist;
    const btVector3 va = a.getVelocityInLocalPoint(pa - a.getCenterOfMassPosition());
    const btVector3 vb = b ? b->getVelocityInLocalPoint(pb - b->getCenterOfMassPosition()) : btVector3(0, 0, 0);
    const float approach = (va - vb).dot(d);  // positive when a moves toward b
    // Positive pulls the two together and negative pushes them apart. With excess 1, spring 10,
    // damper 2 and an approach speed of 3, the force is 10 - 6 = 4.
    const float f = spring->spring * excess - spring->damper * approach;
    if (!a.isStaticOrKinematicObject()) {
      a.activate(true);
      a.applyForce(d * f, pa - a.getCenterOfMassPosition());
    }
    if (b && !b->isStaticOrKinematicObject()) {
      b->activate(true);
      b->applyForce(-d * f, pb - b->getCenterOfMassPosition());
    }
  }
}

void PhysicsSystem::physicsStep(float dt) {
  sync(true);
  applySpringJoints(dt);
  for (auto& b : bodies_)
    if (b && b->body) b->velocityBeforeStep = b->body->getLinearVelocity();
  ++steps_;
  // Exactly one internal step of the fixed step: no interpolation, no substeps.
  world_->stepSimulation(dt, 0, dt);
  writeBackBodies();
}

void PhysicsSystem::writeBackBodies() {
  // Parents first: writing a body's pose carries the transforms below it along, so a body lower in
  // the same hierarchy is written after it. A dynamic body whose transform was carried this way
  // (sync() matched the versions before the step) is put back where the world has it, asleep or not.
  if (writeOrderDirty_ || writeOrderStructure_ != world_ref_.structureVersion()) {
    std::vector<std::pair<int, BodyProxy*>> byDepth;
    for (auto& bp : bodies_) {
      if (!bp) continue;
      int depth = 0;
      for (const SceneObject* o = bp->owner->object().parent(); o; o = o->parent()) ++depth;
      byDepth.emplace_back(depth, bp.get());
    }
    // Stable, so bodies at the same depth keep the order of bodies_.
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    writeOrder_.clear();
    for (const auto& [depth, bp] : byDepth) writeOrder_.push_back(bp);
    writeOrderDirty_ = false;
    writeOrderStructure_ = world_ref_.structureVersion();
  }
  for (BodyProxy* bp : writeOrder_) {
    BodyProxy& b = *bp;
    if (!b.body) continue;
    Transform& t = b.owner->object().transform();
    // A kinematic body follows its transform, so there is nothing to write back unless a move
    // target was applied in this step.
    const bool moved = b.kinematic ? (b.hasTargetPosition || b.hasTargetRotation)
                                   : (b.body->isActive() || t.version() != b.version);
    b.hasTargetPosition = b.hasTargetRotation = false;
    if (!moved) continue;
    const btTransform& pose = b.body->getWorldTransform();
    t.setPositionAndRotation(vec(pose.getOrigin()), quat(pose.getRotation()));
    // Marks the new pose as the system's own, so that the next sync() does not push it back as a
    // move by the game.
    b.version = t.version();
    for (ColliderProxy* c : b.parts) c->version = c->owner->object().transform().version();
    for (ColliderProxy* c : b.triggers) {
      placeOwnObject(*c);
      c->version = c->owner->object().transform().version();
    }
  }
}

// ---------------------------------------------------------------- contacts and triggers

namespace {

// Whether anything on the collider's object (or its body's object) can hear about its contacts:
// the physics components themselves never do. Pairs nobody hears are not gathered; a listener added
// later to a touching pair hears Stay, not Enter (see heardSince).
bool heard(ColliderProxy& p, std::uint64_t step) {
  // Nothing was added, removed or moved in the scene since the last answer, and the collider rides
  // on the same body: it holds.
  const std::uint64_t structure = p.system->engineWorld().structureVersion();
  if (structure == p.heardStructure && p.body == p.heardBody) return p.heard;
  p.heardStructure = structure;
  p.heardBody = p.body;
  const SceneObject* own = &p.owner->object();
  const SceneObject* bodyObject = p.body ? &p.body->owner->object() : nullptr;
  // The answer holds until a component is added to or removed from either object.
  const std::size_t count = own->components().size() + (bodyObject ? 1000 * bodyObject->components().size() : 0);
  if (count == p.heardCount) return p.heard;
  const bool known = p.heardCount != ~std::size_t(0);
  const bool before = p.heard;
  p.heardCount = count;
  p.heard = false;
  for (const SceneObject* o : {own, bodyObject}) {
    if (!o) continue;
    for (const auto& comp : o->components())
      if (!detail::componentAs<const Collider>(comp.get()) && !detail::componentAs<const RigidBody>(comp.get()) &&
          !detail::componentAs<const Joint>(comp.get()))
        p.heard = true;
  }
  // Set only when an earlier answer was no. On the first look there is no earlier answer, so a new
  // collider's first contact still starts with Enter.
  if (known && p.heard && !before) p.heardSince = step;
  return p.heard;
}

bool heard(const Collider* c, std::uint64_t step) { return c && c->proxy() && heard(*c->proxy(), step); }

}  // namespace

void PhysicsSystem::gatherContacts() {
  pairs_.clear();
  raw_.clear();
  const std::uint64_t structure = world_ref_.structureVersion();
  auto objectHeard = [&](ObjectInfo& info) {
    // One answer per object and scene structure, so an object with many manifolds is looked up
    // once.
    if (info.heardAt != structure) {
      info.heard = heard(*info.collider, steps_);
      info.heardAt = structure;
    }
    return info.heard;
  };
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Objects of one collider each: the pair is known before looking at the points, and a pair
    // that no one hears is passed over whole.
    ObjectInfo* i0 = infoOf(o0);
    ObjectInfo* i1 = infoOf(o1);
    if (i0 && i1 && i0->collider && i1->collider && !objectHeard(*i0) && !objectHeard(*i1)) continue;
    for (int k = 0; k < count; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      // Penetrating points have a negative distance and pass; a point 0.02 m apart is only a near
      // miss and is left out.
      if (pt.getDistance() > kContactSlop) continue;
      Collider* c0 = colliderAt(o0, pt.m_index0);
      Collider* c1 = colliderAt(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1 || !c0->proxy_ || !c1->proxy_) continue;
      if (!heard(*c0->proxy_, steps_) && !heard(*c1->proxy_, steps_)) continue;
      // Bullet may list the two bodies in either order. Putting the earlier registered collider
      // first gives a pair the same key in each step, without which the comparison in
      // afterPhysicsStep() would not match them.
      const bool first = c0->proxy_->order < c1->proxy_->order;
      RawPoint r;
      r.pa = first ? c0->proxy_ : c1->proxy_;
      r.pb = first ? c1->proxy_ : c0->proxy_;
      r.a = r.pa->order;
      r.b = r.pb->order;
      r.point.point = vec(first ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
      // Bullet's normal points from body 1 toward body 0.
      r.point.normal = vec(first ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB);
      r.point.separation = pt.getDistance();
      r.point.thisCollider = r.pa->owner;
      r.point.otherCollider = r.pb->owner;
      // A point carried over from an earlier step has a lifetime above zero.
      r.existed = pt.getLifeTime() > 0;
      raw_.push_back(r);
    }
  }
  if (raw_.empty()) return;
  // Brings together the points of one pair, which may come from several manifolds, and leaves
  // pairs_ sorted by the same key that afterPhysicsStep() merges on.
  std::stable_sort(raw_.begin(), raw_.end(),
                   [](const RawPoint& x, const RawPoint& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
  auto velocityOf = [](ColliderProxy* p) -> Vec3 {
    if (p->controller) return p->controller->velocity();
    if (p->body && p->body->body) return vec(p->body->velocityBeforeStep);
    return Vec3(0);
  };
  for (std::size_t i = 0; i < raw_.size();) {
    Pair pair;
    pair.orderA = raw_[i].a;
    pair.orderB = raw_[i].b;
    pair.pa = raw_[i].pa;
    pair.pb = raw_[i].pb;
    pair.a = Ref<Collider>(raw_[i].pa->owner);
    pair.b = Ref<Collider>(raw_[i].pb->owner);
    pair.trigger = raw_[i].pa->trigger || raw_[i].pb->trigger;
    // The second collider's velocity as seen from the first: if the first moves at 3 along x
    // toward a wall, this is -3.
    pair.relativeVelocity = velocityOf(raw_[i].pb) - velocityOf(raw_[i].pa);
    std::size_t j = i;
    for (; j < raw_.size() && raw_[j].a == raw_[i].a && raw_[j].b == raw_[i].b; ++j) {
      pair.existed = pair.existed || raw_[j].existed;
      // Trigger pairs carry no points, as their callbacks receive just the other collider.
      if (!pair.trigger && pair.points.size() < kMaxPointsPerPair) pair.points.push_back(raw_[j].point);
    }
    pairs_.push_back(std::move(pair));
    i = j;
  }
}

void PhysicsSystem::afterPhysicsStep() {
  gatherContacts();
  // Diff against the pairs of the previous step; both lists are sorted by key.
  std::size_t i = 0, j = 0;
  auto less = [](const Pair& x, const Pair& y) { return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB; };
  // A merge of two sorted lists. With (1,2) and (1,5) before and (1,2) and (3,4) now, it yields
  // Stay for (1,2), Exit for (1,5) and Enter for (3,4).
  while (i < previousPairs_.size() || j < pairs_.size()) {
    if (j == pairs_.size() || (i < previousPairs_.size() && less(previousPairs_[i], pairs_[j]))) {
      const Pair& p = previousPairs_[i++];
      if (heard(p.a.get(), steps_) || heard(p.b.get(), steps_)) events_.push_back({Event::Exit, p});
    } else if (i == previousPairs_.size() || less(pairs_[j], previousPairs_[i])) {
      const Pair& p = pairs_[j++];
      // Touching before, unheard until a listener came this step: it goes on.
      const bool goesOn = p.existed && (p.pa->heardSince == steps_ || p.pb->heardSince == steps_);
      // No check for listeners is needed here, since gatherContacts() already left out pairs that
      // nobody hears.
      events_.push_back({goesOn ? Event::Stay : Event::Enter, p});
    } else if (!heard(pairs_[j].a.get(), steps_) && !heard(pairs_[j].b.get(), steps_)) {
      ++i;
      ++j;
    } else {
      // A pair that changed from solid to trigger (or back) ends and starts again.
      if (previousPairs_[i].trigger != pairs_[j].trigger) {
        events_.push_back({Event::Exit, previousPairs_[i]});
        events_.push_back({Event::Enter, pairs_[j]});
      } else {
        events_.push_back({Event::Stay, pairs_[j]});
      }
      ++i;
      ++j;
    }
  }
  // The old list gives back its counts before the new one adds its own. The proxies are still
  // there, because remove() takes a collider's pairs out of the list before freeing it.
  for (const Pair& p : previousPairs_) {
    --p.pa->pairCount;
    --p.pb->pairCount;
  }
  for (const Pair& p : pairs_) {
    ++p.pa->pairCount;
    ++p.pb->pairCount;
  }
  previousPairs_.swap(pairs_);
  // Last on purpose of order: a callback may remove a collider, and remove() then searches
  // previousPairs_ and the counts, which must already describe this step.
  deliver();
}

namespace {

// The objects that hear about a collider's contacts: its own, and its body's when that differs.
void forEachListener(Collider& c, const std::function<void(Component&)>& fn) {
  SceneObject* own = &c.object();
  SceneObject* bodyObject = nullptr;
  if (RigidBody* rb = c.attachedRigidbody(); rb && &rb->object() != own) bodyObject = &rb->object();
  for (SceneObject* o : {own, bodyObject}) {
    if (!o) continue;
    // Components added by a callback join at once; removal is deferred, so indices stay valid.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      Component* comp = o->components()[i].get();
      if (comp && comp->isActiveAndEnabled()) fn(*comp);
    }
  }
}

// Builds one side's view of a contact. The points are stored as the first collider sees them, so
// for the second the normals are reversed and the colliders swapped. That happens on a copy, which
// leaves the event as it was.
Collision collisionFor(const Collider& other, const std::vector<ContactPoint>& points, const Vec3& relativeVelocity,
                       bool flip) {
  Collision col;
  col.collider = const_cast<Collider*>(&other);
  col.rigidbody = other.attachedRigidbody();
  col.relativeVelocity = relativeVelocity;
  col.contacts = points;
  if (flip)
    for (auto& p : col.contacts) {
      p.normal = -p.normal;
      std::swap(p.thisCollider, p.otherCollider);
    }
  return col;
}

}  // namespace

void PhysicsSystem::deliver() {
  // A call from inside a callback returns at once; the loop already running will reach the events
  // that were added.
  if (delivering_) return;
  delivering_ = true;
  // Callbacks may add events (a collider disabled from a callback ends its pairs): index loop.
  for (std::size_t k = 0; k < events_.size(); ++k) {
    // A copy, since a callback may append to events_ and move its storage.
    const Event e = events_[k];
    Collider* a = e.pair.a.get();
    Collider* b = e.pair.b.get();
    // A collider destroyed since the event was queued ends the matter for both sides.
    if (!a || !b) continue;
    if (e.pair.trigger) {
      auto call = [&](Collider& self, Collider& other) {
        forEachListener(self, [&](Component& comp) {
          if (e.type == Event::Enter) comp.onTriggerEnter(other);
          else if (e.type == Event::Stay) comp.onTriggerStay(other);
          else comp.onTriggerExit(other);
        });
      };
      call(*a, *b);
      // Checked again, because the first side's callbacks may have destroyed either collider.
      if (e.pair.b.get() && e.pair.a.get()) call(*b, *a);
    } else {
      auto call = [&](Collider& self, const Collision& col) {
        forEachListener(self, [&](Component& comp) {
          if (e.type == Event::Enter) comp.onCollisionEnter(col);
          else if (e.type == Event::Stay) comp.onCollisionStay(col);
          else comp.onCollisionExit(col);
        });
      };
      const std::vector<ContactPoint> none;
      // The two no longer touch, so an Exit is sent without contact points.
      const auto& pts = e.type == Event::Exit ? none : e.pair.points;
      call(*a, collisionFor(*b, pts, e.pair.relativeVelocity, false));
      if (e.pair.b.get() && e.pair.a.get()) call(*b, collisionFor(*a, pts, -e.pair.relativeVelocity, true));
    }
  }
  events_.clear();
  delivering_ = false;
}

}  // namespace engine::physics
