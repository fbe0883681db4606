/*
 * Drives an enemy by a per-frame check and a set of timed routines that meet in a few shared
 * fields. Sight and noises store a target in ObjetivoConstante or ObjetivoNoConstante,
 * ActivarEstado swaps the one state routine that runs, and update hands the target to the
 * navigation agent, whose arrival ends a patrol or a chase in an alert. A catch raises _atacando,
 * which blocks state changes, new targets and resumed movement until it is lowered. Set-up must
 * end in TerminarInicio, since noises, door reports and the catch operations are ignored before
 * it.
 */
#include "game/enemies/EN_EnemigoBase.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/ST_AudioHD.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Niveles.h"
#include "game/enemies/EN_ObjetoEnemigo.h"
#include "game/enemies/EN_Recorrido.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/EN_Voces.h"
#include "game/interaction/Accion.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"

using Estado = EN_EnemigoBase::EstadoEnemigo;
using Animacion = EN_EnemigoBase::AnimacionEnemigo;
using Evento = EN_EnemigoBase::EventoEspecial;

// The names stand in the order of the enumerators' values, counted from 0, so a new enumerator
// needs its name at the same place.
static const engine::RegisterEnum<Estado> estadoNames({"Patrulla", "Alerta", "Persecucion"});
static const engine::RegisterEnum<Animacion> animacionNames({"Patrullar", "Observar", "Perseguir", "Atacar"});
static const engine::RegisterEnum<Evento> eventoNames({"Nulo", "VerDron", "EscucharMuñeco", "EscucharTelefono",
                                                       "RomperTelefono", "EscucharCrujido"});

// The fields and operations both enemies have; each enemy's own class adds the rest.
static const engine::ComponentClass<EN_EnemigoBase> registration("EN_EnemigoBase", [](auto& c) {
  c.field("_jugadorEnZonaEsferica", &EN_EnemigoBase::_jugadorEnZonaEsferica);
  c.field("jugador", &EN_EnemigoBase::jugador);
  c.field("agente", &EN_EnemigoBase::agente);
  c.field("recorrido", &EN_EnemigoBase::recorrido);
  c.field("voces", &EN_EnemigoBase::voces);
  c.field("audioHD", &EN_EnemigoBase::audioHD);
  c.field("animator", &EN_EnemigoBase::animator);
  c.field("distanciaMinimaAtacar", &EN_EnemigoBase::distanciaMinimaAtacar, engine::Range::atLeast(0));
  c.field("StopDelay", &EN_EnemigoBase::StopDelay, engine::Range::atLeast(0));
  c.field("levelGame", &EN_EnemigoBase::levelGame);
  c.field("EventPractice", &EN_EnemigoBase::EventPractice);
  c.field("SpawnHesperaPoint", &EN_EnemigoBase::SpawnHesperaPoint);
  c.field("OnKill", &EN_EnemigoBase::OnKill);
  c.field("velocidad_Patrulla", &EN_EnemigoBase::velocidad_Patrulla, engine::Range::atLeast(0));
  c.field("velocidad_Persecucion", &EN_EnemigoBase::velocidad_Persecucion, engine::Range::atLeast(0));
  c.field("tiempo_Alerta", &EN_EnemigoBase::tiempo_Alerta, engine::Range::atLeast(0));
  c.field("tiempo_Neutralizacion", &EN_EnemigoBase::tiempo_Neutralizacion, engine::Range::atLeast(0));
  c.field("tiempo_Abrir_Puertas", &EN_EnemigoBase::tiempo_Abrir_Puertas, engine::Range::atLeast(0));
  c.operation("ComenzarAPatrullar", &EN_EnemigoBase::ComenzarAPatrullar);
  c.operation("ContinuarPatrullando", &EN_EnemigoBase::ContinuarPatrullando);
  c.operation("ContinuarPatrullando_SinVoz", &EN_EnemigoBase::ContinuarPatrullando_SinVoz);
  c.operation("ReanudarTrasAtaque", &EN_EnemigoBase::ReanudarTrasAtaque);
  c.operation("PausarMovimiento", &EN_EnemigoBase::PausarMovimiento);
  c.operation("ReanudarMovimiento", &EN_EnemigoBase::ReanudarMovimiento);
  c.operation("TrueDestination", &EN_EnemigoBase::TrueDestination);
  c.operation("InicializarCaracteristicas", &EN_EnemigoBase::InicializarCaracteristicas);
  c.operation("AtacarSanamente", &EN_EnemigoBase::AtacarSanamente);
  c.operation("Atacar", &EN_EnemigoBase::Atacar);
  c.operation("Atacar2", &EN_EnemigoBase::Atacar2);
});

namespace {

// Gives the text that ActivarEstado writes to the journal; it repeats the names registered above,
// so the two must change together.
const char* nombreEstado(Estado e) {
  switch (e) {
    case Estado::Patrulla:
      return "Patrulla";
    case Estado::Alerta:
      return "Alerta";
    case Estado::Persecucion:
      return "Persecucion";
  }
  return "?";
}

// A rotation about the vertical alone, with the heading of `q`.
engine::Quat soloGuinada(const engine::Quat& q) {
  engine::Vec3 f = q * engine::Vec3(0, 0, 1);
  f.y = 0;
  if (glm::length(f) < 1e-6f) f = q * engine::Vec3(0, -1, 0);  // looking straight up or down: the top's way
  f.y = 0;
  // With a unit rotation, a vertical forward axis leaves the up axis horizontal, so the second try
  // succeeds; the identity is left for a degenerate quaternion.
  if (glm::length(f) < 1e-6f) return engine::Quat(1, 0, 0, 0);
  return engine::math::lookRotation(glm::normalize(f), {0, 1, 0});
}

}  // namespace

// ---- set-up and the frame -------------------------------------------------------------------------

void EN_EnemigoBase::TerminarInicio() {
  _ruta.clear();
  // The patrol is scheduled by its operation name, so this string must match the one registered
  // above.
  invoke("ComenzarAPatrullar", kEsperaPatrulla);
  iniciado_ = true;
}

// Without a game state, a chosen difficulty or a table row for it, the method returns early and
// the enemy keeps its present values.
void EN_EnemigoBase::InicializarCaracteristicas() {
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const auto dificultad = estado ? estado->dificultad() : std::nullopt;
  if (!dificultad) return;
  const auto valores = EN_Niveles::PorDificultad(*dificultad);
  if (!valores) return;
  EN_Niveles::Aplicar(*this, *valores);
  if (*dificultad == ES_EstadoJuego::Dificultad::Fantasma) {
    // The enemy leaves the player alone and walks around him, for the whole level.
    if (EN_Vision* v = Vista()) v->Ignorar(EN_Vision::MotivoIgnorar::Dificultad, true);
    if (JG_Jugador* j = jugador.get()) {
      j->Esconder(MotivoEscondido::Dificultad);
      j->Obstaculo(true);
    }
  }
}

// Both parts matter: iniciado_ is never cleared once set, so a later switch-off shows only in
// isActiveAndEnabled.
bool EN_EnemigoBase::Despierto() const { return iniciado_ && isActiveAndEnabled(); }

// The order counts: sight may set a new target and start a chase, the agent then gets that target
// in the same frame, and only then is the catch distance tested.
void EN_EnemigoBase::update() {
  if (!ComprobarVision_Jugador()) return;
  ActualizarDestino_Agente();
  ComprobarDistancia_Jugador();
  const EN_Vision* v = Vista();
  if (v && v->JugadorEnVista() && opendoor) startRoutine(doorBug());
}

// A player in sight, or lost but still inside the spherical zone, becomes the target and keeps the
// chase going. A player lost outside the zone ends the frame early, leaving target and music as
// they are. In the remaining case the chase music goes off and the frame goes on.
bool EN_EnemigoBase::ComprobarVision_Jugador() {
  const EN_Vision* v = Vista();
  EN_Voces* vz = voces.get();
  const JG_Jugador* j = jugador.get();
  const bool visto = v && v->JugadorEnVista();
  const bool perdido = v && v->JugadorPerdido();
  if (j && (visto || (perdido && _jugadorEnZonaEsferica))) {
    const engine::Vec3 p =
        Utilidades::PosicionDePies(j->transform().position(), false).value_or(transform().position());
    ActualizarDestino_Constante(p);
    // Asked for only when not chasing yet, since ActivarEstado would restart the chase routine on
    // every frame of a sighting. A request refused during a catch is simply made again next frame.
    if (estadoActual != Estado::Persecucion) ActivarEstado(Estado::Persecucion, Evento::Nulo, false);
    if (vz) vz->MusicaPersecucion(true);
    return true;
  }
  if (perdido) return false;
  if (vz) vz->MusicaPersecucion(false);
  return true;
}

void EN_EnemigoBase::ActualizarDestino_Agente() {
  if (_atacando) return;
  engine::NavAgent* a = agente.get();
  if (!a || !a->isActiveAndEnabled()) return;
  // The stored point serves here only as a sign that the player is the target; the agent is sent
  // to his position of this frame. A noise or patrol point is used as stored.
  if (ObjetivoConstante) {
    if (const JG_Jugador* j = jugador.get()) a->setDestination(j->transform().position());
  } else if (ObjetivoNoConstante) {
    a->setDestination(*ObjetivoNoConstante);
  }
}

void EN_EnemigoBase::ComprobarDistancia_Jugador() {
  const JG_Jugador* j = jugador.get();
  if (!j) return;
  // An enemy that catches without sight takes any player in reach who is not hidden, even one behind it.
  const EN_Vision* v = Vista();
  // Past this line the sensor is set whenever the enemy needs sight to catch, which is what lets
  // the test below call it without another check.
  if (!rasgos_.atrapaSinVer && !v) return;
  // Straight-line distance, height included. The comparison is strict: with a reach of 1.5, a
  // player at 1.49 is caught and one at 1.5 is not, and a reach of 0 catches nobody.
  const float d = glm::distance(transform().position(), j->transform().position());
  if (d < distanciaMinimaAtacar && !_atacando && !_neutralizado && !j->Escondido &&
      (rasgos_.atrapaSinVer || v->JugadorEnVista()))
    startRoutine(Atacar_Corrutina());
}

// ---- states and targets ---------------------------------------------------------------------------

void EN_EnemigoBase::ActivarEstado(Estado estado, Evento eventoEspecial, bool sinVoz) {
  // Set even when the request is dropped below, so any earlier request cancels the scheduled first
  // patrol.
  _comenzoAMoverse = true;
  if (_atacando || !object().activeInHierarchy()) return;
  // All three are stopped so that two state routines never steer the agent at once. A state
  // routine calls this method as its last step, because the call stops that very routine.
  stopRoutine(estadoPatrulla);
  stopRoutine(estadoAlerta);
  stopRoutine(estadoPersecucion);
  estadoPatrulla = {};
  estadoAlerta = {};
  estadoPersecucion = {};
  VozDelEvento(eventoEspecial);
  const Estado antes = estadoActual;
  estadoActual = estado;
  if (antes != estado) Registrar(Eventos::EstadoEnemigo, nombreEstado(estado));
  AlEntrarEnEstado(estado, sinVoz);
  switch (estado) {
    case Estado::Persecucion:
      estadoPersecucion = startRoutine(EstadoPersecucion());
      break;
    case Estado::Alerta:
      estadoAlerta = startRoutine(EstadoAlerta());
      break;
    case Estado::Patrulla:
      estadoPatrulla = startRoutine(EstadoPatrulla());
      break;
  }
}

// The delayed first patrol. If a noise at 5 seconds has already started a chase, the call at 20
// seconds does nothing.
void EN_EnemigoBase::ComenzarAPatrullar() {
  if (!_comenzoAMoverse) ActivarEstado(Estado::Patrulla, Evento::Nulo, false);
}

// Does nothing when already patrolling, so the leg under way is not restarted with a new point.
void EN_EnemigoBase::ContinuarPatrullando() {
  if (estadoActual != Estado::Patrulla) ActivarEstado(Estado::Patrulla, Evento::Nulo, false);
}

void EN_EnemigoBase::ContinuarPatrullando_SinVoz() {
  if (estadoActual != Estado::Patrulla) ActivarEstado(Estado::Patrulla, Evento::Nulo, true);
}

void EN_EnemigoBase::ReanudarTrasAtaque() {
  // ContinuarPatrullando alone would leave an enemy that was already patrolling standing where the
  // catch stopped it.
  if (estadoActual != Estado::Patrulla || !estadoPatrulla.running())
    ActivarEstado(Estado::Patrulla, Evento::Nulo, false);
  else
    ReanudarMovimiento();
}

// A chase after a noise is also in Persecucion; only the constant target tells that the player
// himself is being chased.
bool EN_EnemigoBase::PersiguiendoAlJugador() const {
  return estadoActual == Estado::Persecucion && ObjetivoConstante.has_value();
}

// This setter and the next clear each other's target, so at most one is set. During a catch or
// while knocked down both refuse, and the old target stays.
void EN_EnemigoBase::ActualizarDestino_Constante(const engine::Vec3& v) {
  if (_atacando || _neutralizado) return;
  ObjetivoNoConstante.reset();
  ObjetivoConstante = v;
}

void EN_EnemigoBase::ActualizarDestino_NoConstante(const engine::Vec3& v) {
  if (_atacando || _neutralizado) return;
  ObjetivoConstante.reset();
  ObjetivoNoConstante = v;
}

// Picks route points until one is neither already reached nor cut off by a partial path, walks
// there, and then turns to an alert.
engine::Routine EN_EnemigoBase::EstadoPatrulla() {
  ReanudarMovimiento();
  ActualizarVelocidad_Agente(velocidad_Patrulla);
  ReproducirAnimacion(Animacion::Patrullar);
  for (;;) {
    // Without a route the enemy's own position is the point; an agent that reports it as reached
    // makes the loop ask again each frame, so the enemy stays in place.
    const engine::Vec3 punto = recorrido ? recorrido->ObtenerPunto() : transform().position();
    ActualizarDestino_NoConstante(punto);
    // The frame's pause lets update hand the point to the agent, since EnDestino reads the agent's
    // distance and not the stored target. It also keeps the retries from looping within one frame.
    co_await engine::NextFrame();
    if (EnDestino()) continue;
    if (ObjetivoNoConstante && !RutaPosible(*ObjetivoNoConstante)) continue;
    break;
  }
  ReanudarMovimiento();
  while (!EnDestino()) co_await engine::NextFrame();
  ActivarEstado(Estado::Alerta, Evento::Nulo, false);
}

// Stands watching for tiempo_Alerta seconds and goes back to patrol, unless a sighting or noise
// replaces the state first.
engine::Routine EN_EnemigoBase::EstadoAlerta() {
  PausarMovimiento();
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(tiempo_Alerta);
  ActivarEstado(Estado::Patrulla, Evento::Nulo, false);
}

// Serves chases after the player and after noises alike; both end on arrival. If the sensor still
// reports the player after that, ComprobarVision_Jugador starts the chase again from the alert.
engine::Routine EN_EnemigoBase::EstadoPersecucion() {
  ReanudarMovimiento();
  ReproducirAnimacion(Animacion::Perseguir);
  ActualizarVelocidad_Agente(velocidad_Persecucion);
  // Gives update a frame to pass on the new target; otherwise an agent resting at its old
  // destination would end the chase at once.
  co_await engine::NextFrame();
  while (!EnDestino()) co_await engine::NextFrame();
  if (EN_Vision* v = Vista()) v->ObjetivoAlcanzado();
  ActivarEstado(Estado::Alerta, Evento::Nulo, false);
}

void EN_EnemigoBase::TrueDestination() { startRoutine(SrochnoStop()); }

// Ends the current errand as an arrival would, but after StopDelay seconds instead of on reaching
// the target: the sensor is told first, then the alert begins.
engine::Routine EN_EnemigoBase::SrochnoStop() {
  co_await engine::Wait(StopDelay);
  if (EN_Vision* v = Vista()) v->ObjetivoAlcanzado();
  ActivarEstado(Estado::Alerta, Evento::Nulo, false);
  while (!NewDestino()) co_await engine::NextFrame();
}

// ---- navigation -----------------------------------------------------------------------------------

bool EN_EnemigoBase::RutaPosible(const engine::Vec3& posicion) {
  const engine::NavAgent* a = agente.get();
  if (!a) {
    _ruta.clear();
    return true;  // an invalid path counts as possible
  }
  // The result goes into the shared _ruta, so each call overwrites the path of the one before.
  a->calculatePath(posicion, _ruta);
  return _ruta.status() != engine::NavPathStatus::Partial;
}

// With a stopping distance of 0.5, up to 0.501 counts as arrived. A path still being computed does
// not count, as its remaining distance is not yet settled, and a missing or disabled agent never
// arrives.
bool EN_EnemigoBase::EnDestino() const {
  const engine::NavAgent* a = agente.get();
  // The agent comes to rest at its stopping distance give or take a rounding error, which may land
  // just beyond it; a millimetre's tolerance keeps such an arrival from waiting for ever.
  return a && a->isActiveAndEnabled() && a->remainingDistance() <= a->stoppingDistance + kToleranciaDestino &&
         !a->pathPending();
}

// Measures the straight line to any point, independent of the agent's path; without an agent only
// the exact position counts.
bool EN_EnemigoBase::EnDestino(const engine::Vec3& posicion) const {
  const engine::NavAgent* a = agente.get();
  return glm::distance(transform().position(), posicion) <= (a ? a->stoppingDistance : 0.0f);
}

bool EN_EnemigoBase::NewDestino() const {
  const engine::NavAgent* a = agente.get();
  return a && a->isActiveAndEnabled() && !a->pathPending();
}

// Walking and running share parameter 0 and differ only in playback speed, which follows the
// movement speed: at 2 units per second the animator runs at 2 * 0.65 = 1.3. Watching and
// attacking reset the speed to 1, or they would keep the pace of the last walk.
void EN_EnemigoBase::ReproducirAnimacion(Animacion accion) {
  engine::Animator* an = animator.get();
  if (!an) return;
  switch (accion) {
    case Animacion::Patrullar:
      an->speed = velocidad_Patrulla * 0.65f;
      an->setInteger(kParametroAccion, 0);
      break;
    case Animacion::Observar:
      an->speed = 1;
      an->setInteger(kParametroAccion, 1);
      break;
    case Animacion::Perseguir:
      an->speed = velocidad_Persecucion * 0.65f;
      an->setInteger(kParametroAccion, 0);
      break;
    case Animacion::Atacar:
      an->speed = 1;
      an->setInteger(kParametroAccion, 2);
      break;
  }
}

void EN_EnemigoBase::PausarMovimiento() {
  if (engine::NavAgent* a = agente.get()) a->isStopped = true;
}

void EN_EnemigoBase::ReanudarMovimiento() {
  // During a catch the request is ignored, so a door routine that finishes meanwhile cannot set
  // the enemy walking.
  if (_atacando) return;
  if (engine::NavAgent* a = agente.get()) a->isStopped = false;
}

void EN_EnemigoBase::ActualizarVelocidad_Agente(float velocidad) {
  if (engine::NavAgent* a = agente.get()) a->speed = velocidad;
}

// The agent stays enabled but stops moving the transform. The flag is set even without an agent,
// and it blocks new targets, catches and the start of a trap routine, though not state changes.
void EN_EnemigoBase::DesactivarAgente() {
  if (engine::NavAgent* a = agente.get()) {
    a->updatePosition = false;
    a->updateRotation = false;
  }
  _neutralizado = true;
}

void EN_EnemigoBase::ActivarAgente() {
  if (engine::NavAgent* a = agente.get()) {
    a->updatePosition = true;
    a->updateRotation = true;
  }
  _neutralizado = false;
}

// ---- hearing, doors and enemy-used objects --------------------------------------------------------

void EN_EnemigoBase::Ruido(const engine::Vec3& posicion, Evento evento) {
  // A switched-off enemy, or one not set up yet, hears nothing.
  if (!Despierto()) return;
  // Chasing the player himself, every noise is ignored: settled before the floor search and the path
  // query, which the sight sensor would otherwise pay for on every frame of a sighting.
  if (estadoActual == Estado::Persecucion && ObjetivoConstante) return;
  // When no standing point is found, the enemy's own position stands in; that counts as reached on
  // the next line, so the noise is dropped.
  const engine::Vec3 p = Utilidades::PosicionDePies(posicion, true).value_or(transform().position());
  if (EnDestino(p) || !RutaPosible(p)) return;
  if (estadoActual != Estado::Persecucion) {
    char punto[64];
    std::snprintf(punto, sizeof punto, "%.2f %.2f %.2f", p.x, p.y, p.z);
    Registrar(Eventos::RuidoOido, punto);
    ActualizarDestino_NoConstante(p);
    ActivarEstado(Estado::Persecucion, evento, false);
  } else if (!ObjetivoConstante) {
    ActualizarDestino_NoConstante(p);  // a new noise moves the point
    VozDelEvento(evento);
  }
}

void EN_EnemigoBase::Informar_AbrirPuerta(IT_Interactivo& puerta, bool abierta, bool bloqueada,
                                          std::function<void()> tocar) {
  if (!Despierto()) return;
  // A report for a door that will not be opened leaves a door opening already under way alone.
  if (abierta || bloqueada) return;
  // A new report replaces an opening under way and starts its wait from zero, so only one such
  // routine runs.
  stopRoutine(accion_AbrirPuerta);
  accion_AbrirPuerta = startRoutine(Accion_AbrirPuerta(engine::Ref<IT_Interactivo>(puerta), std::move(tocar)));
}

// Door and tap are taken by value, because the routine outlives the call that started it and a
// reference parameter could dangle after the first wait.
engine::Routine EN_EnemigoBase::Accion_AbrirPuerta(engine::Ref<IT_Interactivo> puerta, std::function<void()> tocar) {
  opendoor = true;
  PausarMovimiento();
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(tiempo_Abrir_Puertas);
  // Looked up only after the wait, since the door may have gone in the meantime; the enemy then
  // moves on without a tap.
  if (IT_Interactivo* p = puerta.get()) {
    if (tocar)
      tocar();
    else
      p->Interaccionar(Accion::Recoger, false);
    Registrar(Eventos::PuertaAbiertaPorEnemigo, p->name());
  }
  co_await engine::Wait(0.5f);
  ReanudarMovimiento();
  ReproducirAnimacion(Animacion::Patrullar);
  opendoor = false;
}

// Cuts a long door wait short when the player is in sight. With tiempo_Abrir_Puertas at 4 the
// opening would hold the enemy for 4.5 seconds, so it walks on after 3; with 1 the opening is over
// at 1.5 and nothing is done here.
engine::Routine EN_EnemigoBase::doorBug() {
  co_await engine::Wait(3);
  if (!opendoor) co_return;
  ReanudarMovimiento();
  ReproducirAnimacion(Animacion::Patrullar);
  co_await engine::Wait(1.5f);
  opendoor = false;
}

void EN_EnemigoBase::onTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& o = other.object();
  if (!o.compareTag(ES_Tags::ObjetoEnemigo)) return;
  if (rasgos_.atrapaSoloDespierto && !Despierto()) return;
  EN_ObjetoEnemigo* objeto = o.getComponent<EN_ObjetoEnemigo>();
  // An object that is unavailable or already used is passed by, so each one stops the enemy only
  // while it can still be used.
  if (!objeto || !objeto->Disponible() || objeto->Utilizado()) return;
  startRoutine(Atacar_Sanamente_Corrutina());
  if (rasgos_.registraObjetoUsado) Registrar(Eventos::ObjetoUsadoPorEnemigo, o.name());
  objeto->Interaccionar();
}

void EN_EnemigoBase::AtacarSanamente() {
  if (Despierto()) startRoutine(Atacar_Sanamente_Corrutina());
}

// Only the attack gesture: OnKill does not fire, _atacando is left alone and the player is not
// handed over.
engine::Routine EN_EnemigoBase::Atacar_Sanamente_Corrutina() {
  PausarMovimiento();
  ReproducirAnimacion(Animacion::Atacar);
  co_await engine::NextFrame();
}

// ---- catches --------------------------------------------------------------------------------------

void EN_EnemigoBase::Atacar() {
  if (Despierto()) startRoutine(Atacar_Corrutina());
}
void EN_EnemigoBase::Atacar2() {
  if (Despierto()) startRoutine(Atacar_Corrutina2());
}

void EN_EnemigoBase::Reaparecer() {
  engine::NavAgent* a = agente.get();
  // The agent is off while the transform jumps and comes back once position and heading are final.
  // Without a reappearance point the enemy stays where it is but is still set upright.
  if (a) a->setEnabled(false);
  if (const engine::SceneObject* s = SpawnHesperaPoint.get()) transform().setPosition(s->transform().position());
  // The catch may have tilted the enemy toward a player above or below it; the agent turns the heading
  // only, so the enemy is set upright here.
  transform().setRotation(soloGuinada(transform().rotation()));
  if (a) a->setEnabled(true);
  // Keeps the enemy standing at the point until a new state or ReanudarTrasAtaque lets it move.
  PausarMovimiento();
}

void EN_EnemigoBase::Voz(bool encendida) {
  if (EN_Voces* v = voces.get())
    if (engine::AudioSource* s = v->audioEnemigo.get()) s->setEnabled(encendida);
}

void EN_EnemigoBase::Cegar() {
  if (EN_Vision* v = Vista()) v->Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
}

// Lifts only the Captura reason; the one set for the Fantasma difficulty is not touched.
void EN_EnemigoBase::RecuperarVista() {
  if (EN_Vision* v = Vista()) {
    v->ObjetivoAlcanzado();
    v->Ignorar(EN_Vision::MotivoIgnorar::Captura, false);
  }
}

// From the start, the enemy reappears after 0.215 + 0.3 + 5.5 = 6.015 seconds, sees at 7.015, gets
// its voice back at 15.015 and is due to resume patrol at 23.015.
engine::Routine EN_EnemigoBase::Atacar_Corrutina() {
  // A second catch while one runs, or a catch by a knocked-down enemy, would count twice.
  if (_atacando || _neutralizado || (rasgos_.atrapaSoloDespierto && !Despierto())) co_return;
  JG_Jugador* j = jugador.get();
  OnKill.invoke();
  Voz(false);
  _atacando = true;
  PausarMovimiento();
  if (rasgos_.ciegaAntesDeEntregar) Cegar();
  if (j) EntregarJugador(*j);
  if (ES_Controles* c = ES_Controles::controles.get()) c->Click(Accion::DejarEnSuelo, false);
  if (j) {
    const engine::Vec3 d = j->transform().position() - transform().position();
    // The guard skips a player at the enemy's own position, where there is no direction to look
    // along.
    if (glm::length(d) > 1e-5f) transform().setRotation(engine::math::lookRotation(d, {0, 1, 0}));
  }
  if (!rasgos_.ciegaAntesDeEntregar) Cegar();
  co_await engine::Wait(0.215f);
  ReproducirAnimacion(Animacion::Atacar);
  co_await engine::Wait(0.3f);
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(5.5f);
  // From here state changes are accepted again, so a noise may set the enemy going before the
  // scheduled resumption.
  _atacando = false;
  Reaparecer();
  co_await engine::Wait(1);
  RecuperarVista();
  co_await engine::Wait(8);
  invoke(kReanudar, kEsperaReanudar);
  Voz(true);
}

// A shorter catch through Es_Atacado2, with no turn toward the player and no attack animation. The
// enemy reappears after 5.8 seconds, has sight and voice back at 6.8 and is due to resume at 14.8.
engine::Routine EN_EnemigoBase::Atacar_Corrutina2() {
  if (_atacando || _neutralizado || (rasgos_.atrapaSoloDespierto && !Despierto())) co_return;
  JG_Jugador* j = jugador.get();
  OnKill.invoke();
  Voz(false);
  _atacando = true;
  PausarMovimiento();
  if (j) j->Es_Atacado2();
  if (ES_Controles* c = ES_Controles::controles.get()) c->Click(Accion::DejarEnSuelo, false);
  Cegar();
  co_await engine::Wait(0.3f);
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(5.5f);
  _atacando = false;
  Reaparecer();
  co_await engine::Wait(1);
  RecuperarVista();
  invoke(kReanudar, kEsperaReanudar);
  Voz(true);
}

// An empty detail, the default, selects the journal call that takes none.
void EN_EnemigoBase::Registrar(std::string_view evento, std::string_view detalle) const {
  if (detalle.empty())
    Eventos::Registrar(evento, &object());
  else
    Eventos::Registrar(evento, &object(), detalle);
}
