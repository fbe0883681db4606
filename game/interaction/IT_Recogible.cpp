/*
 * Carries an item through a cycle of free, held, released and landed, kept in the flags _recodigo,
 * soltado and aterrizado. Interaccionar routes a player action to Recoger or Soltar, which undo
 * each other's changes to layer, collider, body, parent, scale, holder and arm. Soltar arms the
 * landing test, and the first floor or stair contact after it goes through Colisionar to the
 * enemies and the audio. References are looked up at awake because the random placement at start
 * needs the spot registry. Suprimir ends the cycle from outside, and a later Soltar can reopen it.
 */
#include "game/interaction/IT_Recogible.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/NombresEscena.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/interaction/FloatingUINew.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/OJ_Contenido.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "game/player/SphrNew.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"

// Names stand in the order of the enumerator values, so a new mode must take the same place in
// both lists.
static const engine::RegisterEnum<IT_Recogible::ModoCaida> modoNames({"EjercerFuerza", "DejarCaer",
                                                                      "PosicionarEnSuelo"});
// The position of a name is the enumerator's value, 0 for SinSonido up to 10 for book;
// kAterrizajes below is indexed by the same numbers.
static const engine::RegisterEnum<IT_Recogible::TipoDeSonidoRecogible> sonidoNames({
    "SinSonido",
    "metall",
    "keyMetall",
    "Sugar",
    "Card",
    "Wire",
    "Screwdriver",
    "Shotgun",
    "Lever",
    "pictPiece",
    "book",
});

// Run-time state such as soltado, _recodigo and escalaGlobal is not registered. rigidbody and
// jugador are, but ObtenerReferencias overwrites both at awake, so a value set for them does not
// last.
static const engine::ComponentClass<IT_Recogible> registration("IT_Recogible", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("rigidbody", &IT_Recogible::rigidbody);
  c.field("jugador", &IT_Recogible::jugador);
  c.field("tipoDeSonido", &IT_Recogible::tipoDeSonido);
  c.field("observar", &IT_Recogible::observar);
  c.field("observacion", &IT_Recogible::observacion);
  c.field("_colisionable", &IT_Recogible::_colisionable);
  c.field("_caidaSoltar", &IT_Recogible::_caidaSoltar);
  c.field("_caidaIntercambiar", &IT_Recogible::_caidaIntercambiar);
  c.field("posicionBrazo", &IT_Recogible::posicionBrazo);
  c.field("rotacionBrazo", &IT_Recogible::rotacionBrazo);
  c.field("escalaBrazo", &IT_Recogible::escalaBrazo);
  c.field("lado", &IT_Recogible::lado);
  c.field("grupo", &IT_Recogible::grupo);
  c.field("posicionarseAleatoriamente", &IT_Recogible::posicionarseAleatoriamente);
  c.field("hacerHijo", &IT_Recogible::hacerHijo);
  c.operation("Suprimir", &IT_Recogible::Suprimir);
  c.operation("EuStartNewPos", &IT_Recogible::EuStartNewPos);
  c.operation("ObtenerInformacionTransform", &IT_Recogible::ObtenerInformacionTransform);
});

namespace {

// Holds a pointer to a member of Sonidos rather than clips, so the table can be constant while the
// sound bank itself is looked up at the moment of landing.
struct Aterrizaje {
  const Sonidos::Clips Sonidos::*clips;  // null: no landing clip
  float volumen;
};

// The landing clip of each sound kind, in the order of TipoDeSonidoRecogible.
const Aterrizaje kAterrizajes[] = {
    {nullptr, 0},                   // SinSonido
    {&Sonidos::metall, 0.25f},      // metall
    {&Sonidos::keyMetal, 0.5f},     // keyMetall
    {nullptr, 0},                   // Sugar
    {nullptr, 0},                   // Card
    {&Sonidos::wire, 0.5f},         // Wire
    {&Sonidos::screwdriver, 0.5f},  // Screwdriver
    {&Sonidos::shotgun, 0.5f},      // Shotgun
    {nullptr, 0},                   // Lever
    {&Sonidos::PictOueces, 0.5f},   // pictPiece
    {&Sonidos::book, 0.5f},         // book
};

// Formats a position for the event log with two decimals: (1, 0.5, -2) gives "1.00 0.50 -2.00".
// Text too long for the buffer is cut, not overrun.
std::string punto(const engine::Vec3& p) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2f %.2f %.2f", p.x, p.y, p.z);
  return texto;
}

// Stays silent when there is no audio object or the clip is empty. Without a scene state the clip
// still plays, with null in place of audioGlobal.
void reproducir(const Sonidos::Clip& clip, const engine::Vec3& en, float volumen) {
  ST_Audio* audio = ST_Audio::audio.get();
  if (!audio || !clip) return;
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(clip, en, volumen, escena ? escena->audioGlobal : nullptr);
}

}  // namespace

// awake and start are final and only forward to the virtual AlCrear and AlEmpezar, so a subclass
// extends those two instead.
void IT_Recogible::awake() { AlCrear(); }

void IT_Recogible::start() { AlEmpezar(); }

// Must run before AlEmpezar, which reads the contenido reference found here. Without a tagged save
// point SavePoint is left as it was, and onTriggerEnter tests it for null.
void IT_Recogible::AlCrear() {
  if (engine::SceneObject* punto = world().findWithTag(NombresEscena::PuntoGuardado)) {
    obTr = punto;
    SavePoint = punto;
  }
  ObtenerReferencias();
  if (engine::RigidBody* body = rigidbody.get()) body->collisionDetection = engine::CollisionDetection::Discrete;
}

// A search may find nothing, so the other methods test each reference before using it. One enemy
// of each class is remembered, and that one hears the landings.
void IT_Recogible::ObtenerReferencias() {
  rigidbody = object().getComponent<engine::RigidBody>();
  collider = object().getComponent<engine::Collider>();
  jugador = world().findObjectOfType<JG_Jugador>();
  enemigoEscena = world().findObjectOfType<EN_Enemigo>();
  enemigoOrlEscena = world().findObjectOfType<EN_EnemigoOrl>();
  contenido = world().findObjectOfType<OJ_Contenido>();
  vision = world().findObjectOfType<JG_Vision>();
  vision2 = world().findObjectOfType<SphrNew>();
  // The icon on the item's own object, when it has one; otherwise the one the scene named.
  if (FloatingUINew* icono = object().getComponent<FloatingUINew>()) FloatingUIB = icono;
}

void IT_Recogible::AlEmpezar() {
  if (!posicionarseAleatoriamente) return;
  OJ_Contenido* registro = contenido.get();
  if (!registro) {
    engine::log::error("IT_Recogible " + object().path() + ": asks for a spawn spot but the scene has no OJ_Contenido");
    return;
  }
  // The registry takes the spot off its free list, so no other item can draw the same one. On null
  // it has already logged the reason, and the item stays put.
  OJ_Posicion* spot = registro->ObtenerPosicion_Elemento(grupo, object().path());
  if (!spot) return;
  if (hacerHijo) {
    // Handing `this` to the spot is the counterpart of Olvidar(this) in Suprimir, which finds the
    // spot again through posicionAsignada.
    engine::Transform& destino = spot->ObtenerPosicion(this);
    posicionAsignada = &spot->object();
    transform().setParent(&destino, false);
    // Zero local position and angles, set after the parenting, put the item exactly on the
    // destination transform and turned like it.
    transform().setLocalPosition(engine::Vec3(0));
    transform().setLocalEulerAngles(engine::Vec3(0));
    if (engine::RigidBody* body = rigidbody.get()) body->collisionDetection = engine::CollisionDetection::Discrete;
  } else {
    // Only the position is taken over: rotation and parent stay, and posicionAsignada is not set,
    // so Suprimir has no spot to notify.
    transform().setPosition(spot->transform().position());
  }
}

// Each call draws a further spot from the group's free list. The kinematic body keeps the item
// from falling off its spot until Soltar makes it dynamic again.
void IT_Recogible::EuStartNewPos() {
  AlEmpezar();
  if (hacerHijo && posicionarseAleatoriamente)
    if (engine::RigidBody* body = rigidbody.get()) body->isKinematic = true;
}

// Meant for an item already posed under the arm object, since the values are local to the parent.
// Only the x scale is kept because Recoger applies one uniform scale: (0.2, 0.4, 0.2) is stored as
// 0.2 and comes back as (0.2, 0.2, 0.2).
void IT_Recogible::ObtenerInformacionTransform() {
  posicionBrazo = transform().localPosition();
  rotacionBrazo = transform().localEulerAngles();
  escalaBrazo = transform().localScale().x;
}

void IT_Recogible::Interaccionar(Accion accion, bool seSolto) {
  switch (accion) {
    case Accion::DejarEnSuelo:
      if (_recodigo) Soltar(ModoCaida::PosicionarEnSuelo);
      break;
    case Accion::Soltar:
      if (_recodigo) Soltar(_caidaSoltar);
      break;
    case Accion::Recoger: {
      // Repeated requests for an item already in the arm end here, so it is never swapped with
      // itself.
      if (seSolto || _recodigo) return;
      if (IT_Cartera* cartera = IT_Cartera::cartera(); cartera && cartera->ContieneAlgo()) {
        // Working the drone or the claw machine, the hands are busy: nothing is taken.
        if (cartera->ElementoEnUso()) return;
        // The held item goes first: its Soltar deactivates the arm, which would hide the new item
        // if it ran after Recoger.
        if (auto* llevado = cartera->Obtener_ElementoEnCartera<IT_Recogible>())
          llevado->Soltar(llevado->_caidaIntercambiar);
      }
      Recoger(JG_Brazo::kSinObjetoBrazo);
      break;
    }
    default:
      break;
  }
}

void IT_Recogible::Recoger(const std::string& ObjetoBrazo) {
  if (observar)
    if (UI_Canvas* barra = UI_Canvas::canvas.get())
      if (UI_Observacion* caja = barra->observacion.get()) caja->Observar(observacion);

  // Takes the item off the interactive layer while it is held; Soltar puts it back.
  object().setLayer(0);
  if (engine::Collider* c = collider.get()) {
    c->setEnabled(false);
    if (FloatingUINew* icono = FloatingUIB.get()) icono->disableImage();
  }
  // Kinematic and without gravity, the body follows the arm instead of falling out of it. Soltar
  // reverses both settings.
  if (engine::RigidBody* body = rigidbody.get()) {
    body->collisionDetection = engine::CollisionDetection::Discrete;
    body->isKinematic = true;
    body->useGravity = false;
  }

  // Has to be read before the parenting and scaling below. An item of world scale 2 shown at 0.5
  // in the arm still gets 2 back in Soltar.
  escalaGlobal = transform().lossyScale();
  JG_Jugador* j = jugador.get();
  JG_Brazo* brazo = j ? j->brazo.get() : nullptr;
  if (engine::SceneObject* mano = brazo ? brazo->brazoAnimado.get() : nullptr) {
    // Parent first, pose second: posicionBrazo, rotacionBrazo and escalaBrazo are relative to the
    // arm object.
    transform().setParent(&mano->transform(), true);
    transform().setLocalPosition(posicionBrazo);
    transform().setLocalRotation(engine::math::euler(rotacionBrazo));
    transform().setLocalScale(engine::Vec3(escalaBrazo));
  } else {
    engine::log::warning("IT_Recogible " + object().path() + ": no player arm to hold it");
  }

  // Done even when no arm was found, so the item counts as carried without being attached to
  // anything.
  if (IT_Cartera* cartera = IT_Cartera::cartera()) cartera->Asignar_ElementoEnCartera(this);

  // With a named arm object the arm receives null instead of this item, and the item goes
  // inactive; Soltar reactivates it.
  if (ObjetoBrazo != JG_Brazo::kSinObjetoBrazo) {
    if (brazo) brazo->Activar(nullptr, lado, ObjetoBrazo);
    if (engine::RigidBody* body = rigidbody.get()) body->collisionDetection = engine::CollisionDetection::Discrete;
    object().setActive(false);
  } else if (brazo) {
    brazo->Activar(this, lado, JG_Brazo::kSinObjetoBrazo);
  }

  // Clearing soltado makes Colisionar ignore contacts while the item is held.
  soltado = false;
  _recodigo = true;
  suprimido_ = false;

  if (const Sonidos* banco = Sonidos::sonidos.get()) reproducir(banco->agarrarObjeto_1, transform().position(), 0.15f);
  Eventos::Registrar(Eventos::Recogido, &object());
  // Called last, so a subscriber sees the flags, the holder and the arm already updated. The test
  // matters because calling an empty std::function throws.
  if (lo_Recogio) lo_Recogio();
}

// An item in neither slot changes nothing, so Soltar and Suprimir can call this whether or not the
// item is carried.
void IT_Recogible::quitarDeCartera() {
  IT_Cartera* cartera = IT_Cartera::cartera();
  if (!cartera) return;
  // Only the slots that hold this item: a drop while the drone is driven keeps the drone in use.
  if (cartera->ElementoEnCartera() == this) cartera->Quitar_ElementoEnCartera();
  if (cartera->ElementoEnUso() == this) cartera->Quitar_ElementoEnUso();
}

// Works from any state: the item is reactivated if hidden, detached, rescaled and made dynamic
// first, and only then does `caida` decide position and velocity. The flags and the callback come
// last.
void IT_Recogible::Soltar(ModoCaida caida) {
  // Cleared on each release, so that an earlier put-down does not silence the landing of a later
  // throw.
  colocadoEnSuelo = false;
  engine::RigidBody* body = rigidbody.get();
  if (!object().activeSelf()) {
    if (body) body->collisionDetection = engine::CollisionDetection::Continuous;
    object().setActive(true);
  }
  object().setLayer(engine::Layers::nameToLayer(ES_Tags::Interactivo));
  if (engine::Collider* c = collider.get()) {
    c->setEnabled(true);
    if (FloatingUINew* icono = FloatingUIB.get()) {
      icono->noHand = true;
      icono->Ready = true;
    }
  }
  quitarDeCartera();
  // Out of the arm before the arm is hidden, so that hiding it does not switch the item off and on.
  transform().setParent(nullptr, true);
  if (JG_Jugador* j = jugador.get())
    if (JG_Brazo* brazo = j->brazo.get()) brazo->Desactivar();

  // An item released without ever being picked up has no saved scale to give back.
  if (escalaGlobal.x != 0 && escalaGlobal.y != 0 && escalaGlobal.z != 0)
    Utilidades::AsignarEscalaGlobal(transform(), escalaGlobal);

  // Must precede the switch, because the velocities set there are meant for a dynamic body.
  if (body) {
    body->isKinematic = false;
    body->useGravity = true;
    body->collisionDetection = engine::CollisionDetection::Continuous;
  }

  // Stays Soltado for a plain drop and for a put-down that finds no surface in range.
  std::string_view evento = Eventos::Soltado;
  switch (caida) {
    case ModoCaida::PosicionarEnSuelo: {
      // Floors and stairs alike; with nothing below, the item simply falls.
      const int mascara = engine::Layers::mask({"Estatico", "Escalera"});
      engine::RaycastHit hit;
      if (engine::Physics::raycast(transform().position(), {0, -1, 0}, hit, kDistanciaSuelo, mascara,
                                   engine::QueryTriggers::Ignore)) {
        colocadoEnSuelo = true;
        // Keeps the heading and removes the tilt: angles (30, 90, 10) become (0, 90, 0). A hit at
        // height 1.00 puts the item at 1.12.
        const float yaw = transform().eulerAngles().y;
        transform().setPosition(hit.point + engine::Vec3(0, kAlturaSobreSuelo, 0));
        transform().setEulerAngles({0, yaw, 0});
        // Stops any motion left over, so the item only settles over the small gap under it.
        if (body) body->setVelocity(engine::Vec3(0));
        evento = Eventos::DejadoEnSuelo;
      }
      break;
    }
    case ModoCaida::EjercerFuerza: {
      const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
      const engine::Camera* camara = escena ? escena->camaraPrincipal.get() : nullptr;
      if (!camara) camara = engine::Camera::main();
      // Falls back from the scene's main camera to the engine's, then to the item's own forward
      // axis, so a throw has a direction even without a camera.
      const engine::Vec3 adelante = camara ? camara->transform().forward() : transform().forward();
      // Whole numbers from -3 to 2, as range leaves out its upper end; they give each throw a
      // different spin.
      const float x = static_cast<float>(engine::Random::range(-3, 3));
      const float y = static_cast<float>(engine::Random::range(-3, 3));
      const float z = static_cast<float>(engine::Random::range(-3, 3));
      if (body) {
        // Replaces the velocity rather than adding to it: a view along (0, 0, 1) gives (0, 0,
        // 5.5).
        body->setVelocity(adelante * velocidadLanzamiento);
        body->setAngularVelocity({x, y, z});
      }
      evento = Eventos::Lanzado;
      break;
    }
    case ModoCaida::DejarCaer:
      break;
  }

  // These flags arm Colisionar for exactly one landing and let the item be picked up again.
  _recodigo = false;
  soltado = true;
  aterrizado = false;
  suprimido_ = false;
  Eventos::Registrar(evento, &object());
  if (lo_Solto) lo_Solto();
}

// Unlike Soltar, it leaves the physics and the layer alone and does not call lo_Solto, so
// subscribers to a drop are not told.
void IT_Recogible::Suprimir() {
  quitarDeCartera();
  if (engine::RigidBody* body = rigidbody.get()) body->collisionDetection = engine::CollisionDetection::Discrete;
  // Out of the arm, so that the arm does not show it with the next item, and forgotten by its spot,
  // so that the container it came from does not bring it back.
  transform().setParent(nullptr, true);
  // Set only when the item became a child of its spot, so items placed by position alone skip
  // this.
  if (engine::SceneObject* spot = posicionAsignada.get())
    if (OJ_Posicion* p = spot->getComponent<OJ_Posicion>()) p->Olvidar(this);
  _recodigo = false;
  suprimido_ = true;
  object().setActive(false);
  if (JG_Jugador* j = jugador.get())
    if (JG_Brazo* brazo = j->brazo.get()) brazo->Desactivar();
  Eventos::Registrar(Eventos::Suprimido, &object());
}

void IT_Recogible::onCollisionEnter(const engine::Collision& collision) { Colisionar(collision); }

// Stay is handled too, because an item released while already touching the floor may get no new
// enter contact. aterrizado keeps the repeated calls from counting twice.
void IT_Recogible::onCollisionStay(const engine::Collision& collision) { Colisionar(collision); }

void IT_Recogible::Colisionar(const engine::Collision& collision) {
  if (!collision.compareTag(ES_Tags::Suelo) && !collision.compareTag(ES_Tags::Escalera)) return;
  if (!soltado || aterrizado || !_colisionable) return;
  const engine::Vec3 aqui = transform().position();
  // Set before anything is reported, so later contacts of the same drop stop at the test above.
  aterrizado = true;
  Eventos::Registrar(Eventos::Aterrizado, &object(), punto(aqui));
  // The noise depends on the kind, not on a clip: Sugar alerts the enemies although its table
  // entry has none.
  if (tipoDeSonido != TipoDeSonidoRecogible::SinSonido && !colocadoEnSuelo) {
    Eventos::Registrar(Eventos::Ruido, &object(), punto(aqui));
    if (EN_Enemigo* e = enemigoEscena.get()) e->Ruido(aqui, EN_Enemigo::EventoEspecial::Nulo);
    if (EN_EnemigoOrl* e = enemigoOrlEscena.get()) e->Ruido(aqui, EN_EnemigoOrl::EventoEspecialOrl::Nulo);
  }
  if (colocadoEnSuelo) return;
  const auto tipo = static_cast<std::size_t>(tipoDeSonido);
  // The bounds test comes before the indexing, so a number outside the enum is silent. metall,
  // number 1, reads the second entry and plays one of Sonidos::metall at 0.25.
  if (tipo >= std::size(kAterrizajes) || !kAterrizajes[tipo].clips) return;
  if (const Sonidos* banco = Sonidos::sonidos.get())
    reproducir(Utilidades::Random(banco->*kAterrizajes[tipo].clips), aqui, kAterrizajes[tipo].volumen);
}

// Reacts only to volumes tagged ReiniciarObjeto and changes nothing but the position.
void IT_Recogible::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(NombresEscena::ReiniciarObjeto)) return;
  engine::SceneObject* destino = SavePoint.get();
  if (!destino) {
    engine::log::warning("IT_Recogible " + object().path() +
                         ": entered a reset volume but the scene has no save point");
    return;
  }
  transform().setPosition(destino->transform().position());
}
