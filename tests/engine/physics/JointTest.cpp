/*
 * Ties bodies to the world or to each other with spring, fixed, hinge and character joints, steps
 * the simulation and checks where the bodies end up. Gravity is mostly turned off so that the
 * joint, or a push given by the test, is the only cause of motion. The side meant to hold still is
 * either a kinematic body or the world itself, when no connected body is set. Results are compared
 * with a tolerance, because joints settle toward their target over many steps.
 */
#include <cmath>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

TEST_F(PhysicsTest, SpringJointPullsABodyTowardItsWorldAnchor) {
  auto& ball = box("Ball", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  auto& rb = body(ball);
  rb.useGravity = false;
  auto& spring = ball.addComponent<SpringJoint>();
  spring.spring = 50;
  spring.damper = 5;
  // Turned off so that the anchor written by hand below is the one used.
  spring.autoConfigureConnectedAnchor = false;
  spring.connectedAnchor = {3, 0, 0};  // no connected body: a point in the world
  // Six seconds of simulation. For a damped spring with mass 1 and damper 5 the swing dies away at
  // about 5 / 2 = 2.5 per second, so hardly any of it is left at the end.
  physicsSteps(300);
  EXPECT_NEAR(ball.transform().position().x, 3, 0.1f);
  EXPECT_LT(glm::length(rb.velocity()), 0.2f);
}

TEST_F(PhysicsTest, SpringJointConnectedBodyCanBeSetAndCleared) {
  // A kinematic handle yanks a free body the way a grapple would, then lets go; the connected body
  // is set through setConnectedBody or by writing the field.
  for (const bool byField : {false, true}) {
    auto& handle = make("Handle");
    handle.transform().setPosition({0, 0, 0});
    auto& hb = body(handle);
    hb.isKinematic = true;
    auto& spring = handle.addComponent<SpringJoint>();
    spring.spring = 750;
    spring.autoConfigureConnectedAnchor = false;
    auto& bone = box("Bone", {4, 0, 0}, {0.3f, 0.3f, 0.3f});
    auto& rb = body(bone);
    rb.useGravity = false;
    physicsSteps(10);
    // A spring without a connected body must leave the bone alone; with gravity off, nothing else
    // could move it.
    EXPECT_NEAR(bone.transform().position().x, 4, 1e-4f);
    if (byField) {
      // Writing the field calls no setter, so the change has to be noticed by the steps that
      // follow.
      spring.connectedBody = &rb;
    } else {
      spring.setConnectedBody(&rb);
    }
    // At a distance of 4 the pull is about 750 * 4 = 3000 on a mass of 1, so two steps are plenty
    // to move the bone by half a unit.
    physicsSteps(2);
    EXPECT_LT(bone.transform().position().x, 3.5f) << byField;
    EXPECT_LT(rb.velocity().x, -1) << byField;
    if (byField) {
      spring.connectedBody = nullptr;
    } else {
      spring.setConnectedBody(nullptr);
    }
    // Taken after the joint is cleared and before the next step, so any pull still left would show
    // up as a change from this speed.
    const Vec3 v = rb.velocity();
    physicsSteps(5);
    EXPECT_NEAR(rb.velocity().x, v.x, 0.05f) << byField;  // coasting: the joint no longer pulls it
    world().destroy(handle);
    world().destroy(bone);
    step();
  }
}

TEST_F(PhysicsTest, FixedJointCarriesTheOffsetAndHingeSwingsWithinItsLimits) {
  auto& anchorBox = box("Base", {0, 5, 0}, {1, 1, 1});
  auto& baseBody = body(anchorBox);
  baseBody.isKinematic = true;
  auto& hanging = box("Hanging", {0, 3.5f, 0}, {0.5f, 0.5f, 0.5f});
  body(hanging);
  auto& fixed = hanging.addComponent<FixedJoint>();
  // The bodies are 1.5 apart in height when joined. Gravity still acts on the hanging box, so
  // staying at 3.5 means the joint carries its weight.
  fixed.connectedBody = &baseBody;
  physicsSteps(50);
  EXPECT_NEAR(hanging.transform().position().y, 3.5f, 0.05f);

  auto& door = box("Door", {2, 0, 0}, {1, 2, 0.1f});
  auto& doorBody = body(door);
  doorBody.useGravity = false;
  auto& hinge = door.addComponent<HingeJoint>();
  hinge.axis = {0, 1, 0};
  // The door is 1 wide and centred on x = 2, so local -0.5 is its edge at x = 1.5. With no
  // connected body that edge is pinned to the world.
  hinge.anchor = {-0.5f, 0, 0};
  hinge.useLimits = true;
  hinge.minAngle = -30;
  hinge.maxAngle = 30;
  physicsSteps(1);
  // Hits the free edge at x = 2.5, one unit from the hinge, which turns the door about Y.
  doorBody.addForceAtPosition({0, 0, 5}, {2.5f, 0, 0}, ForceMode::Impulse);
  physicsSteps(60);
  // The hinge side stays in place and the door turned, but no further than the limit.
  const Vec3 hingePoint = door.transform().transformPoint({-0.5f, 0, 0});
  EXPECT_NEAR(hingePoint.x, 1.5f, 0.05f);
  EXPECT_NEAR(hingePoint.z, 0, 0.05f);
  // This angle has no sign, so the test holds whichever way the door swings. The upper bound of 34
  // leaves the solver 4 degrees over the limit of 30.
  const float turned = math::angleBetween(door.transform().rotation(), Quat(1, 0, 0, 0));
  EXPECT_GT(turned, 10);
  EXPECT_LT(turned, 34);
}

TEST_F(PhysicsTest, HingeAndTwistLimitsHoldTheirRangeAboutTheAxis) {
  // Limits [0, 60] degrees about +Y (hinge) or +X (twist): a steady push each way ends at one end.
  enum class Kind { Hinge, Twist };
  struct Case {
    Kind kind;
    float push;
    float expected;
  };
  const Case cases[] = {{Kind::Hinge, 10, 60}, {Kind::Hinge, -10, 0}, {Kind::Twist, 10, 60}, {Kind::Twist, -10, 0}};
  for (const Case& c : cases) {
    auto& o = box("Limb", {0, 5, 0}, c.kind == Kind::Hinge ? Vec3(1, 2, 0.1f) : Vec3(1, 0.2f, 0.2f));
    auto& rb = body(o);
    rb.useGravity = false;
    // Drag bounds the turning speed: a push of 10 against a drag of 5 levels off near 10 / 5 = 2
    // radians per second, so the limb meets its limit without a hard blow.
    rb.angularDrag = 5;
    const Vec3 axis = c.kind == Kind::Hinge ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    HingeJoint* hinge = nullptr;
    if (c.kind == Kind::Hinge) {
      hinge = &o.addComponent<HingeJoint>();
      hinge->axis = axis;
      hinge->useLimits = true;
      hinge->minAngle = 0;
      hinge->maxAngle = 60;
    } else {
      auto& joint = o.addComponent<CharacterJoint>();
      joint.axis = axis;
      joint.lowTwistLimit = 0;
      joint.highTwistLimit = 60;
    }
    for (int i = 0; i < 150; ++i) {
      // Pushed again before every step, so the limb is still pressed against its limit when the
      // angle is read.
      rb.addTorque(axis * c.push, ForceMode::Acceleration);
      physicsSteps(1);
    }
    // The turn about the axis, signed: +Y turns +Z toward +X, +X turns +Y toward +Z.
    const Quat q = o.transform().rotation();
    const Vec3 f = q * Vec3(0, 0, 1), u = q * Vec3(0, 1, 0);
    // For a hinge turned by +60 degrees, f is about (0.87, 0, 0.5) and atan2(0.87, 0.5) gives 60.
    // The twist does the same with u in the YZ plane.
    const float turned = (c.kind == Kind::Hinge ? std::atan2(f.x, f.z) : std::atan2(u.z, u.y)) * math::kRadToDeg;
    const std::string label = (c.kind == Kind::Hinge ? "hinge " : "twist ") + std::to_string(c.push);
    EXPECT_NEAR(turned, c.expected, 3) << label;
    // Null in the twist cases, which have no hinge angle to compare.
    if (hinge) {
      EXPECT_NEAR(hinge->angle(), turned, 0.5f) << label;
    }
    world().destroy(o);
    step();
  }
}

TEST_F(PhysicsTest, AJointHoldsItsBodiesAgainWhenOneOfThemComesBack) {
  enum class Gone { ConnectedObjectDeactivated, OwnBodyDisabled };
  for (Gone gone : {Gone::ConnectedObjectDeactivated, Gone::OwnBodyDisabled}) {
    auto& base = box("Base", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
    auto& baseBody = body(base);
    baseBody.isKinematic = true;
    auto& weight = box("Weight", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
    auto& weightBody = body(weight);
    weightBody.useGravity = false;
    Joint* joint = nullptr;
    if (gone == Gone::ConnectedObjectDeactivated) {
      joint = &weight.addComponent<FixedJoint>();
    } else {
      auto& spring = weight.addComponent<SpringJoint>();
      spring.spring = 400;
      spring.damper = 20;
      joint = &spring;
    }
    // Set through the base class, so both kinds of joint are connected by the same call.
    joint->setConnectedBody(&baseBody);
    physicsSteps(2);
    if (gone == Gone::ConnectedObjectDeactivated) {
      base.setActive(false);
      // A step runs while one side is missing, so the simulation really goes without it before it
      // returns.
      physicsSteps(1);
      base.setActive(true);
    } else {
      weightBody.setEnabled(false);
      physicsSteps(1);
      weightBody.setEnabled(true);
    }
    physicsSteps(1);
    // The weight hangs 2 below the base, so a joint that works again brings it to (4, 3, 0). One
    // that was not restored would leave it at x = 0.
    base.transform().setPosition({4, 5, 0});  // the weight must follow its base
    physicsSteps(150);
    EXPECT_NEAR(weight.transform().position().x, 4, 0.1f) << static_cast<int>(gone);
    EXPECT_NEAR(weight.transform().position().y, 3, 0.1f) << static_cast<int>(gone);
    world().destroy(base);
    world().destroy(weight);
    step();
  }
}
