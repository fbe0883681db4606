#pragma once
// Morvessa: a recurring confrontation, on the player's root next to his motor. After a random wait
// (MinTime to MaxTime - 1 whole seconds), on the first frame with more than three metres of room
// behind the player, the apparition stands at MorvessaPos facing him, he is frozen, and the answer
// panel shows. An answer (ResetShow) sends the apparition off with its exit animation, gives him
// movement back and starts the next wait.
//
// The freeze is the player's Aparicion lock, which only ResetShow releases: a trapped or caught
// player stays held by his own lock when he answers.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
}
class FP_Controller;
class JG_Jugador;

class Morvessa : public engine::Component {
 public:
  static constexpr float kEspacioMinimo = 3;                    // metres of room behind the player
  static constexpr float kEsperaSalida = 0.5f;                  // seconds of the exit animation before it goes
  inline static const char* const kDisparadorSalida = "Salir";  // the apparition animator's exit trigger

  int MinTime = 10;                                  // seconds, inclusive
  int MaxTime = 15;                                  // seconds, exclusive
  engine::Ref<engine::SceneObject> MorvessaEnemy;    // the apparition, with an animator
  engine::Ref<engine::SceneObject> MorvessaButtons;  // the answer panel; its children are the buttons
  engine::Ref<engine::SceneObject> MorvessaPos;      // where the apparition stands

  bool esperaIniciada = false;
  bool listaParaMostrar = false;
  bool espacioDetras = false;
  int tiempoEspera = 0;  // the wait last drawn

  // Bound to the answer buttons.
  void ResetShow();
  void Show_m();

  void awake() override;
  void fixedUpdate() override;
  void update() override;

 private:
  engine::Routine waiter();
  engine::Routine waiter2();
  void Sujetar(bool sujetar);

  engine::Ref<FP_Controller> motor_;
  engine::Ref<JG_Jugador> jugador_;
  bool mostrada_ = false;
};
