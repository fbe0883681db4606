// The Animator on the fixed clock: transitions, exit times, triggers, blending, events, rebind and
// the disabled animator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/engine/animation/Probe.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A door: the root "Puerta" carries the animator and a probe; its child "Hoja" is the leaf the clips
// move along x.
class AnimatorTest : public EngineTest {
 protected:
  // The asset cache is shared static state, so it is emptied before each test; otherwise a
  // controller put there by one test could be found by the next. The leaf is created with the door
  // as its parent, which is what lets the clip path "Hoja" reach it from the animator. The probe
  // sits on the door itself because clip events are delivered to the object that carries the
  // animator.
  AnimatorTest() {
    Assets::clearCache();
    door_ = &make("Puerta");
    leaf_ = &make("Hoja", door_);
    probe_ = &door_->addComponent<AnimProbe>();
  }

  // Adds a new Animator to the door at each call, so a test calls it once. No frame runs here: a
  // test can still set parameters, or change the speed, before the controller's first update.
  Animator& animate(const std::string& controllerJson) {
    Animator& a = door_->addComponent<Animator>();
    a.controller = AnimatorController::fromText(controllerJson, "test.controller.json");
    return a;
  }
  float leafX() const { return leaf_->transform().localPosition().x; }
  // Steps whole frames until `done` holds (at most `limit`); returns the number of frames taken.
  template <class F>
  int stepUntil(F done, int limit = 600) {
    // Counting from 1 makes the result the number of frames stepped. A frame runs before `done` is
    // first asked, so a condition that already holds still costs one frame. The default limit of
    // 600 frames is 10 s at 60 frames a second, and -1 reports that it ran out.
    for (int i = 1; i <= limit; ++i) {
      step();
      if (done()) return i;
    }
    return -1;
  }

  // Set once in the constructor and not deleted by the fixture. The tests that need a fresh object
  // per case make their own and leave these three alone.
  SceneObject* door_;
  SceneObject* leaf_;
  AnimProbe* probe_;
};

// A clip holding the leaf at x for `length` seconds.
std::string holdAt(float x, float length = 1, bool loop = false) {
  // A single key gives the curve the same value at any time, so the leaf's x tells which state's
  // clip is being applied, whatever the clock says. std::to_string writes plain decimals, such as
  // 0.500000 for 0.5f, which JSON accepts as a number.
  return R"({"length": )" + std::to_string(length) + R"(, "loop": )" + (loop ? "true" : "false") +
         R"(, "curves": [{"path": "Hoja", "property": "position", "keys": [{"t": 0, "value": [)" + std::to_string(x) +
         R"(, 0, 0]}]}]})";
}

// "Abierta" names both an int parameter and a state; the two are looked up separately. No default
// state is given, so the first one listed, Cerrada, is where it starts. The leaf's x identifies
// the state: 0 for Cerrada, 2 for Abierta, 1 for Entreabierta. The int starts at 0, which is below
// the threshold of 1, so Abierta leaves again by itself unless a test first sets the int to 1 or
// more.
const std::string kTriggerDoor = R"({
  "parameters": [{"name": "Abrir", "type": "trigger"}, {"name": "Abierta", "type": "int"}],
  "states": [
    {"name": "Cerrada", "clip": )" +
                                 holdAt(0) + R"(,
     "transitions": [{"to": "Abierta", "conditions": [{"parameter": "Abrir", "mode": "if"}]},
                     {"to": "Entreabierta", "conditions": [{"parameter": "Abierta", "mode": "equals", "threshold": 2}]}]},
    {"name": "Abierta", "clip": )" +
                                 holdAt(2) + R"(,
     "transitions": [{"to": "Cerrada", "conditions": [{"parameter": "Abrir", "mode": "if"}]},
                     {"to": "Cerrada", "conditions": [{"parameter": "Abierta", "mode": "less", "threshold": 1}]}]},
    {"name": "Entreabierta", "clip": )" +
                                 holdAt(1) + R"(}
  ]})";

TEST_F(AnimatorTest, ATriggerTakesOneTransitionAndIsUsedUp) {
  Animator& a = animate(kTriggerDoor);
  a.setInteger("Abierta", 1);  // keeps Abierta from going back through its int transition
  step();
  EXPECT_TRUE(a.currentState().isName("Cerrada"));
  EXPECT_EQ(leafX(), 0.0f);

  // These transitions have no duration, so one step both takes the transition and applies the new
  // state's pose: the leaf is at 2 in the same frame, with no blend in between.
  a.setTrigger("Abrir");
  step();
  EXPECT_TRUE(a.currentState().isName("Abierta"));
  EXPECT_EQ(a.currentState().nameHash, Animator::stringToHash("Abierta"));
  EXPECT_EQ(leafX(), 2.0f);
  // The trigger was used by Cerrada -> Abierta, so Abierta -> Cerrada on the same trigger waits.
  for (int frame = 0; frame < 5; ++frame) {
    step();
    EXPECT_TRUE(a.currentState().isName("Abierta")) << "frame " << frame;
  }

  // Set and reset with no frame between them, so no transition gets to see the trigger. Were it
  // still set, Abierta -> Cerrada would be taken in the next step.
  a.setTrigger("Abrir");
  a.resetTrigger("Abrir");
  step();
  EXPECT_TRUE(a.currentState().isName("Abierta"));
}

TEST_F(AnimatorTest, ATriggerSetWhileNoTransitionTestsItWaitsForOne) {
  Animator& a = animate(kTriggerDoor);
  // With 2, the first step takes Cerrada -> Entreabierta, a state without transitions, where
  // nothing can use up a trigger.
  a.setInteger("Abierta", 2);
  step();
  ASSERT_TRUE(a.currentState().isName("Entreabierta"));
  a.setTrigger("Abrir");  // Entreabierta has no transition on it
  step(5);
  // Back in Cerrada both of its transitions are met: the trigger is still set and the int is still
  // 2. The expected Abierta therefore also relies on the transition listed first winning; swapping
  // the two in the controller would lead to Entreabierta.
  a.play("Cerrada");
  step();
  EXPECT_TRUE(a.currentState().isName("Abierta"));
}

TEST_F(AnimatorTest, AnIntegerParameterSelectsTheState) {
  Animator& a = animate(kTriggerDoor);
  struct Case {
    int value;
    const char* state;
  };
  // Cerrada -> Entreabierta on 2; from there nothing leaves.
  for (const Case& c : {Case{0, "Cerrada"}, Case{1, "Cerrada"}, Case{2, "Entreabierta"}, Case{0, "Entreabierta"}}) {
    // The cases share one animator and build on each other, so their order matters. The last one
    // sets the int back to 0 and expects Entreabierta to stay, which only means something because
    // the case before it went there.
    a.setInteger("Abierta", c.value);
    step();
    EXPECT_TRUE(a.currentState().isName(c.state)) << "Abierta = " << c.value << ": " << a.currentState().name;
    EXPECT_EQ(a.getInteger("Abierta"), c.value);
  }
  // The int is still 0 from the last case, so one step is enough to leave Abierta for Cerrada, and
  // 0 does not meet Cerrada's own test for 2.
  a.play("Abierta");
  step();
  EXPECT_TRUE(a.currentState().isName("Cerrada"));  // Abierta leaves while the value is below 1
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheSourceToReachIt) {
  Animator& a = animate(R"({
    "parameters": [{"name": "Listo", "type": "bool"}],
    "states": [
      {"name": "Golpe", "clip": )" +
                        holdAt(1, 0.5) + R"(, "transitions": [{"to": "Reposo", "exitTime": 1}]},
      {"name": "Reposo", "clip": )" +
                        holdAt(0, 1, true) + R"(,
       "transitions": [{"to": "Golpe", "exitTime": 0.5, "conditions": [{"parameter": "Listo", "mode": "if"}]}]}
    ]})");
  // Golpe lasts 0.5 s: 30 frames of 1/60 s, and the transition is taken on the frame that reaches it.
  const int frames = stepUntil([&] { return a.currentState().isName("Reposo"); });
  // 0.5 s is 30 frames of 1/60 s, but the added-up fractions may end a hair under 0.5 on frame 30,
  // so one more frame is allowed.
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 31);

  // Reposo loops; its transition may only be taken in the second half of a pass.
  step(12);  // 0.2 s into the pass
  a.setBool("Listo", true);
  // Reposo's clip lasts 1 s, so its normalized time reads as seconds. From about 0.2 the wait
  // should be some 18 frames: 0.2 + 18/60 = 0.5, give or take a frame. A stepUntil that ran out
  // would return -1 and give about 0.18, which fails the check as well.
  const float before = a.currentState().normalizedTime;
  const int wait = stepUntil([&] { return a.currentState().isName("Golpe"); });
  EXPECT_NEAR(before + wait / 60.0f, 0.5f, 1.0f / 60.0f);

  // Conditions met late in a pass: taken at once.
  a.setBool("Listo", false);
  // The bool is cleared first, or Reposo would go to Golpe again once its exit time came round.
  // Golpe needs no help to return, as its transition has an exit time and no condition.
  stepUntil([&] { return a.currentState().isName("Reposo"); });
  step(42);  // 0.7 s into the pass
  a.setBool("Listo", true);
  step();
  EXPECT_TRUE(a.currentState().isName("Golpe"));
}

TEST_F(AnimatorTest, DuringATransitionTheNextStateIsReportedAndThePosesBlend) {
  Animator& a =
      animate(R"({
    "parameters": [{"name": "Ir", "type": "trigger"}],
    "states": [
      {"name": "A", "clip": )" +
              holdAt(0) +
              R"(, "transitions": [{"to": "B", "duration": 0.5, "conditions": [{"parameter": "Ir", "mode": "if"}]}]},
      {"name": "B", "clip": )" +
              holdAt(2) + R"(}
    ]})");
  step();
  EXPECT_FALSE(a.isInTransition());
  EXPECT_TRUE(a.nextState().name.empty());

  a.setTrigger("Ir");
  // This frame only begins the transition; B's clock starts counting with the next one. That is
  // why 15 further frames give exactly 0.25 below, and not 16/60.
  step();  // the transition starts
  ASSERT_TRUE(a.isInTransition());
  EXPECT_TRUE(a.currentState().isName("A"));
  EXPECT_TRUE(a.nextState().isName("B"));
  EXPECT_EQ(a.nextState().nameHash, Animator::stringToHash("B"));
  step(15);  // 0.25 s of 0.5 s
  // Half of the 0.5 s has passed, so both poses weigh the same: 0 * 0.5 + 2 * 0.5 = 1. B's clip
  // lasts 1 s, which makes its normalized time 0.25.
  EXPECT_NEAR(leafX(), 1.0f, 1e-4f);
  EXPECT_NEAR(a.nextState().normalizedTime, 0.25f, 1e-4f);

  // The 30th frame after the start completes the 0.5 s. B then moves from next state to current
  // state and the leaf shows its pose alone.
  step(15);
  EXPECT_FALSE(a.isInTransition());
  EXPECT_TRUE(a.currentState().isName("B"));
  EXPECT_NEAR(leafX(), 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeStartsATransitionByName) {
  Animator& a = animate(R"({"states": [{"name": "A", "clip": )" + holdAt(0) + R"(}, {"name": "B", "clip": )" +
                        holdAt(2) + R"(}]})");
  step();
  // Unlike a transition taken through a condition, this one is under way as soon as the call
  // returns, with no frame needed to start it. The 15 frames that follow therefore reach the
  // middle of the fade, where the leaf is half way between 0 and 2.
  a.crossFade("B", 0.5f);
  EXPECT_TRUE(a.isInTransition());
  EXPECT_TRUE(a.nextState().isName("B"));
  step(15);
  EXPECT_NEAR(leafX(), 1.0f, 1e-4f);
}

// `name` serves as the object's name and as the failure message; `dt` is the length in seconds of
// each of the `frames` steps.
struct EventCase {
  const char* name;
  bool loop;
  int frames;
  float dt;
  int expected;
};

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameStepsOverTheClip) {
  // The clip lasts 0.1 s with its event at 0.05 s. Looping, 0.3 s covers 3 passes, two such frames
  // cover 6, and 60 frames of 1/60 s make 1 s, or 10 passes. Without looping the event fires once,
  // however long the clock runs on.
  const std::vector<EventCase> cases = {
      {"a frame longer than the clip", false, 1, 0.3f, 1},
      {"later frames of a finished clip", false, 5, 0.3f, 1},
      {"a looping clip, three passes in one frame", true, 1, 0.3f, 3},
      {"a looping clip over two long frames", true, 2, 0.3f, 6},
      {"a looping clip at 60 frames a second", true, 60, 1.0f / 60.0f, 10},
  };
  for (const auto& tc : cases) {
    // A new object for each case brings a probe with an empty record and an animator at time 0, so
    // counts do not carry over.
    SceneObject& o = make(tc.name);
    auto& probe = o.addComponent<AnimProbe>();
    auto& a = o.addComponent<Animator>();
    a.controller =
        AnimatorController::fromText(std::string(R"({"states": [{"name": "S", "clip": {"length": 0.1, "loop": )") +
                                         (tc.loop ? "true" : "false") + R"(, "events": [{"t": 0.05, "op": "Hit"}]}}]})",
                                     "events.controller.json");
    step(tc.frames, tc.dt);
    EXPECT_EQ(probe.count("Hit"), tc.expected) << tc.name;
    // The frame after the removal has zero length: the world gets to run once without moving any
    // clock.
    world().destroy(o);
    step(1, 0);
  }
}

TEST_F(AnimatorTest, EventsAtTheStartCarryTheirArgumentsAndNeedAReceiver) {
  Animator& a = animate(R"({"states": [{"name": "S", "clip": {"length": 1, "events": [
      {"t": 0, "op": "HitInt", "arg": 7}, {"t": 0.01, "op": "HitText", "arg": "hola"},
      {"t": 0.02, "op": "HitObject", "arg": {"path": "Hoja"}}, {"t": 0.03, "op": "NadieLoTiene"}]}}]})");
  (void)a;
  // Three frames cover 0.05 s, past the last event at 0.03 s. The event at exactly 0 must be among
  // those fired, so the first frame has to include its own starting instant.
  step(3);
  EXPECT_EQ(probe_->calls, (std::vector<std::string>{"HitInt 7", "HitText hola", "HitObject Hoja"}));
  // The probe has no operation called NadieLoTiene. The clip is still in its first pass, so that
  // event came up once and gives one warning, while the three before it were delivered.
  EXPECT_EQ(log::count(LogLevel::Warning), 1u);
  EXPECT_THAT(log::lines().back().text, ::testing::HasSubstr("NadieLoTiene"));
}

TEST_F(AnimatorTest, UnanimatedPropertiesReturnToTheirDefaults) {
  // Moved before the animator is added, so 0.5 is the default it has to return to. The value
  // differs from both ends of the curve, 0 and 2, so a pose left over from the clip cannot pass
  // for it.
  leaf_->transform().setLocalPosition({0.5f, 0, 0});
  SceneObject& light = make("Luz", door_);
  Animator& a = animate(R"({"states": [
      {"name": "Quieta"},
      {"name": "Abierta", "clip": {"length": 1, "curves": [
          {"path": "Hoja", "property": "position", "keys": [{"t": 0, "value": [0,0,0]}, {"t": 1, "value": [2,0,0]}]},
          {"path": "Luz", "property": "active", "keys": [{"t": 0, "value": false}, {"t": 0.5, "value": true}]}]}}]})");
  step();
  EXPECT_EQ(leafX(), 0.5f);
  a.play("Abierta");
  // 12 frames are 0.2 s, and 2 * 0.2 = 0.4. The light's curve does not blend: it holds false until
  // its key at 0.5 s, which the next 30 frames pass at 0.7 s.
  step(12);
  EXPECT_NEAR(leafX(), 0.4f, 1e-4f);
  EXPECT_FALSE(light.activeSelf());
  step(30);
  EXPECT_TRUE(light.activeSelf());
  step(30);
  EXPECT_EQ(leafX(), 2.0f);  // held at the end of a clip that does not loop
  // Quieta has no clip, so nothing drives the leaf or the light any more and both go back to what
  // they had before the animation.
  a.play("Quieta");
  step();
  EXPECT_EQ(leafX(), 0.5f);
  EXPECT_TRUE(light.activeSelf());
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStatePoseAndParameters) {
  leaf_->transform().setLocalPosition({0.5f, 0, 0});
  // The default state is the second one listed and the int's default is 3, not 0, so the checks
  // after the rebind tell the controller's own defaults from plain first or zero values.
  Animator& a = animate(R"({
    "parameters": [{"name": "Abierta", "type": "int", "default": 3}, {"name": "Ir", "type": "trigger"}],
    "defaultState": "Quieta",
    "states": [
      {"name": "Abierta", "clip": )" +
                        holdAt(2) + R"(},
      {"name": "Quieta", "transitions": [{"to": "Abierta", "conditions": [{"parameter": "Ir", "mode": "if"}]}]}]})");
  a.play("Abierta");
  a.setInteger("Abierta", 9);
  step(20);
  ASSERT_EQ(leafX(), 2.0f);

  // Left pending on purpose, with no step before the rebind. If it survived, Quieta -> Abierta
  // would be taken within the five frames below.
  a.setTrigger("Ir");
  a.rebind();
  EXPECT_EQ(leafX(), 0.5f);  // at once, not on the next frame
  EXPECT_TRUE(a.currentState().isName("Quieta"));
  EXPECT_EQ(a.currentState().normalizedTime, 0.0f);
  EXPECT_EQ(a.getInteger("Abierta"), 3);
  step(5);
  EXPECT_TRUE(a.currentState().isName("Quieta"));  // the trigger went with the rebind
  EXPECT_EQ(leafX(), 0.5f);

  // The usual pattern: rebind, then play a state from its start.
  a.rebind();
  a.play("Abierta", 0, 0.0f);
  step();
  EXPECT_EQ(leafX(), 2.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorAdvancesNothing) {
  Animator& a = animate(R"({
    "parameters": [{"name": "Ir", "type": "trigger"}],
    "states": [
      {"name": "Mover", "clip": {"length": 1, "events": [{"t": 0.5, "op": "Hit"}], "curves": [{"path": "Hoja", "property": "position",
          "keys": [{"t": 0, "value": [0,0,0]}, {"t": 1, "value": [1,0,0]}]}]},
       "transitions": [{"to": "Fin", "conditions": [{"parameter": "Ir", "mode": "if"}]}]},
      {"name": "Fin", "clip": )" +
                        holdAt(5) + R"(}]})");
  // 0.2 s into the clip, still ahead of the event at 0.5 s. Another 60 frames would pass that
  // event and the end of the clip, so a clock that kept running would show in the time, the leaf
  // and the probe alike.
  step(12);
  const float time = a.currentState().normalizedTime;
  const float x = leafX();
  a.setEnabled(false);
  a.setTrigger("Ir");
  step(60);
  EXPECT_EQ(a.currentState().normalizedTime, time);
  EXPECT_TRUE(a.currentState().isName("Mover"));
  EXPECT_EQ(leafX(), x);
  EXPECT_EQ(probe_->count("Hit"), 0);

  // An inactive object freezes its animator the same way.
  a.setEnabled(true);
  door_->setActive(false);
  step(60);
  EXPECT_TRUE(a.currentState().isName("Mover"));
  // The trigger was set while the animator was disabled and has waited since then, through the
  // inactive stretch too. The first frame that runs again takes Mover -> Fin.
  door_->setActive(true);
  step();
  EXPECT_TRUE(a.currentState().isName("Fin"));
  EXPECT_EQ(leafX(), 5.0f);
}

TEST_F(AnimatorTest, SpeedScalesTheStateClock) {
  Animator& a = animate(R"({"states": [{"name": "S", "speed": 2, "clip": )" + holdAt(0, 1, true) + R"(}]})");
  // The two speeds multiply: 2 * 0.5 = 1, so 30 frames advance the 1 s clip by 0.5. The state info
  // still reports the state's own 2, not the product.
  a.speed = 0.5f;
  step(30);
  EXPECT_NEAR(a.currentState().normalizedTime, 0.5f, 1e-5f);
  EXPECT_EQ(a.currentState().speed, 2.0f);
}

TEST_F(AnimatorTest, UnknownNamesAreWarnedAboutOnceAndChangeNothing) {
  Animator& a = animate(kTriggerDoor);
  // Three calls with the same unknown name give one warning. The type mismatch and the unknown
  // state add one each, which makes the 3 counted below. No frame is stepped, so the state and the
  // int can be read before the first update.
  for (int i = 0; i < 3; ++i) a.setFloat("NoExiste", 1.0f);
  a.setFloat("Abierta", 1.0f);  // an int parameter
  a.play("NoExiste");
  EXPECT_EQ(a.getInteger("Abierta"), 0);
  EXPECT_TRUE(a.currentState().isName("Cerrada"));
  EXPECT_EQ(log::count(LogLevel::Warning), 3u);
}

TEST_F(AnimatorTest, SceneFilesSetTheControllerAndBindTheAnimatorsOperations) {
  // Put in the cache under the path that the scene's "controller" field names, so the scene loads
  // without such a file on disk.
  Assets::put(typeid(AnimatorController), "animation/test_puerta.controller.json",
              AnimatorController::fromText(kTriggerDoor, "animation/test_puerta.controller.json"));
  auto roots = loadText(R"({"objects": [
    {"id": "puerta", "name": "Puerta2", "components": [
       {"type": "Animator", "fields": {"controller": "animation/test_puerta.controller.json"}}],
     "children": [{"name": "Hoja"}]},
    {"name": "Boton", "components": [{"type": "AnimProbe", "fields": {"onFire": [
       {"target": "#puerta", "component": "Animator", "op": "SetTrigger", "arg": "Abrir"}]}}]},
    {"name": "Reset", "components": [{"type": "AnimProbe", "fields": {"onFire": [
       {"target": "#puerta", "component": "Animator", "op": "Rebind"},
       {"target": "#puerta", "component": "Animator", "op": "Play", "arg": "Entreabierta"}]}}]}]})");
  ASSERT_EQ(roots.size(), 3u);
  Animator* a = roots[0]->getComponent<Animator>();
  ASSERT_NE(a, nullptr);
  // As in the trigger test, 1 keeps Abierta from leaving again; it also gives the later Rebind a
  // value to put back to 0.
  a->setInteger("Abierta", 1);
  roots[1]->getComponent<AnimProbe>()->onFire.invoke();
  step();
  EXPECT_TRUE(a->currentState().isName("Abierta"));
  // The bound calls run in the order listed and act without a step. Rebind has to come first,
  // since it returns to the default state and would undo the Play.
  roots[2]->getComponent<AnimProbe>()->onFire.invoke();
  EXPECT_TRUE(a->currentState().isName("Entreabierta"));
  EXPECT_EQ(a->getInteger("Abierta"), 0);
}

TEST_F(AnimatorTest, TheSameRunGivesTheSameStateHash) {
  // Each run builds its own door and leaf, so nothing carries over but the world. 17 frames play
  // the looping tangent curve, then 40 cover the 0.3 s blend and the rest of B's 0.4 s clip.
  auto run = [this] {
    SceneObject& o = make("Det");
    SceneObject& hoja = make("Hoja", &o);
    auto& a = o.addComponent<Animator>();
    a.controller = AnimatorController::fromText(R"({"parameters": [{"name": "Ir", "type": "trigger"}], "states": [
        {"name": "A", "clip": {"length": 0.7, "loop": true, "curves": [{"path": "Hoja", "property": "rotation",
           "interpolation": "tangent", "keys": [{"t": 0, "value": [0,0,0]}, {"t": 0.7, "value": [0,90,0]}]}]},
         "transitions": [{"to": "B", "duration": 0.3, "conditions": [{"parameter": "Ir", "mode": "if"}]}]},
        {"name": "B", "clip": {"length": 0.4, "curves": [{"path": "Hoja", "property": "position",
           "keys": [{"t": 0, "value": [0,0,0]}, {"t": 0.4, "value": [1,2,3]}]}]}}]})",
                                                "det.controller.json");
    step(17);
    a.setTrigger("Ir");
    step(40);
    // Copied out before the object is destroyed, as the leaf goes with its parent. The two results
    // are compared exactly, with no tolerance.
    const Vec3 p = hoja.transform().localPosition();
    const Quat q = hoja.transform().localRotation();
    world().destroy(o);
    step(1, 0);
    return std::make_pair(p, q);
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
