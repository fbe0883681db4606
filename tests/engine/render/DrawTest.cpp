// Drawing with a real OpenGL context (Mesa's software rasteriser under SDL's offscreen driver in
// ctest). The window is opened once per test program and stays open, which saves starting the
// driver for every test.
#include <gtest/gtest.h>

// The software rasteriser's worker threads are still running when this program ends, and the leak
// checker's stop of every thread crashes on one of them under ctest (a crash of the checker itself,
// after every case has passed). The drawing tests keep AddressSanitizer and go without the leak check;
// every other test program keeps it (it is on by default).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Pixel positions and scan line counts in the tests are worked out for this size, such as 8 lines
// of 15 rows on a height of 120. Changing it means working them out again.
constexpr int kWidth = 160, kHeight = 120;

using Pixel = std::array<int, 4>;

struct Picture {
  std::vector<std::uint8_t> px;
  int width = 0, height = 0;
  // Pixels are four bytes each, stored row by row with row 0 at the bottom of the picture. Both x
  // and y have to lie inside it.
  Pixel at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
};

::testing::AssertionResult near(const Pixel& got, const Pixel& want, int tolerance = 2) {
  // Compares red, green and blue only. Alpha is left out, so a wrong alpha value does not fail a
  // test.
  for (int i = 0; i < 3; ++i)
    if (std::abs(got[static_cast<std::size_t>(i)] - want[static_cast<std::size_t>(i)]) > tolerance)
      return ::testing::AssertionFailure() << "pixel (" << got[0] << ", " << got[1] << ", " << got[2] << "), wanted ("
                                           << want[0] << ", " << want[1] << ", " << want[2] << ")";
  return ::testing::AssertionSuccess();
}

// Gives each drawing test a window, fixed quality settings and helpers to build a small scene and
// read back its pixels. The usual order is to make a camera and boxes, call step() to draw a
// frame, and then read screen() or texture().
class Draw : public EngineTest {
 protected:
  void SetUp() override {
    // The static initialiser runs in the first test only and its result is remembered. If the
    // window cannot be opened, each later test skips too, without trying again.
    static const bool opened = Window::open("render tests", kWidth, kHeight, true);
    if (!opened) GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << Window::lastError();
    // Set again before each test, because these settings are static and would otherwise carry over
    // from a test that changed them.
    Screen::setSize(kWidth, kHeight);
    Quality::setLevel(5);
    Quality::setVSyncCount(0);
    Application::setTargetFrameRate(-1);
  }
  // Level 5 would outlive the test, so the level goes to 3 here. GoogleTest also calls this after
  // a skipped SetUp.
  void TearDown() override { Quality::setLevel(3); }

  // The object keeps its default transform, so the tests place what should be seen at positive z.
  Camera& camera(const Color& background = {0, 0, 1, 1}) {
    SceneObject& o = make("Camera");
    Camera& c = o.addComponent<Camera>();
    c.clearFlags = CameraClear::SolidColor;
    c.backgroundColor = background;
    return c;
  }
  MeshRenderer& box(const Vec3& at, const Color& color, const std::string& shader = "Unlit",
                    const char* mesh = "primitive:box") {
    SceneObject& o = make("Box");
    o.transform().setPosition(at);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = Mesh::load(mesh);
    // Each call makes a new material, so two boxes share one only when the test assigns it
    // afterwards.
    auto m = std::make_shared<Material>(shader);
    m->color = color;
    r.setSharedMaterial(m);
    return r;
  }
  static Picture screen() {
    Picture p;
    // readScreen fills in the width and height, which at() needs to find a row.
    p.px = Window::readScreen(p.width, p.height);
    return p;
  }
  // The braces fill Picture in the order of its members: pixels, width, height.
  static Picture texture(const RenderTexture& t) { return {Graphics::readPixels(t), t.width, t.height}; }
};

TEST_F(Draw, RedBoxBeforeABlueBackground) {
  camera();
  box({0, 0, 5}, {1, 0, 0, 1});
  step();
  const Picture p = screen();
  ASSERT_EQ(p.width, kWidth);
  ASSERT_EQ(p.height, kHeight);
  EXPECT_TRUE(near(p.at(kWidth / 2, kHeight / 2), {255, 0, 0}));
  // These two points sit just inside opposite corners, well clear of the box, so they show that
  // the background was cleared across the window.
  EXPECT_TRUE(near(p.at(2, 2), {0, 0, 255}));
  EXPECT_TRUE(near(p.at(kWidth - 3, kHeight - 3), {0, 0, 255}));
  EXPECT_EQ(Graphics::lastFrame().objectsDrawn, 1);
}

TEST_F(Draw, MainTextureLiesTheRightWayUpOnAQuad) {
  camera();
  MeshRenderer& quad = box({0, 0, 1.5f}, {1, 1, 1, 1}, "Unlit", "primitive:quad");
  // Two by two texels, bottom row first: red, green / blue, white.
  auto image = std::make_shared<Texture>(
      2, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
  // material() gives the quad a copy of its own, so the texture is set on that copy.
  quad.material()->mainTexture = image;
  step();
  const Picture p = screen();
  // The tolerance of 40 used below still tells the quarters apart, since two of these colours
  // differ by 255 in at least one channel.
  const int dx = 20, dy = 15;  // well inside each quarter of the quad around the centre
  EXPECT_TRUE(near(p.at(kWidth / 2 - dx, kHeight / 2 - dy), {255, 0, 0}, 40));
  EXPECT_TRUE(near(p.at(kWidth / 2 + dx, kHeight / 2 - dy), {0, 255, 0}, 40));
  EXPECT_TRUE(near(p.at(kWidth / 2 - dx, kHeight / 2 + dy), {0, 0, 255}, 40));
  EXPECT_TRUE(near(p.at(kWidth / 2 + dx, kHeight / 2 + dy), {255, 255, 255}, 40));
}

TEST_F(Draw, LitBoxTakesAmbientPlusItsLights) {
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
  camera({0, 0, 0, 1});
  box({0, 0, 5}, {1, 1, 1, 1}, "Standard");
  // Straight onto the face the camera sees: that face gets the full intensity.
  SceneObject& sun = make("Sun");
  auto& light = sun.addComponent<Light>();
  light.type = LightType::Directional;
  light.color = {1, 0.5f, 0, 1};
  light.intensity = 0.5f;
  // In bytes the expected colour is 0.7 * 255 = 179 red, 0.45 * 255 = 115 green and 0.2 * 255 = 51
  // blue, where only the ambient part reaches blue.
  step();
  // 0.2 ambient + (1, 0.5, 0) * 0.5 on a white surface.
  EXPECT_TRUE(near(screen().at(kWidth / 2, kHeight / 2), {179, 115, 51}, 3));
}

TEST_F(Draw, BoxesSharingAMeshAndAMaterialGoInOneCallEachInItsPlace) {
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
  Camera& cam = camera({0, 0, 0, 1});
  SceneObject& sun = make("Sun");
  auto& light = sun.addComponent<Light>();
  light.type = LightType::Directional;
  light.color = {1, 0.5f, 0, 1};
  light.intensity = 0.5f;
  // Five lit boxes on one material, turned and stretched differently: each face toward the camera
  // takes the light in full only if its own normals were turned with it.
  std::vector<MeshRenderer*> lit;
  // The boxes stand at x = -4, -2, 0, 2 and 4.
  for (int i = 0; i < 5; ++i) {
    lit.push_back(&box({-4.0f + 2.0f * static_cast<float>(i), -1.5f, 10}, {1, 1, 1, 1}, "Standard"));
    if (i > 0) {
      // Replaces the material that box() just made. Equal colours on separate materials would not
      // be the sharing this test is about.
      lit.back()->setSharedMaterial(lit.front()->sharedMaterial());
      lit.back()->mesh = lit.front()->mesh;
    }
    // Quarter turns keep a flat face toward the camera while choosing a different side of the box,
    // so a normal left unturned would catch the light wrongly.
    lit.back()->transform().setEulerAngles({0, 90.0f * static_cast<float>(i), 0});
    lit.back()->transform().setLocalScale({1, 1 + 0.2f * static_cast<float>(i), 1});
  }
  // Two unlit ones on other materials.
  MeshRenderer& green = box({-2, 1.5f, 10}, {0, 1, 0, 1});
  MeshRenderer& red = box({2, 1.5f, 10}, {1, 0, 0, 1});
  step();
  const Picture p = screen();
  // Projects a box's centre to the screen and reads the pixel there. Screen points and Picture
  // both count rows from the bottom, so y needs no flip.
  const auto at = [&](const MeshRenderer& r) {
    const Vec3 s = cam.worldToScreenPoint(r.transform().position());
    return p.at(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  for (std::size_t i = 0; i < lit.size(); ++i) EXPECT_TRUE(near(at(*lit[i]), {179, 115, 51}, 3)) << "box " << i;
  EXPECT_TRUE(near(at(green), {0, 255, 0}));
  EXPECT_TRUE(near(at(red), {255, 0, 0}));
  // The rows stand at y = -1.5 and 1.5, so the centre pixel falls in the gap and would catch a box
  // drawn in the wrong place.
  EXPECT_TRUE(near(p.at(kWidth / 2, kHeight / 2), {0, 0, 0})) << "nothing between the rows";
  // Objects are counted one by one even when they share a draw call: 5 + 2 = 7 here against 3
  // calls.
  EXPECT_EQ(Graphics::lastFrame().objectsDrawn, 7);
  EXPECT_EQ(Graphics::lastFrame().drawCalls, 3) << "one for the five that share, one for each of the others";
}

TEST_F(Draw, CullingMaskHidesALayer) {
  Camera& cam = camera();
  box({-1, 0, 5}, {1, 0, 0, 1});
  MeshRenderer& green = box({1, 0, 5}, {0, 1, 0, 1});
  green.object().setLayer(9);
  // Boxes one unit left and right of the axis at this depth cover the pixels 22 columns from the
  // centre.
  const int left = kWidth / 2 - 22, right = kWidth / 2 + 22;
  step();
  EXPECT_TRUE(near(screen().at(right, kHeight / 2), {0, 255, 0}));
  cam.cullingMask = ~(1 << 9);
  step();
  // The red box is on another layer and has to stay, which shows that the mask removed one layer
  // and not the whole picture.
  EXPECT_TRUE(near(screen().at(left, kHeight / 2), {255, 0, 0}));
  EXPECT_TRUE(near(screen().at(right, kHeight / 2), {0, 0, 255}));
}

struct FogCase {
  FogMode mode;
  float density;
};

// Joins the window fixture with a fog mode and density as the test parameter.
class FogDraw : public Draw, public ::testing::WithParamInterface<FogCase> {};

TEST_P(FogDraw, FarBoxFadesToTheFogColourByItsDensity) {
  camera({0, 0, 0, 1});
  box({0, 0, 20}, {1, 0, 0, 1});  // its front face is 19.5 m ahead
  RenderSettings::fog = true;
  RenderSettings::fogMode = GetParam().mode;
  RenderSettings::fogDensity = GetParam().density;
  // Black fog adds no light of its own, so the red that remains is exactly the share of the box's
  // colour that the fog lets through.
  RenderSettings::fogColor = {0, 0, 0, 1};
  step();
  // The share that is kept at 19.5 units. Density 0.05 gives exp(-0.975) = 0.377, or 96 of 255, in
  // the exponential mode, and exp(-0.951) = 0.386, or 99, in the squared one. They differ by 3,
  // just over the tolerance of 2, so a mix-up of the modes is noticed.
  const float keep = GetParam().mode == FogMode::Exponential ? std::exp(-GetParam().density * 19.5f)
                                                             : std::exp(-std::pow(GetParam().density * 19.5f, 2.0f));
  EXPECT_TRUE(near(screen().at(kWidth / 2, kHeight / 2), {static_cast<int>(std::lround(255 * keep)), 0, 0}))
      << "density " << GetParam().density;
}

INSTANTIATE_TEST_SUITE_P(Modes, FogDraw,
                         ::testing::Values(FogCase{FogMode::Exponential, 0.05f}, FogCase{FogMode::Exponential, 0.2f},
                                           FogCase{FogMode::ExponentialSquared, 0.05f}),
                         [](const auto& info) {
                           // GoogleTest wants unique names without dots, so the density is written
                           // in hundredths: Exponential5, Exponential20 and Squared5.
                           return std::string(info.param.mode == FogMode::Exponential ? "Exponential" : "Squared") +
                                  std::to_string(static_cast<int>(std::lround(info.param.density * 100)));
                         });

// A render texture whose pixel rows hold their own row number as grey.
std::shared_ptr<RenderTexture> stripes(int w, int h) {
  auto t = std::make_shared<RenderTexture>(w, h);
  Material test("Test/Stripes");
  // There is no source picture, so the material alone produces the pixels. Row numbers have to fit
  // in a byte, so a height above 256 could not keep its rows apart.
  Graphics::blit(nullptr, t.get(), &test);
  return t;
}

TEST_F(Draw, TapeNoiseVerticalOffsetRollsThePictureByThatShareOfItsHeight) {
  const int h = 128;
  const auto source = stripes(8, h);
  struct Case {
    float offset;
    // The shift in rows is the offset times the height: 0.125 * 128 = 16 and -0.0625 * 128 = -8.
    int rows;
  };
  for (const Case c : {Case{0.125f, 16}, Case{-0.0625f, -8}, Case{0, 0}}) {
    Material tape("Effects/TapeNoise");
    tape.setFloat("_VerticalOffset", c.offset);
    RenderTexture out(8, h);
    Graphics::blit(source.get(), &out, &tape);
    const Picture p = texture(out);
    // Checked first, because the loop below reads by position and counts on a picture of this
    // size.
    ASSERT_EQ(p.px.size(), 8u * h * 4);
    for (int row = 0; row < h; ++row) {
      // The remainder in C++ keeps the sign, so the height is added before the second one. Row 0
      // shifted by -8 gives 120, and row 120 shifted by 16 gives 8.
      const int expected = ((row + c.rows) % h + h) % h;
      ASSERT_NEAR(p.at(3, row)[0], expected, 1) << "offset " << c.offset << ", row " << row;
    }
  }
}

TEST_F(Draw, TapeNoiseScanVariantDarkensEveryOtherBandOfRows) {
  const auto source = std::make_shared<RenderTexture>(8, 32);
  // Despite the variable's name this is the stripes shader, so each row of the source holds its
  // own number as grey.
  Material white("Test/Stripes");
  Material scan("Effects/TapeNoiseScan");
  scan.setColor("_ScanLinesColor", {0, 0, 0, 1});
  scan.setFloat("_AdjustLines", 4);
  RenderTexture out(8, 32);
  // The source has to be filled before the second blit reads it.
  Graphics::blit(nullptr, source.get(), &white);
  Graphics::blit(source.get(), &out, &scan);
  const Picture p = texture(out);
  // Rows 0-1 of each 4 keep their grey, rows 2-3 are mixed half way toward black.
  EXPECT_NEAR(p.at(1, 17)[0], 17, 1);
  // 19 mod 4 is 3, which falls in the darkened half of the band, while row 17 above falls in the
  // kept half. Half of 19 is 9.5, so the tolerance of 1 covers the rounding of 19 / 2 to 9.
  EXPECT_NEAR(p.at(1, 19)[0], 19 / 2, 1);
}

TEST_F(Draw, OldTelevisionShowsAsManyScanLinesAsItsResolution) {
  for (const float lines : {12.0f, 20.0f}) {
    // Nothing but a white background is drawn, so all changes in brightness down a column come
    // from the effect.
    Camera& cam = camera({1, 1, 1, 1});
    auto& effect = cam.object().addComponent<CameraEffect>();
    effect.material = std::make_shared<Material>("Effects/OldTelevision");
    effect.material->setFloat("_HardScan", -8);
    effect.material->setFloat("_Resolution", lines);
    step();
    const Picture p = screen();
    int peaks = 0;
    for (int y = 1; y + 1 < p.height; ++y) {
      const int v = p.at(40, y)[0], below = p.at(40, y - 1)[0], above = p.at(40, y + 1)[0];
      // Counts a row that is bright, no darker than the row below and strictly brighter than the
      // row above. The uneven comparison makes a flat top of two equal rows count once. The loop
      // leaves out the first and last row because both neighbours are read.
      if (v > 200 && v >= below && v > above) ++peaks;
    }
    EXPECT_EQ(peaks, static_cast<int>(lines));
    // The camera is removed and a frame stepped before the next round, so that round's picture
    // comes from its own camera alone.
    world().destroy(cam.object());
    step();
  }
}

TEST_F(Draw, CameraIntoARenderTextureKeepsItsLastPictureOnceItDrawsNothing) {
  Camera& cam = camera();
  auto target = std::make_shared<RenderTexture>(32, 32);
  cam.targetTexture = target;
  MeshRenderer& red = box({0, 0, 3}, {1, 0, 0, 1});
  step();
  EXPECT_TRUE(near(texture(*target).at(16, 16), {255, 0, 0}));
  EXPECT_TRUE(near(texture(*target).at(1, 1), {0, 0, 255}));

  // Frozen: clear nothing, draw nothing. The box moves away, the picture stays.
  cam.clearFlags = CameraClear::Nothing;
  cam.cullingMask = 0;
  // With the box out of the centre, red there can only be left over from the earlier frame.
  red.transform().setPosition({5, 0, 3});
  step(3);
  EXPECT_TRUE(near(texture(*target).at(16, 16), {255, 0, 0}));

  cam.setEnabled(false);
  step();
  EXPECT_TRUE(near(texture(*target).at(16, 16), {255, 0, 0})) << "a switched-off camera leaves its picture too";

  cam.setEnabled(true);
  cam.clearFlags = CameraClear::SolidColor;
  // All bits set, so each layer is drawn again. The box is still off to the side, which is why the
  // centre turns blue.
  cam.cullingMask = -1;
  step();
  EXPECT_TRUE(near(texture(*target).at(16, 16), {0, 0, 255}));
}

TEST_F(Draw, FrozenCameraWithAnEffectKeepsShowingItsLastPicture) {
  Camera& cam = camera();
  auto& effect = cam.object().addComponent<CameraEffect>();
  effect.material = std::make_shared<Material>("Effects/TapeNoise");
  MeshRenderer& red = box({0, 0, 5}, {1, 0, 0, 1});
  step();
  ASSERT_TRUE(near(screen().at(kWidth / 2, kHeight / 2), {255, 0, 0}));
  cam.clearFlags = CameraClear::Nothing;
  cam.cullingMask = 0;
  // The red object is switched off as well, so the colour at the centre has to be the picture
  // drawn before the freeze, shown through the effect for two more frames.
  red.object().setActive(false);
  step(2);
  EXPECT_TRUE(near(screen().at(kWidth / 2, kHeight / 2), {255, 0, 0}));
}

TEST_F(Draw, CameraDrawnOnDemandFillsItsTexture) {
  Camera& cam = camera({0, 1, 0, 1});
  cam.setEnabled(false);  // drawn only when asked, like a live screen inside the interface
  auto target = std::make_shared<RenderTexture>(16, 16);
  cam.targetTexture = target;
  // Draws at once, without a step. The camera is disabled, so the normal frame would not draw it.
  Graphics::render(cam);
  // The local pointer still owns the texture, so its pixels can be read after the camera has let
  // go of it.
  cam.targetTexture = nullptr;
  EXPECT_TRUE(near(texture(*target).at(8, 8), {0, 255, 0}));
}

TEST_F(Draw, EffectCallbackRunsEachDrawnFrameBeforeItsMaterialIsUsed) {
  // Sets the shader values inside the callback and nowhere else. The six scan lines counted below
  // can therefore appear only if the callback ran before the material was used.
  struct Counting : CameraEffect {
    int calls = 0;
    void onRenderImage() override {
      ++calls;
      material->setFloat("_Resolution", 6);
      material->setFloat("_HardScan", -8);
    }
  };
  Camera& cam = camera({1, 1, 1, 1});
  auto& e = cam.object().addComponent<Counting>();
  e.material = std::make_shared<Material>("Effects/OldTelevision");
  step(3);
  EXPECT_EQ(e.calls, 3);
  int peaks = 0;
  const Picture p = screen();
  for (int y = 1; y + 1 < p.height; ++y)
    if (p.at(10, y)[0] > 200 && p.at(10, y)[0] >= p.at(10, y - 1)[0] && p.at(10, y)[0] > p.at(10, y + 1)[0]) ++peaks;
  EXPECT_EQ(peaks, 6);
}

TEST_F(Draw, QualityLevelsCutLightsAndScreenEffects) {
  RenderSettings::ambientLight = {0, 0, 0, 1};
  Camera& cam = camera({0, 0, 0, 1});
  box({0, 0, 5}, {1, 1, 1, 1}, "Standard");
  // Red and green light add up to yellow on the white box, so the picked pixel shows how many of
  // the lights were applied.
  for (const Color& c : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}}) {
    auto& l = make("Light").addComponent<Light>();
    l.type = LightType::Directional;
    l.color = c;
  }
  auto& effect = cam.object().addComponent<CameraEffect>();
  effect.material = std::make_shared<Material>("Effects/OldTelevision");
  effect.material->setFloat("_HardScan", -30);
  // Eight lines on 120 rows give 15 rows each. The fourth covers rows 45 to 59 with its middle at
  // 52, and the fifth begins at 60.
  effect.material->setFloat("_Resolution", 8);

  // Eight scan lines of 15 rows: row 52 is the middle of one, row 60 lies between two.
  Quality::setLevel(5);
  step();
  EXPECT_TRUE(near(screen().at(kWidth / 2, 52), {255, 255, 0}, 8)) << "both lights";
  EXPECT_LT(screen().at(kWidth / 2, 60)[0], 50) << "the effect dims between lines";

  Quality::setLevel(0);
  step();
  // Row 60 was dark under the effect, so full red there shows that the effect is off. The missing
  // green shows that the second light was dropped and the first one kept.
  EXPECT_TRUE(near(screen().at(kWidth / 2, 60), {255, 0, 0})) << "one light, no effect";
}

TEST_F(Draw, OutlineShellSurroundsTheObjectByItsWidth) {
  camera();
  MeshRenderer& r = box({0, 0, 5}, {1, 0, 0, 1});
  auto& outline = r.object().addComponent<Outline>();
  outline.outlineColor = {0, 1, 0, 1};
  // Width 0 comes first, so the box's own edge can be measured with no outline around it.
  outline.outlineWidth = 0;
  step();
  // Find the box's right edge on the centre row.
  const Picture before = screen();
  // Walks right from the centre and ends on the last red column.
  int edge = kWidth / 2;
  while (edge + 1 < kWidth && near(before.at(edge + 1, kHeight / 2), {255, 0, 0})) ++edge;

  // Counts the unbroken green pixels right after the edge. The edge is captured by reference and
  // has to be found before the first call.
  const auto greenRun = [&](const Picture& p) {
    int run = 0;
    while (edge + 1 + run < kWidth && near(p.at(edge + 1 + run, kHeight / 2), {0, 255, 0})) ++run;
    return run;
  };
  EXPECT_EQ(greenRun(before), 0);

  outline.outlineWidth = 6;
  step();
  const Picture after = screen();
  EXPECT_TRUE(near(after.at(edge, kHeight / 2), {255, 0, 0})) << "the object stays in front";
  const int run = greenRun(after);
  EXPECT_GE(run, 3);
  EXPECT_LE(run, 7);
  // The first pixel after the green run has to be background, so the outline ends there without a
  // band of another colour.
  EXPECT_TRUE(near(after.at(edge + 1 + run, kHeight / 2), {0, 0, 255}));
}

TEST_F(Draw, SkinnedPartFollowsItsBone) {
  camera();
  SceneObject& bone = make("Bone");
  bone.transform().setPosition({0, 0, 5});
  SceneObject& part = make("Part");
  auto& r = part.addComponent<SkinnedMeshRenderer>();
  r.mesh = Mesh::load("primitive:box");
  // The part itself stays at the origin, where the camera is. The box can appear 5 units ahead
  // only if it is placed by the bone.
  r.rootBone = &bone;
  auto m = std::make_shared<Material>("Unlit");
  m->color = {1, 1, 0, 1};
  r.setSharedMaterial(m);
  step();
  EXPECT_TRUE(near(screen().at(kWidth / 2, kHeight / 2), {255, 255, 0}));
  // Moves the bone alone, far above the view. A part that ignored its bone would still cover the
  // centre.
  bone.transform().setPosition({0, 10, 5});
  step();
  EXPECT_TRUE(near(screen().at(kWidth / 2, kHeight / 2), {0, 0, 255}));
}

TEST_F(Draw, MissingShaderDrawsMagentaAndSaysSoOnce) {
  camera();
  box({0, 0, 5}, {1, 0, 0, 1}, "NoSuchShader");
  // Two frames are drawn, so an error written on each draw would be counted twice.
  step(2);
  EXPECT_TRUE(near(screen().at(kWidth / 2, kHeight / 2), {255, 0, 255}));
  int errors = 0;
  // Looks for the shader's name, so other errors in the log do not change the count.
  for (const auto& line : log::lines())
    if (line.level == LogLevel::Error && line.text.find("NoSuchShader") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1);
}

TEST_F(Draw, ScreenshotIsAPngOfTheWindowSize) {
  camera();
  step();
  const std::string path = profile() + "/shot.png";
  ASSERT_TRUE(Window::saveScreenshot(path));
  std::ifstream in(path, std::ios::binary);
  // Long enough for the 8 byte PNG signature, the length and type of the first chunk, and the
  // width and height that follow.
  std::vector<unsigned char> head(24);
  in.read(reinterpret_cast<char*>(head.data()), 24);
  ASSERT_TRUE(in);
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ(head[2], 'N');
  EXPECT_EQ(head[3], 'G');
  // PNG stores numbers with the highest byte first. The width begins at byte 16 and the height at
  // byte 20.
  const auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  EXPECT_EQ(be32(16), kWidth);
  EXPECT_EQ(be32(20), kHeight);
  // A path in a folder that does not exist has to come back as false, not as a crash or an
  // exception.
  EXPECT_FALSE(Window::saveScreenshot(profile() + "/no/such/folder/shot.png"));
}

}  // namespace
