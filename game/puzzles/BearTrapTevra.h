#pragma once
// BearTrapTevra: a bear trap on the floor, placed in the scene or dropped by the trap spawners. The
// player stepping in drops what he carries, is held in place (he can still look around), and both
// enemies hear the trap; he struggles out by tapping the shared free-yourself button, each tap taking
// `randon` off the hold. The trap also lets go, with the hold emptied, when an enemy catches the player:
// the catch's own lock then holds him. A released trap is disarmed and removed 1.5 s later; an object
// tagged DisparaTrampa springs an empty trap and it is removed the same way. The caught screen is
// shown while the trap holds the player and hidden when it lets go.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class CharacterController;
class Image;
class RigidBody;
class SceneObject;
}  // namespace engine
class EN_Enemigo;
class EN_EnemigoOrl;
class JG_Jugador;
class UI_BotonTrampa;

class BearTrapTevra : public engine::Component {
 public:
  // Animator states: on the trap, and on the free-yourself control's caption.
  static constexpr const char* kEstadoCerrar = "Cerrar";
  static constexpr const char* kEstadoAbrir = "Abrir";
  static constexpr const char* kEstadoTextoMostrar = "Mostrar";
  static constexpr const char* kEstadoTextoOcultar = "Ocultar";
  static constexpr float kVolumen = 0.3f;
  static constexpr float kEsperaRetirar = 1.5f;  // seconds from release to removal

  engine::Ref<engine::SceneObject> trappedScreen;
  engine::Ref<engine::SceneObject> UntrBut;
  engine::Ref<engine::Button> UntrappedButton;
  bool trapped = false;
  engine::Ref<engine::Image> barTrapped;
  float trapAmount = 1;
  float randon = 0;  // hold taken by one tap, drawn before the first frame
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::RigidBody> rigidbody;
  engine::Ref<engine::CharacterController> contr;
  bool dontUsed = true;  // armed
  engine::Ref<EN_Enemigo> enemigoEscena;
  engine::Ref<EN_EnemigoOrl> enemigoOrlEscena;
  engine::Ref<engine::Animator> textFillAnim;
  engine::Ref<engine::SceneObject> canvasEst;
  engine::Ref<JG_Jugador> jugador;

  // One struggle tap.
  void untrappedTry();
  // Holding the player now (he has not got free yet).
  bool SujetaAlJugador() const { return trapped && dontUsed && sujetaJugador_; }

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onDestroy() override;

 private:
  void Saltar();
  void Soltar();
  void Sonar(bool cierre) const;
  void Pantalla(bool visible);
  bool AlgunEnemigoAtacando() const;

  engine::Ref<UI_BotonTrampa> boton_;  // the button's keeper on UntrBut
  bool sujetaJugador_ = false;
};
