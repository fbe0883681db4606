// The game-over path as the scenes wire it: the sixth catch in a room built like the game's, the death
// scene with its camera's animation, and the way back to the menu.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Journal.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadosAnimacion.h"
#include "game/core/Eventos.h"
#include "tests/game/scene_flow/FlowFixture.h"

namespace {

class GameOverTest : public FlowTest {
 protected:
  GameOverTest() {
    engine::BuildList lista;
    lista.names = {"Menu", "Muerte", "SalaMuerteFinal"};
    lista.paths = {"tests/flow/Menu.json", "scenes/Muerte.json", "tests/muerte/SalaMuerteFinal.json"};
    world().setBuildList(lista);
  }
  // Frames until the active scene is `nombre`, at most `segundos`; the seconds it took, or -1.
  double hasta(const std::string& nombre, double segundos) {
    for (int i = 0; i < static_cast<int>(segundos * 60); ++i) {
      if (world().activeSceneName() == nombre) return i / 60.0;
      step();
    }
    return -1;
  }
};

TEST_F(GameOverTest, TheSixthCatchLeadsThroughTheDeathSceneToTheMenu) {
  world().loadSceneNow("SalaMuerteFinal");
  const double muerte = hasta("Muerte", 10);
  ASSERT_GT(muerte, 0);
  EXPECT_NEAR(muerte, 1 + 3.25 + 3, 0.3) << "the end event 3 s after the lives test";
  EXPECT_EQ(ES_EstadoEscena::estadoEscena.get(), nullptr) << "the room is gone";
  int fines = 0;
  for (const auto& e : engine::Journal::entries()) fines += e.event == Eventos::FinDelJuego;
  EXPECT_EQ(fines, 1);

  engine::SceneObject* enemigo = world().find("Enemigo");
  engine::SceneObject* panel = nullptr;  // inactive: found by walking the scene
  world().forEachObject([&panel](engine::SceneObject& o) {
    if (o.name() == "Panel fin") panel = &o;
  });
  ASSERT_TRUE(enemigo && panel);
  stepSeconds(3);
  EXPECT_TRUE(enemigo->getComponent<engine::Animator>()->currentState().isName(ES_EstadosAnimacion::Abrir))
      << "the enemy moves on";
  EXPECT_FALSE(panel->activeSelf());
  stepSeconds(3.1);
  EXPECT_TRUE(panel->activeSelf()) << "the end panel";
  EXPECT_TRUE(world().find("Sonidos/Boom")->getComponent<engine::AudioSource>()->isPlaying());
  const double menu = hasta("Menu", 8);
  EXPECT_NEAR(menu, 5, 0.3) << "5 s after the end panel";
}

}  // namespace
