/*
 * Checks how rectangles are placed from anchors, pivot, size and canvas scale, and how screen
 * points map into them and back. Most tests put a parent rectangle at a known place on a canvas
 * and compare the result with pixel positions worked out by hand. Changes can arrive from either
 * side, through the rectangle's own values or through the plain transform, and both must agree
 * afterwards. Some checks read the result at once, others after step() to test the layout done by
 * the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

using RectTransformTest = UiTest;

// The label names the table row in a failure message, since many rows run through the same check.
void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Bottom-left and top-right corners on screen.
std::pair<Vec2, Vec2> screenBox(const RectTransform& r) {
  Vec3 c[4];
  // Corners 0 and 2 lie diagonally opposite. They describe the whole box only while the rectangle
  // is not rotated.
  r.worldCorners(c);
  return {Vec2(c[0]), Vec2(c[2])};
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vec2 bottomLeft, topRight;
  };
  // The parent covers x 100 to 500 and y 100 to 300. The size is the span between the anchors plus
  // sizeDelta, so the stretched row is 400 - 20 = 380 wide and 200 - 20 = 180 high. In the last
  // row the anchors span the bottom edge, and pivot x = 1 picks its right end, (500, 100), as
  // reference. The offset of 5 puts the pivot at (505, 105), and a width of 400 - 100 = 300 leads
  // back to x = 205.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 175}, {350, 225}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {110, 110}, {490, 290}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}, {440, 240}, {490, 290}},
      {"left half, bottom strip", {0, 0}, {0.5f, 0}, {0, 0}, {0, 30}, {0, 0}, {100, 100}, {300, 130}},
      {"split anchors use the pivot for the reference", {0, 0}, {1, 0}, {1, 0}, {-100, 20}, {5, 5}, {205, 105}, {505, 125}},
  };
  SceneObject& c = canvas();
  SceneObject& parent = rect("parent", c, {100, 100}, {400, 200});
  for (const Case& k : cases) {
    SceneObject& o = make(k.name, &parent);
    auto& r = o.addComponent<RectTransform>();
    r.setAnchorMin(k.anchorMin);
    r.setAnchorMax(k.anchorMax);
    r.setPivot(k.pivot);
    r.setSizeDelta(k.sizeDelta);
    r.setAnchoredPosition(k.anchoredPosition);
    const auto [bl, tr] = screenBox(r);
    expectNear(bl, k.bottomLeft, k.name);
    expectNear(tr, k.topRight, k.name);
  }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  SceneObject& c = canvas();
  SceneObject& parent = rect("parent", c, {100, 100}, {400, 200});
  SceneObject& knob = make("knob", &parent);
  auto& r = knob.addComponent<RectTransform>();
  knob.transform().setPosition({320, 210, 0});
  // The knob is anchored to the parent's centre, (300, 200), so the world position (320, 210)
  // reads as an offset of (20, 10).
  expectNear(r.anchoredPosition(), {20, 10}, "after a world move");
  r.setAnchoredPosition({-5, 0});
  expectNear(Vec2(knob.transform().position()), {295, 200}, "after an anchored move");

  // The parent grows: a child anchored to its top right corner follows that corner.
  SceneObject& badge = make("badge", &parent);
  auto& b = badge.addComponent<RectTransform>();
  b.setAnchorMin({1, 1});
  b.setAnchorMax({1, 1});
  b.setAnchoredPosition({-10, -10});
  parent.getComponent<RectTransform>()->setSizeDelta({600, 300});
  // The parent grows from its bottom-left corner at (100, 100), which puts its top right at (700,
  // 400), and the badge stays 10 units in from there on both axes.
  expectNear(b.localToScreen({0, 0}), {690, 390}, "after the parent grew");
  expectNear(b.anchoredPosition(), {-10, -10}, "anchored position kept");
}

TEST_F(RectTransformTest, TheFramesLayoutCatchesUpWithEveryKindOfChange) {
  // A badge held to the top right corner of a panel; each change below moves that corner, and the
  // badge's transform (read as a plain transform, which lays nothing out) must follow within a frame.
  struct Case {
    const char* what;
    // The last case captures the badge, which a plain function pointer could not do.
    std::function<void(SceneObject& panel)> change;
    Vec2 corner;  // where the panel's top right corner is then, in pixels
  };
  SceneObject& c = canvas();
  SceneObject& panel = rect("panel", c, {100, 100}, {400, 200});
  SceneObject& badge = make("badge", &panel);
  auto& b = badge.addComponent<RectTransform>();
  b.setAnchorMin({1, 1});
  b.setAnchorMax({1, 1});
  // The cases build on each other, so their order matters. The panel stands at (200, 150) with
  // size 500 x 250 after the third, which gives (700, 400). The canvas keeps a constant scale, so
  // the new screen size moves nothing, and a scale of 2 then doubles the corner to (1400, 800). In
  // the last case it is (200 + 300) * 2 = 1000 and (150 + 150) * 2 = 600.
  const std::vector<Case> cases = {
      {"nothing changed", [](SceneObject&) {}, {500, 300}},
      {"the panel grew", [](SceneObject& p) { p.getComponent<RectTransform>()->setSizeDelta({500, 250}); }, {600, 350}},
      {"the panel's transform was moved", [](SceneObject& p) { p.transform().setPosition({200, 150, 0}); }, {700, 400}},
      {"the screen changed", [](SceneObject&) { Screen::setSize(1920, 1080); }, {700, 400}},
      {"the canvas scale changed", [](SceneObject& p) { p.parent()->getComponent<Canvas>()->scaleFactor = 2; }, {1400, 800}},
      {"shown again after its panel grew without it",
       [&](SceneObject& p) {
         // The badge is inactive during the frame that lays out the smaller panel, so it has to
         // catch up when it is shown again.
         badge.setActive(false);
         p.getComponent<RectTransform>()->setSizeDelta({300, 150});
         step();
         badge.setActive(true);
       },
       {1000, 600}},
  };
  step();
  for (const Case& k : cases) {
    k.change(panel);
    step();
    expectNear(Vec2(badge.transform().position()), k.corner, k.what);
  }
}

TEST_F(RectTransformTest, ScreenPointsMapThroughRotationAndScale) {
  SceneObject& c = canvas();
  SceneObject& o = rect("pad", c, {0, 0}, {100, 100});
  auto& r = *o.getComponent<RectTransform>();
  r.setPivot({0.5f, 0.5f});
  r.setAnchoredPosition({300, 300});
  o.transform().setLocalEulerAngles({0, 0, 90});
  o.transform().setLocalScale({2, 2, 0});  // a depth scale of 0 must not break the mapping
  Vec2 local;
  // The point lies 20 pixels above the pivot. Undoing the quarter turn gives (20, 0), and undoing
  // the scale of 2 gives (10, 0).
  ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(r, {300, 320}, local));
  expectNear(local, {10, 0}, "rotated a quarter turn, scaled twice");
  expectNear(r.localToScreen(local), {300, 320}, "and back");
  // The half size of 50 reaches 100 pixels at scale 2: 90 pixels from the pivot is inside, 110 is
  // outside.
  EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(r, {300, 390}));
  EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(r, {300, 410}));
  Vec3 world;
  ASSERT_TRUE(RectTransformUtility::screenPointToWorldPointInRectangle(r, {310, 305}, world));
  expectNear(Vec2(world), {310, 305}, "world point under the screen point");

  o.transform().setLocalScale({1, 1, 1});
  o.transform().setLocalEulerAngles({0, 90, 0});  // seen edge on
  // The rectangle's plane now runs along the line of sight, so a screen point has no single place
  // on it. The call returns false, and callers must check that before using the output.
  EXPECT_FALSE(RectTransformUtility::screenPointToLocalPointInRectangle(r, {300, 300}, local));
  EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(r, {300, 300}));
}

TEST_F(RectTransformTest, CanvasScalesFromItsReferenceResolution) {
  struct Case {
    int width, height;
    CanvasScaleMode mode;
    float match, factor;
    float scale;
  };
  // At 1600 x 600 the width ratio is 2 and the height ratio is 1. A match of 0 takes the width, 1
  // takes the height, and 0.5 gives the square root of 2, not 1.5, because the ratios are blended
  // as powers: 2^0.5 * 1^0.5. When both ratios are 2, the match value makes no difference. The
  // last row ignores the reference resolution and uses its factor directly.
  const Case cases[] = {
      {800, 600, CanvasScaleMode::ScaleWithScreenSize, 0, 1, 1},
      {1600, 1200, CanvasScaleMode::ScaleWithScreenSize, 0.3f, 1, 2},
      {1600, 600, CanvasScaleMode::ScaleWithScreenSize, 0, 1, 2},
      {1600, 600, CanvasScaleMode::ScaleWithScreenSize, 1, 1, 1},
      {1600, 600, CanvasScaleMode::ScaleWithScreenSize, 0.5f, 1, std::sqrt(2.0f)},
      {1280, 720, CanvasScaleMode::ConstantPixelSize, 0, 1.5f, 1.5f},
  };
  for (const Case& k : cases) {
    Screen::setSize(k.width, k.height);
    SceneObject& root = canvas();
    Canvas& cv = *root.getComponent<Canvas>();
    cv.scaleMode = k.mode;
    cv.referenceResolution = {800, 600};
    cv.matchWidthOrHeight = k.match;
    cv.scaleFactor = k.factor;
    const std::string what = std::to_string(k.width) + "x" + std::to_string(k.height);
    EXPECT_NEAR(cv.scale(), k.scale, 1e-4f) << what;
    const Rect area = root.getComponent<RectTransform>()->rect();
    // The root's rectangle is measured in canvas units, so it must fill the screen once multiplied
    // by the scale.
    EXPECT_NEAR(area.width * k.scale, static_cast<float>(k.width), 1e-2f) << what;
    EXPECT_NEAR(area.height * k.scale, static_cast<float>(k.height), 1e-2f) << what;

    // A 100 x 50 badge 10 units in from the top right corner.
    SceneObject& badge = make("badge", &root);
    auto& b = badge.addComponent<RectTransform>();
    b.setAnchorMin({1, 1});
    b.setAnchorMax({1, 1});
    b.setPivot({1, 1});
    b.setSizeDelta({100, 50});
    b.setAnchoredPosition({-10, -10});
    const auto [bl, tr] = screenBox(b);
    // Offsets and sizes are canvas units too. At 1600 x 600 with scale 2 the corner lies at (1580,
    // 580) and the badge covers 200 x 100 pixels.
    expectNear(tr, {k.width - 10 * k.scale, k.height - 10 * k.scale}, what);
    expectNear(tr - bl, {100 * k.scale, 50 * k.scale}, what);
    world().destroy(root);
    step();
  }
}

TEST_F(RectTransformTest, ScreenPointOfAPointBehindTheCameraReadsNegativeDepth) {
  SceneObject& eye = make("eye");
  eye.setTag("MainCamera");
  eye.addComponent<Camera>();
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  const Vec3 ahead = cam->worldToScreenPoint({1, 0, 5});
  const Vec3 behind = cam->worldToScreenPoint({1, 0, -5});
  EXPECT_NEAR(ahead.z, 5, 1e-4f);
  EXPECT_GT(ahead.x, 640);
  EXPECT_NEAR(ahead.y, 360, 1e-3f);
  EXPECT_NEAR(behind.z, -5, 1e-4f);  // an icon should hide: a negative depth
  // Dividing by a negative depth flips the sign of x, so a point to the right of the camera shows
  // up left of the centre at 640. Its x and y look like an ordinary screen position, and the depth
  // is what tells the two apart.
  EXPECT_LT(behind.x, 640);           // and the point lands mirrored

  // A floating icon placed at the screen point of an object sits exactly there.
  SceneObject& c = canvas();
  SceneObject& icon = make("icon", &c);
  auto& r = icon.addComponent<RectTransform>();
  // The depth is dropped: on this unscaled canvas world x and y are screen pixels, and z is not
  // part of the placement.
  icon.transform().setPosition({ahead.x, ahead.y, 0});
  expectNear(r.localToScreen({0, 0}), Vec2(ahead), "icon");
}

}  // namespace
