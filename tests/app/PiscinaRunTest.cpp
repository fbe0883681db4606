// The pool level's kept run (content/playthroughs/piscina.json, recorded by tests/game/levels/test_piscina.cpp
// with ENCIERRO_ESCRIBIR_RECORRIDO=1), played by the executable on its own from a fresh profile with the
// level's enemy about: from the menu's special level through the second exit door to the final escape
// screen and back to the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

TEST(PiscinaRun, TheKeptRunEndsOnTheFinalEscapeScreen) {
  const std::string guion = std::string(ENCIERRO_CONTENT_DIR) + "/playthroughs/piscina.json";
  char pattern[] = "/tmp/encierro-piscina-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  const std::string salida = dir + "/r.json";
  const std::string orden = std::string(ENCIERRO_EXECUTABLE) + " --headless --seed 1 --scene Menu --input " + guion +
                            " --frames 9000 --report " + salida + " 2>/dev/null";
  const int estado = std::system(orden.c_str());
  std::ifstream in(salida);
  std::stringstream s;
  s << in.rdbuf();
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << orden;
  const nlohmann::json r = nlohmann::json::parse(s.str());
  std::vector<std::string> hitos;
  int estadosEnemigo = 0;
  for (const auto& e : r["events"]) {
    const std::string ev = e["event"];
    estadosEnemigo += ev == "enemy state";
    if (ev == "scene loaded" || ev == "bolts done" || ev == "second exit opened" || ev == "final escape screen")
      hitos.push_back(ev + ": " + e["object"].get<std::string>());
  }
  EXPECT_EQ(hitos, (std::vector<std::string>{"scene loaded: Menu", "scene loaded: Piscina", "bolts done: Tapa",
                                             "second exit opened: Puerta de salida", "final escape screen: EscapeFinal",
                                             "scene loaded: Menu"}));
  EXPECT_GT(estadosEnemigo, 0) << "the enemy was about";
}

}  // namespace
