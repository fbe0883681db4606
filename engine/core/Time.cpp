/*
 * Keeps the whole clock in one function-local static that the accessors read directly, so a value
 * written through state() shows in the next read.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time::State& Time::state() {
  static State s;
  return s;
}

float Time::deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
double Time::time() { return state().inFixedStep ? state().fixedTime : state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
double Time::fixedTime() { return state().fixedTime; }
double Time::realtimeSinceStartup() { return state().realtime; }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
// The floor keeps the step above zero: 0, -1 and NaN are all stored as 0.0001.
void Time::setFixedDeltaTime(float s) { state().fixedDeltaTime = std::max(0.0001f, s); }
float Time::timeScale() { return state().timeScale; }
// Negative scales become 0, so scaled time can stop but not be set to run backwards.
void Time::setTimeScale(float s) { state().timeScale = std::max(0.0f, s); }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
std::int64_t Time::frameCount() { return state().frameCount; }
bool Time::inFixedStep() { return state().inFixedStep; }

}  // namespace engine
