#pragma once
// IT_PuertaBase: what the three door kinds (IT_Puerta, IT_DoorAnim, IT_PueAnim) share: the tap rules
// (spot item, hand timeout, blocked, open once, lock and key), the open pose, the turn toward it, the
// test that makes a shut door solid again, and who stands in the doorway. Each kind keeps only its
// difference: how it moves, its sounds and events, and which enemies it tells.
//
// A door object carries two colliders. The first is the leaf, which the door makes passable while open
// and solid again once shut; the second is a volume that is always a trigger. Enemies are kinematic
// bodies, and a kinematic body touching a solid static leaf makes no contact at all, so the volume is
// what tells a shut door that an enemy walked into it (and that the player stands in the doorway).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/core/Sonidos.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Collider;
class NavObstacle;
}  // namespace engine
class EN_Enemigo;
class IT_Recogible;
class OJ_Posicion;

// The axis whose angle changes when a door opens.
enum class Eje { X, Y, Z };

class IT_PuertaBase : public IT_Interactivo {
 public:
  // Degrees within which a shut door counts as back in its closed pose.
  static constexpr float kToleranciaCerrada = 1;

  Eje eje = Eje::Y;
  float grados = 0;      // the open angle on `eje`, absolute (it replaces the closed angle)
  bool positivo = true;  // open to +grados, else to -grados
  bool abiertaPorDefecto = false;
  bool abrirSoloUnaVez = false;     // once open, taps no longer toggle it
  bool visibleParaMano = true;      // what VisibleParaMano goes back to when enabled and after each hand timeout
  engine::Ref<IT_Recogible> llave;  // a sample: any held item of exactly its class unlocks
  engine::Ref<engine::NavObstacle> navMeshObstacle;  // on while the lock applies; found on the object when not set
  bool cerradaConLlave = false;                      // locked: needs the key or an opened bolt
  std::string observacion;                           // the hint when locked or blocked
  bool interaccionaConEnemigo = false;               // enemies that walk into the door are told to open it
  bool bloqueada = false;                            // a tap only shows the hint
  float handTimeot = 1;                              // seconds a tap keeps further taps off (kinds with a hand timeout)

  float tiempoCambio = 0;  // game time of the last change, seconds
  // The angles the turn is at. The turn keeps them here and writes the rotation from them: read back
  // from the rotation, a pitch past 90 degrees would come back folded and the leaf would leave its hinge.
  float anguloActualX = 0, anguloActualY = 0, anguloActualZ = 0;
  float progresoGiro = 0;                 // t of the current turn
  float anguloObjetivo = 0;               // the signed open angle
  bool jugadorDentro = false;             // the player is inside one of the door's triggers
  engine::Ref<EN_Enemigo> enemigoEscena;  // the first enemy, found at creation
  engine::Vec3 angulosIniciales{0};       // the closed local angles, normalised, read at start
  bool _abierta = false;
  bool _cerrojoAbierto = false;       // the lock no longer applies
  engine::Ref<OJ_Posicion> posicion;  // an optional spawn spot inside, switched on at every use

  // The player's tap (the view ray routes Recoger here).
  void Interaccionar(Accion accion, bool seSolto) override;
  // An enemy's tap: the same rules, but the hints are the player's alone and never show for it.
  void Interaccionar_Enemigo();

  // The open pose: the closed angles with the `eje` component replaced by +-grados.
  engine::Vec3 ObtenerRotacion();

  // Angle normalisation: (180, 360) becomes (-180, 0).
  static float Normalizar(float grados);

  // Doors have a creation step of their own: they keep the applied button set.
  void awake() override;
  void onEnable() override;
  void start() override;
  // Switched off, the door hears no more exits: whoever stood in the doorway enters anew later.
  void onDisable() override;
  void onTriggerEnter(engine::Collider& otro) override;
  void onTriggerExit(engine::Collider& otro) override;
  void onCollisionEnter(const engine::Collision& colision) override;

 protected:
  // Whether taps wait out handTimeot and need VisibleParaMano.
  virtual bool ConTiempoDeMano() const { return true; }
  // The tap toggle, for a door whose lock does not apply.
  virtual void Alternar() = 0;
  // A locked door tapped while the key's class is held.
  virtual void AbrirConLlave() { Alternar(); }
  // A locked door tapped without the key: the hint (for the player) and, for wood, the locked rattle.
  virtual void PuertaCerrada(bool delJugador);
  virtual bool SuenaCerrada() const = 0;
  // Tells the enemy of `etiqueta` that it walked into the door; true when one was told.
  virtual bool InformarEnemigo(const std::string& etiqueta) = 0;

  // Sets the open state, restarts the turn clock and records the change.
  void Cambiar(bool abierta);
  // The lock no longer applies: enemies may plan through the doorway.
  void CerrojoAbierto();
  void Obstaculo(bool activo);
  void Sonar(const Sonidos::Clip Sonidos::*clip, float volumen) const;
  void Pista() const;
  // One physics step of the eased turn toward the open or closed pose, `duracion` seconds in all.
  void Girar(float duracion);
  // Passable while open; solid again once back in the closed pose with nobody in the doorway.
  void ComprobarSolidez(engine::Collider* hoja) const;
  bool EnPoseCerrada() const;

 private:
  void Tocar(Accion accion, bool seSolto, bool delJugador);
  engine::Routine handTimeout();
  int dentro_ = 0;  // player colliders inside the door's triggers
};
