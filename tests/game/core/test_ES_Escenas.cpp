// Every scene the game loads by name is in the build list, so no hand-over can fail on a missing
// scene. A scene still to be made is listed below until its level exists; the test then asks for
// the entry to go.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"

namespace {

const std::set<std::string> kPorHacer = {};

TEST(EscenasTest, EverySceneTheGameNamesIsInTheBuildList) {
  const engine::BuildList lista = engine::BuildList::load(engine::Assets::contentRoot());
  EXPECT_EQ(lista.names.front(), ES_Escenas::Intro) << "the intro is the launch scene";
  for (const std::string& escena : ES_Escenas::Todas()) {
    const bool enLista = std::find(lista.names.begin(), lista.names.end(), escena) != lista.names.end();
    if (kPorHacer.contains(escena))
      EXPECT_FALSE(enLista) << escena << " is in the build list now: take it off the list of scenes to come";
    else
      EXPECT_TRUE(enLista) << escena << " is loaded by name but missing from content/build.json";
  }
}

}  // namespace
