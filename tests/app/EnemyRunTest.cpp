// The first enemy, headless through the executable, under scripted input
// (content/tests/enemies/Juego.escondite.input.json): the player takes the cup from the hall
// sideboard, lets it fall by the wardrobe and hides there; the patrolling enemy comes up from the
// basement and watches at the cup's floor point, a couple of metres from the hidden player. The report
// shows the moment: its journal in order, the enemy's watched position and the player hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/Ejecutable.h"

namespace {

using encierro::test::contenido;
using encierro::test::correrEjecutable;
using encierro::test::Corrida;

TEST(EnemyRun, TheCupDroppedByTheWardrobeBringsThePatrollingEnemyToWatchByTheHiddenPlayer) {
  // 40 s: the enemy has watched at the floor point for about two of its 5.5 s (and the ghost, which the
  // building also holds and which these runs leave alone, has not yet frightened the player to death).
  const Corrida c = correrEjecutable("--seed 1 --difficulty Dificil --scene Juego --frames 2400 --input " +
                                     contenido("tests/enemies/Juego.escondite.input.json") + " --watch Enemigo");
  ASSERT_TRUE(c.ok) << c.orden;
  const nlohmann::json& r = c.informe;

  EXPECT_TRUE(r["log"]["error"].empty()) << r["log"];
  EXPECT_EQ(r["game"]["hidden"], true);
  EXPECT_EQ(r["game"]["vidas"], 0);
  std::vector<std::string> pasos;
  std::string cosa;  // whatever the seed put in the sideboard's drawer (seed 1: the cup)
  float x = 0, y = 0, z = 0;
  for (const auto& e : r["events"]) {
    const std::string evento = e["event"], objeto = e["object"];
    if (evento == "item picked up" && cosa.empty()) cosa = objeto;
    if (evento == "noise heard") std::sscanf(objeto.c_str(), "Enemigo @ %f %f %f", &x, &y, &z);
    if (evento == "item dropped" || evento == "item landed" || evento == "noise heard" || evento == "enemy state" ||
        evento == "hidden" || evento == "door opened by enemy" || evento == "player seen" || evento == "catch")
      pasos.push_back(evento + ": " +
                      objeto.substr(0, evento == "enemy state" ? std::string::npos : objeto.find(" @ ")));
  }
  EXPECT_EQ(pasos, (std::vector<std::string>{"item dropped: " + cosa, "item landed: " + cosa, "noise heard: Enemigo",
                                             "enemy state: Enemigo @ Persecucion", "hidden: Armario",
                                             "door opened by enemy: Enemigo", "enemy state: Enemigo @ Alerta"}));
  // Watching at the floor point under the cup, on the hall floor.
  const auto& en = r["objects"]["Enemigo"]["position"];
  EXPECT_LT(std::hypot(en[0].get<float>() - x, en[2].get<float>() - z), 0.5f) << en;
  EXPECT_NEAR(en[1].get<float>(), 0.06f, 0.1f) << en;
}

}  // namespace
