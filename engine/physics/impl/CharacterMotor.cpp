// The character controller's move: resolve overlaps, then three passes of convex sweeps (up by the
// step offset, sideways with collide-and-slide, down by the step and the requested fall), each
// stopping `skinWidth` short of what it meets.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/impl/PhysicsSystem.h"

namespace engine {

using physics::bt;
using physics::PhysicsSystem;
using physics::vec;

CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

void CharacterController::onEnable() {
  // A position written while disabled is where the controller starts again.
  position_ = transform().position();
  writtenVersion_ = transform().version();
  flags_ = kCollidedNone;
  velocity_ = Vec3(0);
  Collider::onEnable();
}

void CharacterController::onDisable() { Collider::onDisable(); }

void CharacterController::enforcePosition() {
  Transform& t = transform();
  if (t.version() == writtenVersion_) return;
  if (t.position() != position_) t.setPosition(position_);
  writtenVersion_ = t.version();
}

int CharacterController::move(const Vec3& motion) {
  auto* p = proxy();
  if (!p || !isActiveAndEnabled()) return kCollidedNone;
  return p->system->moveController(*this, motion);
}

bool CharacterController::simpleMove(const Vec3& speed) {
  const float dt = Time::deltaTime();
  move(Vec3(speed.x, 0, speed.z) * dt + Vec3(0, Physics::gravity().y, 0) * dt * dt);
  return isGrounded();
}

}  // namespace engine

namespace engine::physics {

namespace {

constexpr float kEpsilon = 1e-3f;  // metres kept beyond the skin after a sweep
constexpr int kSlideIterations = 5;
constexpr int kOverlapIterations = 4;

struct SweepHit {
  bool hit = false;
  float distance = 0;  // along the motion, metres
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  Collider* collider = nullptr;
};

// Closest hit of the swept capsule against solid colliders the controller's layer collides with.
// Hits against surfaces the motion leaves (normal along the motion) are ignored, so that a
// capsule resting on a surface can slide along it.
struct MotorSweep : btCollisionWorld::ConvexResultCallback {
  MotorSweep(const btCollisionObject* self, std::uint32_t mask, const btVector3& dir)
      : self_(self), mask_(mask), dir_(dir) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self_) return false;
    const auto* info = static_cast<const ObjectInfo*>(o->getUserPointer());
    if (!info || info->trigger) return false;
    return (mask_ >> (info->layer & 31)) & 1u;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(dir_) > -1e-4f) return m_closestHitFraction;
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const auto* info = static_cast<const ObjectInfo*>(r.m_hitCollisionObject->getUserPointer());
    Collider* c = PhysicsSystem::colliderAt(r.m_hitCollisionObject, info && info->collider ? -1 : child);
    if (!c) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    fraction = r.m_hitFraction;
    normal = n;
    point = r.m_hitPointLocal;
    collider = c;
    return r.m_hitFraction;
  }
  const btCollisionObject* self_;
  std::uint32_t mask_;
  btVector3 dir_;
  float fraction = 1;
  btVector3 normal{0, 0, 0}, point{0, 0, 0};
  Collider* collider = nullptr;
};

struct OverlapPush : btCollisionWorld::ContactResultCallback {
  OverlapPush(const btCollisionObject* probe, const btCollisionObject* self, std::uint32_t mask)
      : probe_(probe), self_(self), mask_(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self_ || o == probe_) return false;
    const auto* info = static_cast<const ObjectInfo*>(o->getUserPointer());
    if (!info || info->trigger) return false;
    return (mask_ >> (info->layer & 31)) & 1u;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float d = cp.getDistance();
    if (d >= -kEpsilon) return 0;
    // m_normalWorldOnB points from object 1 toward object 0.
    const btVector3 n = w0->getCollisionObject() == probe_ ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    // Keep the deepest push along each direction rather than summing duplicates.
    const btVector3 v = n * (-d);
    if (v.length2() > deepest.length2()) deepest = v;
    total += v;
    ++count;
    return 0;
  }
  const btCollisionObject* probe_;
  const btCollisionObject* self_;
  std::uint32_t mask_;
  btVector3 total{0, 0, 0}, deepest{0, 0, 0};
  int count = 0;
};

}  // namespace

int PhysicsSystem::moveController(CharacterController& cc, const Vec3& motion) {
  sync(false);
  ColliderProxy* p = cc.proxy();
  if (!p) return kCollidedNone;
  cc.enforcePosition();
  // Apply any shape change made since the last step before moving.
  if (p->owner->shapeKey() != p->key || !p->shape) {
    p->dirty = true;
    structureDirty_ = true;
    sync(false);
    p = cc.proxy();
    if (!p || !p->shape) return kCollidedNone;
  }
  const float length = glm::length(motion);
  if (length < cc.minMoveDistance) return cc.flags_;

  const Transform& t = cc.transform();
  const Vec3 s = glm::abs(t.lossyScale());
  const float radius = std::max(1e-3f, cc.radius * std::max(s.x, s.z));
  const float height = std::max(cc.height * s.y, 2 * radius);
  const float skin = std::max(0.0f, cc.skinWidth);
  const std::uint32_t mask = this->mask(cc.object().layer());
  const btVector3 centerOffset = bt(t.rotation() * (cc.center * s));
  btCapsuleShape sweepShape(radius + skin, height - 2 * radius);
  const float cosLimit = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * math::kDegToRad);
  auto walkable = [&](const btVector3& n) { return n.y() >= cosLimit - 1e-4f; };

  int flags = kCollidedNone;
  const btVector3 startCenter = bt(cc.position_) + centerOffset;
  btVector3 pos = startCenter;

  auto sweep = [&](const btVector3& from, const btVector3& delta) {
    SweepHit h;
    const float len = delta.length();
    if (len < 1e-7f) return h;
    const btVector3 dir = delta / len;
    MotorSweep cb(p->object.get(), mask, dir);
    const btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), from + delta);
    world_->convexSweepTest(&sweepShape, a, b, cb);
    if (cb.collider) {
      h.hit = true;
      h.distance = std::max(0.0f, cb.fraction * len - kEpsilon);
      h.normal = cb.normal.length2() > 0 ? cb.normal.normalized() : btVector3(0, 1, 0);
      h.point = cb.point;
      h.collider = cb.collider;
    }
    return h;
  };
  auto hitFor = [&](const SweepHit& h, const btVector3& dir, float travelled) {
    ControllerHit hit;
    hit.controller = &cc;
    hit.collider = h.collider;
    hit.rigidbody = h.collider->attachedRigidbody();
    hit.point = vec(h.point);
    hit.normal = vec(h.normal);
    hit.moveDirection = vec(dir);
    hit.moveLength = travelled;
    return hit;
  };

  // 0. Push out of anything the capsule (skin included) overlaps: a resize or a body moved in.
  {
    btCollisionObject probe;
    probe.setCollisionShape(&sweepShape);
    for (int i = 0; i < kOverlapIterations; ++i) {
      probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
      OverlapPush cb(&probe, p->object.get(), mask);
      world_->contactTest(&probe, cb);
      if (cb.count == 0) break;
      btVector3 push = cb.total;
      // Opposite pushes (floor and ceiling) cancel in the sum: fall back to the deepest one.
      if (push.length2() < 1e-10f) push = cb.deepest;
      if (push.length() > height) push = push.normalized() * height;
      pos += push;
    }
  }

  const btVector3 vertical(0, motion.y, 0);
  const btVector3 horizontal(motion.x, 0, motion.z);
  const float horizontalLength = horizontal.length();
  const bool wasGrounded = (cc.flags_ & kCollidedBelow) != 0;

  // Ground touched higher above the capsule's bottom than the step offset is a wall, whatever its
  // normal says: the rounded bottom meets a ledge's edge at a slant that looks walkable.
  const float baseBottom = pos.y() - height * 0.5f - skin;
  auto sidePass = [&](btVector3 from, int& passFlags, std::vector<ControllerHit>& out) {
    btVector3 remaining = horizontal;
    const btVector3 dir0 = horizontalLength > 0 ? horizontal / horizontalLength : btVector3(0, 0, 0);
    for (int i = 0; i < kSlideIterations && remaining.length2() > 1e-12f; ++i) {
      const SweepHit h = sweep(from, remaining);
      if (!h.hit) {
        from += remaining;
        break;
      }
      const float len = remaining.length();
      const btVector3 dir = remaining / len;
      from += dir * h.distance;
      btVector3 n = h.normal;
      if (walkable(n) && h.point.y() - baseBottom <= std::max(0.0f, cc.stepOffset) + 1e-3f) {
        passFlags |= kCollidedBelow;
      } else {
        passFlags |= kCollidedSides;
        // Steep ground is a wall for the sideways pass: it is not climbed by sliding.
        n.setY(0);
        if (n.length2() < 1e-8f) break;
        n.normalize();
      }
      out.push_back(hitFor(h, dir0, h.distance));
      remaining = dir * (len - h.distance);
      remaining -= n * remaining.dot(n);
      // Never turn back against the requested direction.
      if (remaining.dot(horizontal) < 0) break;
    }
    return from;
  };

  auto attempt = [&](float stepUp, btVector3 from, int& passFlags, std::vector<ControllerHit>& passHits,
                     bool& steepLanding) {
    steepLanding = false;
    // 1. Up: the requested rise plus the step offset.
    const float up = std::max(0.0f, motion.y) + stepUp;
    float risen = 0;
    if (up > 0) {
      const SweepHit h = sweep(from, btVector3(0, up, 0));
      risen = h.hit ? h.distance : up;
      from += btVector3(0, risen, 0);
      if (h.hit) {
        if (motion.y > 0) passFlags |= kCollidedAbove;
        passHits.push_back(hitFor(h, btVector3(0, 1, 0), risen));
      }
    }
    const float stepUsed = std::min(stepUp, risen);
    // 2. Sideways.
    from = sidePass(from, passFlags, passHits);
    // 3. Down: the requested fall plus the step taken.
    const float down = std::max(0.0f, -motion.y) + stepUsed;
    if (down > 0) {
      const SweepHit h = sweep(from, btVector3(0, -down, 0));
      from += btVector3(0, -(h.hit ? h.distance : down), 0);
      if (h.hit) {
        passFlags |= kCollidedBelow;
        passHits.push_back(hitFor(h, btVector3(0, -1, 0), h.distance));
        if (h.point.y() - baseBottom > std::max(0.0f, cc.stepOffset) + 1e-3f) {
          // Landed on something higher than a step above where the move began.
          steepLanding = true;
        } else if (!walkable(h.normal)) {
          // The rounded bottom resting on an edge reports a slanted normal: probe the surface itself
          // just beyond the contact, away from the capsule's axis.
          btVector3 out = h.point - from;
          out.setY(0);
          out = out.length2() > 1e-8f ? out.normalized() * 0.02f : btVector3(0, 0, 0);
          const btVector3 probe = h.point + out + btVector3(0, 0.05f, 0);
          RaycastHit surface;
          const bool found = raycast(probe, probe - btVector3(0, 0.1f, 0), &surface, nullptr, static_cast<int>(mask),
                                     QueryTriggers::Ignore, p->object.get());
          steepLanding = !found || !walkable(bt(surface.normal));
        }
      }
    }
    return from;
  };

  const float stepUp = (wasGrounded && horizontalLength > 0 && motion.y <= 0) ? std::max(0.0f, cc.stepOffset) : 0.0f;
  std::vector<ControllerHit> passHits;
  bool steep = false;
  btVector3 end = attempt(stepUp, pos, flags, passHits, steep);
  if (stepUp > 0 && steep) {
    // Stepping up would put the capsule on ground too steep to stand on: move without the step.
    flags = kCollidedNone;
    passHits.clear();
    end = attempt(0, pos, flags, passHits, steep);
  } else if (stepUp > 0 && (flags & kCollidedSides)) {
    // The step lifts the capsule by up to stepOffset before it moves sideways, which can put its head
    // into a lintel or a beam that it clears standing on the floor (a 2.2 m doorway for a 2 m capsule
    // with a 0.3 m step). Keep the move without the step when that one goes further along the floor.
    int flatFlags = kCollidedNone;
    std::vector<ControllerHit> flatHits;
    bool flatSteep = false;
    const btVector3 flat = attempt(0, pos, flatFlags, flatHits, flatSteep);
    auto along = [&pos](const btVector3& to) { return btVector3(to.x() - pos.x(), 0, to.z() - pos.z()).length2(); };
    if (along(flat) > along(end) + 1e-8f) {
      end = flat;
      flags = flatFlags;
      passHits = std::move(flatHits);
    }
  }
  const std::vector<ControllerHit> hits = std::move(passHits);

  const Vec3 before = cc.position_;
  cc.position_ = vec(end - centerOffset);
  Transform& tr = cc.transform();
  tr.setPosition(cc.position_);
  cc.writtenVersion_ = tr.version();
  p->version = tr.version();
  placeOwnObject(*p);
  const float dt = Time::deltaTime();
  cc.velocity_ = dt > 0 ? (cc.position_ - before) / dt : Vec3(0);
  cc.flags_ = flags;

  // Hits go to the controller's own object, after the move is complete.
  std::vector<Ref<Component>> listeners;
  for (const auto& c : cc.object().components()) listeners.emplace_back(c.get());
  for (const ControllerHit& h : hits)
    for (auto& r : listeners)
      if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onControllerColliderHit(h);
  return flags;
}

void PhysicsSystem::placeController(ColliderProxy& p) { placeOwnObject(p); }

}  // namespace engine::physics
