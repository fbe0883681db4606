#pragma once
// The game clock. Scaled time drives frame logic, waits and physics; unscaled time drives real-time
// waits and audio playback. Times are kept in double precision; frame deltas are floats.
// Inside physics-step callbacks deltaTime() reads the fixed step and time() the fixed-step time.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static double fixedTime();
  // Real seconds since the engine started; in headless runs it follows the fixed frame interval.
  static double realtimeSinceStartup();
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static float timeScale();
  static void setTimeScale(float scale);
  static float maximumDeltaTime();
  static std::int64_t frameCount();
  static bool inFixedStep();

  // Written by the frame loop only.
  struct State {
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
  };
  static State& state();
};

}  // namespace engine
