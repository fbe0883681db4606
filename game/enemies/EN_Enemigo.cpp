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
#include "game/enemies/EN_Cerebro.h"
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

void EN_Enemigo::InicializarCaracteristicas() { EN_Cerebro::InicializarCaracteristicas(*this); }

bool EN_Enemigo::Despierto() const { return iniciado_ && isActiveAndEnabled(); }

void EN_Enemigo::update() {
  if (!ComprobarVision_Jugador()) return;
  ActualizarDestino_Agente();
  ComprobarDistancia_Jugador();
  const EN_Vision* v = vision.get();
  if (v && v->JugadorEnVista() && opendoor) startRoutine(doorBug());
}

bool EN_Enemigo::ComprobarVision_Jugador() { return EN_Cerebro::ComprobarVision_Jugador(*this); }

void EN_Enemigo::ActualizarDestino_Agente() { EN_Cerebro::ActualizarDestino_Agente(*this); }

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
  EN_Cerebro::DetenerEstados(*this);
  EN_Voces* vz = voces.get();
  if (vz) vz->Actualizar_EventoEspecial(eventoEspecial);
  const EstadoEnemigo antes = estadoActual;
  estadoActual = estado;
  if (antes != estado) Registrar(Eventos::EstadoEnemigo, EN_Cerebro::NombreEstado(estado));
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

void EN_Enemigo::ComenzarAPatrullar() { EN_Cerebro::ComenzarAPatrullar(*this); }
void EN_Enemigo::ContinuarPatrullando() { EN_Cerebro::ContinuarPatrullando(*this, false); }
void EN_Enemigo::ContinuarPatrullando_SinVoz() { EN_Cerebro::ContinuarPatrullando(*this, true); }
void EN_Enemigo::ReanudarTrasAtaque() { EN_Cerebro::ReanudarTrasAtaque(*this); }
bool EN_Enemigo::PersiguiendoAlJugador() const { return EN_Cerebro::PersiguiendoAlJugador(*this); }
void EN_Enemigo::ActualizarDestino_Constante(const engine::Vec3& v) {
  EN_Cerebro::ActualizarDestino_Constante(*this, v);
}
void EN_Enemigo::ActualizarDestino_NoConstante(const engine::Vec3& v) {
  EN_Cerebro::ActualizarDestino_NoConstante(*this, v);
}

engine::Routine EN_Enemigo::EstadoPatrulla() { return EN_Cerebro::EstadoPatrulla(*this); }
engine::Routine EN_Enemigo::EstadoAlerta() { return EN_Cerebro::EstadoAlerta(*this); }
engine::Routine EN_Enemigo::EstadoPersecucion() { return EN_Cerebro::EstadoPersecucion(*this); }

void EN_Enemigo::TrueDestination() { startRoutine(SrochnoStop()); }

engine::Routine EN_Enemigo::SrochnoStop() { return EN_Cerebro::SrochnoStop(*this); }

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

bool EN_Enemigo::RutaPosible(const engine::Vec3& posicion) { return EN_Cerebro::RutaPosible(*this, posicion); }
bool EN_Enemigo::EnDestino() const { return EN_Cerebro::EnDestino(*this); }
bool EN_Enemigo::EnDestino(const engine::Vec3& posicion) const { return EN_Cerebro::EnDestino(*this, posicion); }
bool EN_Enemigo::NewDestino() const { return EN_Cerebro::NewDestino(*this); }

void EN_Enemigo::ReproducirAnimacion(AnimacionEnemigo accion) { EN_Cerebro::ReproducirAnimacion(*this, accion); }
void EN_Enemigo::PausarMovimiento() { EN_Cerebro::PausarMovimiento(*this); }
void EN_Enemigo::ReanudarMovimiento() { EN_Cerebro::ReanudarMovimiento(*this); }
void EN_Enemigo::ActualizarVelocidad_Agente(float velocidad) {
  EN_Cerebro::ActualizarVelocidad_Agente(*this, velocidad);
}
void EN_Enemigo::DesactivarAgente() { EN_Cerebro::AgenteMueve(*this, false); }
void EN_Enemigo::ActivarAgente() { EN_Cerebro::AgenteMueve(*this, true); }

// ---- hearing, doors and enemy-used objects --------------------------------------------------------

void EN_Enemigo::Ruido(const engine::Vec3& posicion, EventoEspecial evento) {
  if (!Despierto()) return;
  // A new noise during a chase after one also picks the next voice line.
  if (EN_Cerebro::Ruido(*this, posicion, evento))
    if (EN_Voces* vz = voces.get()) vz->Actualizar_EventoEspecial(evento);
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
  return EN_Cerebro::Accion_AbrirPuerta(*this, std::move(puerta), [tocar = std::move(tocar)](IT_Interactivo& p) {
    if (tocar)
      tocar();
    else
      p.Interaccionar(Accion::Recoger, false);
  });
}

engine::Routine EN_Enemigo::doorBug() { return EN_Cerebro::doorBug(*this); }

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

engine::Routine EN_Enemigo::Atacar_Sanamente_Corrutina() { return EN_Cerebro::Atacar_Sanamente_Corrutina(*this); }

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

void EN_Enemigo::Reaparecer() { EN_Cerebro::Reaparecer(*this); }

engine::Routine EN_Enemigo::Atacar_Corrutina() {
  // A second catch while one runs, or a catch by a knocked-down enemy, would count twice.
  if (_atacando || _neutralizado) co_return;
  JG_Jugador* j = jugador.get();
  OnKill.invoke();
  EN_Cerebro::Voz(voces, false);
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
  EN_Cerebro::VisionTrasCaptura(*this);
  co_await engine::Wait(8);
  invoke(kReanudar, kEsperaReanudar);
  EN_Cerebro::Voz(voces, true);
}

engine::Routine EN_Enemigo::Atacar_Corrutina2() {
  return EN_Cerebro::Atacar_Corrutina2(*this, [] { return true; });
}

engine::Routine EN_Enemigo::Atacar_CorrutinaIfKilledOther() {
  EN_Cerebro::Voz(voces, false);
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
  EN_Cerebro::VisionTrasCaptura(*this);
  co_await engine::Wait(8);
  invoke(kReanudar, kEsperaReanudar);
  EN_Cerebro::Voz(voces, true);
}

void EN_Enemigo::Registrar(std::string_view evento, std::string_view detalle) const {
  EN_Cerebro::Registrar(object(), evento, detalle);
}
