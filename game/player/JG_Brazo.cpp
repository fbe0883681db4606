/*
 * Keeps the arm on the camera and gives it the right hold pose. Activar picks the pose, plays it
 * and restarts the ease-up routine, which moves brazoAnimacion in local space, while lateUpdate
 * moves this component's own transform in world space. start must have recorded the rest pose
 * before the first Activar, because the ease-up ends there. Escondido works on renderers alone, so
 * hiding the arm does not disturb what Activar and Desactivar have shown.
 */
#include "game/player/JG_Brazo.h"

#include <algorithm>
#include <typeinfo>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"

// The names follow the enumerators' values, Derecho 0 and Izquierdo 1; reordering one side without
// the other would swap the hands.
static const engine::RegisterEnum<Lado> ladoNames({"Derecho", "Izquierdo"});

static const engine::ComponentClass<JG_Brazo> registration("JG_Brazo", [](auto& c) {
  c.field("animator", &JG_Brazo::animator);
  c.field("brazoAnimacion", &JG_Brazo::brazoAnimacion);
  c.field("brazoAnimado", &JG_Brazo::brazoAnimado);
  c.field("skinnedMeshRenderer", &JG_Brazo::skinnedMeshRenderer);
  c.field("camara", &JG_Brazo::camara);
  c.field("suavidad", &JG_Brazo::suavidad);
  c.field("animatorBrazoMovimiento", &JG_Brazo::animatorBrazoMovimiento);
  c.field("posicionInicial", &JG_Brazo::posicionInicial);
  c.field("rotacionInicial", &JG_Brazo::rotacionInicial);
  c.field("velocidad", &JG_Brazo::velocidad);
  c.field("brazoElementos", &JG_Brazo::brazoElementos);
  c.field("brazoElementosRepetidos", &JG_Brazo::brazoElementosRepetidos);
  c.field("brazoObjetosEstaticos", &JG_Brazo::brazoObjetosEstaticos);
  c.operation("Desactivar", &JG_Brazo::Desactivar);
  c.operation("ReproducirAnimacion", &JG_Brazo::ReproducirAnimacion);
  c.operation("Escondido", &JG_Brazo::Escondido);
});

void JG_Brazo_Contenedor::describe(engine::StructFields<JG_Brazo_Contenedor>& f) {
  f.field("nombrePosicionAnimacion", &JG_Brazo_Contenedor::nombrePosicionAnimacion)
      .field("elemento", &JG_Brazo_Contenedor::elemento);
}

void JG_Brazo_Contenedor_Estaticos::describe(engine::StructFields<JG_Brazo_Contenedor_Estaticos>& f) {
  f.field("nombrePosicionAnimacion", &JG_Brazo_Contenedor_Estaticos::nombrePosicionAnimacion)
      .field("objeto", &JG_Brazo_Contenedor_Estaticos::objeto);
}

namespace {

void mostrar(const engine::Ref<engine::SceneObject>& o, bool visible) {
  if (engine::SceneObject* p = o.get()) p->setActive(visible);
}

// The object's own mesh renderer, else the first one among its children.
engine::Renderer* rendererDe(engine::SceneObject& o) {
  if (auto* r = o.getComponent<engine::Renderer>()) return r;
  return o.getComponentInChildren<engine::Renderer>(true);
}

}  // namespace

// Takes the pose set in the scene as the rest pose. It is read once, since a later reading could
// catch the arm partly raised.
void JG_Brazo::start() {
  if (engine::SceneObject* a = brazoAnimacion.get()) {
    posicionReposo = a->transform().localPosition();
    rotacionReposo = a->transform().localRotation();
  }
}

void JG_Brazo::Activar(IT_Recogible* elemento, Lado lado, const std::string& objetoBrazo) {
  // Mirrored for the left hand, and back again for the right.
  const float escalaX = transform().lossyScale().x;
  // Only the sign counts, so a second item in the same hand changes nothing: at x = -1 another
  // left-hand call passes both tests by.
  if (lado == Lado::Izquierdo && escalaX > 0) {
    transform().setLocalScale({-1, 1, 1});
  } else if (lado == Lado::Derecho && escalaX < 0) {
    transform().setLocalScale({1, 1, 1});
  }
  // Shown before the lookup and hidden again below if no pose turns up, all within one call.
  mostrar(brazoAnimado, true);

  // Points into one of the entry lists instead of copying the name; nothing changes those lists
  // before play reads it.
  const std::string* pose = nullptr;
  if (elemento) {
    // The entry of that very object comes before the entry of its class.
    for (const auto& e : brazoElementos)
      if (e.elemento.get() == elemento) {
        pose = &e.nombrePosicionAnimacion;
        break;
      }
    if (!pose) {
      // typeid compares the exact dynamic class, so an entry for a base class does not match an
      // item of a derived one. The null test comes first because typeid of a dereferenced null
      // pointer throws.
      for (const auto& e : brazoElementosRepetidos)
        if (const IT_Recogible* muestra = e.elemento.get(); muestra && typeid(*muestra) == typeid(*elemento)) {
          pose = &e.nombrePosicionAnimacion;
          break;
        }
    }
  } else if (objetoBrazo != kSinObjetoBrazo) {
    for (const auto& e : brazoObjetosEstaticos)
      if (engine::SceneObject* o = e.objeto.get(); o && o->name() == objetoBrazo) {
        // The object stays active until Desactivar hides it.
        o->setActive(true);
        pose = &e.nombrePosicionAnimacion;
        break;
      }
  }
  if (!pose) {
    mostrar(brazoAnimado, false);
    return;
  }

  if (engine::Animator* a = animator.get()) a->play(*pose);
  // The earlier ease-up never ends by itself while its object exists; without this stop, two loops
  // would write the same transform every frame.
  stopRoutine(rutinaRotar);
  rutinaRotar = startRoutine(AnimacionRotar());
}

void JG_Brazo::Desactivar() {
  mostrar(brazoAnimado, false);
  // Goes through all of them, so no record of the one on show is needed.
  for (const auto& e : brazoObjetosEstaticos) mostrar(e.objeto, false);
}

void JG_Brazo::ReproducirAnimacion(const std::string& animacion) {
  if (engine::Animator* a = animatorBrazoMovimiento.get()) a->play(animacion);
}

// Toggles the renderers and not the objects' active state. With no wallet or nothing carried, only
// the arm's own mesh changes.
void JG_Brazo::Escondido(bool estado) {
  if (engine::Renderer* r = skinnedMeshRenderer.get()) r->setEnabled(!estado);
  const IT_Cartera* cartera = IT_Cartera::cartera();
  IT_Interactivo* llevado = cartera ? cartera->ElementoEnCartera() : nullptr;
  if (!llevado) return;
  if (engine::Renderer* r = rendererDe(llevado->object())) r->setEnabled(!estado);
}

engine::Routine JG_Brazo::AnimacionRotar() {
  engine::SceneObject* a = brazoAnimacion.get();
  if (!a) co_return;
  const engine::Quat bajada = engine::math::euler(rotacionInicial);
  a->transform().setLocalPosition(posicionInicial);
  a->transform().setLocalRotation(bajada);
  float progreso = 0;
  // Runs until the next Activar stops it: the pose is set every frame, also once it is at rest.
  while (true) {
    // Fetched again each frame, because the object may be destroyed during the wait; the routine
    // then ends.
    a = brazoAnimacion.get();
    if (!a) co_return;
    // Closes a share of the gap: at velocidad 5 and 60 frames per second that is 0.083, so
    // progreso goes 0.083, 0.160 and so on toward 1. The clamp matters on long frames: 0.3 s would
    // give 1.5 and overshoot the rest pose, but is cut to 1 and lands on it.
    progreso += (1 - progreso) * std::clamp(velocidad * engine::Time::deltaTime(), 0.0f, 1.0f);
    a->transform().setLocalPosition(glm::mix(posicionInicial, posicionReposo, progreso));
    a->transform().setLocalRotation(glm::slerp(bajada, rotacionReposo, progreso));
    co_await engine::NextFrame();
  }
}

void JG_Brazo::lateUpdate() {
  const engine::SceneObject* cam = camara.get();
  if (!cam) return;
  // With suavidad at 10 and 60 frames per second the arm makes up about 0.17 of the remaining
  // angle each frame; the clamp keeps a long frame from turning it past the camera.
  const float t = std::clamp(suavidad * engine::Time::deltaTime(), 0.0f, 1.0f);
  transform().setRotation(glm::slerp(transform().rotation(), cam->transform().rotation(), t));
  transform().setPosition(cam->transform().position());
}
