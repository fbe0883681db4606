// The puzzle pieces' templates: each one placed alone loads and runs a second without an error (alone,
// the carryable ones warn that the scene has no icon canvas, as every item does).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "game/interaction/IT_Interactivo.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> plantillas() {
  std::vector<std::string> claves;
  for (const auto& e : std::filesystem::directory_iterator(engine::Assets::contentRoot() + "/templates/puzzles"))
    if (e.path().extension() == ".json") claves.push_back("templates/puzzles/" + e.path().stem().string());
  std::sort(claves.begin(), claves.end());
  return claves;
}

std::string avisos() {
  std::string texto;
  for (const auto& l : engine::log::lines())
    if (l.level == engine::LogLevel::Error)
      texto += std::string(engine::log::levelName(l.level)) + ": " + l.text + "\n";
  return texto;
}

class PlantillaDePuzle : public EngineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PlantillaDePuzle, LoadsAloneFromOneLineWithoutAnError) {
  world().addObjectsFromText(R"({"objects": [{"template": ")" + GetParam() + R"("}]})", GetParam());
  step(60);
  EXPECT_EQ(avisos(), "");
}

// The view ray names the object that owns the body it hits: a piece's interactive part with a collider
// must own its own body (or have none), or it can never be in view.
TEST_P(PlantillaDePuzle, EveryInteractivePartOwnsTheBodyOfItsCollider) {
  world().addObjectsFromText(R"({"objects": [{"template": ")" + GetParam() + R"("}]})", GetParam());
  step(1);
  for (IT_Interactivo* i : world().findObjectsOfType<IT_Interactivo>(true))
    for (engine::Collider* c : i->object().getComponents<engine::Collider>()) {
      const engine::RigidBody* cuerpo = c->attachedRigidbody();
      EXPECT_TRUE(!cuerpo || &cuerpo->object() == &i->object())
          << i->object().name() << "'s collider moves with " << cuerpo->object().name() << "'s body";
    }
}

INSTANTIATE_TEST_SUITE_P(Contenido, PlantillaDePuzle, ::testing::ValuesIn(plantillas()), [](const auto& info) {
  std::string n = info.param.substr(info.param.rfind('/') + 1);
  std::replace_if(
      n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return n;
});

}  // namespace
