#pragma once
// EN_EnemigoBase: the brain both enemies share. It steers its navigation agent through three states
// (patrol, alert, chase), each a timed routine; every frame it reads its sight sensor, pushes the
// current target to the agent and starts a catch when the player is in reach. Noises, doors and
// enemy-used objects reach it through Ruido, Informar_AbrirPuerta and its trigger; the catches put it
// back at its reappearance point and set it going again.
//
// What tells the two enemies apart stays with each of them: the set-up and its level table, the sight
// sensor it reads (Vista), the player's catch entry it calls (EntregarJugador), the voices and traps of
// a state change (VozDelEvento, AlEntrarEnEstado), the reset without a catch, and the few traits
// of Rasgos that each gives its base.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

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
class EN_Vision;
class EN_Voces;
class IT_DoorAnim;
class IT_Interactivo;
class IT_Puerta;
class JG_Jugador;
class ST_AudioHD;

class EN_EnemigoBase : public engine::Component {
 public:
  enum class EstadoEnemigo : std::int32_t { Patrulla = 0, Alerta = 1, Persecucion = 2 };
  // What the body plays; also the voice component's current action.
  enum class AnimacionEnemigo : std::int32_t { Patrullar = 0, Observar = 1, Perseguir = 2, Atacar = 3 };
  // What kind of noise or sight made the enemy react; it chooses the first enemy's next voice line.
  enum class EventoEspecial : std::int32_t {
    Nulo = 0,
    VerDron = 1,
    EscucharMuñeco = 2,
    EscucharTelefono = 3,
    RomperTelefono = 4,
    EscucharCrujido = 5,
  };

  // The animator's integer parameter that picks the body's animation (0 walk or run, 1 watch, 2 attack).
  static constexpr const char* kParametroAccion = "Accion";
  // The operation the catches schedule to set the enemy going again, and its delay in seconds.
  static constexpr const char* kReanudar = "ReanudarTrasAtaque";
  static constexpr float kEsperaReanudar = 8;
  // Metres beyond the agent's stopping distance that still count as arrived.
  static constexpr float kToleranciaDestino = 1e-3f;
  // Seconds from set-up to the first patrol, unless something starts one sooner.
  static constexpr float kEsperaPatrulla = 20;

  bool _atacando = false;               // a catch is running
  bool _neutralizado = false;           // knocked down
  bool _jugadorEnZonaEsferica = false;  // while set, a lost player counts as seen
  bool _comenzoAMoverse = false;        // some state change was asked for
  engine::NavPath _ruta;                // reused by every RutaPosible

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::NavAgent> agente;
  engine::Ref<EN_Recorrido> recorrido;
  engine::Ref<EN_Voces> voces;
  engine::Ref<ST_AudioHD> audioHD;
  engine::Ref<engine::Animator> animator;
  float distanciaMinimaAtacar = 0;
  engine::RoutineHandle estadoPatrulla, estadoAlerta, estadoPersecucion;
  engine::RoutineHandle accion_AbrirPuerta;
  float StopDelay = 0;
  std::int32_t levelGame = 0;
  engine::SceneEvent EventPractice;
  engine::Ref<engine::SceneObject> SpawnHesperaPoint;
  engine::SceneEvent OnKill;
  bool opendoor = false;

  EstadoEnemigo estadoActual = EstadoEnemigo::Patrulla;
  float velocidad_Patrulla = 0;
  float velocidad_Persecucion = 0;
  float tiempo_Alerta = 0;
  float tiempo_Neutralizacion = 0;
  float tiempo_Abrir_Puertas = 0;
  std::optional<engine::Vec3> ObjetivoConstante;    // the player himself is the target
  std::optional<engine::Vec3> ObjetivoNoConstante;  // a fixed point is the target

  // States and targets.
  void ActivarEstado(EstadoEnemigo estado, EventoEspecial eventoEspecial, bool sinVoz);
  void ComenzarAPatrullar();
  void ContinuarPatrullando();
  void ContinuarPatrullando_SinVoz();
  // After a catch or a reset: back to patrol, or, when already patrolling, moving again.
  void ReanudarTrasAtaque();
  bool PersiguiendoAlJugador() const;
  void ActualizarDestino_Constante(const engine::Vec3& v);
  void ActualizarDestino_NoConstante(const engine::Vec3& v);

  // The per-frame steps.
  void ActualizarDestino_Agente();
  // False when the rest of the frame is skipped (the player was just lost).
  bool ComprobarVision_Jugador();
  void ComprobarDistancia_Jugador();

  // Navigation tests.
  bool RutaPosible(const engine::Vec3& posicion);
  bool EnDestino() const;
  bool EnDestino(const engine::Vec3& posicion) const;
  bool NewDestino() const;

  void ReproducirAnimacion(AnimacionEnemigo accion);
  void PausarMovimiento();
  void ReanudarMovimiento();
  void ActualizarVelocidad_Agente(float velocidad);
  void DesactivarAgente();
  void ActivarAgente();
  void TrueDestination();
  // The difficulty table, for scene events: speeds and times by the game state's difficulty; on
  // Fantasma the enemy also leaves the player alone for the whole level.
  void InicializarCaracteristicas();

  // Hearing: a noise at `posicion` (world space).
  void Ruido(const engine::Vec3& posicion, EventoEspecial evento);
  // A door the enemy walked into: the enemy stops, waits and taps it open, unless it is open already
  // or locked with its bolt shut. An enemy whose traits leave out the animated doors ignores those.
  void Informar_AbrirPuerta(IT_Puerta* puerta);
  void Informar_AbrirPuerta(IT_DoorAnim* puerta);
  // The door report of either door kind, told by what the door says of itself; `tocar` is the
  // enemy's tap on it (without one, the door gets Interaccionar(Recoger, false)).
  void Informar_AbrirPuerta(IT_Interactivo& puerta, bool abierta, bool bloqueada,
                            std::function<void()> tocar = nullptr);
  void AtacarSanamente();

  // Catches.
  void Atacar();
  void Atacar2();
  engine::Routine Atacar_Corrutina();
  engine::Routine Atacar_Corrutina2();

  // Set up and running: noises, door reports and catches reach only such a brain.
  bool Despierto() const;

  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

 protected:
  // The fixed ways in which one enemy differs from the other.
  struct Rasgos {
    bool atrapaSinVer;          // a player in reach who is not hidden is caught, seen or not
    bool atrapaSoloDespierto;   // the catch routines and the trigger themselves ask Despierto
    bool registraObjetoUsado;   // an enemy-used object met goes into the run journal
    bool abrePuertasAnimadas;   // the animated doors report to this enemy
    bool ciegaAntesDeEntregar;  // the catch in the open stops the sight before the hand-over, not
                                // after the enemy has turned to the player
  };
  explicit EN_EnemigoBase(const Rasgos& rasgos) : rasgos_(rasgos) {}

  // The sight sensor this brain reads (none if unset).
  virtual EN_Vision* Vista() const = 0;
  // The player's catch entry of the catch in the open.
  virtual void EntregarJugador(JG_Jugador& j) = 0;
  // A state change or a fresh noise carried `evento`.
  virtual void VozDelEvento(EventoEspecial /*evento*/) {}
  // The state `estado` begins: called after the journal entry and before its routine starts.
  virtual void AlEntrarEnEstado(EstadoEnemigo /*estado*/, bool /*sinVoz*/) {}

  // The end of every set-up: the first patrol is scheduled and the brain counts as set up.
  void TerminarInicio();
  // Puts the enemy at its reappearance point, upright and with its agent stopped.
  void Reaparecer();
  // Switches the voice source on or off for the length of a catch.
  void Voz(bool encendida);
  // The sight ignores the player for the length of a catch or a reset.
  void Cegar();
  // The end of a catch or a reset: after a second back at the reappearance point the enemy sees
  // again; the caller then schedules ReanudarTrasAtaque.
  void RecuperarVista();
  void Registrar(std::string_view evento, std::string_view detalle = {}) const;

 private:
  engine::Routine EstadoPatrulla();
  engine::Routine EstadoAlerta();
  engine::Routine EstadoPersecucion();
  engine::Routine SrochnoStop();
  engine::Routine Accion_AbrirPuerta(engine::Ref<IT_Interactivo> puerta, std::function<void()> tocar);
  engine::Routine doorBug();
  engine::Routine Atacar_Sanamente_Corrutina();

  Rasgos rasgos_;
  bool iniciado_ = false;
};
