// The item templates: each one placed in the items room loads, wakes and runs a second without a
// warning, and what it places works there (an item can be taken, a drawer opens, a picture shows its text).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "game/interaction/FloatingUINew.h"
#include "game/interaction/IT_Cajon.h"
#include "tests/game/interaction/ItemsFixture.h"

namespace {

// Finds the item templates on disk and tries each in a freshly loaded room, so a template added to
// the folder is tested without a change here. After a second of running, the log may hold nothing
// but Info lines. The object is then used according to the component it carries: taken and
// dropped, opened, or just tapped.
std::vector<std::string> plantillas() {
  std::vector<std::string> claves;
  for (const auto& e : std::filesystem::directory_iterator(engine::Assets::contentRoot() + "/templates/items"))
    if (e.path().extension() == ".json") claves.push_back("templates/items/" + e.path().stem().string());
  // The directory gives its entries in no set order; sorting keeps runs alike.
  std::sort(claves.begin(), claves.end());
  return claves;
}

using PlantillasItems = ItemsTest;

TEST_F(PlantillasItems, EachLoadsInTheRoomAndWorksThere) {
  const auto claves = plantillas();
  // Without a minimum, an empty folder would pass with nothing tested.
  ASSERT_GE(claves.size(), 8u);
  for (const auto& clave : claves) {
    SCOPED_TRACE(clave);
    cargar(1);
    // Cleared after the room has loaded, so the lines checked below come from the template.
    engine::log::clear();
    auto objetos = world().addObjectsFromText(
        R"({"objects": [{"template": ")" + clave + R"(", "name": "Nuevo", "position": [1.5, 1.0, 1.0]}]})", clave);
    ASSERT_EQ(objetos.size(), 1u);
    seconds(1);
    for (const auto& l : engine::log::lines()) EXPECT_EQ(l.level, engine::LogLevel::Info) << l.text;
    engine::SceneObject& o = *objetos[0];
    // A drawer is also an IT_Interactivo, so the general type is asked for last.
    if (auto* i = o.getComponent<IT_Recogible>()) {
      EXPECT_NE(i->FloatingUIB.get(), nullptr) << "its icon is its own";
      recoger(*i);
      EXPECT_EQ(cartera().ElementoEnCartera(), i);
      i->Interaccionar(Accion::Soltar, false);
      EXPECT_FALSE(cartera().ContieneAlgo());
    } else if (auto* c = o.getComponent<IT_Cajon>()) {
      EXPECT_NE(c->FloatingUIB.get(), nullptr);
      c->Interaccionar(Accion::Recoger, false);
      seconds(1);
      // With a travel of 0.4, the drawer must have moved more than 0.38 within the second.
      EXPECT_GT(glm::distance(o.transform().localPosition(), c->posicionCerrada), c->recorrido * 0.95f);
    } else if (auto* s = o.getComponent<IT_Interactivo>()) {
      EXPECT_NE(s->FloatingUIB.get(), nullptr);
      s->Interaccionar(Accion::Recoger, false);
      seconds(0.5);
      EXPECT_FALSE(s->VisibleParaMano) << "a look-only object's hand goes out after a tap";
    }
  }
}

}  // namespace
