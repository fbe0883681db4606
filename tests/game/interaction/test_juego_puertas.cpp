// The doors and a hiding spot of the main building, played from an input script with keys and taps
// only: the hall's front door opened and shut by the hand key, the wardrobe hidden in and left through
// the hiding buttons, and the bolted door to the cinema corridor refused with its hint. Skipped until
// the building's scene exists.
#include <filesystem>
#include <string>

#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Eventos.h"
#include "game/player/JG_Jugador.h"
#include "tests/support/EngineFixture.h"

namespace {

class JuegoPuertasTest : public EngineTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(engine::Assets::path("scenes/Juego.json")))
      GTEST_SKIP() << "no scenes/Juego.json: the main building is not built yet";
    engine::Screen::setSize(1280, 720);
    engine::Journal::clear();
    world().loadSceneNow("scenes/Juego.json");
    // Not the default Fantasma, which keeps the player hidden from the enemies all game long.
    ES_EstadoJuego::estadoJuego->AsignarDificultad(ES_EstadoJuego::Dificultad::Normal);
    engine::Input::playScript(engine::InputScript::load(engine::Assets::path("tests/Juego.doors.input.json")));
  }
  void hasta(double t) {
    while (engine::Time::unscaledTime() < t - 1e-6) step();
  }
  // Inactive objects too: a path below a root.
  engine::SceneObject& objeto(const std::string& raiz, const std::string& resto = {}) {
    engine::SceneObject* r = world().find(raiz);
    if (!r || resto.empty()) return *r;
    return r->transform().find(resto)->object();
  }
  float yaw(const std::string& ruta) { return world().find(ruta)->transform().localEulerAngles().y; }
  std::string pista() {
    const engine::Text* t = objeto("HUD", "Pista/Texto").getComponent<engine::Text>();
    return t->enabled() ? t->text : std::string();
  }
  static int veces(std::string_view evento, const std::string& quien) {
    int n = 0;
    for (const engine::JournalEntry& e : engine::Journal::entries()) n += e.event == evento && e.object == quien;
    return n;
  }
};

TEST_F(JuegoPuertasTest, TheFrontDoorTheWardrobeAndTheBoltedDoor) {
  ASSERT_NE(world().find("PuertaFinal/D1/Puerta principal"), nullptr);
  ASSERT_NE(world().find("SalaPrincipal/H1/Armario"), nullptr);
  const ES_EstadoEscena& estado = *ES_EstadoEscena::estadoEscena;
  const JG_Jugador& jugador = *world().find("Jugador")->getComponent<JG_Jugador>();

  // Turned about and a step toward the foyer: the hand key opens the door to 95 degrees, then shuts it.
  hasta(2.9);
  EXPECT_NEAR(yaw("PuertaFinal/D1/Puerta principal"), 95, 0.5);
  hasta(6.4);
  EXPECT_NEAR(yaw("PuertaFinal/D1/Puerta principal"), 0, 0.01);
  EXPECT_EQ(veces(Eventos::PuertaAbierta, "Puerta principal"), 1);
  EXPECT_EQ(veces(Eventos::PuertaCerrada, "Puerta principal"), 1);

  // Across the hall to the wardrobe: its hide button shows, and a tap on it hides him.
  hasta(9.9);
  EXPECT_TRUE(objeto("BotonesEscondite", "Esconderse").activeSelf());
  hasta(11);
  EXPECT_TRUE(jugador.Escondido);
  EXPECT_EQ(estado.camaraPrincipal.get(),
            objeto("SalaPrincipal", "H1/Armario/Vista/Camara").getComponent<engine::Camera>())
      << "the view is the wardrobe's";
  EXPECT_EQ(veces(Eventos::Escondido, "Armario"), 1);
  hasta(12.5);
  EXPECT_FALSE(jugador.Escondido);
  EXPECT_EQ(estado.camaraPrincipal.get(), estado.camaraJugador.get());
  EXPECT_EQ(veces(Eventos::SalioDelEscondite, "Armario"), 1);

  // Along the east wall to the bolted door: refused, with its hint.
  hasta(15);
  EXPECT_EQ(pista(), "No se abre. Algo la atranca desde el otro lado.");
  EXPECT_EQ(veces(Eventos::PuertaRechazada, "Puerta del pasillo"), 1);
  EXPECT_NEAR(yaw("SalaPrincipal/D3/Puerta del pasillo"), 0, 0.01);
}

}  // namespace

#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_Recogible.h"

namespace {

// The door to the cellar stairs opens for the start key, which lies on one of its spots in every
// game; the storeroom key the drone fetches is another key, and the door refuses it as it refuses
// an empty hand.
TEST_F(JuegoPuertasTest, TheCellarStairsDoorTakesTheStartKey) {
  step();
  IT_DoorAnim* puerta = world().find("Sotano/D10/Puerta de la bodega")->getComponent<IT_DoorAnim>();
  ASSERT_NE(puerta, nullptr);
  ASSERT_TRUE(puerta->llave);
  EXPECT_EQ(puerta->llave->object().name(), "Llave de arranque");
  auto* trastero = world().find("Sotano/LlaveTrastero/Llave del trastero")->getComponent<IT_Recogible>();
  ASSERT_NE(trastero, nullptr);
  struct Caso {
    const char* que;
    IT_Recogible* llevado;
  };
  int rechazos = 0;
  for (const Caso& caso : {Caso{"an empty hand", nullptr}, Caso{"the storeroom key", trastero}}) {
    IT_Cartera::cartera()->Asignar_ElementoEnCartera(caso.llevado);
    puerta->Interaccionar(Accion::Recoger, false);
    step(90);  // past the hand's pause between taps
    EXPECT_EQ(veces(Eventos::PuertaRechazada, "Puerta de la bodega"), ++rechazos) << caso.que;
    EXPECT_FALSE(puerta->_cerrojoAbierto) << caso.que;
  }
  IT_Cartera::cartera()->Asignar_ElementoEnCartera(puerta->llave.get());
  puerta->Interaccionar(Accion::Recoger, false);
  step(180);
  EXPECT_TRUE(puerta->_cerrojoAbierto) << "the start key unlocks it";
  puerta->Interaccionar(Accion::Recoger, false);
  step(90);
  EXPECT_EQ(veces(Eventos::PuertaAbierta, "Puerta de la bodega"), 1);
}

}  // namespace
