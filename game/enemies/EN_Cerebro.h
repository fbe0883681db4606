#pragma once
// EN_Cerebro: what the two enemy brains (EN_Enemigo, EN_EnemigoOrl) do alike, written once. Each brain
// keeps its own fields, operations and enums (scene files name them); these templates work on either
// through those same-named members. What tells the two apart (voices, traps, how a catch starts, the
// door kinds they answer) stays in each brain's own source.
//
// Included only by the two brains' sources.
#include <cstdio>
#include <functional>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_Niveles.h"
#include "game/enemies/EN_Recorrido.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/EN_VisionOrl.h"
#include "game/enemies/EN_Voces.h"
#include "game/interaction/Accion.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"

namespace EN_Cerebro {

// Each brain's own enums; their values are the same.
template <class E>
struct Tipos;
template <>
struct Tipos<EN_Enemigo> {
  using Estado = EN_Enemigo::EstadoEnemigo;
  using Animacion = EN_Enemigo::AnimacionEnemigo;
  using Evento = EN_Enemigo::EventoEspecial;
};
template <>
struct Tipos<EN_EnemigoOrl> {
  using Estado = EN_EnemigoOrl::EstadoEnemigoOrl;
  using Animacion = EN_EnemigoOrl::AnimacionEnemigoOrl;
  using Evento = EN_EnemigoOrl::EventoEspecialOrl;
};

// Each brain's sight sensor.
inline EN_Vision* Vision(const EN_Enemigo& e) { return e.vision.get(); }
inline EN_Vision* Vision(const EN_EnemigoOrl& e) { return e.visionOrl.get(); }

template <class Estado>
const char* NombreEstado(Estado e) {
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
inline engine::Quat SoloGuinada(const engine::Quat& q) {
  engine::Vec3 f = q * engine::Vec3(0, 0, 1);
  f.y = 0;
  if (glm::length(f) < 1e-6f) f = q * engine::Vec3(0, -1, 0);  // looking straight up or down: the top's way
  f.y = 0;
  if (glm::length(f) < 1e-6f) return engine::Quat(1, 0, 0, 0);
  return engine::math::lookRotation(glm::normalize(f), {0, 1, 0});
}

// Switches the enemy's own voice source on or off (off while a catch runs).
inline void Voz(const engine::Ref<EN_Voces>& voces, bool encendida) {
  if (EN_Voces* v = voces.get())
    if (engine::AudioSource* s = v->audioEnemigo.get()) s->setEnabled(encendida);
}

inline void Registrar(const engine::SceneObject& objeto, std::string_view evento, std::string_view detalle) {
  if (detalle.empty())
    Eventos::Registrar(evento, &objeto);
  else
    Eventos::Registrar(evento, &objeto, detalle);
}

// ---- the difficulty table -------------------------------------------------------------------------

template <class E>
void InicializarCaracteristicas(E& e) {
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const auto dificultad = estado ? estado->dificultad() : std::nullopt;
  if (!dificultad) return;
  const auto valores = EN_Niveles::PorDificultad(*dificultad);
  if (!valores) return;
  EN_Niveles::Aplicar(e, *valores);
  if (*dificultad == ES_EstadoJuego::Dificultad::Fantasma) {
    // The enemy leaves the player alone and walks around him, for the whole level.
    if (EN_Vision* v = Vision(e)) v->Ignorar(EN_Vision::MotivoIgnorar::Dificultad, true);
    if (JG_Jugador* j = e.jugador.get()) {
      j->Esconder(MotivoEscondido::Dificultad);
      j->Obstaculo(true);
    }
  }
}

// ---- the frame ------------------------------------------------------------------------------------

template <class E>
bool ComprobarVision_Jugador(E& e) {
  using T = Tipos<E>;
  const EN_Vision* v = Vision(e);
  EN_Voces* vz = e.voces.get();
  const JG_Jugador* j = e.jugador.get();
  const bool visto = v && v->JugadorEnVista();
  const bool perdido = v && v->JugadorPerdido();
  if (j && (visto || (perdido && e._jugadorEnZonaEsferica))) {
    const engine::Vec3 p =
        Utilidades::PosicionDePies(j->transform().position(), false).value_or(e.transform().position());
    e.ActualizarDestino_Constante(p);
    if (e.estadoActual != T::Estado::Persecucion) e.ActivarEstado(T::Estado::Persecucion, T::Evento::Nulo, false);
    if (vz) vz->MusicaPersecucion(true);
    return true;
  }
  if (perdido) return false;
  if (vz) vz->MusicaPersecucion(false);
  return true;
}

template <class E>
void ActualizarDestino_Agente(E& e) {
  if (e._atacando) return;
  engine::NavAgent* a = e.agente.get();
  if (!a || !a->isActiveAndEnabled()) return;
  if (e.ObjetivoConstante) {
    if (const JG_Jugador* j = e.jugador.get()) a->setDestination(j->transform().position());
  } else if (e.ObjetivoNoConstante) {
    a->setDestination(*e.ObjetivoNoConstante);
  }
}

// Stops the three state routines; the caller starts the next one.
template <class E>
void DetenerEstados(E& e) {
  e.stopRoutine(e.estadoPatrulla);
  e.stopRoutine(e.estadoAlerta);
  e.stopRoutine(e.estadoPersecucion);
  e.estadoPatrulla = {};
  e.estadoAlerta = {};
  e.estadoPersecucion = {};
}

// ---- states and targets ---------------------------------------------------------------------------

template <class E>
void ComenzarAPatrullar(E& e) {
  using T = Tipos<E>;
  if (!e._comenzoAMoverse) e.ActivarEstado(T::Estado::Patrulla, T::Evento::Nulo, false);
}

template <class E>
void ContinuarPatrullando(E& e, bool sinVoz) {
  using T = Tipos<E>;
  if (e.estadoActual != T::Estado::Patrulla) e.ActivarEstado(T::Estado::Patrulla, T::Evento::Nulo, sinVoz);
}

template <class E>
void ReanudarTrasAtaque(E& e) {
  using T = Tipos<E>;
  // ContinuarPatrullando alone would leave an enemy that was already patrolling standing where the
  // catch stopped it.
  if (e.estadoActual != T::Estado::Patrulla || !e.estadoPatrulla.running())
    e.ActivarEstado(T::Estado::Patrulla, T::Evento::Nulo, false);
  else
    e.ReanudarMovimiento();
}

template <class E>
bool PersiguiendoAlJugador(const E& e) {
  return e.estadoActual == Tipos<E>::Estado::Persecucion && e.ObjetivoConstante.has_value();
}

template <class E>
void ActualizarDestino_Constante(E& e, const engine::Vec3& v) {
  if (e._atacando || e._neutralizado) return;
  e.ObjetivoNoConstante.reset();
  e.ObjetivoConstante = v;
}

template <class E>
void ActualizarDestino_NoConstante(E& e, const engine::Vec3& v) {
  if (e._atacando || e._neutralizado) return;
  e.ObjetivoConstante.reset();
  e.ObjetivoNoConstante = v;
}

template <class E>
engine::Routine EstadoPatrulla(E& e) {
  using T = Tipos<E>;
  e.ReanudarMovimiento();
  e.ActualizarVelocidad_Agente(e.velocidad_Patrulla);
  e.ReproducirAnimacion(T::Animacion::Patrullar);
  for (;;) {
    const engine::Vec3 punto = e.recorrido ? e.recorrido->ObtenerPunto() : e.transform().position();
    e.ActualizarDestino_NoConstante(punto);
    co_await engine::NextFrame();
    if (e.EnDestino()) continue;
    if (e.ObjetivoNoConstante && !e.RutaPosible(*e.ObjetivoNoConstante)) continue;
    break;
  }
  e.ReanudarMovimiento();
  while (!e.EnDestino()) co_await engine::NextFrame();
  e.ActivarEstado(T::Estado::Alerta, T::Evento::Nulo, false);
}

template <class E>
engine::Routine EstadoAlerta(E& e) {
  using T = Tipos<E>;
  e.PausarMovimiento();
  e.ReproducirAnimacion(T::Animacion::Observar);
  co_await engine::Wait(e.tiempo_Alerta);
  e.ActivarEstado(T::Estado::Patrulla, T::Evento::Nulo, false);
}

template <class E>
engine::Routine EstadoPersecucion(E& e) {
  using T = Tipos<E>;
  e.ReanudarMovimiento();
  e.ReproducirAnimacion(T::Animacion::Perseguir);
  e.ActualizarVelocidad_Agente(e.velocidad_Persecucion);
  co_await engine::NextFrame();
  while (!e.EnDestino()) co_await engine::NextFrame();
  if (EN_Vision* v = Vision(e)) v->ObjetivoAlcanzado();
  e.ActivarEstado(T::Estado::Alerta, T::Evento::Nulo, false);
}

template <class E>
engine::Routine SrochnoStop(E& e) {
  using T = Tipos<E>;
  co_await engine::Wait(e.StopDelay);
  if (EN_Vision* v = Vision(e)) v->ObjetivoAlcanzado();
  e.ActivarEstado(T::Estado::Alerta, T::Evento::Nulo, false);
  while (!e.NewDestino()) co_await engine::NextFrame();
}

// ---- navigation -----------------------------------------------------------------------------------

template <class E>
bool RutaPosible(E& e, const engine::Vec3& posicion) {
  const engine::NavAgent* a = e.agente.get();
  if (!a) {
    e._ruta.clear();
    return true;  // an invalid path counts as possible
  }
  a->calculatePath(posicion, e._ruta);
  return e._ruta.status() != engine::NavPathStatus::Partial;
}

template <class E>
bool EnDestino(const E& e) {
  const engine::NavAgent* a = e.agente.get();
  // The agent comes to rest at its stopping distance give or take a rounding error, which may land
  // just beyond it; a millimetre's tolerance keeps such an arrival from waiting for ever.
  return a && a->isActiveAndEnabled() &&
         a->remainingDistance() <= a->stoppingDistance + EN_Enemigo::kToleranciaDestino && !a->pathPending();
}

template <class E>
bool EnDestino(const E& e, const engine::Vec3& posicion) {
  const engine::NavAgent* a = e.agente.get();
  return glm::distance(e.transform().position(), posicion) <= (a ? a->stoppingDistance : 0.0f);
}

template <class E>
bool NewDestino(const E& e) {
  const engine::NavAgent* a = e.agente.get();
  return a && a->isActiveAndEnabled() && !a->pathPending();
}

template <class E>
void ReproducirAnimacion(E& e, typename Tipos<E>::Animacion accion) {
  using A = typename Tipos<E>::Animacion;
  engine::Animator* an = e.animator.get();
  if (!an) return;
  switch (accion) {
    case A::Patrullar:
      an->speed = e.velocidad_Patrulla * 0.65f;
      an->setInteger(EN_Enemigo::kParametroAccion, 0);
      break;
    case A::Observar:
      an->speed = 1;
      an->setInteger(EN_Enemigo::kParametroAccion, 1);
      break;
    case A::Perseguir:
      an->speed = e.velocidad_Persecucion * 0.65f;
      an->setInteger(EN_Enemigo::kParametroAccion, 0);
      break;
    case A::Atacar:
      an->speed = 1;
      an->setInteger(EN_Enemigo::kParametroAccion, 2);
      break;
  }
}

template <class E>
void PausarMovimiento(E& e) {
  if (engine::NavAgent* a = e.agente.get()) a->isStopped = true;
}

template <class E>
void ReanudarMovimiento(E& e) {
  if (e._atacando) return;
  if (engine::NavAgent* a = e.agente.get()) a->isStopped = false;
}

template <class E>
void ActualizarVelocidad_Agente(E& e, float velocidad) {
  if (engine::NavAgent* a = e.agente.get()) a->speed = velocidad;
}

// Knocked down (false) or back on its feet (true): the agent stops or resumes moving the enemy.
template <class E>
void AgenteMueve(E& e, bool mueve) {
  if (engine::NavAgent* a = e.agente.get()) {
    a->updatePosition = mueve;
    a->updateRotation = mueve;
  }
  e._neutralizado = !mueve;
}

// ---- hearing, doors and enemy-used objects --------------------------------------------------------

// A noise at `posicion` (world space), heard by a brain that is awake. True when the enemy, already
// chasing a noise, only moved its target to this one.
template <class E>
bool Ruido(E& e, const engine::Vec3& posicion, typename Tipos<E>::Evento evento) {
  using T = Tipos<E>;
  // Chasing the player himself, every noise is ignored: settled before the floor search and the path
  // query, which the sight sensor would otherwise pay for on every frame of a sighting.
  if (e.estadoActual == T::Estado::Persecucion && e.ObjetivoConstante) return false;
  const engine::Vec3 p = Utilidades::PosicionDePies(posicion, true).value_or(e.transform().position());
  if (e.EnDestino(p) || !e.RutaPosible(p)) return false;
  if (e.estadoActual != T::Estado::Persecucion) {
    char punto[64];
    std::snprintf(punto, sizeof punto, "%.2f %.2f %.2f", p.x, p.y, p.z);
    Registrar(e.object(), Eventos::RuidoOido, punto);
    e.ActualizarDestino_NoConstante(p);
    e.ActivarEstado(T::Estado::Persecucion, evento, false);
    return false;
  }
  if (e.ObjetivoConstante) return false;
  e.ActualizarDestino_NoConstante(p);
  return true;
}

// The enemy stops, waits and taps the door open with `tocar`, then walks on.
template <class E>
engine::Routine Accion_AbrirPuerta(E& e, engine::Ref<IT_Interactivo> puerta,
                                   std::function<void(IT_Interactivo&)> tocar) {
  using T = Tipos<E>;
  e.opendoor = true;
  e.PausarMovimiento();
  e.ReproducirAnimacion(T::Animacion::Observar);
  co_await engine::Wait(e.tiempo_Abrir_Puertas);
  if (IT_Interactivo* p = puerta.get()) {
    tocar(*p);
    Registrar(e.object(), Eventos::PuertaAbiertaPorEnemigo, p->name());
  }
  co_await engine::Wait(0.5f);
  e.ReanudarMovimiento();
  e.ReproducirAnimacion(T::Animacion::Patrullar);
  e.opendoor = false;
}

// Seen while opening a door: after a while the enemy gives the door up and walks on.
template <class E>
engine::Routine doorBug(E& e) {
  co_await engine::Wait(3);
  if (!e.opendoor) co_return;
  e.ReanudarMovimiento();
  e.ReproducirAnimacion(Tipos<E>::Animacion::Patrullar);
  co_await engine::Wait(1.5f);
  e.opendoor = false;
}

template <class E>
engine::Routine Atacar_Sanamente_Corrutina(E& e) {
  e.PausarMovimiento();
  e.ReproducirAnimacion(Tipos<E>::Animacion::Atacar);
  co_await engine::NextFrame();
}

// ---- catches --------------------------------------------------------------------------------------

// Puts the enemy at its reappearance point, upright and with its agent stopped.
template <class E>
void Reaparecer(E& e) {
  engine::NavAgent* a = e.agente.get();
  if (a) a->setEnabled(false);
  if (const engine::SceneObject* s = e.SpawnHesperaPoint.get()) e.transform().setPosition(s->transform().position());
  // The catch may have tilted the enemy toward a player above or below it; the agent turns the heading
  // only, so the enemy is set upright here.
  e.transform().setRotation(SoloGuinada(e.transform().rotation()));
  if (a) a->setEnabled(true);
  e.PausarMovimiento();
}

// After a catch: sight drops the caught target and sees the player again.
template <class E>
void VisionTrasCaptura(E& e) {
  if (EN_Vision* v = Vision(e)) {
    v->ObjetivoAlcanzado();
    v->Ignorar(EN_Vision::MotivoIgnorar::Captura, false);
  }
}

// The hiding-spot catch, the same for both enemies; `puede` is asked when it starts.
template <class E>
engine::Routine Atacar_Corrutina2(E& e, std::function<bool()> puede) {
  if (e._atacando || e._neutralizado || !puede()) co_return;
  JG_Jugador* j = e.jugador.get();
  e.OnKill.invoke();
  Voz(e.voces, false);
  e._atacando = true;
  e.PausarMovimiento();
  if (j) j->Es_Atacado2();
  if (ES_Controles* c = ES_Controles::controles.get()) c->Click(Accion::DejarEnSuelo, false);
  if (EN_Vision* v = Vision(e)) v->Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
  co_await engine::Wait(0.3f);
  e.ReproducirAnimacion(Tipos<E>::Animacion::Observar);
  co_await engine::Wait(5.5f);
  e._atacando = false;
  Reaparecer(e);
  co_await engine::Wait(1);
  VisionTrasCaptura(e);
  e.invoke(EN_Enemigo::kReanudar, EN_Enemigo::kEsperaReanudar);
  Voz(e.voces, true);
}

}  // namespace EN_Cerebro
