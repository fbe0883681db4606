/*
 * Trigger events and the button set two flags, and update combines them each frame into one
 * decision, whether to climb. Trepar turns changes of that decision into a lock and an event,
 * while update itself moves the player. Leaving the volume ends the climb at once, without waiting
 * for the next update.
 */
#include "game/player/LadderScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "game/core/Eventos.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<LadderScript> registration("LadderScript", [](auto& c) {
  c.field("insideLadder", &LadderScript::insideLadder);
  c.field("buttonpressed", &LadderScript::buttonpressed);
  c.field("ladderHeight", &LadderScript::ladderHeight);
  c.field("playerInput", &LadderScript::playerInput);
  c.field("playerG", &LadderScript::playerG);
  c.field("buttonLadder", &LadderScript::buttonLadder);
  c.field("ButtonObject", &LadderScript::ButtonObject);
  c.field("capsCol", &LadderScript::capsCol);
  c.operation("ButtonObj", &LadderScript::ButtonObj);
  c.operation("ButtonDisObj", &LadderScript::ButtonDisObj);
});

void LadderScript::ButtonObj() {
  buttonpressed = true;
}
void LadderScript::ButtonDisObj() {
  buttonpressed = false;
}

bool LadderScript::EsEscalera(const engine::Collider& other) const {
  return other.object().compareTag(kTagEscalera);
}

void LadderScript::start() {
  playerInput = object().getComponent<engine::CharacterController>();
  playerG = &object();
  jugador_ = object().getComponent<JG_Jugador>();
  insideLadder = false;
}

void LadderScript::onTriggerEnter(engine::Collider& other) {
  if (!EsEscalera(other)) return;
  if (UsaCapsula())
    if (engine::CapsuleCollider* c = capsCol.get()) c->setEnabled(true);
  insideLadder = true;
  if (engine::SceneObject* b = ButtonObject.get()) b->setActive(true);
}

void LadderScript::onTriggerExit(engine::Collider& other) {
  if (!EsEscalera(other)) return;
  if (engine::SceneObject* b = ButtonObject.get()) b->setActive(false);
  insideLadder = false;
  // Cleared because the button has just been hidden and its release may not arrive; a flag left
  // set would start a climb on the next entry without a press.
  buttonpressed = false;
  Trepar(false);
  if (UsaCapsula())
    if (engine::CapsuleCollider* c = capsCol.get()) c->setEnabled(false);
}

void LadderScript::update() {
  const bool trepar = insideLadder && buttonpressed && ladderHeight > 0;
  // avisado_ limits the warning to once per component; otherwise it would be logged on every frame
  // the button is held.
  if (insideLadder && buttonpressed && ladderHeight <= 0 && !avisado_) {
    engine::log::warning("LadderScript on \"" + name() + "\": ladderHeight must be above 0 to climb");
    avisado_ = true;
  }
  // Called before the early return, so that letting go of the button also reaches it and gives the
  // motor back.
  Trepar(trepar);
  if (!trepar) return;
  engine::CharacterController* cc = playerInput.get();
  // With ladderHeight 30, a frame of 1/60 s rises 60 / 60 / 30 = 0.033 m and one of 1/30 s rises
  // 0.067 m, 2 m/s in both cases. The divisor is above 0 here because trepar requires it.
  const float subida = kFotogramasPorSegundo * engine::Time::deltaTime() / ladderHeight;
  if (cc && cc->isActiveAndEnabled()) {
    cc->move({0, subida, 0});
  } else if (engine::SceneObject* g = playerG.get()) {
    // Without an active controller to move, the position is written directly, with no collision
    // test.
    g->transform().setPosition(g->transform().position() + engine::Vec3(0, subida, 0));
  }
}

void LadderScript::Trepar(bool trepar) {
  // update calls this every frame; without this test the event would be registered every frame as
  // well.
  if (trepar == trepando_) return;
  trepando_ = trepar;
  if (JG_Jugador* j = jugador_.get()) {
    if (trepar)
      j->Bloquear(MotivoBloqueo::Escalera);
    else
      j->Liberar(MotivoBloqueo::Escalera);
  } else if (FP_Controller* motor = object().getComponent<FP_Controller>()) {
    // A climber without a player root: the motor itself, whose gravity would pull against the climb.
    motor->setEnabled(!trepar);
  }
  Eventos::Registrar(trepar ? Eventos::EnEscalera : Eventos::FueraDeEscalera, &object());
}
