// The cellar's kept run (content/playthroughs/bodega.json, recorded by the pilots of
// tests/game/levels/test_bodega_desde_juego.cpp), played by the executable on its own from a fresh
// profile in the building: the report's events go down to the cellar, through the code, the visitor
// and the opened lock, and back up to the building; in the cellar the pantry's trap and the gallery's
// board are never set off.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/app/Ejecutable.h"

namespace {

TEST(CellarRun, TheKeptRunGoesDownToTheCellarOpensItAndReturnsToTheBuilding) {
  const std::string guion = encierro::test::contenido("playthroughs/bodega.json");
  std::ifstream entrada(guion);
  const nlohmann::json eventos = nlohmann::json::parse(entrada, nullptr, false)["events"];
  ASSERT_TRUE(eventos.is_array() && !eventos.empty()) << guion;
  const int frames = static_cast<int>((eventos.back()["t"].get<double>() + 20) * 60);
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
