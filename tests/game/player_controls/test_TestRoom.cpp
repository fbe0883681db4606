// The test room, headless, under scripted input: walk forward 2 s, turn half round with the quick
// turn, crouch into the low tunnel, let go of the crouch under it and stand up once clear; once with
// the keyboard and once with the touch controls. Positions follow from the room's geometry and the
// motor's speeds; the state hash is compared only between two identical runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture.h"
#include "game/player/FP_CameraLook.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FastTurn.h"
#include "game/player/FP_Input.h"
#include "game/player/UI_Agacharse.h"
#include "tests/support/EngineFixture.h"

using engine::Vec3;

namespace {

constexpr float kCaminar = 6;     // walkSpeed, m/s
constexpr float kAgachado = 2;    // crouchSpeed, m/s
constexpr float kDePie = 1.08f;   // object height of the standing capsule on the floor
constexpr float kHolgura = 0.5f;  // metres: the easing of keyboard input and the stops
// The tunnel's underside covers z from -5 to -1.
constexpr float kFondoTunel = -5;
constexpr float kBocaTunel = -1;

// One headless run of the test room, with the player's motor, capsule and input at hand.
class Corrida : public SceneRun {
 public:
  explicit Corrida(bool tactil) : SceneRun(sala()) {
    jugador_ = world().find("Jugador");
    motor_ = jugador_->getComponent<FP_Controller>();
    capsula_ = jugador_->getComponent<engine::CharacterController>();
    jugador_->getComponent<FP_Input>()->UseMobileInput = tactil;
  }

  void guion(const std::string& json) { engine::Input::playScript(engine::InputScript::fromText(json, "guion")); }
  void hasta(double t) { until(t); }

  Vec3 posicion() const { return jugador_->transform().position(); }
  float rumbo() const { return jugador_->transform().eulerAngles().y; }
  float altura() const { return capsula_->height; }
  FP_Controller& motor() { return *motor_; }

 private:
  // No quick turn left over from an earlier run when the scene wakes.
  static std::string sala() {
    FP_FastTurn::turn = false;
    return "TestRoom";
  }
  engine::SceneObject* jugador_ = nullptr;
  FP_Controller* motor_ = nullptr;
  engine::CharacterController* capsula_ = nullptr;
};

const char* const kTeclado = R"({ "events": [
  { "t": 0.5, "key": "W", "down": true },         { "t": 2.5, "key": "W", "down": false },
  { "t": 3.0, "key": "Q", "down": true },         { "t": 3.1, "key": "Q", "down": false },
  { "t": 3.5, "key": "W", "down": true },
  { "t": 5.0, "key": "LeftControl", "down": true }, { "t": 5.1, "key": "LeftControl", "down": false },
  { "t": 7.5, "key": "LeftControl", "down": true }, { "t": 7.6, "key": "LeftControl", "down": false },
  { "t": 9.0, "key": "W", "down": false } ] })";

// The stick's centre is at (170, 170) and its knob reaches 65 pixels; the crouch button is at
// (1140, 150) and the right-turn button at (1140, 330) on the 1280 x 720 headless screen.
const char* const kTactil = R"({ "events": [
  { "t": 0.5,  "touch": "down", "id": 1, "x": 170, "y": 170 },
  { "t": 0.52, "touch": "move", "id": 1, "x": 170, "y": 260 },
  { "t": 2.5,  "touch": "up", "id": 1 },
  { "t": 3.0,  "touch": "down", "id": 2, "x": 1140, "y": 330 }, { "t": 3.05, "touch": "up", "id": 2 },
  { "t": 3.5,  "touch": "down", "id": 1, "x": 170, "y": 170 },
  { "t": 3.52, "touch": "move", "id": 1, "x": 170, "y": 260 },
  { "t": 5.0,  "touch": "down", "id": 2, "x": 1140, "y": 150 }, { "t": 5.05, "touch": "up", "id": 2 },
  { "t": 7.5,  "touch": "down", "id": 2, "x": 1140, "y": 150 }, { "t": 7.55, "touch": "up", "id": 2 },
  { "t": 9.5,  "touch": "down", "id": 2, "x": 1140, "y": 150 }, { "t": 9.55, "touch": "up", "id": 2 },
  { "t": 10.0, "touch": "up", "id": 1 } ] })";

TEST(TestRoom, LoadsCleanAndThePlayerStands) {
  Corrida c(false);
  EXPECT_EQ(c.world().activeSceneName(), "TestRoom");
  c.hasta(1);
  EXPECT_TRUE(c.motor().grounded);
  EXPECT_NEAR(c.posicion().y, kDePie, 0.02f);
  for (const auto& line : engine::log::lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST(TestRoom, ByKeys) {
  Corrida c(false);
  c.guion(kTeclado);
  c.hasta(2.9);
  EXPECT_NEAR(c.posicion().z, kCaminar * 2, kHolgura) << "two seconds forward";
  EXPECT_NEAR(c.posicion().x, 0, 0.01f);
  c.hasta(3.45);
  EXPECT_NEAR(c.rumbo(), 180, 1e-3f) << "Q turns exactly half round";
  EXPECT_FALSE(FP_FastTurn::turn);

  // Back along the same line: 1.5 s walking, then crouched from t = 5.
  const float agachandose = kCaminar * 2 - kCaminar * 1.5f;
  c.hasta(7.4);
  EXPECT_NEAR(c.posicion().z, agachandose - kAgachado * 2.4f, kHolgura);
  EXPECT_LT(c.posicion().z, kBocaTunel) << "under the low ceiling";
  EXPECT_NEAR(c.altura(), 1, 0.01f);
  EXPECT_NEAR(c.posicion().y, kDePie, 0.02f);

  // Crouch let go at 7.5 under the ceiling: the capsule keeps its shape, the pace is walking again.
  c.hasta(7.8);
  EXPECT_FALSE(c.motor().crouch);
  EXPECT_GT(c.posicion().z, kFondoTunel);
  EXPECT_NEAR(c.altura(), 1, 0.01f) << "no room to stand";

  c.hasta(10.5);
  const float final = agachandose - kAgachado * 2.5f - kCaminar * 1.5f;
  EXPECT_NEAR(c.posicion().z, final, kHolgura);
  EXPECT_NEAR(c.posicion().x, 0, 0.05f);
  EXPECT_NEAR(c.posicion().y, kDePie, 0.02f);
  EXPECT_NEAR(c.altura(), 2, 0.01f) << "stood up once clear";
}

TEST(TestRoom, ByTouch) {
  Corrida c(true);
  c.guion(kTactil);
  c.hasta(2.9);
  EXPECT_NEAR(c.posicion().z, kCaminar * 2, 0.2f) << "the stick is full forward at once";
  EXPECT_NEAR(c.posicion().x, 0, 0.01f);
  c.hasta(3.45);
  EXPECT_NEAR(c.rumbo(), 180, 1e-3f) << "the right-turn button";

  const float agachandose = kCaminar * 2 - kCaminar * 1.5f;
  c.hasta(7.4);
  EXPECT_NEAR(c.posicion().z, agachandose - kAgachado * 2.4f, 0.3f);
  EXPECT_NEAR(c.altura(), 1, 0.01f);

  // The crouch button under the ceiling leaves the player crouched, and its picture too.
  c.hasta(7.8);
  EXPECT_TRUE(c.motor().crouch);
  const auto* boton = c.world().find("HUD/BotonAgacharse")->getComponent<UI_Agacharse>();
  EXPECT_EQ(boton->imagen->sprite, boton->hombreAgachado);

  // Past the tunnel at t = 9; the button at 9.5 stands him up.
  c.hasta(9.45);
  EXPECT_LT(c.posicion().z, kFondoTunel - 0.5f);
  EXPECT_NEAR(c.altura(), 1, 0.01f);
  c.hasta(11.5);
  const float final = agachandose - kAgachado * 4.5f - kCaminar * 0.5f;
  EXPECT_NEAR(c.posicion().z, final, 0.3f);
  EXPECT_NEAR(c.posicion().x, 0, 0.05f);
  EXPECT_NEAR(c.altura(), 2, 0.01f);
  EXPECT_FALSE(c.motor().crouch);
  EXPECT_EQ(boton->imagen->sprite, boton->hombreParado);
}

// On the desktop with a mouse, then a finger on the screen, then the keyboard again. The pointer
// starts over the crouch button (1140, 150); (640, 360) is the open view.
const char* const kEscritorio = R"({ "events": [
  { "t": 0.0, "mouse": "move", "x": 1140, "y": 150 },
  { "t": 0.5, "mouse": "down", "button": 0 }, { "t": 0.6, "mouse": "up", "button": 0 },
  { "t": 0.8, "mouse": "down", "button": 0 }, { "t": 0.9, "mouse": "up", "button": 0 },
  { "t": 1.1, "mouse": "down", "button": 0 }, { "t": 1.2, "mouse": "up", "button": 0 },
  { "t": 1.5, "mouse": "delta", "dx": 30, "dy": 0 }, { "t": 1.55, "mouse": "delta", "dx": 30, "dy": 0 },
  { "t": 1.6, "mouse": "delta", "dx": 30, "dy": 0 },
  { "t": 2.5, "key": "Escape", "down": true }, { "t": 2.6, "key": "Escape", "down": false },
  { "t": 3.0, "mouse": "move", "x": 700, "y": 360 }, { "t": 3.1, "mouse": "move", "x": 800, "y": 360 },
  { "t": 3.2, "mouse": "move", "x": 900, "y": 400 },
  { "t": 4.0, "mouse": "move", "x": 1140, "y": 150 },
  { "t": 4.1, "mouse": "down", "button": 0 }, { "t": 4.2, "mouse": "up", "button": 0 },
  { "t": 5.0, "key": "LeftControl", "down": true }, { "t": 5.1, "key": "LeftControl", "down": false },
  { "t": 6.0, "mouse": "move", "x": 640, "y": 360 },
  { "t": 6.1, "mouse": "down", "button": 0 }, { "t": 6.2, "mouse": "up", "button": 0 },
  { "t": 6.5, "mouse": "delta", "dx": -30, "dy": 0 }, { "t": 6.55, "mouse": "delta", "dx": -30, "dy": 0 },
  { "t": 7.5,  "touch": "down", "id": 1, "x": 170, "y": 170 },
  { "t": 7.52, "touch": "move", "id": 1, "x": 170, "y": 260 },
  { "t": 8.5,  "touch": "up", "id": 1 },
  { "t": 9.0, "key": "W", "down": true }, { "t": 9.1, "key": "W", "down": false } ] })";

TEST(TestRoom, MouseAndTouchOnTheDesktop) {
  Corrida c(false);
  c.guion(kEscritorio);
  engine::SceneObject* jugador = c.world().find("Jugador");
  const FP_Input* entrada = jugador->getComponent<FP_Input>();
  const auto* boton = c.world().find("HUD/BotonAgacharse")->getComponent<UI_Agacharse>();
  const engine::CanvasGroup* tactiles = c.world().find("HUD/ControlesTactiles")->getComponent<engine::CanvasGroup>();
  c.hasta(0.1);
  EXPECT_TRUE(engine::Input::mouseCaptured()) << "the look takes the mouse at once";
  EXPECT_FALSE(tactiles->blocksRaycasts) << "no touch controls on the desktop";
  EXPECT_FLOAT_EQ(tactiles->alpha, 0);

  c.hasta(1.4);
  EXPECT_FALSE(c.motor().crouch) << "captured clicks press no button under the pointer";
  c.hasta(2.4);
  const float girado = c.rumbo();
  EXPECT_NEAR(girado, 18, 2) << "90 pixels at 2 degrees per ten";

  c.hasta(2.9);
  EXPECT_FALSE(engine::Input::mouseCaptured()) << "Escape lets it go";
  const float libre = c.rumbo();
  c.hasta(3.9);
  EXPECT_EQ(c.rumbo(), libre) << "a free pointer turns nothing";

  c.hasta(4.5);
  EXPECT_TRUE(c.motor().crouch) << "the free pointer works the crouch button";
  EXPECT_EQ(boton->imagen->sprite, boton->hombreAgachado);
  EXPECT_FALSE(engine::Input::mouseCaptured()) << "a click on a button does not take the mouse";
  c.hasta(5.5);
  EXPECT_FALSE(c.motor().crouch);
  EXPECT_EQ(boton->imagen->sprite, boton->hombreParado) << "the picture follows the crouch key too";

  c.hasta(6.4);
  EXPECT_TRUE(engine::Input::mouseCaptured()) << "a click on the view takes the mouse again";
  c.hasta(7.4);
  EXPECT_NEAR(c.rumbo(), libre - 12, 2);

  const float antes = c.rumbo();
  const Vec3 desde = c.posicion();
  c.hasta(8.4);
  EXPECT_TRUE(entrada->UseMobileInput) << "a finger chooses the touch controls";
  EXPECT_TRUE(tactiles->blocksRaycasts);
  EXPECT_FLOAT_EQ(tactiles->alpha, 1);
  EXPECT_FALSE(engine::Input::mouseCaptured()) << "touch mode leaves the mouse free";
  EXPECT_GT(glm::distance(c.posicion(), desde), 3) << "the stick walks";
  EXPECT_EQ(c.rumbo(), antes) << "a finger on the stick is no mouse look";

  c.hasta(9.5);
  EXPECT_FALSE(entrada->UseMobileInput) << "a key chooses the desktop again";
  EXPECT_FALSE(tactiles->blocksRaycasts);
  for (const auto& line : engine::log::lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST(TestRoom, TwoIdenticalRunsEndInTheSameState) {
  struct Guion {
    const char* nombre;
    bool tactil;
    const char* eventos;
  };
  for (const Guion& g :
       {Guion{"keys", false, kTeclado}, Guion{"touch", true, kTactil}, Guion{"mouse and touch", false, kEscritorio}}) {
    auto hash = [&g] {
      Corrida c(g.tactil);
      c.guion(g.eventos);
      c.hasta(11.5);
      return c.world().stateHash();
    };
    EXPECT_EQ(hash(), hash()) << g.nombre;
  }
}

}  // namespace
