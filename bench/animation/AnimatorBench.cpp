// The animation phase for 500 animators, each playing a looping clip with two curves (the leaf's
// position and rotation), alone and in the middle of a transition between two such clips.
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

// State A loops every 1.3 and B every 0.7, and their rotation keys differ in form: three numbers
// with tangent interpolation in A, four in B. The transition's duration of 1000 keeps the blend
// from finishing while it is measured.
const char* kController = R"({
  "parameters": [{"name": "Ir", "type": "trigger"}],
  "states": [
    {"name": "A", "clip": {"length": 1.3, "loop": true, "curves": [
       {"path": "Hoja", "property": "position", "keys": [{"t": 0, "value": [0,0,0]}, {"t": 1.3, "value": [1,0,0]}]},
       {"path": "Hoja", "property": "rotation", "interpolation": "tangent",
        "keys": [{"t": 0, "value": [0,0,0]}, {"t": 1.3, "value": [0,90,0]}]}]},
     "transitions": [{"to": "B", "duration": 1000, "conditions": [{"parameter": "Ir", "mode": "if"}]}]},
    {"name": "B", "clip": {"length": 0.7, "loop": true, "curves": [
       {"path": "Hoja", "property": "position", "keys": [{"t": 0, "value": [0,1,0]}, {"t": 0.7, "value": [0,2,0]}]},
       {"path": "Hoja", "property": "rotation", "keys": [{"t": 0, "value": [0,0,0,1]}, {"t": 0.7, "value": [0,0.7071,0,0.7071]}]}]}}
  ]})";

// Builds the 500 doors outside the timed loop, so that only the animation phase is measured.
void animateDoors(benchmark::State& state, bool inTransition) {
  engine::Application::setHeadless(true);
  engine::log::setEcho(false);
  engine::World world;
  auto controller = engine::AnimatorController::fromText(kController, "bench.controller.json");
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 500; ++i) {
    auto& door = world.createObject("Puerta");
    // The child's name has to match the curves' "path", or they would have no object to move.
    world.createObject("Hoja", &door);
    auto& a = door.addComponent<engine::Animator>();
    a.controller = controller;
    // Set before the first frame, so that the transition is under way when timing starts.
    if (inTransition) a.setTrigger("Ir");
    animators.push_back(&a);
  }
  world.runFrame(1.0 / 60.0);
  auto* system = world.subsystem<engine::AnimationSystem>();
  // Calls the animation system directly, which leaves the rest of a frame out of the measure.
  for (auto _ : state) system->animate(1.0f / 60.0f);
  // The factor has to match the number of doors created above, or the reported rate is wrong.
  state.SetItemsProcessed(state.iterations() * 500);
  // Looking at one animator is enough, as all were set up and stepped alike.
  if (inTransition && !animators.front()->isInTransition()) state.SkipWithError("not in transition");
}

void BM_500AnimatorsTwoCurves(benchmark::State& state) { animateDoors(state, false); }
void BM_500AnimatorsInTransition(benchmark::State& state) { animateDoors(state, true); }
BENCHMARK(BM_500AnimatorsTwoCurves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_500AnimatorsInTransition)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
