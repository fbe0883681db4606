/*
 * Runs a component's coroutine routines frame by frame and checks on which frame each one resumes,
 * ends or wakes a waiter. The routines write their progress, tagged with the frame number, into a
 * log held by their component; the tests start them, advance time with step() and compare the log,
 * the tick count and the handles. A frame lasts 1/60 s unless a test passes another length, so
 * waits turn into exact frame numbers. Compile-time checks cover which members can be registered
 * as operations, and delayed calls then reach those operations by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

struct Sequencer : Component {
  std::vector<std::string> log;
  // Assigned when startRoutine returns, and by then the first step has already run. A routine that
  // reads it must wait once before doing so, as StopsItself does.
  RoutineHandle self;
  int ticks = 0;
  bool flag = false;

  Routine Steps() {
    log.push_back("begin@" + std::to_string(Time::frameCount()));
    co_await Wait(0);
    log.push_back("after0@" + std::to_string(Time::frameCount()));
    co_await Wait(0.5f);
    log.push_back("after0.5@" + std::to_string(Time::frameCount()));
  }
  Routine StopsItself() {
    co_await NextFrame();
    log.push_back("a");
    stopRoutine(self);
    log.push_back("b");  // runs on to the next wait, then ends
    co_await NextFrame();
    log.push_back("never");
  }
  Routine Ticker() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
  Routine WaitFlag() {
    co_await Until([this] { return flag; });
    log.push_back("flag@" + std::to_string(Time::frameCount()));
  }
  Routine Outer() {
    // Steps runs as a routine of its own, with Outer suspended on its handle; the line below runs
    // once Steps has ended.
    co_await startRoutine(Steps());
    log.push_back("outer done@" + std::to_string(Time::frameCount()));
  }
  Routine RealWait(float seconds = 0.1f) {
    co_await WaitRealtime(seconds);
    log.push_back("real@" + std::to_string(Time::frameCount()));
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  Routine OneFrame() { co_await NextFrame(); }
  // Waits for `other`, then starts `extra` more routines from inside the wake-up.
  Routine AwaitThenSpawn(RoutineHandle other, int extra) {
    // `other` is a by-value parameter, so the coroutine frame keeps its own handle for as long as
    // the wait lasts.
    co_await other;
    ++wakes;
    log.push_back("woke@" + std::to_string(Time::frameCount()));
    for (int i = 0; i < extra; ++i) startRoutine(Ticker());
  }
  static inline int wakes = 0;  // outlives the component, for waiters on destroyed objects
  void Ping() { log.push_back("ping@" + std::to_string(Time::frameCount())); }
  // What a scene starts by name: a plain operation around the routine.
  void StartSteps() { startRoutine(Steps()); }
};
static const ComponentClass<Sequencer> registration("Sequencer", [](auto& c) {
  c.operation("Ping", &Sequencer::Ping);
  c.operation("StartSteps", &Sequencer::StartSteps);
});

// A member that returns a Routine is refused as an operation: called by name it would only build the
// routine, suspended, and drop it.
template <class B>
concept RegistersAsOperation = requires(B& b) {
  b.operation("Steps", &Sequencer::Steps);
};
static_assert(!RegistersAsOperation<ClassBuilder<Sequencer>>);
// A routine with a parameter is refused as well. A pointer to member carries no default arguments,
// so `seconds` stays part of its type.
template <class B>
concept RegistersWithArgument = requires(B& b) {
  b.operation("RealWait", &Sequencer::RealWait);
};
static_assert(!RegistersWithArgument<ClassBuilder<Sequencer>>);
// The positive counterpart: without it, the two refusals above would also pass if no call to
// operation() compiled at all.
template <class B>
concept RegistersPlain = requires(B& b) {
  b.operation("StartSteps", &Sequencer::StartSteps);
};
static_assert(RegistersPlain<ClassBuilder<Sequencer>>);

class Routines : public EngineTest {
 protected:
  Sequencer& seq() {
    if (!seq_) seq_ = &make("S").addComponent<Sequencer>();
    return *seq_;
  }
  Sequencer* seq_ = nullptr;
};

TEST_F(Routines, FirstStepRunsAtOnceAndWaitZeroLastsOneFrame) {
  step();  // frame 1
  seq().startRoutine(seq().Steps());
  EXPECT_THAT(seq().log, ElementsAre("begin@1"));
  step();  // frame 2
  EXPECT_THAT(seq().log, ElementsAre("begin@1", "after0@2"));
  step(29);  // 29 frames of 1/60 s is less than 0.5 s
  EXPECT_EQ(seq().log.size(), 2u);
  step();  // frame 32: 30 frames after the wait began
  EXPECT_THAT(seq().log, ElementsAre("begin@1", "after0@2", "after0.5@32"));
}

TEST_F(Routines, StopFromInsideEndsAtTheNextWait) {
  seq().self = seq().startRoutine(seq().StopsItself());
  // Frame 1 writes both "a" and "b", then the routine reaches its next wait and ends there. The
  // two further frames would be enough to expose a "never".
  step(3);
  EXPECT_THAT(seq().log, ElementsAre("a", "b"));
  EXPECT_FALSE(seq().self.running());
}

TEST_F(Routines, DeactivationStopsRoutinesButDisablingDoesNot) {
  auto h = seq().startRoutine(seq().Ticker());
  step(2);
  seq().setEnabled(false);
  step(2);
  // One tick at the start, two in the enabled frames and two in the disabled ones: 1 + 2 + 2 = 5.
  EXPECT_EQ(seq().ticks, 5);
  EXPECT_TRUE(h.running());
  seq().object().setActive(false);
  EXPECT_FALSE(h.running());
  step(2);
  EXPECT_EQ(seq().ticks, 5);
}

TEST_F(Routines, RoutinesDoNotStartOnInactiveObjects) {
  seq().object().setActive(false);
  // The handle comes back empty and the count stays at zero, so not even the first step ran.
  EXPECT_FALSE(seq().startRoutine(seq().Ticker()));
  EXPECT_EQ(seq().ticks, 0);
}

TEST_F(Routines, DestructionStopsRoutines) {
  auto h = seq().startRoutine(seq().Ticker());
  world().destroy(seq().object());
  // The destruction is carried out during this step. From here on the component must not be
  // touched, so only the handle is read.
  step();
  EXPECT_FALSE(h.running());
}

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
  step();
  seq().startRoutine(seq().Steps());
  seq().startRoutine(seq().RealWait());
  Time::setTimeScale(0);
  // The zero wait still ends on frame 2, but the 0.5 s wait after it makes no progress. The real
  // wait of 0.1 s is 6 frames, so it ends on frame 7. Once the scale is back at 1, the frozen wait
  // needs its full 30 frames: 61 + 30 = 91.
  step(60);
  EXPECT_THAT(seq().log, ElementsAre("begin@1", "after0@2", "real@7"));
  Time::setTimeScale(1);
  step(30);
  EXPECT_EQ(seq().log.back(), "after0.5@91");
}

TEST_F(Routines, RealWaitsCountLongFramesInFull) {
  seq().startRoutine(seq().RealWait(1.0f));
  step(1, 2.0);  // game time takes a third of a second of it
  EXPECT_THAT(seq().log, ElementsAre("real@1"));
}

TEST_F(Routines, ConditionIsCheckedOncePerFrame) {
  seq().startRoutine(seq().WaitFlag());
  step(3);
  seq().flag = true;
  // Setting the flag wakes nothing by itself; the condition is polled again in the next frame,
  // which is frame 4.
  EXPECT_TRUE(seq().log.empty());
  step();
  EXPECT_THAT(seq().log, ElementsAre("flag@4"));
}

TEST_F(Routines, WaitingForAnotherRoutine) {
  step();
  seq().startRoutine(seq().Outer());
  step(31);
  EXPECT_THAT(seq().log, ElementsAre("begin@1", "after0@2", "after0.5@32", "outer done@32"));
}

TEST_F(Routines, AWaiterWokenByAnEndMayStartMoreRoutines) {
  // The waiter wakes while the ended routine's waiters are being looked for, with other routines
  // behind it, and starts more than the list has room for.
  auto inner = seq().startRoutine(seq().OneFrame());
  seq().startRoutine(seq().AwaitThenSpawn(inner, 64));
  seq().startRoutine(seq().Ticker());
  step();
  EXPECT_THAT(seq().log, ElementsAre("woke@1"));
  EXPECT_EQ(seq().ticks, 2 + 64);  // the first ticker twice, each new one at its start
  step();
  EXPECT_EQ(seq().ticks, 2 + 64 + 65) << "the routines started on waking run on";
}

TEST_F(Routines, WaitersOnTheSameObjectDoNotRunOnAfterItStops) {
  // The awaited routine is older than its waiter, so it is stopped first when the object goes.
  struct Case {
    const char* how;
    void (*stop)(Sequencer&);
  };
  const Case cases[] = {
      {"deactivated", [](Sequencer& s) { s.object().setActive(false); }},
      {"destroyed", [](Sequencer& s) { s.world().destroy(s.object()); }},
      {"stopAllRoutines", [](Sequencer& s) { s.stopAllRoutines(); }},
  };
  for (const Case& c : cases) {
    Sequencer& s = make(c.how).addComponent<Sequencer>();
    auto ticker = s.startRoutine(s.Ticker());
    auto waiter = s.startRoutine(s.AwaitThenSpawn(ticker, 1));
    step();
    // The counter is static and shared by the cases, so each one starts it from zero. It is read
    // instead of the log because the destroyed case leaves no component to ask.
    Sequencer::wakes = 0;
    c.stop(s);
    step();
    EXPECT_FALSE(waiter.running()) << c.how;
    EXPECT_EQ(Sequencer::wakes, 0) << c.how << ": the waiter ran on after its object stopped it";
  }
}

TEST_F(Routines, StoppingAnAwaitedRoutineByHandleWakesItsWaiter) {
  auto ticker = seq().startRoutine(seq().Ticker());
  auto waiter = seq().startRoutine(seq().AwaitThenSpawn(ticker, 0));
  step();
  seq().stopRoutine(ticker);
  // No step lies between the stop and this check: the waiter runs inside stopRoutine itself.
  EXPECT_THAT(seq().log, ElementsAre("woke@1"));
  EXPECT_FALSE(waiter.running());
}

TEST_F(Routines, ErrorsInsideRoutinesReachTheFrameLoop) {
  seq().startRoutine(seq().Throws());
  EXPECT_THROW(step(), std::runtime_error);
}

TEST_F(Routines, TimeScaleZeroRunsNoPhysicsSteps) {
  struct Counter : Component {
    int steps = 0;
    void fixedUpdate() override { ++steps; }
  };
  auto& c = make("C").addComponent<Counter>();
  Time::setTimeScale(0);
  step(10);
  EXPECT_EQ(c.steps, 0);
  Time::setTimeScale(1);
  step(30);  // half a second: 25 steps of 0.02 s
  EXPECT_EQ(c.steps, 25);
}

TEST_F(Routines, DelayedCallsRunByNameRepeatAndSurviveStoppingRoutines) {
  step();
  seq().invoke("Ping", 0.1f);
  seq().invokeRepeating("Ping", 0.5f, 0.5f);
  seq().stopAllRoutines();
  EXPECT_TRUE(seq().isInvoking("Ping"));
  step(6);  // frame 7: 0.1 s after frame 1
  ASSERT_EQ(seq().log.size(), 1u);
  EXPECT_EQ(seq().log[0], "ping@7");
  // Goes on to frame 67. The repeating call first fires 0.5 s after frame 1, on frame 31, then on
  // 61; the next would be 91.
  step(60);
  EXPECT_THAT(seq().log, ElementsAre("ping@7", "ping@31", "ping@61"));
  seq().cancelInvoke("Ping");
  EXPECT_FALSE(seq().isInvoking());
  // Frames 68 to 127 would have held the calls of 91 and 121 if the cancel had not worked.
  step(60);
  EXPECT_EQ(seq().log.size(), 3u);
}

TEST_F(Routines, ARoutineStartedByNameThroughItsOperationRuns) {
  step();
  seq().invoke("StartSteps", 0);
  // The call made on frame 1 with no delay runs on frame 2. The zero wait then ends on 3 and the
  // half second on 3 + 30 = 33.
  step(40);
  EXPECT_THAT(seq().log, ElementsAre("begin@2", "after0@3", "after0.5@33"));
}

TEST_F(Routines, DelayedCallOfAnUnknownOperationIsReported) {
  seq().invoke("Nothing", 1);
  // Nothing is queued and the error is already logged before any frame runs: the name is looked up
  // when invoke is called, not when the delay is over.
  EXPECT_FALSE(seq().isInvoking());
  EXPECT_EQ(engine::log::count(LogLevel::Error), 1u);
}

}  // namespace
