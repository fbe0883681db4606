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

namespace {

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

engine::Quat soloGuinada(const engine::Quat& q) {
  engine::Vec3 f = q * engine::Vec3(0, 0, 1);
  f.y = 0;
  if (glm::length(f) < 1e-6f) f = q * engine::Vec3(0, -1, 0);
  f.y = 0;
  if (glm::length(f) < 1e-6f) return engine::Quat(1, 0, 0, 0);
  return engine::math::lookRotation(glm::normalize(f), {0, 1, 0});
}

void voz(const engine::Ref<EN_Voces>& voces, bool encendida) {
  if (EN_Voces* v = voces.get())
    if (engine::AudioSource* s = v->audioEnemigo.get()) s->setEnabled(encendida);
}

}  // namespace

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

void EN_EnemigoOrl::InicializarCaracteristicas() {
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const auto dificultad = estado ? estado->dificultad() : std::nullopt;
  if (!dificultad) return;
  const auto valores = EN_Niveles::PorDificultad(*dificultad);
  if (!valores) return;
  EN_Niveles::Aplicar(*this, *valores);
  if (*dificultad == ES_EstadoJuego::Dificultad::Fantasma) {
    if (EN_VisionOrl* v = visionOrl.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Dificultad, true);
    if (JG_Jugador* j = jugador.get()) {
      j->Esconder(MotivoEscondido::Dificultad);
      j->Obstaculo(true);
    }
  }
}

bool EN_EnemigoOrl::Despierto() const { return iniciado_ && isActiveAndEnabled(); }

void EN_EnemigoOrl::update() {
  if (!ComprobarVision_Jugador()) return;
  ActualizarDestino_Agente();
  ComprobarDistancia_Jugador();
  const EN_VisionOrl* v = visionOrl.get();
  if (v && v->JugadorEnVista() && opendoor) startRoutine(doorBug());
}

bool EN_EnemigoOrl::ComprobarVision_Jugador() {
  const EN_VisionOrl* v = visionOrl.get();
  EN_Voces* vz = voces.get();
  const JG_Jugador* j = jugador.get();
  const bool visto = v && v->JugadorEnVista();
  const bool perdido = v && v->JugadorPerdido();
  if (j && (visto || (perdido && _jugadorEnZonaEsferica))) {
    const engine::Vec3 p =
        Utilidades::PosicionDePies(j->transform().position(), false).value_or(transform().position());
    ActualizarDestino_Constante(p);
    if (estadoActual != Estado::Persecucion) ActivarEstado(Estado::Persecucion, Evento::Nulo, false);
    if (vz) vz->MusicaPersecucion(true);
    return true;
  }
  if (perdido) return false;
  if (vz) vz->MusicaPersecucion(false);
  return true;
}

void EN_EnemigoOrl::ActualizarDestino_Agente() {
  if (_atacando) return;
  engine::NavAgent* a = agente.get();
  if (!a || !a->isActiveAndEnabled()) return;
  if (ObjetivoConstante) {
    if (const JG_Jugador* j = jugador.get()) a->setDestination(j->transform().position());
  } else if (ObjetivoNoConstante) {
    a->setDestination(*ObjetivoNoConstante);
  }
}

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
  stopRoutine(estadoPatrulla);
  stopRoutine(estadoAlerta);
  stopRoutine(estadoPersecucion);
  estadoPatrulla = {};
  estadoAlerta = {};
  estadoPersecucion = {};
  const Estado antes = estadoActual;
  estadoActual = estado;
  if (antes != estado) Registrar(Eventos::EstadoEnemigo, nombreEstado(estado));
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

void EN_EnemigoOrl::ComenzarAPatrullar() {
  if (!_comenzoAMoverse) ActivarEstado(Estado::Patrulla, Evento::Nulo, false);
}

void EN_EnemigoOrl::ContinuarPatrullando() {
  if (estadoActual != Estado::Patrulla) ActivarEstado(Estado::Patrulla, Evento::Nulo, false);
}

void EN_EnemigoOrl::ContinuarPatrullando_SinVoz() {
  if (estadoActual != Estado::Patrulla) ActivarEstado(Estado::Patrulla, Evento::Nulo, true);
}

void EN_EnemigoOrl::ReanudarTrasAtaque() {
  if (estadoActual != Estado::Patrulla || !estadoPatrulla.running())
    ActivarEstado(Estado::Patrulla, Evento::Nulo, false);
  else
    ReanudarMovimiento();
}

bool EN_EnemigoOrl::PersiguiendoAlJugador() const {
  return estadoActual == Estado::Persecucion && ObjetivoConstante.has_value();
}

void EN_EnemigoOrl::ActualizarDestino_Constante(const engine::Vec3& v) {
  if (_atacando || _neutralizado) return;
  ObjetivoNoConstante.reset();
  ObjetivoConstante = v;
}

void EN_EnemigoOrl::ActualizarDestino_NoConstante(const engine::Vec3& v) {
  if (_atacando || _neutralizado) return;
  ObjetivoConstante.reset();
  ObjetivoNoConstante = v;
}

engine::Routine EN_EnemigoOrl::EstadoPatrulla() {
  ReanudarMovimiento();
  ActualizarVelocidad_Agente(velocidad_Patrulla);
  ReproducirAnimacion(Animacion::Patrullar);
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
  ActivarEstado(Estado::Alerta, Evento::Nulo, false);
}

engine::Routine EN_EnemigoOrl::EstadoAlerta() {
  PausarMovimiento();
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(tiempo_Alerta);
  ActivarEstado(Estado::Patrulla, Evento::Nulo, false);
}

engine::Routine EN_EnemigoOrl::EstadoPersecucion() {
  ReanudarMovimiento();
  ReproducirAnimacion(Animacion::Perseguir);
  ActualizarVelocidad_Agente(velocidad_Persecucion);
  co_await engine::NextFrame();
  while (!EnDestino()) co_await engine::NextFrame();
  if (EN_VisionOrl* v = visionOrl.get()) v->ObjetivoAlcanzado();
  ActivarEstado(Estado::Alerta, Evento::Nulo, false);
}

void EN_EnemigoOrl::TrueDestination() { startRoutine(SrochnoStop()); }

engine::Routine EN_EnemigoOrl::SrochnoStop() {
  co_await engine::Wait(StopDelay);
  if (EN_VisionOrl* v = visionOrl.get()) v->ObjetivoAlcanzado();
  ActivarEstado(Estado::Alerta, Evento::Nulo, false);
  while (!NewDestino()) co_await engine::NextFrame();
}

// ---- navigation -----------------------------------------------------------------------------------

bool EN_EnemigoOrl::RutaPosible(const engine::Vec3& posicion) {
  const engine::NavAgent* a = agente.get();
  if (!a) {
    _ruta.clear();
    return true;  // an invalid path counts as possible
  }
  a->calculatePath(posicion, _ruta);
  return _ruta.status() != engine::NavPathStatus::Partial;
}

bool EN_EnemigoOrl::EnDestino() const {
  const engine::NavAgent* a = agente.get();
  return a && a->isActiveAndEnabled() &&
         a->remainingDistance() <= a->stoppingDistance + EN_Enemigo::kToleranciaDestino && !a->pathPending();
}

bool EN_EnemigoOrl::EnDestino(const engine::Vec3& posicion) const {
  const engine::NavAgent* a = agente.get();
  return glm::distance(transform().position(), posicion) <= (a ? a->stoppingDistance : 0.0f);
}

bool EN_EnemigoOrl::NewDestino() const {
  const engine::NavAgent* a = agente.get();
  return a && a->isActiveAndEnabled() && !a->pathPending();
}

void EN_EnemigoOrl::ReproducirAnimacion(Animacion accion) {
  engine::Animator* an = animator.get();
  if (!an) return;
  switch (accion) {
    case Animacion::Patrullar:
      an->speed = velocidad_Patrulla * 0.65f;
      an->setInteger(EN_Enemigo::kParametroAccion, 0);
      break;
    case Animacion::Observar:
      an->speed = 1;
      an->setInteger(EN_Enemigo::kParametroAccion, 1);
      break;
    case Animacion::Perseguir:
      an->speed = velocidad_Persecucion * 0.65f;
      an->setInteger(EN_Enemigo::kParametroAccion, 0);
      break;
    case Animacion::Atacar:
      an->speed = 1;
      an->setInteger(EN_Enemigo::kParametroAccion, 2);
      break;
  }
}

void EN_EnemigoOrl::PausarMovimiento() {
  if (engine::NavAgent* a = agente.get()) a->isStopped = true;
}

void EN_EnemigoOrl::ReanudarMovimiento() {
  if (_atacando) return;
  if (engine::NavAgent* a = agente.get()) a->isStopped = false;
}

void EN_EnemigoOrl::ActualizarVelocidad_Agente(float velocidad) {
  if (engine::NavAgent* a = agente.get()) a->speed = velocidad;
}

void EN_EnemigoOrl::DesactivarAgente() {
  if (engine::NavAgent* a = agente.get()) {
    a->updatePosition = false;
    a->updateRotation = false;
  }
  _neutralizado = true;
}

void EN_EnemigoOrl::ActivarAgente() {
  if (engine::NavAgent* a = agente.get()) {
    a->updatePosition = true;
    a->updateRotation = true;
  }
  _neutralizado = false;
}

// ---- hearing, doors and enemy-used objects --------------------------------------------------------

void EN_EnemigoOrl::Ruido(const engine::Vec3& posicion, Evento evento) {
  // A switched-off enemy, or one not set up yet, hears nothing.
  if (!Despierto()) return;
  if (estadoActual == Estado::Persecucion && ObjetivoConstante) return;
  const engine::Vec3 p = Utilidades::PosicionDePies(posicion, true).value_or(transform().position());
  if (EnDestino(p) || !RutaPosible(p)) return;
  if (estadoActual != Estado::Persecucion) {
    char punto[64];
    std::snprintf(punto, sizeof punto, "%.2f %.2f %.2f", p.x, p.y, p.z);
    Registrar(Eventos::RuidoOido, punto);
    ActualizarDestino_NoConstante(p);
    ActivarEstado(Estado::Persecucion, evento, false);
  } else if (!ObjetivoConstante) {
    ActualizarDestino_NoConstante(p);  // a new noise only moves the point
  }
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
  opendoor = true;
  PausarMovimiento();
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(tiempo_Abrir_Puertas);
  if (IT_Interactivo* p = puerta.get()) {
    if (auto* codigo = dynamic_cast<IT_Puerta*>(p))
      codigo->Interaccionar_Enemigo();
    else
      p->Interaccionar(Accion::Recoger, false);
    Registrar(Eventos::PuertaAbiertaPorEnemigo, p->name());
  }
  co_await engine::Wait(0.5f);
  ReanudarMovimiento();
  ReproducirAnimacion(Animacion::Patrullar);
  opendoor = false;
}

engine::Routine EN_EnemigoOrl::doorBug() {
  co_await engine::Wait(3);
  if (!opendoor) co_return;
  ReanudarMovimiento();
  ReproducirAnimacion(Animacion::Patrullar);
  co_await engine::Wait(1.5f);
  opendoor = false;
}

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

engine::Routine EN_EnemigoOrl::Atacar_Sanamente_Corrutina() {
  PausarMovimiento();
  ReproducirAnimacion(Animacion::Atacar);
  co_await engine::NextFrame();
}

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

void EN_EnemigoOrl::Reaparecer() {
  engine::NavAgent* a = agente.get();
  if (a) a->setEnabled(false);
  if (const engine::SceneObject* s = SpawnHesperaPoint.get()) transform().setPosition(s->transform().position());
  transform().setRotation(soloGuinada(transform().rotation()));
  if (a) a->setEnabled(true);
  PausarMovimiento();
}

engine::Routine EN_EnemigoOrl::Atacar_Corrutina() {
  if (_atacando || _neutralizado || !Despierto()) co_return;
  JG_Jugador* j = jugador.get();
  OnKill.invoke();
  voz(voces, false);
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
  if (EN_VisionOrl* v = visionOrl.get()) {
    v->ObjetivoAlcanzado();
    v->Ignorar(EN_Vision::MotivoIgnorar::Captura, false);
  }
  co_await engine::Wait(8);
  invoke(EN_Enemigo::kReanudar, EN_Enemigo::kEsperaReanudar);
  voz(voces, true);
}

engine::Routine EN_EnemigoOrl::Atacar_Corrutina2() {
  if (_atacando || _neutralizado || !Despierto()) co_return;
  JG_Jugador* j = jugador.get();
  OnKill.invoke();
  voz(voces, false);
  _atacando = true;
  PausarMovimiento();
  if (j) j->Es_Atacado2();
  if (ES_Controles* c = ES_Controles::controles.get()) c->Click(Accion::DejarEnSuelo, false);
  if (EN_VisionOrl* v = visionOrl.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
  co_await engine::Wait(0.3f);
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(5.5f);
  _atacando = false;
  Reaparecer();
  co_await engine::Wait(1);
  if (EN_VisionOrl* v = visionOrl.get()) {
    v->ObjetivoAlcanzado();
    v->Ignorar(EN_Vision::MotivoIgnorar::Captura, false);
  }
  invoke(EN_Enemigo::kReanudar, EN_Enemigo::kEsperaReanudar);
  voz(voces, true);
}

engine::Routine EN_EnemigoOrl::Atacar_CorrutinaIfKilledOther() {
  voz(voces, false);
  PausarMovimiento();
  if (EN_VisionOrl* v = visionOrl.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(0.515f);
  ReproducirAnimacion(Animacion::Observar);
  co_await engine::Wait(5.5f);
  Reaparecer();
  co_await engine::Wait(1);
  if (EN_VisionOrl* v = visionOrl.get()) {
    v->ObjetivoAlcanzado();
    v->Ignorar(EN_Vision::MotivoIgnorar::Captura, false);
  }
  co_await engine::Wait(8);
  invoke(EN_Enemigo::kReanudar, EN_Enemigo::kEsperaReanudar);
  voz(voces, true);
}

void EN_EnemigoOrl::Registrar(std::string_view evento, std::string_view detalle) const {
  if (detalle.empty())
    Eventos::Registrar(evento, &object());
  else
    Eventos::Registrar(evento, &object(), detalle);
}
