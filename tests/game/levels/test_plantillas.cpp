// The game's templates: each one placed alone in an empty world with a single instance line loads and
// runs a second without a warning; placed together, the player and the HUD find each other by path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FastTurn.h"
#include "game/player/FP_Input.h"
#include "game/player/FP_Joystick.h"
#include "game/player/UI_Agacharse.h"
#include "game/player/UI_Canvas.h"
#include "tests/support/EngineFixture.h"

namespace {

// Builds the list of template keys from the files themselves: templates/HUD.json becomes
// "templates/HUD". The iterator does not descend into subfolders and throws if the folder is
// missing. The list also feeds the parameterized suite, which is set up before any test runs, so
// this function must work without a fixture or a world.
std::vector<std::string> plantillas() {
  std::vector<std::string> claves;
  for (const auto& e : std::filesystem::directory_iterator(engine::Assets::contentRoot() + "/templates"))
    if (e.path().extension() == ".json") claves.push_back("templates/" + e.path().stem().string());
  // Directory order is unspecified; sorting keeps the order of the generated tests the same on
  // every machine.
  std::sort(claves.begin(), claves.end());
  return claves;
}

using Plantillas = EngineTest;

// The parameterized suite covers whatever it finds, so a deleted template would just lose its case
// there. This fixed list makes such a loss fail.
TEST(PlantillasDelJuego, TheSharedOnesExist) {
  const auto claves = plantillas();
  for (const char* esperada : {"templates/Jugador", "templates/HUD", "templates/PanelCarga",
                               "templates/ServiciosEscena", "templates/EstadoJuego"})
    EXPECT_NE(std::find(claves.begin(), claves.end(), esperada), claves.end()) << esperada;
}

// The parameter is one template key, and each key gets a fresh fixture.
class CadaPlantilla : public EngineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CadaPlantilla, LoadsAloneFromOneLineWithoutAWarning) {
  // The key is spliced between two raw strings, giving {"objects": [{"template":
  // "templates/HUD"}]} for the HUD.
  world().addObjectsFromText(R"({"objects": [{"template": ")" + GetParam() + R"("}]})", GetParam());
  step(60);
  // Comparing with the empty string, instead of testing a flag, makes a failure print the warnings
  // themselves.
  EXPECT_EQ(logWarnings(), "");
}

// Test names may hold only letters, digits and underscores, so the part up to the slash is cut:
// "templates/HUD" runs as "HUD". A template file with a space or a hyphen in its name would be
// refused here.
INSTANTIATE_TEST_SUITE_P(Contenido, CadaPlantilla, ::testing::ValuesIn(plantillas()),
                         [](const auto& info) { return info.param.substr(info.param.find('/') + 1); });

TEST_F(Plantillas, PlayerHudAndServicesFindEachOtherByPath) {
  auto roots = world().addObjectsFromText(R"({"objects": [
    {"template": "templates/ServiciosEscena"},
    {"name": "PuntoResucitacion", "position": [0, 1, 4]},
    {"template": "templates/Jugador", "position": [0, 1.08, 0]},
    {"template": "templates/HUD"}]})",
                                          "juntos");
  step(2);
  EXPECT_EQ(logWarnings(), "");
  engine::SceneObject* jugador = world().find("Jugador");
  engine::SceneObject* hud = world().find("HUD");
  ASSERT_TRUE(jugador && hud);
  ASSERT_EQ(jugador->transform().child(0).object().name(), "Cabeza") << "the head pivot is the first child";
  auto* input = jugador->getComponent<FP_Input>();
  // These checks compare addresses: the path written in one template must resolve to the very
  // component that the other template created.
  EXPECT_EQ(input->mobileInputs.moveJoystick.get(),
            world().find("HUD/ControlesTactiles/Joystick")->getComponent<FP_Joystick>());
  EXPECT_EQ(jugador->getComponent<FP_FastTurn>()->rightTurn.get(),
            world().find("HUD/ControlesTactiles/BotonGiroDerecha")->getComponent<engine::Button>());
  EXPECT_EQ(world().find("HUD/BotonAgacharse")->getComponent<UI_Agacharse>()->controlador.get(),
            jugador->getComponent<FP_Controller>());
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->camaraJugador.get(),
            world().find("Jugador/Cabeza/Camara")->getComponent<engine::Camera>());

  // Every routed action has an entry of the bar, and the loading panel sits on a canvas of its own.
  auto* barra = hud->getComponent<UI_Canvas>();
  // An entry whose path resolved to nothing has an empty reference; the message names it.
  for (const Boton& b : barra->botones) EXPECT_TRUE(b.boton) << b.nombreBoton;
  // The list is written by hand, so a new routed action is checked only once it is added here. Two
  // entries with the same action still pass.
  for (Accion a : {Accion::Recoger, Accion::Soltar, Accion::Manejar, Accion::Acelerar, Accion::Frenar,
                   Accion::DejarDeUsar, Accion::Entrar, Accion::Salir, Accion::Usar_ObjetoRecodigo, Accion::Observar,
                   Accion::MoverArriba, Accion::MoverAbajo, Accion::MoverIzquierda, Accion::MoverDerecha,
                   Accion::BajarGancho, Accion::Llamar, Accion::Disparar, Accion::DejarEnSuelo, Accion::Casete})
    EXPECT_TRUE(
        std::any_of(barra->botones.begin(), barra->botones.end(), [a](const Boton& b) { return b.accion == a; }))
        << "no button for action " << static_cast<int>(a);
  auto* carga = world().find("ServiciosEscena/PanelCarga")->getComponent<ES_EscenaCargando>();
  ASSERT_NE(carga, nullptr);
  EXPECT_FALSE(carga->contenedor->activeSelf());
  // The canvas is on the container's parent, so hiding the container leaves the canvas object
  // itself active.
  EXPECT_NE(carga->contenedor->parent()->getComponent<engine::Canvas>(), nullptr);
}

}  // namespace
