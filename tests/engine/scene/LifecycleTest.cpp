/*
 * Checks when and in what order components get their lifecycle calls, from scene loading through
 * frames to destruction. Recorder components add entries such as "a.awake" to one static list, and
 * take() hands that list over and empties it, so an expectation covers just what happened since
 * the last take(). Tests about a later frame first call step() and take() to drop the creation and
 * start calls. ElementsAre compares the whole list, so a call that should not come fails a test as
 * surely as a missing one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineFixture.h"

using engine::SceneObject;
using ::testing::ElementsAre;

namespace {
// Registers the type by name before any test runs, so that scene text can create it and set its
// label. Components added from code, such as Spawner, do without this.
static const engine::ComponentClass<Recorder> registration("Recorder",
                                                           [](auto& c) { c.field("label", &Recorder::label); });

class Lifecycle : public EngineTest {
 protected:
  Lifecycle() {
    // The recorder's state is static and outlives a test. Fixed updates stay off the list unless a
    // test asks for them, since their number depends on the frame time.
    Recorder::calls().clear();
    Recorder::recordFixed() = false;
  }
  Recorder& rec(SceneObject& o, const std::string& label) {
    // Has to be set first: on an active object addComponent() already runs awake and onEnable,
    // which record the label.
    Recorder::nextLabel() = label;
    return o.addComponent<Recorder>();
  }
  std::vector<std::string> take() {
    auto c = Recorder::calls();
    Recorder::calls().clear();
    return c;
  }
};

TEST_F(Lifecycle, SceneFileWakesEveryObjectAfterAllFieldsAreSet) {
  loadText(R"({"objects": [
    {"name": "A", "components": [{"type": "Recorder", "fields": {"label": "a"}}],
     "children": [{"name": "A1", "components": [{"type": "Recorder", "fields": {"label": "a1"}}]}]},
    {"name": "B", "components": [{"type": "Recorder", "enabled": false, "fields": {"label": "b"}}]},
    {"name": "C", "active": false, "components": [{"type": "Recorder", "fields": {"label": "c"}}]}
  ]})");
  // The disabled component wakes but is not enabled; the inactive object does not wake at all.
  EXPECT_THAT(take(), ElementsAre("a.awake", "a.onEnable", "a1.awake", "a1.onEnable", "b.awake"));
  // Matches the fixed step to the frame, so that one physics step falls into it.
  engine::Time::setFixedDeltaTime(1.0f / 60.0f);
  Recorder::recordFixed() = true;
  step();
  // Each phase goes through all components before the next begins. Neither the disabled b nor the
  // inactive c appears.
  EXPECT_THAT(take(), ElementsAre("a.start", "a1.start", "a.fixedUpdate", "a1.fixedUpdate", "a.update", "a1.update",
                                  "a.lateUpdate", "a1.lateUpdate"));
}

TEST_F(Lifecycle, StartComesBeforeTheFirstPhysicsStep) {
  engine::Time::setFixedDeltaTime(0.02f);
  Recorder::recordFixed() = true;
  auto& o = make("O");
  rec(o, "r");
  take();
  // 0.05 s holds two whole steps of 0.02 s, with 0.01 s left over; start comes once, ahead of
  // both.
  step(1, 0.05);  // two physics steps this frame
  EXPECT_THAT(take(), ElementsAre("r.start", "r.fixedUpdate", "r.fixedUpdate", "r.update", "r.lateUpdate"));
}

struct Spawner : engine::Component {
  bool spawned = false;
  void update() override {
    if (spawned) return;
    // Set so that later frames create no further objects.
    spawned = true;
    auto& child = world().createObject("Spawned");
    Recorder::nextLabel() = "spawned";
    child.addComponent<Recorder>();
    // Recorded after the child is made, so the child's awake and onEnable standing before this
    // entry shows that they ran inside addComponent().
    Recorder::calls().push_back("spawner.update");
  }
};

TEST_F(Lifecycle, ObjectCreatedMidFrameStartsNextFrame) {
  make("S").addComponent<Spawner>();
  step();
  // Created during update: woken at once, started and updated from the next frame on.
  EXPECT_THAT(take(), ElementsAre("spawned.awake", "spawned.onEnable", "spawner.update"));
  step();
  EXPECT_THAT(take(), ElementsAre("spawned.start", "spawned.update", "spawned.lateUpdate"));
}

struct Deactivator : engine::Component {
  engine::Ref<SceneObject> target;
  // Runs in the middle of the update phase, with the target's own update still to come.
  void update() override { target->setActive(false); }
};

TEST_F(Lifecycle, ParentDeactivatedMidFrameSkipsItsChildrenForTheRestOfTheFrame) {
  auto& parent = make("P");
  auto& child = make("C", &parent);
  rec(parent, "p");
  rec(child, "c");
  step();
  // The killer runs first in scene order and switches P off before P's own update.
  auto& killer = make("K");
  killer.transform().setAsFirstSibling();
  killer.addComponent<Deactivator>().target = &parent;
  take();
  step();
  // No update or lateUpdate from either: the rest of the frame passes over both. The parent is
  // told before its child.
  EXPECT_THAT(take(), ElementsAre("p.onDisable", "c.onDisable"));
  parent.setActive(true);
  // The calls come from setActive() itself, without a step(), and neither awake nor start is
  // repeated.
  EXPECT_THAT(take(), ElementsAre("p.onEnable", "c.onEnable"));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
  auto& o = make("O");
  auto& r = rec(o, "r");
  step();
  take();
  engine::Ref<Recorder> handle(r);
  engine::Ref<SceneObject> objectHandle(o);
  world().destroy(o);
  EXPECT_TRUE(handle);  // still answers until the end of the frame
  step();
  // No update in between: an object waiting to be destroyed gets no more frame calls, though its
  // handle still answers.
  EXPECT_THAT(take(), ElementsAre("r.onDisable", "r.onDestroy"));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(objectHandle);
  EXPECT_EQ(world().find("O"), nullptr);
}

TEST_F(Lifecycle, DestructionFollowsTheHierarchyAtTheEndOfTheFrame) {
  // A child moved out of a doomed parent in the same frame stays; one moved under it goes with it.
  auto& doomed = make("Doomed");
  auto& leaving = make("Leaving", &doomed);
  auto& joining = make("Joining");
  auto& keeper = make("Keeper");
  rec(leaving, "leaving");
  rec(joining, "joining");
  step();
  take();
  engine::Ref<SceneObject> leavingRef(leaving), joiningRef(joining), doomedRef(doomed);
  world().destroy(doomed);
  leaving.transform().setParent(&keeper.transform());
  joining.transform().setParent(&doomed.transform());
  // The pending state follows the present parent, not the one at the time of destroy().
  EXPECT_FALSE(leaving.destroyPending());
  EXPECT_TRUE(joining.destroyPending());
  step();
  EXPECT_FALSE(doomedRef);
  EXPECT_FALSE(joiningRef);
  ASSERT_TRUE(leavingRef);
  EXPECT_EQ(world().find("Keeper/Leaving"), &leaving);
  // Leaving has its normal frame under Keeper, while Joining gets no frame calls once it hangs
  // under the doomed object.
  EXPECT_THAT(take(), ElementsAre("leaving.update", "leaving.lateUpdate", "joining.onDisable", "joining.onDestroy"));
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
  auto& o = make("O");
  engine::Ref<SceneObject> h(o);
  world().destroy(o, 0.5f);
  // At sixty frames a second 29 frames make 0.483 s and 31 make 0.517 s, on either side of the 0.5
  // s delay. The exact frame is left open, as summed times round.
  step(29);
  EXPECT_TRUE(h);
  step(2);
  EXPECT_FALSE(h);
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameCallsAndStartsWhenEnabled) {
  auto& o = make("O");
  o.setActive(false);
  auto& r = rec(o, "r");
  r.setEnabled(false);
  EXPECT_TRUE(take().empty()) << "nothing wakes on an inactive object";
  o.setActive(true);
  step();
  // Activating the object wakes the component, but being disabled it gets neither onEnable nor
  // start.
  EXPECT_THAT(take(), ElementsAre("r.awake"));
  r.setEnabled(true);
  step();
  // The late start falls into the first frame after enabling, ahead of that frame's update.
  EXPECT_THAT(take(), ElementsAre("r.onEnable", "r.start", "r.update", "r.lateUpdate"));
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
  auto& o = make("O");
  auto& r = rec(o, "r");
  world().destroy(r);
  step();
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, SceneOrderIsDepthFirst) {
  auto& a = make("A");
  auto& b = make("B");
  auto& a1 = make("A1", &a);
  // Added in another order than the hierarchy's, so the result cannot come from the order of
  // creation.
  rec(b, "b");
  rec(a1, "a1");
  rec(a, "a");
  step();
  take();
  step();
  EXPECT_THAT(take(),
              ElementsAre("a.update", "a1.update", "b.update", "a.lateUpdate", "a1.lateUpdate", "b.lateUpdate"));
}

}  // namespace

namespace {
struct Seeker : engine::Component {
  // -1 until awake has run, then 1 if "Later" was found and 0 if not.
  static int found;
  void awake() override { found = world().find("Later") != nullptr ? 1 : 0; }
};
int Seeker::found = -1;
static const engine::ComponentClass<Seeker> seekerClass("Seeker");

TEST_F(Lifecycle, CreationCallsOfASceneFileSeeEveryObjectOfTheFile) {
  // "Later" stands after the seeker in the text, so awake finds it only if the calls wait until
  // all objects of the file exist.
  loadText(R"({"objects": [{"name": "First", "components": [{"type": "Seeker"}]}, {"name": "Later"}]})");
  EXPECT_EQ(Seeker::found, 1);
}
}  // namespace
