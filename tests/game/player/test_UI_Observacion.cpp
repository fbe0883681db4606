// The hint box and the full-screen fades on the fixed 60 Hz clock: a new hint replaces the one on its
// way, a stop restores the panel, and overlapping fades each run to their own end.
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/UI_Canvas_Dinamico.h"
#include "game/player/UI_Observacion.h"
#include "tests/support/EngineFixture.h"

namespace {

// One frame is also the unit of the tolerances below. The tests look at the state after whole
// frames, so a moment is read up to one frame late, and the factor 1.01 leaves room for rounding.
constexpr double kFrame = 1.0 / 60.0;

// The loop in hasta stops half a frame short of its target, so rounding in the clock can neither
// add nor drop a frame: 0.1 s from `desde` is six steps. Time counts from `desde` and not from the
// call, so several calls with one start do not add up, and a moment already past steps no frame.
class RelojTest : public EngineTest {
 protected:
  // Frames until `segundos` have passed since `desde` (the scaled clock).
  void hasta(double desde, double segundos) {
    while (engine::Time::time() - desde < segundos - kFrame / 2) step();
  }
};

class ObservacionTest : public RelojTest {
 protected:
  // Image and text are off before the component is added, and one frame runs here, so the start
  // times in the tests come after the component's first frame.
  ObservacionTest() {
    engine::SceneObject& panel = make("Pista");
    imagen = &panel.addComponent<engine::Image>();
    texto = &make("Texto", &panel).addComponent<engine::Text>();
    imagen->setEnabled(false);
    texto->setEnabled(false);
    observacion = &panel.addComponent<UI_Observacion>();
    step();
  }
  bool muestra(const std::string& t) const { return imagen->enabled() && texto->enabled() && texto->text == t; }
  // This is more than the opposite of muestra: a hidden box that still holds an old text is
  // neither shown nor at rest.
  bool enReposo() const {
    return !imagen->enabled() && !texto->enabled() && texto->text == UI_Observacion::TextoEnReposo;
  }

  engine::Image* imagen = nullptr;
  engine::Text* texto = nullptr;
  UI_Observacion* observacion = nullptr;
};

TEST_F(ObservacionTest, AHintAskedForAgainSoonReplacesTheFirstBeforeItShows) {
  const double t0 = engine::Time::time();
  observacion->Observar("A");
  hasta(t0, 0.1);
  const double t1 = engine::Time::time();
  observacion->Observar("B");
  bool vioA = false;
  // -1 stands for "not seen yet". Each time is taken once, at the first matching frame, and an
  // event that never comes leaves -1, which fails the checks below.
  double aparece = -1, desaparece = -1;
  while (engine::Time::time() - t1 < 5) {
    step();
    vioA |= texto->text == "A";
    if (aparece < 0 && muestra("B")) aparece = engine::Time::time() - t1;
    // The box is at rest during the wait as well, so the end counts only after the hint has been
    // seen.
    if (aparece >= 0 && desaparece < 0 && enReposo()) desaparece = engine::Time::time() - t1;
  }
  EXPECT_FALSE(vioA);
  EXPECT_NEAR(aparece, 0.25, kFrame * 1.01);
  // The wait and the showing can each run over by a frame, hence two frames of tolerance around
  // 3.75 s.
  EXPECT_NEAR(desaparece, 0.25 + 3.5, 2 * kFrame * 1.01);
}

TEST_F(ObservacionTest, TheHintOnScreenStaysUntilTheNextOneShows) {
  const double t0 = engine::Time::time();
  observacion->Observar("A");
  hasta(t0, 2);
  EXPECT_TRUE(muestra("A"));
  const double t1 = engine::Time::time();
  observacion->Observar("B");
  hasta(t1, 0.2);
  EXPECT_TRUE(muestra("A")) << "during the new hint's wait";
  hasta(t1, 0.3);
  EXPECT_TRUE(muestra("B"));
  // This is 5.5 s after A was asked for, well past A's end, yet short of B's own end at 3.75 s.
  hasta(t1, 3.5);
  EXPECT_TRUE(muestra("B")) << "A's own end, 3.75 s after it was asked for, no longer applies";
}

TEST_F(ObservacionTest, StoppingDuringTheWaitShowsNothing) {
  // With a foreign text in place, the check after the stop shows that the rest text is written
  // back and was not simply still there.
  texto->text = "otra cosa";
  const double t0 = engine::Time::time();
  observacion->Observar("A");
  hasta(t0, 0.1);
  observacion->DetenerObservacion();
  EXPECT_TRUE(enReposo());
  bool vioAlgo = false;
  // 300 frames are 5 s, longer than the wait and the showing together, so a hint that came late
  // would be caught.
  for (int i = 0; i < 300; ++i) {
    step();
    vioAlgo |= imagen->enabled() || texto->enabled();
  }
  EXPECT_FALSE(vioAlgo);
}

class FundidoTest : public RelojTest {
 protected:
  FundidoTest() {
    capa = &make("Capa").addComponent<UI_Canvas_Dinamico>();
    fondo = &make("FondoNegro").addComponent<engine::Image>();
    fondo->setEnabled(false);
    // Red tells the two outcomes apart: a fade must turn it black, and a plain switch-off must
    // leave it red.
    fondo->color = engine::Color(1, 0, 0, 1);
    capa->fondoNegro = fondo;
    step();
  }
  UI_Canvas_Dinamico* capa = nullptr;
  engine::Image* fondo = nullptr;
};

TEST_F(FundidoTest, OpaqueBlackForTheStayThenAFadeThenOff) {
  EXPECT_EQ(UI_Canvas_Dinamico::canvas_dinamico.get(), capa);
  const double t0 = engine::Time::time();
  capa->Aparecer(fondo, 2, true, 1);
  EXPECT_TRUE(fondo->enabled());
  EXPECT_EQ(fondo->color, engine::Color(0, 0, 0, 1)) << "whatever colour it had";
  hasta(t0, 1.95);
  EXPECT_EQ(fondo->color.w, 1);

  float alfaAnterior = 1;
  double apagado = -1;
  while (engine::Time::time() - t0 < 4) {
    step();
    // Once the image is off its colour is no longer compared, but the loop runs on to 4 s, so the
    // colour read afterwards is the one the fade left behind.
    if (!fondo->enabled()) {
      if (apagado < 0) apagado = engine::Time::time() - t0;
      continue;
    }
    EXPECT_LE(fondo->color.w, alfaAnterior);
    EXPECT_EQ(fondo->color.x, 0);
    alfaAnterior = fondo->color.w;
  }
  EXPECT_NEAR(apagado, 3, 2 * kFrame * 1.01);
  EXPECT_GT(fondo->color.w, 0) << "the last colour is just short of transparent";
  EXPECT_LT(fondo->color.w, 0.05f);
}

TEST_F(FundidoTest, ANegativeStayDoesNothingAndAZeroStayLastsOneFrame) {
  capa->Aparecer(fondo, -1, true, 1);
  step();
  EXPECT_FALSE(fondo->enabled());

  capa->Aparecer(fondo, 0, false, 1);
  EXPECT_TRUE(fondo->enabled());
  step();
  EXPECT_FALSE(fondo->enabled());
  EXPECT_EQ(fondo->color, engine::Color(1, 0, 0, 1)) << "switching off leaves the colour alone";
}

TEST_F(FundidoTest, OverlappingFadesEachRunToTheirOwnEnd) {
  const double t0 = engine::Time::time();
  capa->Aparecer(fondo, 6.5f, true, 1.5f);
  hasta(t0, 1.75);
  capa->Aparecer(fondo, 3, true, 1.5f);

  // The second fade, 3 s + 1.5 s from 1.75 s, ends first and switches the image off.
  double apagado = -1;
  // The loop ends at 6.4 s, after the second fade's end at 1.75 + 3 + 1.5 = 6.25 s and before the
  // first one starts to blend at 6.5 s.
  while (engine::Time::time() - t0 < 6.4) {
    step();
    if (apagado < 0 && !fondo->enabled()) apagado = engine::Time::time() - t0;
  }
  EXPECT_NEAR(apagado, 6.25, 2 * kFrame * 1.01);

  // The first one goes on blending on the switched-off image from 6.5 s ...
  hasta(t0, 7.25);
  EXPECT_FALSE(fondo->enabled());
  // 7.25 s is 0.75 s into a blend of 1.5 s, so half the opacity is left.
  EXPECT_NEAR(fondo->color.w, 0.5f, 0.05f);
  // ... and at its own end, 8 s, switches it off again (it was switched on meanwhile).
  fondo->setEnabled(true);
  // 7.9 s and 8.1 s bracket the first fade's end at 6.5 + 1.5 = 8 s.
  hasta(t0, 7.9);
  EXPECT_TRUE(fondo->enabled());
  hasta(t0, 8.1);
  EXPECT_FALSE(fondo->enabled());
}

}  // namespace
