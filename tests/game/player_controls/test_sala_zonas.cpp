// The zones room as a player meets it, on its scripted input: up the ladder onto the loft, through the
// teleport, pulled out of the hiding place and into the event zone. The climb button is touched, which
// picks the touch controls; pressing W again while climbing picks the desktop ones back for the walk.
#include <gtest/gtest.h>

#include "engine/core/Journal.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "tests/support/EngineFixture.h"

namespace {

class ZonesRoomTest : public EngineTest {
 protected:
  // The player's moments in the journal so far, as "event object".
  static std::vector<std::string> momentos() {
    std::vector<std::string> v;
    for (const auto& e : engine::Journal::entries())
      if (e.object.starts_with("Jugador")) v.push_back(e.event + " " + e.object);
    return v;
  }
};

TEST_F(ZonesRoomTest, TheScriptedRunClimbsTeleportsIsPulledOutAndOpensTheZone) {
  world().loadSceneNow("tests/zonas/SalaZonas.json");
  engine::Input::playScript(engine::InputScript::load(engine::Assets::path("tests/zonas/SalaZonas.input.json")));
  engine::SceneObject* jugador = world().find("Jugador");
  ASSERT_NE(jugador, nullptr);
  float alto = 0;
  for (int i = 0; i < 150; ++i) {
    step();
    alto = std::max(alto, jugador->transform().position().y);
  }
  EXPECT_GT(alto, 3.6f) << "up the ladder, above the loft";
  step(60);
  EXPECT_EQ(momentos(), (std::vector<std::string>{
                            "ladder on Jugador",
                            "ladder off Jugador",
                            "teleported Jugador @ Destino teleport",
                            "teleported Jugador @ pulled out",
                        }));
  step(60);
  EXPECT_NE(world().find("Luz del escondrijo"), nullptr) << "the event zone switched its light on";
  EXPECT_LT(jugador->transform().position().z, 10);
  EXPECT_NEAR(jugador->transform().position().y, 1.08f, 0.05f) << "on the floor";
}

}  // namespace
