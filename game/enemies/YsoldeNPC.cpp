/*
 * Splits a timed visit between routines and the physics step. The routines wait, fire scene events
 * and switch flags; fixedUpdate reads those flags and does the moving, turning and posing. Phrases
 * take a second path: a routine or an answer raises one of the fphr flags, and fixedUpdate starts
 * the matching pra routine once itsReady is set and the player is near. The flags are shared, so a
 * phase that moves her elsewhere has to lower the flag of the phase before it.
 */
#include "game/enemies/YsoldeNPC.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/enemies/EN_Enemigo.h"

static const engine::ComponentClass<YsoldeNPC> registration("YsoldeNPC", [](auto& c) {
  c.field("animator", &YsoldeNPC::animator);
  c.field("pointStart", &YsoldeNPC::pointStart);
  c.field("pointEnd", &YsoldeNPC::pointEnd);
  c.field("SpeedMoving", &YsoldeNPC::SpeedMoving, engine::Range::atLeast(0));
  c.field("SpeedRot", &YsoldeNPC::SpeedRot, engine::Range{0, 1});
  c.field("d1", &YsoldeNPC::d1);
  c.field("d2", &YsoldeNPC::d2);
  c.field("PhrasesObj", &YsoldeNPC::PhrasesObj);
  c.field("EventOpen", &YsoldeNPC::EventOpen);
  c.field("EventClose", &YsoldeNPC::EventClose);
  c.field("EventAct", &YsoldeNPC::EventAct);
  c.field("EventEndAct", &YsoldeNPC::EventEndAct);
  c.field("EventAftr1stPhrase", &YsoldeNPC::EventAftr1stPhrase);
  c.field("EventAftr2stPhrase", &YsoldeNPC::EventAftr2stPhrase);
  c.field("EventAftr1stPhraseNoinv", &YsoldeNPC::EventAftr1stPhraseNoinv);
  c.field("EventAftr2stPhraseNoinv", &YsoldeNPC::EventAftr2stPhraseNoinv);
  c.field("EventFinalEv", &YsoldeNPC::EventFinalEv);
  c.field("RunAwayEv", &YsoldeNPC::RunAwayEv);
  c.field("playerNerby", &YsoldeNPC::playerNerby);
  c.field("playerNoNerby", &YsoldeNPC::playerNoNerby);
  c.field("idle", &YsoldeNPC::idle);
  c.field("MoveEndEnter", &YsoldeNPC::MoveEndEnter);
  c.field("RotAway", &YsoldeNPC::RotAway);
  c.field("MoveAway", &YsoldeNPC::MoveAway);
  c.field("ActBool", &YsoldeNPC::ActBool);
  // No method of the class writes IdleNoPizza or itsReady; their values come from outside, and
  // without itsReady no phrase starts.
  c.field("IdleNoPizza", &YsoldeNPC::IdleNoPizza);
  c.field("itsReady", &YsoldeNPC::itsReady);
  c.operation("YsoldeHere", &YsoldeNPC::YsoldeHere);
  c.operation("Answer1", &YsoldeNPC::Answer1);
  c.operation("Answer2", &YsoldeNPC::Answer2);
  c.operation("Answer2_5", &YsoldeNPC::Answer2_5);
  c.operation("RunAway", &YsoldeNPC::RunAway);
  c.operation("ActionPizzaPiecePict", &YsoldeNPC::ActionPizzaPiecePict);
});

// Both checks only log and the component keeps running: a bad range makes JugadorCerca return
// false, and Subtitulo skips indices beyond the list.
void YsoldeNPC::start() {
  objPlayer = world().findWithTag(ES_Tags::Jugador);
  if (!RangoValido())
    engine::log::error(name() + ": YsoldeNPC needs d2 above 0 and d1 not above d2 (d1 " + std::to_string(d1) + ", d2 " +
                       std::to_string(d2) + "); the player never counts as near her");
  if (PhrasesObj.size() != kFrases)
    engine::log::error(name() + ": YsoldeNPC needs " + std::to_string(kFrases) + " subtitles in PhrasesObj, not " +
                       std::to_string(PhrasesObj.size()));
}

// ---- the physics step ------------------------------------------------------------------------------

void YsoldeNPC::Posar(int pose) {
  if (engine::Animator* a = animator.get()) a->setInteger(EN_Enemigo::kParametroAccion, pose);
}

// The distance is measured after the move, so the step that reaches the point already sets the
// standing pose.
void YsoldeNPC::Caminar(const engine::SceneObject& punto) {
  const engine::Vec3 destino = punto.transform().position();
  transform().setPosition(engine::math::moveTowards(transform().position(), destino, SpeedMoving));
  // The same closeness that counts two positions as equal.
  Posar(glm::distance(transform().position(), destino) < 1e-5f ? DePie : Caminando);
}

void YsoldeNPC::Girar(const engine::SceneObject& punto) {
  // Turns by a share of what is left, so she slows toward the end: at 0.1 a gap of 90 degrees
  // becomes about 81, then about 73. A share of 1 turns her at once, 0 not at all.
  transform().setRotation(engine::math::nlerp(transform().rotation(), punto.transform().rotation(), SpeedRot));
}

bool YsoldeNPC::JugadorCerca() const {
  const engine::SceneObject* jugador = objPlayer.get();
  if (!jugador || !RangoValido()) return false;
  // With d2 at 6 she counts him as near at 2.9 but not at exactly 3. The value of d1 matters only
  // to RangoValido.
  return glm::distance(transform().position(), jugador->transform().position()) < d2 / 2;
}

void YsoldeNPC::fixedUpdate() {
  const engine::SceneObject* inicio = pointStart.get();
  const engine::SceneObject* fin = pointEnd.get();
  // These blocks are not exclusive: each raised flag acts in the same step, so two raised walking
  // flags would both move her.
  if (idle && inicio) {
    Caminar(*inicio);
    Girar(*inicio);
  }
  if (MoveEndEnter && fin) {
    Caminar(*fin);
    // On the way in she takes the start point's rotation; the end point's rotation serves the way
    // out, under RotAway.
    if (inicio) Girar(*inicio);
  }
  if (RotAway && fin) Girar(*fin);
  if (MoveAway && inicio) Caminar(*inicio);
  // Must come after the walking blocks: the last Posar of a step wins, so the action replaces the
  // walking or standing pose, and IdleNoPizza replaces both.
  if (ActBool) Posar(Accion);
  if (IdleNoPizza) Posar(DePieSinPizza);
  if (!itsReady) return;
  if (!JugadorCerca()) {
    playerNoNerby.invoke();
    return;
  }
  playerNerby.invoke();
  // Lowering the flag makes one request start one routine; left up, it would start another on
  // every step. A flag raised while the player is away stays up until he comes near.
  if (fphr1) {
    startRoutine(pra1());
    fphr1 = false;
  }
  if (fphr2) {
    startRoutine(pra2());
    fphr2 = false;
  }
  if (fphr3) {
    startRoutine(pra3());
    fphr3 = false;
  }
  if (fphr4) {
    startRoutine(pra4());
    fphr4 = false;
  }
}

// ---- what the scene calls --------------------------------------------------------------------------

void YsoldeNPC::YsoldeHere() { startRoutine(WalkAndStand()); }

// The scene event fires at once, but the reply is only requested here: pra2 starts in a physics
// step that finds her ready and the player near. The other two answers work the same way with pra3
// and pra4.
void YsoldeNPC::Answer1() {
  Eventos::Registrar(Eventos::VisitanteRespuesta, &object(), "answer 1");
  EventAftr1stPhraseNoinv.invoke();
  fphr2 = true;
}

void YsoldeNPC::Answer2() {
  Eventos::Registrar(Eventos::VisitanteRespuesta, &object(), "answer 2");
  EventAftr2stPhraseNoinv.invoke();
  fphr3 = true;
}

void YsoldeNPC::Answer2_5() {
  Eventos::Registrar(Eventos::VisitanteRespuesta, &object(), "answer 2.5");
  EventAftr2stPhraseNoinv.invoke();
  fphr4 = true;
}

void YsoldeNPC::RunAway() { startRoutine(RunAwayCor()); }
void YsoldeNPC::ActionPizzaPiecePict() { startRoutine(ActionPizzaa()); }

// ---- phrases and subtitles -------------------------------------------------------------------------

void YsoldeNPC::Frase(int indice) {
  // Recorded before the checks below, so the phrase is logged even when there is no sound bank, no
  // audio player or no clip for it.
  Eventos::Registrar(Eventos::VisitanteFrase, &object(), "phrase " + std::to_string(indice));
  const Sonidos* banco = Sonidos::sonidos.get();
  ST_Audio* audio = ST_Audio::audio.get();
  if (!banco || !audio || indice >= static_cast<int>(banco->YsoldePhrases.size())) return;
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(banco->YsoldePhrases[static_cast<std::size_t>(indice)], transform().position(),
                                   kVolumenFrase, escena ? escena->audioGlobal : nullptr);
}

void YsoldeNPC::Subtitulo(int indice, bool visible) {
  // Only the upper bound is tested, so callers must pass an index of 0 or more. An empty slot in
  // the list is skipped.
  if (indice >= static_cast<int>(PhrasesObj.size())) return;
  if (engine::SceneObject* s = PhrasesObj[static_cast<std::size_t>(indice)].get()) s->setActive(visible);
}

// ---- the timed routines ----------------------------------------------------------------------------

engine::Routine YsoldeNPC::WalkAndStand() {
  idle = true;
  co_await engine::Wait(5);
  // Started as a routine of its own so that the walk begins at once; waiting for Open would hold
  // her back by its 2 s. The first phrase becomes ready 8 s after the call: 5 s standing and 3 s
  // walking.
  startRoutine(Open());
  idle = false;
  MoveEndEnter = true;
  co_await engine::Wait(3);
  fphr1 = true;
}

engine::Routine YsoldeNPC::Open() {
  EventOpen.invoke();
  co_await engine::Wait(2);
  EventClose.invoke();
}

engine::Routine YsoldeNPC::Close() {
  // EventOpen comes first here too, since she leaves through the door; it differs from Open only
  // in the shorter wait of 1.5 s.
  EventOpen.invoke();
  co_await engine::Wait(1.5f);
  EventClose.invoke();
}

engine::Routine YsoldeNPC::pra1() {
  Frase(0);
  Subtitulo(0, true);
  co_await engine::Wait(2.2f);
  Subtitulo(0, false);
  EventAftr1stPhrase.invoke();
  fphr1 = false;
}

engine::Routine YsoldeNPC::pra2() {
  co_await engine::Wait(0.5f);
  Frase(1);
  Subtitulo(1, true);
  co_await engine::Wait(5);
  Subtitulo(1, false);
  EventAftr2stPhrase.invoke();
}

engine::Routine YsoldeNPC::pra3() {
  co_await engine::Wait(0.5f);
  Frase(2);
  Subtitulo(2, true);
  co_await engine::Wait(0.5f);
  // The subtitle of phrase 2 is still showing here; RunAwayCor hides it 3 s later, about 3.5 s
  // after it appeared.
  startRoutine(RunAwayCor());
}

engine::Routine YsoldeNPC::RunAwayCor() {
  // Lowered first, or fixedUpdate would go on pulling her to the end point while MoveAway walks
  // her back. Counted from here, she turns at 3 s, walks at 3.5 s and stops being moved at 8.5 s.
  MoveEndEnter = false;
  RunAwayEv.invoke();
  Eventos::Registrar(Eventos::VisitanteSeVa, &object());
  co_await engine::Wait(3);
  RotAway = true;
  Subtitulo(2, false);
  co_await engine::Wait(0.5f);
  startRoutine(Close());
  MoveAway = true;
  co_await engine::Wait(5);
  RotAway = false;
  MoveAway = false;
  co_await engine::Wait(1.5f);
}

// Counted from the start: phrase 3 at 0.5 s, the action and phrase 4 at 5.8 s, phrase 5 at 8.8 s
// and the final event at 18.8 s.
engine::Routine YsoldeNPC::pra4() {
  co_await engine::Wait(0.5f);
  Frase(3);
  Subtitulo(3, true);
  co_await engine::Wait(5.3f);
  Subtitulo(3, false);
  // Not awaited, so phrase 4 plays during the action. EventEndAct follows 7 s later, at about 12.8
  // s, ahead of the final event.
  startRoutine(ActionPizzaa());
  Frase(4);
  Subtitulo(4, true);
  co_await engine::Wait(3);
  Subtitulo(4, false);
  Frase(5);
  Subtitulo(5, true);
  // Hides the last subtitle after 2.5 s on its own, while this routine is already counting the 10
  // s to the final event.
  startRoutine(DisableSubt1());
  co_await engine::Wait(10);
  EventFinalEv.invoke();
}

engine::Routine YsoldeNPC::ActionPizzaa() {
  MoveEndEnter = false;
  EventAct.invoke();
  ActBool = true;
  co_await engine::Wait(7);
  EventEndAct.invoke();
}

engine::Routine YsoldeNPC::DisableSubt1() {
  co_await engine::Wait(2.5f);
  Subtitulo(5, false);
}
