/*
 * Runs the whole close-up as one routine that passes once per frame. Interaccionar starts
 * IniciarProceso, and the flag observando then picks the phase: true eases the object toward the
 * camera, false eases it home. AccionSecundaria and a catch only lower that flag, and the routine
 * does all the undoing itself. enProceso spans both phases, so no second close-up can begin before
 * the object is back. Soltar returns the in-use slot and the buttons when the return starts, not
 * on arrival.
 */
#include "game/interaction/EJ_Observar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"

// In the enumerators' order. The same values later index a vector's components.
static const engine::RegisterEnum<EJ_Observar::EjeRotacion> ejeNames({"X", "Y", "Z"});

static const engine::ComponentClass<EJ_Observar> registration("EJ_Observar", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("eje", &EJ_Observar::eje);
  c.field("distancia", &EJ_Observar::distancia);
  c.field("observacion", &EJ_Observar::observacion);
  c.field("posicionObjetivo", &EJ_Observar::posicionObjetivo);
  c.field("rotacionObjetivo", &EJ_Observar::rotacionObjetivo);
  c.field("cambioRapido", &EJ_Observar::cambioRapido);
  c.field("velocidadPosicion", &EJ_Observar::velocidadPosicion);
  c.field("velocidadRotacion", &EJ_Observar::velocidadRotacion);
  c.operation("AccionSecundaria", &EJ_Observar::AccionSecundaria);
});

namespace {

// Looked up at each use and null when the canvas or its caption box is absent, so callers test it.
UI_Observacion* cajaDePistas() {
  const UI_Canvas* barra = UI_Canvas::canvas.get();
  return barra ? barra->observacion.get() : nullptr;
}

FP_Controller* motorDe(const engine::Ref<JG_Jugador>& jugador) {
  const JG_Jugador* j = jugador.get();
  return j ? j->fp_Controller.get() : nullptr;
}

// An easing factor of rate × frame time, kept at 1 so that a long frame lands on the target rather
// than past it.
float factor(float porSegundo) { return std::min(1.0f, porSegundo * engine::Time::deltaTime()); }

}  // namespace

void EJ_Observar::awake() { jugadorEscena = world().findObjectOfType<JG_Jugador>(true); }

// Enabling the object in mid-flight must not light the hand prompt again.
void EJ_Observar::onEnable() { VisibleParaMano = !enProceso; }

void EJ_Observar::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (seSolto) return;
  // enProceso stays true during the return, so a tap then is ignored. Without this test a second
  // routine would record a mid-flight pose as home.
  if ((accion == Accion::Observar || accion == Accion::Recoger) && !enProceso) {
    startRoutine(IniciarProceso());
  } else if (accion == Accion::Salir && observando) {
    AccionSecundaria(kSalirExamen);
  }
}

// Only lowers the flag; the running routine sees it on its next pass. With no close-up running it
// changes nothing lasting, since a start raises the flag again.
void EJ_Observar::AccionSecundaria(std::string accion) {
  if (accion == kSalirExamen) observando = false;
}

// Addresses the model and its first child, the two objects whose layers the routine records. A
// null model is accepted, so callers need not test.
void EJ_Observar::Capa(engine::SceneObject* modelo, int capa, int capaHijo) const {
  if (!modelo) return;
  modelo->setLayer(capa);
  if (modelo->transform().childCount() > 0) modelo->transform().child(0).object().setLayer(capaHijo);
}

void EJ_Observar::Soltar() {
  // enUso_ is true only if this close-up claimed the slot, which also makes a second call do
  // nothing.
  if (!enUso_) return;
  enUso_ = false;
  // The slot is cleared only while it still holds this object, so a later occupant is not thrown
  // out.
  if (IT_Cartera* cartera = IT_Cartera::cartera(); cartera && cartera->ElementoEnUso() == this)
    cartera->Quitar_ElementoEnUso();
  AsignarAcciones(AccionesPredeterminadas);
}

engine::Routine EJ_Observar::IniciarProceso() {
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  engine::Camera* camara = estado ? estado->camaraPrincipal.get() : nullptr;
  // Both refusals come before any state changes, so there is nothing to undo.
  if (!camara) co_return;
  // Working something else (the drone, the claw machine): the close-up would take its slot.
  IT_Cartera* cartera = IT_Cartera::cartera();
  if (cartera && cartera->ElementoEnUso() && cartera->ElementoEnUso() != this) co_return;

  camaraObjetivo = &camara->object();
  enProceso = true;
  observando = true;
  VisibleParaMano = false;
  // Without a holder the close-up still runs, but enUso_ stays false and the buttons are left
  // alone.
  if (cartera) {
    cartera->Asignar_ElementoEnUso(this);
    enUso_ = true;
    AsignarAcciones({Accion::Salir});
  }
  Eventos::Registrar(Eventos::Examinado, &object());

  // Taken before the re-parenting below, so both values are in the old parent's space, where the
  // return needs them.
  const engine::Vec3 posicionPrevia = transform().localPosition();
  const engine::Quat rotacionPrevia = transform().localRotation();
  // A weak handle: if the parent is destroyed during the close-up, the object returns to no parent
  // instead of a dangling one.
  engine::Ref<engine::SceneObject> padrePrevio;
  if (engine::Transform* p = transform().parent()) padrePrevio = &p->object();
  // The visible model is the first child; an object without one still flies, with nothing to turn.
  engine::Ref<engine::SceneObject> modelo;
  if (transform().childCount() > 0) modelo = &transform().child(0).object();
  const engine::Quat rotacionModeloPrevia =
      modelo ? modelo->transform().localRotation() : glm::identity<engine::Quat>();
  const int capaPrevia = modelo ? modelo->layer() : 0;
  // Starts as the model's own layer, for a model without children.
  int capaHijoPrevia = capaPrevia;
  if (modelo && modelo->transform().childCount() > 0) capaHijoPrevia = modelo->transform().child(0).object().layer();
  const int capaExamen = engine::Layers::nameToLayer(kCapaExamen);
  // A negative number means no such layer, and the model keeps the one it has.
  if (capaExamen >= 0) Capa(modelo.get(), capaExamen, capaExamen);

  // From here the local pose is in the camera's space, so the target follows the view.
  transform().setParent(&camara->transform(), true);
  bool terminado = false;
  bool observacionDetenida = false;
  if (UI_Observacion* caja = cajaDePistas()) caja->Observar(observacion);

  while (!terminado) {
    FP_Controller* motor = motorDe(jugadorEscena);
    // A catch ends the close-up: the death sequence needs the view and the buttons.
    if (const JG_Jugador* j = jugadorEscena.get(); observando && j && j->Bloqueado(MotivoBloqueo::Captura))
      observando = false;
    if (observando) {
      const engine::Vec3 destino = posicionObjetivo + engine::Vec3(0, 0, distancia);
      // Covers a share of the remaining way: at 18 per second and a frame of 1/60 s the factor is
      // 0.3, so 30% of the rest.
      transform().setLocalPosition(glm::mix(transform().localPosition(), destino, factor(velocidadPosicion)));
      transform().setLocalRotation(glm::slerp(transform().localRotation(), engine::math::euler(rotacionObjetivo),
                                              factor(velocidadRotacion / 10)));
      // Only whole axis values turn the model: a half-held axis does nothing.
      const float n = std::trunc(engine::Input::getAxisRaw(kEjeGiro));
      if (engine::SceneObject* m = modelo.get(); m && n != 0) {
        engine::Vec3 giro(0);
        // The enumerator picks the component, Y being 1. With n = 1, speed 100 and a frame of 0.02
        // s the model turns -2 degrees.
        giro[static_cast<int>(eje)] = -n * velocidadRotacion * engine::Time::deltaTime();
        m->transform().rotate(giro);
      }
      if (motor) motor->canControl = false;
    } else {
      // Repeated on each pass of the return with the same values. With cambioRapido off, the
      // layers wait for the arrival below.
      if (cambioRapido) Capa(modelo.get(), capaPrevia, capaHijoPrevia);
      // Once per close-up, on the first pass of the return, though the branch itself runs every
      // frame.
      if (!observacionDetenida) {
        observacionDetenida = true;
        if (UI_Observacion* caja = cajaDePistas()) caja->DetenerObservacion();
        Soltar();
        Eventos::Registrar(Eventos::ExamenTerminado, &object());
      }
      engine::SceneObject* padre = padrePrevio.get();
      // Must come before the easing, because posicionPrevia is relative to this parent.
      transform().setParent(padre ? &padre->transform() : nullptr, true);
      transform().setLocalPosition(glm::mix(transform().localPosition(), posicionPrevia, factor(velocidadPosicion)));
      transform().setLocalRotation(
          glm::slerp(transform().localRotation(), rotacionPrevia, factor(velocidadRotacion / 10)));
      // Divided by 5 rather than 10, so the model unwinds at twice the easing rate of the object.
      if (engine::SceneObject* m = modelo.get())
        m->transform().setLocalRotation(
            glm::slerp(m->transform().localRotation(), rotacionModeloPrevia, factor(velocidadRotacion / 5)));
      if (motor) motor->canControl = true;
      // Easing only approaches its target, hence a threshold. From 1 m away with a factor of 0.3,
      // each frame leaves 0.7 of the way and about 20 frames are needed.
      if (glm::distance(transform().localPosition(), posicionPrevia) < kLlegada) {
        terminado = true;
        Capa(modelo.get(), capaPrevia, capaHijoPrevia);
      }
    }
    // No wait after arrival: the flags below change in the same frame.
    if (!terminado) co_await engine::NextFrame();
  }
  enProceso = false;
  VisibleParaMano = true;
}
