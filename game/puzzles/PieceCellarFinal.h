#pragma once
// PieceCellarFinal: the lock piece fixed in place at the cellar's way out; using it counts one piece,
// once. It plays no sound.
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
}
class SceneCellarManager;

class PieceCellarFinal : public IT_Interactivo {
 public:
  engine::Ref<engine::Animator> animator;
  engine::SceneEvent IEn;  // fired when the piece is taken
  engine::SceneEvent IEnBef;
  float delay = 0;
  float delay2 = 0;
  engine::Ref<SceneCellarManager> sceneCellarManager;

  // Acts on Recoger only.
  void Interaccionar(Accion accion, bool seSolto) override;
  void update() override;

  void WaitBeforeShow();
  void WaitAnim();

  bool Tomado() const { return _abierto; }

 private:
  void Abrir();
  engine::Routine esperarYMostrar();
  engine::Routine esperarAnimacion();

  bool _abierto = false;
  bool sinManagerAvisado_ = false;
};
