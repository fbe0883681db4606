#include "game/puzzles/DR_Dron.h"

#include <glm/common.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/interaction/DR_Llave.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/DR_Iman.h"

static const engine::ComponentClass<DR_Dron> registration("DR_Dron", [](auto& c) {
  c.template base<IT_Recogible>();
  c.field("camara", &DR_Dron::camara);
  c.field("audioSource", &DR_Dron::audioSource);
  c.field("iman", &DR_Dron::iman);
  c.field("canvasInterferencia", &DR_Dron::canvasInterferencia);
  c.field("velocidad", &DR_Dron::velocidad);
  c.field("torque", &DR_Dron::torque);
  c.field("s_Velocidad", &DR_Dron::s_Velocidad);
  c.field("s_Rotacion", &DR_Dron::s_Rotacion);
  c.operation("DejarDeManejar", &DR_Dron::DejarDeManejar);
});

const std::vector<Accion> DR_Dron::kAccionesManejo = {Accion::Acelerar, Accion::Frenar, Accion::MoverIzquierda,
                                                      Accion::MoverDerecha, Accion::Salir};

namespace {

void escucharJugador(bool activo) {
  if (const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get())
    if (engine::AudioListener* oido = escena->audioListenerJugador.get()) oido->setEnabled(activo);
}

}  // namespace

void DR_Dron::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  _caidaSoltar = ModoCaida::PosicionarEnSuelo;
  _caidaIntercambiar = ModoCaida::PosicionarEnSuelo;
  _colisionable = false;
  if (const engine::RigidBody* body = rigidbody.get()) restriccionesIniciales = body->constraints;
  VisibleParaMano = true;
  if (velocidad == 0) engine::log::warning("DR_Dron " + object().path() + ": velocidad 0; the drone will not turn");
}

void DR_Dron::Interaccionar(Accion accion, bool seSolto) {
  DR_Iman* magneto = iman.get();
  const bool conLlave = magneto && magneto->llaveEnIman;
  if (!conLlave) IT_Recogible::Interaccionar(accion, seSolto);
  engine::RigidBody* body = rigidbody.get();
  switch (accion) {
    case Accion::Recoger:
      if (seSolto) break;
      if (conLlave) {
        engine::SceneObject* llave = magneto->llave.get();
        if (auto* item = llave ? llave->getComponent<DR_Llave>() : nullptr) {
          // Taking the key is a pick-up like any other: the carried item goes back to the world first.
          if (IT_Cartera* cartera = IT_Cartera::cartera())
            if (auto* llevado = cartera->Obtener_ElementoEnCartera<IT_Recogible>(); llevado && llevado != item)
              llevado->Soltar(llevado->_caidaIntercambiar);
          item->Recoger(JG_Brazo::kSinObjetoBrazo);
        }
        magneto->SoltarLlave();
      } else {
        zonasBloqueo_ = 0;  // in the hand it is in no volume
        zonasFueraDeAlcance_ = 0;
        if (body) body->constraints = engine::kFreezeNone;
      }
      break;
    case Accion::Soltar:
      if (body) body->constraints = restriccionesIniciales;
      break;
    case Accion::Manejar:
      if (!seSolto && !usando_)
        if (const IT_Cartera* cartera = IT_Cartera::cartera(); cartera && !cartera->ContieneAlgo()) Manejar();
      break;
    case Accion::Acelerar:
      entradaAvance = seSolto ? 0 : 1;
      break;
    case Accion::Frenar:
      entradaAvance = seSolto ? 0 : -1;
      break;
    case Accion::MoverIzquierda:
      entradaGiro = seSolto ? 0 : -1;
      break;
    case Accion::MoverDerecha:
      entradaGiro = seSolto ? 0 : 1;
      break;
    case Accion::Salir:
      if (!seSolto && usando_) DejarDeManejar();
      break;
    default:
      break;
  }
}

void DR_Dron::Manejar() {
  IT_Interactivo::AsignarAcciones(kAccionesManejo);
  object().setLayer(engine::Layers::nameToLayer(ES_Tags::Default));
  if (JG_Jugador* j = jugador.get()) {
    j->DesactivarCamara();
    j->BloquearMovimiento();
  }
  escucharJugador(false);
  if (engine::SceneObject* c = camara.get()) c->setActive(true);
  if (IT_Cartera* cartera = IT_Cartera::cartera()) cartera->Asignar_ElementoEnUso(this);
  if (engine::SceneObject* c = canvasInterferencia.get()) c->setActive(true);
  // A steering input left over from an earlier drive (its release lost with its button) starts nothing.
  entradaAvance = 0;
  entradaGiro = 0;
  posicionInicioManejo_ = transform().position();
  rotacionInicioManejo_ = transform().rotation();
  usando_ = true;
  Eventos::Registrar(Eventos::DronTomado, &object());
}

void DR_Dron::DejarDeManejar() {
  IT_Interactivo::AsignarAcciones(IT_Interactivo::AccionesPredeterminadas);
  object().setLayer(engine::Layers::nameToLayer(ES_Tags::Interactivo));
  // The drone camera goes first, so that only one listener is ever enabled.
  if (engine::SceneObject* c = camara.get()) c->setActive(false);
  if (JG_Jugador* j = jugador.get()) {
    j->ActivarCamara();
    j->DesbloquearMovimiento();
  }
  escucharJugador(true);
  // Only the drone leaves the holder: whatever the player carries stays his.
  if (IT_Cartera* cartera = IT_Cartera::cartera(); cartera && cartera->ElementoEnUso() == this)
    cartera->Quitar_ElementoEnUso();
  if (engine::SceneObject* c = canvasInterferencia.get()) c->setActive(false);
  usando_ = false;
  entradaAvance = 0;
  entradaGiro = 0;
  Eventos::Registrar(Eventos::DronDejado, &object());
  // Left where the player cannot follow it (the store behind the welded gate), the drone would be lost
  // for the rest of the game, and whatever its magnet holds with it.
  if (zonasFueraDeAlcance_ > 0) VolverAlInicioDelManejo();
}

void DR_Dron::VolverAlInicioDelManejo() {
  transform().setPositionAndRotation(posicionInicioManejo_, rotacionInicioManejo_);
  zonasFueraDeAlcance_ = 0;  // the pose a drive began from was within the player's reach
  velocidadActual = 0;
  giroActual = 0;
  if (engine::RigidBody* body = rigidbody.get()) {
    body->setVelocity(engine::Vec3(0));
    body->setAngularVelocity(engine::Vec3(0));
  }
  Eventos::Registrar(Eventos::DronDevuelto, &object());
}

void DR_Dron::fixedUpdate() {
  if (_recodigo) return;
  engine::RigidBody* body = rigidbody.get();
  if (!body) return;
  const float sv = glm::smoothstep(0.0f, 1.0f, s_Velocidad / 100);
  const float sr = glm::smoothstep(0.0f, 1.0f, s_Rotacion / 100);
  velocidadActual = glm::mix(velocidadActual, velocidad * static_cast<float>(entradaAvance), sv);
  giroActual = glm::mix(giroActual, torque * static_cast<float>(entradaGiro), sr);

  // The pose as the object has it now: a placement written to the transform this frame counts.
  const engine::Quat giro = transform().rotation();
  const engine::Vec3 local = glm::inverse(giro) * body->velocity();
  body->setVelocity(giro * engine::Vec3(0, local.y, velocidadActual));
  const engine::Vec3 angulos = engine::math::eulerAngles(giro);
  body->setRotation(engine::math::euler(angulos.x, angulos.y, 0));
  // The turn follows the speed; with no top speed there is nothing to follow.
  const float guinada = velocidad != 0 ? giroActual * velocidadActual / velocidad : 0;
  body->setAngularVelocity({0, guinada, 0});
}

void DR_Dron::update() {
  if (engine::AudioSource* s = audioSource.get())
    s->volume = glm::mix(s->volume, entradaAvance != 0 ? volumenMotor : 0.0f, 2 * engine::Time::deltaTime());
  if (engine::RigidBody* body = rigidbody.get())
    body->constraints =
        zonasBloqueo_ > 0 ? (engine::kFreezeRotationX | engine::kFreezeRotationZ) : restriccionesIniciales;
}

void DR_Dron::onTriggerEnter(engine::Collider& other) {
  IT_Recogible::onTriggerEnter(other);  // reset volumes still send it back
  if (other.isTrigger && other.compareTag(ES_Tags::BloquearDron)) ++zonasBloqueo_;
  if (other.isTrigger && other.compareTag(ES_Tags::FueraDeAlcance)) ++zonasFueraDeAlcance_;
}

void DR_Dron::onTriggerExit(engine::Collider& other) {
  if (other.isTrigger && other.compareTag(ES_Tags::BloquearDron) && zonasBloqueo_ > 0) --zonasBloqueo_;
  if (other.isTrigger && other.compareTag(ES_Tags::FueraDeAlcance) && zonasFueraDeAlcance_ > 0) --zonasFueraDeAlcance_;
}
