/*
 * Runs the pool cover from first press to opening, and the pull on the player. A press sets ready,
 * fixedUpdate then fills the circle and raises firstPush at half and secondPush at full, and
 * Completado announces the opening until waiie clears the flags. crcleReady2 and ZeroPush are
 * dropped on the way and not raised again here, so the circle fills up once and the half step
 * plays once. The pull is separate: PlayerTp only raises lerpTp, and fixedUpdate moves the player.
 */
#include "game/puzzles/BasseinPokrivaloPuzzle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/Eventos.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<BasseinPokrivaloPuzzle> registration("BasseinPokrivaloPuzzle", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("ready", &BasseinPokrivaloPuzzle::ready);
  c.field("crcleReady2", &BasseinPokrivaloPuzzle::crcleReady2);
  c.field("ZeroPush", &BasseinPokrivaloPuzzle::ZeroPush);
  c.field("firstPush", &BasseinPokrivaloPuzzle::firstPush);
  c.field("secondPush", &BasseinPokrivaloPuzzle::secondPush);
  c.field("completed", &BasseinPokrivaloPuzzle::completed);
  c.field("circle", &BasseinPokrivaloPuzzle::circle);
  c.field("Speed", &BasseinPokrivaloPuzzle::Speed, engine::Range::atLeast(0));
  c.field("visibleParaMano", &BasseinPokrivaloPuzzle::visibleParaMano);
  c.field("StonesAmount", &BasseinPokrivaloPuzzle::StonesAmount);
  c.field("animator", &BasseinPokrivaloPuzzle::animator);
  c.field("Info", &BasseinPokrivaloPuzzle::Info);
  c.field("Player", &BasseinPokrivaloPuzzle::Player);
  c.field("point1", &BasseinPokrivaloPuzzle::point1);
  c.field("player", &BasseinPokrivaloPuzzle::player);
  c.operation("Completado", &BasseinPokrivaloPuzzle::Completado);
  c.operation("waiie", &BasseinPokrivaloPuzzle::Iniciarwaiie);
  c.operation("playerTeleport", &BasseinPokrivaloPuzzle::playerTeleport);
});

void BasseinPokrivaloPuzzle::awake() { vision = world().findObjectOfType<JG_Vision>(); }

// The scene's setting is copied into the inherited flag that the hand button reads, so a later
// change to visibleParaMano counts from the next enabling.
void BasseinPokrivaloPuzzle::onEnable() { VisibleParaMano = visibleParaMano; }

void BasseinPokrivaloPuzzle::update() {
  // endedStones latches: nothing here clears it if the count changes afterwards.
  if (StonesAmount == kPiedras) endedStones = true;
}

void BasseinPokrivaloPuzzle::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  if (!endedStones)
    Puzles::Pista(Info);
  else
    ready = true;
}

void BasseinPokrivaloPuzzle::fixedUpdate() {
  const JG_Vision* v = vision.get();
  if (v && v->ElementoEnVista()) {
    crcleReady = true;
    if (ready) {
      // Speed is a rate per second: at 0.5, the steps of one second hand over 0.5 in total.
      if (crcleReady2) progreso_.Sumar(Speed * static_cast<float>(engine::Time::fixedDeltaTime()), circle.get());
      // The exact comparison needs a fill that stops at precisely 1.
      if (progreso_.relleno == 1) {
        crcleReady2 = false;
        secondPush = true;
        progreso_.Vaciar(true, circle.get());
      }
      if (progreso_.relleno >= 0.5f && ZeroPush) firstPush = true;
      if (firstPush) {
        ZeroPush = false;
        Paso(0);
        Puzles::Sonar(&Sonidos::OilclothOpen1, transform().position(), kVolumen);
        firstPush = false;
      }
    }
  } else {
    crcleReady = false;
    // Vaciar is given the old value of ready, so it has to run before the reset. Looking away thus
    // costs the player a new press.
    progreso_.Vaciar(ready, circle.get());
    ready = false;
  }
  if (secondPush) {
    firstPush = false;
    Paso(1);
    Completado();
  }
  if (lerpTp)
    if (engine::SceneObject* jugador = Player.get(); jugador && point1) {
      engine::Transform& t = jugador->transform();
      const engine::Transform& destino = point1->transform();
      // Each step covers a fifth of what is left: from 5 units away the distance goes 4, 3.2,
      // 2.56, so the player nears the pose without landing exactly on it.
      t.setPosition(glm::mix(t.position(), destino.position(), kPasoTp));
      t.setRotation(glm::slerp(t.rotation(), destino.rotation(), kPasoTp));
    }
}

// Also callable from the scene. It sets secondPush itself, so that such a call is repeated by
// fixedUpdate just like a full circle.
void BasseinPokrivaloPuzzle::Completado() {
  secondPush = true;
  completed.invoke();
  if (soundPlEn) {
    soundPlEn = false;
    Puzles::Sonar(&Sonidos::OilclothOpen2, transform().position(), kVolumen);
    Eventos::Registrar(Eventos::CubiertaAbierta, &object());
  }
  // Completado runs again on each physics step, so without this test every step would start
  // another timer.
  if (!desarme_.running()) Iniciarwaiie();
}

void BasseinPokrivaloPuzzle::Iniciarwaiie() { desarme_ = startRoutine(waiie()); }

engine::Routine BasseinPokrivaloPuzzle::waiie() {
  co_await engine::Wait(kDesarme);
  ready = false;
  secondPush = false;
}

engine::Routine BasseinPokrivaloPuzzle::PlayerTp() {
  co_await engine::NextFrame();
  // The controller stays off for the whole pull, so that it does not work against the positions
  // written in fixedUpdate.
  if (engine::CharacterController* cc = player.get()) cc->setEnabled(false);
  lerpTp = true;
  Eventos::Registrar(Eventos::Teletransportado, &object());
  co_await engine::Wait(kDuracionTp);
  lerpTp = false;
  if (engine::CharacterController* cc = player.get()) cc->setEnabled(true);
}

void BasseinPokrivaloPuzzle::Paso(int valor) {
  if (engine::Animator* a = animator.get()) a->setInteger(kParametroPaso, valor);
}
