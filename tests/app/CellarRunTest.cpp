// The cellar's kept run (content/playthroughs/bodega.json, recorded by the pilots of
// tests/game/levels/test_bodega_desde_juego.cpp), played by the executable on its own from a fresh
// profile in the building: the report's events go down to the cellar, through the code, the visitor
// and the opened lock, and back up to the building; in the cellar the pantry's trap and the gallery's
// board are never set off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/Ejecutable.h"

namespace {

TEST(CellarRun, TheKeptRunGoesDownToTheCellarOpensItAndReturnsToTheBuilding) {
  const std::string guion = encierro::test::contenido("playthroughs/bodega.json");
  const int frames = encierro::test::framesDelGuion(guion, 20);
  ASSERT_GT(frames, 0) << guion;
  const encierro::test::Corrida c = encierro::test::correrEjecutable("--scene Juego --seed 1 --input " + guion +
                                                                     " --frames " + std::to_string(frames));
  ASSERT_TRUE(c.ok) << c.orden;
  const nlohmann::json& r = c.informe;
  EXPECT_EQ(
      encierro::test::hitos(r, {"scene loaded", "code confirmed", "visitor sent", "visitor left", "cellar opened"}),
      (std::vector<std::string>{"scene loaded: Juego", "scene loaded: Bodega", "code confirmed: Secretos",
                                "visitor sent: Ysolde", "visitor left: Ysolde", "cellar opened: Bodega",
                                "scene loaded: Juego"}));
  EXPECT_EQ(r["game"]["scene"], "Juego");
  bool enLaBodega = false;
  for (const auto& e : r["events"]) {
    if (e["event"] == "scene loaded") enLaBodega = e["object"] == "Bodega";
    if (enLaBodega) {
      EXPECT_TRUE(e["event"] != "trap closed" && e["event"] != "creak") << e;
    }
  }
}

}  // namespace
