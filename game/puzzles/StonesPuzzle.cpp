/*
 * Moves a stone in two pushes, driven by the physics step. Interaccionar only sets `ready`;
 * fixedUpdate checks the view, fills the circle, starts the first push at half and the second at
 * full, and slides the stone. During the second push each step calls Completado, which starts the
 * timed disarm and counts the stone once. Flags carry the stage from step to step.
 */
#include "game/puzzles/StonesPuzzle.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Eventos.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/BasseinPokrivaloPuzzle.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<StonesPuzzle> registration("StonesPuzzle", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("ready", &StonesPuzzle::ready);
  c.field("crcleReady2", &StonesPuzzle::crcleReady2);
  c.field("ZeroPush", &StonesPuzzle::ZeroPush);
  c.field("firstPush", &StonesPuzzle::firstPush);
  c.field("secondPush", &StonesPuzzle::secondPush);
  c.field("point1", &StonesPuzzle::point1);
  c.field("point2", &StonesPuzzle::point2);
  c.field("completed", &StonesPuzzle::completed);
  c.field("circle", &StonesPuzzle::circle);
  c.field("Speed", &StonesPuzzle::Speed, engine::Range::atLeast(0));
  c.field("ctivateNombre", &StonesPuzzle::ctivateNombre);
  c.field("visibleParaMano", &StonesPuzzle::visibleParaMano);
  c.field("enVista", &StonesPuzzle::enVista);
  c.field("basseinPokr", &StonesPuzzle::basseinPokr);
  c.operation("envista", &StonesPuzzle::envista);
  c.operation("Completado", &StonesPuzzle::Completado);
  c.operation("waiie", &StonesPuzzle::Iniciarwaiie);
});

void StonesPuzzle::awake() { vision = world().findObjectOfType<JG_Vision>(); }

void StonesPuzzle::onEnable() { VisibleParaMano = visibleParaMano; }

void StonesPuzzle::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion == Accion::Recoger && !seSolto) ready = true;
}

void StonesPuzzle::fixedUpdate() {
  if (enVista) {
    const JG_Vision* v = vision.get();
    // No vision, no label or another name all count as looking away. After envista() this test
    // stops and crcleReady keeps its last value.
    const engine::Text* etiqueta = v ? v->TextoNombre.get() : nullptr;
    if (etiqueta && etiqueta->text == ctivateNombre) {
      crcleReady = true;
    } else {
      crcleReady = false;
      progreso_.Vaciar(ready, circle.get());
      ready = false;
    }
  }
  // Losing `ready` pauses the first push without clearing firstPush, so a new press resumes the
  // slide at once, even with the circle empty, and without a second Push1.
  if (ready) {
    if (crcleReady && crcleReady2)
      progreso_.Sumar(Speed * static_cast<float>(engine::Time::fixedDeltaTime()), circle.get());
    if (progreso_.relleno == 1) {
      crcleReady2 = false;
      secondPush = true;
      progreso_.Vaciar(true, circle.get());
    }
    // At the default Speed of 1 this is reached after about half a second in view. ZeroPush is
    // cleared below, so the first push starts once.
    if (progreso_.relleno >= 0.5f && ZeroPush) firstPush = true;
    if (firstPush) {
      if (AudPl1) {
        AudPl1 = false;
        Puzles::Sonar(&Sonidos::Push1, transform().position(), kVolumen);
        Eventos::Registrar(Eventos::PiedraEmpujada, &object());
      }
      ZeroPush = false;
      if (const engine::SceneObject* p = point1.get())
        transform().setPosition(glm::mix(transform().position(), p->transform().position(), kPaso1));
    }
  }
  // Outside the `ready` test, so the second push goes on when the player looks away. A stone 1
  // unit from point2 is 0.8 away after one step and 0.64 after two.
  if (secondPush) {
    if (AudPl2) {
      AudPl2 = false;
      Puzles::Sonar(&Sonidos::Push2, transform().position(), kVolumen);
    }
    firstPush = false;
    if (const engine::SceneObject* p = point2.get())
      transform().setPosition(glm::mix(transform().position(), p->transform().position(), kPaso2));
    Completado();
  }
}

void StonesPuzzle::Completado() {
  secondPush = true;
  completed.invoke();
  // One disarm per second push: the later steps of the same push would only clear the flags again.
  if (!desarme_.running()) Iniciarwaiie();
  // Completado runs on each step of the push; plusCompl keeps it to one count. The journal entry
  // is written even when no cover is set.
  if (plusCompl) {
    plusCompl = false;
    if (BasseinPokrivaloPuzzle* cubierta = basseinPokr.get()) ++cubierta->StonesAmount;
    Eventos::Registrar(Eventos::PiedraColocada, &object());
  }
}

void StonesPuzzle::Iniciarwaiie() { desarme_ = startRoutine(waiie()); }

engine::Routine StonesPuzzle::waiie() {
  co_await engine::Wait(kDesarme);
  ready = false;
  secondPush = false;
}
