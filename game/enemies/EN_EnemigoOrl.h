#pragma once
// EN_EnemigoOrl: the second enemy's brain. It runs the first enemy's states, targets, hearing, doors
// and catches, with these differences: it is silent (it never asks its voices for a line), drops no
// traps, catches any player in reach who is not hidden, seen or not, reads its level and the
// `Unchained` switch from the stored settings at its own set-up, and applies its level table 1.5 s
// after it. The level set-up switches its components on only when the level and the switch call for
// the second enemy; until it runs (enabled and set up), noises, door reports and catches reach nothing.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Animator;
class NavAgent;
class SceneObject;
}  // namespace engine
class EN_Recorrido;
class EN_Voces;
class EN_VisionOrl;
class IT_DoorAnim;
class IT_Interactivo;
class IT_Puerta;
class JG_Jugador;
class ST_AudioHD;

class EN_EnemigoOrl : public engine::Component {
 public:
  // The same values as the first enemy's twins.
  enum class EstadoEnemigoOrl : std::int32_t { Patrulla = 0, Alerta = 1, Persecucion = 2 };
  enum class AnimacionEnemigoOrl : std::int32_t { Patrullar = 0, Observar = 1, Perseguir = 2, Atacar = 3 };
  enum class EventoEspecialOrl : std::int32_t {
    Nulo = 0,
    VerDron = 1,
    EscucharMuñeco = 2,
    EscucharTelefono = 3,
    RomperTelefono = 4,
    EscucharCrujido = 5,
  };

  // Seconds from set-up to the level table, and to the first patrol unless something starts it sooner.
  static constexpr float kEsperaNiveles = 1.5f;
  static constexpr float kEsperaPatrulla = 20;

  bool _atacando = false;               // a catch is running
  bool _neutralizado = false;           // knocked down
  bool _jugadorEnZonaEsferica = false;  // while set, a lost player counts as seen
  bool _comenzoAMoverse = false;        // some state change was asked for
  engine::NavPath _ruta;                // reused by every RutaPosible

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::NavAgent> agente;
  engine::Ref<EN_VisionOrl> visionOrl;
  engine::Ref<EN_Recorrido> recorrido;
  engine::Ref<EN_Voces> voces;
  engine::Ref<ST_AudioHD> audioHD;
  engine::Ref<engine::Animator> animator;
  float distanciaMinimaAtacar = 0;
  engine::RoutineHandle estadoPatrulla, estadoAlerta, estadoPersecucion;
  engine::RoutineHandle accion_AbrirPuerta;
  float StopDelay = 0;
  std::int32_t levelGame = 0;
  std::int32_t Unchained = 0;
  engine::SceneEvent EventPractice, EventEasy;
  engine::Ref<engine::SceneObject> SpawnHesperaPoint;
  engine::SceneEvent OnKill;
  bool opendoor = false;

  EstadoEnemigoOrl estadoActual = EstadoEnemigoOrl::Patrulla;
  float velocidad_Patrulla = 0;
  float velocidad_Persecucion = 0;
  float tiempo_Alerta = 0;
  float tiempo_Neutralizacion = 0;
  float tiempo_Abrir_Puertas = 0;
  std::optional<engine::Vec3> ObjetivoConstante;    // the player himself is the target
  std::optional<engine::Vec3> ObjetivoNoConstante;  // a fixed point is the target

  // States and targets.
  void ActivarEstado(EstadoEnemigoOrl estado, EventoEspecialOrl eventoEspecial, bool sinVoz);
  void ComenzarAPatrullar();
  void ContinuarPatrullando();
  void ContinuarPatrullando_SinVoz();
  // After a catch or a reset: back to patrol, or, when already patrolling, moving again.
  void ReanudarTrasAtaque();
  bool PersiguiendoAlJugador() const;
  void ActualizarDestino_Constante(const engine::Vec3& v);
  void ActualizarDestino_NoConstante(const engine::Vec3& v);

  void ActualizarDestino_Agente();
  bool ComprobarVision_Jugador();
  void ComprobarDistancia_Jugador();

  bool RutaPosible(const engine::Vec3& posicion);
  bool EnDestino() const;
  bool EnDestino(const engine::Vec3& posicion) const;
  bool NewDestino() const;

  void ReproducirAnimacion(AnimacionEnemigoOrl accion);
  void PausarMovimiento();
  void ReanudarMovimiento();
  void ActualizarVelocidad_Agente(float velocidad);
  void DesactivarAgente();
  void ActivarAgente();
  void TrueDestination();
  void InicializarEnemigo();
  // The level table, 1.5 s after set-up: speeds and times of levels 2-4, events for levels 0-2.
  void SyncronizeLevels();
  // The difficulty table, for scene events (the same as the first enemy's).
  void InicializarCaracteristicas();
  // Repeats the set-up: the stored level and switch, then a further pair of delayed calls.
  void updInfoLiorette();

  void Ruido(const engine::Vec3& posicion, EventoEspecialOrl evento);
  // A code-turned door the enemy walked into; the animated doors do not report to this enemy.
  void Informar_AbrirPuerta(IT_Puerta* puerta);
  void Informar_AbrirPuerta(IT_DoorAnim* puerta);
  void AtacarSanamente();

  void Atacar();
  void Atacar2();
  void AtacarKilled();
  engine::Routine Atacar_Corrutina();
  engine::Routine Atacar_Corrutina2();
  engine::Routine Atacar_CorrutinaIfKilledOther();

  // Set up and running: noises, door reports and catches reach only such a brain.
  bool Despierto() const;

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine EstadoPatrulla();
  engine::Routine EstadoAlerta();
  engine::Routine EstadoPersecucion();
  engine::Routine SrochnoStop();
  engine::Routine Accion_AbrirPuerta(engine::Ref<IT_Interactivo> puerta);
  engine::Routine doorBug();
  engine::Routine Atacar_Sanamente_Corrutina();
  void Reaparecer();
  void LeerAjustes();
  void Registrar(std::string_view evento, std::string_view detalle = {}) const;

  bool iniciado_ = false;
};
