// Agents and obstacles in a World: walking, stopping, turning, warping, switching off, carving.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/navigation/Boxes.h"
#include "tests/support/EngineFixture.h"

using engine::NavAgent;
using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavObstacle;
using engine::NavPath;
using engine::NavPathStatus;
using engine::Vec3;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Degrees around the vertical axis: 0 faces +Z, 90 faces +X. atan2 keeps the result between -180
// and 180, so a yaw of 200 reads as -160. The height of the forward vector is left out, so a
// forward tilt does not change the result.
float heading(const engine::Transform& t) {
  const Vec3 f = t.rotation() * Vec3(0, 0, 1);
  return std::atan2(f.x, f.z) * engine::math::kRadToDeg;
}

// Tests bake boxes or scene colliders into the world's Navigation, place agents with agentAt and
// then run frames. Movement, turning and carving show up after a step, while setDestination and
// warp can be checked at once.
class NavAgentTest : public EngineTest {
 protected:
  engine::Navigation& nav() { return *world().subsystem<engine::Navigation>(); }
  void bake(const Boxes& b) { nav().bake(b.vertices, b.indices); }
  NavAgent& agentAt(const Vec3& p, const std::string& name = "agent") {
    auto& o = make(name);
    // The position is set before the component is added, so the agent starts out at p and not at
    // the origin.
    o.transform().setPosition(p);
    return o.addComponent<NavAgent>();
  }
  // Steps frames until `done` holds, at most `limit` frames; the number of frames run.
  template <class F>
  int stepUntil(F done, int limit = 1200) {
    int n = 0;
    // The condition is tested before each frame, so the result is 0 if it already holds. A result
    // equal to the limit usually means it was never met, so callers that care compare the count.
    // Checks placed inside the condition run once per frame.
    while (n < limit && !done()) {
      step();
      ++n;
    }
    return n;
  }
  static bool onMesh(const Vec3& p) {
    NavMeshHit hit;
    // The 5 cm radius is a tolerance in all directions, height included, for a point that counts
    // as standing on the mesh.
    return NavMesh::samplePosition(p, 0.05f, NavMesh::kAllAreas, hit);
  }
};

}  // namespace

TEST_F(NavAgentTest, WalksAroundAWallAndStopsAtItsStoppingDistance) {
  bake(wallRoom());
  NavAgent& agent = agentAt({0, 0, -5});
  agent.stoppingDistance = 1.0f;
  ASSERT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  // Without a path the remaining distance is infinite, not 0, so a test for "close enough" cannot
  // mistake an idle agent for one that has arrived.
  EXPECT_EQ(agent.remainingDistance(), kInf);

  ASSERT_TRUE(agent.setDestination({0, 0, 5}));
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
  const float start = agent.remainingDistance();
  // The shortest way round passes near x = 6.5 at z = 0: two legs of hypot(6.5, 5) = 8.2 m, 16.4 m
  // in all. A straight line through the wall would be 10 m and fail here.
  EXPECT_GT(start, 2 * std::hypot(6.5f, 5.0f) - 0.3f);

  const int frames = stepUntil([&] {
    const Vec3 p = agent.transform().position();
    // Checked before every frame, so cutting through the wall midway is caught even if the agent
    // ends in the right place.
    EXPECT_FALSE(p.x < 6.3f && std::abs(p.z) < 0.7f) << "walked into the wall at " << p.x << ", " << p.z;
    return agent.remainingDistance() <= agent.stoppingDistance + 1e-3f;
  });
  // 17 m at 3.5 m/s with braking: a little over 5 s.
  EXPECT_GT(frames, 4 * 60);
  // The upper bound of 420 frames also catches an agent that never arrives, for which stepUntil
  // would return 1200.
  EXPECT_LT(frames, 7 * 60);
  EXPECT_GE(agent.remainingDistance(), agent.stoppingDistance - 0.05f);

  const Vec3 stoppedAt = agent.transform().position();
  // Half a second more shows that it really rests: no drift, no velocity, and the path is kept
  // after arrival.
  step(30);
  EXPECT_LT(glm::distance(agent.transform().position(), stoppedAt), 1e-4f);
  EXPECT_LT(glm::length(agent.velocity()), 1e-4f);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(agent.pathPending());
  EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance + 1e-3f);
  EXPECT_EQ(agent.nextPosition(), agent.transform().position());
}

TEST_F(NavAgentTest, SpeedAndAccelerationBoundItsMotion) {
  Boxes b;
  b.floor(-20, -20, 20, 20);
  bake(b);
  NavAgent& agent = agentAt({-15, 0, 0});
  agent.speed = 2.0f;
  agent.acceleration = 4.0f;
  agent.setDestination({15, 0, 0});
  step();
  // One frame of 1/60 s at 4 m/s² gives 4/60 = 0.067 m/s.
  EXPECT_NEAR(glm::length(agent.velocity()), 4.0f / 60, 1e-3f);
  // Full speed takes 2 / 4 = 0.5 s, or 30 frames, so after 60 more the agent is cruising. With 30
  // m to go it is still far from braking.
  step(60);
  EXPECT_NEAR(glm::length(agent.velocity()), 2.0f, 1e-3f);
  Vec3 before = agent.transform().position();
  // The distance covered in one frame must agree with the reported velocity: 2/60 = 0.033 m.
  step();
  EXPECT_NEAR(glm::distance(agent.transform().position(), before), 2.0f / 60, 1e-3f);
}

TEST_F(NavAgentTest, TurnsTowardItsWayOnlyWhileMoving) {
  Boxes b;
  b.floor(-10, -10, 10, 10);
  bake(b);
  NavAgent& agent = agentAt({0, 0, 0});
  agent.angularSpeed = 120;
  // Tilted forward a little: only the heading may change.
  agent.transform().setRotation(engine::math::euler(10, 0, 0));
  agent.isStopped = true;
  ASSERT_TRUE(agent.setDestination({8, 0, 0}));
  step(30);
  EXPECT_NEAR(heading(agent.transform()), 0, 1e-3f);
  // The expected point borrows the agent's own height, so this compares the horizontal position
  // alone.
  EXPECT_LT(glm::distance(agent.transform().position(), Vec3(0, agent.transform().position().y, 0)), 1e-4f);
  EXPECT_TRUE(agent.hasPath()) << "stopping keeps the path";

  agent.isStopped = false;
  step();
  // 120 / 60 = 2 degrees in the first frame after release.
  EXPECT_NEAR(heading(agent.transform()), 2, 1e-2f) << "120 degrees per second, one frame";
  // The full turn to +X needs 90 / 120 = 0.75 s, 45 frames, so 61 in all are enough.
  step(60);
  EXPECT_NEAR(heading(agent.transform()), 90, 0.5f);
  // The angle between the object's up and the world's up must still be the 10 degrees set at the
  // start; turning that rebuilt the rotation from the heading alone would give 0.
  const float tilt = engine::math::angleBetween(agent.transform().up(), Vec3(0, 1, 0));
  EXPECT_NEAR(tilt, 10, 0.05f);

  agent.isStopped = true;
  // A rotation set from outside must survive while the agent is stopped, even though it still has
  // a path to follow.
  agent.transform().setRotation(engine::math::euler(0, 200, 0));
  step(10);
  EXPECT_NEAR(heading(agent.transform()), -160, 1e-3f);

  agent.isStopped = false;
  // Now the agent walks again, but the heading stays at the value set by hand.
  agent.updateRotation = false;
  step(10);
  EXPECT_NEAR(heading(agent.transform()), -160, 1e-3f);
}

TEST_F(NavAgentTest, WarpPutsItOnTheMeshWithoutAPath) {
  bake(wallRoom());
  NavAgent& agent = agentAt({0, 0, -5});
  agent.setDestination({0, 0, 5});
  // Ten frames put the agent under way, so there is a live path and some speed for the warp to
  // discard.
  step(10);
  ASSERT_TRUE(agent.warp({3, 1.5f, 4}));
  EXPECT_NEAR(agent.transform().position().x, 3, 1e-4f);
  // The requested point is 1.5 m above the floor; the agent lands on the mesh below it, with 0.15
  // m allowed for the height of the baked surface.
  EXPECT_NEAR(agent.transform().position().y, 0, 0.15f);
  EXPECT_NEAR(agent.transform().position().z, 4, 1e-4f);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), kInf);
  const Vec3 at = agent.transform().position();
  // Exact equality after ten frames: neither the old path nor leftover velocity moves it.
  step(10);
  EXPECT_EQ(agent.transform().position(), at);

  EXPECT_FALSE(agent.warp({50, 0, 50})) << "no mesh within reach";
  // A refused warp changes nothing: same position, still on the mesh.
  EXPECT_EQ(agent.transform().position(), at);
  EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavAgentTest, DisabledAgentIgnoresWritesAndComputesInvalidPaths) {
  bake(wallRoom());
  NavAgent& agent = agentAt({0, 0, -5});
  agent.setDestination({0, 0, 5});
  step(20);
  // Disabling takes the agent off the mesh and drops its path at once, without waiting for a
  // frame.
  agent.setEnabled(false);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), kInf);
  EXPECT_FALSE(agent.isOnNavMesh());

  const Vec3 at = agent.transform().position();
  // The target itself is good: calculatePath to the same point succeeds further down once the
  // agent is enabled, so the refusal comes from the disabled state.
  EXPECT_FALSE(agent.setDestination({-5, 0, -8}));
  EXPECT_FALSE(agent.warp({5, 0, -8}));
  NavPath path;
  EXPECT_FALSE(agent.calculatePath({-5, 0, -8}, path));
  EXPECT_EQ(path.status(), NavPathStatus::Invalid);
  step(20);
  EXPECT_EQ(agent.transform().position(), at);
  EXPECT_FALSE(agent.hasPath());

  // Enabling puts it on the mesh where the object now is, without a path.
  agent.transform().setPosition({-6, 0.5f, -7});
  agent.setEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_NEAR(agent.transform().position().x, -6, 1e-4f);
  EXPECT_NEAR(agent.transform().position().y, 0, 0.15f);
  EXPECT_TRUE(agent.calculatePath({-5, 0, -8}, path));
  EXPECT_EQ(path.status(), NavPathStatus::Complete);
  step(20);
  EXPECT_NEAR(agent.transform().position().x, -6, 1e-4f) << "calculatePath does not move it";
}

TEST_F(NavAgentTest, PartialPathEndsAtTheNearestReachablePoint) {
  Boxes b;
  b.floor(-10, -10, 10, 10);
  // An island with a 4 m gap between x = 10 and x = 14.
  b.floor(14, -2, 18, 2);
  bake(b);
  NavAgent& agent = agentAt({0, 0, 0});
  // An unreachable target on the mesh is accepted, with a partial path. The mesh ends an agent
  // radius inside the floor, so the path ends near 10 - 0.5 = 9.5.
  ASSERT_TRUE(agent.setDestination({16, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
  EXPECT_NEAR(agent.remainingDistance(), 9.5f, 0.25f) << "to the partial end, not the target";
  stepUntil([&] { return agent.remainingDistance() < 1e-3f; });
  EXPECT_NEAR(agent.transform().position().x, 9.5f, 0.25f);
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);

  // A target off the mesh is refused and the current path goes on.
  EXPECT_FALSE(agent.setDestination({40, 0, 40}));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
  // The destination remains the point asked for, not the partial end where the agent stands.
  EXPECT_EQ(agent.destination(), Vec3(16, 0, 0));
}

TEST_F(NavAgentTest, ObstacleClosesACorridorAndOpensItAgain) {
  bake(corridorRooms());
  auto& door = make("door");
  door.transform().setPosition({0, 1, 0});
  auto& obstacle = door.addComponent<NavObstacle>();
  // Full extents: 5 m across the corridor, 2 m high and 0.4 m along it. With its centre at y = 1
  // the box stands on the floor.
  obstacle.size = {5, 2, 0.4f};
  NavAgent& agent = agentAt({0, 0, -10});

  // The obstacle is carved into the mesh during a frame, so the path is asked for after a step.
  step();
  NavPath path;
  NavMesh::calculatePath({0, 0, -10}, {0, 0, 10}, NavMesh::kAllAreas, path);
  EXPECT_EQ(path.status(), NavPathStatus::Partial);
  agent.setDestination({0, 0, 10});
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);

  obstacle.setEnabled(false);
  // No new setDestination follows: the agent's own path has to turn complete from the change in
  // the mesh.
  step();
  NavMesh::calculatePath({0, 0, -10}, {0, 0, 10}, NavMesh::kAllAreas, path);
  EXPECT_EQ(path.status(), NavPathStatus::Complete);
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete) << "agents plan again when the mesh changes";

  // Closing it again while the agent walks: it stops short of the obstacle.
  obstacle.setEnabled(true);
  step();
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
  stepUntil([&] { return agent.remainingDistance() < 1e-3f; });
  // The obstacle's face is at z = -0.2 and the agent's centre stays a radius of 0.5 away, so it
  // stops at about -0.7; 0.05 is tolerance.
  EXPECT_LT(agent.transform().position().z, -0.2f - 0.5f + 0.05f);

  // Turned along the corridor it leaves room on both sides.
  door.transform().setRotation(engine::math::euler(0, 90, 0));
  obstacle.size = {5, 2, 0.4f};
  step();
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
}

TEST_F(NavAgentTest, CapsuleObstacleFollowsItsObject) {
  Boxes b;
  b.floor(-10, -10, 10, 10);
  bake(b);
  auto& player = make("player");
  auto& obstacle = player.addComponent<NavObstacle>();
  obstacle.shape = NavObstacle::Shape::Capsule;
  obstacle.radius = 0.4f;
  obstacle.height = 1.8f;
  // Half the height, so the capsule stands on the object's origin instead of being centred on it.
  obstacle.center = {0, 0.9f, 0};
  step();
  NavMeshHit hit;
  // Horizontal distance from a point to the nearest mesh: about 0 where the mesh is whole, and the
  // radius of the hole when asked at its centre. The 3 m reach is well beyond the expected hole.
  auto clearance = [&](const Vec3& at) {
    EXPECT_TRUE(NavMesh::samplePosition(at, 3, NavMesh::kAllAreas, hit));
    return glm::distance(Vec3(hit.position.x, 0, hit.position.z), Vec3(at.x, 0, at.z));
  };
  // The hole is the obstacle's radius plus the agent's: 0.4 + 0.5 = 0.9 m.
  EXPECT_NEAR(clearance({0, 0, 0}), 0.9f, 0.2f);
  player.transform().setPosition({5, 0, 5});
  step();
  EXPECT_NEAR(clearance({5, 0, 5}), 0.9f, 0.2f);
  EXPECT_LT(clearance({0, 0, 0}), 0.01f) << "the old hole is gone";
  player.transform().setPosition({5.05f, 0, 5});
  step();
  EXPECT_NEAR(clearance({5, 0, 5}), 0.9f, 0.2f) << "small moves are not carved again";
}

TEST_F(NavAgentTest, AgentsKeepOutOfEachOthersWayOnTheMesh) {
  bake(corridorRooms());
  NavAgent& a = agentAt({0, 0, -10}, "a");
  // Starting 10 cm to the side, b meets a almost, but not exactly, head on.
  NavAgent& b = agentAt({0.1f, 0, 10}, "b");
  a.setDestination({0, 0, 10});
  b.setDestination({0, 0, -10});
  float closest = 1e9f;
  const int frames = stepUntil([&] {
    const Vec3 pa = a.transform().position(), pb = b.transform().position();
    // Heights are dropped, so this is the distance between centres seen from above; the smallest
    // over the whole walk is kept.
    closest = std::min(closest, glm::distance(Vec3(pa.x, 0, pa.z), Vec3(pb.x, 0, pb.z)));
    EXPECT_TRUE(onMesh(pa)) << pa.x << ", " << pa.z;
    EXPECT_TRUE(onMesh(pb)) << pb.x << ", " << pb.z;
    return a.remainingDistance() < 0.05f && b.remainingDistance() < 0.05f;
  });
  // 1200 is the default limit of stepUntil, so a smaller count proves that both arrived.
  EXPECT_LT(frames, 1200) << "both get there";
  // Two radii add up to 1 m, so 0.8 tolerates a brief overlap of 0.2 m in passing.
  EXPECT_GT(closest, 0.8f) << "they pass each other (radii 0.5)";
}

TEST_F(NavAgentTest, WithoutUpdatePositionTheObjectStaysAndTheAgentWalksOn) {
  Boxes b;
  b.floor(-10, -10, 10, 10);
  bake(b);
  NavAgent& agent = agentAt({-5, 0, 0});
  const Vec3 objectAt = agent.transform().position();
  agent.updatePosition = false;
  agent.setDestination({5, 0, 0});
  step(60);
  EXPECT_EQ(agent.transform().position(), objectAt);
  // The agent's own position has gone more than 2 m from x = -5 while the object stood still.
  EXPECT_GT(agent.nextPosition().x, -3);

  // Something else puts the object elsewhere; driving it again starts from there.
  agent.transform().setPosition({-5, 0, 6});
  agent.updatePosition = true;
  step();
  // The agent was near z = 0. Taking over again from there would pull the object back 6 m; instead
  // the agent moves to the object.
  EXPECT_NEAR(agent.transform().position().z, 6, 0.1f);
  // The jump does not cost it the path: it goes on to the same destination from the new place.
  EXPECT_TRUE(agent.hasPath());
  stepUntil([&] { return agent.remainingDistance() < 1e-3f; });
  EXPECT_NEAR(agent.transform().position().x, 5, 1e-3f);
  EXPECT_NEAR(agent.transform().position().z, 0, 1e-3f);
}

TEST_F(NavAgentTest, BakesTheStaticCollidersAndPlacesAgentsMadeBefore) {
  // There is no mesh yet, so the agent is off it and destinations are refused until the bake below
  // places it.
  NavAgent& agent = agentAt({0, 0, -5});
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.setDestination({0, 0, 5}));
  NavPath path;
  EXPECT_FALSE(NavMesh::calculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));

  // The static wall covers x from -10 to 6 on a floor that reaches x = 10. The non-static box
  // covers 6 to 10 and would close the gap if it were baked, and the trigger stands in the same
  // gap.
  loadText(R"({ "objects": [
    { "name": "Suelo", "static": true, "position": [0, -0.1, 0],
      "components": [ { "type": "BoxCollider", "fields": { "size": [20, 0.2, 20] } } ] },
    { "name": "Pared", "static": true, "position": [-2, 1.5, 0],
      "components": [ { "type": "BoxCollider", "fields": { "size": [16, 3, 0.5] } } ] },
    { "name": "Caja", "static": false, "position": [8, 1.5, 0],
      "components": [ { "type": "BoxCollider", "fields": { "size": [4, 3, 0.5] } } ] },
    { "name": "Zona", "static": true, "position": [7, 1.5, 0],
      "components": [ { "type": "BoxCollider", "fields": { "size": [2, 3, 2], "isTrigger": true } } ] }
  ] })");
  // Without arguments the triangles come from the colliders in the scene, not from the caller.
  nav().bake();
  EXPECT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.setDestination({0, 0, 5}));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
  // Around the static wall's east end; the moving box and the trigger do not block.
  ASSERT_TRUE(NavMesh::calculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));
  float eastmost = -1e9f;
  for (const Vec3& c : path.corners()) eastmost = std::max(eastmost, c.x);
  // The wall ends at x = 6 and the path keeps a radius of 0.5 from it, so the turn lies near 6.5.
  EXPECT_GT(eastmost, 6.4f);
  EXPECT_LT(eastmost, 7.2f);
}

TEST_F(NavAgentTest, CacheFileIsUsedOnlyForTheGeometryItWasBakedFrom) {
  auto scene = loadText(R"({ "objects": [
    { "name": "Suelo", "static": true, "position": [0, -0.1, 0],
      "components": [ { "type": "BoxCollider", "fields": { "size": [20, 0.2, 20] } } ] }
  ] })");
  const std::string file = profile() + "/Room.navmesh";
  // Besides writing the file this leaves the new mesh in use, as the next check shows.
  nav().bakeToFile(file);
  ASSERT_NE(nav().mesh(), nullptr);
  const int polygons = nav().mesh()->polygonCount();
  EXPECT_TRUE(nav().loadFromFile(file));
  EXPECT_EQ(nav().mesh()->polygonCount(), polygons);

  // The geometry changes: the cache no longer matches and is not taken.
  scene[0]->transform().setPosition({1, -0.1f, 0});
  const engine::NavMeshData* before = nav().mesh();
  EXPECT_FALSE(nav().loadFromFile(file));
  // Comparing pointers shows that a refused file leaves the current mesh in place, neither cleared
  // nor replaced.
  EXPECT_EQ(nav().mesh(), before);
  // Back at the old position the same file is accepted again: the match depends on the geometry as
  // it now is, not on whether it was ever touched.
  scene[0]->transform().setPosition({0, -0.1f, 0});
  EXPECT_TRUE(nav().loadFromFile(file));

  // Damage anywhere is caught.
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // One byte near the start, one in the middle and the last. Flipping a bit with XOR guarantees a
  // different byte, and starting from the intact copy keeps each damage separate.
  for (std::size_t at : {std::size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
    std::string damaged = bytes;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    EXPECT_FALSE(nav().loadFromFile(file)) << "byte " << at;
  }
  // A file cut short is refused as well, and a missing one gives false rather than an exception.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 9);
  EXPECT_FALSE(nav().loadFromFile(file));
  EXPECT_FALSE(nav().loadFromFile(profile() + "/missing.navmesh"));
}

TEST_F(NavAgentTest, SameRunGivesTheSameWalk) {
  // Each run builds its own World, so nothing carries over from the first to the second.
  auto run = [] {
    engine::World w;
    Boxes b = corridorRooms();
    w.subsystem<engine::Navigation>()->bake(b.vertices, b.indices);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 6; ++i) {
      auto& o = w.createObject("a" + std::to_string(i));
      // Even agents start at z = -10 and odd ones at z = 10, each bound for the opposite end with
      // x mirrored: agent 0 goes from (-4, -10) to (4, 10). Their ways cross, so the outcome also
      // depends on how they avoid one another.
      o.transform().setPosition({-4.0f + static_cast<float>(i) * 1.5f, 0, i % 2 ? 10.0f : -10.0f});
      agents.push_back(&o.addComponent<NavAgent>());
      agents.back()->setDestination({4.0f - static_cast<float>(i) * 1.5f, 0, i % 2 ? -10.0f : 10.0f});
    }
    for (int f = 0; f < 300; ++f) w.runFrame(1.0 / 60);
    std::vector<Vec3> out;
    for (auto* a : agents) out.push_back(a->transform().position());
    return out;
  };
  // Positions are compared exactly after 300 frames (5 s); a tolerance would hide small
  // differences between runs that grow over time.
  EXPECT_EQ(run(), run());
}

TEST_F(NavAgentTest, SceneLoadBakesOrTakesAMatchingCache) {
  namespace fs = std::filesystem;
  // The content root is shared by the whole process, so it is saved here and put back by
  // RestoreRoot below.
  const std::string oldRoot = engine::Assets::contentRoot();
  const fs::path root = fs::path(profile()) / "content";
  fs::create_directories(root / "scenes");
  // Only the wall's centre varies. It is 16 m long, so its east end lies at wallX + 8.
  auto writeScene = [&](float wallX) {
    std::ofstream(root / "scenes/Room.json", std::ios::trunc) << R"({ "objects": [
      { "name": "Suelo", "static": true, "position": [0, -0.1, 0],
        "components": [ { "type": "BoxCollider", "fields": { "size": [20, 0.2, 20] } } ] },
      { "name": "Pared", "static": true, "position": [)" << wallX << R"(, 1.5, 0],
        "components": [ { "type": "BoxCollider", "fields": { "size": [16, 3, 0.5] } } ] },
      { "name": "Enemigo", "position": [0, 0, -5],
        "components": [ { "type": "NavAgent", "fields": { "speed": 2, "stoppingDistance": 0.5 } } ] }
    ] })";
  };
  // The destructor restores the root however the test is left, so later tests do not look for
  // content in this profile folder.
  struct RestoreRoot {
    std::string root;
    ~RestoreRoot() { engine::Assets::setContentRoot(root); }
  } restore{oldRoot};
  engine::Assets::setContentRoot(root.string());
  engine::BuildList list;
  list.names = {"Room"};
  list.paths = {"scenes/Room.json"};
  world().setBuildList(list);
  // The cache sits beside the scene file, with the extension replaced by .navmesh.
  const std::string cache = engine::Navigation::cachePathFor((root / "scenes/Room.json").string());
  EXPECT_EQ(cache, (root / "scenes/Room.navmesh").string());

  // The easternmost corner of the way round the wall shows which geometry the current mesh was
  // baked from.
  auto wallEnd = [] {
    NavPath path;
    EXPECT_TRUE(NavMesh::calculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));
    float eastmost = -1e9f;
    for (const Vec3& c : path.corners()) eastmost = std::max(eastmost, c.x);
    return eastmost;
  };
  auto agentReady = [&] {
    // Looked up afresh on every call, because loading a scene replaces its objects. The speed of 2
    // shows that the scene's fields were read, and setDestination succeeds only with a usable
    // mesh.
    auto* agent = world().findObjectOfType<NavAgent>();
    return agent && agent->isOnNavMesh() && agent->speed == 2 && agent->setDestination({0, 0, 5});
  };

  // No cache: baked at load, and the scene's agent stands on the mesh.
  writeScene(-2);
  world().loadSceneNow("Room");
  EXPECT_TRUE(agentReady());
  // The wall ends at -2 + 8 = 6; add the agent radius and the turn is near 6.5.
  EXPECT_NEAR(wallEnd(), 6.5f, 0.4f);

  // A cache baked from this scene is taken without a word.
  nav().bakeToFile(cache);
  // Cleared so that the counts below cover the loads from here on.
  engine::log::clear();
  world().loadSceneNow("Room");
  EXPECT_TRUE(agentReady());
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 0u);

  // The wall moved since: the cache is not used and the scene is baked afresh.
  writeScene(-4);
  world().loadSceneNow("Room");
  // The log was not cleared since the previous check found 0, so this one warning belongs to this
  // load.
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(agentReady());
  // -4 + 8 + 0.5 = 4.5; the stale cache would still give 6.5.
  EXPECT_NEAR(wallEnd(), 4.5f, 0.4f);
}

// The mesh of the scene being left is gone before the next scene's agents wake: they stand where
// their scene puts them, not at the nearest point of the old floor.
TEST_F(NavAgentTest, AgentsOfANewSceneAreNotPulledOntoTheOldScenesMesh) {
  namespace fs = std::filesystem;
  const std::string oldRoot = engine::Assets::contentRoot();
  const fs::path root = fs::path(profile()) / "content";
  fs::create_directories(root / "scenes");
  // A floor ending a metre west of the origin; then a floor everywhere with an agent at the origin.
  std::ofstream(root / "scenes/West.json") << R"({ "objects": [
    { "name": "Suelo", "static": true, "position": [-6, -0.1, 0],
      "components": [ { "type": "BoxCollider", "fields": { "size": [10, 0.2, 20] } } ] } ] })";
  std::ofstream(root / "scenes/Open.json") << R"({ "objects": [
    { "name": "Suelo", "static": true, "position": [0, -0.1, 0],
      "components": [ { "type": "BoxCollider", "fields": { "size": [20, 0.2, 20] } } ] },
    { "name": "Enemigo", "position": [0, 0, 0], "components": [ { "type": "NavAgent" } ] } ] })";
  // The ASSERT checks below return early from the test, and the destructor restores the shared
  // content root in that case too.
  struct RestoreRoot {
    std::string root;
    ~RestoreRoot() { engine::Assets::setContentRoot(root); }
  } restore{oldRoot};
  engine::Assets::setContentRoot(root.string());
  engine::BuildList list;
  list.names = {"West", "Open"};
  list.paths = {"scenes/West.json", "scenes/Open.json"};
  world().setBuildList(list);

  world().loadSceneNow("West");
  NavMeshHit hit;
  // Makes sure the test means something: the old mesh lies within 2 m of the origin, so an agent
  // waking there could be drawn to it. The floor ends at x = -1 and the mesh a radius further
  // west.
  ASSERT_TRUE(NavMesh::samplePosition({0, 0, 0}, 2, NavMesh::kAllAreas, hit));
  ASSERT_LT(hit.position.x, -1.0f);
  world().loadSceneNow("Open");
  auto* agent = world().findObjectOfType<NavAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(agent->isOnNavMesh());
  // An agent caught by the old mesh would stand near x = -1.5. Both the object and the agent's own
  // position are checked, since the two can differ.
  EXPECT_NEAR(agent->transform().position().x, 0.0f, 0.05f);
  EXPECT_NEAR(agent->nextPosition().x, 0.0f, 0.05f);
}

TEST_F(NavAgentTest, StopsAtItsStoppingDistanceAlongAWayOfManyCorners) {
  // A slalom of walls from alternate sides: many more corners than an agent looks ahead, and the
  // stopping point among them. Nothing asks for the remaining distance while it walks.
  Boxes b;
  b.floor(-8, -5, 14, 5);
  // Walls at x = 0, 3, 6, 9 and 12. Even ones leave a gap from z = 1.5 to 5, odd ones from -5 to
  // -1.5, so the way swings from side to side.
  for (int i = 0; i < 5; ++i) {
    const float x = static_cast<float>(3 * i);
    if (i % 2 == 0) {
      b.add({x - 0.25f, 0, -5}, {x + 0.25f, 3, 1.5f});
    } else {
      b.add({x - 0.25f, 0, -1.5f}, {x + 0.25f, 3, 5});
    }
  }
  bake(b);
  NavAgent& agent = agentAt({-6, 0, 0});
  agent.stoppingDistance = 4.0f;
  NavPath path;
  ASSERT_TRUE(agent.calculatePath({13, 0, 0}, path));
  // Guards the premise: with few corners the stopping point could be seen from the start and the
  // test would prove nothing.
  ASSERT_GT(path.corners().size(), 8u);
  ASSERT_TRUE(agent.setDestination({13, 0, 0}));
  Vec3 last = agent.transform().position();
  int still = 0;
  for (int frame = 0; frame < 1800 && still < 10; ++frame) {
    step();
    const Vec3 p = agent.transform().position();
    // Counts frames in a row with less than 0.01 mm of movement and starts over at any larger one,
    // so a single slow frame does not pass for rest.
    still = glm::distance(p, last) < 1e-5f ? still + 1 : 0;
    last = p;
  }
  // If the 1800 frames (30 s) run out first, the count is below 10 and the test ends here.
  ASSERT_EQ(still, 10) << "it came to rest";
  // Measured along the path, not in a straight line, and asked for only now that the agent has
  // stopped.
  EXPECT_NEAR(agent.remainingDistance(), agent.stoppingDistance, 0.05f);
}
