// The physics step while knocked-down enemies lie as ragdolls, against plain Bullet with the same
// bodies and joints: 16 ragdolls of four sphere bones (torso, head, two arms) on character joints,
// down on a floor at 50 Hz with continuous collision detection, settling as a knock-down leaves them. The Bullet side
// builds the same bodies, cone-twist frames, limits, damping and continuous-detection radii as the engine does; the
// final poses are compared (counter max_position_difference, and the run fails when they part). Goal: the engine
// within 1.1 times.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/impl/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kSteps = 100;
constexpr int kRagdolls = 16;
constexpr float kAngularDrag = 0.5f;

struct Bone {
  engine::Vec3 offset;  // from the torso, before the tilt
  float radius, mass;
  int parent;  // index of the bone it hangs from, -1 for none
  engine::Vec3 anchor, axis, swingAxis;
  float lowTwist, highTwist, swing1, swing2;
};

const std::vector<Bone>& bones() {
  static const std::vector<Bone> b = {
      {{0, 0, 0}, 0.3f, 30, -1, {}, {}, {}, 0, 0, 0, 0},
      {{0, 0.6f, 0}, 0.2f, 5, 0, {0, -0.25f, 0}, {0, 1, 0}, {1, 0, 0}, -30, 30, 35, 35},
      {{-0.42f, 0.3f, 0}, 0.1f, 4, 0, {0, 0.3f, 0}, {0, -1, 0}, {0, 0, 1}, -20, 20, 80, 60},
      {{0.42f, 0.3f, 0}, 0.1f, 4, 0, {0, 0.3f, 0}, {0, -1, 0}, {0, 0, 1}, -20, 20, 80, 60},
  };
  return b;
}

// Ragdoll r lies on its back, as a knock-down leaves it: its torso's place and its pose, the head and
// arms a little above the floor so that they settle into it. Unit length as the engine keeps its rotations.
engine::Vec3 torsoAt(int r) { return {-6.0f + 4.0f * (r % 4), 0.31f, -6.0f + 4.0f * (r / 4)}; }
engine::Quat tiltOf(int r) {
  return glm::normalize(engine::Quat(engine::Vec3(0, 0.4f * r, 0)) *
                        engine::Quat(engine::Vec3(-glm::half_pi<float>() + 0.05f * (r % 3), 0, 0.03f * (r % 2))));
}

std::vector<engine::Vec3>& enginePoses() {
  static std::vector<engine::Vec3> p;
  return p;
}
std::vector<engine::Vec3>& bulletPoses() {
  static std::vector<engine::Vec3> p;
  return p;
}
void comparePoses(benchmark::State& state) {
  const auto& a = enginePoses();
  const auto& b = bulletPoses();
  if (a.empty() || a.size() != b.size()) return;
  float worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, glm::distance(a[i], b[i]));
  state.counters["max_position_difference"] = worst;
  if (worst > 1e-3f)
    state.SkipWithError(("the engine and Bullet simulated different motion: " + std::to_string(worst)).c_str());
}

// ---- engine side

struct EngineScene {
  EngineScene() {
    char pattern[] = "/tmp/encierro-bench-ragdoll-XXXXXX";
    profile = mkdtemp(pattern);
    engine::Application::setHeadless(true);
    engine::Application::useProfile(profile.string());
    engine::StoredSettings::open(engine::Application::configPath() + "/settings.json");
    engine::log::setEcho(false);
    world = std::make_unique<engine::World>();
    auto& suelo = world->createObject("Suelo");
    suelo.setStatic(true);
    suelo.transform().setPosition({0, -0.5f, 0});
    suelo.addComponent<engine::BoxCollider>().size = {60, 1, 60};
    for (int r = 0; r < kRagdolls; ++r) {
      std::vector<engine::RigidBody*> made;
      for (const Bone& b : bones()) {
        auto& o = world->createObject("Hueso");
        o.transform().setPosition(torsoAt(r) + tiltOf(r) * b.offset);
        o.transform().setRotation(tiltOf(r));
        o.addComponent<engine::SphereCollider>().radius = b.radius;
        auto& rb = o.addComponent<engine::RigidBody>();
        rb.mass = b.mass;
        rb.angularDrag = kAngularDrag;
        rb.collisionDetection = engine::CollisionDetection::Continuous;
        made.push_back(&rb);
        bodies.push_back(&o);
        if (b.parent < 0) continue;
        auto& j = o.addComponent<engine::CharacterJoint>();
        j.connectedBody = made[b.parent];
        j.anchor = b.anchor;
        j.axis = b.axis;
        j.swingAxis = b.swingAxis;
        j.lowTwistLimit = b.lowTwist;
        j.highTwistLimit = b.highTwist;
        j.swing1Limit = b.swing1;
        j.swing2Limit = b.swing2;
      }
    }
    world->runFrame(0);
    // A query builds the bodies and joints, which would otherwise be built inside the first timed step.
    engine::Physics::raycast({0, 50, 0}, {0, -1, 0});
  }
  ~EngineScene() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(profile, ec);
  }
  std::filesystem::path profile;
  std::vector<engine::SceneObject*> bodies;
  std::unique_ptr<engine::World> world;
};

void EngineRagdolls(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<EngineScene>();
    auto* physics = engine::physics::PhysicsSystem::of(*scene->world);
    physics->physicsStep(kStep);  // one step untimed on each side: the first touches every cache line
    physics->afterPhysicsStep();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) {
      physics->physicsStep(kStep);
      physics->afterPhysicsStep();
    }
    state.PauseTiming();
    enginePoses().clear();
    for (engine::SceneObject* o : scene->bodies) enginePoses().push_back(o->transform().position());
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);  // items: world steps
}

// ---- plain Bullet

btVector3 bt(const engine::Vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion bt(const engine::Quat& q) { return {q.x, q.y, q.z, q.w}; }

// The pairs the engine lets Bullet look at: at least one dynamic side.
struct DynamicPairs final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
    return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
  }
};

// The engine's character-joint frame: X along `axis`, Y leaning toward `secondary`, at the anchor.
btTransform frameWith(const engine::Vec3& axis, const engine::Vec3& secondary, const engine::Vec3& anchor) {
  btVector3 x = bt(axis);
  x.normalize();
  btVector3 y = bt(secondary);
  y -= x * x.dot(y);
  y.normalize();
  const btVector3 z = x.cross(y);
  btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  return btTransform(basis, bt(anchor));
}

struct BulletScene {
  BulletScene() {
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    world->setGravity(btVector3(0, -9.81f, 0));
    world->setForceUpdateAllAabbs(false);
    world->getPairCache()->setOverlapFilterCallback(&filter);
    const btVector3 half(30, 0.5f, 30);
    auto floorShape = std::make_unique<btBoxShape>(half);
    floorShape->setMargin(std::min(0.04f, 0.5f * 0.2f));
    floor = std::make_unique<btCollisionObject>();
    floor->setCollisionShape(floorShape.get());
    floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    floor->setActivationState(ISLAND_SLEEPING);
    world->addCollisionObject(floor.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    shapes.push_back(std::move(floorShape));
    const float angularDamping = 1.0f - std::exp(-kAngularDrag);
    for (int r = 0; r < kRagdolls; ++r) {
      const std::size_t first = bodies.size();
      for (const Bone& b : bones()) {
        auto shape = std::make_unique<btSphereShape>(b.radius);
        // Built as the engine builds a body: no inertia at first, then its tunables in the engine's order.
        btRigidBody::btRigidBodyConstructionInfo ci(b.mass, nullptr, shape.get());
        ci.m_startWorldTransform = btTransform(bt(tiltOf(r)), bt(torsoAt(r) + tiltOf(r) * b.offset));
        auto body = std::make_unique<btRigidBody>(ci);
        world->addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        body->setDamping(0, angularDamping);
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(world->getGravity());
        body->activate(true);
        body->setLinearFactor(btVector3(1, 1, 1));
        body->setAngularFactor(btVector3(1, 1, 1));
        body->activate(true);
        btVector3 c;
        btScalar radius;
        shape->getBoundingSphere(c, radius);
        body->setCcdMotionThreshold(radius * 0.5f);
        body->setCcdSweptSphereRadius(radius * 0.4f);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(b.mass, inertia);
        body->setMassProps(b.mass, inertia);
        body->updateInertiaTensor();
        bodies.push_back(std::move(body));
        shapes.push_back(std::move(shape));
      }
      for (std::size_t i = 0; i < bones().size(); ++i) {
        const Bone& b = bones()[i];
        if (b.parent < 0) continue;
        btRigidBody& ra = *bodies[first + i];
        btRigidBody& rb = *bodies[first + static_cast<std::size_t>(b.parent)];
        const float mid = 0.5f * (b.lowTwist + b.highTwist);
        const float span = 0.5f * std::fabs(b.highTwist - b.lowTwist);
        const btTransform fa = frameWith(b.axis, b.swingAxis, b.anchor);
        const btTransform fb = rb.getWorldTransform().inverse() * ra.getWorldTransform() * fa *
                               btTransform(btQuaternion(btVector3(1, 0, 0), mid * engine::math::kDegToRad));
        auto c = std::make_unique<btConeTwistConstraint>(ra, rb, fa, fb);
        c->setLimit(b.swing2 * engine::math::kDegToRad, b.swing1 * engine::math::kDegToRad,
                    span * engine::math::kDegToRad);
        joints.push_back(std::move(c));
      }
    }
    for (auto& j : joints) world->addConstraint(j.get(), true);
  }
  ~BulletScene() {
    for (auto& j : joints) world->removeConstraint(j.get());
    for (auto& b : bodies) world->removeRigidBody(b.get());
    world->removeCollisionObject(floor.get());
  }
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicPairs filter;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btCollisionObject> floor;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btConeTwistConstraint>> joints;
};

void BulletRagdolls(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<BulletScene>();
    scene->world->stepSimulation(kStep, 0, kStep);
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) {
      scene->world->stepSimulation(kStep, 0, kStep);
      for (auto& b : scene->bodies) benchmark::DoNotOptimize(b->getWorldTransform().getOrigin().x());
    }
    state.PauseTiming();
    bulletPoses().clear();
    for (auto& b : scene->bodies) {
      const btVector3& p = b->getWorldTransform().getOrigin();
      bulletPoses().push_back({p.x(), p.y(), p.z()});
    }
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
  comparePoses(state);
}

BENCHMARK(EngineRagdolls)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BulletRagdolls)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
