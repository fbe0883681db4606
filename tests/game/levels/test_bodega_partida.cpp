// The cellar played by input alone from its landing (the pilot of JugarBodega.h): the books, the
// pieces, the code note, a wrong code and then the right one on the phone's keypad, the visitor, the
// lock and the way out; the building loads with the level flag set. And the kept playthrough
// content/playthroughs/bodega.json (written by the run from the building, test_bodega_desde_juego.cpp),
// replayed from the building at a fresh profile.
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Assets.h"
#include "game/core/ES_Escenas.h"
#include "game/core/Eventos.h"
#include "tests/game/levels/JugarBodega.h"

namespace {

using partida_bodega::veces;

// As `--level 1` starts it: the easy level, whose enemy walks slower than the player.
void nivelFacil() { engine::StoredSettings::setInt(ES_Claves::Nivel, 1); }

TEST(BodegaPartida, ThePilotPlaysTheCellarByInputAlone) {
  SceneRun c("Bodega");
  nivelFacil();
  PilotoBodega p(c);
  partida_bodega::jugarLaBodega(c, p);
}

// The kept playthrough, played from the building as `--scene Juego --seed 1` plays it: down to the
// cellar, through it, and back up into the building.
TEST(BodegaPartida, TheKeptPlaythroughEndsWithTheCellarOpenAndTheBuildingLoaded) {
  SceneRun c("Juego");
  engine::Input::playScript(engine::InputScript::load(engine::Assets::path("playthroughs/bodega.json")));
  ASSERT_TRUE(c.until([] { return veces(Eventos::EscenaCargada, ES_Escenas::Bodega) > 0; }, 600));
  const std::size_t llegada = engine::Journal::entries().size();
  ASSERT_TRUE(c.until([] { return veces(Eventos::EscenaCargada, ES_Escenas::Juego) == 2; }, 900));
  EXPECT_EQ(veces(Eventos::BodegaAbierta), 1);
  EXPECT_EQ(veces(Eventos::VisitaEnviada), 1);
  EXPECT_EQ(veces(Eventos::VisitanteSeVa), 1);
  EXPECT_EQ(veces(Eventos::CodigoConfirmado), 1);
  EXPECT_EQ(veces(Eventos::TrampaCerrada, {}, llegada), 0);
  EXPECT_EQ(veces(Eventos::Crujido, {}, llegada), 0) << "the cellar's board";
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::BanderaNivel), 1);
}

}  // namespace
