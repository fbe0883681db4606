// The items room, headless through the executable, under the scripted input of
// content/tests/items/ItemsFixture.input.json: the player looks down at the drawer of the dresser in
// front of him, opens it, takes what its spot holds, turns round and carries it a few steps, lets it
// fall (a landing with its noise point, heard by both enemies), steps back, looks down at it and takes
// it again, walks up to the table and lets it down onto it. The report's carried item, watched
// positions and journal follow each step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

const std::string kEscena = "tests/items/ItemsFixture.json";
const std::string kGuion = std::string(ENCIERRO_CONTENT_DIR) + "/tests/items/ItemsFixture.input.json";

class ItemsRun : public ::testing::Test {
 protected:
  ItemsRun() {
    char pattern[] = "/tmp/encierro-items-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  ~ItemsRun() override { std::filesystem::remove_all(dir_); }

  // One run of `frames` frames (seed 1, the drawer holds the can), watching the three small items.
  nlohmann::json correr(int frames) {
    const std::string salida = dir_ + "/r" + std::to_string(frames) + ".json";
    const std::string orden = std::string(ENCIERRO_EXECUTABLE) + " --headless --seed 1 --scene " + kEscena +
                              " --frames " + std::to_string(frames) + " --input " + kGuion +
                              " --watch Lata --watch Botella --watch Taza --watch Mesa --report " + salida +
                              " 2>/dev/null";
    const int estado = std::system(orden.c_str());
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << orden;
    std::ifstream in(salida);
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
  }
  std::string dir_;
};

// "Lata @ x y z" → the point.
std::vector<float> punto(const std::string& objeto) {
  std::vector<float> p(3, 0);
  const auto at = objeto.find(" @ ");
  if (at != std::string::npos) std::sscanf(objeto.c_str() + at + 3, "%f %f %f", &p[0], &p[1], &p[2]);
  return p;
}

TEST_F(ItemsRun, OpenTakeCarryDropTakeAgainAndLeaveOnTheTable) {
  // Just after the first pick-up the can is in the hand; the shelf items have not moved.
  const auto enLaMano = correr(190);
  EXPECT_EQ(enLaMano["game"]["carried"], "Lata");
  EXPECT_TRUE(enLaMano["log"]["error"].empty()) << enLaMano["log"];

  const auto r = correr(720);
  EXPECT_TRUE(r["log"]["warning"].empty()) << r["log"];
  EXPECT_TRUE(r["log"]["error"].empty()) << r["log"];
  EXPECT_TRUE(r["game"]["carried"].is_null()) << "left on the table";

  std::vector<std::string> pasos;
  std::vector<std::string> ruidos;
  std::vector<std::string> aterrizajes;
  for (const auto& e : r["events"]) {
    const std::string evento = e["event"];
    const std::string objeto = e["object"];
    if (evento == "scene loaded" || evento == "noise heard") continue;
    pasos.push_back(evento + ": " + objeto.substr(0, objeto.find(" @ ")));
    if (evento == "noise") ruidos.push_back(objeto);
    if (evento == "item landed") aterrizajes.push_back(objeto);
  }
  EXPECT_EQ(pasos, (std::vector<std::string>{"drawer opened: Cajon", "item picked up: Lata", "item dropped: Lata",
                                             "item landed: Lata", "noise: Lata", "item picked up: Lata",
                                             "item dropped: Lata", "item landed: Lata", "noise: Lata"}));
  ASSERT_EQ(aterrizajes.size(), 2u);
  const auto suelo = punto(aterrizajes[0]);
  EXPECT_LT(suelo[1], 0.2f) << "the first landing is on the floor: " << aterrizajes[0];
  EXPECT_LT(suelo[2], -1.5f) << "behind where the player started, where he carried it";
  EXPECT_EQ(ruidos[0], aterrizajes[0]) << "the noise is at the landing point";

  // The can lies on the table top (0.8 up), within its outline; the shelf items are where they were.
  const auto& lata = r["objects"]["Lata"]["position"];
  const auto& mesa = r["objects"]["Mesa"]["position"];
  EXPECT_NEAR(lata[1].get<float>(), 0.88f, 0.03f) << lata;
  EXPECT_LT(std::abs(lata[0].get<float>() - mesa[0].get<float>()), 0.8f) << lata;
  EXPECT_LT(std::abs(lata[2].get<float>() - mesa[2].get<float>()), 0.4f) << lata;
  EXPECT_EQ(r["objects"]["Botella"]["position"], enLaMano["objects"]["Botella"]["position"]);
}

}  // namespace
