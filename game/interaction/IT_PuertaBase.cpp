/*
 * Taps from the player and from enemies meet in Tocar, which applies the rules and hands over to
 * the hooks Alternar, AbrirConLlave or PuertaCerrada. The door kinds build their openings from
 * Cambiar, Sonar and CerrojoAbierto. Cambiar leaves behind _abierta and tiempoCambio, from which
 * Girar works out the angles step by step. ComprobarSolidez then sets the leaf's collider from
 * that state, the pose and the doorway count kept by the trigger callbacks. The closed angles read
 * in start are the reference for both the turn and the pose test.
 */
#include "game/interaction/IT_PuertaBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"

static const engine::RegisterEnum<Eje> ejeNames({"X", "Y", "Z"});

static const engine::ComponentClass<IT_PuertaBase> registration("IT_PuertaBase", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("eje", &IT_PuertaBase::eje);
  c.field("grados", &IT_PuertaBase::grados);
  c.field("positivo", &IT_PuertaBase::positivo);
  c.field("abiertaPorDefecto", &IT_PuertaBase::abiertaPorDefecto);
  c.field("abrirSoloUnaVez", &IT_PuertaBase::abrirSoloUnaVez);
  c.field("visibleParaMano", &IT_PuertaBase::visibleParaMano);
  c.field("llave", &IT_PuertaBase::llave);
  c.field("navMeshObstacle", &IT_PuertaBase::navMeshObstacle);
  c.field("cerradaConLlave", &IT_PuertaBase::cerradaConLlave);
  c.field("observacion", &IT_PuertaBase::observacion);
  c.field("interaccionaConEnemigo", &IT_PuertaBase::interaccionaConEnemigo);
  c.field("bloqueada", &IT_PuertaBase::bloqueada);
  c.field("handTimeot", &IT_PuertaBase::handTimeot);
  c.field("posicion", &IT_PuertaBase::posicion);
  c.operation("Interaccionar_Enemigo", &IT_PuertaBase::Interaccionar_Enemigo);
});

namespace {

// The tag of whatever `otro` belongs to: its own object's, else its body's (an enemy's capsule may sit
// on a child of the tagged body).
const std::string& etiquetaDe(const engine::Collider& otro) {
  const std::string& propia = otro.object().tag();
  if (propia == ES_Tags::Enemigo || propia == ES_Tags::EnemigoOrl || propia == ES_Tags::Jugador) return propia;
  if (const engine::RigidBody* cuerpo = otro.attachedRigidbody()) return cuerpo->object().tag();
  return propia;
}

// The weight is flat at both ends: t = 0.25 gives 0.0625 * 2.5, about 0.16, and t = 0.5 gives 0.5.
// The clamp holds a late t at the target.
float smoothStep(float desde, float hasta, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float s = t * t * (3 - 2 * t);
  return desde + (hasta - desde) * s;
}

}  // namespace

// Expects an angle from 0 to 360. A closed angle of 350 becomes -10, so opening to 90 sweeps 100
// degrees instead of 260 the other way.
float IT_PuertaBase::Normalizar(float g) {
  return g > 180 ? g - 360 : g;
}

void IT_PuertaBase::awake() {
  // An enemy switched off at the start (the second one, before the level calls for her) is still told.
  enemigoEscena = world().findObjectOfType<EN_Enemigo>(true);
  if (!navMeshObstacle) navMeshObstacle = object().getComponent<engine::NavObstacle>();
}

void IT_PuertaBase::onEnable() {
  // visibleParaMano is the setting and VisibleParaMano the live flag that Tocar tests and
  // handTimeout clears.
  VisibleParaMano = visibleParaMano;
}

void IT_PuertaBase::start() {
  const engine::Vec3 a = transform().localEulerAngles();
  angulosIniciales = {Normalizar(a.x), Normalizar(a.y), Normalizar(a.z)};
  anguloActualX = angulosIniciales.x;
  anguloActualY = angulosIniciales.y;
  anguloActualZ = angulosIniciales.z;
  if (abiertaPorDefecto) {
    // angulosIniciales must be filled before this call. The anguloActual values are moved along
    // with the transform, or the first Girar would start from the closed pose.
    const engine::Vec3 abierta = ObtenerRotacion();
    transform().setLocalEulerAngles(abierta);
    anguloActualX = abierta.x;
    anguloActualY = abierta.y;
    anguloActualZ = abierta.z;
    _abierta = true;
  }
  // A locked door keeps enemies out of its doorway from the start, not only once someone has tried it.
  if (cerradaConLlave && !_cerrojoAbierto) Obstaculo(true);
}

void IT_PuertaBase::onDisable() {
  dentro_ = 0;
  jugadorDentro = false;
}

// With closed angles (0, 10, 0), eje Y, grados 90 and positivo false, the result is (0, -90, 0),
// not (0, -80, 0).
engine::Vec3 IT_PuertaBase::ObtenerRotacion() {
  anguloObjetivo = positivo ? grados : -grados;
  engine::Vec3 r = angulosIniciales;
  r[static_cast<int>(eje)] = anguloObjetivo;
  return r;
}

void IT_PuertaBase::Interaccionar(Accion accion, bool seSolto) {
  Tocar(accion, seSolto, true);
}

void IT_PuertaBase::Interaccionar_Enemigo() {
  Tocar(Accion::Recoger, false, false);
}

void IT_PuertaBase::Tocar(Accion accion, bool seSolto, bool delJugador) {
  // Comes before every check, so releases, other actions and refused taps reach the spot too.
  if (OJ_Posicion* spot = posicion.get()) spot->Interaccionar();
  if (accion != Accion::Recoger || seSolto) return;
  // The timeout starts before the block and lock checks, so a refused tap also uses it up and a
  // locked door cannot rattle on every tap. Enemy taps are held off by it as well.
  if (ConTiempoDeMano()) {
    if (!VisibleParaMano) return;
    startRoutine(handTimeout());
  }
  if (bloqueada) {
    if (delJugador) {
      Pista();
      Eventos::Registrar(Eventos::PuertaRechazada, &object());
    }
    return;
  }
  if (abrirSoloUnaVez && _abierta) return;
  // Once _cerrojoAbierto is set, cerradaConLlave alone no longer locks the door; the flag has to
  // be cleared too.
  if (!cerradaConLlave || _cerrojoAbierto) {
    Alternar();
    return;
  }
  const IT_Cartera* cartera = IT_Cartera::cartera();
  if (cartera && cartera->Contiene(llave.get())) {
    AbrirConLlave();
    return;
  }
  PuertaCerrada(delJugador);
}

engine::Routine IT_PuertaBase::handTimeout() {
  VisibleParaMano = false;
  co_await engine::Wait(handTimeot);
  VisibleParaMano = visibleParaMano;
}

void IT_PuertaBase::PuertaCerrada(bool delJugador) {
  if (delJugador) Pista();
  if (SuenaCerrada()) Sonar(&Sonidos::puerta_cerrada, 0.3f);
  // Recorded for enemies as well, unlike the refusal of a blocked door, which is recorded for the
  // player only.
  Eventos::Registrar(Eventos::PuertaRechazada, &object());
}

void IT_PuertaBase::Cambiar(bool abierta) {
  const bool cambia = abierta != _abierta;
  _abierta = abierta;
  // The clock restarts even when the state stays the same; only a real change is recorded as an
  // event.
  tiempoCambio = static_cast<float>(engine::Time::time());
  if (cambia) Eventos::Registrar(abierta ? Eventos::PuertaAbierta : Eventos::PuertaCerrada, &object());
}

void IT_PuertaBase::CerrojoAbierto() {
  _cerrojoAbierto = true;
  Obstaculo(false);
}

void IT_PuertaBase::Obstaculo(bool activo) {
  if (engine::NavObstacle* o = navMeshObstacle.get()) o->setEnabled(activo);
}

// The clip is passed as a member pointer, so callers can name it without having a Sonidos
// instance; a missing player or clip set simply means silence.
void IT_PuertaBase::Sonar(const Sonidos::Clip Sonidos::*clip, float volumen) const {
  ST_Audio* audio = ST_Audio::audio.get();
  const Sonidos* sonidos = Sonidos::sonidos.get();
  if (!audio || !sonidos) return;
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(sonidos->*clip, transform().position(), volumen,
                                   estado ? estado->audioGlobal : nullptr);
}

void IT_PuertaBase::Pista() const {
  const UI_Canvas* barra = UI_Canvas::canvas.get();
  if (!barra) return;
  if (UI_Observacion* caja = barra->observacion.get()) caja->Observar(observacion);
}

void IT_PuertaBase::Girar(float duracion) {
  // A zero duration would divide by zero: it means "at once".
  const float t = duracion > 0 ? (static_cast<float>(engine::Time::time()) - tiempoCambio) / duracion : 1.0f;
  // Not clamped: it goes on growing past 1 after the turn ends. A tap in mid-turn brings it back
  // to about 0, and the leaf turns back from its current angles without a jump.
  progresoGiro = t;
  const engine::Vec3 objetivo = _abierta ? ObtenerRotacion() : angulosIniciales;
  // Each step eases from where the leaf is now, so most of the gap closes early and the target is
  // reached exactly at t = 1.
  anguloActualX = smoothStep(anguloActualX, objetivo.x, t);
  anguloActualY = smoothStep(anguloActualY, objetivo.y, t);
  anguloActualZ = smoothStep(anguloActualZ, objetivo.z, t);
  // Written on every step, even at rest, so a rotation set on the leaf from elsewhere is
  // overwritten.
  transform().setLocalEulerAngles({anguloActualX, anguloActualY, anguloActualZ});
}

bool IT_PuertaBase::EnPoseCerrada() const {
  // Compared as rotations, so that any axis and any closed pose count, not the yaw against 0 alone.
  return engine::math::angleBetween(transform().localRotation(), engine::math::euler(angulosIniciales)) <
         kToleranciaCerrada;
}

void IT_PuertaBase::ComprobarSolidez(engine::Collider* hoja) const {
  if (!hoja) return;
  if (_abierta) {
    hoja->isTrigger = true;
  } else if (!jugadorDentro && EnPoseCerrada()) {
    hoja->isTrigger = false;
  }
}

void IT_PuertaBase::onTriggerEnter(engine::Collider& otro) {
  const std::string& etiqueta = etiquetaDe(otro);
  if (etiqueta == ES_Tags::Jugador) {
    // A player touching both triggers counts 2; leaving one gives 1, and he is still in the
    // doorway.
    ++dentro_;
    jugadorDentro = true;
    return;
  }
  if (interaccionaConEnemigo && InformarEnemigo(etiqueta)) Eventos::Registrar(Eventos::PuertaGolpeada, &object());
}

void IT_PuertaBase::onTriggerExit(engine::Collider& otro) {
  // onDisable zeroes the count, so an exit may come without a counted entry. The floor at 0 keeps
  // such an exit from making a later count too low, which would report the player gone while he
  // still touches one trigger.
  if (etiquetaDe(otro) != ES_Tags::Jugador) return;
  // The leaf and the volume are both triggers while the door is open: the player is in the doorway
  // until he has left the last of them.
  dentro_ = std::max(0, dentro_ - 1);
  jugadorDentro = dentro_ > 0;
}

void IT_PuertaBase::onCollisionEnter(const engine::Collision& colision) {
  if (!interaccionaConEnemigo || !colision.collider) return;
  if (InformarEnemigo(etiquetaDe(*colision.collider))) Eventos::Registrar(Eventos::PuertaGolpeada, &object());
}
