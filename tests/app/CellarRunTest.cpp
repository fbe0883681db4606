// The cellar's kept run (content/playthroughs/bodega.json, recorded by the cellar's pilot in
// tests/game/levels), played by the executable on its own from a fresh profile: the report's events go
// from the cellar through the code, the visitor and the opened lock back to the building, and the
// pantry's trap and the gallery's board are never set off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/Ejecutable.h"

namespace {

TEST(CellarRun, TheKeptRunOpensTheCellarAndReturnsToTheBuilding) {
  const encierro::test::Corrida c =
      encierro::test::correrEjecutable("--scene Bodega --level 1 --seed 1 --input " +
                                       encierro::test::contenido("playthroughs/bodega.json") + " --frames 9000");
  ASSERT_TRUE(c.ok) << c.orden;
  const nlohmann::json& r = c.informe;
  EXPECT_EQ(encierro::test::hitos(r, {"scene loaded", "code confirmed", "visitor sent", "visitor left", "cellar opened",
                                      "trap closed", "creak"}),
            (std::vector<std::string>{"scene loaded: Bodega", "code confirmed: Secretos", "visitor sent: Ysolde",
                                      "visitor left: Ysolde", "cellar opened: Bodega", "scene loaded: Juego"}));
  EXPECT_EQ(r["game"]["scene"], "Juego");
}

}  // namespace
