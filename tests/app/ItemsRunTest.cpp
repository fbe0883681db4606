// Items, headless through the executable, under scripted input: the player opens a drawer, takes what
// its spot holds, carries it a few steps, lets it fall (a landing with its noise point), steps back,
// looks down at it and takes it again, walks up to a table and lets it down onto it. The report's
// carried item, watched positions and journal follow each step. Once in the items room
// (content/tests/items/ItemsFixture.input.json), where both enemies hear the noise, and once in the
// main building (content/tests/items/Juego.input.json), at the hall sideboard.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/Ejecutable.h"

namespace {

// One run of `frames` frames of `escena` under `guion` (seed 1), watching `vigilados`.
nlohmann::json correr(const std::string& escena, const std::string& guion, int frames,
                      const std::vector<std::string>& vigilados) {
  std::string opciones = "--seed 1 --scene " + escena + " --frames " + std::to_string(frames) + " --input " +
                         encierro::test::contenido(guion);
  for (const auto& v : vigilados) opciones += " --watch '" + v + "'";
  const encierro::test::Corrida c = encierro::test::correrEjecutable(opciones);
  EXPECT_TRUE(c.ok) << c.orden;
  return c.informe;
}

// "Lata @ x y z" → the point.
std::vector<float> punto(const std::string& objeto) {
  std::vector<float> p(3, 0);
  const auto at = objeto.find(" @ ");
  if (at != std::string::npos) std::sscanf(objeto.c_str() + at + 3, "%f %f %f", &p[0], &p[1], &p[2]);
  return p;
}

// The journal's steps (without the enemies' "noise heard"), the landing points and the noise points.
struct Diario {
  std::vector<std::string> pasos, aterrizajes, ruidos, oidos;
};
Diario diario(const nlohmann::json& r) {
  Diario d;
  for (const auto& e : r["events"]) {
    const std::string evento = e["event"];
    const std::string objeto = e["object"];
    // The item's own steps; what the enemies and doors do meanwhile is theirs.
    if (evento.rfind("item ", 0) != 0 && evento.rfind("drawer ", 0) != 0 && evento != "noise" &&
        evento != "noise heard")
      continue;
    if (evento == "noise heard") {
      d.oidos.push_back(objeto);
      continue;
    }
    d.pasos.push_back(evento + ": " + objeto.substr(0, objeto.find(" @ ")));
    if (evento == "noise") d.ruidos.push_back(objeto);
    if (evento == "item landed") d.aterrizajes.push_back(objeto);
  }
  return d;
}

TEST(ItemsRun, TheItemsRoomOpenTakeCarryDropTakeAgainAndLeaveOnTheTable) {
  const std::string escena = "tests/items/ItemsFixture.json";
  const std::string guion = "tests/items/ItemsFixture.input.json";
  const std::vector<std::string> vigilados = {"Lata", "Botella", "Taza", "Mesa"};
  // Just after the first pick-up the can is in the hand; the shelf items have not moved.
  const auto enLaMano = correr(escena, guion, 190, vigilados);
  EXPECT_EQ(enLaMano["game"]["carried"], "Lata");
  EXPECT_TRUE(enLaMano["log"]["error"].empty()) << enLaMano["log"];

  const auto r = correr(escena, guion, 720, vigilados);
  EXPECT_TRUE(r["log"]["warning"].empty()) << r["log"];
  EXPECT_TRUE(r["log"]["error"].empty()) << r["log"];
  EXPECT_TRUE(r["game"]["carried"].is_null()) << "left on the table";

  const auto [pasos, aterrizajes, ruidos, oidos] = diario(r);
  EXPECT_EQ(pasos, (std::vector<std::string>{"drawer opened: Cajon", "item picked up: Lata", "item dropped: Lata",
                                             "item landed: Lata", "noise: Lata", "item picked up: Lata",
                                             "item dropped: Lata", "item landed: Lata", "noise: Lata"}));
  ASSERT_EQ(aterrizajes.size(), 2u);
  const auto suelo = punto(aterrizajes[0]);
  EXPECT_LT(suelo[1], 0.2f) << "the first landing is on the floor: " << aterrizajes[0];
  EXPECT_LT(suelo[2], -1.5f) << "behind where the player started, where he carried it";
  EXPECT_EQ(ruidos[0], aterrizajes[0]) << "the noise is at the landing point";
  // Both enemies hear it, at the floor point under where it landed.
  ASSERT_GE(oidos.size(), 2u);
  EXPECT_EQ(oidos[0].rfind("Enemigo @ ", 0), 0u) << oidos[0];
  EXPECT_EQ(oidos[1].rfind("EnemigoOrl @ ", 0), 0u) << oidos[1];
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(punto(oidos[i])[0], suelo[0], 0.02f) << oidos[i];
    EXPECT_NEAR(punto(oidos[i])[2], suelo[2], 0.02f) << oidos[i];
  }

  // The can lies on the table top (0.8 up), within its outline; the shelf items are where they were.
  const auto& lata = r["objects"]["Lata"]["position"];
  const auto& mesa = r["objects"]["Mesa"]["position"];
  EXPECT_NEAR(lata[1].get<float>(), 0.88f, 0.03f) << lata;
  EXPECT_LT(std::abs(lata[0].get<float>() - mesa[0].get<float>()), 0.8f) << lata;
  EXPECT_LT(std::abs(lata[2].get<float>() - mesa[2].get<float>()), 0.4f) << lata;
  EXPECT_EQ(r["objects"]["Botella"]["position"], enLaMano["objects"]["Botella"]["position"]);
}

TEST(ItemsRun, TheMainBuildingOpenTheSideboardDrawerTakeCarryDropTakeAgainAndLeaveOnTheHallTable) {
  const std::string guion = "tests/items/Juego.input.json";
  const std::vector<std::string> vigilados = {"Mesa", "Jugador"};
  // Whatever the seed put in the sideboard's drawer is what the player takes (seed 1: the cup).
  const auto enLaMano = correr("Juego", guion, 340, vigilados);
  ASSERT_TRUE(enLaMano["game"]["carried"].is_string()) << enLaMano["events"];
  const std::string item = enLaMano["game"]["carried"];
  EXPECT_TRUE(enLaMano["log"]["error"].empty()) << enLaMano["log"];

  const auto r = correr("Juego", guion, 900, {"Mesa", "Jugador", item});
  EXPECT_TRUE(r["log"]["warning"].empty()) << r["log"];
  EXPECT_TRUE(r["log"]["error"].empty()) << r["log"];
  EXPECT_TRUE(r["game"]["carried"].is_null()) << "left on the table";
  const auto [pasos, aterrizajes, ruidos, oidos] = diario(r);
  // The table is furniture, not floor: letting the item down onto it makes no landing.
  EXPECT_EQ(pasos, (std::vector<std::string>{"drawer opened: Cajon del aparador", "item picked up: " + item,
                                             "item dropped: " + item, "item landed: " + item, "noise: " + item,
                                             "item picked up: " + item, "item dropped: " + item}));
  ASSERT_EQ(aterrizajes.size(), 1u);
  EXPECT_EQ(ruidos, aterrizajes) << "the noise is at the landing point";
  const auto suelo = punto(aterrizajes[0]);
  EXPECT_LT(suelo[1], 0.2f) << "on the hall floor: " << aterrizajes[0];
  EXPECT_GT(suelo[0], -7.0f) << "carried away from the sideboard: " << aterrizajes[0];

  const auto& en = r["objects"][item]["position"];
  const auto& mesa = r["objects"]["Mesa"]["position"];
  EXPECT_NEAR(en[1].get<float>(), 0.88f, 0.03f) << en;
  EXPECT_LT(std::abs(en[0].get<float>() - mesa[0].get<float>()), 0.6f) << en;
  EXPECT_LT(std::abs(en[2].get<float>() - mesa[2].get<float>()), 0.4f) << en;
}

}  // namespace
