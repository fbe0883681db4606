// The level list's page selector, the level buttons that store the choice, and the game scene's
// stored screen options: on small fixtures built in code.
#include "engine/app/StoredSettings.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_Tags.h"
#include "game/menus/LevelAcceptGame.h"
#include "game/menus/LevelSelector.h"
#include "game/menus/UI_Iniciar_Escena_Juego.h"
#include "game/menus/swipe.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::StoredSettings;

// Checks the page selector, the stored level choice and the game scene's stored options on objects
// made in code instead of a scene file. One fixture builds a list of pages with its scroll bar and
// indicators, sets the bar and lets frames pass to see where the list settles; the other builds
// tagged walls, a slider, a button group and two escape screens. The stored settings join the
// parts: the level selector writes them and the in-game component reads them, so tests set a value
// before the frame that must see it. The final test times the black opening image.
class SwipeTest : public EngineTest {
 protected:
  void montar(int paginas) {
    auto& canvas = make("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    auto& barra = make("Barra", &canvas);
    barra.addComponent<engine::RectTransform>();
    barra_ = &barra.addComponent<engine::Scrollbar>();
    auto& indicadores = make("Indicadores", &canvas);
    indicadores.addComponent<engine::RectTransform>();
    auto& lista = make("Lista", &canvas);
    lista.addComponent<engine::RectTransform>();
    for (int i = 0; i < paginas; ++i) {
      auto& pagina = make("Pagina " + std::to_string(i), &lista);
      pagina.addComponent<engine::RectTransform>();
      pagina.addComponent<engine::Image>();
      botones_.push_back(&pagina.addComponent<engine::Button>());
      auto& indicador = make("Indicador " + std::to_string(i), &indicadores);
      indicador.addComponent<engine::RectTransform>();
      indicadores_.push_back(&indicador.addComponent<engine::Image>());
    }
    // Added after the pages and indicators exist; the closing step then gives it a frame to work
    // out its positions.
    swipe_ = &lista.addComponent<swipe>();
    swipe_->scrollbar = &barra;
    swipe_->imageContent = &indicadores;
    swipe_->scaleImages = 1.2f;
    swipe_->colors = {{0.5f, 0.5f, 0.5f, 1}, {1, 0, 0, 1}};
    step();
  }
  // The list let go at `valor`, then `frames` frames of easing.
  void soltarEn(float valor, int frames) {
    // Bar and scroll_pos get the same value, so that the easing starts from one agreed position.
    barra_->setValue(valor);
    swipe_->scroll_pos = valor;
    step(frames);
  }
  // Finds the page by its indicator's highlight colour; -1 means that no indicator has it.
  int centrada() const {
    for (std::size_t i = 0; i < indicadores_.size(); ++i)
      if (indicadores_[i]->color == swipe_->colors[1]) return static_cast<int>(i);
    return -1;
  }

  engine::Ref<engine::Scrollbar> barra_;
  engine::Ref<swipe> swipe_;
  std::vector<engine::Button*> botones_;
  std::vector<engine::Image*> indicadores_;
};

TEST_F(SwipeTest, FivePagesLieAtQuartersWithBandsOfAnEighth) {
  montar(5);
  EXPECT_EQ(swipe_->posiciones, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  struct Caso {
    float valor;
    int pagina;
  };
  // Five pages lie 1/4 apart and each holds 1/8 to either side: page 1 spans 0.125 to 0.375, page
  // 4 starts at 0.875. The edge 0.375 belongs to neither neighbour, and -0.2 lies below page 0's
  // band.
  for (const Caso& c : {Caso{0.3f, 1}, Caso{0.374f, 1}, Caso{0.376f, 2}, Caso{0.375f, -1}, Caso{0.95f, 4},
                        Caso{-0.2f, -1}})
    EXPECT_EQ(swipe_->PaginaEn(c.valor), c.pagina) << c.valor;
}

TEST_F(SwipeTest, ReleasedTheListEasesToThePageThatHoldsIt) {
  montar(5);
  soltarEn(0.3f, 120);
  EXPECT_NEAR(barra_->value(), 0.25f, 1e-3);
  EXPECT_EQ(centrada(), 1);
  EXPECT_NEAR(botones_[1]->transform().localScale().x, 1.2f, 1e-3);
  EXPECT_NEAR(botones_[0]->transform().localScale().x, 0.8f, 1e-3);
  EXPECT_FLOAT_EQ(botones_[1]->transform().localScale().z, 1) << "the depth scale stays 1";
}

TEST_F(SwipeTest, ReleasedOnABandEdgeNothingPullsNorHighlights) {
  montar(5);
  soltarEn(0.375f, 1);
  // Taken after one frame, so the check below sees only what the next 30 frames do.
  const float escala = botones_[2]->transform().localScale().x;
  step(30);
  EXPECT_FLOAT_EQ(barra_->value(), 0.375f);
  EXPECT_FLOAT_EQ(botones_[2]->transform().localScale().x, escala) << "no page grows";
  EXPECT_NE(centrada(), 1);
  EXPECT_NE(centrada(), 2);
}

TEST_F(SwipeTest, ASinglePageHasNoPositionsAndNeverSnaps) {
  montar(1);
  soltarEn(0.4f, 30);
  EXPECT_TRUE(swipe_->posiciones.empty());
  EXPECT_FLOAT_EQ(barra_->value(), 0.4f);
}

TEST_F(SwipeTest, ATappedPageGlidesTheListThereAndKeepsItsName) {
  montar(5);
  swipe_->WhichBtnClicked(botones_[3]);
  EXPECT_TRUE(swipe_->deslizando);
  // Page 3 of five sits at 3/4, and the click itself sets this, before a frame runs.
  EXPECT_FLOAT_EQ(swipe_->scroll_pos, 0.75f);
  // At 60 frames a second, 90 outlast the one-second glide; the 60 after them are left for the
  // easing to settle.
  step(90);
  EXPECT_FALSE(swipe_->deslizando) << "a glide lasts a second";
  step(60);
  EXPECT_NEAR(barra_->value(), 0.75f, 1e-2);
  EXPECT_EQ(botones_[3]->object().name(), "Pagina 3");
}

TEST_F(SwipeTest, AChosenLevelIsStoredAndTheListComesBackToIt) {
  montar(5);
  auto& selector = make("Selector").addComponent<LevelSelector>();
  selector.Swipe = swipe_;
  swipe_->scroll_pos = 0.5f;
  selector.LevelAct(2);
  EXPECT_EQ(StoredSettings::getInt(ES_Claves::Nivel), 2);
  EXPECT_FLOAT_EQ(StoredSettings::getFloat(ES_Claves::PosicionLista), 0.5f);
  EXPECT_FALSE(StoredSettings::dirty()) << "saved";

  // Cleared so that the 0.5 expected below can only come from the store.
  swipe_->scroll_pos = 0;
  auto& otro = make("Otro selector").addComponent<LevelSelector>();
  otro.Swipe = swipe_;
  step();
  EXPECT_EQ(otro.Dificulty_level, 2);
  EXPECT_FLOAT_EQ(swipe_->scroll_pos, 0.5f);
}

// Holds the scene objects that LevelAcceptGame acts on. The walls are given only a tag, while the
// other objects are handed over by nivel().
class NivelJuegoTest : public EngineTest {
 protected:
  NivelJuegoTest() {
    flash_ = &make("Pared flash");
    flash_->setTag(ES_Tags::ParedFlash);
    normal_ = &make("Pared normal");
    normal_->setTag(ES_Tags::ParedNormal);
    auto& botones = make("Botones");
    botones.addComponent<engine::RectTransform>();
    grupo_ = &botones.addComponent<engine::CanvasGroup>();
    auto& deslizador = make("Opacidad");
    deslizador.addComponent<engine::RectTransform>();
    slider_ = &deslizador.addComponent<engine::Slider>();
    escape_ = &make("Escape");
    escape_->setActive(false);
    final_ = &make("Escape final");
    final_->setActive(false);
  }
  // Creates the component and fills its references before a frame runs; the tests set the stored
  // values ahead of that frame too.
  LevelAcceptGame& nivel() {
    auto& n = make("Nivel").addComponent<LevelAcceptGame>();
    n.sliderOpacity = slider_;
    n.buttomsCanv = grupo_;
    n.EscapeScreen = escape_;
    n.FinalEscapeScreen = final_;
    return n;
  }
  engine::SceneObject *flash_, *normal_, *escape_, *final_;
  engine::CanvasGroup* grupo_;
  engine::Slider* slider_;
};

TEST_F(NivelJuegoTest, TheWallChoiceCanGoBothWaysAndOtherValuesChangeNothing) {
  StoredSettings::setInt(ES_Claves::EleccionPared, 1);
  nivel();
  step();
  EXPECT_TRUE(flash_->activeSelf());
  EXPECT_FALSE(normal_->activeSelf());
  StoredSettings::setInt(ES_Claves::EleccionPared, 0);
  step();
  EXPECT_FALSE(flash_->activeSelf());
  EXPECT_TRUE(normal_->activeSelf());
  StoredSettings::setInt(ES_Claves::EleccionPared, 1);
  step();
  EXPECT_TRUE(flash_->activeSelf()) << "a wall hidden earlier is still found";
  // 2 is neither wall choice, so the state left by the last valid one must stay.
  StoredSettings::setInt(ES_Claves::EleccionPared, 2);
  step();
  EXPECT_TRUE(flash_->activeSelf());
  EXPECT_FALSE(normal_->activeSelf());
}

TEST_F(NivelJuegoTest, TheButtonOpacityFollowsTheSliderAndIsStored) {
  StoredSettings::setFloat(ES_Claves::OpacidadBotones, 0.4f);
  nivel();
  step();
  EXPECT_FLOAT_EQ(grupo_->alpha, 0.4f);
  EXPECT_FLOAT_EQ(slider_->value(), 0.4f);
  // Now the other direction: the slider moves, and both the group and the store follow.
  slider_->setValue(0.7f);
  step();
  EXPECT_FLOAT_EQ(grupo_->alpha, 0.7f);
  EXPECT_FLOAT_EQ(StoredSettings::getFloat(ES_Claves::OpacidadBotones), 0.7f);
}

TEST_F(NivelJuegoTest, TheEndOfTheLastLevelShowsTheFinalEscapeScreen) {
  // 20 takes the last-level branch and 2 the ordinary one, where the plain screen starts hidden
  // and must come up.
  for (int nivelGuardado : {20, 2}) {
    escape_->setActive(nivelGuardado == 20);  // the final screen hides an ordinary one that shows
    final_->setActive(false);
    StoredSettings::setInt(ES_Claves::Nivel, nivelGuardado);
    LevelAcceptGame& n = nivel();
    step();
    n.InfoAfterHarrowmere();
    EXPECT_EQ(final_->activeSelf(), nivelGuardado == 20) << nivelGuardado;
    EXPECT_EQ(escape_->activeSelf(), nivelGuardado != 20) << nivelGuardado;
  }
}

TEST_F(EngineTest, AGameSceneOpensBehindABlackImageForOneSecond) {
  auto& negro = make("Negro");
  negro.addComponent<engine::RectTransform>();
  auto& imagen = negro.addComponent<engine::Image>();
  negro.setActive(false);
  make("Inicio").addComponent<UI_Iniciar_Escena_Juego>().fondoNegro = &imagen;
  step();
  EXPECT_TRUE(negro.activeSelf());
  // This makes 59 frames, just short of a second; the three below bring it to 62, just past it.
  step(58);
  EXPECT_TRUE(negro.activeSelf());
  step(3);
  EXPECT_FALSE(negro.activeSelf());
}

}  // namespace
