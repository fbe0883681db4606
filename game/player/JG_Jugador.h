#pragma once
// JG_Jugador: the player root as the rest of the game sees it. It holds the movement locks, one per
// reason (MotivoBloqueo), and runs the motor and the look only while no reason stops them; it switches the player's
// camera and listener, keeps enemy paths off the player, reacts to being caught, puts the player back at the revival
// point, and carries him from one vent opening to another. Items, enemies and puzzles reach the view ray, the arm, the
// camera and the player's audio source through it.
#include <cstdint>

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
class JG_AnimacionMorir;
class JG_Brazo;
class JG_Vision;

// Why the player cannot move. Several can hold at once (a trapped player can be caught, a fear turn
// can start while he drives the drone); the motor runs only while none holds, and the look only
// while none of those that also take the look holds. Each writer releases only its own reason.
enum class MotivoBloqueo : std::uint8_t {
  Captura,    // caught: the death sequence, until the revival wakes him (motor and look)
  Dron,       // driving the drone (motor and look)
  Trampa,     // a bear trap holds him (motor only)
  Aparicion,  // an apparition freezes him (motor and look)
  GiroMiedo,  // fear turns him toward a ghost (motor only)
  Escondite,  // hidden in a hiding spot, which has a look of its own (motor and look)
  Escalera,   // climbing a ladder (motor only)
  Conducto,   // the instant of a vent move, which resets the motor (motor and look)
};

// Why the player is hidden from the enemies. Each writer holds its own reason and clears only that one, so a vent
// crawl ending does not undo a level that hides the player for good.
enum class MotivoEscondido : std::uint8_t {
  Escena,      // the scene's own value of Escondido
  Dificultad,  // the difficulty leaves the player alone for the whole level
  Conducto,    // a vent crawl, until a while after it
  Escondite,   // inside a hiding spot
};

class JG_Jugador : public engine::Component {
 public:
  // Seconds from the revival placement until the player counts as awake again.
  static constexpr float kEsperaReactivar = 4.5f;

  engine::Ref<JG_Vision> vision;
  engine::Ref<JG_Brazo> brazo;
  // The death sequences; when the scene leaves it empty, the one in the player's own children.
  engine::Ref<JG_AnimacionMorir> jugadorAnimacionMorir;
  engine::Ref<EN_Enemigo> enemigo;  // the first enemy
  engine::Ref<FP_Controller> fp_Controller;
  engine::Ref<FP_CameraLook> fp_CameraLook;
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<engine::AudioListener> audioListener;
  engine::Ref<engine::NavObstacle> navMeshObstacle;  // keeps enemy paths off the player
  engine::Ref<engine::AudioSource> audioJugador;     // a source on the player for items (the tape player)
  engine::Ref<engine::SceneObject> puntoResucitacion;
  engine::Ref<engine::Animator> camaraAnimator;

  bool Reactivado = false;    // set kEsperaReactivar after a revival placement, cleared when caught
  bool Muerto = false;        // refuses the shotgun; set in the scene only
  bool Escondido = false;     // hidden from the enemies: true while any MotivoEscondido holds
  bool _recolocando = false;  // the first part of a vent move is under way

  // Takes or releases one reason; releasing a reason that is not held does nothing.
  void Bloquear(MotivoBloqueo motivo);
  void Liberar(MotivoBloqueo motivo);
  bool Bloqueado(MotivoBloqueo motivo) const { return (motivos_ & bit(motivo)) != 0; }
  // Some reason holds the motor.
  bool MovimientoBloqueado() const { return motivos_ != 0; }

  // Takes or releases one reason to be hidden; Escondido follows.
  void Esconder(MotivoEscondido motivo);
  void Descubrir(MotivoEscondido motivo);
  bool EscondidoPor(MotivoEscondido motivo) const { return (escondites_ & bitEsc(motivo)) != 0; }

  // The drone's lock: no movement and no look (reason Dron).
  void BloquearMovimiento() { Bloquear(MotivoBloqueo::Dron); }
  void DesbloquearMovimiento() { Liberar(MotivoBloqueo::Dron); }
  // The trap's lock: no movement, the player can still look around (reason Trampa).
  void BloquearMovimientoCap() { Bloquear(MotivoBloqueo::Trampa); }
  void DesbloquearMovimientoCap() { Liberar(MotivoBloqueo::Trampa); }
  // The player's camera and listener together.
  void DesactivarCamara();
  void ActivarCamara();
  void Obstaculo(bool estado);

  // Caught by the first enemy, at a hiding spot, and by the second enemy. Each counts the catch,
  // stops a driven drone, freezes the player (reason Captura) and starts its death sequence: the zoom
  // death, the quick death, the second enemy's zoom death. A wake-up still pending from an earlier
  // revival is called off, so that it cannot end this catch's wait.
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
  static constexpr std::uint32_t bit(MotivoBloqueo m) { return 1u << static_cast<unsigned>(m); }
  // Motor and look on or off as the reasons held say.
  void Aplicar();
  void Capturado();
  // Puts the root at a pose even while its character controller holds the position.
  void Colocar(const engine::Vec3& posicion, const engine::Quat* rotacion, const engine::Vec3* angulosLocales);
  engine::Routine C_Recolocar_Conducto(engine::Ref<engine::SceneObject> origen, engine::Ref<engine::SceneObject> final);

  static constexpr std::uint32_t bitEsc(MotivoEscondido m) { return 1u << static_cast<unsigned>(m); }

  std::uint32_t motivos_ = 0;     // one bit per MotivoBloqueo held
  std::uint32_t escondites_ = 0;  // one bit per MotivoEscondido held
};
