/*
 * Checks the triangle list that gatherStaticTriangles builds from the colliders in a physics
 * world. Each test places objects through the fixture, marks them static, gathers into one vertex
 * array and one index array, and then measures the result. Extents show whether transforms and
 * sizes were applied, and the cross product of each index triple shows which way its triangle is
 * wound. Boxes cover the choice of colliders and the scaling, while a sphere and a capsule cover
 * the rounded shapes.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/StaticGeometry.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

struct Extent {
  // Starts inside out, so the first point replaces both corners. With no points the minimum stays
  // above the maximum, which fails the extent checks.
  Vec3 min{1e9f}, max{-1e9f};
};
Extent extentOf(const std::vector<Vec3>& v) {
  Extent e;
  for (const Vec3& p : v) {
    e.min = glm::min(e.min, p);
    e.max = glm::max(e.max, p);
  }
  return e;
}

}  // namespace

TEST_F(PhysicsTest, StaticTrianglesCoverOnlyStaticSolidCollidersInTheMask) {
  auto& ground = box("Ground", {0, -0.5f, 0}, {10, 1, 4});
  ground.setStatic(true);
  auto& rotated = box("Pillar", {3, 1, 0}, {1, 2, 1});
  rotated.setStatic(true);
  rotated.transform().setLocalScale({2, 1, 1});
  auto& moving = box("Crate", {0, 5, 0}, {1, 1, 1});  // not static
  (void)moving;
  auto& zone = box("Zone", {0, 8, 0}, {1, 1, 1});
  zone.setStatic(true);
  zone.getComponent<BoxCollider>()->isTrigger = true;
  auto& other = box("OtherLayer", {0, 20, 0}, {1, 1, 1});
  other.setStatic(true);
  other.setLayer(5);
  auto& off = box("Disabled", {0, 30, 0}, {1, 1, 1});
  off.setStatic(true);
  off.getComponent<BoxCollider>()->setEnabled(false);

  std::vector<Vec3> v;
  std::vector<int> idx;
  // The mask has every bit set but 5, which drops OtherLayer. Crate is not static, Zone is a
  // trigger and Disabled is switched off, so Ground and Pillar remain.
  gatherStaticTriangles(world(), ~(1 << 5), v, idx);
  ASSERT_EQ(idx.size(), 2u * 36u);  // two boxes of 12 triangles
  for (int i : idx) ASSERT_LT(static_cast<std::size_t>(i), v.size());
  const Extent e = extentOf(v);
  EXPECT_NEAR(e.min.x, -5, 1e-4);
  EXPECT_NEAR(e.max.x, 5, 1e-4);
  EXPECT_NEAR(e.min.y, -1, 1e-4);
  EXPECT_NEAR(e.max.y, 2, 1e-4);
  float pillarMinX = 1e9f;
  // Relies on eight vertices per box, gathered in creation order, so 8 to 15 belong to Pillar. Its
  // x scale of 2 makes it span 2 to 4 around x = 3.
  for (std::size_t i = 8; i < 16; ++i) pillarMinX = std::min(pillarMinX, v[i].x);
  EXPECT_NEAR(pillarMinX, 2, 1e-4);  // scaled to 2 wide around x = 3

  // Counter-clockwise from outside: the top face of the ground faces up.
  int up = 0;
  for (std::size_t t = 0; t < 12 * 3; t += 3) {
    const Vec3 n = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
    const Vec3 c = (v[idx[t]] + v[idx[t + 1]] + v[idx[t + 2]]) / 3.0f;
    // A box is convex, so an outward normal makes a positive dot product with the line from the
    // box's centre to the triangle.
    EXPECT_GT(glm::dot(n, c - Vec3(0, -0.5f, 0)), 0) << "triangle " << t / 3 << " faces inward";
    up += n.y > 0 && c.y > -0.01f;
  }
  EXPECT_EQ(up, 2);
}

TEST_F(PhysicsTest, StaticTrianglesTessellateSpheresAndCapsules) {
  auto& ball = make("Ball");
  ball.setStatic(true);
  ball.transform().setPosition({0, 2, 0});
  ball.addComponent<SphereCollider>().radius = 1;
  auto& pipe = make("Pipe");
  pipe.setStatic(true);
  pipe.transform().setPosition({10, 0, 0});
  auto& cap = pipe.addComponent<CapsuleCollider>();
  cap.direction = CapsuleCollider::Direction::X;
  cap.radius = 0.5f;
  cap.height = 4;

  std::vector<Vec3> v;
  std::vector<int> idx;
  gatherStaticTriangles(world(), Physics::kAllLayers, v, idx);
  ASSERT_FALSE(idx.empty());
  float maxSphere = 0, minCapX = 1e9f, maxCapX = -1e9f;
  for (const Vec3& p : v) {
    // The ball spans x from -1 to 1 and the pipe from 8 to 12, so x = 5 tells their vertices
    // apart.
    if (p.x < 5) {
      maxSphere = std::max(maxSphere, glm::length(p - Vec3(0, 2, 0)));
    } else {
      minCapX = std::min(minCapX, p.x);
      maxCapX = std::max(maxCapX, p.x);
    }
  }
  EXPECT_NEAR(maxSphere, 1, 1e-4);
  // The height includes both round ends: 4 along X around x = 10 gives 8 to 12, not 7.5 to 12.5.
  EXPECT_NEAR(minCapX, 8, 1e-4);
  EXPECT_NEAR(maxCapX, 12, 1e-4);
  // Every triangle faces away from its shape's centre line.
  for (std::size_t t = 0; t < idx.size(); t += 3) {
    const Vec3 a = v[idx[t]], b = v[idx[t + 1]], c = v[idx[t + 2]];
    const Vec3 n = glm::cross(b - a, c - a);
    if (glm::length(n) < 1e-8f) continue;  // pole slivers
    const Vec3 mid = (a + b + c) / 3.0f;
    // The capsule's core runs from 8.5 to 11.5, so the clamped point lies inside it and can stand
    // for the inside of the shape.
    const Vec3 axisPoint = mid.x < 5 ? Vec3(0, 2, 0) : Vec3(std::clamp(mid.x, 9.0f, 11.0f), 0, 0);
    EXPECT_GT(glm::dot(n, mid - axisPoint), 0) << "triangle " << t / 3;
  }
}
