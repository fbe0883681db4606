#pragma once
// ObjetoBodega: the base of the cellar's collectibles that lie on spawn spots (books, door-lock
// pieces and the two code notes). Taken at the first Recoger: the hand is withdrawn, one count goes to
// the level's SceneCellarManager and IEn fires; nothing puts it back.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Sonidos.h"
#include "game/interaction/IT_RecogibleObjectRandomSpawn.h"
#include "game/puzzles/RecogidaBodega.h"

namespace engine {
class Animator;
}
class SceneCellarManager;

class ObjetoBodega : public IT_RecogibleObjectRandomSpawn {
 public:
  inline static const std::string kPistaPredeterminada = "Aquí falta algo.";
  // The state WaitAnim plays.
  inline static const std::string kEstadoSiguiente = "Siguiente";

  engine::Ref<engine::Animator> animator;
  engine::SceneEvent IEn;  // fired when the object is taken
  engine::SceneEvent IEnBef;
  float delay = 0;
  float delay2 = 0;
  engine::Ref<SceneCellarManager> sceneCellarManager;
  std::string observacion = kPistaPredeterminada;
  std::string observacion2 = kPistaPredeterminada;

  // Acts on Recoger only.
  void Interaccionar(Accion accion, bool seSolto) override;
  // Takes the object and counts it.
  virtual void Abrir() {}
  void update() override;

  // Scene-startable routines: wait `delay` and fire IEnBef; wait `delay2` and play kEstadoSiguiente.
  void WaitBeforeShow();
  void WaitAnim();

  bool Tomado() const { return _abierto; }

 protected:
  virtual void AlUsar() { Abrir(); }
  // Steps of every taking: clip at the object, taken, one count, IEn.
  void Tomar(Sonidos::Clip Sonidos::*clip, RecogidaBodega::Cuenta cuenta);
  void MostrarPista(const std::string& texto) const;

  bool _abierto = false;
  bool sinManagerAvisado_ = false;

 private:
  engine::Routine esperarYMostrar();
  engine::Routine esperarAnimacion();
};
