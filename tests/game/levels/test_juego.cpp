// The main building, headless: it loads and runs ten seconds with an empty warning and error log and
// the player standing on the floor; its navigation mesh joins the player's start to every door slot,
// spot and patrol point that the level marks reachable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavPath.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/player/FP_Controller.h"
#include "tests/support/EngineFixture.h"
#include "tools/scenetool/Level.h"

namespace {

TEST(Juego, RunsTenSecondsCleanWithThePlayerOnTheFloor) {
  SceneRun c("Juego");
  EXPECT_EQ(c.world().activeSceneName(), "Juego");
  c.frames(600);
  EXPECT_EQ(logWarnings(), "");
  engine::SceneObject* jugador = c.world().find("Jugador");
  ASSERT_NE(jugador, nullptr);
  EXPECT_TRUE(jugador->getComponent<FP_Controller>()->grounded);
  EXPECT_NEAR(jugador->transform().position().y, 1.08f, 0.02f) << "standing on the hall's floor";
  EXPECT_NEAR(jugador->transform().position().z, 8.5f, 0.01f) << "nobody touched the controls";
}

// The hall's floor is wooden and the kitchen's stone: the player's steps follow the floor's kind.
TEST(Juego, FootstepsFollowTheFloorKind) {
  SceneRun c("Juego");
  engine::SceneObject* jugador = c.world().find("Jugador");
  auto* motor = jugador->getComponent<FP_Controller>();
  auto* pasos = jugador->getComponent<engine::AudioSource>();
  auto caminar = [&](double desde) {
    engine::Input::playScript(
        engine::InputScript::fromText(
            R"({"events": [{"t": 0.1, "key": "W", "down": true}, {"t": 1.6, "key": "W", "down": false}]})"),
        desde);
    c.until(desde + 1.5);
    EXPECT_GT(jugador->transform().position().z, 9.5f) << "walked north";
  };
  caminar(0);
  EXPECT_EQ(motor->SurfaceTag(), "Escalera");
  ASSERT_TRUE(pasos->clip);
  EXPECT_NE(pasos->clip->name().find("paso_madera"), std::string::npos) << pasos->clip->name();

  // Into the kitchen, away from its walls: the controller lets go of the body while it is moved.
  c.until(2);
  auto* capsula = jugador->getComponent<engine::CharacterController>();
  capsula->setEnabled(false);
  jugador->transform().setPosition(engine::Vec3(-16, 1.08, 8.5));
  capsula->setEnabled(true);
  caminar(2);
  EXPECT_EQ(motor->SurfaceTag(), "Suelo");
  EXPECT_NE(pasos->clip->name().find("paso_piedra"), std::string::npos) << pasos->clip->name();
  EXPECT_EQ(logWarnings(), "");
}

// From the landing behind D4 the player walks down the stair into the basement.
TEST(Juego, TheStairLeadsDownToTheBasement) {
  SceneRun c("Juego");
  engine::SceneObject* jugador = c.world().find("Jugador");
  auto* capsula = jugador->getComponent<engine::CharacterController>();
  capsula->setEnabled(false);
  jugador->transform().setPosition(engine::Vec3(-4, 1.08, 20.5));
  capsula->setEnabled(true);
  engine::Input::playScript(engine::InputScript::fromText(
      R"({"events": [{"t": 0.2, "key": "W", "down": true}, {"t": 1.7, "key": "W", "down": false}]})"));
  c.until(2.5);
  EXPECT_GT(jugador->transform().position().z, 27) << "past the stair's foot";
  EXPECT_NEAR(jugador->transform().position().y, -3.5f + 1.08f, 0.05f) << "standing on the basement floor";
  EXPECT_TRUE(jugador->getComponent<FP_Controller>()->grounded);
  EXPECT_EQ(logWarnings(), "");
}

// The pause button stops time behind the pause panel; "Continuar" gives it back (tapped on the screen).
TEST(Juego, PausesAndResumesFromThePausePanel) {
  SceneRun c("Juego");
  engine::Input::playScript(engine::InputScript::fromText(R"({"events": [
    {"t": 0.3, "touch": "down", "id": 1, "x": 1220, "y": 660}, {"t": 0.35, "touch": "up", "id": 1},
    {"t": 1.1, "touch": "down", "id": 1, "x": 640, "y": 420}, {"t": 1.15, "touch": "up", "id": 1}]})"));
  engine::SceneObject& panel = c.world().find("ServiciosEscena")->transform().find("Pausa/PanelPausa")->object();
  c.until(0.9);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0) << "stopped 0.3 s after the button";
  c.until(1.3);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(logWarnings(), "");
}

TEST(Juego, TheStartReachesEveryPlaceMarkedReachable) {
  const auto nivel = scenetool::compileLevel(engine::Assets::contentRoot() + "/levels/Juego.json");
  SceneRun c("Juego");
  c.frames(1);
  // Locked doors keep enemies out of their doorways until they are opened; every one of them opens
  // in the game, so the way through counts as reached.
  for (IT_PuertaBase* puerta : c.world().findObjectsOfType<IT_PuertaBase>())
    if (engine::NavObstacle* o = puerta->navMeshObstacle.get()) o->setEnabled(false);
  c.frames(1);
  const scenetool::LevelPoint* inicio = nullptr;
  for (const auto& p : nivel.plan.points)
    if (p.kind == "start") inicio = &p;
  ASSERT_NE(inicio, nullptr);
  const engine::Vec3 desde(inicio->x, inicio->y - 1.08, inicio->z);
  auto alcanza = [&](const std::string& nombre, engine::Vec3 hasta) {
    engine::NavPath camino;
    engine::NavMesh::calculatePath(desde, hasta, engine::NavMesh::kAllAreas, camino);
    EXPECT_EQ(camino.status(), engine::NavPathStatus::Complete) << nombre << " is not reached from the start";
  };
  int vistos = 0;
  for (const auto& o : nivel.plan.openings)
    if (o.door && o.reachable) {
      alcanza(o.name,
              o.axis == 'x' ? engine::Vec3(o.along, o.bottom, o.line) : engine::Vec3(o.line, o.bottom, o.along));
      ++vistos;
    }
  for (const auto& p : nivel.plan.points)
    if ((p.kind == "spot" || p.kind == "patrol" || p.kind == "respawn" || p.kind == "revival") && p.reachable) {
      alcanza(p.name, engine::Vec3(p.x, p.y, p.z));
      ++vistos;
    }
  EXPECT_GT(vistos, 60);
}

}  // namespace
