// The doors, the wardrobe and the photo of a small scene file, played from its input script as a
// player plays them, with keys and taps only: a wooden door opened and shut by the hand key, a locked
// one refused with its hint and opened once its key's class is carried, a wardrobe hidden in and left
// through the HUD's buttons, and a photo examined and put back.
#include <string>

#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/interaction/EC_Collider.h"
#include "game/interaction/EJ_Observar.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Puerta.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/PZ_2_Cruz.h"
#include "tests/support/EngineFixture.h"

namespace {

// The scenes' hiding wiring takes and releases this reason by its number.
static_assert(static_cast<int>(MotivoBloqueo::Escondite) == 5);

class EscenaPuertasTest : public EngineTest {
 protected:
  EscenaPuertasTest() {
    engine::Screen::setSize(1280, 720);
    engine::Journal::clear();
    world().loadSceneNow("tests/Puertas.json");
    engine::Input::playScript(engine::InputScript::load(engine::Assets::path("tests/Puertas.input.json")));
  }
  void hasta(double t) {
    while (engine::Time::unscaledTime() < t - 1e-6) step();
  }
  engine::SceneObject& objeto(const std::string& ruta) {
    engine::SceneObject* o = world().find(ruta);
    EXPECT_NE(o, nullptr) << ruta;
    return *o;
  }
  float yaw(const std::string& ruta) { return objeto(ruta).transform().localEulerAngles().y; }
  std::string pista() {
    const engine::Text* t = objeto("HUD/Pista/Texto").getComponent<engine::Text>();
    return t->enabled() ? t->text : std::string();
  }
  static int veces(std::string_view evento, const std::string& quien) {
    int n = 0;
    for (const engine::JournalEntry& e : engine::Journal::entries())
      if (e.event == evento && e.object == quien) ++n;
    return n;
  }
};

TEST_F(EscenaPuertasTest, APlayerOpensShutsIsRefusedHidesLeavesExaminesAndUnlocks) {
  const ES_EstadoEscena& estado = *ES_EstadoEscena::estadoEscena;
  JG_Jugador& jugador = *objeto("Jugador").getComponent<JG_Jugador>();

  // The wooden door: the hand key opens it to 95 degrees, and again shuts it.
  hasta(1.9);
  EXPECT_NEAR(yaw("Puerta madera"), 95, 0.5);
  hasta(5.9);
  EXPECT_NEAR(yaw("Puerta madera"), 0, 0.01);
  EXPECT_FALSE(objeto("Puerta madera").getComponent<engine::Collider>()->isTrigger) << "shut and solid";
  hasta(9.6);
  EXPECT_NEAR(yaw("Puerta madera"), 95, 0.5);
  EXPECT_EQ(veces(Eventos::PuertaAbierta, "Puerta madera"), 2);
  EXPECT_EQ(veces(Eventos::PuertaCerrada, "Puerta madera"), 1);

  // Through it and up to the wardrobe, whose hide button shows.
  hasta(10.9);
  EXPECT_GT(objeto("Jugador").transform().position().z, 3.8f);
  EXPECT_TRUE(objeto("HUD/Esconderse").activeSelf());

  hasta(11.5);
  const EC_Collider& armario = *objeto("Armario").getComponent<EC_Collider>();
  EXPECT_TRUE(armario.Thump);
  EXPECT_TRUE(jugador.Escondido);
  EXPECT_EQ(estado.camaraPrincipal.get(), objeto("Armario/Vista/Camara").getComponent<engine::Camera>())
      << "the view is the wardrobe's";
  EXPECT_FALSE(objeto("Jugador").getComponent<FP_Controller>()->enabled());
  EXPECT_EQ(veces(Eventos::Escondido, "Armario"), 1);

  hasta(13.4);
  EXPECT_FALSE(armario.Thump);
  EXPECT_FALSE(jugador.Escondido);
  EXPECT_EQ(estado.camaraPrincipal.get(), estado.camaraJugador.get());
  EXPECT_TRUE(objeto("Jugador").getComponent<FP_Controller>()->enabled());
  EXPECT_EQ(veces(Eventos::SalioDelEscondite, "Armario"), 1);
  EXPECT_TRUE(objeto("HUD/Esconderse").activeSelf()) << "back in play at the wardrobe, he may hide again";

  // The locked door: refused, with its hint.
  hasta(14.0);
  EXPECT_EQ(pista(), "Cerrada con llave.");
  EXPECT_NEAR(yaw("Puerta sotano"), 0, 0.01);
  EXPECT_EQ(veces(Eventos::PuertaRechazada, "Puerta sotano"), 1);

  // Turned about, the photo: up to the camera, then back on its place.
  const engine::Vec3 foto = objeto("Foto").transform().position();
  hasta(17.5);
  const EJ_Observar& ej = *objeto("Jugador/Cabeza/Camara/Foto").getComponent<EJ_Observar>();
  EXPECT_TRUE(ej.observando);
  EXPECT_EQ(pista(), ej.observacion);
  hasta(19.4);
  EXPECT_FALSE(ej.enProceso);
  EXPECT_NEAR(glm::distance(objeto("Foto").transform().position(), foto), 0, 0.002);

  // With the key's class carried, the locked door opens.
  hasta(20.5);
  IT_Cartera::cartera()->Asignar_ElementoEnCartera(objeto("Llave").getComponent<PZ_2_Cruz>());
  hasta(25);
  EXPECT_NEAR(yaw("Puerta sotano"), 95, 0.5);
  EXPECT_EQ(veces(Eventos::PuertaAbierta, "Puerta sotano"), 1);
  EXPECT_FALSE(objeto("Puerta sotano").getComponent<IT_Puerta>()->navMeshObstacle->enabled());
}

}  // namespace
