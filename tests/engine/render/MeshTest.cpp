/*
 * Loads meshes by key, both the `primitive:` shapes and glTF files, and checks their geometry or
 * the ContentError they raise. One helper compares vectors component by component, the other walks
 * the index list triangle by triangle and holds the winding against the mesh's own normals. The
 * two parameterized suites keep their cases in tables, so another shape or broken file is one more
 * row. The error tests rest on the message text, which has to carry the requested key.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Assets.h"
#include "engine/scene/Data.h"
#include "engine/scene/Mesh.h"

using namespace engine;

namespace {

// EXPECT rather than ASSERT, so one failure still lets the other two components be reported.
void expectNear(const Vec3& a, const Vec3& b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// Every triangle counter-clockwise seen from outside: in this left-handed world the cross product
// of its edges points against the vertex normals. Degenerate triangles (sphere poles) are skipped.
void expectOutwardWinding(const Mesh& m, const std::string& what) {
  // An ASSERT in here leaves just this helper; the calling test records the failure and runs on.
  // Whole triangles come first because the loop reads i + 1 and i + 2.
  ASSERT_EQ(m.indices.size() % 3, 0u) << what;
  int checked = 0;
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    // The normals are read with the same indices, so the mesh passed in must have as many normals
    // as positions.
    ASSERT_LT(std::max({a, b, c}), m.positions.size()) << what;
    // For example, edges (1, 0, 0) and (1, 1, 0) give the cross product (0, 0, 1); with three
    // normals of (0, 0, -1) the dot product is -3, which passes.
    const Vec3 cross = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // A triangle without area gives a dot product of 0, which the strict comparison below would
    // refuse.
    if (glm::length(cross) < 1e-7f) continue;
    const Vec3 normal = m.normals[a] + m.normals[b] + m.normals[c];
    ASSERT_LT(glm::dot(cross, normal), 0) << what << ": triangle " << i / 3 << " faces inward";
    ++checked;
  }
  // Without this, an empty index list or a mesh of nothing but degenerate triangles would pass.
  EXPECT_GT(checked, 0) << what;
}

struct PrimitiveCase {
  const char* key;
  Vec3 min, max;
};

class PrimitiveMesh : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMesh, HasTheDocumentedSizeNormalsAndWinding) {
  const PrimitiveCase& c = GetParam();
  const auto mesh = Mesh::load(c.key);
  ASSERT_TRUE(mesh);
  expectNear(mesh->boundsMin, c.min, 1e-4f, std::string(c.key) + " min");
  expectNear(mesh->boundsMax, c.max, 1e-4f, std::string(c.key) + " max");
  // Must hold before the winding check, which looks up normals by position index.
  ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
  ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
  for (const Vec3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << c.key;
  for (const Vec2& uv : mesh->uvs) {
    ASSERT_GE(uv.x, -1e-5f);
    ASSERT_LE(uv.x, 1 + 1e-5f);
  }
  expectOutwardWinding(*mesh, c.key);
}

// The name generator cuts the ten characters of "primitive:", leaving names such as "box"; gtest
// takes no colon in a test name.
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveMesh,
                         ::testing::Values(PrimitiveCase{"primitive:box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                           PrimitiveCase{"primitive:sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                           PrimitiveCase{"primitive:capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           PrimitiveCase{"primitive:cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           PrimitiveCase{"primitive:plane", {-5, 0, -5}, {5, 0, 5}},
                                           PrimitiveCase{"primitive:quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
                         [](const auto& info) { return std::string(info.param.key).substr(10); });

// The winding check compares a mesh with its own normals, so a flat shape turned over together
// with its normals would still pass there, with the same bounds. The absolute direction is pinned
// here.
TEST(PrimitiveFacing, PlaneFacesUpAndQuadFacesMinusZ) {
  const auto plane = Mesh::load("primitive:plane");
  const auto quad = Mesh::load("primitive:quad");
  for (const Vec3& n : plane->normals) expectNear(n, {0, 1, 0}, 1e-6f, "plane");
  for (const Vec3& n : quad->normals) expectNear(n, {0, 0, -1}, 1e-6f, "quad");
}

TEST(PrimitiveMeshErrors, UnknownPrimitiveNamesTheKey) {
  try {
    Mesh::load("primitive:torus");
    // Reached when load() returns normally. An exception of another type is not caught below, and
    // gtest reports it as a failure.
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("primitive:torus"), std::string::npos) << e.what();
  }
}

TEST(PrimitiveMeshAssets, LoadThroughTheAssetCache) {
  const auto a = Assets::load<Mesh>("primitive:box");
  const auto b = Assets::load<Mesh>("primitive:box");
  ASSERT_TRUE(a);
  // Equal handles: the second request gets the mesh of the first, not another box.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->key(), "primitive:box");
}

TEST(GltfMesh, CubeFileArrivesMirroredIntoThisWorldWithItsNodeTransform) {
  // The file's cube sits at x = +2 in glTF's right-handed space: here it is at x = -2.
  const auto mesh = Mesh::load("render/tests/cube.gltf");
  ASSERT_TRUE(mesh);
  // Six faces with four corners of their own make 24 vertices, and two triangles for each face
  // make 36 indices.
  EXPECT_EQ(mesh->positions.size(), 24u);
  EXPECT_EQ(mesh->indices.size(), 36u);
  // A unit cube centred on x = -2 spans -2.5 to -1.5. Without the mirroring it would span 1.5 to
  // 2.5.
  expectNear(mesh->boundsMin, {-2.5f, -0.5f, -0.5f}, 1e-5f, "min");
  expectNear(mesh->boundsMax, {-1.5f, 0.5f, 0.5f}, 1e-5f, "max");
  expectOutwardWinding(*mesh, "cube.gltf");
}

struct BrokenCase {
  const char* key;
  const char* expected;  // a piece of the message
};

class BrokenGltf : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenGltf, GivesAContentErrorNamingTheFileAndTheProblem) {
  const BrokenCase& c = GetParam();
  try {
    Mesh::load(c.key);
    FAIL() << c.key << " loaded";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(c.key), std::string::npos) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
}

// With no name generator gtest numbers these cases from 0, so the key in the failure text tells
// them apart.
INSTANTIATE_TEST_SUITE_P(Files, BrokenGltf,
                         ::testing::Values(BrokenCase{"render/tests/not_json.gltf", "not a readable glTF"},
                                           BrokenCase{"render/tests/missing.gltf", "not a readable glTF"},
                                           BrokenCase{"render/tests/bad_index.gltf", "index points past"},
                                           BrokenCase{"render/tests/short_buffer.gltf", "past its buffer view"},
                                           BrokenCase{"render/tests/huge_count.gltf", "past its buffer view"}));

}  // namespace
