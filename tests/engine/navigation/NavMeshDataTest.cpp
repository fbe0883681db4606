// The baked mesh on its own: paths, nearest points, obstacles and the stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/navigation/NavMeshData.h"
#include "tests/engine/navigation/Boxes.h"

using engine::NavArea;
using engine::NavMeshData;
using engine::NavMeshHit;
using engine::NavPath;
using engine::NavPathStatus;
using engine::Vec3;

namespace {

std::unique_ptr<NavMeshData> bake(const Boxes& b) {
  return NavMeshData::bake(engine::NavAgentKind{}, b.vertices, b.indices);
}

}  // namespace

TEST(NavMeshData, PathGoesAroundAWall) {
  auto mesh = bake(wallRoom());
  ASSERT_FALSE(mesh->empty());
  NavPath path;
  ASSERT_TRUE(mesh->calculatePath({0, 0, -5}, {0, 0, 5}, NavArea::kAllAreas, path));
  EXPECT_EQ(path.status(), NavPathStatus::Complete);
  ASSERT_GE(path.corners().size(), 3u);
  EXPECT_NEAR(path.corners().front().x, 0, 0.01f);
  EXPECT_NEAR(path.corners().back().z, 5, 0.01f);
  // It turns past the wall's end, kept a radius clear of it.
  float eastmost = -1e9f;
  for (const Vec3& c : path.corners()) eastmost = std::max(eastmost, c.x);
  EXPECT_GE(eastmost, 6.4f);
  EXPECT_LT(eastmost, 7.2f);
  EXPECT_GT(path.length(), 2 * std::hypot(6.5f, 5.0f) - 0.2f);
}

TEST(NavMeshData, PathClimbsARampToAnUpperFloor) {
  Boxes b;
  b.floor(-10, -10, 10, 10);
  b.floor(-10, 10, 10, 30, 3);  // upper floor, 3 m up
  // A 10 m ramp (17 degrees) from the lower floor up to the upper one.
  const int base = static_cast<int>(b.vertices.size());
  b.vertices.insert(b.vertices.end(), {{-2, 0, 0}, {2, 0, 0}, {2, 3, 10}, {-2, 3, 10}});
  b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  auto mesh = bake(b);
  NavPath path;
  ASSERT_TRUE(mesh->calculatePath({0, 0, -5}, {0, 3, 20}, NavArea::kAllAreas, path));
  EXPECT_EQ(path.status(), NavPathStatus::Complete);
  EXPECT_NEAR(path.corners().back().y, 3, 0.15f);
  // Under the upper floor there is no way up: from beneath it the path is the one over the ramp.
  ASSERT_TRUE(mesh->calculatePath({0, 0, 5}, {0, 3, 20}, NavArea::kAllAreas, path));
  EXPECT_EQ(path.status(), NavPathStatus::Complete);
}

TEST(NavMeshData, UnreachableIslandGivesAPartialPathToTheNearestEdge) {
  Boxes b;
  b.floor(-10, -10, 10, 10);
  b.floor(14, -2, 18, 2);  // an island 4 m east of the floor
  auto mesh = bake(b);
  NavPath path;
  EXPECT_TRUE(mesh->calculatePath({0, 0, 0}, {16, 0, 0}, NavArea::kAllAreas, path));
  EXPECT_EQ(path.status(), NavPathStatus::Partial);
  // The partial end is the floor's point nearest the target: its east edge less the radius.
  EXPECT_NEAR(path.corners().back().x, 9.5f, 0.25f);
  EXPECT_NEAR(path.corners().back().z, 0, 0.25f);
}

TEST(NavMeshData, EndsOffTheMeshOrOutsideTheMaskGiveAnInvalidPath) {
  auto mesh = bake(wallRoom());
  struct Case {
    const char* what;
    Vec3 from, to;
    int mask;
  } cases[] = {
      {"target far off the mesh", {0, 0, -5}, {40, 0, 40}, NavArea::kAllAreas},
      {"target high above the floor", {0, 0, -5}, {0, 6, -5}, NavArea::kAllAreas},
      {"start off the mesh", {-30, 0, 0}, {0, 0, -5}, NavArea::kAllAreas},
      {"mask without the walkable area", {0, 0, -5}, {0, 0, 5}, 0},
      {"not a point", {0, 0, -5}, {NAN, 0, 0}, NavArea::kAllAreas},
  };
  for (const auto& c : cases) {
    NavPath path;
    EXPECT_FALSE(mesh->calculatePath(c.from, c.to, c.mask, path)) << c.what;
    EXPECT_EQ(path.status(), NavPathStatus::Invalid) << c.what;
    EXPECT_TRUE(path.corners().empty()) << c.what;
  }
  // The walkable area's own bit is enough.
  NavPath path;
  EXPECT_TRUE(mesh->calculatePath({0, 0, -5}, {0, 0, 5}, 1 << NavArea::kWalkable, path));
}

TEST(NavMeshData, SamplePositionFindsTheNearestPointWithinTheRadius) {
  Boxes b;
  b.floor(-10, -10, 10, 10);
  auto mesh = bake(b);
  struct Case {
    Vec3 point;
    float radius;
    bool hit;
    Vec3 expected;
  } cases[] = {
      {{0, 1, 0}, 2, true, {0, 0, 0}},      // straight below
      {{0, 1, 0}, 0.5f, false, {}},         // the floor is a metre away
      {{12, 0, 3}, 3, true, {9.5f, 0, 3}},  // past the edge: the eroded edge, 2.5 m away
      {{12, 0, 3}, 2, false, {}},          {{12, 0, 12}, 4, true, {9.5f, 0, 9.5f}},  // the corner, 3.5 m away
      {{12, 0, 12}, 3, false, {}},  // inside the box of the radius, outside its sphere
      {{0, 0, 0}, -1, false, {}},
  };
  for (const auto& c : cases) {
    NavMeshHit hit;
    EXPECT_EQ(mesh->samplePosition(c.point, c.radius, NavArea::kAllAreas, hit), c.hit)
        << c.point.x << "," << c.point.y << "," << c.point.z << " r " << c.radius;
    EXPECT_EQ(hit.hit, c.hit);
    if (!c.hit) continue;
    EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
    EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
    EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-4f);
    EXPECT_LE(hit.distance, c.radius);
    EXPECT_EQ(hit.mask, 1 << NavArea::kWalkable);
  }
  NavMeshHit hit;
  EXPECT_FALSE(mesh->samplePosition({0, 1, 0}, 2, 0, hit));
}

TEST(NavMeshData, ObstaclesCarveWhilePresent) {
  struct Case {
    const char* what;
    bool box;
    Vec3 at;
    Vec3 half;  // box half extents; cylinder: (radius, height, -)
    float yaw;
    NavPathStatus expected;
  } cases[] = {
      {"box across the corridor", true, {0, 1, 0}, {2.5f, 1, 0.2f}, 0, NavPathStatus::Partial},
      {"the same box turned along it", true, {0, 1, 0}, {2.5f, 1, 0.2f}, 90, NavPathStatus::Complete},
      {"box turned slightly still spans it", true, {0, 1, 0}, {2.5f, 1, 0.2f}, 20, NavPathStatus::Partial},
      {"wide cylinder", false, {0, 0, 0}, {2, 2, 0}, 0, NavPathStatus::Partial},
      {"thin cylinder", false, {0, 0, 0}, {0.3f, 2, 0}, 0, NavPathStatus::Complete},
      {"cylinder above head height", false, {0, 2.5f, 0}, {2, 2, 0}, 0, NavPathStatus::Complete},
      {"box hanging low enough to block", true, {0, 2.5f, 0}, {2.5f, 1, 0.2f}, 0, NavPathStatus::Partial},
  };
  auto mesh = bake(corridorRooms());
  const Vec3 from{0, 0, -10}, to{0, 0, 10};
  for (const auto& c : cases) {
    const auto id = c.box ? mesh->addBox(c.at, c.half, c.yaw) : mesh->addCylinder(c.at, c.half.x, c.half.y);
    NavPath path;
    mesh->calculatePath(from, to, NavArea::kAllAreas, path);
    EXPECT_EQ(path.status(), NavPathStatus::Complete) << c.what << ": carves before update()";
    const auto before = mesh->version();
    mesh->update();
    EXPECT_GT(mesh->version(), before);
    mesh->calculatePath(from, to, NavArea::kAllAreas, path);
    EXPECT_EQ(path.status(), c.expected) << c.what;
    mesh->removeObstacle(id);
    mesh->update();
    mesh->calculatePath(from, to, NavArea::kAllAreas, path);
    EXPECT_EQ(path.status(), NavPathStatus::Complete) << c.what << ": after removal";
  }
}

TEST(NavMeshData, ManyObstaclesAtOnceAllCarve) {
  // More obstacle changes than the cache rebuilds in one go: every one must still carve.
  Boxes b;
  b.floor(-40, -40, 40, 40);
  auto mesh = bake(b);
  // On tile corners (tiles are 8 m here), so that each one touches four tiles.
  auto at = [](int i) {
    return Vec3(-32.0f + static_cast<float>(i % 9) * 8, 0, -32.0f + static_cast<float>(i / 9) * 8);
  };
  for (int i = 0; i < 63; ++i) mesh->addCylinder(at(i), 1.0f, 2);
  mesh->update();
  for (int i = 0; i < 63; ++i) {
    const float x = at(i).x, z = at(i).z;
    NavMeshHit hit;
    ASSERT_TRUE(mesh->samplePosition({x, 0, z}, 3, NavArea::kAllAreas, hit));
    EXPECT_GT(glm::distance(Vec3(hit.position.x, 0, hit.position.z), Vec3(x, 0, z)), 1.3f) << "obstacle " << i;
  }
}

TEST(NavMeshData, StoredFormReadsBackTheSameMesh) {
  auto mesh = bake(wallRoom());
  std::vector<std::uint8_t> block;
  mesh->write(block);
  const std::uint8_t* cursor = block.data();
  auto copy = NavMeshData::read(cursor, block.data() + block.size());
  EXPECT_EQ(cursor, block.data() + block.size());
  EXPECT_EQ(copy->tileCount(), mesh->tileCount());
  EXPECT_EQ(copy->polygonCount(), mesh->polygonCount());
  NavPath a, b;
  mesh->calculatePath({0, 0, -5}, {0, 0, 5}, NavArea::kAllAreas, a);
  copy->calculatePath({0, 0, -5}, {0, 0, 5}, NavArea::kAllAreas, b);
  EXPECT_EQ(a.corners(), b.corners());

  // Damaged blocks are refused, never half-read.
  auto refused = [](std::vector<std::uint8_t> data) {
    const std::uint8_t* c = data.data();
    try {
      NavMeshData::read(c, data.data() + data.size());
    } catch (const std::runtime_error&) {
      return true;
    }
    return false;
  };
  EXPECT_TRUE(refused({block.begin(), block.begin() + static_cast<long>(block.size() / 2)}));
  auto badMagic = block;
  badMagic[0] ^= 0xff;
  EXPECT_TRUE(refused(badMagic));
  auto badLayerSize = block;
  // The first layer's size field follows the header: name (4 + 8 bytes), 4 floats, origin, tiles, count.
  const std::size_t firstLayerSize = 4 + 4 + 8 + 16 + 12 + 8 + 4;
  badLayerSize[firstLayerSize] ^= 0x01;
  EXPECT_TRUE(refused(badLayerSize));
}

TEST(NavMeshData, BadTrianglesAreRefused) {
  std::vector<Vec3> v{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  EXPECT_THROW(NavMeshData::bake({}, v, {0, 1, 3}), std::invalid_argument);
  EXPECT_THROW(NavMeshData::bake({}, v, {0, 1}), std::invalid_argument);
  v[1].x = INFINITY;
  EXPECT_THROW(NavMeshData::bake({}, v, {0, 1, 2}), std::invalid_argument);
  auto empty = NavMeshData::bake({}, {}, {});
  EXPECT_TRUE(empty->empty());
  NavPath path;
  EXPECT_FALSE(empty->calculatePath({0, 0, 0}, {1, 0, 0}, NavArea::kAllAreas, path));
}

TEST(NavMeshData, InputHashTellsTrianglesAndKindsApart) {
  const Boxes b = wallRoom();
  const std::vector<engine::NavAgentKind> kinds{{}};
  const auto h = engine::navBakeInputHash(kinds, b.vertices, b.indices);
  EXPECT_EQ(h, engine::navBakeInputHash(kinds, b.vertices, b.indices));
  auto moved = b.vertices;
  moved[3].y += 0.001f;
  EXPECT_NE(h, engine::navBakeInputHash(kinds, moved, b.indices));
  auto wider = kinds;
  wider[0].radius = 0.6f;
  EXPECT_NE(h, engine::navBakeInputHash(wider, b.vertices, b.indices));
}
