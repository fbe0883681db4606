// The physics components' own calls and their class registrations.
#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/impl/PhysicsSystem.h"
#include "engine/scene/Registry.h"

namespace engine {

using physics::bt;
using physics::PhysicsSystem;
using physics::vec;

// ---------------------------------------------------------------- results

SceneObject* RaycastHit::object() const {
  // The body's object wins over the collider's, so a hit on a child collider of a compound body
  // reports the object that moves. The result is null when neither is set.
  if (rigidbody) return &rigidbody->object();
  return collider ? &collider->object() : nullptr;
}
Transform* RaycastHit::transform() const {
  SceneObject* o = object();
  return o ? &o->transform() : nullptr;
}

// Without a rigidbody the collider is dereferenced unchecked, so it must be set.
SceneObject& Collision::gameObject() const { return rigidbody ? rigidbody->object() : collider->object(); }
Transform& Collision::transform() const { return gameObject().transform(); }
// The tag comes from the collider's own object, which can be a child of the one gameObject()
// returns.
const std::string& Collision::tag() const { return collider->object().tag(); }

SceneObject& ControllerHit::gameObject() const { return rigidbody ? rigidbody->object() : collider->object(); }
const std::string& ControllerHit::tag() const { return collider->object().tag(); }

// ---------------------------------------------------------------- Collider

Collider::Collider() = default;
// Covers a collider destroyed while it is still registered; a null proxy_ means there is nothing
// to remove.
Collider::~Collider() {
  if (proxy_) proxy_->system->remove(*this);
}

void Collider::onEnable() {
  // A world without a physics system leaves the collider unregistered, and the other methods here
  // then take their fallback for a null proxy_.
  if (auto* s = PhysicsSystem::of(world())) s->add(*this);
}
void Collider::onDisable() {
  if (proxy_) proxy_->system->remove(*this);
}

// Walks from the collider's own object up through its parents. A registered body ends the search
// at once, even when an unregistered one lies nearer. For example, with a disabled body on the
// parent and an active one on the grandparent, the grandparent's is returned.
RigidBody* Collider::attachedRigidbody() const {
  if (dynamic_cast<const CharacterController*>(this)) return nullptr;
  // The nearest body in the world; outside the world, the nearest one at all.
  RigidBody* any = nullptr;
  for (const SceneObject* o = &object(); o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* rb = dynamic_cast<RigidBody*>(c.get())) {
        if (rb->proxy()) return rb;
        // Kept just for a collider that is itself unregistered, and the first one found stays. A
        // registered collider with no registered body above it gets null.
        if (!any && !proxy_) any = rb;
      }
  return any;
}

// Reads the box from the physics shape, which is placed in one of two ways: by the collider's own
// collision object, or as a part of a body, where the body's pose is combined with the collider's
// local offset. If neither is built, just the centre is filled in, from the transform.
Bounds Collider::bounds() const {
  Bounds b;
  physics::ColliderProxy* p = proxy_ ? proxy_->system->colliderOf(*this) : nullptr;
  btVector3 lo, hi;
  if (p && p->object && p->shape) {
    p->shape->getAabb(p->object->getWorldTransform(), lo, hi);
  } else if (p && p->body && p->body->body && p->shape) {
    p->shape->getAabb(p->body->body->getWorldTransform() * p->local, lo, hi);
  } else {
    b.center = object().transform().position();
    return b;
  }
  return Bounds::fromMinMax(vec(lo), vec(hi));
}

// ---------------------------------------------------------------- RigidBody

namespace {
// Asks the system for the body's proxy instead of using the stored pointer directly. Null means
// unregistered or not available, and callers must allow for it.
physics::BodyProxy* built(const RigidBody& rb) {
  physics::BodyProxy* p = rb.proxy();
  return p ? p->system->bodyOf(rb) : nullptr;
}
// Null when there is no proxy or the proxy holds no Bullet body. The getters below then return
// zero or the transform's pose, and the velocity and force calls do nothing.
btRigidBody* bulletBody(const RigidBody& rb) {
  physics::BodyProxy* p = built(rb);
  return p ? p->body.get() : nullptr;
}
}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() {
  if (proxy_) proxy_->system->remove(*this);
}

void RigidBody::onEnable() {
  if (auto* s = PhysicsSystem::of(world())) s->add(*this);
}
void RigidBody::onDisable() {
  if (proxy_) proxy_->system->remove(*this);
}

Vec3 RigidBody::velocity() const {
  btRigidBody* b = bulletBody(*this);
  return b ? vec(b->getLinearVelocity()) : Vec3(0);
}
void RigidBody::setVelocity(const Vec3& v) {
  btRigidBody* b = bulletBody(*this);
  if (!b || isKinematic) return;
  // The linear factor scales each axis, so an axis with factor 0 takes no velocity: (3, 5, 2) with
  // factor (1, 0, 1) becomes (3, 0, 2).
  b->setLinearVelocity(bt(v) * b->getLinearFactor());
  // Bullet does not integrate a sleeping body, so without waking it the new velocity would have no
  // effect until something else did.
  b->activate(true);
}
Vec3 RigidBody::angularVelocity() const {
  btRigidBody* b = bulletBody(*this);
  return b ? vec(b->getAngularVelocity()) : Vec3(0);
}
void RigidBody::setAngularVelocity(const Vec3& w) {
  btRigidBody* b = bulletBody(*this);
  if (!b || isKinematic) return;
  // Same masking as for linear velocity, here per rotation axis.
  b->setAngularVelocity(bt(w) * b->getAngularFactor());
  b->activate(true);
}

// Bullet divides forces and impulses by the mass, so the two mass-independent modes multiply by it
// first. With mass 2, an Acceleration of 10 becomes 20 N, and a VelocityChange of 3 becomes an
// impulse of 6 that adds 3 m/s. Forces accumulate until the step, while impulses change the
// velocity at once.
void RigidBody::addForce(const Vec3& force, ForceMode mode) {
  btRigidBody* b = bulletBody(*this);
  if (!b || isKinematic) return;
  const btVector3 f = bt(force);
  // The floor keeps a zero or negative mass field from cancelling or reversing the scaled force.
  const float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f * m); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(f * m); break;
  }
  b->activate(true);
}

void RigidBody::addRelativeForce(const Vec3& localForce, ForceMode mode) {
  // Turns the force from the body's axes into world axes; the checks for a missing or kinematic
  // body are left to addForce.
  addForce(rotation() * localForce, mode);
}

void RigidBody::addTorque(const Vec3& torque, ForceMode mode) {
  btRigidBody* b = bulletBody(*this);
  if (!b || isKinematic) return;
  const btVector3 t = bt(torque);
  // Mass-independent modes scale by the world inertia tensor.
  const btMatrix3x3& invI = b->getInvInertiaTensorWorld();
  // Bullet stores the inverse tensor, so it is inverted back to cancel Bullet's own
  // multiplication: with inertia 0.4 about an axis, an Acceleration of 5 becomes a torque of 2. A
  // singular inverse, such as that of a body with no rotational response, cannot be inverted and
  // uses identity instead.
  const btMatrix3x3 inertia = invI.determinant() != 0 ? invI.inverse() : btMatrix3x3::getIdentity();
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: b->applyTorque(inertia * t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->applyTorqueImpulse(inertia * t); break;
  }
  b->activate(true);
}

void RigidBody::addForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  btRigidBody* b = bulletBody(*this);
  if (!b || isKinematic) return;
  // Bullet expects a world-axes offset from the centre of mass, not a world point. A force (0, 0,
  // 10) at offset (1, 0, 0) also produces the torque (0, -10, 0).
  const btVector3 rel = bt(position) - b->getCenterOfMassPosition();
  const float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force: b->applyForce(bt(force), rel); break;
    case ForceMode::Acceleration: b->applyForce(bt(force) * m, rel); break;
    case ForceMode::Impulse: b->applyImpulse(bt(force), rel); break;
    case ForceMode::VelocityChange: b->applyImpulse(bt(force) * m, rel); break;
  }
  b->activate(true);
}

bool RigidBody::isSleeping() const {
  btRigidBody* b = bulletBody(*this);
  // A kinematic body or one that is not built reports false, whatever its activation state.
  return b && !isKinematic && b->getActivationState() == ISLAND_SLEEPING;
}
void RigidBody::sleep() {
  btRigidBody* b = bulletBody(*this);
  if (!b || isKinematic) return;
  // Velocities are cleared before the state changes; otherwise the body would carry on with its
  // old motion when woken.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}
void RigidBody::wakeUp() {
  if (btRigidBody* b = bulletBody(*this)) b->activate(true);
}

// Prefers the physics pose and uses the transform when no Bullet body exists, so the call also
// works on a disabled component.
Vec3 RigidBody::position() const {
  btRigidBody* b = bulletBody(*this);
  return b ? vec(b->getWorldTransform().getOrigin()) : transform().position();
}
Quat RigidBody::rotation() const {
  btRigidBody* b = bulletBody(*this);
  return b ? physics::quat(b->getWorldTransform().getRotation()) : transform().rotation();
}
void RigidBody::setPosition(const Vec3& p) {
  // The next step reads the transform write as a teleport.
  transform().setPosition(p);
}
void RigidBody::setRotation(const Quat& q) { transform().setRotation(q); }

// Stores a target instead of moving anything now; a second call before the target is consumed
// replaces the first. Without a built body there is no step to wait for, so the transform is
// written directly.
void RigidBody::movePosition(const Vec3& p) {
  physics::BodyProxy* b = built(*this);
  if (!b) {
    transform().setPosition(p);
    return;
  }
  b->hasTargetPosition = true;
  b->targetPosition = bt(p);
}
void RigidBody::moveRotation(const Quat& q) {
  physics::BodyProxy* b = built(*this);
  if (!b) {
    transform().setRotation(q);
    return;
  }
  // Position and rotation have separate flags, so either can be requested alone.
  b->hasTargetRotation = true;
  // Normalised because a quaternion that is not of unit length does not describe a pure rotation.
  b->targetRotation = bt(glm::normalize(q));
}

Vec3 RigidBody::pointVelocity(const Vec3& worldPoint) const {
  btRigidBody* b = bulletBody(*this);
  // Adds the spin's share, angular velocity × offset, to the linear velocity. A body spinning at
  // (0, 2, 0) gives (0, 0, -2) at offset (1, 0, 0) when its centre is at rest.
  return b ? vec(b->getVelocityInLocalPoint(bt(worldPoint) - b->getCenterOfMassPosition())) : Vec3(0);
}

// ---------------------------------------------------------------- joints

Joint::Joint() = default;
Joint::~Joint() {
  if (proxy_) proxy_->system->remove(*this);
}
void Joint::onEnable() {
  if (auto* s = PhysicsSystem::of(world())) s->add(*this);
}
void Joint::onDisable() {
  if (proxy_) proxy_->system->remove(*this);
}
void Joint::setConnectedBody(RigidBody* body) {
  connectedBody = Ref<RigidBody>(body);
  // The link between bodies is part of the physics structure, so the system must be told of the
  // change. An unregistered joint just keeps the new reference.
  if (proxy_) proxy_->system->markStructureDirty();
}
// Writes the joint's settings as 16 floats: slots 0 to 7 belong to the base, 8 to 15 to derived
// joints. Everything is zeroed first so unused slots have a fixed value, which means an override
// must call this before writing its own slots.
void Joint::describe(float out[16]) const {
  std::fill(out, out + 16, 0.0f);
  out[0] = anchor.x;
  out[1] = anchor.y;
  out[2] = anchor.z;
  out[3] = autoConfigureConnectedAnchor ? 1.0f : 0.0f;
  out[4] = enableCollision ? 1.0f : 0.0f;
  // With automatic configuration the connected anchor is left at zero here, so editing that field
  // does not alter the description.
  if (!autoConfigureConnectedAnchor) {
    out[5] = connectedAnchor.x;
    out[6] = connectedAnchor.y;
    out[7] = connectedAnchor.z;
  }
}
void SpringJoint::describe(float out[16]) const {
  // Spring values are read at every step; only the anchors rebuild.
  Joint::describe(out);
}
void HingeJoint::describe(float out[16]) const {
  Joint::describe(out);
  out[8] = axis.x;
  out[9] = axis.y;
  out[10] = axis.z;
  out[11] = useLimits ? 1.0f : 0.0f;
  out[12] = minAngle;
  out[13] = maxAngle;
}
// Returns 0 until the constraint exists. Bullet reports radians, so a quarter turn of π/2 comes
// back as 90. The cast relies on a hinge joint's proxy holding a btHingeConstraint.
float HingeJoint::angle() const {
  auto* p = proxy();
  if (!p || !p->constraint) return 0;
  auto* h = static_cast<btHingeConstraint*>(p->constraint.get());
  return h->getHingeAngle() * math::kRadToDeg;
}
void CharacterJoint::describe(float out[16]) const {
  Joint::describe(out);
  out[8] = axis.x;
  out[9] = axis.y;
  out[10] = axis.z;
  out[11] = swingAxis.x;
  out[12] = swingAxis.y;
  out[13] = swingAxis.z;
  // Four limits have to share the last two slots, so each slot packs a pair: a low limit of -20
  // and a high limit of 70 give -19930.
  out[14] = lowTwistLimit * 1000.0f + highTwistLimit;
  out[15] = swing1Limit * 1000.0f + swing2Limit;
}

// ---------------------------------------------------------------- registrations

namespace {

// These objects register by being constructed during static initialisation. The names carry no
// values, so they must stay in the enumerators' order.
const RegisterEnum<CollisionDetection> detectionNames({"Discrete", "Continuous"});
const RegisterEnum<CapsuleCollider::Direction> directionNames({"X", "Y", "Z"});

const ComponentClass<Collider> colliderClass("Collider", [](auto& c) { c.field("isTrigger", &Collider::isTrigger); });

const ComponentClass<BoxCollider> boxClass("BoxCollider", [](auto& c) {
  // Brings in the fields registered for Collider, here isTrigger. The lambda's parameter is
  // generic, so the template keyword is needed for this to parse as a template call.
  c.template base<Collider>();
  c.field("center", &BoxCollider::center);
  c.field("size", &BoxCollider::size, Range::above(0));
});

const ComponentClass<SphereCollider> sphereClass("SphereCollider", [](auto& c) {
  c.template base<Collider>();
  c.field("center", &SphereCollider::center);
  c.field("radius", &SphereCollider::radius, Range::atLeast(0));
});

const ComponentClass<CapsuleCollider> capsuleClass("CapsuleCollider", [](auto& c) {
  c.template base<Collider>();
  c.field("center", &CapsuleCollider::center);
  c.field("radius", &CapsuleCollider::radius, Range::atLeast(0));
  c.field("height", &CapsuleCollider::height, Range::atLeast(0));
  c.field("direction", &CapsuleCollider::direction);
});

const ComponentClass<MeshCollider> meshClass("MeshCollider", [](auto& c) {
  c.template base<Collider>();
  c.field("mesh", &MeshCollider::mesh);
  c.field("convex", &MeshCollider::convex);
});

const ComponentClass<CharacterController> controllerClass("CharacterController", [](auto& c) {
  c.template base<Collider>();
  c.field("height", &CharacterController::height, Range::atLeast(0));
  c.field("radius", &CharacterController::radius, Range::atLeast(0));
  c.field("center", &CharacterController::center);
  // The range runs to 180, but moveController clamps the angle to 90, so larger values behave like
  // 90.
  c.field("slopeLimit", &CharacterController::slopeLimit, Range::between(0, 180));
  c.field("stepOffset", &CharacterController::stepOffset, Range::atLeast(0));
  c.field("skinWidth", &CharacterController::skinWidth, Range::atLeast(0));
  c.field("minMoveDistance", &CharacterController::minMoveDistance, Range::atLeast(0));
});

const ComponentClass<RigidBody> bodyClass("RigidBody", [](auto& c) {
  // C++ code can write the public field without passing through this range, so addForce and
  // addForceAtPosition keep their own lower bound.
  c.field("mass", &RigidBody::mass, Range::above(0));
  c.field("drag", &RigidBody::drag, Range::atLeast(0));
  c.field("angularDrag", &RigidBody::angularDrag, Range::atLeast(0));
  c.field("useGravity", &RigidBody::useGravity);
  c.field("isKinematic", &RigidBody::isKinematic);
  // Registered as a plain int because it holds combined bits: kFreezeRotation is 16 + 32 + 64 =
  // 112, which is no single-axis enumerator.
  c.field("constraints", &RigidBody::constraints);
  c.field("collisionDetection", &RigidBody::collisionDetection);
  c.operation("WakeUp", &RigidBody::wakeUp);
  c.operation("Sleep", &RigidBody::sleep);
});

const ComponentClass<Joint> jointClass("Joint", [](auto& c) {
  c.field("connectedBody", &Joint::connectedBody);
  c.field("anchor", &Joint::anchor);
  c.field("connectedAnchor", &Joint::connectedAnchor);
  c.field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
  c.field("enableCollision", &Joint::enableCollision);
});

const ComponentClass<SpringJoint> springClass("SpringJoint", [](auto& c) {
  c.template base<Joint>();
  c.field("spring", &SpringJoint::spring, Range::atLeast(0));
  c.field("damper", &SpringJoint::damper, Range::atLeast(0));
  c.field("minDistance", &SpringJoint::minDistance, Range::atLeast(0));
  c.field("maxDistance", &SpringJoint::maxDistance, Range::atLeast(0));
  c.field("tolerance", &SpringJoint::tolerance, Range::atLeast(0));
});

// Adds no fields of its own; the shared Joint fields are all it registers.
const ComponentClass<FixedJoint> fixedClass("FixedJoint", [](auto& c) { c.template base<Joint>(); });

const ComponentClass<HingeJoint> hingeClass("HingeJoint", [](auto& c) {
  c.template base<Joint>();
  c.field("axis", &HingeJoint::axis);
  c.field("useLimits", &HingeJoint::useLimits);
  c.field("minAngle", &HingeJoint::minAngle);
  c.field("maxAngle", &HingeJoint::maxAngle);
});

const ComponentClass<CharacterJoint> characterJointClass("CharacterJoint", [](auto& c) {
  c.template base<Joint>();
  c.field("axis", &CharacterJoint::axis);
  c.field("swingAxis", &CharacterJoint::swingAxis);
  c.field("lowTwistLimit", &CharacterJoint::lowTwistLimit);
  c.field("highTwistLimit", &CharacterJoint::highTwistLimit);
  c.field("swing1Limit", &CharacterJoint::swing1Limit);
  c.field("swing2Limit", &CharacterJoint::swing2Limit);
});

}  // namespace

}  // namespace engine
