// The skin shop, the skin viewer and the reward chest on the menu scene, headless: tiles follow the
// store, the viewer's use buttons, the chest's taps and its draw.
#include <map>
#include <set>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/input/Input.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Guardado.h"
#include "game/menus/SC_Cofre.h"
#include "game/menus/SC_SistemaCofre.h"
#include "game/menus/UI_Boton_Tienda.h"
#include "game/menus/UI_Rareza_Skin.h"
#include "game/menus/UI_Skin.h"
#include "game/menus/UI_Usar.h"
#include "game/menus/UI_VisualizadorSkins.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Input;
using engine::InputEvent;

// Drives the shop tiles, the skin viewer and the chest through their components on the real menu
// scene, with time advanced in whole frames. The fixture loads the scene and keeps references to
// the viewer, the use buttons and the two chest components; tests change the shared store, act on
// a tile, button or tap, and read the result from the scene, the store or the saved data. Changes
// made straight in the store bypass the viewer, so some tests fire its change event by hand. A
// last test runs the game scene and checks the textures its objects wear.
class SkinsTest : public EngineTest {
 protected:
  SkinsTest() {
    engine::Screen::setSize(1280, 720);
    world().setBuildList(engine::BuildList::load(engine::Assets::contentRoot()));
    world().loadSceneNow(ES_Escenas::Menu);
    step();
    visor_ = world().find("Visor Skins")->getComponent<UI_VisualizadorSkins>();
    usar_ = world().find("Usar")->getComponent<UI_Usar>();
    cofre_ = world().find("Sistema Cofre")->getComponent<SC_Cofre>();
    sistema_ = world().find("Sistema Cofre")->getComponent<SC_SistemaCofre>();
  }
  ES_Datos_Controlador& tienda() { return ES_EstadoJuego::estadoJuego->DatosControlador(); }
  // Builds the tile's scene name, such as "Casilla Gorro 3", and searches all objects for it. The
  // result is dereferenced unchecked, so kind and number must belong to a tile that exists.
  UI_Skin& casilla(const char* tipo, int i) {
    engine::SceneObject* o = nullptr;
    world().forEachObject([&](engine::SceneObject& x) {
      if (x.name() == std::string("Casilla ") + tipo + " " + std::to_string(i)) o = &x;
    });
    return *o->getComponent<UI_Skin>();
  }
  // Takes a null from find to mean that the button is hidden.
  bool muestra(const char* boton) {
    return world().find(std::string("Canvas Visor/Visor/Ficha/Usar/") + boton) != nullptr;
  }
  // The finger goes down and up on separate frames, so one tap costs two frames; the point is the
  // centre of the 1280 by 720 screen.
  void tocar() {
    Input::pushEvent(InputEvent::touchDown(1, {640, 360}));
    step();
    Input::pushEvent(InputEvent::touchUp(1));
    step();
  }
  // Numbers the skins kind by kind and unlocks those from `quedan` on. The ones before are left as
  // they were, not locked: with 1, only skin 0 of kind 0 is passed over.
  void desbloquearTodasMenos(int quedan) {
    for (int k = 0; k < ES_Datos::kTipos; ++k)
      for (int i = 0; i < ES_Datos::kSkinsPorTipo; ++i)
        if (k * ES_Datos::kSkinsPorTipo + i >= quedan)
          tienda().Registrar_Skin(i, static_cast<TipoSkin>(k), AccionSkin::Desbloquear);
  }
  int bloqueadas() {
    int n = 0;
    for (int k = 0; k < ES_Datos::kTipos; ++k)
      for (int i = 0; i < ES_Datos::kSkinsPorTipo; ++i)
        n += !tienda().Consultar_Skin_Desbloqueada(i, static_cast<TipoSkin>(k));
    return n;
  }
  // Counts 60 frames to a second and rounds, so 1.9 gives 114; plain truncation could lose a frame
  // when the product lands just under a whole number.
  void segundos(double s) { step(static_cast<int>(s * 60 + 0.5)); }

  engine::Ref<UI_VisualizadorSkins> visor_;
  engine::Ref<UI_Usar> usar_;
  engine::Ref<SC_Cofre> cofre_;
  engine::Ref<SC_SistemaCofre> sistema_;
};

TEST_F(SkinsTest, ALockedTileIsGreyAndItsSkinCannotBeUsed) {
  UI_Skin& bloqueada = casilla("Arma", 4);
  EXPECT_FALSE(bloqueada.desbloqueada);
  EXPECT_EQ(bloqueada.imagen->color, bloqueada.colorBloqueada);
  bloqueada.Boton_VisualizarSkin();
  EXPECT_FALSE(muestra("Boton Usar"));
  EXPECT_FALSE(muestra("Boton Usando"));
  // Asks for the selection directly, past the hidden button: the choice must still stay on skin 0.
  visor_->Seleccionar_Skin_Globalmente();
  EXPECT_EQ(tienda().Consultar_Skin_Seleccionada(TipoSkin::Arma), 0);
}

TEST_F(SkinsTest, UsingAnUnlockedSkinMovesTheMarkAndIsSaved) {
  tienda().Registrar_Skin(3, TipoSkin::Gorro, AccionSkin::Desbloquear);
  // The store was changed behind the viewer's back, so this event is what makes the tiles read it
  // again.
  visor_->visualizador_Skins_Aplicar_Cambios.invoke();
  UI_Skin& nueva = casilla("Gorro", 3);
  EXPECT_TRUE(nueva.desbloqueada);
  EXPECT_TRUE(casilla("Gorro", 0).seleccionada);
  nueva.Boton_VisualizarSkin();
  ASSERT_TRUE(muestra("Boton Usar"));
  usar_->Click(static_cast<int>(EstadoBoton::Usar));
  EXPECT_TRUE(nueva.seleccionada);
  EXPECT_FALSE(casilla("Gorro", 0).seleccionada);
  EXPECT_TRUE(muestra("Boton Usando"));
  // Loads the saved data instead of asking the store, which would pass even with nothing written.
  EXPECT_EQ(Guardado::Cargar<ES_Datos>("datos")->skinsGorro_Seleccionado, 3);
}

TEST_F(SkinsTest, ATileTappedDuringTheFadeIsNotShownAndLeavesTheUseButtonsAlone) {
  tienda().Registrar_Skin(2, TipoSkin::Puerta, AccionSkin::Desbloquear);
  visor_->visualizador_Skins_Aplicar_Cambios.invoke();
  casilla("Puerta", 5).Boton_VisualizarSkin();  // locked: no use button
  // Ten frames are a sixth of a second, short enough for the fade to be still running.
  step(10);
  casilla("Puerta", 2).Boton_VisualizarSkin();  // unlocked, but the fade of 5 runs
  EXPECT_EQ(visor_->_index, 5);
  EXPECT_FALSE(muestra("Boton Usar")) << "the buttons stay those of the skin on show";
  usar_->Click(static_cast<int>(EstadoBoton::Usar));
  EXPECT_FALSE(muestra("Boton Usando")) << "nothing was selected, so nothing says in use";
  EXPECT_EQ(tienda().Consultar_Skin_Seleccionada(TipoSkin::Puerta), 0);
}

TEST_F(SkinsTest, TheBackButtonClosesTheViewer) {
  casilla("Dron", 0).Boton_VisualizarSkin();
  segundos(1.2);
  auto* grupo = world().find("Canvas Visor/Visor")->getComponent<engine::CanvasGroup>();
  EXPECT_NEAR(grupo->alpha, 1, 0.05);
  Input::pushEvent(InputEvent::keyEvent(engine::Key::Escape, true));
  step();
  EXPECT_FLOAT_EQ(grupo->alpha, 0);
  EXPECT_FALSE(grupo->blocksRaycasts);
  EXPECT_FALSE(world().find("Camara Visor")) << "the preview camera goes off";
}

TEST_F(SkinsTest, ThreeStarsOfFive) {
  auto* rareza = world().find("Rareza")->getComponent<UI_Rareza_Skin>();
  rareza->AsignarRareza(3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rareza->estrellas[i]->object().activeSelf(), i < 3) << i;
  rareza->AsignarRareza(0);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(rareza->estrellas[i]->object().activeSelf()) << i;
}

TEST_F(SkinsTest, TheShopFadesInTurnsTheMusicDownAndBlanksTheMenuCamera) {
  auto* boton = world().find("Boton Tienda")->getComponent<UI_Boton_Tienda>();
  boton->onTap();
  segundos(0.5);
  EXPECT_EQ(world().find("Camara Menu")->getComponent<engine::Camera>()->cullingMask, 0);
  float db = 0;
  boton->audioMixerGroup->audioMixer().getFloat(ES_Mezclador::VolumenMenu, db);
  EXPECT_FLOAT_EQ(db, UI_Boton_Tienda::kVolumenAbierta);
  boton->CerrarTienda();
  // No frame is stepped after closing: camera mask and volume must be back at once.
  EXPECT_EQ(world().find("Camara Menu")->getComponent<engine::Camera>()->cullingMask, 1);
  boton->audioMixerGroup->audioMixer().getFloat(ES_Mezclador::VolumenMenu, db);
  EXPECT_FLOAT_EQ(db, UI_Boton_Tienda::kVolumenCerrada);
}

TEST_F(SkinsTest, NineTapsOpenTheChestAndTheWonSkinIsSavedAndShown) {
  const int antes = bloqueadas();
  cofre_->VideoRecompensadoCerrado(true);
  EXPECT_TRUE(world().find("Camara Cofre"));
  EXPECT_FALSE(world().find("Camara Menu"));
  segundos(3);
  EXPECT_EQ(bloqueadas(), antes) << "without a tap the chest never opens";
  // Nine taps take 18 frames, about 0.3 seconds, well inside the two seconds that a single tap
  // would wait.
  for (int toque = 0; toque < 9; ++toque) tocar();
  EXPECT_GE(cofre_->toques, 10) << "the first tap counts twice";
  segundos(1.1);
  EXPECT_EQ(bloqueadas(), antes - 1);
  EXPECT_TRUE(tienda().Consultar_Skin_Desbloqueada(visor_->_index, visor_->_tipoSkin)) << "the viewer shows the prize";
  EXPECT_FALSE(world().find("Canvas Visor/Visor/Fondo Visor")) << "shown without its background panel";
  ES_Datos guardado = *Guardado::Cargar<ES_Datos>("datos");
  // The viewer's kind picks the list and its index the entry, so the prize on show is looked up in
  // the saved copy.
  EXPECT_TRUE((*guardado.Desbloqueados(visor_->_tipoSkin))[static_cast<std::size_t>(visor_->_index)]);
  cofre_->VideoRecompensadoCerrado(true);
  EXPECT_TRUE(cofre_->enCurso) << "a second video while the prize shows is ignored";
}

TEST_F(SkinsTest, OneTapOpensTheChestTwoSecondsLater) {
  cofre_->VideoRecompensadoCerrado(true);
  tocar();
  segundos(1.9);
  // Counted after 1.9 seconds, so a chest that opened too early would already be in this number
  // and the final check would fail.
  const int antes = bloqueadas();
  segundos(1.3);
  EXPECT_EQ(bloqueadas(), antes - 1);
}

TEST_F(SkinsTest, ClosingTheChestDuringTheCountWinsNothingAndPutsThePanelsBack) {
  auto* inicio = world().find("Canvas Menu/Panel Inicio")->getComponent<engine::CanvasGroup>();
  auto* shop = world().find("Canvas Menu/Panel Tienda")->getComponent<engine::CanvasGroup>();
  const int antes = bloqueadas();
  cofre_->VideoRecompensadoCerrado(true);
  tocar();
  cofre_->Desactivar();
  // Four seconds outlast the wait of a tapped chest, so a count still running would have paid out
  // by now.
  segundos(4);
  EXPECT_EQ(bloqueadas(), antes);
  EXPECT_FLOAT_EQ(inicio->alpha, 1);
  EXPECT_TRUE(inicio->blocksRaycasts);
  EXPECT_FLOAT_EQ(shop->alpha, 0) << "the shop was not open, so it does not come back";
  EXPECT_FALSE(shop->blocksRaycasts);
  EXPECT_TRUE(world().find("Camara Menu"));
}

TEST_F(SkinsTest, TheLastLockedSkinIsWonWhateverItsWeightAndThenNothing) {
  desbloquearTodasMenos(1);  // only Gorro 0 stays locked... which is unlocked by default
  // Hat 0 was skipped by the helper but is unlocked by default, so at this point no skin is
  // locked; locking it by hand makes it the only candidate.
  tienda().datos.skinsGorro_Desbloqueado[0] = false;
  tienda().datos.skinsGorro_Desbloqueado[1] = true;
  ASSERT_EQ(bloqueadas(), 1);
  // Starts from values other than the expected prize, so that a call that fills nothing shows up.
  PremioSkin premio{7, TipoSkin::Dron};
  ASSERT_TRUE(sistema_->GenerarSkin(&premio)) << "skin 0 of the hats has weight 0 and still comes";
  EXPECT_EQ(premio.index, 0);
  EXPECT_EQ(premio.tipoSkin, TipoSkin::Gorro);
  EXPECT_EQ(bloqueadas(), 0);
  PremioSkin nada{7, TipoSkin::Dron};
  EXPECT_FALSE(sistema_->GenerarSkin(&nada));
  EXPECT_EQ(nada.index, 7) << "nothing is filled";
}

TEST_F(SkinsTest, TheChestDrawsKindsUniformlyAndSkinsByWeight) {
  // Over many draws from a fresh store: every kind comes up, and a light skin comes less than a heavy one.
  std::map<int, int> porTipo;
  std::map<int, int> gorros;
  for (int vez = 0; vez < 400; ++vez) {
    // Each draw unlocks what it gives, so without a new store the pool would shrink from draw to
    // draw.
    tienda().datos = ES_Datos{};
    PremioSkin premio;
    ASSERT_TRUE(sistema_->GenerarSkin(&premio));
    ++porTipo[static_cast<int>(premio.tipoSkin)];
    if (premio.tipoSkin == TipoSkin::Gorro) ++gorros[premio.index];
  }
  EXPECT_EQ(porTipo.size(), 6u);
  // An even split of 400 draws over six kinds is about 67 each; 30 leaves wide room for chance.
  for (const auto& [tipo, n] : porTipo) EXPECT_GT(n, 30) << tipo;
  // operator[] adds a missing key with 0, so a hat 9 that was not drawn compares as zero.
  EXPECT_GT(gorros[1], gorros[9]) << "weight 1 against 0.05";
  EXPECT_EQ(gorros.count(0), 0u) << "skin 0 is unlocked from the start";
}

}  // namespace

#include "engine/render/Material.h"
#include "game/core/ES_ExtrasSkin.h"

namespace {

// The main building dresses each of its skinnable objects (the enemy's hat, the shotgun, the exit door,
// the doll, the cinema screen, the drone) in the skin the player selected in the shop. On Extremo, so
// that the puzzle-5 objects are in play.
TEST(SkinsEnJuego, EveryKindOfObjectWearsTheSelectedSkin) {
  SceneRun run("Juego");
  ES_EstadoJuego& estado = *ES_EstadoJuego::estadoJuego;
  estado.AsignarDificultad(ES_EstadoJuego::Dificultad::Extremo);
  constexpr int kElegida = 3;
  for (int k = 0; k < ES_Datos::kTipos; ++k) {
    estado.DatosControlador().Registrar_Skin(kElegida, static_cast<TipoSkin>(k), AccionSkin::Desbloquear);
    estado.DatosControlador().Registrar_Skin(kElegida, static_cast<TipoSkin>(k), AccionSkin::Seleccionar);
  }
  run.until(2);  // the exit door switches the puzzles' objects on after a second
  engine::SceneObject* escopeta = nullptr;
  // The walk also reaches objects that are switched off, as the gun is at this point.
  run.world().forEachObject([&](engine::SceneObject& o) {
    if (o.path() == "PuertaFinal/Puzle5/Escopeta") escopeta = &o;
  });
  ASSERT_NE(escopeta, nullptr);
  escopeta->setActive(true);  // as the opened gun case shows it
  run.frames(1);
  for (int k = 0; k < ES_Datos::kTipos; ++k) {
    const auto tipo = static_cast<TipoSkin>(k);
    SCOPED_TRACE(k);
    int vistos = 0;
    run.world().forEachObject([&](engine::SceneObject& o) {
      const ES_ExtrasSkin* s = o.getComponent<ES_ExtrasSkin>();
      if (!s || s->tipoSkin != tipo) return;
      ++vistos;
      // Inside the lambda a failed ASSERT leaves the lambda alone: this object's next check is
      // skipped and the walk goes on.
      ASSERT_FALSE(s->materiales.empty()) << o.path();
      EXPECT_EQ(s->materiales[0]->mainTexture, estado.DatosContenido()->ObtenerSkin_Contenedor(kElegida, tipo)->textura)
          << o.path();
    });
    // Without this count, a kind that no object wears would pass with nothing checked.
    EXPECT_GE(vistos, 1);
  }
}

}  // namespace
