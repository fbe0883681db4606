// The physics module against plain Bullet on the same scenes: stepping 1,000 dynamic boxes falling
// onto a floor at 50 Hz, and 10,000 rays a frame in a room of 200 colliders. The engine side goes
// through scene objects, components and the Physics facade; the Bullet side builds the same objects
// by hand with the same world settings, the engine's default damping and the same pair filtering,
// so both simulate the same motion: the final poses are compared (counter max_position_difference,
// and the run fails when they part). The rays use the engine's box margins, back-face flag and ray
// ends, and what each ray hits is compared the same way (max_distance_difference).
#include <benchmark/benchmark.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/impl/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kStepsPerRun = 100;
constexpr int kRays = 10000;

struct BoxSpec {
  engine::Vec3 position, size;
};

// A floor and 1,000 crates in a 10 x 10 x 10 block above it.
void stepScene(std::vector<BoxSpec>& statics, std::vector<BoxSpec>& dynamics) {
  statics.push_back({{0, -0.5f, 0}, {120, 1, 120}});
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y)
      for (int z = 0; z < 10; ++z) dynamics.push_back({{-7.5f + 1.5f * x, 1 + 1.5f * y, -7.5f + 1.5f * z}, {1, 1, 1}});
}

// The engine's defaults for a RigidBody, as Bullet damping (a fraction lost per second).
float dampingOf(float rate) { return 1.0f - std::exp(-rate); }

// Final poses of the two sides, for the check that both simulated the same motion.
std::vector<engine::Vec3>& enginePoses() {
  static std::vector<engine::Vec3> poses;
  return poses;
}
std::vector<engine::Vec3>& bulletPoses() {
  static std::vector<engine::Vec3> poses;
  return poses;
}
// What each ray hit (distance, or -1 for nothing), from one pass of each side before timing.
std::vector<float>& engineRayHits() {
  static std::vector<float> hits;
  return hits;
}
std::vector<float>& bulletRayHits() {
  static std::vector<float> hits;
  return hits;
}
void compareRayHits(benchmark::State& state) {
  const auto& a = engineRayHits();
  const auto& b = bulletRayHits();
  if (a.empty() || b.empty()) return;
  float worst = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if ((a[i] < 0) != (b[i] < 0)) {
      state.SkipWithError("the engine and Bullet hit different things");
      return;
    }
    worst = std::max(worst, std::abs(a[i] - b[i]));
  }
  state.counters["max_distance_difference"] = worst;
  if (worst > 1e-3f) state.SkipWithError("the engine and Bullet found different hits");
}

// The engine's collision margin for a box of half extents h.
float boxMargin(const btVector3& h) { return std::min(0.04f, std::min(h.x(), std::min(h.y(), h.z())) * 0.2f); }

void comparePoses(benchmark::State& state) {
  const auto& a = enginePoses();
  const auto& b = bulletPoses();
  if (a.empty() || b.empty()) return;
  if (a.size() != b.size()) {
    state.SkipWithError("the two sides hold different numbers of bodies");
    return;
  }
  float worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, glm::distance(a[i], b[i]));
  state.counters["max_position_difference"] = worst;
  if (worst > 1e-3f) state.SkipWithError("the engine and Bullet simulated different motion");
}

// A 20 x 4 x 20 room: floor, ceiling, four walls and 194 crates and posts inside.
void rayRoom(std::vector<BoxSpec>& statics) {
  statics.push_back({{0, -0.5f, 0}, {20, 1, 20}});
  statics.push_back({{0, 4.5f, 0}, {20, 1, 20}});
  statics.push_back({{-10.5f, 2, 0}, {1, 4, 20}});
  statics.push_back({{10.5f, 2, 0}, {1, 4, 20}});
  statics.push_back({{0, 2, -10.5f}, {20, 4, 1}});
  statics.push_back({{0, 2, 10.5f}, {20, 4, 1}});
  std::uint32_t seed = 7;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / float(1 << 24);
  };
  while (statics.size() < 200)
    statics.push_back({{-9 + 18 * next(), 0.5f + 3 * next(), -9 + 18 * next()},
                       {0.3f + next(), 0.3f + next(), 0.3f + next()}});
}

std::vector<std::pair<engine::Vec3, engine::Vec3>> rays() {
  std::vector<std::pair<engine::Vec3, engine::Vec3>> out;
  std::uint32_t seed = 11;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / float(1 << 24) * 2 - 1;
  };
  for (int i = 0; i < kRays; ++i) {
    engine::Vec3 d(next(), next() * 0.5f, next());
    if (glm::length(d) < 1e-3f) d = {1, 0, 0};
    out.push_back({{next() * 2, 1.7f, next() * 2}, glm::normalize(d)});
  }
  return out;
}

// ---- engine side

struct EngineScene {
  EngineScene() {
    profile = std::filesystem::temp_directory_path() / "encierro-bench-physics";
    std::filesystem::create_directories(profile);
    engine::Application::setHeadless(true);
    engine::Application::useProfile(profile.string());
    engine::StoredSettings::open(engine::Application::configPath() + "/settings.json");
    engine::log::setEcho(false);
    world = std::make_unique<engine::World>();
  }
  ~EngineScene() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(profile, ec);
  }
  engine::SceneObject& add(const BoxSpec& b, bool dynamic) {
    auto& o = world->createObject("Box");
    o.transform().setPosition(b.position);
    o.setStatic(!dynamic);
    o.addComponent<engine::BoxCollider>().size = b.size;
    if (dynamic) {
      o.addComponent<engine::RigidBody>();
      bodies.push_back(&o);
    }
    return o;
  }
  std::filesystem::path profile;
  std::vector<engine::SceneObject*> bodies;
  std::unique_ptr<engine::World> world;
};

void EngineStep(benchmark::State& state) {
  std::vector<BoxSpec> statics, dynamics;
  stepScene(statics, dynamics);
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<EngineScene>();
    for (const auto& b : statics) scene->add(b, false);
    for (const auto& b : dynamics) scene->add(b, true);
    scene->world->runFrame(0);  // wakes the colliders into the physics world
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) scene->world->runFrame(kStep);
    state.PauseTiming();
    enginePoses().clear();
    for (engine::SceneObject* o : scene->bodies) enginePoses().push_back(o->transform().position());
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerRun);  // items: world steps
}

// The physics subsystem's own share of a frame: sync, world step, pose write-back, contact diff.
void EnginePhysicsOnly(benchmark::State& state) {
  std::vector<BoxSpec> statics, dynamics;
  stepScene(statics, dynamics);
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<EngineScene>();
    for (const auto& b : statics) scene->add(b, false);
    for (const auto& b : dynamics) scene->add(b, true);
    scene->world->runFrame(0);
    auto* physics = engine::physics::PhysicsSystem::of(*scene->world);
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) {
      physics->physicsStep(kStep);
      physics->afterPhysicsStep();
    }
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}

void EngineRays(benchmark::State& state) {
  std::vector<BoxSpec> statics;
  rayRoom(statics);
  EngineScene scene;
  for (const auto& b : statics) scene.add(b, false);
  scene.world->runFrame(kStep);
  const auto list = rays();
  engineRayHits().clear();
  for (const auto& [o, d] : list) {
    engine::RaycastHit hit;
    engineRayHits().push_back(engine::Physics::raycast(o, d, hit, 50) ? hit.distance : -1.0f);
  }
  int hits = 0;
  for (auto _ : state) {
    for (const auto& [o, d] : list) {
      engine::RaycastHit hit;
      hits += engine::Physics::raycast(o, d, hit, 50);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * kRays);
}

// ---- plain Bullet

// The pairs the engine lets Bullet look at: at least one dynamic side (there are no triggers here).
struct DynamicPairs final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
    return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
  }
};

struct BulletScene {
  BulletScene() {
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    world->setGravity(btVector3(0, -9.81f, 0));
    world->setForceUpdateAllAabbs(false);
    world->getPairCache()->setOverlapFilterCallback(&filter);
  }
  ~BulletScene() {
    for (auto& b : bodies) world->removeRigidBody(b.get());
    for (auto& o : objects) world->removeCollisionObject(o.get());
  }
  void add(const BoxSpec& b, bool dynamic) {
    const btVector3 half = btVector3(b.size.x, b.size.y, b.size.z) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(half);
    shape->setMargin(boxMargin(half));  // as the engine makes its boxes
    const btTransform pose(btQuaternion::getIdentity(), btVector3(b.position.x, b.position.y, b.position.z));
    if (dynamic) {
      btVector3 inertia;
      shape->calculateLocalInertia(1, inertia);
      btRigidBody::btRigidBodyConstructionInfo ci(1, nullptr, shape.get(), inertia);
      ci.m_startWorldTransform = pose;
      const engine::RigidBody defaults;
      ci.m_linearDamping = dampingOf(defaults.drag);
      ci.m_angularDamping = dampingOf(defaults.angularDrag);
      bodies.push_back(std::make_unique<btRigidBody>(ci));
      world->addRigidBody(bodies.back().get());
    } else {
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(shape.get());
      o->setWorldTransform(pose);
      o->setActivationState(ISLAND_SLEEPING);
      world->addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      objects.push_back(std::move(o));
    }
    shapes.push_back(std::move(shape));
  }
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicPairs filter;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

void BulletStep(benchmark::State& state) {
  std::vector<BoxSpec> statics, dynamics;
  stepScene(statics, dynamics);
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<BulletScene>();
    for (const auto& b : statics) scene->add(b, false);
    for (const auto& b : dynamics) scene->add(b, true);
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) {
      scene->world->stepSimulation(kStep, 0, kStep);
      // The poses a game would read back.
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
  state.SetItemsProcessed(state.iterations() * kStepsPerRun);  // items: world steps
  comparePoses(state);
}

void BulletRays(benchmark::State& state) {
  std::vector<BoxSpec> statics;
  rayRoom(statics);
  BulletScene scene;
  for (const auto& b : statics) scene.add(b, false);
  // One step, as the engine side runs one frame before its rays.
  scene.world->stepSimulation(kStep, 0, kStep);
  const auto list = rays();
  bulletRayHits().clear();
  for (const auto& [o, d] : list) {
    const btVector3 from(o.x, o.y, o.z);
    const engine::Vec3 end = o + d / glm::length(d) * 50.0f;  // the end the engine computes
    const btVector3 to(end.x, end.y, end.z);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    scene.world->rayTest(from, to, cb);
    bulletRayHits().push_back(cb.hasHit() ? cb.m_closestHitFraction * 50 : -1.0f);
  }
  int hits = 0;
  for (auto _ : state) {
    for (const auto& [o, d] : list) {
      const btVector3 from(o.x, o.y, o.z);
      const engine::Vec3 end = o + d / glm::length(d) * 50.0f;  // the end the engine computes
      const btVector3 to(end.x, end.y, end.z);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;  // as the engine asks
      scene.world->rayTest(from, to, cb);
      hits += cb.hasHit();
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * kRays);
  compareRayHits(state);
}

}  // namespace

BENCHMARK(EngineStep)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(EnginePhysicsOnly)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BulletStep)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(EngineRays)->Unit(benchmark::kMillisecond);
BENCHMARK(BulletRays)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
