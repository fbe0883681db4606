// The screen effects and the cutscene skip: the tape noise's values frame by frame and its sliders,
// the old television's, the wind zones, the trailing object, the skip, and the capture of a second
// camera shown in a raw image (with a real OpenGL context, as in the engine's drawing tests).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/animation/TimelinePlayer.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/player/ST_Capturador.h"
#include "game/player/SkipCutscene.h"
#include "game/player/SmoothMovementOA.h"
#include "game/player/TVCanvasControl.h"
#include "game/player/TV_Effect.h"
#include "game/player/VHSCanvasControl.h"
#include "game/player/VHS_Effect.h"
#include "game/player/WindZoneController.h"
#include "tests/support/EngineFixture.h"

using engine::Vec3;

namespace {

class EffectsTest : public EngineTest {
 protected:
  // Each call makes a new camera with its own effect, but hands all of them the same material, so
  // a test can see whether an effect writes to its own copy or to the shared one. Material and
  // offset are set before the frame is stepped, so they are in place for the effect's first frame.
  VHS_Effect& cinta(float verticalOffset) {
    engine::SceneObject& cam = make("Camara");
    cam.addComponent<engine::Camera>();
    VHS_Effect& v = cam.addComponent<VHS_Effect>();
    v._VHS_Material = compartido;
    v._verticalOffset = verticalOffset;
    step();
    return v;
  }
  std::shared_ptr<engine::Material> compartido = std::make_shared<engine::Material>(VHS_Effect::kShader);
};

// The roll stays within the offset's own range; with no offset it jumps on about one frame in 150.
TEST_F(EffectsTest, TheTapeRollStaysInItsRange) {
  // The sign of the offset decides on which side of zero the roll lies: 0.076 gives 0 to 0.076,
  // and -0.1 gives -0.1 to 0.
  const struct { float offset, menor, mayor; } casos[] = {{0.076f, 0, 0.076f}, {-0.1f, -0.1f, 0}};
  for (const auto& c : casos) {
    VHS_Effect& v = cinta(c.offset);
    ASSERT_TRUE(v.effectMaterial());
    // The extremes start the wrong way round, outside both ranges, so the first frame replaces
    // them both.
    float menor = 1, mayor = -1;
    for (int i = 0; i < 2000; ++i) {
      v.onRenderImage();
      const float roll = v.effectMaterial()->getFloat(VHS_Effect::kVerticalOffset);
      menor = std::min(menor, roll);
      mayor = std::max(mayor, roll);
    }
    EXPECT_GE(menor, c.menor) << c.offset;
    EXPECT_LE(mayor, c.mayor) << c.offset;
    // A roll stuck on one value would pass the two range checks, so the spread must also cover
    // nine tenths of the offset, 0.0684 for 0.076.
    EXPECT_GT(mayor - menor, std::abs(c.offset) * 0.9f) << "it does roll";
  }

  VHS_Effect& quieta = cinta(0);
  int saltos = 0;
  for (int i = 0; i < 15000; ++i) {
    quieta.onRenderImage();
    const float roll = quieta.effectMaterial()->getFloat(VHS_Effect::kVerticalOffset);
    EXPECT_LE(std::abs(roll), 0.5f);
    saltos += roll != 0;
  }
  // 15000 frames at one in 150 make 100 jumps. If the frames are independent the standard
  // deviation is about 10, so the margin of 30 is three of them.
  EXPECT_NEAR(saltos, 100, 30) << "about one frame in 150";
}

TEST_F(EffectsTest, TheTapeDrawsWithItsOwnMaterialInTheVariantItAsksFor) {
  VHS_Effect& a = cinta(0.076f);
  VHS_Effect& b = cinta(0.076f);
  ASSERT_NE(a.effectMaterial(), b.effectMaterial()) << "one copy each";
  // Only `a` is changed, and only after its first frame: the next onRenderImage has to pick up the
  // new values and the other shader, while `b` keeps the plain one.
  a._scan = true;
  a._adjustLines = 3;
  a._scanLinesColor = {0, 1, 0, 1};
  a.onRenderImage();
  b.onRenderImage();
  EXPECT_EQ(a.effectMaterial()->shader, VHS_Effect::kShaderScan);
  EXPECT_FLOAT_EQ(a.effectMaterial()->getFloat(VHS_Effect::kAdjustLines), 3);
  EXPECT_EQ(a.effectMaterial()->getColor(VHS_Effect::kScanLinesColor), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(b.effectMaterial()->shader, VHS_Effect::kShader);
  EXPECT_EQ(compartido->shader, VHS_Effect::kShader) << "the scene's material is left alone";
  // The noise values are written on every drawn frame, so their absence here shows that none of
  // them reached the shared material.
  EXPECT_FALSE(compartido->hasFloat(VHS_Effect::kRandom));

  float jitter = 0;
  for (int i = 0; i < 200; ++i) {
    const float antes = b.effectMaterial()->getFloat(VHS_Effect::kJitter);
    b.onRenderImage();
    jitter = b.effectMaterial()->getFloat(VHS_Effect::kJitter);
    // The step is measured from one drawn frame to the next. The extra 1e-6 only absorbs float
    // rounding at the limit of 0.03.
    EXPECT_LE(std::abs(jitter - antes), 0.03f + 1e-6f) << "it wanders by small steps";
    const float r = b.effectMaterial()->getFloat(VHS_Effect::kRandom);
    EXPECT_TRUE(r >= 0 && r <= 0.6f);
  }
  // A jitter that stayed at zero would meet the limit on its steps too, so it must have moved by
  // the end.
  EXPECT_NE(jitter, 0);
}

// Each slider sets the value it names, and the next drawn frame uses it.
TEST_F(EffectsTest, TheSlidersSetTheEffectsValues) {
  VHS_Effect& v = cinta(0.076f);
  VHSCanvasControl& panel = make("Panel").addComponent<VHSCanvasControl>();
  panel._vhs = &v;
  // A pointer to the slider's method stands beside the parameter it must move, so one loop covers
  // all three and a slider wired to the wrong value fails under that parameter's name.
  const struct {
    void (VHSCanvasControl::*slider)(float);
    const std::string& parametro;
  } casos[] = {{&VHSCanvasControl::OffsetColor, VHS_Effect::kColorOffset},
               {&VHSCanvasControl::OffsetDistortion, VHS_Effect::kOffsetDistortion},
               {&VHSCanvasControl::NoiseTexture, VHS_Effect::kTextureIntensity}};
  for (const auto& c : casos) {
    (panel.*c.slider)(0.37f);
    // The slider's value reaches the material when a frame is drawn, so the parameter is read only
    // after this call.
    v.onRenderImage();
    EXPECT_FLOAT_EQ(v.effectMaterial()->getFloat(c.parametro), 0.37f) << c.parametro;
  }
  panel.VerticalOffset(0);
  // This one is read from the component and not from the material, because the material holds the
  // random roll, which can leave zero even with no offset.
  EXPECT_EQ(v._verticalOffset, 0);

  engine::SceneObject& cam = make("Tele");
  cam.addComponent<engine::Camera>();
  TV_Effect& tv = cam.addComponent<TV_Effect>();
  // The material starts with another shader, so the check below shows that the effect puts its own
  // in place.
  tv._TV_Material = std::make_shared<engine::Material>("Unlit");
  tv._hardScan = -4;
  step();
  TVCanvasControl& mando = make("Mando").addComponent<TVCanvasControl>();
  mando._tv = &tv;
  mando.Resolution(120);
  tv.onRenderImage();
  EXPECT_EQ(tv.effectMaterial()->shader, TV_Effect::kShader);
  EXPECT_FLOAT_EQ(tv.effectMaterial()->getFloat(TV_Effect::kResolution), 120);
  EXPECT_FLOAT_EQ(tv.effectMaterial()->getFloat(TV_Effect::kHardScan), -4);
}

TEST_F(EffectsTest, WindScalesCompoundAndTheTrailerClosesItsShareEachStep) {
  engine::WindZone& zona = make("Viento").addComponent<engine::WindZone>();
  WindZoneController& control = make("Control").addComponent<WindZoneController>();
  control.windZones = {&zona};
  control.valor = 2;
  // The lambda holds the zone by reference and reads it anew at each call, whereas `antes` is a
  // copy that keeps the values from before.
  const auto valores = [&zona] {
    return std::array<float, 5>{zona.radius, zona.windMain, zona.windTurbulence, zona.windPulseMagnitude,
                                zona.windPulseFrequency};
  };
  const std::array<float, 5> antes = valores();
  control.Aplicar();
  control.Aplicar();
  // Each call multiplies what the zone holds at that moment and not the starting values, so two
  // calls with 2 give a factor of 4 on all five fields.
  for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_FLOAT_EQ(valores()[i], antes[i] * 4) << i;

  engine::SceneObject& objetivo = make("Objetivo");
  objetivo.transform().setPositionAndRotation({4, 0, 0}, engine::math::euler(0, 90, 0));
  const struct {
    float t;
    Vec3 despues;  // after one physics step
  } casos[] = {{1, {4, 0, 0}}, {0, {0, 0, 0}}, {0.25f, {1, 0, 0}}, {3, {4, 0, 0}}};
  for (const auto& c : casos) {
    engine::SceneObject& o = make("Sigue");
    SmoothMovementOA& s = o.addComponent<SmoothMovementOA>();
    s.target = &objetivo;
    s.t = c.t;
    step(1, 0.02);  // one physics step
    EXPECT_NEAR(glm::distance(o.transform().position(), c.despues), 0, 1e-4f) << c.t;
    // The follower is switched off after its case, so the next one moves alone.
    o.setActive(false);
  }
}

TEST_F(EffectsTest, TheSkipMovesTheCutsceneOnlyForwardThenStartsWhatFollows) {
  engine::SceneObject& intro = make("Intro");
  engine::TimelinePlayer& linea = intro.addComponent<engine::TimelinePlayer>();
  // The activation runs to 80 s, which leaves the timeline room to play on past the skip point at
  // 62 s.
  linea.activations.push_back({&intro, 0, 80});
  engine::SceneObject& despues = make("Despues");
  despues.setActive(false);
  SkipCutscene& salto = make("Saltar").addComponent<SkipCutscene>();
  salto._introCutscene = &linea;
  salto.delay = 0.5f;
  salto.CutsceneEmpty = &despues;
  step(60);
  ASSERT_TRUE(linea.isPlaying());

  salto.StartCoroSkipping();
  salto.StartCoroSkipping();
  EXPECT_DOUBLE_EQ(linea.time(), 62) << "pressed twice: still the skip time";
  // 20 frames are a third of a second, less than the delay of 0.5 s, so what follows must still be
  // off when the third press comes.
  step(20);
  const double pasado = linea.time();
  EXPECT_GT(pasado, 62);
  salto.StartCoroSkipping();
  EXPECT_DOUBLE_EQ(linea.time(), pasado) << "never back to the skip point";
  EXPECT_FALSE(despues.activeSelf());
  // The 32 frames since the first press make 0.53 s. Counted from the third press only 0.2 s have
  // passed, so a later press does not put off what follows.
  step(12);
  EXPECT_TRUE(despues.activeSelf()) << "what follows, `delay` after the skip";
}

// The capture keeps one texture of the screen's size and makes it anew only when that size changes.
TEST_F(EffectsTest, TheCaptureKeepsOneTextureOfTheScreensSize) {
  engine::Screen::setSize(320, 200);
  engine::SceneObject& cam = make("Segunda");
  engine::Camera& segunda = cam.addComponent<engine::Camera>();
  // The camera is disabled so that it does not draw to the screen by itself; the capture has to
  // work with it in that state.
  segunda.setEnabled(false);
  engine::RawImage& imagen = make("Pantalla").addComponent<engine::RawImage>();
  ST_Capturador& captura = make("Captura").addComponent<ST_Capturador>();
  captura.camara = &segunda;
  captura.imagen = &imagen;
  step();
  const auto primera = captura.Textura();
  ASSERT_TRUE(primera);
  EXPECT_EQ(imagen.texture, primera);
  EXPECT_EQ(primera->width, 320);
  step(3);
  EXPECT_EQ(captura.Textura(), primera) << "kept from frame to frame";
  EXPECT_EQ(segunda.targetTexture, nullptr) << "the camera gets its own output back";
  engine::Screen::setSize(640, 400);
  step();
  EXPECT_NE(captura.Textura(), primera);
  EXPECT_EQ(captura.Textura()->height, 400);
  EXPECT_EQ(imagen.texture, captura.Textura());
}

class CaptureDraw : public EngineTest {
 protected:
  static constexpr int kAncho = 160, kAlto = 120;
  void SetUp() override {
    // The static makes the window open once, in the first SetUp, and later tests share it. A
    // failure is remembered as well, so they are skipped without another try.
    static const bool opened = engine::Window::open("capture tests", kAncho, kAlto, true);
    if (!opened) GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << engine::Window::lastError();
    // The size is set to the window's own, since other tests in this program change the screen
    // size.
    engine::Screen::setSize(kAncho, kAlto);
    engine::Quality::setLevel(5);
    engine::Quality::setVSyncCount(0);
  }
  std::array<int, 3> pixel(int x, int y) {
    int w = 0, h = 0;
    const std::vector<std::uint8_t> px = engine::Window::readScreen(w, h);
    // Rows follow one another at four bytes a pixel: (40, 30) in a picture 160 wide starts at (30
    // * 160 + 40) * 4 = 19360. The point must lie inside the picture, and the fourth byte is
    // dropped.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }
};

TEST_F(CaptureDraw, TheRawImageShowsWhatTheSecondCameraSees) {
  engine::SceneObject& principal = make("Principal");
  auto& c = principal.addComponent<engine::Camera>();
  c.clearFlags = engine::CameraClear::SolidColor;
  // Blue here and red for the second camera: with nothing else in view, the colour of a pixel
  // alone tells which camera drew it.
  c.backgroundColor = {0, 0, 1, 1};
  engine::SceneObject& otra = make("Otra");
  auto& segunda = otra.addComponent<engine::Camera>();
  segunda.clearFlags = engine::CameraClear::SolidColor;
  segunda.backgroundColor = {1, 0, 0, 1};
  segunda.setEnabled(false);  // it draws only for the capture

  engine::SceneObject& lienzo = make("Lienzo");
  lienzo.addComponent<engine::RectTransform>();
  lienzo.addComponent<engine::Canvas>();
  engine::SceneObject& pantalla = make("Pantalla", &lienzo);
  auto& r = pantalla.addComponent<engine::RectTransform>();
  // With anchors and pivot in the corner, the position and size below place the image from 10 to
  // 70 across and 10 to 50 in height. (40, 30) is its centre, and (100, 90) lies outside it.
  r.setAnchorMin({0, 0});
  r.setAnchorMax({0, 0});
  r.setPivot({0, 0});
  r.setSizeDelta({60, 40});
  r.setAnchoredPosition({10, 10});
  engine::RawImage& imagen = pantalla.addComponent<engine::RawImage>();
  ST_Capturador& captura = make("Captura").addComponent<ST_Capturador>();
  captura.camara = &segunda;
  captura.imagen = &imagen;
  step(2);
  const std::array<int, 3> rojo{255, 0, 0}, azul{0, 0, 255};
  EXPECT_EQ(pixel(40, 30), rojo) << "the live screen";
  EXPECT_EQ(pixel(100, 90), azul) << "the main view around it";
}

}  // namespace
