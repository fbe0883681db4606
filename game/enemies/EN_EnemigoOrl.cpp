#include "game/enemies/EN_EnemigoOrl.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/ST_AudioHD.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Cerebro.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Niveles.h"
#include "game/enemies/EN_ObjetoEnemigo.h"
#include "game/enemies/EN_Recorrido.h"
#include "game/enemies/EN_VisionOrl.h"
#include "game/enemies/EN_Voces.h"
#include "game/interaction/Accion.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_Puerta.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"

using Estado = EN_EnemigoOrl::EstadoEnemigoOrl;
using Animacion = EN_EnemigoOrl::AnimacionEnemigoOrl;
using Evento = EN_EnemigoOrl::EventoEspecialOrl;

static const engine::RegisterEnum<Estado> estadoNames({"Patrulla", "Alerta", "Persecucion"});
static const engine::RegisterEnum<Animacion> animacionNames({"Patrullar", "Observar", "Perseguir", "Atacar"});
static const engine::RegisterEnum<Evento> eventoNames({"Nulo", "VerDron", "EscucharMuñeco", "EscucharTelefono",
                                                       "RomperTelefono", "EscucharCrujido"});

static const engine::ComponentClass<EN_EnemigoOrl> registration("EN_EnemigoOrl", [](auto& c) {
  c.field("_jugadorEnZonaEsferica", &EN_EnemigoOrl::_jugadorEnZonaEsferica);
  c.field("jugador", &EN_EnemigoOrl::jugador);
  c.field("agente", &EN_EnemigoOrl::agente);
  c.field("visionOrl", &EN_EnemigoOrl::visionOrl);
  c.field("recorrido", &EN_EnemigoOrl::recorrido);
  c.field("voces", &EN_EnemigoOrl::voces);
  c.field("audioHD", &EN_EnemigoOrl::audioHD);
  c.field("animator", &EN_EnemigoOrl::animator);
  c.field("distanciaMinimaAtacar", &EN_EnemigoOrl::distanciaMinimaAtacar, engine::Range::atLeast(0));
  c.field("StopDelay", &EN_EnemigoOrl::StopDelay, engine::Range::atLeast(0));
  c.field("levelGame", &EN_EnemigoOrl::levelGame);
  c.field("Unchained", &EN_EnemigoOrl::Unchained);
  c.field("EventPractice", &EN_EnemigoOrl::EventPractice);
  c.field("EventEasy", &EN_EnemigoOrl::EventEasy);
  c.field("SpawnHesperaPoint", &EN_EnemigoOrl::SpawnHesperaPoint);
  c.field("OnKill", &EN_EnemigoOrl::OnKill);
  c.field("velocidad_Patrulla", &EN_EnemigoOrl::velocidad_Patrulla, engine::Range::atLeast(0));
  c.field("velocidad_Persecucion", &EN_EnemigoOrl::velocidad_Persecucion, engine::Range::atLeast(0));
  c.field("tiempo_Alerta", &EN_EnemigoOrl::tiempo_Alerta, engine::Range::atLeast(0));
  c.field("tiempo_Neutralizacion", &EN_EnemigoOrl::tiempo_Neutralizacion, engine::Range::atLeast(0));
  c.field("tiempo_Abrir_Puertas", &EN_EnemigoOrl::tiempo_Abrir_Puertas, engine::Range::atLeast(0));
  c.operation("ComenzarAPatrullar", &EN_EnemigoOrl::ComenzarAPatrullar);
  c.operation("ContinuarPatrullando", &EN_EnemigoOrl::ContinuarPatrullando);
  c.operation("ContinuarPatrullando_SinVoz", &EN_EnemigoOrl::ContinuarPatrullando_SinVoz);
  c.operation("ReanudarTrasAtaque", &EN_EnemigoOrl::ReanudarTrasAtaque);
  c.operation("PausarMovimiento", &EN_EnemigoOrl::PausarMovimiento);
  c.operation("ReanudarMovimiento", &EN_EnemigoOrl::ReanudarMovimiento);
  c.operation("TrueDestination", &EN_EnemigoOrl::TrueDestination);
  c.operation("SyncronizeLevels", &EN_EnemigoOrl::SyncronizeLevels);
  c.operation("InicializarCaracteristicas", &EN_EnemigoOrl::InicializarCaracteristicas);
  c.operation("updInfoLiorette", &EN_EnemigoOrl::updInfoLiorette);
  c.operation("AtacarSanamente", &EN_EnemigoOrl::AtacarSanamente);
  c.operation("Atacar", &EN_EnemigoOrl::Atacar);
  c.operation("Atacar2", &EN_EnemigoOrl::Atacar2);
  c.operation("AtacarKilled", &EN_EnemigoOrl::AtacarKilled);
});

// ---- set-up and the frame -------------------------------------------------------------------------

void EN_EnemigoOrl::start() {
  LeerAjustes();
  InicializarEnemigo();
}

void EN_EnemigoOrl::LeerAjustes() {
  if (engine::StoredSettings::has(ES_Claves::Nivel)) levelGame = engine::StoredSettings::getInt(ES_Claves::Nivel);
  if (engine::StoredSettings::has(ES_Claves::Unchained))
    Unchained = engine::StoredSettings::getInt(ES_Claves::Unchained);
}

void EN_EnemigoOrl::InicializarEnemigo() {
  invoke("SyncronizeLevels", kEsperaNiveles);
  _ruta.clear();
  invoke("ComenzarAPatrullar", kEsperaPatrulla);
  iniciado_ = true;
}

void EN_EnemigoOrl::updInfoLiorette() {
  LeerAjustes();
  InicializarEnemigo();
}

void EN_EnemigoOrl::SyncronizeLevels() {
  if (levelGame == 0 || levelGame == 1) EventEasy.invoke();
  if (levelGame == 0) EventPractice.invoke();
  const auto valores = EN_Niveles::Segunda(levelGame);
  if (!valores) return;
  EN_Niveles::Aplicar(*this, *valores);
  if (levelGame == 2 && Unchained == 0) EventEasy.invoke();
}

void EN_EnemigoOrl::InicializarCaracteristicas() { EN_Cerebro::InicializarCaracteristicas(*this); }

bool EN_EnemigoOrl::Despierto() const { return iniciado_ && isActiveAndEnabled(); }

void EN_EnemigoOrl::update() {
  if (!ComprobarVision_Jugador()) return;
  ActualizarDestino_Agente();
  ComprobarDistancia_Jugador();
  const EN_VisionOrl* v = visionOrl.get();
  if (v && v->JugadorEnVista() && opendoor) startRoutine(doorBug());
}

bool EN_EnemigoOrl::ComprobarVision_Jugador() { return EN_Cerebro::ComprobarVision_Jugador(*this); }

void EN_EnemigoOrl::ActualizarDestino_Agente() { EN_Cerebro::ActualizarDestino_Agente(*this); }

void EN_EnemigoOrl::ComprobarDistancia_Jugador() {
  // Sight plays no part: a player in reach who is not hidden is caught, even one behind the enemy.
  const JG_Jugador* j = jugador.get();
  if (!j) return;
  const float d = glm::distance(transform().position(), j->transform().position());
  if (d < distanciaMinimaAtacar && !_atacando && !_neutralizado && !j->Escondido) startRoutine(Atacar_Corrutina());
}

// ---- states and targets: silent, and no traps -------------------------------------------------------

void EN_EnemigoOrl::ActivarEstado(Estado estado, Evento, bool) {
  _comenzoAMoverse = true;
  if (_atacando || !object().activeInHierarchy()) return;
  EN_Cerebro::DetenerEstados(*this);
  const Estado antes = estadoActual;
  estadoActual = estado;
  if (antes != estado) Registrar(Eventos::EstadoEnemigo, EN_Cerebro::NombreEstado(estado));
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

void EN_EnemigoOrl::ComenzarAPatrullar() { EN_Cerebro::ComenzarAPatrullar(*this); }
void EN_EnemigoOrl::ContinuarPatrullando() { EN_Cerebro::ContinuarPatrullando(*this, false); }
void EN_EnemigoOrl::ContinuarPatrullando_SinVoz() { EN_Cerebro::ContinuarPatrullando(*this, true); }
void EN_EnemigoOrl::ReanudarTrasAtaque() { EN_Cerebro::ReanudarTrasAtaque(*this); }
bool EN_EnemigoOrl::PersiguiendoAlJugador() const { return EN_Cerebro::PersiguiendoAlJugador(*this); }
void EN_EnemigoOrl::ActualizarDestino_Constante(const engine::Vec3& v) {
  EN_Cerebro::ActualizarDestino_Constante(*this, v);
}
void EN_EnemigoOrl::ActualizarDestino_NoConstante(const engine::Vec3& v) {
  EN_Cerebro::ActualizarDestino_NoConstante(*this, v);
}

engine::Routine EN_EnemigoOrl::EstadoPatrulla() { return EN_Cerebro::EstadoPatrulla(*this); }
engine::Routine EN_EnemigoOrl::EstadoAlerta() { return EN_Cerebro::EstadoAlerta(*this); }
engine::Routine EN_EnemigoOrl::EstadoPersecucion() { return EN_Cerebro::EstadoPersecucion(*this); }

void EN_EnemigoOrl::TrueDestination() { startRoutine(SrochnoStop()); }

engine::Routine EN_EnemigoOrl::SrochnoStop() { return EN_Cerebro::SrochnoStop(*this); }

// ---- navigation -----------------------------------------------------------------------------------

bool EN_EnemigoOrl::RutaPosible(const engine::Vec3& posicion) { return EN_Cerebro::RutaPosible(*this, posicion); }
bool EN_EnemigoOrl::EnDestino() const { return EN_Cerebro::EnDestino(*this); }
bool EN_EnemigoOrl::EnDestino(const engine::Vec3& posicion) const { return EN_Cerebro::EnDestino(*this, posicion); }
bool EN_EnemigoOrl::NewDestino() const { return EN_Cerebro::NewDestino(*this); }

void EN_EnemigoOrl::ReproducirAnimacion(Animacion accion) { EN_Cerebro::ReproducirAnimacion(*this, accion); }
void EN_EnemigoOrl::PausarMovimiento() { EN_Cerebro::PausarMovimiento(*this); }
void EN_EnemigoOrl::ReanudarMovimiento() { EN_Cerebro::ReanudarMovimiento(*this); }
void EN_EnemigoOrl::ActualizarVelocidad_Agente(float velocidad) {
  EN_Cerebro::ActualizarVelocidad_Agente(*this, velocidad);
}
void EN_EnemigoOrl::DesactivarAgente() { EN_Cerebro::AgenteMueve(*this, false); }
void EN_EnemigoOrl::ActivarAgente() { EN_Cerebro::AgenteMueve(*this, true); }

// ---- hearing, doors and enemy-used objects --------------------------------------------------------

void EN_EnemigoOrl::Ruido(const engine::Vec3& posicion, Evento evento) {
  // A switched-off enemy, or one not set up yet, hears nothing.
  if (!Despierto()) return;
  // Silent: a new noise during a chase after one only moves the point.
  EN_Cerebro::Ruido(*this, posicion, evento);
}

void EN_EnemigoOrl::Informar_AbrirPuerta(IT_Puerta* puerta) {
  if (!puerta || !Despierto()) return;
  // A report for a door that will not be opened leaves a door opening already under way alone.
  if (puerta->_abierta || (puerta->cerradaConLlave && !puerta->_cerrojoAbierto)) return;
  stopRoutine(accion_AbrirPuerta);
  accion_AbrirPuerta = startRoutine(Accion_AbrirPuerta(engine::Ref<IT_Interactivo>(*puerta)));
}

void EN_EnemigoOrl::Informar_AbrirPuerta(IT_DoorAnim*) {}

engine::Routine EN_EnemigoOrl::Accion_AbrirPuerta(engine::Ref<IT_Interactivo> puerta) {
  return EN_Cerebro::Accion_AbrirPuerta(*this, std::move(puerta), [](IT_Interactivo& p) {
    if (auto* codigo = dynamic_cast<IT_Puerta*>(&p))
      codigo->Interaccionar_Enemigo();
    else
      p.Interaccionar(Accion::Recoger, false);
  });
}

engine::Routine EN_EnemigoOrl::doorBug() { return EN_Cerebro::doorBug(*this); }

void EN_EnemigoOrl::onTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& o = other.object();
  if (!o.compareTag(ES_Tags::ObjetoEnemigo) || !Despierto()) return;
  EN_ObjetoEnemigo* objeto = o.getComponent<EN_ObjetoEnemigo>();
  if (!objeto || !objeto->Disponible() || objeto->Utilizado()) return;
  startRoutine(Atacar_Sanamente_Corrutina());
  objeto->Interaccionar();
}

void EN_EnemigoOrl::AtacarSanamente() {
  if (Despierto()) startRoutine(Atacar_Sanamente_Corrutina());
}

engine::Routine EN_EnemigoOrl::Atacar_Sanamente_Corrutina() { return EN_Cerebro::Atacar_Sanamente_Corrutina(*this); }

// ---- catches --------------------------------------------------------------------------------------

void EN_EnemigoOrl::Atacar() {
  if (Despierto()) startRoutine(Atacar_Corrutina());
}
void EN_EnemigoOrl::Atacar2() {
  if (Despierto()) startRoutine(Atacar_Corrutina2());
}
void EN_EnemigoOrl::AtacarKilled() {
  if (Despierto()) startRoutine(Atacar_CorrutinaIfKilledOther());
}

void EN_EnemigoOrl::Reaparecer() { EN_Cerebro::Reaparecer(*this); }

engine::Routine EN_EnemigoOrl::Atacar_Corrutina() {
  if (_atacando || _neutralizado || !Despierto()) co_return;
  JG_Jugador* j = jugador.get();
  OnKill.invoke();
  EN_Cerebro::Voz(voces, false);
  _atacando = true;
  PausarMovimiento();
  if (EN_VisionOrl* v = visionOrl.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
  if (j) j->Es_AtacadoOrl();
  if (ES_Controles* c = ES_Controles::controles.get()) c->Click(Accion::DejarEnSuelo, false);
  if (j) {
    const engine::Vec3 d = j->transform().position() - transform().position();
    if (glm::length(d) > 1e-5f) transform().setRotation(engine::math::lookRotation(d, {0, 1, 0}));
  }
  co_await engine::Wait(0.215f);
  ReproducirAnimacion(Animacion::Atacar);
  co_await engine::Wait(0.3f);
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(5.5f);
  _atacando = false;
  Reaparecer();
  co_await engine::Wait(1);
  EN_Cerebro::VisionTrasCaptura(*this);
  co_await engine::Wait(8);
  invoke(EN_Enemigo::kReanudar, EN_Enemigo::kEsperaReanudar);
  EN_Cerebro::Voz(voces, true);
}

engine::Routine EN_EnemigoOrl::Atacar_Corrutina2() {
  return EN_Cerebro::Atacar_Corrutina2(*this, [this] { return Despierto(); });
}

engine::Routine EN_EnemigoOrl::Atacar_CorrutinaIfKilledOther() {
  EN_Cerebro::Voz(voces, false);
  PausarMovimiento();
  if (EN_VisionOrl* v = visionOrl.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(0.515f);
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(5.5f);
  Reaparecer();
  co_await engine::Wait(1);
  EN_Cerebro::VisionTrasCaptura(*this);
  co_await engine::Wait(8);
  invoke(EN_Enemigo::kReanudar, EN_Enemigo::kEsperaReanudar);
  EN_Cerebro::Voz(voces, true);
}

void EN_EnemigoOrl::Registrar(std::string_view evento, std::string_view detalle) const {
  EN_Cerebro::Registrar(object(), evento, detalle);
}
