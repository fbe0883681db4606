// Set-up and teardown of scenes of 1,000, 5,000 and 20,000 things, linked with every module as the
// game is. Each case is timed per thing: linear growth shows as a flat time per item across sizes.
//   Bodies   an object with a box collider and a rigid body
//   Props    a static object with a mesh renderer and a box collider
//   Routines one object running that many routines that wait a frame at a time
//   Roots    empty root objects (teardown of a scene with many roots)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/World.h"

namespace {

struct Sleeper : engine::Component {
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame();
  }
};

void setUpHeadless() {
  static const bool done = [] {
    const auto profile = std::filesystem::temp_directory_path() / "encierro-bench-lifetime";
    std::filesystem::create_directories(profile);
    engine::Application::setHeadless(true);
    engine::Application::useProfile(profile.string());
    engine::StoredSettings::open(engine::Application::configPath() + "/settings.json");
    engine::log::setEcho(false);
    return true;
  }();
  (void)done;
}

enum class What { Bodies, Props, Routines, Roots };

void populate(engine::World& world, What what, int n) {
  static const auto box = engine::Mesh::load("primitive:box");
  switch (what) {
    case What::Bodies:
      for (int i = 0; i < n; ++i) {
        auto& o = world.createObject("Body");
        o.transform().setPosition({static_cast<float>(i % 100) * 2, static_cast<float>(i / 100) * 2, 0});
        o.addComponent<engine::BoxCollider>();
        o.addComponent<engine::RigidBody>().useGravity = false;
      }
      break;
    case What::Props:
      for (int i = 0; i < n; ++i) {
        auto& o = world.createObject("Prop");
        o.setStatic(true);
        o.transform().setPosition({static_cast<float>(i % 100) * 2, static_cast<float>(i / 100) * 2, 0});
        o.addComponent<engine::MeshRenderer>().mesh = box;
        o.addComponent<engine::BoxCollider>();
      }
      break;
    case What::Routines: {
      auto& s = world.createObject("Routines").addComponent<Sleeper>();
      for (int i = 0; i < n; ++i) s.startRoutine(s.Loop());
      break;
    }
    case What::Roots:
      for (int i = 0; i < n; ++i) world.createObject("Root");
      break;
  }
}

// Creating the things and running the first frame (which builds what is built lazily).
void SetUp(benchmark::State& state, What what) {
  setUpHeadless();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto world = std::make_unique<engine::World>();
    populate(*world, what, n);
    world->runFrame(1.0 / 60);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// Destroying the World that holds them (with every disable and destroy call).
void Teardown(benchmark::State& state, What what) {
  setUpHeadless();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    populate(*world, what, n);
    world->runFrame(1.0 / 60);
    state.ResumeTiming();
    world.reset();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void SizesOf(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(SetUp, Bodies, What::Bodies)->Apply(SizesOf);
BENCHMARK_CAPTURE(Teardown, Bodies, What::Bodies)->Apply(SizesOf);
BENCHMARK_CAPTURE(SetUp, Props, What::Props)->Apply(SizesOf);
BENCHMARK_CAPTURE(Teardown, Props, What::Props)->Apply(SizesOf);
BENCHMARK_CAPTURE(SetUp, Routines, What::Routines)->Apply(SizesOf);
BENCHMARK_CAPTURE(Teardown, Routines, What::Routines)->Apply(SizesOf);
BENCHMARK_CAPTURE(Teardown, Roots, What::Roots)->Apply(SizesOf)->Arg(200000);

}  // namespace

BENCHMARK_MAIN();
