/*
 * Steps small scenes and checks which trigger and collision callbacks come out, how often and in
 * what order. Scenes are built with the fixture's helpers, objects are moved or switched off
 * between steps, and the strings logged by PhysicsRecorder are compared with what the change
 * should have caused. Event counts depend on the number of steps, so adding or removing a step
 * changes what a test expects. Tests that loop over several cases destroy their objects and step
 * once more at the end of each pass, because destroyed objects leave at the end of the frame and
 * would otherwise still be there in the next case.
 */
#include <map>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// A trigger volume at the origin and a kinematic ball that can be moved through it.
struct TriggerScene {
  SceneObject* zone;
  SceneObject* ball;
  PhysicsRecorder* zoneLog;
  PhysicsRecorder* ballLog;
};

TriggerScene triggerScene(PhysicsTest& t) {
  // The zone spans -1 to 1 on each axis and the ball 4.5 to 5.5 on x, so the two start well apart
  // and no event is due until a test moves the ball.
  TriggerScene s;
  s.zone = &t.box("Zone", {0, 0, 0}, {2, 2, 2});
  s.zone->getComponent<BoxCollider>()->isTrigger = true;
  s.zoneLog = &s.zone->addComponent<PhysicsRecorder>();
  s.ball = &t.make("Ball");
  s.ball->transform().setPosition({5, 0, 0});
  s.ball->addComponent<SphereCollider>().radius = 0.5f;
  // A trigger pair needs a body on one side. Kinematic keeps gravity from moving the ball, so it
  // is only where the test puts it.
  t.body(*s.ball).isKinematic = true;
  s.ballLog = &s.ball->addComponent<PhysicsRecorder>();
  return s;
}

}  // namespace

TEST_F(PhysicsTest, TriggerEnterStayAndExitComeFromTheDiff) {
  auto s = triggerScene(*this);
  physicsSteps(2);
  EXPECT_TRUE(s.zoneLog->events.empty());
  // At x = 0.5 the ball covers 0 to 1, inside the zone. Of the three steps that follow, the first
  // gives the enter and the other two give one stay each; enter and stay do not share a step.
  s.ball->transform().setPosition({0.5f, 0, 0});
  physicsSteps(3);
  EXPECT_EQ(s.zoneLog->events,
            (std::vector<std::string>{"triggerEnter:Ball", "triggerStay:Ball", "triggerStay:Ball"}));
  EXPECT_EQ(s.ballLog->count("triggerEnter:Zone"), 1);
  s.ball->transform().setPosition({5, 0, 0});
  // The exit belongs to the first of these steps. The second shows that it is not repeated and
  // that no stay follows it.
  physicsSteps(2);
  EXPECT_EQ(s.zoneLog->count("triggerExit:Ball"), 1);
  EXPECT_EQ(s.zoneLog->events.back(), "triggerExit:Ball");
  EXPECT_EQ(s.ballLog->count("triggerExit:Zone"), 1);
}

TEST_F(PhysicsTest, DisablingDeactivatingOrDestroyingEndsTriggerPairsWithAnExit) {
  enum class How { DisableCollider, DeactivateObject, DestroyObject };
  for (How how : {How::DisableCollider, How::DeactivateObject, How::DestroyObject}) {
    auto s = triggerScene(*this);
    s.ball->transform().setPosition({0, 0, 0});
    physicsSteps(2);
    ASSERT_EQ(s.zoneLog->count("triggerEnter:Ball"), 1);
    // No step runs between switching the collider or the object off and the count below, so the
    // exit has to be delivered during the call itself.
    if (how == How::DisableCollider) s.ball->getComponent<SphereCollider>()->setEnabled(false);
    if (how == How::DeactivateObject) s.ball->setActive(false);
    if (how == How::DestroyObject) {
      world().destroy(*s.ball);  // goes at the end of the frame, and its pairs with it
      EXPECT_EQ(s.zoneLog->count("triggerExit:Ball"), 0);
      step();
    }
    EXPECT_EQ(s.zoneLog->count("triggerExit:Ball"), 1) << static_cast<int>(how);
    // Extra steps would bring out a second exit, or a new enter from a pair that was not fully
    // forgotten.
    physicsSteps(3);
    EXPECT_EQ(s.zoneLog->count("triggerExit:Ball"), 1) << static_cast<int>(how);
    EXPECT_EQ(s.zoneLog->count("triggerEnter:Ball"), 1) << static_cast<int>(how);
    world().destroy(*s.zone);
    // In the destroy case the ball went with the step above, so its pointer must not be used
    // again.
    if (how != How::DestroyObject) world().destroy(*s.ball);
    step();
  }
}

namespace {

// Changes the scene from a trigger callback the way game scripts do: once, at its first enter, or
// at every enter for ReparentOther.
class Meddler : public PhysicsRecorder {
 public:
  enum class Act { DeactivateOther, DisableOwnCollider, AddCollider, DisableOtherBody, ReparentOther };
  Act act = Act::DeactivateOther;
  bool done = false;
  void onTriggerEnter(Collider& other) override {
    // Log the enter before changing anything. An exit raised by the change itself then lands after
    // its enter; the other way round, expectWellFormed would see an exit while outside.
    PhysicsRecorder::onTriggerEnter(other);
    if (act == Act::ReparentOther) {
      // Every time: a part leaves its body, a free body goes under the cart's.
      Transform& t = other.object().transform();
      SceneObject* cart = world().find("Cart");
      // Wheel and Bell start below the cart and are detached, while Crate has no parent and is put
      // under it. The cart itself is left out because it cannot be its own parent, and find() may
      // give null.
      if (t.parent()) {
        t.setParent(nullptr);
      } else if (cart && &other.object() != cart) {
        t.setParent(&cart->transform());
      }
      return;
    }
    if (done) return;
    // Set before the change is made, so an enter arriving while the change is still running does
    // not set off another one.
    done = true;
    switch (act) {
      case Act::DeactivateOther: other.object().setActive(false); break;
      case Act::DisableOwnCollider: object().getComponent<Collider>()->setEnabled(false); break;
      case Act::AddCollider: {
        // On a child of its own, so that this object keeps hearing one collider only.
        world().createObject("Extra", &object()).addComponent<BoxCollider>().size = {5, 5, 5};
        break;
      }
      case Act::DisableOtherBody:
        // The other collider may have no body, and then there is nothing to disable.
        if (RigidBody* rb = other.attachedRigidbody()) rb->setEnabled(false);
        break;
      case Act::ReparentOther: break;
    }
  }
};

// Every other collider's events read Enter, Stay..., Exit, Enter...: nothing out of turn.
void expectWellFormed(const std::vector<std::string>& events, const std::string& label) {
  // Looking up a name for the first time inserts false, so every collider starts as outside. State
  // is kept by name, which means the colliders one listener hears need different names.
  std::map<std::string, bool> inside;
  for (const std::string& e : events) {
    // Splits at the first colon: "triggerEnter:Ball" becomes kind "triggerEnter" and other "Ball".
    const auto colon = e.find(':');
    const std::string kind = e.substr(0, colon), other = e.substr(colon + 1);
    const bool enter = kind == "triggerEnter", exit = kind == "triggerExit";
    if (enter) {
      EXPECT_FALSE(inside[other]) << label << ": a second enter from " << other;
    } else {
      EXPECT_TRUE(inside[other]) << label << ": " << e << " while outside";
    }
    // An enter sets the state, an exit clears it and a stay leaves it as it was. Enter, Stay, Exit
    // therefore gives true, true, false, and a Stay after that fails the check above.
    inside[other] = enter || (!exit && inside[other]);
  }
}

}  // namespace

TEST_F(PhysicsTest, ChangesMadeFromATriggerCallbackKeepTheEventsInTurn) {
  using Act = Meddler::Act;
  for (Act act : {Act::DeactivateOther, Act::DisableOwnCollider, Act::AddCollider, Act::DisableOtherBody,
                  Act::ReparentOther}) {
    const std::string label = std::to_string(static_cast<int>(act));
    // The zone reaches from -2 to 2, so the cart, its two parts and the crate all overlap it from
    // the first step and their enters compete with the changes the callback makes.
    auto& zone = box("Zone", {0, 0, 0}, {4, 4, 4});
    zone.getComponent<BoxCollider>()->isTrigger = true;
    auto& meddler = zone.addComponent<Meddler>();
    meddler.act = act;
    // A kinematic cart with a solid part and a trigger below it, and a free crate, all inside.
    auto& cart = box("Cart", {0, 0, 0}, {1, 1, 1});
    body(cart).isKinematic = true;
    box("Wheel", {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0.5f}, &cart);
    auto& bell = box("Bell", {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, &cart);
    bell.getComponent<BoxCollider>()->isTrigger = true;
    auto& crate = box("Crate", {0, 1, 1}, {0.5f, 0.5f, 0.5f});
    body(crate).useGravity = false;
    auto& bellLog = bell.addComponent<PhysicsRecorder>();  // hears the bell's own pairs only
    physicsSteps(5);
    // Exactly one enter is expected for every act, including ReparentOther: changing the parent
    // during the callback must not make the same collider enter again.
    EXPECT_EQ(meddler.count("triggerEnter:Crate"), 1) << label;
    EXPECT_EQ(meddler.count("triggerEnter:Wheel"), 1) << label;
    expectWellFormed(meddler.events, label);
    expectWellFormed(bellLog.events, label + " (bell)");
    // The zone outlives its visitors here, so its recorder is still present to hear the exits that
    // their destruction causes.
    world().destroy(cart);
    world().destroy(crate);
    step();
    expectWellFormed(meddler.events, label + " after destruction");
    // Each enter must have been paid back by an exit. A collider that never entered passes too, as
    // 0 equals 0.
    for (const std::string other : {"Cart", "Wheel", "Bell", "Crate"})
      EXPECT_EQ(meddler.count("triggerEnter:" + other), meddler.count("triggerExit:" + other)) << label << " " << other;
    world().destroy(zone);
    step();
  }
}

TEST_F(PhysicsTest, TriggersNeedABodyOrAControllerOnOneSide) {
  auto& zone = box("Zone", {0, 0, 0}, {2, 2, 2});
  zone.getComponent<BoxCollider>()->isTrigger = true;
  auto& log = zone.addComponent<PhysicsRecorder>();
  // Covers x from 0 to 1 and so overlaps the zone, but neither object has a body.
  box("StaticCrate", {0.5f, 0, 0}, {1, 1, 1});
  auto& player = make("Player");
  player.transform().setPosition({-0.5f, 0, 0});
  // The player gets no RigidBody; the controller alone is enough to make the pair report.
  player.addComponent<CharacterController>();
  physicsSteps(2);
  EXPECT_EQ(log.count("triggerEnter:StaticCrate"), 0);
  EXPECT_EQ(log.count("triggerEnter:Player"), 1);
}

TEST_F(PhysicsTest, FirstContactOfADroppedBodyReportsTheFloor) {
  auto& ground = floor(0);
  ground.setTag("Suelo");
  auto& crate = box("Crate", {0, 2, 0}, {1, 1, 1});
  body(crate);
  auto& log = crate.addComponent<PhysicsRecorder>();
  auto& floorLog = ground.addComponent<PhysicsRecorder>();
  // The crate's underside starts at 1.5. With gravity at 9.8 the fall takes about 28 steps, which
  // leaves some 50 of the 80 for the stays counted below.
  physicsSteps(80);
  ASSERT_FALSE(log.collisions.empty());
  EXPECT_EQ(log.events.front(), "collisionEnter:Floor");
  const Collision& first = log.collisions.front();
  EXPECT_EQ(first.tag(), "Suelo");
  EXPECT_EQ(&first.gameObject(), &ground);
  // The floor has a collider but no body.
  EXPECT_EQ(first.rigidbody, nullptr);
  ASSERT_FALSE(first.contacts.empty());
  for (const auto& c : first.contacts) {
    EXPECT_NEAR(c.point.y, 0, 0.05f);
    EXPECT_GT(c.normal.y, 0.9f);  // from the floor toward the crate
  }
  // The velocity is the other object's minus the listener's own: 0 - (-v) = +v for a crate falling
  // at speed v.
  EXPECT_GT(first.relativeVelocity.y, 3);  // the floor rises toward the falling crate
  EXPECT_EQ(log.count("collisionEnter:Floor"), 1);
  EXPECT_GT(log.count("collisionStay:Floor"), 10);
  ASSERT_FALSE(floorLog.collisions.empty());
  EXPECT_EQ(floorLog.collisions.front().collider, crate.getComponent<Collider>());
  // The floor hears the same contact from its own side, so the normal is turned round and points
  // down.
  EXPECT_LT(floorLog.collisions.front().contacts.front().normal.y, -0.9f);
}

TEST_F(PhysicsTest, ContactsReachTheBodyObjectOfAChildCollider) {
  floor(0);
  auto& root = make("Root");
  root.transform().setPosition({0, 1, 0});
  body(root);
  auto& rootLog = root.addComponent<PhysicsRecorder>();
  // The collider sits on the child and the body on the root. One landing must reach both
  // recorders, once each.
  auto& part = box("Part", {0, 1, 0}, {1, 1, 1}, &root);
  auto& partLog = part.addComponent<PhysicsRecorder>();
  physicsSteps(60);
  EXPECT_EQ(rootLog.count("collisionEnter:Floor"), 1);
  EXPECT_EQ(partLog.count("collisionEnter:Floor"), 1);
}

TEST_F(PhysicsTest, IgnoredLayerPairsNeitherCollideNorReport) {
  auto& ground = floor(0);
  ground.setLayer(3);
  auto& crate = box("Crate", {0, 1, 0}, {1, 1, 1});
  crate.setLayer(9);
  body(crate);
  auto& log = crate.addComponent<PhysicsRecorder>();
  Physics::ignoreLayerCollision(3, 9);
  // Asked in the opposite order to the call above, since the setting belongs to the pair and not
  // to a direction.
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 3));
  physicsSteps(60);
  EXPECT_LT(crate.transform().position().y, -2);
  EXPECT_TRUE(log.events.empty());
}

TEST_F(PhysicsTest, SwitchingToTriggerLetsABodyFallThrough) {
  auto& trap = floor(0);
  auto& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  body(crate);
  auto& log = crate.addComponent<PhysicsRecorder>();
  physicsSteps(20);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  // The two colliders keep overlapping, yet the pair changes kind: the collision must end with its
  // own exit and a trigger pair must begin with its own enter.
  trap.getComponent<BoxCollider>()->isTrigger = true;
  physicsSteps(40);
  EXPECT_LT(crate.transform().position().y, -1);
  EXPECT_EQ(log.count("collisionExit:Floor"), 1);
  EXPECT_EQ(log.count("triggerEnter:Floor"), 1);
}

TEST_F(PhysicsTest, AListenerAddedToATouchingPairHearsStayThenExitButNoEnter) {
  enum class Pair { CrateOnFloor, BallInZone };
  for (Pair which : {Pair::CrateOnFloor, Pair::BallInZone}) {
    SCOPED_TRACE(which == Pair::CrateOnFloor ? "crate on the floor" : "ball in a trigger zone");
    SceneObject* listened = nullptr;
    SceneObject* moved = nullptr;
    std::string prefix;
    if (which == Pair::CrateOnFloor) {
      floor(0);
      auto& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
      body(crate);
      listened = moved = &crate;
      prefix = "collision";
    } else {
      auto s = triggerScene(*this);
      // triggerScene adds recorders to both objects. They are removed so that nobody is listening
      // when the pair first touches.
      world().destroy(*s.zone->getComponent<PhysicsRecorder>());
      world().destroy(*s.ball->getComponent<PhysicsRecorder>());
      s.ball->transform().setPosition({0.5f, 0, 0});
      listened = s.zone;
      moved = s.ball;
      prefix = "trigger";
    }
    physicsSteps(20);  // touching all along, heard by no one
    auto& log = listened->addComponent<PhysicsRecorder>();
    physicsSteps(3);
    ASSERT_FALSE(log.events.empty());
    // rfind with position 0 can match only at the start of the string, so this tests for a prefix.
    EXPECT_EQ(log.events.front().rfind(prefix + "Stay:", 0), 0u) << log.events.front();
    EXPECT_EQ(log.count(prefix + "Enter:" + (which == Pair::CrateOnFloor ? "Floor" : "Ball")), 0);
    moved->transform().setPosition({0, 30, 0});
    physicsSteps(2);
    EXPECT_EQ(log.events.back().rfind(prefix + "Exit:", 0), 0u) << log.events.back();
    world().destroy(*listened);
    world().destroy(*moved);
    // The crate case leaves its floor behind, which neither pointer names. destroy() takes effect
    // at the end of the frame, so the list of roots is not changed under the loop.
    for (const auto& r : world().roots()) world().destroy(*r);
    step();
  }
}
