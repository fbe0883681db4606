// The whole Facil game kept as input scripts (content/playthroughs/facil-keys.json, facil-touch.json),
// played by the executable on its own from a fresh profile: the report's events run from the intro
// through puzzle 1, the basement lever, puzzle 3 and the exit door to the ending and back to the menu. The scripts are
// recorded by the whole-game runs of tests/game/puzzles (ENCIERRO_GRABAR=content/playthroughs).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

class PlaythroughRun : public ::testing::TestWithParam<const char*> {
 protected:
  PlaythroughRun() {
    char pattern[] = "/tmp/encierro-playthrough-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  ~PlaythroughRun() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

TEST_P(PlaythroughRun, TheRecordedGameEndsThroughTheExitDoorAndTheEnding) {
  const std::string guion = std::string(ENCIERRO_CONTENT_DIR) + "/playthroughs/" + GetParam();
  if (!std::filesystem::exists(guion)) GTEST_SKIP() << guion << " is not recorded yet";
  const std::string salida = dir_ + "/r.json";
  const std::string orden = std::string(ENCIERRO_EXECUTABLE) + " --headless --seed 1 --input " + guion +
                            " --frames 9600 --report " + salida + " 2>/dev/null";
  const int estado = std::system(orden.c_str());
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << orden;
  std::ifstream in(salida);
  std::stringstream s;
  s << in.rdbuf();
  const nlohmann::json r = nlohmann::json::parse(s.str());
  std::vector<std::string> hitos;
  for (const auto& e : r["events"]) {
    const std::string ev = e["event"];
    if (ev == "scene loaded" || ev == "puzzle solved" || ev == "lever pulled" || ev == "exit used")
      hitos.push_back(ev + ": " + e["object"].get<std::string>());
  }
  EXPECT_EQ(hitos, (std::vector<std::string>{"scene loaded: Intro", "scene loaded: Menu", "scene loaded: Juego",
                                             "puzzle solved: Bisagra @ puzzle 1", "lever pulled: Palanca",
                                             "puzzle solved: Escaner @ puzzle 3", "exit used: Puerta de salida",
                                             "scene loaded: Final", "scene loaded: Menu"}));
}

INSTANTIATE_TEST_SUITE_P(Facil, PlaythroughRun, ::testing::Values("facil-keys.json", "facil-touch.json"),
                         [](const auto& info) {
                           const std::string n = info.param;
                           return n.substr(6, n.find('.') - 6);  // "keys", "touch"
                         });

}  // namespace
