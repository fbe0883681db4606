#pragma once
// BoltsOpenCounters: counts the bolts that hold one hatch; each bolt spot adds one. At the fourth it
// fires Completed; a later use of the hatch slides it open along two points (luksSwimming), or, in the
// NoluksSwimming variant, fires Completed again and starts counting afresh.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class SceneObject;
}

class BoltsOpenCounters : public IT_Interactivo {
 public:
  static constexpr std::int32_t kPernos = 4;
  static constexpr float kFraccion = 0.1f;  // share of the remaining way the hatch moves per physics step

  std::int32_t boltsAmount = 0;  // bolts counted since the last completion
  engine::SceneEvent Completed;
  bool completed = false;
  bool luksSwimming = false;
  bool NoluksSwimming = false;
  engine::Ref<engine::SceneObject> luk;
  engine::Ref<engine::SceneObject> point1, point2;
  bool Action1 = false, Action2 = false;
  bool ParaMano = false;
  std::string observacion;

  BoltsOpenCounters();
  void Interaccionar(Accion accion, bool seSolto) override;
  // Offers the hand button, whatever the argument.
  void Paramano(bool paramano);
  engine::Routine CoroutLukTp();
  // The hatch slide as a scene starts it.
  void IniciarCoroutLukTp() { startRoutine(CoroutLukTp()); }

  void start() override;
  void fixedUpdate() override;

 private:
  void Deslizar(const engine::Ref<engine::SceneObject>& hacia);
};
