#include "game/enemies/EN_Enemigo.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/core/ST_AudioHD.h"
#include "game/core/Sonidos.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Niveles.h"
#include "game/enemies/EN_ObjetoEnemigo.h"
#include "game/enemies/EN_Recorrido.h"
#include "game/enemies/EN_Voces.h"
#include "game/interaction/Accion.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"

static const engine::RegisterEnum<EN_Enemigo::EstadoEnemigo> estadoNames({"Patrulla", "Alerta", "Persecucion"});
static const engine::RegisterEnum<EN_Enemigo::AnimacionEnemigo> animacionNames({"Patrullar", "Observar", "Perseguir",
                                                                                "Atacar"});
static const engine::RegisterEnum<EN_Enemigo::EventoEspecial> eventoNames({"Nulo", "VerDron", "EscucharMuñeco",
                                                                           "EscucharTelefono", "RomperTelefono",
                                                                           "EscucharCrujido"});

static const engine::ComponentClass<EN_Enemigo> registration("EN_Enemigo", [](auto& c) {
  c.field("_jugadorEnZonaEsferica", &EN_Enemigo::_jugadorEnZonaEsferica);
  c.field("jugador", &EN_Enemigo::jugador);
  c.field("agente", &EN_Enemigo::agente);
  c.field("vision", &EN_Enemigo::vision);
  c.field("recorrido", &EN_Enemigo::recorrido);
  c.field("voces", &EN_Enemigo::voces);
  c.field("audioHD", &EN_Enemigo::audioHD);
  c.field("animator", &EN_Enemigo::animator);
  c.field("distanciaMinimaAtacar", &EN_Enemigo::distanciaMinimaAtacar, engine::Range::atLeast(0));
  c.field("StopDelay", &EN_Enemigo::StopDelay, engine::Range::atLeast(0));
  c.field("levelGame", &EN_Enemigo::levelGame);
  c.field("EventPractice", &EN_Enemigo::EventPractice);
  c.field("EventNormal", &EN_Enemigo::EventNormal);
  c.field("SpawnHesperaPoint", &EN_Enemigo::SpawnHesperaPoint);
  c.field("OnKill", &EN_Enemigo::OnKill);
  c.field("capcan", &EN_Enemigo::capcan);
  c.field("spawnCapcan", &EN_Enemigo::spawnCapcan);
  c.field("spawnKapkanVar", &EN_Enemigo::spawnKapkanVar, engine::Range{0, 1});
  c.field("velocidad_Patrulla", &EN_Enemigo::velocidad_Patrulla, engine::Range::atLeast(0));
  c.field("velocidad_Persecucion", &EN_Enemigo::velocidad_Persecucion, engine::Range::atLeast(0));
  c.field("tiempo_Alerta", &EN_Enemigo::tiempo_Alerta, engine::Range::atLeast(0));
  c.field("tiempo_Neutralizacion", &EN_Enemigo::tiempo_Neutralizacion, engine::Range::atLeast(0));
  c.field("tiempo_Abrir_Puertas", &EN_Enemigo::tiempo_Abrir_Puertas, engine::Range::atLeast(0));
  c.operation("ComenzarAPatrullar", &EN_Enemigo::ComenzarAPatrullar);
  c.operation("ContinuarPatrullando", &EN_Enemigo::ContinuarPatrullando);
  c.operation("ContinuarPatrullando_SinVoz", &EN_Enemigo::ContinuarPatrullando_SinVoz);
  c.operation("ReanudarTrasAtaque", &EN_Enemigo::ReanudarTrasAtaque);
  c.operation("Animale", &EN_Enemigo::Animale);
  c.operation("PausarMovimiento", &EN_Enemigo::PausarMovimiento);
  c.operation("ReanudarMovimiento", &EN_Enemigo::ReanudarMovimiento);
  c.operation("TrueDestination", &EN_Enemigo::TrueDestination);
  c.operation("spawnCapCan", &EN_Enemigo::spawnCapCan);
  c.operation("SyncronizeLevels", &EN_Enemigo::SyncronizeLevels);
  c.operation("InicializarCaracteristicas", &EN_Enemigo::InicializarCaracteristicas);
  c.operation("AtacarSanamente", &EN_Enemigo::AtacarSanamente);
  c.operation("Atacar", &EN_Enemigo::Atacar);
  c.operation("Atacar2", &EN_Enemigo::Atacar2);
  c.operation("AtacarKillOther", &EN_Enemigo::AtacarKillOther);
});

namespace {

const char* nombreEstado(EN_Enemigo::EstadoEnemigo e) {
  switch (e) {
    case EN_Enemigo::EstadoEnemigo::Patrulla:
      return "Patrulla";
    case EN_Enemigo::EstadoEnemigo::Alerta:
      return "Alerta";
    case EN_Enemigo::EstadoEnemigo::Persecucion:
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
  if (glm::length(f) < 1e-6f) return engine::Quat(1, 0, 0, 0);
  return engine::math::lookRotation(glm::normalize(f), {0, 1, 0});
}

}  // namespace

// ---- set-up and the frame -------------------------------------------------------------------------

void EN_Enemigo::start() { InicializarEnemigo(); }

void EN_Enemigo::InicializarEnemigo() {
  SyncronizeLevels();
  _ruta.clear();
  invoke("ComenzarAPatrullar", 20);
  iniciado_ = true;
}

void EN_Enemigo::SyncronizeLevels() {
  if (engine::StoredSettings::has(ES_Claves::Nivel)) levelGame = engine::StoredSettings::getInt(ES_Claves::Nivel);
  if (levelGame == 0) EventPractice.invoke();
  const auto fila = EN_Niveles::Primera(levelGame);
  if (!fila) return;
  spawnKapkanVar = fila->trampa;
  EN_Niveles::Aplicar(*this, fila->valores);
  if (levelGame >= 2) EventNormal.invoke();
}

// ---- the difficulty table -------------------------------------------------------------------------

void EN_Enemigo::InicializarCaracteristicas() {
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const auto dificultad = estado ? estado->dificultad() : std::nullopt;
  if (!dificultad) return;
  const auto valores = EN_Niveles::PorDificultad(*dificultad);
  if (!valores) return;
  EN_Niveles::Aplicar(*this, *valores);
  if (*dificultad == ES_EstadoJuego::Dificultad::Fantasma) {
    // The enemy leaves the player alone and walks around him, for the whole level.
    if (EN_Vision* v = vision.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Dificultad, true);
    if (JG_Jugador* j = jugador.get()) {
      j->Esconder(MotivoEscondido::Dificultad);
      j->Obstaculo(true);
    }
  }
}

bool EN_Enemigo::Despierto() const { return iniciado_ && isActiveAndEnabled(); }

void EN_Enemigo::update() {
  if (!ComprobarVision_Jugador()) return;
  ActualizarDestino_Agente();
  ComprobarDistancia_Jugador();
  const EN_Vision* v = vision.get();
  if (v && v->JugadorEnVista() && opendoor) startRoutine(doorBug());
}

bool EN_Enemigo::ComprobarVision_Jugador() {
  const EN_Vision* v = vision.get();
  EN_Voces* vz = voces.get();
  const JG_Jugador* j = jugador.get();
  const bool visto = v && v->JugadorEnVista();
  const bool perdido = v && v->JugadorPerdido();
  if (j && (visto || (perdido && _jugadorEnZonaEsferica))) {
    const engine::Vec3 p =
        Utilidades::PosicionDePies(j->transform().position(), false).value_or(transform().position());
    ActualizarDestino_Constante(p);
    if (estadoActual != EstadoEnemigo::Persecucion)
      ActivarEstado(EstadoEnemigo::Persecucion, EventoEspecial::Nulo, false);
    if (vz) vz->MusicaPersecucion(true);
    return true;
  }
  if (perdido) return false;
  if (vz) vz->MusicaPersecucion(false);
  return true;
}

void EN_Enemigo::ActualizarDestino_Agente() {
  if (_atacando) return;
  engine::NavAgent* a = agente.get();
  if (!a || !a->isActiveAndEnabled()) return;
  if (ObjetivoConstante) {
    if (const JG_Jugador* j = jugador.get()) a->setDestination(j->transform().position());
  } else if (ObjetivoNoConstante) {
    a->setDestination(*ObjetivoNoConstante);
  }
}

void EN_Enemigo::ComprobarDistancia_Jugador() {
  const JG_Jugador* j = jugador.get();
  const EN_Vision* v = vision.get();
  if (!j || !v) return;
  const float d = glm::distance(transform().position(), j->transform().position());
  if (d < distanciaMinimaAtacar && !_atacando && !_neutralizado && !j->Escondido && v->JugadorEnVista())
    startRoutine(Atacar_Corrutina());
}

// ---- states and targets ---------------------------------------------------------------------------

void EN_Enemigo::ActivarEstado(EstadoEnemigo estado, EventoEspecial eventoEspecial, bool sinVoz) {
  _comenzoAMoverse = true;
  if (_atacando || !object().activeInHierarchy()) return;
  stopRoutine(estadoPatrulla);
  stopRoutine(estadoAlerta);
  stopRoutine(estadoPersecucion);
  estadoPatrulla = {};
  estadoAlerta = {};
  estadoPersecucion = {};
  EN_Voces* vz = voces.get();
  if (vz) vz->Actualizar_EventoEspecial(eventoEspecial);
  const EstadoEnemigo antes = estadoActual;
  estadoActual = estado;
  if (antes != estado) Registrar(Eventos::EstadoEnemigo, nombreEstado(estado));
  switch (estado) {
    case EstadoEnemigo::Persecucion:
      if (vz) vz->Actualizar_Accion(AnimacionEnemigo::Perseguir);
      if (vz && !sinVoz) vz->ReproducirVoz(true, 100);
      estadoPersecucion = startRoutine(EstadoPersecucion());
      break;
    case EstadoEnemigo::Alerta:
      if (vz) vz->Actualizar_Accion(AnimacionEnemigo::Observar);
      _percentSpawn = spawnKapkanVar;
      startRoutine(spawnCapCoro());
      if (vz && !sinVoz) vz->ReproducirVoz(false, 30);
      estadoAlerta = startRoutine(EstadoAlerta());
      break;
    case EstadoEnemigo::Patrulla:
      if (vz) vz->Actualizar_Accion(AnimacionEnemigo::Patrullar);
      if (vz && !sinVoz) vz->ReproducirVoz(false, 50);
      estadoPatrulla = startRoutine(EstadoPatrulla());
      break;
  }
}

void EN_Enemigo::ComenzarAPatrullar() {
  if (!_comenzoAMoverse) ActivarEstado(EstadoEnemigo::Patrulla, EventoEspecial::Nulo, false);
}

void EN_Enemigo::ContinuarPatrullando() {
  if (estadoActual != EstadoEnemigo::Patrulla) ActivarEstado(EstadoEnemigo::Patrulla, EventoEspecial::Nulo, false);
}

void EN_Enemigo::ContinuarPatrullando_SinVoz() {
  if (estadoActual != EstadoEnemigo::Patrulla) ActivarEstado(EstadoEnemigo::Patrulla, EventoEspecial::Nulo, true);
}

void EN_Enemigo::ReanudarTrasAtaque() {
  // ContinuarPatrullando alone would leave an enemy that was already patrolling standing where the
  // catch stopped it.
  if (estadoActual != EstadoEnemigo::Patrulla || !estadoPatrulla.running())
    ActivarEstado(EstadoEnemigo::Patrulla, EventoEspecial::Nulo, false);
  else
    ReanudarMovimiento();
}

bool EN_Enemigo::PersiguiendoAlJugador() const {
  return estadoActual == EstadoEnemigo::Persecucion && ObjetivoConstante.has_value();
}

void EN_Enemigo::ActualizarDestino_Constante(const engine::Vec3& v) {
  if (_atacando || _neutralizado) return;
  ObjetivoNoConstante.reset();
  ObjetivoConstante = v;
}

void EN_Enemigo::ActualizarDestino_NoConstante(const engine::Vec3& v) {
  if (_atacando || _neutralizado) return;
  ObjetivoConstante.reset();
  ObjetivoNoConstante = v;
}

engine::Routine EN_Enemigo::EstadoPatrulla() {
  ReanudarMovimiento();
  ActualizarVelocidad_Agente(velocidad_Patrulla);
  ReproducirAnimacion(AnimacionEnemigo::Patrullar);
  for (;;) {
    const engine::Vec3 punto = recorrido ? recorrido->ObtenerPunto() : transform().position();
    ActualizarDestino_NoConstante(punto);
    co_await engine::NextFrame();
    if (EnDestino()) continue;
    if (ObjetivoNoConstante && !RutaPosible(*ObjetivoNoConstante)) continue;
    break;
  }
  ReanudarMovimiento();
  while (!EnDestino()) co_await engine::NextFrame();
  ActivarEstado(EstadoEnemigo::Alerta, EventoEspecial::Nulo, false);
}

engine::Routine EN_Enemigo::EstadoAlerta() {
  PausarMovimiento();
  ReproducirAnimacion(AnimacionEnemigo::Observar);
  co_await engine::Wait(tiempo_Alerta);
  ActivarEstado(EstadoEnemigo::Patrulla, EventoEspecial::Nulo, false);
}

engine::Routine EN_Enemigo::EstadoPersecucion() {
  ReanudarMovimiento();
  ReproducirAnimacion(AnimacionEnemigo::Perseguir);
  ActualizarVelocidad_Agente(velocidad_Persecucion);
  co_await engine::NextFrame();
  while (!EnDestino()) co_await engine::NextFrame();
  if (EN_Vision* v = vision.get()) v->ObjetivoAlcanzado();
  ActivarEstado(EstadoEnemigo::Alerta, EventoEspecial::Nulo, false);
}

void EN_Enemigo::TrueDestination() { startRoutine(SrochnoStop()); }

engine::Routine EN_Enemigo::SrochnoStop() {
  co_await engine::Wait(StopDelay);
  if (EN_Vision* v = vision.get()) v->ObjetivoAlcanzado();
  ActivarEstado(EstadoEnemigo::Alerta, EventoEspecial::Nulo, false);
  while (!NewDestino()) co_await engine::NextFrame();
}

void EN_Enemigo::spawnCapCan() { startRoutine(spawnCapCoro()); }

engine::Routine EN_Enemigo::spawnCapCoro() {
  if (_neutralizado) co_return;
  const float d = engine::Random::range(0.5f, 4.0f);
  const float r = engine::Random::value();
  co_await engine::Wait(d);
  if (!(r < _percentSpawn)) co_return;
  if (const engine::SceneObject* s = spawnCapcan.get()) spawnCapcanV = s->transform().position();
  if (ST_Audio* audio = ST_Audio::audio.get())
    if (const Sonidos* sonidos = Sonidos::sonidos.get()) {
      const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
      audio->ReproducirAudioEnPosicion(sonidos->BearTrap, transform().position(), 0.3f,
                                       escena ? escena->audioGlobal : nullptr);
    }
  if (capcan) world().instantiate(*capcan, spawnCapcanV, engine::Quat(1, 0, 0, 0));
}

// ---- navigation -----------------------------------------------------------------------------------

bool EN_Enemigo::RutaPosible(const engine::Vec3& posicion) {
  const engine::NavAgent* a = agente.get();
  if (!a) {
    _ruta.clear();
    return true;  // an invalid path counts as possible
  }
  a->calculatePath(posicion, _ruta);
  return _ruta.status() != engine::NavPathStatus::Partial;
}

bool EN_Enemigo::EnDestino() const {
  const engine::NavAgent* a = agente.get();
  // The agent comes to rest at its stopping distance give or take a rounding error, which may land
  // just beyond it; a millimetre's tolerance keeps such an arrival from waiting for ever.
  return a && a->isActiveAndEnabled() && a->remainingDistance() <= a->stoppingDistance + kToleranciaDestino &&
         !a->pathPending();
}

bool EN_Enemigo::EnDestino(const engine::Vec3& posicion) const {
  const engine::NavAgent* a = agente.get();
  return glm::distance(transform().position(), posicion) <= (a ? a->stoppingDistance : 0.0f);
}

bool EN_Enemigo::NewDestino() const {
  const engine::NavAgent* a = agente.get();
  return a && a->isActiveAndEnabled() && !a->pathPending();
}

void EN_Enemigo::ReproducirAnimacion(AnimacionEnemigo accion) {
  engine::Animator* an = animator.get();
  if (!an) return;
  switch (accion) {
    case AnimacionEnemigo::Patrullar:
      an->speed = velocidad_Patrulla * 0.65f;
      an->setInteger(kParametroAccion, 0);
      break;
    case AnimacionEnemigo::Observar:
      an->speed = 1;
      an->setInteger(kParametroAccion, 1);
      break;
    case AnimacionEnemigo::Perseguir:
      an->speed = velocidad_Persecucion * 0.65f;
      an->setInteger(kParametroAccion, 0);
      break;
    case AnimacionEnemigo::Atacar:
      an->speed = 1;
      an->setInteger(kParametroAccion, 2);
      break;
  }
}

void EN_Enemigo::PausarMovimiento() {
  if (engine::NavAgent* a = agente.get()) a->isStopped = true;
}

void EN_Enemigo::ReanudarMovimiento() {
  if (_atacando) return;
  if (engine::NavAgent* a = agente.get()) a->isStopped = false;
}

void EN_Enemigo::ActualizarVelocidad_Agente(float velocidad) {
  if (engine::NavAgent* a = agente.get()) a->speed = velocidad;
}

void EN_Enemigo::DesactivarAgente() {
  if (engine::NavAgent* a = agente.get()) {
    a->updatePosition = false;
    a->updateRotation = false;
  }
  _neutralizado = true;
}

void EN_Enemigo::ActivarAgente() {
  if (engine::NavAgent* a = agente.get()) {
    a->updatePosition = true;
    a->updateRotation = true;
  }
  _neutralizado = false;
}

// ---- hearing, doors and enemy-used objects --------------------------------------------------------

void EN_Enemigo::Ruido(const engine::Vec3& posicion, EventoEspecial evento) {
  if (!Despierto()) return;
  // Chasing the player himself, every noise is ignored: settled before the floor search and the path
  // query, which the sight sensor would otherwise pay for on every frame of a sighting.
  if (estadoActual == EstadoEnemigo::Persecucion && ObjetivoConstante) return;
  const engine::Vec3 p = Utilidades::PosicionDePies(posicion, true).value_or(transform().position());
  if (EnDestino(p) || !RutaPosible(p)) return;
  if (estadoActual != EstadoEnemigo::Persecucion) {
    char punto[64];
    std::snprintf(punto, sizeof punto, "%.2f %.2f %.2f", p.x, p.y, p.z);
    Registrar(Eventos::RuidoOido, punto);
    ActualizarDestino_NoConstante(p);
    ActivarEstado(EstadoEnemigo::Persecucion, evento, false);
  } else if (!ObjetivoConstante) {
    ActualizarDestino_NoConstante(p);
    if (EN_Voces* vz = voces.get()) vz->Actualizar_EventoEspecial(evento);
  }
}

void EN_Enemigo::Informar_AbrirPuerta(IT_Interactivo& puerta, bool abierta, bool bloqueada,
                                      std::function<void()> tocar) {
  if (!Despierto()) return;
  // A report for a door that will not be opened leaves a door opening already under way alone.
  if (abierta || bloqueada) return;
  stopRoutine(accion_AbrirPuerta);
  accion_AbrirPuerta = startRoutine(Accion_AbrirPuerta(engine::Ref<IT_Interactivo>(puerta), std::move(tocar)));
}

engine::Routine EN_Enemigo::Accion_AbrirPuerta(engine::Ref<IT_Interactivo> puerta, std::function<void()> tocar) {
  opendoor = true;
  PausarMovimiento();
  ReproducirAnimacion(AnimacionEnemigo::Observar);
  co_await engine::Wait(tiempo_Abrir_Puertas);
  if (IT_Interactivo* p = puerta.get()) {
    if (tocar)
      tocar();
    else
      p->Interaccionar(Accion::Recoger, false);
    Registrar(Eventos::PuertaAbiertaPorEnemigo, p->name());
  }
  co_await engine::Wait(0.5f);
  ReanudarMovimiento();
  ReproducirAnimacion(AnimacionEnemigo::Patrullar);
  opendoor = false;
}

engine::Routine EN_Enemigo::doorBug() {
  co_await engine::Wait(3);
  if (!opendoor) co_return;
  ReanudarMovimiento();
  ReproducirAnimacion(AnimacionEnemigo::Patrullar);
  co_await engine::Wait(1.5f);
  opendoor = false;
}

void EN_Enemigo::onTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& o = other.object();
  if (!o.compareTag(ES_Tags::ObjetoEnemigo)) return;
  EN_ObjetoEnemigo* objeto = o.getComponent<EN_ObjetoEnemigo>();
  if (!objeto || !objeto->Disponible() || objeto->Utilizado()) return;
  startRoutine(Atacar_Sanamente_Corrutina());
  Registrar(Eventos::ObjetoUsadoPorEnemigo, o.name());
  objeto->Interaccionar();
}

void EN_Enemigo::AtacarSanamente() {
  if (Despierto()) startRoutine(Atacar_Sanamente_Corrutina());
}

engine::Routine EN_Enemigo::Atacar_Sanamente_Corrutina() {
  PausarMovimiento();
  ReproducirAnimacion(AnimacionEnemigo::Atacar);
  co_await engine::NextFrame();
}

// ---- catches --------------------------------------------------------------------------------------

void EN_Enemigo::Atacar() {
  if (Despierto()) startRoutine(Atacar_Corrutina());
}
void EN_Enemigo::Atacar2() {
  if (Despierto()) startRoutine(Atacar_Corrutina2());
}
void EN_Enemigo::AtacarKillOther() {
  if (Despierto()) startRoutine(Atacar_CorrutinaIfKilledOther());
}

void EN_Enemigo::Reaparecer() {
  engine::NavAgent* a = agente.get();
  if (a) a->setEnabled(false);
  if (const engine::SceneObject* s = SpawnHesperaPoint.get()) transform().setPosition(s->transform().position());
  // The catch may have tilted the enemy toward a player above or below it; the agent turns the heading
  // only, so the enemy is set upright here.
  transform().setRotation(soloGuinada(transform().rotation()));
  if (a) a->setEnabled(true);
  PausarMovimiento();
}

namespace {

void voz(const engine::Ref<EN_Voces>& voces, bool encendida) {
  if (EN_Voces* v = voces.get())
    if (engine::AudioSource* s = v->audioEnemigo.get()) s->setEnabled(encendida);
}

}  // namespace

engine::Routine EN_Enemigo::Atacar_Corrutina() {
  // A second catch while one runs, or a catch by a knocked-down enemy, would count twice.
  if (_atacando || _neutralizado) co_return;
  JG_Jugador* j = jugador.get();
  OnKill.invoke();
  voz(voces, false);
  _atacando = true;
  PausarMovimiento();
  if (j) j->Es_Atacado();
  if (ES_Controles* c = ES_Controles::controles.get()) c->Click(Accion::DejarEnSuelo, false);
  if (j) {
    const engine::Vec3 d = j->transform().position() - transform().position();
    if (glm::length(d) > 1e-5f) transform().setRotation(engine::math::lookRotation(d, {0, 1, 0}));
  }
  if (EN_Vision* v = vision.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
  co_await engine::Wait(0.215f);
  ReproducirAnimacion(AnimacionEnemigo::Atacar);
  co_await engine::Wait(0.3f);
  ReproducirAnimacion(AnimacionEnemigo::Observar);
  co_await engine::Wait(5.5f);
  _atacando = false;
  Reaparecer();
  co_await engine::Wait(1);
  if (EN_Vision* v = vision.get()) {
    v->ObjetivoAlcanzado();
    v->Ignorar(EN_Vision::MotivoIgnorar::Captura, false);
  }
  co_await engine::Wait(8);
  invoke(kReanudar, kEsperaReanudar);
  voz(voces, true);
}

engine::Routine EN_Enemigo::Atacar_Corrutina2() {
  if (_atacando || _neutralizado) co_return;
  JG_Jugador* j = jugador.get();
  OnKill.invoke();
  voz(voces, false);
  _atacando = true;
  PausarMovimiento();
  if (j) j->Es_Atacado2();
  if (ES_Controles* c = ES_Controles::controles.get()) c->Click(Accion::DejarEnSuelo, false);
  if (EN_Vision* v = vision.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
  co_await engine::Wait(0.3f);
  ReproducirAnimacion(AnimacionEnemigo::Observar);
  co_await engine::Wait(5.5f);
  _atacando = false;
  Reaparecer();
  co_await engine::Wait(1);
  if (EN_Vision* v = vision.get()) {
    v->ObjetivoAlcanzado();
    v->Ignorar(EN_Vision::MotivoIgnorar::Captura, false);
  }
  invoke(kReanudar, kEsperaReanudar);
  voz(voces, true);
}

engine::Routine EN_Enemigo::Atacar_CorrutinaIfKilledOther() {
  voz(voces, false);
  PausarMovimiento();
  if (EN_Vision* v = vision.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
  ReproducirAnimacion(AnimacionEnemigo::Observar);
  co_await engine::Wait(0.215f);
  co_await engine::Wait(0.3f);
  ReproducirAnimacion(AnimacionEnemigo::Observar);
  if (EN_Voces* vz = voces.get()) {
    vz->Actualizar_EventoEspecial(EventoEspecial::Nulo);
    vz->Actualizar_Accion(AnimacionEnemigo::Atacar);
  }
  co_await engine::Wait(5.5f);
  Reaparecer();
  co_await engine::Wait(1);
  if (EN_Vision* v = vision.get()) {
    v->ObjetivoAlcanzado();
    v->Ignorar(EN_Vision::MotivoIgnorar::Captura, false);
  }
  co_await engine::Wait(8);
  invoke(kReanudar, kEsperaReanudar);
  voz(voces, true);
}

void EN_Enemigo::Registrar(std::string_view evento, std::string_view detalle) const {
  if (detalle.empty())
    Eventos::Registrar(evento, &object());
  else
    Eventos::Registrar(evento, &object(), detalle);
}
