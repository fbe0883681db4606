// The UI drawn over the 3-D picture, with a real OpenGL context (see DrawTest.cpp).
#include <gtest/gtest.h>

#include <array>

#include "engine/app/Application.h"
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The window and Screen get this same size, so the numbers given to rect() are also the pixels
// that at() reads.
constexpr int kWidth = 160, kHeight = 120;

// Each test starts with an empty canvas under `root` and a camera that clears to blue, so a blue
// pixel means that no UI covers it. A test builds rectangles, runs a frame with draw() and then
// samples it with at().
class UiDraw : public EngineTest {
 protected:
  void SetUp() override {
    // The static makes one attempt for all tests of this fixture; when it fails, each of them is
    // skipped, since a skip in SetUp keeps the test body from running.
    static const bool opened = Window::open("render tests", kWidth, kHeight, true);
    if (!opened) GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << Window::lastError();
    Screen::setSize(kWidth, kHeight);
    Quality::setLevel(5);
    Quality::setVSyncCount(0);
    SceneObject& cam = make("Camera");
    auto& c = cam.addComponent<Camera>();
    c.clearFlags = CameraClear::SolidColor;
    c.backgroundColor = {0, 0, 1, 1};
    root = &make("Canvas");
    root->addComponent<RectTransform>();
    root->addComponent<Canvas>();
  }

  // A rectangle from `corner` to `corner + size`, in pixels from the bottom left of `parent`.
  SceneObject& rect(SceneObject& parent, Vec2 corner, Vec2 size) {
    SceneObject& o = make("Rect", &parent);
    auto& r = o.addComponent<RectTransform>();
    // With both anchors on the parent's bottom left corner nothing stretches: the size delta is
    // the size itself, and with the pivot at (0, 0) the anchored position is the corner. Corner
    // {10, 10} with size {40, 30} covers x 10 to 50 and y 10 to 40.
    r.setAnchorMin({0, 0});
    r.setAnchorMax({0, 0});
    r.setPivot({0, 0});
    r.setSizeDelta(size);
    r.setAnchoredPosition(corner);
    return o;
  }
  Image& image(SceneObject& parent, Vec2 corner, Vec2 size, const Color& color) {
    Image& i = rect(parent, corner, size).addComponent<Image>();
    i.color = color;
    return i;
  }
  std::array<int, 3> at(int x, int y) {
    // Reads the screen back once for each drawn frame, at the first sample. It has to come before
    // the index is worked out, because it also sets `w`. Four bytes a pixel: with w = 160, at(30,
    // 25) starts at (25 * 160 + 30) * 4 = 16120.
    if (pixels.empty()) pixels = Window::readScreen(w, h);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  void draw() {
    step();
    // Drops the old picture so that the next at() reads the new frame; otherwise a second draw()
    // in a test would be judged by the first one's pixels.
    pixels.clear();
  }
  // Up to 3 steps of difference in each channel pass, which leaves room for rounding in blending.
  static bool near(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]) > 3) return false;
    return true;
  }

  SceneObject* root = nullptr;
  std::vector<std::uint8_t> pixels;
  // Size of the picture in `pixels`, without meaning until at() has read one.
  int w = 0, h = 0;
};

TEST_F(UiDraw, ImagesCoverTheSceneWhereTheirRectanglesAre) {
  image(*root, {10, 10}, {40, 30}, {1, 0, 0, 1});
  draw();
  // The image covers x 10 to 50 and y 10 to 40: one sample inside, one to its left, one above it.
  EXPECT_TRUE(near(at(30, 25), {255, 0, 0}));
  EXPECT_TRUE(near(at(5, 25), {0, 0, 255}));
  EXPECT_TRUE(near(at(30, 45), {0, 0, 255}));
}

TEST_F(UiDraw, FilledImagesShowTheirShare) {
  Image& bar = image(*root, {0, 0}, {40, 20}, {0, 1, 0, 1});
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  // Half of 40 pixels: green from x = 0 to 20, so x = 10 is filled and x = 30 is not.
  bar.fillAmount = 0.5f;
  Image& up = image(*root, {50, 0}, {20, 40}, {0, 1, 0, 1});
  up.type = ImageType::Filled;
  up.fillMethod = FillMethod::Vertical;
  up.fillOrigin = 1;  // from the top
  // The top quarter of 40 pixels is y 30 to 40, so y = 35 is filled and y = 25 is not.
  up.fillAmount = 0.25f;
  Image& dial = image(*root, {100, 60}, {40, 40}, {0, 1, 0, 1});
  dial.type = ImageType::Filled;
  dial.fillMethod = FillMethod::Radial360;
  dial.fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
  // The centre is (120, 80), so (130, 90) lies top right, (110, 90) top left and (130, 70) bottom
  // right.
  dial.fillAmount = 0.25f;
  draw();
  EXPECT_TRUE(near(at(10, 10), {0, 255, 0}));
  EXPECT_TRUE(near(at(30, 10), {0, 0, 255}));
  EXPECT_TRUE(near(at(60, 35), {0, 255, 0}));
  EXPECT_TRUE(near(at(60, 25), {0, 0, 255}));
  EXPECT_TRUE(near(at(130, 90), {0, 255, 0}));
  EXPECT_TRUE(near(at(110, 90), {0, 0, 255}));
  EXPECT_TRUE(near(at(130, 70), {0, 0, 255}));

  dial.fillClockwise = false;  // now the top-left quadrant
  draw();
  EXPECT_TRUE(near(at(110, 90), {0, 255, 0}));
  EXPECT_TRUE(near(at(130, 90), {0, 0, 255}));
}

TEST_F(UiDraw, CanvasGroupAlphaBlendsTheWholeTree) {
  SceneObject& panel = rect(*root, {0, 0}, {160, 120});
  auto& group = panel.addComponent<CanvasGroup>();
  // The group sits on a panel that draws nothing itself, so the fading seen below is inherited by
  // its child.
  group.alpha = 0.5f;
  image(panel, {10, 10}, {40, 40}, {1, 1, 1, 1});
  draw();
  // White at half strength over blue: red and green come to 127.5, while blue stays at 255 from
  // both layers.
  EXPECT_TRUE(near(at(30, 30), {128, 128, 255}));
  group.alpha = 0;
  draw();
  EXPECT_TRUE(near(at(30, 30), {0, 0, 255}));
}

TEST_F(UiDraw, MaskClipsChildrenToItsRectangle) {
  SceneObject& viewport = rect(*root, {20, 20}, {40, 40});
  viewport.addComponent<RectMask>();
  // Relative to the viewport at (20, 20) this spans 10 to 110 on the screen, and the mask leaves
  // 20 to 60. The samples at x = 15 and x = 70 therefore lie on the image but outside the mask.
  image(viewport, {-10, -10}, {100, 100}, {1, 1, 0, 1});
  draw();
  EXPECT_TRUE(near(at(40, 40), {255, 255, 0}));
  EXPECT_TRUE(near(at(15, 40), {0, 0, 255}));
  EXPECT_TRUE(near(at(70, 40), {0, 0, 255}));
}

TEST_F(UiDraw, TextIsDrawnInsideItsRectangleWhereItsAlignmentPutsIt) {
  SceneObject& box = rect(*root, {10, 40}, {140, 40});
  Text& text = box.addComponent<Text>();
  text.text = "Niño ¿sí?";
  text.color = {1, 1, 1, 1};
  text.fontSize = 20;
  text.alignment = TextAnchor::MiddleLeft;
  // Counts the pixels in a half-open range whose red is above 128. The background is pure blue and
  // the text white, so red alone tells them apart; faint glyph edges are not counted.
  const auto inked = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (at(x, y)[0] > 128) ++n;
    return n;
  };
  draw();
  // The box spans x 10 to 150 and y 40 to 80. The 60 is a floor that shows there is text, not an
  // exact count of its pixels.
  EXPECT_GT(inked(10, 80, 40, 80), 60) << "the left half holds the words";
  EXPECT_EQ(inked(100, 150, 40, 80), 0);
  // The two rows next to the top and bottom edges are left out of the count.
  EXPECT_EQ(inked(0, 160, 0, 38) + inked(0, 160, 82, 120), 0) << "nothing outside the rectangle";

  text.alignment = TextAnchor::MiddleRight;
  draw();
  EXPECT_EQ(inked(10, 60, 40, 80), 0);
  EXPECT_GT(inked(80, 150, 40, 80), 60);
}

TEST_F(UiDraw, ShadowDrawsUnderTheGraphicByItsDistance) {
  Image& i = image(*root, {40, 40}, {20, 20}, {1, 1, 1, 1});
  auto& shadow = i.object().addComponent<Shadow>();
  shadow.effectColor = {0, 0, 0, 1};
  // Moves the shadow right and down: the image covers 40 to 60 both ways, the shadow x 45 to 65
  // and y 35 to 55. So (50, 50) is in both and must stay white, (62, 37) is in the shadow alone
  // and (38, 62) in neither.
  shadow.effectDistance = {5, -5};
  draw();
  EXPECT_TRUE(near(at(50, 50), {255, 255, 255}));
  EXPECT_TRUE(near(at(62, 37), {0, 0, 0}));
  EXPECT_TRUE(near(at(38, 62), {0, 0, 255}));
}

}  // namespace

namespace {

// A raw image shows what a camera drew into its render texture; before anything is drawn there it is a
// plain rectangle of its colour.
TEST_F(UiDraw, RawImageShowsARenderTextureOnceItHoldsAPicture) {
  auto textura = std::make_shared<RenderTexture>(32, 32);
  RawImage& vista = rect(*root, {20, 20}, {40, 40}).addComponent<RawImage>();
  vista.texture = textura;
  vista.color = {1, 1, 0, 1};
  draw();
  EXPECT_TRUE(near(at(40, 40), {255, 255, 0})) << "nothing drawn into it yet";

  SceneObject& cam = make("Captura");
  auto& c = cam.addComponent<Camera>();
  c.clearFlags = CameraClear::SolidColor;
  c.backgroundColor = {0, 1, 0, 1};
  c.targetTexture = textura;
  // White instead of yellow: were the texture still passed over, the sample would now be white,
  // not green.
  vista.color = {1, 1, 1, 1};
  draw();
  // A second frame, so the result does not hang on the texture being drawn before the UI within
  // one frame.
  draw();
  EXPECT_TRUE(near(at(40, 40), {0, 255, 0})) << "the second camera's picture";
  EXPECT_TRUE(near(at(10, 10), {0, 0, 255})) << "the main camera around it";
}

}  // namespace
