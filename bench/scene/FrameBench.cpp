// One frame of a scene of 5,000 objects with two components each doing trivial per-frame work, and
// starting and resuming 10,000 routines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

// Counts allocations, so that the benchmark can show that resuming routines allocates nothing.
std::size_t allocations = 0;

struct Spinner : engine::Component {
  float angle = 0;
  void update() override { angle += 1.0f; }
};
struct Mover : engine::Component {
  engine::Vec3 velocity{0, 0, 1};
  void update() override { transform().setLocalPosition(transform().localPosition() + velocity * 0.001f); }
};

struct Sleeper : engine::Component {
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame();
  }
};

void setUpHeadless() {
  engine::Application::setHeadless(true);
  engine::log::setEcho(false);
}

void BM_FrameOf5000Objects(benchmark::State& state) {
  setUpHeadless();
  engine::World world;
  for (int i = 0; i < 5000; ++i) {
    auto& o = world.createObject("O");
    o.addComponent<Spinner>();
    o.addComponent<Mover>();
  }
  world.runFrame(1.0 / 60.0);
  for (auto _ : state) world.runFrame(1.0 / 60.0);
}
BENCHMARK(BM_FrameOf5000Objects)->Unit(benchmark::kMicrosecond);

void BM_Start10000Routines(benchmark::State& state) {
  setUpHeadless();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    auto& s = world->createObject("S").addComponent<Sleeper>();
    state.ResumeTiming();
    for (int i = 0; i < 10000; ++i) s.startRoutine(s.Loop());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Start10000Routines)->Unit(benchmark::kMillisecond);

void BM_Resume10000Routines(benchmark::State& state) {
  setUpHeadless();
  engine::World world;
  auto& s = world.createObject("S").addComponent<Sleeper>();
  for (int i = 0; i < 10000; ++i) s.startRoutine(s.Loop());
  world.runFrame(1.0 / 60.0);
  std::size_t before = allocations;
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.runFrame(1.0 / 60.0);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(frames));
}
BENCHMARK(BM_Resume10000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace

// The replacements below pair malloc with free by design; GCC cannot see that they replace the
// global pair and warns about each other.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

BENCHMARK_MAIN();
