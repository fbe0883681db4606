/*
 * Runs the claw machine through three loops: update moves the carriages by the held directions,
 * C_UsarGancho carries out one whole claw run, and C_Sonido fades the motor sound. Interaccionar
 * turns button presses into the state they read. Usar and DejarDeUsar swap the player's body and
 * buttons for the machine's and set enUso. ocupado marks a claw run, during which steering is
 * ignored. The two flags are independent, so a run goes on after the player has left.
 */
#include "game/puzzles/PZ_3_Maquina.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/PZ_3_Gancho.h"
#include "game/puzzles/PZ_3_Moneda.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_3_Maquina> registration("PZ_3_Maquina", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("jugador", &PZ_3_Maquina::jugador);
  c.field("controlador_H", &PZ_3_Maquina::controlador_H);
  c.field("controlador_V", &PZ_3_Maquina::controlador_V);
  c.field("gancho", &PZ_3_Maquina::gancho);
  c.field("camara", &PZ_3_Maquina::camara);
  c.field("audioListener", &PZ_3_Maquina::audioListener);
  c.field("audioSource", &PZ_3_Maquina::audioSource);
  c.field("velocidad_H", &PZ_3_Maquina::velocidad_H, engine::Range::atLeast(0));
  c.field("velocidad_V", &PZ_3_Maquina::velocidad_V, engine::Range::atLeast(0));
  c.field("minimo_C", &PZ_3_Maquina::minimo_C);
  c.field("maximo_C", &PZ_3_Maquina::maximo_C);
  c.field("minimo_G", &PZ_3_Maquina::minimo_G);
  c.field("maximo_G", &PZ_3_Maquina::maximo_G);
  c.field("eje1", &PZ_3_Maquina::eje1);
  c.field("eje2", &PZ_3_Maquina::eje2);
});

namespace {
float localX(const engine::SceneObject& o) { return o.transform().localPosition().x; }
void ponerLocalX(engine::SceneObject& o, float x) {
  engine::Vec3 p = o.transform().localPosition();
  p.x = x;
  o.transform().setLocalPosition(p);
}
void ponerLocalY(engine::SceneObject& o, float y) {
  engine::Vec3 p = o.transform().localPosition();
  p.y = y;
  o.transform().setLocalPosition(p);
}
}  // namespace

void PZ_3_Maquina::onEnable() { VisibleParaMano = true; }

void PZ_3_Maquina::start() { Sonido(); }

void PZ_3_Maquina::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  // Leaving and starting a use come before the ocupado test below, so the player can walk away
  // while the claw is still running.
  if (accion == Accion::Salir && enUso && !seSolto) DejarDeUsar();
  if (accion == Accion::Recoger && !enUso && !seSolto) {
    const IT_Cartera* cartera = IT_Cartera::cartera();
    if (cartera && cartera->Contiene<PZ_3_Moneda>())
      Usar();
    else
      Puzles::Pista(pista);
  }
  if (ocupado) return;
  // A press gives 1 and a release 0: MoverAbajo sets direccionH to -1 when pressed and back to 0
  // when let go.
  const std::int32_t p = seSolto ? 0 : 1;
  switch (accion) {
    // The keyboard has no up and down keys of its own: its drive keys steer the first carriage.
    case Accion::MoverArriba:
    case Accion::Acelerar:
      direccionH = p;
      break;
    case Accion::MoverAbajo:
    case Accion::Frenar:
      direccionH = -p;
      break;
    case Accion::MoverIzquierda:
      direccionV = p;
      break;
    case Accion::MoverDerecha:
      direccionV = -p;
      break;
    case Accion::BajarGancho:
      if (!seSolto) UsarGancho();
      break;
    case Accion::SinFlechas:
      sonidoInicioReproducido = false;
      break;
    default:
      break;
  }
}

void PZ_3_Maquina::Usar() {
  IT_Interactivo::AsignarAcciones(kAcciones);
  IT_Cartera* cartera = IT_Cartera::cartera();
  if (auto* moneda = cartera ? cartera->Obtener_ElementoEnCartera<IT_Recogible>() : nullptr) {
    moneda->Soltar(IT_Recogible::ModoCaida::EjercerFuerza);
    world().destroy(moneda->object());
  }
  // The player goes off before the machine's listener comes on, and DejarDeUsar reverses the
  // order, so the two are not on together.
  if (JG_Jugador* j = jugador.get()) j->object().setActive(false);
  if (engine::Camera* c = camara.get()) c->setEnabled(true);
  if (engine::AudioListener* l = audioListener.get()) l->setEnabled(true);
  if (cartera) cartera->Asignar_ElementoEnUso(this);
  Puzles::Sonar(&Sonidos::maquina_ingresar_moneda, transform().position(), kVolumenMoneda);
  // A direction held when the machine was last left must not steer this use.
  direccionH = direccionV = 0;
  enUso = true;
  Eventos::Registrar(Eventos::MaquinaEnUso, &object());
}

// enUso is not tested here: a call on an idle machine would still empty the holder and reset the
// buttons. A claw run in progress is left to finish.
void PZ_3_Maquina::DejarDeUsar() {
  IT_Interactivo::AsignarAcciones(IT_Interactivo::AccionesPredeterminadas);
  if (engine::AudioListener* l = audioListener.get()) l->setEnabled(false);
  if (JG_Jugador* j = jugador.get()) j->object().setActive(true);
  if (engine::Camera* c = camara.get()) c->setEnabled(false);
  if (IT_Cartera* cartera = IT_Cartera::cartera()) cartera->Vaciar();
  // An arrow still held now would keep a carriage running with nobody at the machine.
  direccionH = direccionV = 0;
  enUso = false;
  Eventos::Registrar(Eventos::MaquinaDejada, &object());
}

void PZ_3_Maquina::update() {
  // Cleared throughout a run, so a direction set before it does not move a carriage once the claw
  // is done.
  if (ocupado) {
    direccionH = direccionV = 0;
    return;
  }
  const float dt = engine::Time::deltaTime();
  // The result is held inside the bounds: from x 0.98 at speed 2, a 0.02 s frame gives 1.02, which
  // a maximo_C of 1 cuts to 1. std::clamp needs minimo_C to be no greater than maximo_C.
  if (engine::SceneObject* h = controlador_H.get())
    ponerLocalX(*h, std::clamp(localX(*h) + velocidad_H * static_cast<float>(direccionH) * dt, minimo_C, maximo_C));
  if (engine::SceneObject* v = controlador_V.get())
    ponerLocalX(*v, std::clamp(localX(*v) + velocidad_V * static_cast<float>(direccionV) * dt, minimo_C, maximo_C));
}

std::int32_t PZ_3_Maquina::CalcularDireccion(float actual, float objetivo) {
  if (actual < objetivo) return 1;
  if (actual > objetivo) return -1;
  return 0;
}

void PZ_3_Maquina::UsarGancho() { rutinaGancho = startRoutine(C_UsarGancho()); }

// One claw run, from lowering to opening over the chute. Objects are looked up again after each
// wait because they may have gone meanwhile; a missing claw ends its loop instead of holding up
// the run. The vertical loops finish only if velocidad_V is above zero.
engine::Routine PZ_3_Maquina::C_UsarGancho() {
  ocupado = true;
  if (PZ_3_Gancho* g = gancho.get()) Eventos::Registrar(Eventos::GanchoBajado, &g->object());
  // Down to the bottom.
  for (;;) {
    PZ_3_Gancho* g = gancho.get();
    if (!g) break;
    engine::SceneObject& o = g->object();
    ponerLocalY(o, o.transform().localPosition().y - velocidad_V * engine::Time::deltaTime());
    // The step is taken first and any overshoot undone: with minimo_G at -1, a step to -1.02 is
    // put back to -1.
    if (o.transform().localPosition().y < minimo_G) {
      ponerLocalY(o, minimo_G);
      break;
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  co_await engine::Wait(0.3f);
  if (PZ_3_Gancho* g = gancho.get()) g->CerrarGancho();
  co_await engine::Wait(0.5f);
  if (PZ_3_Gancho* g = gancho.get()) g->IntentarRecoger();
  // Up to the top.
  for (;;) {
    PZ_3_Gancho* g = gancho.get();
    if (!g) break;
    engine::SceneObject& o = g->object();
    ponerLocalY(o, o.transform().localPosition().y + velocidad_V * engine::Time::deltaTime());
    if (o.transform().localPosition().y > maximo_G) {
      ponerLocalY(o, maximo_G);
      break;
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  co_await engine::Wait(0.4f);
  // Back over the chute; a carriage that reaches or passes its home is put on it.
  engine::SceneObject* h = controlador_H.get();
  engine::SceneObject* v = controlador_V.get();
  // The starting directions serve to detect a crossing. With eje1 at 0 and x at 0.03, inicioH is
  // -1; a step of 0.04 leads to -0.01, the direction becomes 1, and the mismatch puts the carriage
  // on 0.
  const std::int32_t inicioH = h ? CalcularDireccion(localX(*h), eje1) : 0;
  const std::int32_t inicioV = v ? CalcularDireccion(localX(*v), eje2) : 0;
  // A missing carriage counts as home, or the loop would never end.
  bool casaH = !h, casaV = !v;
  for (;;) {
    h = controlador_H.get();
    v = controlador_V.get();
    const float dt = engine::Time::deltaTime();
    if (!casaH && h) {
      const std::int32_t d = CalcularDireccion(localX(*h), eje1);
      if (d != 0 && d == inicioH) {
        ponerLocalX(*h, localX(*h) + velocidad_H * static_cast<float>(d) * dt);
      } else {
        ponerLocalX(*h, eje1);
        casaH = true;
      }
    }
    if (!casaV && v) {
      const std::int32_t d = CalcularDireccion(localX(*v), eje2);
      if (d != 0 && d == inicioV) {
        ponerLocalX(*v, localX(*v) + velocidad_H * static_cast<float>(d) * dt);
      } else {
        ponerLocalX(*v, eje2);
        casaV = true;
      }
    }
    if ((casaH || !h) && (casaV || !v)) break;
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  co_await engine::Wait(0.3f);
  if (PZ_3_Gancho* g = gancho.get()) g->Soltar();
  rutinaGancho = {};
  // Cleared last, so arrows and another claw press are accepted only after the claw has been told
  // to open.
  ocupado = false;
}

void PZ_3_Maquina::Sonido() { startRoutine(C_Sonido()); }

engine::Routine PZ_3_Maquina::C_Sonido() {
  for (;;) {
    engine::AudioSource* a = audioSource.get();
    const Sonidos* banco = Sonidos::sonidos.get();
    const float dt = engine::Time::deltaTime();
    // Covers a share of the remaining distance: from 0 towards 0.2 at speed 7, a 0.02 s frame
    // covers 14 percent and gives 0.028. The cap at 1 makes a long frame land on the target
    // instead of passing it.
    auto fundir = [&](float objetivo, float rapidez) {
      a->volume = glm::mix(a->volume, objetivo, std::clamp(rapidez * dt, 0.0f, 1.0f));
    };
    if (a && banco) {
      if (!enUso) {
        if (!a->isPlaying()) Utilidades::Reproducir(*a, banco->maquina_loop_mover, a->volume, true);
        // A run that outlasts the player keeps its volume until the claw is done.
        if (!ocupado) fundir(0, 3);
      } else if (!sonidoInicioReproducido) {
        if (ocupado) {
          // Played once; on later frames the ocupado branch below raises the volume and brings in
          // the moving loop when this clip has ended.
          Utilidades::Reproducir(*a, banco->maquina_comenzar, 0, false);
          sonidoInicioReproducido = true;
        } else {
          fundir(0, 7);
        }
      } else if (ocupado) {
        if (!a->isPlaying()) Utilidades::Reproducir(*a, banco->maquina_loop_mover, a->volume, true);
        fundir(kVolumenMotor, 7);
      } else {
        fundir(0, 7);
      }
    }
    co_await engine::NextFrame();
  }
}
