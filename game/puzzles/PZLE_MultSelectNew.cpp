/*
 * Counts the uses of an object and lets the count choose which event and animation follow. Scene
 * events can steer it too: SummInter advances the count without firing anything, and FinalPush
 * plays the third step without touching the count. From the fourth use on, only the count grows.
 */
#include "game/puzzles/PZLE_MultSelectNew.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZLE_MultSelectNew> registration("PZLE_MultSelectNew", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("interactions", &PZLE_MultSelectNew::interactions);
  c.field("Int1", &PZLE_MultSelectNew::Int1);
  c.field("Int2", &PZLE_MultSelectNew::Int2);
  c.field("Int3", &PZLE_MultSelectNew::Int3);
  c.field("BeforeTime", &PZLE_MultSelectNew::BeforeTime);
  c.field("AfterTime", &PZLE_MultSelectNew::AfterTime);
  c.field("animator", &PZLE_MultSelectNew::animator);
  c.field("delay2", &PZLE_MultSelectNew::delay2, engine::Range::atLeast(0));
  c.operation("SummInter", &PZLE_MultSelectNew::SummInter);
  c.operation("FinalPush", &PZLE_MultSelectNew::FinalPush);
  // The scene-facing name is bound to the starter, which hands the coroutine to startRoutine.
  c.operation("WaitBeforeNext", &PZLE_MultSelectNew::IniciarWaitBeforeNext);
});

void PZLE_MultSelectNew::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger) return;
  // Counted before the choice, so the first use sees 1; after one SummInter it sees 2 and fires
  // Int2.
  ++interactions;
  if (interactions == 1) {
    Int1.invoke();
    Reproducir(0);
    IniciarWaitBeforeNext();
  } else if (interactions == 2) {
    Int2.invoke();
    Reproducir(1);
    IniciarWaitBeforeNext();
  } else if (interactions == 3) {
    Int3.invoke();
    Reproducir(2);
  }
}

void PZLE_MultSelectNew::FinalPush() {
  Int3.invoke();
  Reproducir(2);
}

engine::Routine PZLE_MultSelectNew::WaitBeforeNext() {
  BeforeTime.invoke();
  co_await engine::Wait(delay2);
  AfterTime.invoke();
}

void PZLE_MultSelectNew::Reproducir(int uso) {
  // uso is zero-based and unchecked, so it must be 0 to 2; the second use passes 1 and plays
  // "Uso2".
  if (engine::Animator* a = animator.get()) a->play(kEstados[uso]);
}
