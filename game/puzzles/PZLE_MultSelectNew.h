#pragma once
// PZLE_MultSelectNew: an object used up to three times; each use fires its own event and plays its
// own animator state, and the first two are followed by a wait framed by BeforeTime and AfterTime.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
}

class PZLE_MultSelectNew : public IT_Interactivo {
 public:
  inline static const std::string kEstados[3] = {"Uso1", "Uso2", "Uso3"};

  std::int32_t interactions = 0;  // uses so far
  engine::SceneEvent Int1, Int2, Int3;
  engine::SceneEvent BeforeTime, AfterTime;
  engine::Ref<engine::Animator> animator;  // optional
  float delay2 = 0;                        // seconds of the wait after the first and second use

  void Interaccionar(Accion accion, bool seSolto) override;
  void SummInter() { ++interactions; }
  void FinalPush();

  engine::Routine WaitBeforeNext();
  void IniciarWaitBeforeNext() { startRoutine(WaitBeforeNext()); }

  void update() override { VisibleParaMano = true; }

 private:
  void Reproducir(int uso);
};
