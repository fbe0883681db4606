#pragma once
// EC_Collider: a hiding spot (under a bed, in a wardrobe): a trigger volume with a hide and a leave
// button and a camera of its own (EC_Camara). Coming close shows the hide button; hiding plays a
// sound, fires Hide (the scene switches to the spot's camera and takes the player out of play) and
// shows the leave button. Hiding while the first enemy sees the player brings the scare: 3 s later a
// figure and a scream, 1.9 s after that a black screen, the player thrown out and the first enemy's
// catch at a hiding spot.
//
// The buttons may be shared by every spot of the scene: a spot listens to the hide button only while
// the player is in its volume, and to the leave button only while he hides in it, one listener each.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
}  // namespace engine
class EN_Enemigo;
class EN_EnemigoOrl;
class EN_Vision;
class JG_Jugador;

class EC_Collider : public engine::Component {
 public:
  // The figure's animator state of the scare.
  inline static const std::string kEstadoSusto = "Susto";
  // Seconds of the scare: until the figure, until the black screen, until it lifts.
  static constexpr float kEsperaFigura = 3;
  static constexpr float kEsperaNegro = 1.9f;
  static constexpr float kDuracionNegro = 1.5f;

  engine::Ref<JG_Jugador> jugadorEscena;           // found at creation
  engine::Ref<EN_Enemigo> enemigoEscena;           // found at creation
  engine::Ref<EN_EnemigoOrl> enemigoOrlEscena;     // found at creation
  engine::Ref<EN_Vision> vision;                   // the first enemy's sight sensor
  engine::Ref<engine::SceneObject> primerHijo;     // the spot's first child, found at creation
  engine::SceneEvent Hide;                         // on hiding
  engine::SceneEvent unhide;                       // on leaving
  engine::SceneEvent killing;                      // when the scare figure shows
  engine::SceneEvent Akilling;                     // when the screen goes black
  engine::Ref<engine::Button> hide;                // the hide button
  engine::Ref<engine::Button> Unhide;              // the leave button
  engine::Ref<engine::SceneObject> Hespera;        // the scare figure
  engine::Ref<engine::SceneObject> Hesperaparent;  // what primerHijo faces during the scare
  engine::Ref<engine::SceneObject> blackBack;      // a black full-screen object
  bool ready = false;                              // the scare figure is out (set once)
  bool Ataca = false;  // the first enemy's catch is asked for; the next physics step starts it
  engine::Ref<engine::Animator> AnimatorHespera;
  bool Thump = false;  // the player hides here

  void Entrar();
  void Salir();

  void awake() override;
  void onDisable() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& otro) override;
  void onTriggerExit(engine::Collider& otro) override;

 private:
  engine::Routine TebePizda();
  void Escuchar(engine::Button* boton, int& id, void (EC_Collider::*op)());
  static void Callar(engine::Button* boton, int& id);

  int idHide_ = 0;    // our listener on the hide button, 0 for none
  int idUnhide_ = 0;  // our listener on the leave button
  engine::RoutineHandle susto_;
};
