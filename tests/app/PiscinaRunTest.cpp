// The pool level's kept run (content/playthroughs/piscina.json, recorded by tests/game/levels/test_piscina.cpp
// with ENCIERRO_ESCRIBIR_RECORRIDO=1), played by the executable on its own from a fresh profile with the
// level's enemy about: from the menu's special level through the second exit door to the final escape
// screen and back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/Ejecutable.h"

namespace {

using encierro::test::contenido;
using encierro::test::correrEjecutable;
using encierro::test::Corrida;
using encierro::test::hitos;

TEST(PiscinaRun, TheKeptRunEndsOnTheFinalEscapeScreen) {
  const Corrida c =
      correrEjecutable("--seed 1 --scene Menu --input " + contenido("playthroughs/piscina.json") + " --frames 9000");
  ASSERT_TRUE(c.ok) << c.orden;
  int estadosEnemigo = 0;
  for (const auto& e : c.informe["events"]) estadosEnemigo += e["event"] == "enemy state";
  EXPECT_EQ(hitos(c.informe, {"scene loaded", "bolts done", "second exit opened", "final escape screen"}),
            (std::vector<std::string>{"scene loaded: Menu", "scene loaded: Piscina", "bolts done: Tapa",
                                      "second exit opened: Puerta de salida", "final escape screen: EscapeFinal",
                                      "scene loaded: Menu"}));
  EXPECT_GT(estadosEnemigo, 0) << "the enemy was about";
}

}  // namespace
