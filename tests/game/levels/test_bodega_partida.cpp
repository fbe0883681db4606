// The cellar played by input alone from its landing (the pilot of JugarBodega.h): the books, the
// pieces, the code note, a wrong code and then the right one on the phone's keypad, the visitor, the
// lock and the way out; the building loads with the level flag set. What it sent is the playthrough
// content/playthroughs/bodega.json (ENCIERRO_GRABAR_PARTIDA=1 writes it), which replays to the same end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/app/StoredSettings.h"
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
  if (HasFatalFailure()) return;
  if (std::getenv("ENCIERRO_GRABAR_PARTIDA"))
    std::ofstream(engine::Assets::contentRoot() + "/playthroughs/bodega.json") << p.guion();
}

// The kept playthrough (content/playthroughs/bodega.json), played from the cellar's landing at the easy
// level as `--scene Bodega --level 1 --seed 1` plays it.
TEST(BodegaPartida, TheKeptPlaythroughEndsWithTheCellarOpenAndTheBuildingLoaded) {
  SceneRun c("Bodega");
  nivelFacil();
  engine::Input::playScript(engine::InputScript::load(engine::Assets::path("playthroughs/bodega.json")));
  ASSERT_TRUE(c.until([] { return veces(Eventos::EscenaCargada, ES_Escenas::Juego) > 0; }, 400));
  EXPECT_EQ(veces(Eventos::BodegaAbierta), 1);
  EXPECT_EQ(veces(Eventos::VisitaEnviada), 1);
  EXPECT_EQ(veces(Eventos::VisitanteSeVa), 1);
  EXPECT_EQ(veces(Eventos::CodigoConfirmado), 1);
  EXPECT_EQ(veces(Eventos::TrampaCerrada), 0);
  EXPECT_EQ(veces(Eventos::Crujido), 0);
}

}  // namespace
