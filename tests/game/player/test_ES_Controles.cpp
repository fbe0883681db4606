// The action router: every action code against every slot state (each reaches at most one object),
// codes out of range, and the keyboard bindings with their order and their straight deliveries.
#include <climits>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/enemies/EN_Vision.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/ES_Controles.h"
#include "tests/game/player/Registro.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Input;
using engine::InputEvent;

// Feeds the action router with direct Click calls and with key events, and compares what arrives
// with an expected list. The carried object, the object in use and the view handler set here all
// write to one static log, so a single comparison shows who received an action, in what order, and
// that no one else did. Tests choose a slot state with llenar, act, and read the log, which has to
// be cleared between acts because it outlives both the frames and the test objects. The debug keys
// are tested only in builds without NDEBUG.
class ControlesTest : public EngineTest {
 protected:
  ControlesTest()
      : cartera(make("Cartera").addComponent<IT_Cartera>()),
        controles(make("Controles").addComponent<ES_Controles>()),
        llevado(make("llevado").addComponent<Registro>()),
        enUso(make("enUso").addComponent<Registro>()) {
    // The log is static and would carry over from the previous test.
    Registro::entregas.clear();
  }

  // The view handler, as JG_Controlador registers it, writing down as "vista".
  void conManejador() {
    controles.interaccionar_Click = [](Accion a, bool s) { Registro::entregas.push_back({"vista", a, s}); };
  }
  // Empties the wallet and drops the handler before filling, so the state depends on the three
  // arguments alone and not on the call before. The log is left as it is.
  void llenar(bool conLlevado, bool conEnUso, bool conVista) {
    cartera.Vaciar();
    if (conLlevado) cartera.Asignar_ElementoEnCartera(&llevado);
    if (conEnUso) cartera.Asignar_ElementoEnUso(&enUso);
    controles.interaccionar_Click = nullptr;
    if (conVista) conManejador();
  }

  // Only queues the event; a step has to follow for the router to see it.
  static void tecla(const std::string& nombre, bool abajo) {
    Input::pushEvent(InputEvent::keyEvent(engine::keyFromName(nombre), abajo));
  }
  // Presses the keys together on one frame.
  void pulsar(const std::vector<std::string>& nombres) {
    for (const auto& n : nombres) tecla(n, true);
    step();
  }
  void soltar(const std::vector<std::string>& nombres) {
    for (const auto& n : nombres) tecla(n, false);
    step();
  }

  // References into the world, usable only while these objects live.
  IT_Cartera& cartera;
  ES_Controles& controles;
  Registro& llevado;
  Registro& enUso;
};

// The one slot an action may reach through Click; Nadie means that it is dropped whatever the
// slots hold.
enum class Destino { EnUso, Llevado, Vista, Nadie };

struct Ruta {
  Accion accion;
  Destino destino;
};
// Where each action goes, written out for all 24 codes.
const Ruta kRutas[] = {
    {Accion::Recoger, Destino::Vista},
    {Accion::Soltar, Destino::Llevado},
    {Accion::Manejar, Destino::Vista},
    {Accion::Acelerar, Destino::EnUso},
    {Accion::Frenar, Destino::EnUso},
    {Accion::DejarDeUsar, Destino::Nadie},
    {Accion::Entrar, Destino::Vista},
    {Accion::Salir, Destino::EnUso},
    {Accion::Usar_ObjetoRecodigo, Destino::Nadie},
    {Accion::Observar, Destino::Nadie},
    {Accion::MoverArriba, Destino::EnUso},
    {Accion::MoverAbajo, Destino::EnUso},
    {Accion::MoverIzquierda, Destino::EnUso},
    {Accion::MoverDerecha, Destino::EnUso},
    {Accion::BajarGancho, Destino::EnUso},
    {Accion::SinFlechas, Destino::Nadie},
    {Accion::Moverse, Destino::Nadie},
    {Accion::MirarAlrededor, Destino::Nadie},
    {Accion::Llamar, Destino::Llevado},
    {Accion::Agacharse, Destino::Nadie},
    {Accion::Disparar, Destino::Llevado},
    {Accion::DejarEnSuelo, Destino::Llevado},
    {Accion::Conducto, Destino::Vista},
    {Accion::Casete, Destino::Llevado},
};
// Ties the table's length to the number of actions, so adding an action without a row stops the
// build.
static_assert(std::size(kRutas) == kNumeroDeAcciones);

TEST_F(ControlesTest, EveryActionReachesAtMostItsOwnSlotInEverySlotState) {
  for (int estado = 0; estado < 8; ++estado) {
    // Three bits give the eight slot states: 5, binary 101, is something carried and a handler
    // set, with nothing in use.
    const bool conLlevado = estado & 1, conEnUso = estado & 2, conVista = estado & 4;
    llenar(conLlevado, conEnUso, conVista);
    for (const Ruta& r : kRutas)
      for (bool seSolto : {false, true}) {
        Registro::entregas.clear();
        controles.Click(r.accion, seSolto);
        Entregas esperado;
        // A row has one destination, so at most one of these three adds an entry; when that slot
        // is empty the list stays empty and Click must reach nobody.
        if (r.destino == Destino::EnUso && conEnUso) esperado.push_back({"enUso", r.accion, seSolto});
        if (r.destino == Destino::Llevado && conLlevado) esperado.push_back({"llevado", r.accion, seSolto});
        if (r.destino == Destino::Vista && conVista) esperado.push_back({"vista", r.accion, seSolto});
        EXPECT_EQ(Registro::entregas, esperado) << "action " << static_cast<int>(r.accion) << ", carried " << conLlevado
                                                << ", in use " << conEnUso << ", handler " << conVista;
      }
  }
}

TEST_F(ControlesTest, CodesOutsideTheActionsReachNobody) {
  llenar(true, true, true);
  // The valid codes are 0 to 23, so 24 and -1 are the nearest misses and the int limits the
  // farthest. No clearing is needed, as the log must stay empty throughout.
  for (int codigo : {24, 25, 31, 32, 33, 100, INT_MAX, -1, -24, INT_MIN}) {
    controles.Click(static_cast<Accion>(codigo), false);
    EXPECT_TRUE(Registro::entregas.empty()) << codigo;
  }
}

TEST_F(ControlesTest, DestroyedSlotObjectsCountAsEmpty) {
  llenar(true, true, false);
  world().destroy(llevado.object());
  world().destroy(enUso.object());
  // The wallet is not emptied: it is left with slots whose objects are gone once this step is
  // over.
  step();
  for (const Ruta& r : kRutas) controles.Click(r.accion, false);
  EXPECT_TRUE(Registro::entregas.empty());
}

TEST_F(ControlesTest, KeysPressedTogetherFollowTheBindingOrder) {
  llenar(true, true, true);
  const ES_Controles::Teclas& t = controles.teclas;
  // Pressed in the exact reverse of the bindings, so the log can only match if the router follows
  // its own order and not that of arrival. The twelve keys give fifteen deliveries, since recoger,
  // soltar and ganchoYDisparo send two each.
  pulsar({t.ganchoYDisparo, t.salir, t.entrar, t.usarObjeto, t.dejarDeUsar, t.derecha, t.izquierda, t.frenar,
          t.acelerar, t.manejar, t.soltar, t.recoger});
  EXPECT_EQ(Registro::entregas, (Entregas{
                                    {"vista", Accion::Recoger, false},
                                    {"vista", Accion::Entrar, false},
                                    {"llevado", Accion::Soltar, false},
                                    {"enUso", Accion::Salir, false},
                                    {"vista", Accion::Manejar, false},
                                    {"enUso", Accion::Acelerar, false},
                                    {"enUso", Accion::Frenar, false},
                                    {"enUso", Accion::MoverIzquierda, false},
                                    {"enUso", Accion::MoverDerecha, false},
                                    // Straight to the slot: Click would drop these two.
                                    {"enUso", Accion::DejarDeUsar, false},
                                    {"llevado", Accion::Usar_ObjetoRecodigo, false},
                                    {"vista", Accion::Entrar, false},
                                    {"enUso", Accion::Salir, false},
                                    // One key, two objects: the machine first, then the gun.
                                    {"enUso", Accion::BajarGancho, false},
                                    {"llevado", Accion::Disparar, false},
                                }));
  Registro::entregas.clear();
  // Of the twelve releases only the four driving keys report one, with seSolto true; the others
  // act on the press alone.
  soltar({t.ganchoYDisparo, t.salir, t.entrar, t.usarObjeto, t.dejarDeUsar, t.derecha, t.izquierda, t.frenar,
          t.acelerar, t.manejar, t.soltar, t.recoger});
  EXPECT_EQ(Registro::entregas, (Entregas{
                                    {"enUso", Accion::Acelerar, true},
                                    {"enUso", Accion::Frenar, true},
                                    {"enUso", Accion::MoverIzquierda, true},
                                    {"enUso", Accion::MoverDerecha, true},
                                }));
}

TEST_F(ControlesTest, TheDropKeyDropsOnlyWhileCarryingAndAlwaysAsksToLeave) {
  struct Caso {
    bool conLlevado, conEnUso;
    Entregas esperado;
  };
  const Caso casos[] = {
      {true, true, {{"llevado", Accion::Soltar, false}, {"enUso", Accion::Salir, false}}},
      {false, true, {{"enUso", Accion::Salir, false}}},
      {true, false, {{"llevado", Accion::Soltar, false}}},
      {false, false, {}},
  };
  for (const Caso& c : casos) {
    // The handler is set in all four cases although none expects it, which shows that this key
    // does not reach the view.
    llenar(c.conLlevado, c.conEnUso, true);
    Registro::entregas.clear();
    pulsar({controles.teclas.soltar});
    soltar({controles.teclas.soltar});
    EXPECT_EQ(Registro::entregas, c.esperado) << "carried " << c.conLlevado << ", in use " << c.conEnUso;
  }
}

TEST_F(ControlesTest, AHeldSteeringKeySendsOnePressAndOneRelease) {
  llenar(false, true, false);
  pulsar({controles.teclas.acelerar});
  step(30);  // held, with no finger on the screen: the no-direction action reaches nobody
  soltar({controles.teclas.acelerar});
  step(5);
  // Two entries for over thirty frames held: the router reports changes of the key, not its state.
  EXPECT_EQ(Registro::entregas, (Entregas{{"enUso", Accion::Acelerar, false}, {"enUso", Accion::Acelerar, true}}));

  // Nothing in use: the straight deliveries have nowhere to go.
  llenar(false, false, false);
  Registro::entregas.clear();
  pulsar({controles.teclas.frenar, controles.teclas.dejarDeUsar, controles.teclas.salir});
  soltar({controles.teclas.frenar, controles.teclas.dejarDeUsar, controles.teclas.salir});
  EXPECT_TRUE(Registro::entregas.empty());
}

TEST_F(ControlesTest, TheRouterOfTheSceneIsTheLastOneCreated) {
  EXPECT_EQ(ES_Controles::controles.get(), &controles);
  ES_Controles& otro = make("Otro").addComponent<ES_Controles>();
  EXPECT_EQ(ES_Controles::controles.get(), &otro);
}

#ifndef NDEBUG
TEST_F(ControlesTest, DebugHidePlayerKeyFlipsTheFirstEnemysSightOnlyWhenEnabled) {
  // The key holds a reason of its own: flipping it back does not undo the scene's or a catch's.
  EN_Vision& vision = make("Enemigo").addComponent<EN_Vision>();
  // Clears the scene's own reason so that what follows comes from the key alone.
  vision._ignorarJugador = false;
  pulsar({controles.teclas.ocultarJugador});
  soltar({controles.teclas.ocultarJugador});
  EXPECT_FALSE(vision.IgnorandoJugador()) << "onQinvis is off";
  controles.onQinvis = true;
  pulsar({controles.teclas.ocultarJugador});
  EXPECT_TRUE(vision.IgnorandoJugador());
  soltar({controles.teclas.ocultarJugador});
  // A second reason is added before the key is flipped back: the key's own reason goes, but the
  // catch's still keeps the player ignored.
  vision.Ignorar(EN_Vision::MotivoIgnorar::Captura, true);
  pulsar({controles.teclas.ocultarJugador});
  EXPECT_FALSE(vision.Ignorando(EN_Vision::MotivoIgnorar::Depuracion));
  EXPECT_TRUE(vision.IgnorandoJugador());
}

TEST_F(ControlesTest, DebugLaunchSceneKeyLoadsBuildIndexZero) {
  engine::BuildList lista;
  lista.names = {"ToqueMano"};
  lista.paths = {"tests/ToqueMano.json"};
  world().setBuildList(lista);
  pulsar({controles.teclas.escenaInicial});
  // One more frame for the requested load. From here on the fixture's references are to objects of
  // the scene that is gone, so only the world is queried.
  step();
  EXPECT_EQ(world().activeSceneName(), "ToqueMano");
  EXPECT_EQ(world().find("Controles"), nullptr) << "the old scene is gone";
}
#endif

}  // namespace
