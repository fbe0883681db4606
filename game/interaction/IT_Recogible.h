#pragma once
// IT_Recogible: the base of every item the player can carry (keys, books, levers, tapes, the phone,
// the shotgun, the drone, puzzle pieces). It takes the item from the world into the arm and the
// carried-items holder, gives it back in one of three ways (thrown, let fall, put down in place), swaps
// the held item out when another is taken, reports the first landing after a drop to the enemies as a
// noise with a landing clip by its sound kind, can take a random spawn spot of its group at start, and
// goes back to the save point from a reset volume. Puzzles consume items through Suprimir.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/player/JG_Brazo.h"

namespace engine {
class Collider;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine
class EN_Enemigo;
class EN_EnemigoOrl;
class JG_Jugador;
class JG_Vision;
class OJ_Contenido;
class SphrNew;

class IT_Recogible : public IT_Interactivo {
 public:
  // How the item goes back to the world.
  enum class ModoCaida : std::int32_t {
    EjercerFuerza = 0,      // thrown along the view
    DejarCaer = 1,          // let fall from the hand
    PosicionarEnSuelo = 2,  // put down upright on the surface below, landing silently
  };
  // What a landing sounds like; every kind but SinSonido also alerts the enemies.
  enum class TipoDeSonidoRecogible : std::int32_t {
    SinSonido = 0,
    metall = 1,
    keyMetall = 2,
    Sugar = 3,
    Card = 4,
    Wire = 5,
    Screwdriver = 6,
    Shotgun = 7,
    Lever = 8,
    pictPiece = 9,
    book = 10,
  };
  using Lo_Recogio = std::function<void()>;
  using Lo_Solto = std::function<void()>;

  static constexpr float velocidadLanzamiento = 5.5f;  // metres per second along the view
  static constexpr float kAlturaSobreSuelo = 0.12f;    // a put-down item rests this far above the hit
  static constexpr float kDistanciaSuelo = 10;         // metres searched below a put-down item

  engine::Ref<engine::RigidBody> rigidbody;
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigoEscena;
  engine::Ref<EN_EnemigoOrl> enemigoOrlEscena;
  engine::Ref<OJ_Contenido> contenido;
  engine::Ref<engine::Collider> collider;
  engine::Ref<JG_Vision> vision;
  engine::Ref<SphrNew> vision2;
  TipoDeSonidoRecogible tipoDeSonido = TipoDeSonidoRecogible::SinSonido;
  bool observar = false;  // show `observacion` in the hint box when picked up
  std::string observacion;
  bool soltado = false;                               // released since the last pick-up: only then can a landing count
  bool aterrizado = false;                            // the landing after the last release has happened
  bool colocadoEnSuelo = false;                       // the last release was a put-down, so its landing is silent
  engine::Vec3 escalaGlobal{0};                       // world scale at the pick-up, given back at the drop
  engine::Ref<engine::SceneObject> posicionAsignada;  // the spawn spot taken at start
  bool _colisionable = true;                          // landings count at all
  bool _recodigo = false;                             // held in the arm
  ModoCaida _caidaSoltar = ModoCaida::EjercerFuerza;
  ModoCaida _caidaIntercambiar = ModoCaida::DejarCaer;  // when another item is taken while this one is held
  Lo_Recogio lo_Recogio;
  Lo_Solto lo_Solto;
  engine::Vec3 posicionBrazo{0};  // local position in the arm
  engine::Vec3 rotacionBrazo{0};  // local euler angles in the arm, degrees
  float escalaBrazo = 0;          // uniform local scale in the arm
  Lado lado = Lado::Derecho;
  engine::Ref<engine::SceneObject> SavePoint;  // where a reset volume sends the item
  engine::Ref<engine::SceneObject> obTr;       // the save-point object
  OJ_Posicion::Grupo grupo = OJ_Posicion::Grupo::TamañoPequeño;
  bool posicionarseAleatoriamente = false;
  bool hacerHijo = true;  // become a child of the spot (else only move to its position)

  // Handles Recoger (take it, releasing the held item first), Soltar and DejarEnSuelo (only while
  // held); every other action does nothing.
  void Interaccionar(Accion accion, bool seSolto) override;
  // Takes the item into the arm. `ObjetoBrazo` names a hand-fixed object of the arm to show in its
  // place (the item is then hidden while carried); JG_Brazo::kSinObjetoBrazo shows the item itself.
  virtual void Recoger(const std::string& ObjetoBrazo);
  virtual void Soltar(ModoCaida caida);
  // Consumed by a puzzle: out of the hand and the holder, inactive, and forgotten by its spawn spot.
  void Suprimir();
  // The placement again; as a child of a spot the body becomes kinematic.
  void EuStartNewPos();
  // Records the current local pose as the pose in the arm (an authoring command).
  void ObtenerInformacionTransform();

  // Whether Suprimir has taken the item out of the game (until it is released again).
  bool Suprimido() const { return suprimido_; }

  void awake() final;
  void start() final;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionStay(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;

 protected:
  // The set-up at creation and the placement before the first frame; a subclass calls the base first.
  virtual void AlEmpezar();
  virtual void AlCrear();

 private:
  void ObtenerReferencias();
  void Colisionar(const engine::Collision& collision);
  void quitarDeCartera();
  bool suprimido_ = false;
};
