/*
 * Holds the frame rate by making the end of each frame wait for a deadline. Waking chooses a
 * clock, sets the engine's own limits and starts an endless routine that paces once per frame.
 * Most of the wait is slept and the rest is spun, while a clock that cannot be waited on only has
 * its deadline moved forward.
 */
#include "game/core/FrameRateManager.h"

#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<FrameRateManager> registration("FrameRateManager", [](auto& c) {
  c.field("MaxRate", &FrameRateManager::MaxRate);
  c.field("TargetFrameRate", &FrameRateManager::TargetFrameRate);
});

namespace {

class RelojDeMaquina final : public FrameRateManager::Reloj {
 public:
  double Ahora() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count(); }
  void Dormir(int milisegundos) override { std::this_thread::sleep_for(std::chrono::milliseconds(milisegundos)); }
  bool SePuedeEsperar() const override { return true; }

 private:
  std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
};

class RelojDelMotor final : public FrameRateManager::Reloj {
 public:
  double Ahora() override { return engine::Time::realtimeSinceStartup(); }
  void Dormir(int) override {}
  bool SePuedeEsperar() const override { return false; }
};

}  // namespace

std::shared_ptr<FrameRateManager::Reloj> FrameRateManager::RelojReal() { return std::make_shared<RelojDeMaquina>(); }

std::shared_ptr<FrameRateManager::Reloj> FrameRateManager::RelojMotor() { return std::make_shared<RelojDelMotor>(); }

void FrameRateManager::awake() {
  // A clock that is already set is kept.
  if (!reloj_) reloj_ = engine::Application::headless() ? RelojMotor() : RelojReal();
  engine::Quality::setVSyncCount(0);
  engine::Application::setTargetFrameRate(MaxRate);
  // The first deadline counts from here, so this must precede the routine.
  nextFrameTime = reloj_->Ahora();
  startRoutine(WaitForNextFrame());
}

engine::Routine FrameRateManager::WaitForNextFrame() {
  for (;;) {
    co_await engine::EndOfFrame();
    Acompasar();
  }
}

void FrameRateManager::Acompasar() {
  if (!reloj_ || !(TargetFrameRate > 0)) return;  // not created yet, or no rate to hold
  // Steps from the previous deadline, not from now, so small delays don't add up: at 60 the step
  // is about 0.0167 s. After a long frame the deadline may already be past, and then there is no
  // wait.
  nextFrameTime += 1.0 / static_cast<double>(TargetFrameRate);
  const double restante = nextFrameTime - reloj_->Ahora() - kMargenDormir;
  // Whole milliseconds, rounded down: 0.0125 s left sleeps 12 ms. A sleep can overrun, hence the
  // margin left for the loop below.
  if (restante > 0) reloj_->Dormir(static_cast<int>(restante * 1000));
  if (!reloj_->SePuedeEsperar()) return;
  while (reloj_->Ahora() < nextFrameTime) {
  }
}
