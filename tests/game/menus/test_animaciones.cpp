// The menu character's timed switches and the opacity easing, on the fixed clock.
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/EN_Menu.h"
#include "game/menus/UI_Animaciones.h"
#include "tests/support/EngineFixture.h"

namespace {

// Counts the switches the character makes, by the state it flips.
class PersonajeTest : public EngineTest {
 protected:
  PersonajeTest() : personaje_(&make("Personaje").addComponent<EN_Menu>()) {}
  // Steps until the character's state flips; the seconds that took.
  double hastaElCambio(double limite) {
    const int antes = personaje_->estadoTrigger;
    for (int frame = 1; frame <= static_cast<int>(limite * 60); ++frame) {
      step();
      if (personaje_->estadoTrigger != antes) return frame / 60.0;
    }
    return -1;
  }
  EN_Menu* personaje_;
};

TEST_F(PersonajeTest, TheFirstSwitchComesAfterFiveToEightSecondsAndTheNextOnes15To20Apart) {
  const double primero = hastaElCambio(10);
  EXPECT_GE(primero, 5.0);
  EXPECT_LE(primero, 8.0 + 1.0 / 60);
  EXPECT_EQ(personaje_->estadoTrigger, 2);
  for (int vez = 0; vez < 3; ++vez) {
    const double entre = hastaElCambio(25);
    EXPECT_GE(entre, 15.0 - 1.0 / 60) << vez;
    EXPECT_LE(entre, 20.0 + 1.0 / 60) << vez;
  }
  EXPECT_EQ(personaje_->estadoTrigger, 1) << "the two animations alternate";
}

TEST_F(PersonajeTest, AnUnknownStateStopsTheCycle) {
  step();  // the first frame sets the state to 1 and schedules the first switch
  personaje_->estadoTrigger = 7;
  personaje_->ReproducirTrigger();
  EXPECT_EQ(personaje_->estadoTrigger, 7);
  step(60 * 25);
  EXPECT_EQ(personaje_->estadoTrigger, 7) << "the scheduled switch ends at once and schedules nothing";
}

TEST_F(EngineTest, AnOpacityWithinAHundredthOfItsTargetIsSetAtOnce) {
  auto& objeto = make("Imagen");
  objeto.addComponent<engine::RectTransform>();
  auto& imagen = objeto.addComponent<engine::Image>();
  auto& animaciones = make("Animaciones").addComponent<UI_Animaciones>();
  imagen.color.w = 0.97f;
  animaciones.Efecto_Alfa_Interpolacion(&imagen, 1, 2);
  EXPECT_FLOAT_EQ(imagen.color.w, 1);
  EXPECT_FALSE(animaciones.rutinaAlfa.running());

  imagen.color.w = 0;
  animaciones.Efecto_Alfa_Interpolacion(&imagen, 1, 2);
  step(10);
  EXPECT_GT(imagen.color.w, 0.2f);
  EXPECT_LT(imagen.color.w, 0.95f);
  step(300);
  EXPECT_FLOAT_EQ(imagen.color.w, 1);
}

}  // namespace
