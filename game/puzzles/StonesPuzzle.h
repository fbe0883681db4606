#pragma once
// StonesPuzzle: a pool stone pushed by pressing the hand button on it and keeping it in view while
// its circle fills at `Speed` per second. From half full it slides toward point1 (a tenth of the
// remaining way per physics step); when full, the circle empties and for about 2 s it slides toward
// point2 (a fifth per step), firing `completed` on every one of those steps and counting once on the
// pool cover. Looking away (the name label no longer `ctivateNombre`) empties the fill and drops the
// press. A stone never fills again once full.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/puzzles/CirculoProgreso.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class BasseinPokrivaloPuzzle;
class JG_Vision;

class StonesPuzzle : public IT_Interactivo {
 public:
  static constexpr float kPaso1 = 0.1f;  // share of the way to point1 per physics step
  static constexpr float kPaso2 = 0.2f;  // share of the way to point2 per physics step
  static constexpr float kDesarme = 2;   // seconds from the completion to the disarm
  static constexpr float kVolumen = 0.3f;

  bool ready = false;       // pressed and not looked away since
  bool crcleReady = false;  // the name label shows ctivateNombre
  bool crcleReady2 = true;  // the circle may still fill
  bool ZeroPush = true;     // the first push has not started
  bool firstPush = false;   // the first push runs
  bool secondPush = false;  // the second push runs
  engine::Ref<engine::SceneObject> point1;
  engine::Ref<engine::SceneObject> point2;
  engine::SceneEvent completed;  // every physics step of the second push
  engine::Ref<JG_Vision> vision;
  engine::Ref<engine::Image> circle;
  float Speed = 1;  // fill per second
  std::string ctivateNombre;
  bool visibleParaMano = true;
  bool enVista = true;  // the view test runs
  bool AudPl1 = true;
  bool AudPl2 = true;
  engine::Ref<BasseinPokrivaloPuzzle> basseinPokr;
  bool plusCompl = true;  // not yet counted on the cover

  void Interaccionar(Accion accion, bool seSolto) override;
  void envista() { enVista = false; }
  void Completado();
  engine::Routine waiie();
  void Iniciarwaiie();

  float Relleno() const { return progreso_.relleno; }

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;

 private:
  CirculoProgreso progreso_;
  engine::RoutineHandle desarme_;
};
