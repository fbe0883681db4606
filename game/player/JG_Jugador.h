#pragma once
// JG_Jugador: the player root as the rest of the game sees it. It locks and unlocks movement and
// look, switches the player's camera and listener, keeps enemy paths off the player, reacts to being
// caught, puts the player back at the revival point, and carries him from one vent opening to
// another. Items, enemies and puzzles reach the view ray, the arm, the camera and the player's audio
// source through it.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class AudioListener;
class AudioSource;
class Camera;
class NavObstacle;
class SceneObject;
}  // namespace engine
class EN_Enemigo;
class FP_CameraLook;
class FP_Controller;
class JG_Brazo;
class JG_Vision;

class JG_Jugador : public engine::Component {
 public:
  // Seconds from the revival placement until the player counts as awake again.
  static constexpr float kEsperaReactivar = 4.5f;

  engine::Ref<JG_Vision> vision;
  engine::Ref<JG_Brazo> brazo;
  engine::Ref<EN_Enemigo> enemigo;  // the first enemy
  engine::Ref<FP_Controller> fp_Controller;
  engine::Ref<FP_CameraLook> fp_CameraLook;
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<engine::AudioListener> audioListener;
  engine::Ref<engine::NavObstacle> navMeshObstacle;  // keeps enemy paths off the player
  engine::Ref<engine::AudioSource> audioJugador;     // a source on the player for items (the tape player)
  engine::Ref<engine::SceneObject> puntoResucitacion;
  engine::Ref<engine::Animator> camaraAnimator;

  bool Reactivado = false;  // set kEsperaReactivar after a revival placement, cleared when caught
  bool Muerto = false;      // refuses the shotgun; set in the scene only
  bool Escondido = false;   // hidden from the enemies
  bool _recolocando = false;  // the first part of a vent move is under way

  // No movement and no look.
  void BloquearMovimiento();
  void DesbloquearMovimiento();
  // No movement; the player can still look around.
  void BloquearMovimientoCap();
  void DesbloquearMovimientoCap();
  // The player's camera and listener together.
  void DesactivarCamara();
  void ActivarCamara();
  void Obstaculo(bool estado);

  // Caught by the first enemy, at a hiding spot, and by the second enemy. They differ only in the
  // death sequence each starts, which is not in the game yet: each counts the catch, stops a driven
  // drone and freezes the player.
  void Es_Atacado();
  void Es_Atacado2();
  void Es_AtacadoOrl();

  // Back at the revival point, standing; awake again kEsperaReactivar seconds later.
  void Recolocar_Y_Despertar();
  // Crawls from the vent opening `origen` to `final`: black screen, the player at the exit facing its
  // way, the hatch closing behind him, and hidden from the enemies until a while after. A second
  // request during the move's first 0.4 s is ignored.
  void Recolocar_Conducto(engine::Ref<engine::SceneObject> origen, engine::Ref<engine::SceneObject> final);

  // Scheduled by name by Recolocar_Y_Despertar.
  void Reactivar() { Reactivado = true; }

  void awake() override;

 private:
  void Capturado();
  // Puts the root at a pose even while its character controller holds the position.
  void Colocar(const engine::Vec3& posicion, const engine::Quat* rotacion, const engine::Vec3* angulosLocales);
  engine::Routine C_Recolocar_Conducto(engine::Ref<engine::SceneObject> origen, engine::Ref<engine::SceneObject> final);
};
