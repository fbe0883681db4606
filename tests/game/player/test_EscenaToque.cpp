// The whole road of one tap, on a scene file: finger on the hand button -> UI_Mano -> ES_Controles.Click
// -> JG_Controlador -> JG_Vision.ElementoEnVista -> Interaccionar on the door in view. A steering button
// held and lifted sends its press and its release.
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_Vision.h"
#include "game/player/UI_Boton.h"
#include "tests/game/player/Registro.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Input;
using engine::InputEvent;

class EscenaToqueTest : public EngineTest {
 protected:
  EscenaToqueTest() {
    engine::Screen::setSize(1280, 720);
    Registro::entregas.clear();
    world().loadSceneNow("tests/ToqueMano.json");
  }
  void dedo(engine::Vec2 p) { Input::pushEvent(InputEvent::touchDown(1, p)); }
  void levantar() { Input::pushEvent(InputEvent::touchUp(1)); }

  static constexpr engine::Vec2 kMano{1160, 160};
  static constexpr engine::Vec2 kAcelerar{160, 160};
};

TEST_F(EscenaToqueTest, ATapOnTheHandButtonReachesTheObjectInView) {
  step(2);
  engine::SceneObject* mano = world().find("HUD/Mano");
  ASSERT_NE(mano, nullptr);
  EXPECT_TRUE(mano->getComponent<engine::Image>()->enabled()) << "the door in view asks for the hand";
  EXPECT_EQ(world().find("HUD/Nombre")->getComponent<engine::Text>()->text, "Puerta del sotano");

  dedo(kMano);
  step();
  EXPECT_EQ(Registro::entregas, (Entregas{{"Puerta", Accion::Recoger, false}}));
  levantar();
  step(3);
  EXPECT_EQ(Registro::entregas.size(), 1u) << "the hand sends presses only";

  // Looking away: the hand goes dark and a tap on its place reaches nobody.
  world().find("Jugador/Camara")->transform().setLocalEulerAngles({0, 180, 0});
  step(2);
  EXPECT_FALSE(mano->getComponent<engine::Image>()->enabled());
  dedo(kMano);
  step();
  levantar();
  step();
  EXPECT_EQ(Registro::entregas.size(), 1u);
}

// However the press ends, the item in use hears it end once: the finger lifts, the bar swaps the
// buttons under the finger, or the button is switched off.
TEST_F(EscenaToqueTest, AHeldSteeringButtonLetsGoOnceHoweverThePressEnds) {
  struct Caso {
    const char* nombre;
    void (*terminar)(engine::World& w);
  };
  const Caso casos[] = {
      {"the finger lifts", [](engine::World&) { Input::pushEvent(InputEvent::touchUp(1)); }},
      {"the bar hides it", [](engine::World&) { IT_Interactivo::AsignarAcciones({Accion::Salir}); }},
      {"switched off", [](engine::World& w) { w.find("HUD/Acelerar")->getComponent<UI_Boton>()->setEnabled(false); }},
  };
  step();
  // Driving, as the drone sets it up: its buttons on screen and itself in use.
  Registro& dron = world().createObject("Dron").addComponent<Registro>();
  IT_Cartera::cartera()->Asignar_ElementoEnUso(&dron);
  for (const Caso& c : casos) {
    Registro::entregas.clear();
    IT_Interactivo::AsignarAcciones({Accion::Acelerar, Accion::Salir});
    world().find("HUD/Acelerar")->getComponent<UI_Boton>()->setEnabled(true);
    step();
    ASSERT_TRUE(world().find("HUD/Acelerar")->getComponent<engine::Image>()->enabled()) << c.nombre;

    dedo(kAcelerar);
    step(20);
    c.terminar(world());
    step(3);
    EXPECT_EQ(Registro::entregas, (Entregas{{"Dron", Accion::Acelerar, false}, {"Dron", Accion::Acelerar, true}}))
        << c.nombre;
    levantar();
    step(3);
    EXPECT_EQ(Registro::entregas.size(), 2u) << c.nombre << ": the lift after adds nothing";
  }
}

}  // namespace
