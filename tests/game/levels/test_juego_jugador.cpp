// The player's places in the main building: the ladder under the bathroom's attic hatch, whose hatch
// carries him up to the hidden roof, the roof's welcome zone, and the pull-out over the roof's edge
// back down into the hall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class JuegoPlayerTest : public EngineTest {
 protected:
  static std::vector<std::string> momentos() {
    std::vector<std::string> v;
    for (const auto& e : engine::Journal::entries())
      if (e.object.starts_with("Jugador")) v.push_back(e.event + " " + e.object);
    return v;
  }
  void tecla(const char* k, bool abajo) {
    engine::Input::pushEvent(engine::InputEvent::keyEvent(engine::keyFromName(k), abajo));
  }
};

TEST_F(JuegoPlayerTest, UpTheHatchLadderOntoTheRoofAndPulledBackDownOverItsEdge) {
  world().loadSceneNow("scenes/Juego.json");
  step(5);
  engine::SceneObject* jugador = world().find("Jugador");
  ASSERT_NE(jugador, nullptr);
  // Under the hatch, facing north as the level starts him.
  engine::CharacterController* capsula = jugador->getComponent<engine::CharacterController>();
  capsula->setEnabled(false);
  jugador->transform().setPosition({4, 1.08f, 22.8f});
  capsula->setEnabled(true);
  step(10);
  engine::SceneObject* boton = world().find("HUD/BotonEscalar");
  ASSERT_NE(boton, nullptr) << "the climb button shows under the ladder";

  engine::Input::pushEvent(engine::InputEvent::touchDown(1, {1140, 480}));
  step(90);
  engine::Input::pushEvent(engine::InputEvent::touchUp(1));
  step(30);
  const engine::Vec3 arriba = jugador->transform().position();
  EXPECT_GT(arriba.y, 6.9f) << "on the roof";
  EXPECT_NEAR(arriba.z, 14.5f, 0.3f);
  const engine::Text* pista = world().find("HUD/Pista")->getComponentInChildren<engine::Text>(true);
  EXPECT_EQ(pista->text, "Una azotea escondida sobre la casa");

  tecla("S", true);  // back toward the roof's south edge
  for (int i = 0; i < 240 && jugador->transform().position().y > 3; ++i) step();
  tecla("S", false);
  step(60);
  const engine::Vec3 abajo = jugador->transform().position();
  EXPECT_NEAR(abajo.y, 1.08f, 0.05f) << "on the hall's floor";
  EXPECT_NEAR(abajo.x, 0, 0.6f);
  EXPECT_NEAR(abajo.z, 12, 1.5f) << "by the roof's way out";
  // The hatch moves him out of the ladder's volume, which then lets him go.
  EXPECT_EQ(momentos(), (std::vector<std::string>{"ladder on Jugador", "teleported Jugador @ Llegada a la azotea",
                                                  "ladder off Jugador", "teleported Jugador @ pulled out"}));
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 0u);
}

}  // namespace
