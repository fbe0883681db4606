// Ladders, the teleport, the pull-out from secret places, the event zone and the pusher: volumes
// that the player's capsule enters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Assets.h"
#include "game/core/Eventos.h"
#include "game/player/JG_Jugador.h"
#include "game/player/LadderScript.h"
#include "game/player/LadderScriptNew.h"
#include "game/player/ObstacleRidgidbodyController.h"
#include "game/player/SafeZone.h"
#include "game/player/TPFromSecretPlaces.h"
#include "game/player/Teleport.h"
#include "game/player/TrigEventDoor.h"
#include "tests/game/player_controls/PlayerFixture.h"

using engine::Vec3;

namespace {

// Each test builds a floor, a player and one or more box triggers, drives him with held keys or
// direct calls to the climb button's handlers, and reads the outcome from positions, component
// flags and journal counts. The jugador() helper must run before root, escalera or boton is used,
// since it fills them in. A few steps usually follow the placing of a volume, so that the overlap
// is noticed before anything is checked.
class ZonesTest : public PlayerTest {
 protected:
  // The player on the floor, desktop input, with his root and, when asked, a climber.
  template <class Escalador = void>
  Player jugador(Vec3 at = {0, kDePie, 0}) {
    // The floor comes first so that he has something to stand on from his first step.
    floor();
    // The callback copies p.motor and p.look into the root component, so player() has to have set
    // both by the time it calls back.
    return player(at, false, [this](Player& p) {
      root = &p.root->addComponent<JG_Jugador>();
      root->fp_Controller = p.motor;
      root->fp_CameraLook = p.look;
      // With the default void the whole branch is discarded at compile time, and escalera and
      // boton stay null. A climber type must derive from LadderScript, because the result is kept
      // in a LadderScript pointer.
      if constexpr (!std::is_void_v<Escalador>) {
        boton = &make("BotonEscalar");
        boton->setActive(false);
        escalera = &p.root->addComponent<Escalador>();
        escalera->ButtonObject = boton;
      }
    });
  }
  // The object sits at the middle of its box: a center at y 4 with a height of 8 covers 0 to 8 m.
  // An empty tag leaves the object's tag untouched.
  engine::SceneObject& volumen(const std::string& name, Vec3 center, Vec3 size, const std::string& tag = "") {
    engine::SceneObject& o = make(name);
    if (!tag.empty()) o.setTag(tag);
    o.transform().setPosition(center);
    auto& c = o.addComponent<engine::BoxCollider>();
    c.size = size;
    c.isTrigger = true;
    return o;
  }
  // Each comparison adds 1 or 0, so this is the number of journal entries with exactly that event
  // name, whatever object they belong to.
  static int veces(std::string_view evento) {
    int n = 0;
    for (const auto& e : engine::Journal::entries()) n += e.event == evento;
    return n;
  }

  // Null until jugador() runs; the climber and its button need a climber type as well.
  JG_Jugador* root = nullptr;
  LadderScript* escalera = nullptr;
  engine::SceneObject* boton = nullptr;
};

// The same climb at 30 and at 60 frames a second: the rise follows time, not frames.
class LadderRate : public ZonesTest, public ::testing::WithParamInterface<double> {};

// Both phases last 1.5 s whatever the frame length: 90 steps of 1/60 s or 45 of 1/30 s. Rounding
// keeps a quotient such as 44.999 from losing a step. At 2 m/s the rise is 3 m either way.
TEST_P(LadderRate, HoldingTheButtonClimbsTwoMetresASecondWithTheMotorHeld) {
  const double dt = GetParam();
  Player p = jugador<LadderScript>();
  // Eight metres high, so a rise of 3 m ends well inside and the climb stops by letting go, not by
  // leaving at the top.
  volumen("Escalera", {0, 4, 0.3f}, {1, 8, 1}, LadderScript::kTagEscalera);
  step(3, dt);
  EXPECT_TRUE(escalera->insideLadder);
  EXPECT_TRUE(boton->activeSelf()) << "the climb button shows inside";
  const float y0 = p.position().y;

  escalera->ButtonObj();
  step(static_cast<int>(std::lround(1.5 / dt)), dt);
  EXPECT_NEAR(p.position().y - y0, 3, 0.1f);
  EXPECT_FALSE(p.motor->enabled()) << "the motor is held while climbing";
  EXPECT_TRUE(p.look->enabled()) << "he can still look around";
  EXPECT_TRUE(escalera->insideLadder) << "the volume still sees him";

  // Letting go must hand the motor back even though he is still inside the volume, otherwise he
  // would hang in the air.
  escalera->ButtonDisObj();
  step(static_cast<int>(std::lround(1.5 / dt)), dt);
  EXPECT_TRUE(p.motor->enabled()) << "let go inside: he can walk";
  EXPECT_NEAR(p.position().y, kDePie, 0.05f) << "and falls back to the floor";
  // He ends on the floor, still within the volume's footprint, so the one "off" entry belongs to
  // letting go and not to walking out.
  EXPECT_EQ(veces(Eventos::EnEscalera), 1);
  EXPECT_EQ(veces(Eventos::FueraDeEscalera), 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LadderRate, ::testing::Values(1.0 / 60, 1.0 / 30));

// The button is never released here: passing the top alone has to clear the press, hide the button
// and return the motor.
TEST_F(ZonesTest, ClimbingOutOfTheTopGivesTheMotorBackAndOtherVolumesDoNotCount) {
  Player p = jugador<LadderScript>();
  volumen("Otra", {0, 1, 0}, {2, 2, 2});  // untagged: not a ladder
  volumen("Escalera", {0, 1.5f, 0.3f}, {1, 3, 1}, LadderScript::kTagEscalera);
  step(3);
  escalera->ButtonObj();
  // The limit of 180 steps is 3 s, or 6 m of climbing at 2 m/s, more than this 3 m volume needs;
  // it also ends the loop if he never gets out.
  for (int i = 0; i < 180 && escalera->insideLadder; ++i) step();
  EXPECT_GT(p.position().y, 3) << "out of the top";
  EXPECT_FALSE(escalera->insideLadder);
  EXPECT_FALSE(escalera->buttonpressed);
  EXPECT_FALSE(boton->activeSelf());
  EXPECT_TRUE(p.motor->enabled());
}

// For the twin, ButtonObj flips the climb on and off, so three calls leave it on, and ButtonDisObj
// is not needed.
TEST_F(ZonesTest, TheTwinTogglesAndLeavingClearsItsToggle) {
  Player p = jugador<LadderScriptNew>();
  // This climber is tried with a volume tagged ES_Tags::Jugador, where LadderScript's tests use
  // kTagEscalera.
  volumen("Escalera", {0, 1.5f, 0.3f}, {1, 3, 1}, ES_Tags::Jugador);
  step(3);
  escalera->ButtonObj();
  seconds(0.5);
  // Half a second at 2 m/s is 1 m above standing height.
  EXPECT_NEAR(p.position().y, kDePie + 1, 0.05f);
  escalera->ButtonObj();  // pressed again: stops
  EXPECT_FALSE(escalera->buttonpressed);
  escalera->ButtonObj();
  for (int i = 0; i < 180 && escalera->insideLadder; ++i) step();
  EXPECT_FALSE(escalera->insideLadder);
  EXPECT_FALSE(escalera->buttonpressed) << "leaving clears the toggle";
  EXPECT_GT(p.position().y, 3);
}

// With no height there is no climb at all: the press must neither lift him nor take the motor
// away, which would leave him stuck.
TEST_F(ZonesTest, AZeroLadderHeightDoesNotClimb) {
  Player p = jugador<LadderScript>();
  escalera->ladderHeight = 0;
  volumen("Escalera", {0, 4, 0.3f}, {1, 8, 1}, LadderScript::kTagEscalera);
  step(3);
  escalera->ButtonObj();
  seconds(0.5);
  EXPECT_NEAR(p.position().y, kDePie, 0.02f);
  EXPECT_TRUE(p.motor->enabled());
  // The button stays pressed for about 30 steps, yet exactly one warning is logged, so it is not
  // repeated each frame.
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 1u);
}

TEST_F(ZonesTest, OnlyThePlayerSetsTheTeleportOffAndItMovesHim) {
  Player p = jugador({0, kDePie, -3});
  engine::SceneObject& destino = make("Destino");
  destino.transform().setPosition({10, kDePie, 10});
  engine::SceneObject& zona = volumen("Teleport", {0, 1, 2}, {2, 2, 2});
  auto& tp = zona.addComponent<Teleport>();
  tp.teleportTarget = &destino;
  tp.thePlayer = p.root;
  // Facing +z makes W walk him from z -3 into the volume, which starts at z 1, and gives the
  // rotation check its baseline of 0.
  p.root->transform().setEulerAngles({0, 0, 0});

  engine::SceneObject& caja = make("Caja");
  caja.transform().setPosition({0, 3, 2});
  caja.addComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
  caja.addComponent<engine::RigidBody>();
  seconds(1);
  EXPECT_NEAR(p.position().z, -3, 0.01f) << "a thrown box falls through the volume: nothing";

  key("W", true);
  // Stops at the first journal entry, or after 2 s, so that W does not carry him far from the
  // destination before the position is read.
  for (int i = 0; i < 120 && veces(Eventos::Teletransportado) == 0; ++i) step();
  key("W", false);
  // Two more steps would show a capsule that still held the old place and dragged him back.
  step(2);
  EXPECT_NEAR(p.position().x, 10, 0.3f);
  EXPECT_NEAR(p.position().z, 10, 0.3f) << "moved, and the capsule kept the new place";
  EXPECT_NEAR(p.root->transform().eulerAngles().y, 0, 1e-3f) << "rotation unchanged";
  EXPECT_EQ(veces(Eventos::Teletransportado), 1);
}

// The volume spans z -1.5 to 2.5 and the target is at z 2, so he ends inside it; switching the
// capsule back on there must not start a second pull.
TEST_F(ZonesTest, ThePullOutClosesAFifthOfTheWayEachStepForAFifthOfASecondOnce) {
  Player p = jugador();
  engine::SceneObject& destino = make("Fuera");
  destino.transform().setPosition({0, kDePie, 2});  // still inside the volume
  engine::SceneObject& zona = volumen("Secreto", {0, 1, 0.5f}, {3, 2, 4});
  auto& tp = zona.addComponent<TPFromSecretPlaces>();
  tp.Player = p.root;
  tp.player = p.capsule;
  tp.point1 = &destino;
  for (int i = 0; i < 5 && !tp.lerpTp; ++i) step();
  ASSERT_TRUE(tp.lerpTp) << "the pull began";
  // Counts frames, not physics steps: 0.2 s is 12 frames of 1/60 s but 10 pulls of 0.02 s.
  int pasos = 0;
  while (tp.lerpTp) {
    step();
    pasos += 1;
  }
  // 0.2 s of 0.02 s physics steps, 0.8 of the distance left after each.
  EXPECT_NEAR(pasos, 12, 1);
  // Ten pulls leave 0.8^10, about 0.107, of the 2 m, so he stops roughly 0.21 m short.
  const float resto = 2 - p.position().z;
  EXPECT_NEAR(resto, 2 * std::pow(0.8f, 10), 0.1f) << "it need not arrive";
  EXPECT_TRUE(p.capsule->enabled());
  seconds(1);
  EXPECT_EQ(veces(Eventos::Teletransportado), 1) << "the capsule's return is no new entry";
}

// The event volume covers z 1.5 to 2.5 and the safe one 3.5 to 4.5, so one second of W from z 0
// takes him into both in turn.
TEST_F(ZonesTest, TheEventAndSafeZonesActForThePlayerOnly) {
  int disparos = 0;
  engine::SceneObject& zona = volumen("Zona", {0, 1, 2}, {2, 2, 1});
  zona.addComponent<TrigEventDoor>().eventForInteraction.addListener([&] { ++disparos; });
  engine::Animator& animador = make("Animado").addComponent<engine::Animator>();
  animador.controller = engine::Assets::load<engine::AnimatorController>("tests/flow/Muneco");
  SafeZone& segura = volumen("Segura", {0, 1, 4}, {2, 2, 1}).addComponent<SafeZone>();
  segura.myAnimator = &animador;
  segura.safeTP = "standup";
  jugador();
  engine::SceneObject& caja = make("Caja");
  // Dropped from y 3, the box falls through the event volume before the player has moved.
  caja.transform().setPosition({0, 3, 2});
  caja.addComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
  caja.addComponent<engine::RigidBody>();
  seconds(1);
  EXPECT_EQ(disparos, 0);
  EXPECT_FALSE(animador.currentState().isName("standup"));
  key("W", true);
  seconds(1);
  // Exactly one call for the whole crossing: the event follows the entry and is not raised for
  // each frame inside.
  EXPECT_EQ(disparos, 1);
  EXPECT_TRUE(animador.currentState().isName("standup")) << "the safe zone's state plays";
}

TEST_F(ZonesTest, ThePusherShovesBodiesAlongTheGroundAndNotOneUnderfoot) {
  // One metre above standing height, because he starts on top of a 1 m box.
  Player p = jugador({0, kDePie + 1, 0});
  p.root->addComponent<ObstacleRidgidbodyController>().forceMagnitude = 2;
  engine::SceneObject& bajo = make("Bajo");
  bajo.transform().setPosition({0, 0.5f, 0});
  bajo.addComponent<engine::BoxCollider>().size = {1, 1, 1};
  engine::RigidBody& cuerpo = bajo.addComponent<engine::RigidBody>();
  cuerpo.mass = 50;
  engine::SceneObject& delante = make("Delante");
  delante.transform().setPosition({0, 1.5f, 1.2f});
  delante.addComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
  engine::RigidBody& suelta = delante.addComponent<engine::RigidBody>();
  // Without gravity it floats at 1.5 m, so any vertical speed it gains can only come from contact
  // with the player.
  suelta.useGravity = false;
  seconds(1);
  // He stands right over the middle of this body, so the direction to it flattened onto the ground
  // has no length; normalising it would divide zero by zero.
  for (float c : {bajo.transform().position().x, bajo.transform().position().y, bajo.transform().position().z})
    EXPECT_TRUE(std::isfinite(c)) << "no NaN from the body underfoot";
  key("W", true);
  seconds(0.5);
  key("W", false);
  EXPECT_GT(suelta.velocity().z, 0.1f) << "pushed away";
  EXPECT_NEAR(suelta.velocity().y, 0, 0.05f) << "along the ground";
}

}  // namespace
