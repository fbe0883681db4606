// The cellar's kept run (content/playthroughs/bodega.json, recorded by the cellar's pilot in
// tests/game/levels), played by the executable on its own from a fresh profile: the report's events go
// from the cellar through the code, the visitor and the opened lock back to the building, and the
// pantry's trap and the gallery's board are never set off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

TEST(CellarRun, TheKeptRunOpensTheCellarAndReturnsToTheBuilding) {
  char pattern[] = "/tmp/encierro-bodega-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  const std::string salida = dir + "/r.json";
  const std::string orden = std::string(ENCIERRO_EXECUTABLE) +
                            " --headless --scene Bodega --level 1 --seed 1 --input " + ENCIERRO_CONTENT_DIR +
                            "/playthroughs/bodega.json --frames 9000 --report " + salida + " 2>/dev/null";
  const int estado = std::system(orden.c_str());
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << orden;
  std::ifstream in(salida);
  std::stringstream s;
  s << in.rdbuf();
  const nlohmann::json r = nlohmann::json::parse(s.str());
  std::filesystem::remove_all(dir);

  std::vector<std::string> hitos;
  for (const auto& e : r["events"]) {
    const std::string ev = e["event"];
    if (ev == "scene loaded" || ev == "code confirmed" || ev == "visitor sent" || ev == "visitor left" ||
        ev == "cellar opened" || ev == "trap closed" || ev == "creak")
      hitos.push_back(ev + ": " + e["object"].get<std::string>());
  }
  EXPECT_EQ(hitos, (std::vector<std::string>{"scene loaded: Bodega", "code confirmed: Secretos", "visitor sent: Ysolde",
                                             "visitor left: Ysolde", "cellar opened: Bodega", "scene loaded: Juego"}));
  EXPECT_EQ(r["game"]["scene"], "Juego");
}

}  // namespace
