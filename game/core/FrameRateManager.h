#pragma once
// FrameRateManager: holds the frame rate at TargetFrameRate by pacing the main thread at the end of
// every frame: it sleeps until 10 ms before the next frame time (the platform's sleep is coarse),
// then spins on the clock until that time. The platform's own limit is lifted (MaxRate, no vertical
// sync). Frame times advance in fixed steps from the start and are never reset, so after a slow
// frame the next ones run back to back until the schedule is caught up.
//
// Windowed runs pace on the real clock. Headless runs (and tests) pace on the engine's clock, which
// stands still within a frame: they never sleep for real and never spin.
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

class FrameRateManager : public engine::Component {
 public:
  // The clock the pacer reads and sleeps on. Times are seconds in double precision, so that hours of
  // play keep millisecond steps.
  class Reloj {
   public:
    virtual ~Reloj() = default;
    virtual double Ahora() = 0;
    virtual void Dormir(int milisegundos) = 0;
    // Whether time passes while the clock is read again and again, so that spinning on it ends.
    virtual bool SePuedeEsperar() const = 0;
  };
  // The steady clock of the machine, counted from its creation; sleeps the thread.
  static std::shared_ptr<Reloj> RelojReal();
  // The engine's real-time clock; in headless runs it follows the fixed frame interval.
  static std::shared_ptr<Reloj> RelojMotor();

  static constexpr double kMargenDormir = 0.01;  // seconds left to the spin

  std::int32_t MaxRate = 9999;  // frame-rate cap given to the platform, high enough to lift it
  float TargetFrameRate = 60;   // frames per second
  double nextFrameTime = 0;     // seconds on the pacer's clock at which the next frame may begin

  // The clock follows the run: real when windowed, the engine's when headless.
  FrameRateManager() = default;
  explicit FrameRateManager(std::shared_ptr<Reloj> reloj) : reloj_(std::move(reloj)) {}

  void awake() override;

  // One pacing pass, as run at the end of every frame.
  void Acompasar();

 private:
  engine::Routine WaitForNextFrame();

  std::shared_ptr<Reloj> reloj_;
};
