// Level flags and level set-up: the set-up table by level and switch, the cellar's counts and fog, the
// hidden light and the level descriptions by list position.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/core/DificInfoEvents.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"
#include "game/core/SaveDataPrefs.h"
#include "game/core/SceneCellarManager.h"
#include "game/core/SecretLightPref.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_VisionOrl.h"
#include "game/enemies/EN_Voces.h"
#include "game/menus/swipe.h"
#include "tests/game/scene_flow/FlowFixture.h"

namespace {

// Notes its name when its object is switched on.
class AlActivarse : public engine::Component {
 public:
  // Null until the fixture sets it, hence the test in onEnable. The fixture switches the object
  // off before adding this component, so the diary is in place by the first activation.
  Diario* diario = nullptr;
  std::string nombre;
  void onEnable() override {
    if (diario) diario->entradas.push_back(nombre);
  }
};

// An empty optional means that the key is not written at all, which differs from storing 0 even
// though both cases expect the same result.
struct CasoNivel {
  std::optional<int> nivel;
  std::optional<int> suelto;
  std::vector<std::string> eventos;  // after the set-up, in order; "Orl" when the second enemy came on
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter of a failing case, so it has to stay in the namespace of CasoNivel.
void PrintTo(const CasoNivel& c, std::ostream* os) {
  *os << "level " << (c.nivel ? std::to_string(*c.nivel) : "none") << ", switch "
      << (c.suelto ? std::to_string(*c.suelto) : "none");
}

class PreparacionNivelTest : public FlowTest, public ::testing::WithParamInterface<CasoNivel> {
 protected:
  PreparacionNivelTest() {
    auto& orl = make("OrlAni");
    orl.setActive(false);
    auto& marca = orl.addComponent<AlActivarse>();
    marca.diario = &diario_;
    marca.nombre = "Orl";
    auto& ojos = make("Glazki");
    ojos.setActive(false);
    auto& enemigo = make("Enemigo 2");
    vision_ = &enemigo.addComponent<EN_VisionOrl>();
    voces_ = &enemigo.addComponent<EN_Voces>();
    fuente_ = &enemigo.addComponent<engine::AudioSource>();
    cerebro_ = &enemigo.addComponent<EN_EnemigoOrl>();
    // The second enemy's four components start disabled, so any that is enabled after the set-up
    // was enabled by it.
    vision_->setEnabled(false);
    voces_->setEnabled(false);
    fuente_->setEnabled(false);
    cerebro_->setEnabled(false);

    auto& o = make("Niveles");
    prefs_ = &o.addComponent<SaveDataPrefs>();
    prefs_->OrlAni = &orl;
    prefs_->Glazki = &ojos;
    prefs_->enemigoORlV = vision_;
    prefs_->voices = voces_;
    prefs_->enemigoAs = fuente_;
    prefs_->enemigo = cerebro_;
    // The listeners and the "Orl" marker all write to one diary, which makes the order between
    // different events testable, not just whether each one fired.
    prefs_->OnEnable.addListener(diario_.anotar("OnEnable"));
    prefs_->amazonkaDisablenta.addListener(diario_.anotar("amazonkaDisablenta"));
    prefs_->EventDisable.addListener(diario_.anotar("EventDisable"));
    prefs_->normls.addListener(diario_.anotar("normls"));
    prefs_->hard.addListener(diario_.anotar("hard"));
    prefs_->extr.addListener(diario_.anotar("extr"));
  }

  // The marker on OrlAni keeps a bare pointer to this diary.
  Diario diario_;
  engine::Ref<SaveDataPrefs> prefs_;
  engine::Ref<EN_VisionOrl> vision_;
  engine::Ref<EN_Voces> voces_;
  engine::Ref<engine::AudioSource> fuente_;
  engine::Ref<EN_EnemigoOrl> cerebro_;
};

TEST_P(PreparacionNivelTest, FiresTheLevelsEventsOneSecondAfterStart) {
  const CasoNivel& caso = GetParam();
  // Stored before the first frame, so that the component finds the values when it sets itself up.
  if (caso.nivel) engine::StoredSettings::setInt(ES_Claves::Nivel, *caso.nivel);
  if (caso.suelto) engine::StoredSettings::setInt(ES_Claves::Unchained, *caso.suelto);

  step();
  // The first frame fires this one event whatever the level; the events of the level come with the
  // delay.
  EXPECT_EQ(diario_.entradas, std::vector<std::string>{"amazonkaDisablenta"});
  stepSeconds(0.9);
  EXPECT_EQ(diario_.entradas.size(), 1u) << "nothing before the second has passed";
  // The time is now about 1.12 s: one frame, 0.9 s and 0.2 s. The previous check stood at about
  // 0.92 s, so the two enclose the one-second mark.
  stepSeconds(0.2);

  std::vector<std::string> esperado{"amazonkaDisablenta"};
  esperado.insert(esperado.end(), caso.eventos.begin(), caso.eventos.end());
  EXPECT_EQ(diario_.entradas, esperado);

  // "Orl" among the expected events also stands for the rest of the second enemy: the eyes object
  // and the four components must come on with it, or stay off without it.
  const bool segundoEnemigo = std::find(caso.eventos.begin(), caso.eventos.end(), "Orl") != caso.eventos.end();
  EXPECT_EQ(prefs_->Glazki->activeSelf(), segundoEnemigo);
  EXPECT_EQ(vision_->enabled(), segundoEnemigo);
  EXPECT_EQ(voces_->enabled(), segundoEnemigo);
  EXPECT_EQ(fuente_->enabled(), segundoEnemigo);
  EXPECT_EQ(cerebro_->enabled(), segundoEnemigo);
  // A key that was never stored must read as 0, both for the level and for the switch.
  EXPECT_EQ(prefs_->levelGame, caso.nivel.value_or(0));
  EXPECT_EQ(prefs_->Unchained, caso.suelto.value_or(0));
}

// The order depends on the level: level 2 fires its own event before EventDisable, while levels 3
// and 4 fire theirs last, after the second enemy. Levels 0 and 1 with the switch on fire
// EventDisable but bring no enemy. Only a switch of exactly 1 counts, so {3, 2} gives just "hard",
// and level 20 fires nothing even with the switch on.
INSTANTIATE_TEST_SUITE_P(Niveles, PreparacionNivelTest,
                         ::testing::Values(CasoNivel{std::nullopt, std::nullopt, {}}, CasoNivel{0, 0, {}},
                                           CasoNivel{0, 1, {"EventDisable"}}, CasoNivel{1, 1, {"EventDisable"}},
                                           CasoNivel{2, 0, {"normls"}},
                                           CasoNivel{2, 1, {"normls", "EventDisable", "Orl"}},
                                           CasoNivel{3, 0, {"hard"}}, CasoNivel{3, 1, {"EventDisable", "Orl", "hard"}},
                                           CasoNivel{4, 0, {"extr"}}, CasoNivel{4, 1, {"EventDisable", "Orl", "extr"}},
                                           CasoNivel{20, 1, {}}, CasoNivel{3, 2, {"hard"}}));

// Uses the parameterised fixture through TEST_F, so GetParam() must not be called here. A single
// frame is enough, since both events come before the one-second delay.
TEST_F(PreparacionNivelTest, TheLevelFlagFiresOnEnableFirst) {
  engine::StoredSettings::setInt(ES_Claves::BanderaNivel, 1);
  step();
  EXPECT_EQ(diario_.entradas, (std::vector<std::string>{"OnEnable", "amazonkaDisablenta"}));
  EXPECT_EQ(prefs_->on, 1);
}

TEST_F(PreparacionNivelTest, FlagAndSwitchWritesAreStoredAtOnce) {
  prefs_->On();
  // The default of -1 tells a missing key from a stored 0, which matters after Off() below.
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::BanderaNivel, -1), 1);
  EXPECT_FALSE(engine::StoredSettings::dirty());
  prefs_->Off();
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::BanderaNivel, -1), 0);
  prefs_->ClPrefs();
  // Clearing removes the key instead of storing 0, while the field in memory goes back to 0.
  EXPECT_FALSE(engine::StoredSettings::has(ES_Claves::BanderaNivel));
  EXPECT_EQ(prefs_->on, 0);
  prefs_->unchain();
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::Unchained), 1);
  EXPECT_EQ(prefs_->Unchained, 1);
}

TEST_F(PreparacionNivelTest, TheTeleportLetsGoOfThePlayerForATenthOfASecond) {
  auto& punto = make("Techo secreto");
  punto.transform().setPosition({3, 12, -4});
  auto& jugador = make("Jugador");
  auto& controlador = jugador.addComponent<engine::CharacterController>();
  prefs_->Player = &jugador;
  prefs_->tpPoint = &punto;
  prefs_->Jgdr = &controlador;
  step();
  prefs_->TPPlayerToSecretRoof();
  EXPECT_FALSE(controlador.enabled());
  // The move happens inside the call, with no frame in between, while the controller is already
  // off.
  EXPECT_EQ(jugador.transform().position(), engine::Vec3(3, 12, -4));
  stepSeconds(0.05);
  EXPECT_FALSE(controlador.enabled());
  // About 0.15 s after the teleport in total, past the 0.1 s; the check before it stood at 0.05 s.
  stepSeconds(0.1);
  EXPECT_TRUE(controlador.enabled());
}

// Each way out of a scene restores the time scale that the pause left at 0.
TEST_F(FlowTest, EveryWayOutResetsTheTimeScale) {
  // A plain function pointer is enough because the lambdas capture nothing. Each one looks up its
  // component on the object it is given, so the table can be built before any scene or object
  // exists.
  struct Salida {
    const char* nombre;
    void (*ir)(engine::SceneObject&);
  };
  const Salida salidas[] = {
      {"toMainMenu", [](engine::SceneObject& o) { o.getComponent<SaveDataPrefs>()->toMainMenu(); }},
      {"toCellar", [](engine::SceneObject& o) { o.getComponent<SaveDataPrefs>()->toCellar(); }},
      {"reloadScene", [](engine::SceneObject& o) { o.getComponent<SaveDataPrefs>()->reloadScene(); }},
      {"cellar toMainMenu", [](engine::SceneObject& o) { o.getComponent<SceneCellarManager>()->toMainMenu(); }},
      {"cellar reloadScene", [](engine::SceneObject& o) { o.getComponent<SceneCellarManager>()->reloadScene(); }},
      {"backToHotel", [](engine::SceneObject& o) { o.getComponent<SceneCellarManager>()->backToHotel(); }},
  };
  for (const Salida& salida : salidas) {
    // Each case starts from a fresh "Juego" with new components, since the way out taken before
    // has loaded a scene over the old ones.
    world().loadSceneNow("Juego");
    auto& o = make("Salidas");
    o.addComponent<SaveDataPrefs>();
    o.addComponent<SceneCellarManager>();
    engine::Time::setTimeScale(0);
    salida.ir(o);
    // Checked before any frame runs, so the reset has to happen within the call and cannot wait
    // for the load.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << salida.nombre;
    step(10);  // lets the load end before the next case
  }
}

TEST_F(FlowTest, ReloadSceneLoadsTheActiveSceneAgainDirectly) {
  world().loadSceneNow("Juego");
  auto* antes = world().find("Juego de prueba");
  ASSERT_NE(antes, nullptr);
  // The reloaded scene has an object of the same name, so find() alone could not prove a reload.
  // The Ref turns false once the old object is destroyed, whereas `antes` must not be used after
  // the step.
  engine::Ref<engine::SceneObject> viejo = antes;
  make("Niveles").addComponent<SaveDataPrefs>().reloadScene();
  step();
  EXPECT_FALSE(viejo);
  EXPECT_EQ(world().activeSceneName(), "Juego");
  EXPECT_NE(world().find("Juego de prueba"), nullptr);
}

class BodegaTest : public FlowTest {
 protected:
  BodegaTest() {
    piezas_ = &make("Piezas").addComponent<engine::Text>();
    libros_ = &make("Libros").addComponent<engine::Text>();
    bodega_ = &make("Bodega").addComponent<SceneCellarManager>();
    bodega_->CounterDoorLockerPieces = piezas_;
    bodega_->CounterBooks = libros_;
    // Counts the openings, so that a second one is noticed as well as a missing one.
    bodega_->FinalDisblock.addListener([this] { ++aperturas_; });
  }
  engine::Ref<engine::Text> piezas_, libros_;
  engine::Ref<SceneCellarManager> bodega_;
  int aperturas_ = 0;
};

TEST_F(BodegaTest, TheWayOutOpensOnceForExactlyThreePiecesAndFourBooks) {
  struct Caso {
    int piezas, libros, aperturas;
  };
  for (const Caso caso : {Caso{3, 4, 1}, Caso{4, 4, 0}, Caso{3, 5, 0}, Caso{2, 4, 0}, Caso{3, 3, 0}, Caso{0, 0, 0}}) {
    // The cases share one component, so the switch is set again and the count cleared each time;
    // otherwise the first case, which uses the switch up, would keep the later ones from testing
    // anything.
    bodega_->Escape = true;
    aperturas_ = 0;
    bodega_->piecesAmount = caso.piezas;
    bodega_->booksAmount = caso.libros;
    // Three frames with unchanged counts. For {3, 4} the first opens the way and clears Escape,
    // and the other two must add nothing, leaving 1. For {4, 4} or {3, 5} nothing opens, because
    // the counts must match exactly, and Escape stays true.
    step(3);
    EXPECT_EQ(aperturas_, caso.aperturas) << caso.piezas << " pieces, " << caso.libros << " books";
    EXPECT_EQ(bodega_->Escape, caso.aperturas == 0);
    EXPECT_EQ(piezas_->text, std::to_string(caso.piezas) + SceneCellarManager::kSufijoContador);
    EXPECT_EQ(libros_->text, std::to_string(caso.libros) + SceneCellarManager::kSufijoContador);
  }
}

TEST_F(BodegaTest, EnteringClearsTheLevelFlagAndSetsTheFog) {
  engine::StoredSettings::setInt(ES_Claves::BanderaNivel, 1);
  // Differs from the expected density, so that the check below proves that the first frame set it.
  engine::RenderSettings::fogDensity = 0.01f;
  step();
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::BanderaNivel, -1), 0);
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.96f);
  EXPECT_EQ(engine::RenderSettings::fogColor, engine::Color(0, 0, 0, 1));

  bodega_->ownColor = {0.2f, 0.3f, 0.4f, 1};
  // Replaces the fog of the entrance at once, without a frame: the density falls from 0.96 to 0.05
  // and the colour becomes the component's own.
  bodega_->ChColor();
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.05f);
  EXPECT_EQ(engine::RenderSettings::fogColor, engine::Color(0.2f, 0.3f, 0.4f, 1));

  // Sets the flag that entering had cleared back to 1 and saves it within the call.
  bodega_->SavePrefs();
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::BanderaNivel, -1), 1);
  EXPECT_FALSE(engine::StoredSettings::dirty());
}

TEST_F(FlowTest, TheHiddenLightFollowsTheLevelFlagEveryFrame) {
  for (const int bandera : {0, 1}) {
    engine::StoredSettings::setInt(ES_Claves::BanderaNivel, bandera);
    auto& luz = make("Luz secreta").addComponent<SecretLightPref>();
    int veces = 0;
    luz.OnEnable.addListener([&veces] { ++veces; });
    // With flag 1 this gives 1 call from the start and 3 from the updates, 4 in all; with flag 0
    // there is none.
    step(3);
    // Start, then every frame's update (the first frame runs both).
    EXPECT_EQ(veces, bandera == 1 ? 4 : 0) << "flag " << bandera;
    // After Off() another frame adds no call even with the flag still at 1, so the count stays at
    // 4. The light keeps its own key for this and stores 0 there.
    luz.Off();
    step();
    EXPECT_EQ(veces, bandera == 1 ? 4 : 0);
    EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::LuzSecreta, -1), 0);
    EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::BanderaNivel, -1), bandera) << "the flag is not its to change";
    // The listener refers to `veces`, which ends with this pass, so the light must be gone before
    // then. It would also go on reacting during the next pass.
    world().destroy(luz.object());
    step();
  }
}

// One list position and the single event expected there.
struct CasoBanda {
  float posicion;
  const char* evento;  // null: nothing fires
};

class DescripcionesTest : public FlowTest, public ::testing::WithParamInterface<CasoBanda> {};

TEST_P(DescripcionesTest, TheBandOfTheListPositionFiresEveryFrame) {
  auto& lista = make("Lista").addComponent<swipe>();
  auto& info = make("Info").addComponent<DificInfoEvents>();
  info.swipe = &lista;
  Diario diario;
  info.Pract.addListener(diario.anotar("Pract"));
  info.Easy.addListener(diario.anotar("Easy"));
  info.normal.addListener(diario.anotar("normal"));
  info.hard.addListener(diario.anotar("hard"));
  info.extreme.addListener(diario.anotar("extreme"));
  lista.scroll_pos = GetParam().posicion;
  step(3);
  std::vector<std::string> esperado;
  // One entry for each of the three frames and none extra from the start: position 0.1 gives
  // "Easy" three times. With a null event the list stays empty.
  if (GetParam().evento) esperado.assign(3, GetParam().evento);
  EXPECT_EQ(diario.entradas, esperado) << "position " << GetParam().posicion;
}

INSTANTIATE_TEST_SUITE_P(
    Bandas, DescripcionesTest,
    ::testing::Values(CasoBanda{-0.05f, nullptr}, CasoBanda{-0.04f, nullptr}, CasoBanda{-0.03f, "Pract"},
                      CasoBanda{0.0f, "Pract"}, CasoBanda{0.07f, nullptr}, CasoBanda{0.075f, nullptr},
                      CasoBanda{0.08f, nullptr}, CasoBanda{0.1f, "Easy"}, CasoBanda{0.24f, nullptr},
                      CasoBanda{0.245f, nullptr}, CasoBanda{0.3f, "normal"}, CasoBanda{0.4f, nullptr},
                      CasoBanda{0.405f, nullptr}, CasoBanda{0.5f, "hard"}, CasoBanda{0.575f, nullptr},
                      CasoBanda{0.8f, "extreme"}, CasoBanda{0.99f, "extreme"}, CasoBanda{1.0f, nullptr},
                      CasoBanda{1.5f, nullptr}));

}  // namespace
