// The main menu scene, headless, driven by taps on its buttons: the panel cross-fades, the difficulty
// buttons, the settings panel and the play button that loads the main building behind the loading
// panel with the chosen difficulty.
#include <string>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/input/Input.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menus/UI_Boton_Empezar.h"
#include "game/menus/UI_Boton_Jugar.h"
#include "game/menus/UI_Seleccion_Dificultad.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Input;
using engine::InputEvent;
using Dificultad = ES_EstadoJuego::Dificultad;

// Loads the real menu scene for each test and drives it with touch events and fixed frames at 60
// per second. Tests name widgets by their path in the scene, so renaming or moving an object there
// breaks them. world().find passes over inactive objects, which is why some tests take their
// references before a panel or canvas is switched off.
class MenuTest : public EngineTest {
 protected:
  MenuTest() {
    // The size comes before the load because taps are given in screen pixels and widget positions
    // depend on it. The build list also has to be in place before a scene is loaded by name, and
    // the one frame at the end lets the scene start before the first tap.
    engine::Screen::setSize(1280, 720);
    world().setBuildList(engine::BuildList::load(engine::Assets::contentRoot()));
    world().loadSceneNow(ES_Escenas::Menu);
    step();
  }
  // A finger down and up on the centre of the named widget.
  void tocar(const std::string& ruta) {
    // A failed ASSERT here leaves only this helper; the calling test goes on, so its later
    // failures may follow from this one.
    engine::SceneObject* o = world().find(ruta);
    ASSERT_NE(o, nullptr) << ruta;
    ASSERT_TRUE(o->activeInHierarchy()) << ruta;
    const engine::Vec2 p = centro(*o);
    // Press and release go in separate frames, so a tap takes two frames. Tests that measure a
    // fade after a tap must count them.
    Input::pushEvent(InputEvent::touchDown(1, p));
    step();
    Input::pushEvent(InputEvent::touchUp(1));
    step();
  }
  // Defined further down, once RectTransform.h is included.
  engine::Vec2 centro(engine::SceneObject& o);
  // Dereferences without a check, so the path must lead to an active object with a CanvasGroup.
  // The reference reads live values, not a copy.
  engine::CanvasGroup& grupo(const std::string& ruta) {
    return *world().find(ruta)->getComponent<engine::CanvasGroup>();
  }
  // Adding 0.5 rounds to the nearest frame: 0.35 s is 21 frames even if the product comes out just
  // below 21, where plain truncation would give 20.
  void segundos(double s) { step(static_cast<int>(s * 60 + 0.5)); }

  static constexpr const char* kInicio = "Canvas Menu/Panel Inicio";
  static constexpr const char* kEmpezar = "Canvas Menu/Panel Empezar";
};

}  // namespace

#include "engine/ui/RectTransform.h"

namespace {

// Corners 0 and 2 are taken as diagonal opposites, so their average is the middle of the
// rectangle.
engine::Vec2 MenuTest::centro(engine::SceneObject& o) {
  engine::Vec3 esquinas[4];
  o.getComponent<engine::RectTransform>()->worldCorners(esquinas);
  return {(esquinas[0].x + esquinas[2].x) / 2, (esquinas[0].y + esquinas[2].y) / 2};
}

TEST_F(MenuTest, TheStartPanelCrossFadesInAndTakesTapsAtOnce) {
  tocar("Canvas Menu/Panel Inicio/Contenido/Boton Empezar");
  // Raycasts switch over when the fade starts, not when it ends, so the outgoing panel cannot take
  // a second tap while it is still visible.
  EXPECT_TRUE(grupo(kEmpezar).blocksRaycasts) << "taps reach the start panel from the fade's first frame";
  EXPECT_FALSE(grupo(kInicio).blocksRaycasts);
  step();
  EXPECT_GT(grupo(kEmpezar).alpha, 0.0f);
  EXPECT_LT(grupo(kEmpezar).alpha, 1.0f);
  // A fade is half way after 0.15 s, so 0.35 s outlasts a whole one and the opacities can be
  // compared with their exact ends.
  segundos(0.35);
  EXPECT_FLOAT_EQ(grupo(kEmpezar).alpha, 1);
  EXPECT_FLOAT_EQ(grupo(kInicio).alpha, 0);

  tocar("Canvas Menu/Panel Empezar/Flecha Cerrar");
  segundos(0.35);
  EXPECT_FLOAT_EQ(grupo(kEmpezar).alpha, 0);
  EXPECT_FLOAT_EQ(grupo(kInicio).alpha, 1);
  EXPECT_TRUE(grupo(kInicio).blocksRaycasts);
}

TEST_F(MenuTest, AnInterruptedFadeTurnsRoundFromWhereItWas) {
  auto* menu = world().find("Menu")->getComponent<UI_Boton_Empezar>();
  menu->AbrirPanelEmpezar();
  step(9);  // 0.15 s: half way
  const float alcanzada = grupo(kEmpezar).alpha;
  ASSERT_GT(alcanzada, 0.3f);
  // The wide band around one half only ensures that the fade is under way; the checks below use
  // the value actually reached.
  ASSERT_LT(alcanzada, 0.7f);
  menu->CerrarPanelEmpezar();
  EXPECT_FLOAT_EQ(grupo(kEmpezar).alpha, alcanzada) << "no jump: the new fade starts from the reached opacity";
  step();
  EXPECT_LT(grupo(kEmpezar).alpha, alcanzada);
  // Half the fade in 9 frames is about 0.056 a frame, so a drop of less than 0.1 allows one frame
  // of movement but no jump.
  EXPECT_GT(grupo(kEmpezar).alpha, alcanzada - 0.1f);
  segundos(0.35);
  EXPECT_FLOAT_EQ(grupo(kEmpezar).alpha, 0);
  EXPECT_FLOAT_EQ(grupo(kInicio).alpha, 1);
}

// After choosing difficulty `elegida`: only its button is white, larger, shadowed, drawn last among
// its siblings and has its description shown.
class DificultadTest : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(DificultadTest, OnlyTheChosenButtonStandsOut) {
  auto* seleccion = world().find("Canvas Menu/Panel Empezar/Dificultades")->getComponent<UI_Seleccion_Dificultad>();
  const int elegida = GetParam();
  // For the preselected value the method is not called, so that case checks what the selector did
  // by itself at start.
  if (elegida != UI_Seleccion_Dificultad::kPreseleccion) seleccion->Dificultad_Seleccionada(elegida);
  EXPECT_EQ(seleccion->dificultad, elegida);
  // Looks at all five buttons, not just the chosen one: with 0 chosen, button 3 must have lost the
  // highlight it had from the preselection.
  for (int i = 0; i < 5; ++i) {
    engine::Image* boton = seleccion->botones[i].get();
    const bool esta = i == elegida;
    EXPECT_EQ(boton->color, esta ? seleccion->colorSeleccionado : seleccion->colorDeseleccionado) << i;
    EXPECT_FLOAT_EQ(boton->transform().localScale().x, esta ? 1.1f : 1.0f) << i;
    EXPECT_EQ(seleccion->sombraBotones[i]->enabled(), esta) << i;
    EXPECT_EQ(seleccion->dificultades_Informacion[i]->activeSelf(), esta) << i;
  }
  const auto& padre = seleccion->transform();
  // Later siblings are drawn on top, so the larger button must be the last child or a neighbour
  // would cover its edge. Choosing therefore reorders the children, and a child index does not
  // identify a difficulty; the botones array does.
  EXPECT_EQ(&padre.child(padre.childCount() - 1), &seleccion->botones[elegida]->transform())
      << "drawn above the others";
}

// 3 is what the selector chooses before the first frame (Facil).
INSTANTIATE_TEST_SUITE_P(Menu, DificultadTest, ::testing::Values(3, 0, 4));

TEST_F(MenuTest, ADifficultyOutOfRangeKeepsTheChoice) {
  auto* seleccion = world().find("Canvas Menu/Panel Empezar/Dificultades")->getComponent<UI_Seleccion_Dificultad>();
  // Valid choices are 0 to 4. With 9 the earlier choice must stay whole, both the number and the
  // highlight.
  seleccion->Dificultad_Seleccionada(9);
  EXPECT_EQ(seleccion->dificultad, 3);
  EXPECT_TRUE(seleccion->sombraBotones[3]->enabled());
}

TEST_F(MenuTest, PlayTakesTheDifficultyOfThePressAndLoadsTheBuildingOnce) {
  tocar("Canvas Menu/Panel Inicio/Contenido/Boton Empezar");
  // Waits out the cross-fade so that the next tap meets a settled panel.
  segundos(0.35);
  tocar("Canvas Menu/Panel Empezar/Dificultades/Dificultad Normal");
  // Taken before the press, because playing switches Canvas Menu off and a lookup by path would no
  // longer reach what is under it. A Ref can also be tested for an object that has gone, as is
  // done below.
  engine::Ref<UI_Boton_Jugar> jugar = world().find("Menu")->getComponent<UI_Boton_Jugar>();
  engine::Ref<engine::SceneObject> canvasMenu = world().find("Canvas Menu");
  engine::Ref<UI_Seleccion_Dificultad> seleccion =
      world().find("Canvas Menu/Panel Empezar/Dificultades")->getComponent<UI_Seleccion_Dificultad>();
  tocar("Canvas Menu/Panel Empezar/Boton Jugar");
  ASSERT_TRUE(jugar);
  EXPECT_TRUE(jugar->cargaIniciada);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), Dificultad::Normal);
  EXPECT_FALSE(canvasMenu->activeSelf());
  EXPECT_TRUE(world().find("PanelCarga/Panel cargando")->activeInHierarchy())
      << "the loading panel has a canvas of its own";

  // A second press (and a changed selector) change nothing.
  seleccion->dificultad = 0;
  // Called directly, since the button now sits on an inactive canvas and tocar would stop at its
  // own checks. The selector already says 0, so a second run that read it again would change the
  // stored difficulty from Normal.
  jugar->Boton_Jugar();
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), Dificultad::Normal);

  segundos(1);
  EXPECT_EQ(world().activeSceneName(), ES_Escenas::Juego);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), Dificultad::Normal) << "the game state survives the load";
}

// The level list's special level: the choice 20 is stored and the pool level starts, whatever the
// order of the build list.
TEST_F(MenuTest, TheSpecialLevelStoresTwentyAndStartsThePool) {
  tocar("Canvas Menu/Panel Inicio/Contenido/Boton Niveles");
  tocar("Canvas Menu/Panel Niveles/Boton Nivel Especial");
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::Nivel), 20);
  // Twelve frames for the load to finish. The scene is checked by name, so its index in the build
  // list does not matter.
  segundos(0.2);
  EXPECT_EQ(world().activeSceneName(), ES_Escenas::Piscina);
}

TEST_F(MenuTest, TheSettingsPanelOpensAndClosesAndStoresAndAppliesTheQuality) {
  // Searched from the parent's transform so that the panel is found even while inactive, and kept
  // in a Ref so that its state can still be read after it closes.
  engine::Ref<engine::SceneObject> ajustes = &world().find("Canvas Menu")->transform().find("Panel Ajustes")->object();
  ASSERT_TRUE(ajustes);
  tocar("Canvas Menu/Panel Inicio/Contenido/Boton Ajustes");
  ASSERT_TRUE(ajustes->activeSelf());
  tocar("Canvas Menu/Panel Ajustes/Calidad MEDIA");
  // The default of -1 tells a missing setting apart from a stored one.
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::Calidad, -1), 3);
  EXPECT_EQ(engine::Quality::level(), 3) << "applied at once too";
  tocar("Canvas Menu/Panel Ajustes/Cerrar Ajustes");
  EXPECT_FALSE(ajustes->activeSelf());
}

}  // namespace

#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/ui/Text.h"
#include "game/core/ES_Anuncios_Personalizados.h"
#include "game/core/Guardado.h"
#include "game/menus/UI_Diapositivas.h"
#include "game/menus/UI_Ver_Comic.h"

namespace {

// Adds the comic to the loaded menu: the slide show, which runs on its own timer even when closed,
// and the button component that opens and closes it. Both references are taken while the menu
// canvas is on, because opening the comic switches that canvas off and the button could then not
// be found.
class ComicTest : public MenuTest {
 protected:
  ComicTest() {
    comic_ = world().find("Comic")->getComponent<UI_Diapositivas>();
    ver_ = world().find("Canvas Menu/Panel Inicio/Boton Comic")->getComponent<UI_Ver_Comic>();
  }
  // The slides whose caption shows more than half.
  std::vector<int> visibles() {
    // Returns indices in ascending order, or an empty list when nothing is past half opacity.
    // Comparing with a one-element list thus also proves that the previous slide has faded out.
    std::vector<int> out;
    for (std::size_t i = 0; i < comic_->diapositivas.size(); ++i)
      if (comic_->diapositivas[i].diapositiva->color.w > 0.5f) out.push_back(static_cast<int>(i));
    return out;
  }
  // Unlike tocar this needs no widget: it taps the middle of the 1280 by 720 screen, since the
  // menu's widgets are off while the comic shows.
  void pulsar() {
    Input::pushEvent(InputEvent::touchDown(1, {640, 360}));
    step();
    Input::pushEvent(InputEvent::touchUp(1));
    step();
  }
  float volumenMenu() {
    float db = 0;
    ver_->audioMixerGroup->audioMixer().getFloat(ES_Mezclador::VolumenMenu, db);
    return db;
  }
  static constexpr const char* kContenido = "Canvas Menu/Panel Inicio/Contenido";
  engine::Ref<UI_Diapositivas> comic_;
  engine::Ref<UI_Ver_Comic> ver_;
};

TEST_F(ComicTest, EachTapBringsTheNextSlideAndTheLastOneClosesTheComic) {
  tocar("Canvas Menu/Panel Inicio/Boton Comic");
  ASSERT_TRUE(ver_->comicAbierto);
  EXPECT_FALSE(world().find(kContenido)) << "the menu canvas is off while the comic shows";
  EXPECT_FLOAT_EQ(volumenMenu(), UI_Ver_Comic::kVolumenMenuAbierto);
  // Long enough for a slide to fade in and the one before it to fade out, yet short of the five
  // seconds after which the show moves on by itself.
  segundos(2.1);
  EXPECT_EQ(visibles(), std::vector<int>{0}) << "the first slide comes without a tap";
  // Four taps bring slides 1 to 4; the tap after the loop is the fifth and finds no slide left.
  for (int siguiente = 1; siguiente < 5; ++siguiente) {
    pulsar();
    segundos(2.1);
    EXPECT_EQ(visibles(), std::vector<int>{siguiente});
  }
  pulsar();
  EXPECT_FALSE(ver_->comicAbierto) << "the fifth tap after the first slide ends the show";
  EXPECT_TRUE(world().find(kContenido));
  EXPECT_FLOAT_EQ(volumenMenu(), UI_Ver_Comic::kVolumenMenuCerrado);
}

TEST_F(ComicTest, TheBackButtonClosesAnOpenComicOnly) {
  Input::pushEvent(InputEvent::keyEvent(engine::Key::Escape, true));
  step();
  // The key has to be released, or the second Escape below would not count as a new press.
  Input::pushEvent(InputEvent::keyEvent(engine::Key::Escape, false));
  step();
  EXPECT_TRUE(world().find(kContenido)) << "nothing to close";
  ver_->Activar_Comic();
  Input::pushEvent(InputEvent::keyEvent(engine::Key::Escape, true));
  step();
  EXPECT_FALSE(ver_->comicAbierto);
  EXPECT_TRUE(world().find(kContenido));
}

TEST_F(ComicTest, TheUnseenShowEndingChangesNothing) {
  // With taps off the background show moves on every five seconds and ends after about half a minute.
  world().find(kContenido)->setActive(false);  // as if another screen had put it away
  // Five slides at five-second steps come at 5, 10, 15, 20 and 25 s and the show ends at about 30
  // s, so 32 s goes just past the end.
  segundos(32);
  EXPECT_FALSE(world().find(kContenido)) << "the closed comic does not switch the menu canvas on";
  EXPECT_FALSE(ver_->comicAbierto);
}

TEST_F(ComicTest, WithoutTapsEverySlideComesAfterFiveSeconds) {
  // Stops just short of the first five-second step, when no slide may show yet.
  segundos(4.9);
  EXPECT_TRUE(visibles().empty());
  // At 7.2 s in total the first slide has had about 2.2 s to fade in, and the second is not due
  // until 10 s.
  segundos(2.3);
  EXPECT_EQ(visibles(), std::vector<int>{0});
}

TEST_F(MenuTest, ThePrivacyAnswerIsWrittenAtOnceAndThePolicyIsAnHttpsPage) {
  // Refusing first and accepting second makes the second pass overwrite a stored answer, so a save
  // that worked only once would fail.
  for (const bool acepta : {false, true}) {
    tocar("Canvas Menu/Panel Inicio/Contenido/Boton Privacidad");
    ASSERT_TRUE(world().find("Canvas Menu/Panel Privacidad"));
    tocar(acepta ? "Canvas Menu/Panel Privacidad/Boton Aceptar" : "Canvas Menu/Panel Privacidad/Boton Rechazar");
    EXPECT_FALSE(world().find("Canvas Menu/Panel Privacidad"));
    // Read back from storage, not from the menu's objects, to show that the answer was really
    // written by the time the tap ended.
    const auto guardado = Guardado::Cargar<ES_Anuncios_Personalizados>("anuncios_personalizados");
    ASSERT_TRUE(guardado);
    EXPECT_EQ(guardado->activado, acepta);
  }
  tocar("Canvas Menu/Panel Inicio/Contenido/Boton Privacidad");
  tocar("Canvas Menu/Panel Privacidad/Boton Politica");
  // Must be an ASSERT: calling back() on an empty list is undefined.
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  EXPECT_EQ(engine::Application::openedUrls().back(), "https://encierro.example.org/privacidad");
}

// Compares with the running build's own version, so a new release needs no change here.
TEST_F(MenuTest, TheVersionTextIsTheBuildsVersion) {
  EXPECT_EQ(world().find("Canvas Menu/Panel Inicio/Contenido/Version")->getComponent<engine::Text>()->text,
            engine::Application::version());
}

}  // namespace
