/*
 * Tests visibility at three levels: the bounds of a transformed box, the frustum test on such
 * bounds, and the callbacks a component gets when its object enters or leaves view. The first two
 * work on plain values without a scene. The callback tests build a camera, a box and a recorder,
 * change one condition at a time and step a frame before reading the outcome. The recorder's
 * counters run on through a test, so later expectations include the earlier changes.
 */
#include <gtest/gtest.h>

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TEST(Bounds, RotatedBoxGrowsToHoldItsCorners) {
  const Bounds unit{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
  // The matrices apply from right to left: the box is stretched, then turned, then moved. Turning
  // before stretching would give other extents.
  const Mat4 m = glm::translate(Mat4(1), Vec3(3, 0, 0)) * glm::mat4_cast(math::euler(0, 45, 0)) *
                 glm::scale(Mat4(1), Vec3(2, 1, 1));
  const Bounds b = unit.transformed(m);
  EXPECT_NEAR(b.center.x, 3, 1e-5f);
  // A 2 x 1 footprint turned 45 degrees spans (2 + 1) / sqrt(2) in x and z.
  EXPECT_NEAR(b.extents.x, 1.5f / std::sqrt(2.0f) * 1, 1e-4f);
  EXPECT_NEAR(b.extents.z, 1.5f / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);
}

struct FrustumCase {
  const char* what;
  Vec3 center;
  // Used on all three axes, so each case is a cube.
  float halfSize;
  bool inside;
};

class FrustumTest : public ::testing::TestWithParam<FrustumCase> {};

TEST_P(FrustumTest, KeepsWhatTheCameraCanSee) {
  // A camera at the origin looking along +Z, 90 degrees vertical, square, clipping 1 to 50.
  const Mat4 proj = glm::perspectiveLH_NO(90 * math::kDegToRad, 1.0f, 1.0f, 50.0f);
  // Only the projection goes in, without a view matrix. That is enough because the camera sits
  // unturned at the origin, where world and camera space are the same.
  const Frustum f = Frustum::fromMatrix(proj);
  const FrustumCase& c = GetParam();
  EXPECT_EQ(f.intersects({c.center, Vec3(c.halfSize)}), c.inside) << c.what;
}

// At depth 10 this view reaches 10 units to each side. The box at x = 10.4 begins at 9.9 and is
// kept, while the one at y = 12 begins at 11.5 and is culled. The near case ends at depth 0.5,
// short of the near plane at 1.
INSTANTIATE_TEST_SUITE_P(Boxes, FrustumTest,
                         ::testing::Values(FrustumCase{"straight ahead", {0, 0, 10}, 0.5f, true},
                                           FrustumCase{"behind", {0, 0, -10}, 0.5f, false},
                                           FrustumCase{"beyond the far plane", {0, 0, 60}, 0.5f, false},
                                           FrustumCase{"nearer than the near plane", {0, 0, 0.2f}, 0.3f, false},
                                           FrustumCase{"far to the left", {-20, 0, 10}, 0.5f, false},
                                           FrustumCase{"straddling the right edge", {10.4f, 0, 10}, 0.5f, true},
                                           FrustumCase{"above the top", {0, 12, 10}, 0.5f, false}));

// Counts the visibility callbacks its object receives.
class VisibilityRecorder : public Component {
 public:
  int becameVisible = 0, becameInvisible = 0;
  void onBecameVisible() override { ++becameVisible; }
  void onBecameInvisible() override { ++becameInvisible; }
};

class HeadlessVisibility : public EngineTest {
 protected:
  // Leaves the camera at its default place, looking along +Z, with the box 10 units ahead. No step
  // is taken here, so each test begins before the first visibility update and can still change the
  // setup.
  HeadlessVisibility() {
    SceneObject& camObject = make("Camera");
    camera = &camObject.addComponent<Camera>();
    SceneObject& o = make("Box");
    o.transform().setPosition({0, 0, 10});
    box = &o;
    renderer = &o.addComponent<MeshRenderer>();
    renderer->mesh = Mesh::load("primitive:box");
    recorder = &o.addComponent<VisibilityRecorder>();
  }
  Camera* camera;
  SceneObject* box;
  MeshRenderer* renderer;
  VisibilityRecorder* recorder;
};

TEST_F(HeadlessVisibility, EnteringAndLeavingTheViewCallsBackOnceEach) {
  step();
  EXPECT_TRUE(renderer->isVisible());
  EXPECT_EQ(recorder->becameVisible, 1);
  step(3);
  EXPECT_EQ(recorder->becameVisible, 1) << "no repeat while it stays in view";

  box->transform().setPosition({0, 0, -10});  // behind the camera
  step();
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_EQ(recorder->becameInvisible, 1);

  box->transform().setPosition({0, 0, 10});
  // Coming back into view counts as a new change, so the total goes from 1 to 2.
  step();
  EXPECT_EQ(recorder->becameVisible, 2);
}

TEST_F(HeadlessVisibility, CullingMaskHidesTheLayer) {
  box->setLayer(8);
  // The mask holds one bit per layer, so clearing bit 8 excludes just the box's layer.
  camera->cullingMask = ~(1 << 8);
  step();
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_EQ(recorder->becameVisible, 0);

  camera->cullingMask = 1 << 8;
  step();
  EXPECT_TRUE(renderer->isVisible());
  camera->cullingMask = 0;  // draws nothing at all
  step();
  EXPECT_FALSE(renderer->isVisible());
  // Still one, although the box was hidden twice: in the first frame it had never been visible, so
  // there was no change to report.
  EXPECT_EQ(recorder->becameInvisible, 1);
}

TEST_F(HeadlessVisibility, SwitchingOffTheRendererTheObjectOrTheCameraHidesIt) {
  step();
  ASSERT_EQ(recorder->becameVisible, 1);

  renderer->setEnabled(false);
  step();
  EXPECT_EQ(recorder->becameInvisible, 1);
  renderer->setEnabled(true);
  step();
  EXPECT_EQ(recorder->becameVisible, 2);

  box->setActive(false);
  step();
  EXPECT_EQ(recorder->becameInvisible, 2);
  EXPECT_FALSE(renderer->isVisible());
  box->setActive(true);
  step();
  EXPECT_EQ(recorder->becameVisible, 3);

  // With its only camera off nothing can see the box, so it counts as leaving view though neither
  // it nor its renderer changed.
  camera->setEnabled(false);
  step();
  EXPECT_EQ(recorder->becameInvisible, 3);
}

TEST_F(HeadlessVisibility, DisabledComponentsAreNotCalled) {
  recorder->setEnabled(false);
  step();
  // The renderer tracks visibility by itself. Only the call to the disabled recorder is left out.
  EXPECT_TRUE(renderer->isVisible());
  EXPECT_EQ(recorder->becameVisible, 0);
}

TEST_F(HeadlessVisibility, AnyOfSeveralCamerasKeepsItVisible) {
  SceneObject& second = make("Second camera");
  second.transform().setPosition({0, 0, 20});
  second.transform().setEulerAngles({0, 180, 0});  // looks back at the box from behind it
  second.addComponent<Camera>();
  step();
  box->transform().setPosition({0, 0, 15});
  // The first camera stops seeing the box in the same frame as the box moves, which leaves the
  // second camera, 5 units away from it, as the only viewer. No invisible callback may come from
  // that handover.
  camera->cullingMask = 0;
  step();
  EXPECT_TRUE(renderer->isVisible());
  EXPECT_EQ(recorder->becameInvisible, 0);
}

}  // namespace
