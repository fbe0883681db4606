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
  spring.autoConfigureConnectedAnchor = false;
  spring.connectedAnchor = {3, 0, 0};  // no connected body: a point in the world
  physicsSteps(300);
  EXPECT_NEAR(ball.transform().position().x, 3, 0.1f);
  EXPECT_LT(glm::length(rb.velocity()), 0.2f);
}

TEST_F(PhysicsTest, SpringJointConnectedBodyCanBeSetAndCleared) {
  // A kinematic handle yanks a free body the way a grapple would, then lets go.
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
  EXPECT_NEAR(bone.transform().position().x, 4, 1e-4f);
  spring.setConnectedBody(&rb);
  physicsSteps(2);
  EXPECT_LT(bone.transform().position().x, 3.5f);
  EXPECT_LT(rb.velocity().x, -1);
  spring.setConnectedBody(nullptr);
  const Vec3 v = rb.velocity();
  physicsSteps(5);
  EXPECT_NEAR(rb.velocity().x, v.x, 0.05f);  // coasting: the joint no longer pulls it
}

TEST_F(PhysicsTest, FixedJointCarriesTheOffsetAndHingeSwingsWithinItsLimits) {
  auto& anchorBox = box("Base", {0, 5, 0}, {1, 1, 1});
  auto& baseBody = body(anchorBox);
  baseBody.isKinematic = true;
  auto& hanging = box("Hanging", {0, 3.5f, 0}, {0.5f, 0.5f, 0.5f});
  body(hanging);
  auto& fixed = hanging.addComponent<FixedJoint>();
  fixed.connectedBody = &baseBody;
  physicsSteps(50);
  EXPECT_NEAR(hanging.transform().position().y, 3.5f, 0.05f);

  auto& door = box("Door", {2, 0, 0}, {1, 2, 0.1f});
  auto& doorBody = body(door);
  doorBody.useGravity = false;
  auto& hinge = door.addComponent<HingeJoint>();
  hinge.axis = {0, 1, 0};
  hinge.anchor = {-0.5f, 0, 0};
  hinge.useLimits = true;
  hinge.minAngle = -30;
  hinge.maxAngle = 30;
  physicsSteps(1);
  doorBody.addForceAtPosition({0, 0, 5}, {2.5f, 0, 0}, ForceMode::Impulse);
  physicsSteps(60);
  // The hinge side stays in place and the door turned, but no further than the limit.
  const Vec3 hingePoint = door.transform().transformPoint({-0.5f, 0, 0});
  EXPECT_NEAR(hingePoint.x, 1.5f, 0.05f);
  EXPECT_NEAR(hingePoint.z, 0, 0.05f);
  const float turned = math::angleBetween(door.transform().rotation(), Quat(1, 0, 0, 0));
  EXPECT_GT(turned, 10);
  EXPECT_LT(turned, 34);
}
