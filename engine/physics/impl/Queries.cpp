// Ray, sweep and overlap queries, and the Physics facade.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/impl/PhysicsSystem.h"

namespace engine::physics {

namespace {

// Far enough for "no length limit" without losing precision in the hit fraction.
constexpr float kFar = 1.0e5f;

// Infinity and NaN both become kFar, and negative distances become 0, so -3 gives 0 and infinity
// gives 100000. A finite distance larger than kFar passes through unchanged.
float clampDistance(float d) { return std::isfinite(d) ? std::max(0.0f, d) : kFar; }

// Applied in two stages: object() runs from needsCollision before any narrow phase work, then
// collider() runs on the collider a hit resolves to. Both are needed, since the parts of one
// compound body can differ in layer.
struct Filter {
  int layerMask;
  bool hitTriggers;
  const btCollisionObject* ignore = nullptr;

  // Coarse test on the Bullet object; parts of compound bodies are tested one by one later.
  bool object(const btCollisionObject* o) const {
    // The comparison is on the Bullet object, so ignoring a compound body leaves out all of its
    // parts at once. A null ignore matches nothing.
    if (o == ignore) return false;
    const auto* info = static_cast<const ObjectInfo*>(o->getUserPointer());
    if (!info) return false;
    if (info->trigger && !hitTriggers) return false;
    // An object of one collider is settled here. With layerMask 5, layer 2 passes (5 >> 2 is 1)
    // and layer 1 fails (5 >> 1 is 2, low bit clear). A compound body has no single collider, so
    // it falls through and is accepted for now.
    if (info->collider) return ((layerMask >> (info->collider->layer & 31)) & 1) != 0;
    return true;
  }
  bool collider(const Collider* c) const {
    // A hit that resolves to no collider arrives here as null. Requiring a proxy as well lets
    // later code, such as the sort in overlap(), dereference proxy() on whatever passed.
    if (!c || !c->proxy()) return false;
    const ColliderProxy& p = *c->proxy();
    if (p.trigger && !hitTriggers) return false;
    return ((layerMask >> (p.layer & 31)) & 1) != 0;
  }
};

// The rigidbody is the owner of the body the collider moves with, and null for a collider without
// one. A zero normal is passed on as it is, because normalizing it would divide by zero.
RaycastHit makeHit(Collider* c, const btVector3& point, const btVector3& normal, float distance) {
  RaycastHit h;
  h.collider = c;
  const ColliderProxy* p = c->proxy();
  h.rigidbody = p && p->body ? p->body->owner : nullptr;
  h.point = vec(point);
  h.normal = vec(normal.length2() > 0 ? normal.normalized() : normal);
  h.distance = distance;
  return h;
}

// Works in two modes. For the closest hit, each accepted hit returns its own fraction, which
// shortens the ray so that Bullet drops anything farther. When collecting all hits,
// m_closestHitFraction is never lowered, so objects behind the first one are still tested.
struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, const Filter& f, bool all)
      : from_(from), to_(to), filter_(f), all_(all) {
    // Back faces of meshes are not hit: a ray from under a floor passes through it.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a compound shape Bullet puts the child index into m_triangleIndex, while for a mesh it
    // is a real triangle number. That is why objects of one collider pass -1 to colliderAt below:
    // a triangle number must not be taken for a child index.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const auto* info = static_cast<const ObjectInfo*>(r.m_collisionObject->getUserPointer());
    Collider* c = PhysicsSystem::colliderAt(r.m_collisionObject, info && info->collider ? -1 : child);
    // Returning the current fraction unchanged rejects the hit without shortening the ray, so a
    // filtered part does not hide what lies behind it.
    if (!filter_.collider(c)) return m_closestHitFraction;
    // A hit right at the origin means the ray starts on or inside this collider.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    // Only the basis is applied to a local normal, since a direction must be rotated but not
    // translated.
    const btVector3 n =
        normalInWorld ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all_) {
      const btVector3 p = from_.lerp(to_, r.m_hitFraction);
      const float d = (to_ - from_).length() * r.m_hitFraction;
      // Meshes report every triangle: keep the nearest per collider.
      for (auto& h : hits)
        if (h.collider == c) {
          // Triangles arrive in no useful order: if one collider reports 7 and then 4, its entry
          // is replaced and ends at 4.
          if (d < h.distance) h = makeHit(c, p, n, d);
          return m_closestHitFraction;
        }
      hits.push_back(makeHit(c, p, n, d));
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    // The collider is kept now because the child index is known only during this call;
    // m_collisionObject alone could not tell which part of a compound body was hit.
    bestCollider = c;
    bestNormal = n;
    return r.m_hitFraction;
  }
  btVector3 from_, to_;
  Filter filter_;
  bool all_;
  Collider* bestCollider = nullptr;
  btVector3 bestNormal{0, 0, 0};
  std::vector<RaycastHit> hits;
};

// Follows the same two modes as RayCallback, but builds the whole RaycastHit at once, since the
// contact point comes with the result and cannot be derived later from the fraction.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const Filter& f, bool all)
      : from_(from), to_(to), filter_(f), all_(all) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const auto* info = static_cast<const ObjectInfo*>(r.m_hitCollisionObject->getUserPointer());
    Collider* c = PhysicsSystem::colliderAt(r.m_hitCollisionObject, info && info->collider ? -1 : child);
    if (!filter_.collider(c)) return m_closestHitFraction;
    // A sweep that starts overlapping a collider does not report it.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // This is how far the shape's origin travels, not the distance to the contact point. A sphere
    // of radius 1 swept 20 units toward a wall 10 away stops at a fraction of about 0.45, giving a
    // distance of about 9.
    const float d = (to_ - from_).length() * r.m_hitFraction;
    if (all_) {
      for (auto& h : hits)
        if (h.collider == c) {
          if (d < h.distance) h = makeHit(c, r.m_hitPointLocal, n, d);
          return m_closestHitFraction;
        }
      hits.push_back(makeHit(c, r.m_hitPointLocal, n, d));
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    best = makeHit(c, r.m_hitPointLocal, n, d);
    hit = true;
    return r.m_hitFraction;
  }
  btVector3 from_, to_;
  Filter filter_;
  bool all_;
  bool hit = false;
  RaycastHit best;
  std::vector<RaycastHit> hits;
};

// Collects each touched collider once, however many contact points it has. With first_ set, later
// objects are skipped once something is found, but a single compound body may still add several
// parts, so callers should test for emptiness rather than for a count of one.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const btCollisionObject* self, const Filter& f, bool first)
      : self_(self), filter_(f), first_(first) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (first_ && !found.empty()) return false;
    return filter_.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points where the shapes are close but still apart; those have a positive
    // distance. Exact touching, at distance 0, counts as overlap.
    if (cp.getDistance() > 0) return 0;
    // The probe may come as either side of the pair, so the other object and its child index must
    // be picked from the same side.
    const bool selfFirst = w0->getCollisionObject() == self_;
    const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const auto* info = static_cast<const ObjectInfo*>(other->getUserPointer());
    Collider* c = PhysicsSystem::colliderAt(other, info && info->collider ? -1 : (selfFirst ? index1 : index0));
    if (!filter_.collider(c)) return 0;
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* self_;
  Filter filter_;
  bool first_;
  std::vector<Collider*> found;
};

}  // namespace

// When `all` is given it receives the hits, nearest first, and `hit` is not written. Otherwise
// `hit` is written only on success, so after a miss it keeps its old contents.
bool PhysicsSystem::raycast(const btVector3& from, const btVector3& to, RaycastHit* hit, std::vector<RaycastHit>* all,
                            int layerMask, QueryTriggers triggers, const btCollisionObject* ignore) {
  // Newly enabled components may have no Bullet objects until the structure is built. Poses are
  // not requested here, so a query by itself does not ask for moved transforms to be brought in.
  if (structureDirty_) sync(false);
  // A ray without length has no direction to test. This is also where a maximum distance of 0 ends
  // up, as a plain miss.
  if ((to - from).length2() <= 0) return false;
  Filter f{layerMask, triggers == QueryTriggers::Collide, ignore};
  RayCallback cb(from, to, f, all != nullptr);
  world_->rayTest(from, to, cb);
  if (all) {
    // Bullet visits objects in broadphase order, not by distance. The stable sort keeps hits at
    // equal distance in the order they were reported.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    *all = std::move(cb.hits);
    return !all->empty();
  }
  if (!cb.bestCollider) return false;
  // Point and distance both come from the final fraction: from x = 0 to x = 20 with fraction 0.25,
  // the point is x = 5 and the distance 5.
  if (hit)
    *hit = makeHit(cb.bestCollider, from.lerp(to, cb.m_closestHitFraction), cb.bestNormal,
                   (to - from).length() * cb.m_closestHitFraction);
  return true;
}

// The shape is borrowed for the duration of the call, so callers can keep it on the stack. Hits
// are returned under the same rules as in raycast().
bool PhysicsSystem::sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, RaycastHit* hit,
                          std::vector<RaycastHit>* all, int layerMask, QueryTriggers triggers) {
  if (structureDirty_) sync(false);
  Filter f{layerMask, triggers == QueryTriggers::Collide, nullptr};
  SweepCallback cb(from.getOrigin(), to.getOrigin(), f, all != nullptr);
  world_->convexSweepTest(&shape, from, to, cb);
  if (all) {
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    *all = std::move(cb.hits);
    return !all->empty();
  }
  if (!cb.hit) return false;
  if (hit) *hit = cb.best;
  return true;
}

std::vector<Collider*> PhysicsSystem::overlap(btCollisionShape& shape, const btTransform& pose, int layerMask,
                                              QueryTriggers triggers, bool firstOnly) {
  if (structureDirty_) sync(false);
  // The probe is never added to the world, so it cannot find itself and needs no ObjectInfo or
  // cleanup.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  Filter f{layerMask, triggers == QueryTriggers::Collide, nullptr};
  OverlapCallback cb(&probe, f, firstOnly);
  world_->contactTest(&probe, cb);
  // Registration order makes the result independent of how the broadphase happens to walk its
  // tree.
  std::stable_sort(cb.found.begin(), cb.found.end(),
                   [](const Collider* a, const Collider* b) { return a->proxy()->order < b->proxy()->order; });
  return cb.found;
}

}  // namespace engine::physics

namespace engine {

using physics::bt;
using physics::PhysicsSystem;

namespace {
// A zero direction comes back as zero instead of dividing by zero, and so does one containing NaN,
// because the comparison fails. Callers take the zero vector to mean no hit.
Vec3 unit(const Vec3& d) {
  const float l = glm::length(d);
  return l > 0 ? d / l : Vec3(0);
}
}  // namespace

// The direction is normalized first, so maxDistance is in world units whatever the length of the
// direction: (0, 0, 5) with a maximum of 10 ends 10 units away, not 50.
bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
  const Vec3 d = unit(direction);
  if (d == Vec3(0)) return false;
  return PhysicsSystem::current().raycast(bt(origin), bt(origin + d * physics::clampDistance(maxDistance)), &hit,
                                          nullptr, layerMask, triggers);
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
  RaycastHit h;
  return raycast(origin, direction, h, maxDistance, layerMask, triggers);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
  return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> out;
  const Vec3 d = unit(ray.direction);
  if (d == Vec3(0)) return out;
  PhysicsSystem::current().raycast(bt(ray.origin), bt(ray.origin + d * physics::clampDistance(maxDistance)), nullptr,
                                   &out, layerMask, triggers);
  return out;
}

// The end points are used as given, with no distance clamp; equal points give false through the
// length check in PhysicsSystem::raycast.
bool Physics::linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, int layerMask, QueryTriggers triggers) {
  return PhysicsSystem::current().raycast(bt(start), bt(end), &hit, nullptr, layerMask, triggers);
}

bool Physics::linecast(const Vec3& start, const Vec3& end, int layerMask, QueryTriggers triggers) {
  RaycastHit h;
  return linecast(start, end, h, layerMask, triggers);
}

bool Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggers triggers) {
  const Vec3 d = unit(direction);
  // A radius of zero or less is a miss here, whereas overlapSphere and checkSphere raise it to a
  // tiny sphere and still run the query.
  if (d == Vec3(0) || radius <= 0) return false;
  btSphereShape s(radius);
  const btTransform from(btQuaternion::getIdentity(), bt(origin));
  const btTransform to(btQuaternion::getIdentity(), bt(origin + d * physics::clampDistance(maxDistance)));
  return PhysicsSystem::current().sweep(s, from, to, &hit, nullptr, layerMask, triggers);
}

bool Physics::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggers triggers) {
  return sphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::sphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggers triggers) {
  std::vector<RaycastHit> out;
  const Vec3 d = unit(ray.direction);
  if (d == Vec3(0) || radius <= 0) return out;
  btSphereShape s(radius);
  const btTransform from(btQuaternion::getIdentity(), bt(ray.origin));
  const btTransform to(btQuaternion::getIdentity(), bt(ray.origin + d * physics::clampDistance(maxDistance)));
  PhysicsSystem::current().sweep(s, from, to, nullptr, &out, layerMask, triggers);
  return out;
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& center, float radius, int layerMask, QueryTriggers triggers) {
  // A zero or negative radius turns into a probe of 0.0001, which behaves almost like a point
  // test.
  btSphereShape s(std::max(radius, 1e-4f));
  return PhysicsSystem::current().overlap(s, btTransform(btQuaternion::getIdentity(), bt(center)), layerMask, triggers,
                                          false);
}

std::vector<Collider*> Physics::overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                           int layerMask, QueryTriggers triggers) {
  // Negative half extents are taken by size, and a flat box gets a minimal thickness so that it
  // remains a valid shape.
  const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
  btBoxShape s(bt(h));
  // Bullet takes the margin out of the box's inside, so it must stay well below the smallest half
  // extent. Half extents (1, 1, 1) give 0.04, while (0.05, 1, 1) give 0.01.
  s.setMargin(std::min(0.04f, std::min(h.x, std::min(h.y, h.z)) * 0.2f));
  return PhysicsSystem::current().overlap(s, btTransform(bt(orientation), bt(center)), layerMask, triggers, false);
}

bool Physics::checkCapsule(const Vec3& start, const Vec3& end, float radius, int layerMask, QueryTriggers triggers) {
  const Vec3 axis = end - start;
  const float len = glm::length(axis);
  // Coinciding end points give no axis, and the division by len below would break down, so the
  // capsule is tested as a sphere.
  if (len < 1e-6f) return checkSphere(start, radius, layerMask, triggers);
  // Bullet's capsule height is the distance between the cap centres, so len goes in without the
  // radius. From (0, 0, 0) to (0, 4, 0) with radius 0.5, the height is 4, the centre (0, 2, 0) and
  // the full length 5.
  btCapsuleShape s(std::max(radius, 1e-4f), len);
  // btCapsuleShape lies along Y, so Y is turned onto the axis. Spin around the axis does not
  // matter for a round shape.
  const Quat q = glm::rotation(Vec3(0, 1, 0), axis / len);
  return !PhysicsSystem::current()
              .overlap(s, btTransform(bt(q), bt((start + end) * 0.5f)), layerMask, triggers, true)
              .empty();
}

bool Physics::checkSphere(const Vec3& center, float radius, int layerMask, QueryTriggers triggers) {
  btSphereShape s(std::max(radius, 1e-4f));
  return !PhysicsSystem::current()
              .overlap(s, btTransform(btQuaternion::getIdentity(), bt(center)), layerMask, triggers, true)
              .empty();
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  PhysicsSystem::current().ignoreLayerCollision(a, b, ignore);
}

// A set bit means the layers collide, hence the negation: if bit 1 of a's mask is clear, asking
// about b = 1 returns true.
bool Physics::getIgnoreLayerCollision(int a, int b) { return !((PhysicsSystem::current().mask(a) >> (b & 31)) & 1u); }

// The cast keeps the bit pattern, so the result can serve as a layerMask; a layer that collides
// with all 32 gives -1.
int Physics::collisionMask(int layer) { return static_cast<int>(PhysicsSystem::current().mask(layer)); }

Vec3 Physics::gravity() { return physics::vec(PhysicsSystem::current().bullet().getGravity()); }

void Physics::setGravity(const Vec3& g) {
  auto& s = PhysicsSystem::current();
  s.bullet().setGravity(bt(g));
  // Bodies take the world gravity when they are added; refresh those that use it.
  for (int i = 0; i < s.bullet().getNumCollisionObjects(); ++i)
    if (auto* rb = btRigidBody::upcast(s.bullet().getCollisionObjectArray()[i]))
      if (!(rb->getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
        // Bullet's own setGravity on the world passes over sleeping bodies, so they are reached
        // here.
        rb->setGravity(bt(g));
        // A sleeping body is not integrated, so without waking it would stay at rest under the new
        // gravity until something else disturbed it.
        rb->activate(true);
      }
}

}  // namespace engine
