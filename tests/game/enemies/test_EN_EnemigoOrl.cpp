// The second enemy: switched off she hears, opens and catches nothing, and nothing crashes; switched
// on she is silent, drops no traps and catches a player in reach who is not hidden, seen or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/enemies/EN_ObjetoEnemigo.h"
#include "game/puzzles/BearTrapTevra.h"
#include "game/puzzles/CrackingFloors.h"
#include "tests/game/enemies/EnemigaFixture.h"

namespace {

using Estado = EN_EnemigoOrl::EstadoEnemigoOrl;
using Evento = EN_EnemigoOrl::EventoEspecialOrl;

// An object of the house phone's kind that counts its uses.
class ObjetoPrueba : public EN_ObjetoEnemigo {
 public:
  int usos = 0;
  // Made available from the start, so in the tests below only the enemy's own state can decide
  // whether the object is used.
  ObjetoPrueba() { AsignarDisponible(true); }
  void Interaccionar() override {
    // The base runs first and the count follows, so one use is one call that has been through the
    // real handling.
    EN_ObjetoEnemigo::Interaccionar();
    ++usos;
  }
};

class EnemigaOrlTest : public EnemigaTest {
 protected:
  // A trigger volume of `size` on the floor at `at` carrying component T.
  template <class T>
  T& zona(const std::string& nombre, engine::Vec3 at, engine::Vec3 size = {1, 0.6f, 1}) {
    // The centre is raised by half the height, so the box stands on `at` instead of being sunk
    // halfway into the floor: with the default height of 0.6 it is centred at 0.3 and spans 0 to
    // 0.6.
    engine::SceneObject& o = make(nombre);
    o.transform().setPosition(at);
    auto& box = o.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = {0, size.y / 2, 0};
    return o.addComponent<T>();
  }
  // Teleports the player. The character controller is off while the transform is written and on
  // again afterwards, and kDePie is added so that `p` names a point on the floor, not the body's
  // own position.
  void irA(engine::Vec3 p) {
    auto* cc = jugador_.root->getComponent<engine::CharacterController>();
    cc->setEnabled(false);
    jugador_.root->transform().setPosition({p.x, kDePie + p.y, p.z});
    cc->setEnabled(true);
  }
};

TEST_F(EnemigaOrlTest, SwitchedOffSheHearsOpensAndCatchesNothing) {
  room();
  jugadorEn({0, 0, -8});
  Enemy uno = enemigo({10, 0, 10});
  Enemiga dos = enemiga({0, 0, 0}, uno.ruta);
  zona<BearTrapTevra>("Trampa", {0, 0, 4});
  zona<CrackingFloors>("Tabla", {4, 0, 4});
  step(2);
  // Taken after two steps, so any settling on the first frames does not count as motion.
  const engine::Vec3 inicio = dos.position();
  struct Caso {
    const char* que;
    std::function<void()> hacer;
  };
  const std::vector<Caso> casos = {
      {"a landing item",
       [&] {
         dos.brain->Ruido({5, 0, 5}, Evento::Nulo);
       }},
      {"a catch", [&] { dos.brain->Atacar(); }},
      {"a hiding-spot catch", [&] { dos.brain->Atacar2(); }},
      {"a reset", [&] { dos.brain->AtacarKilled(); }},
      {"a door", [&] { dos.brain->Informar_AbrirPuerta(static_cast<IT_Puerta*>(nullptr)); }},
      {"a creaking board",
       [&] {
         irA({4, 0, 4});
       }},
      {"a trap",
       [&] {
         irA({0, 0, 4});
       }},
  };
  // The cases run in order on the same enemy with no reset between them. Whatever one leaves
  // behind would show in the next, and drift adds up because `inicio` stays fixed. The 60 steps
  // leave time for a delayed reaction to appear.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    c.hacer();
    step(60);
    EXPECT_EQ(dos.brain->estadoActual, Estado::Patrulla);
    EXPECT_FALSE(dos.brain->_comenzoAMoverse);
    EXPECT_FALSE(dos.brain->_atacando);
    EXPECT_FALSE(dos.brain->ObjetivoNoConstante.has_value());
    EXPECT_LT(glm::distance(dos.position(), inicio), 1e-4f) << "no agent motion";
  }
  // The first enemy did hear the board and the trap.
  EXPECT_EQ(uno.brain->estadoActual, EN_Enemigo::EstadoEnemigo::Persecucion);
}

TEST_F(EnemigaOrlTest, InHerFirstFramesAfterSwitchOnANoiseIsHeardOnlyOnceSheIsSetUp) {
  room();
  jugadorEn({0, 0, -8});
  Enemy uno = enemigo({10, 0, 10});
  Enemiga dos = enemiga({0, 0, 0}, uno.ruta);
  encender(dos);
  dos.brain->Ruido({5, 0, 5}, Evento::Nulo);  // same frame as the switch-on: not set up yet
  EXPECT_FALSE(dos.brain->_comenzoAMoverse);
  // One step after the switch-on completes her set-up, so the same kind of call that was just
  // ignored now starts a chase.
  step();
  dos.brain->Ruido({5, 0, 5}, Evento::EscucharCrujido);
  EXPECT_EQ(dos.brain->estadoActual, Estado::Persecucion);
  ASSERT_TRUE(until([&] { return dos.brain->estadoActual == Estado::Alerta; }, 20));
  EXPECT_LT(glm::distance(dos.position(), engine::Vec3(5, 0, 5)), 0.6f);
}

TEST_F(EnemigaOrlTest, SheCatchesAPlayerBehindHerWhomTheFirstEnemyLeavesAlone) {
  room();
  jugadorEn({0, 0, -1.2f});  // 1.2 m behind whoever stands at the origin facing +z
  Enemy uno = enemigo({0, 0, 0});
  Enemiga dos = enemiga({12, 0, 12}, uno.ruta);
  step(60);
  EXPECT_FALSE(uno.vision->JugadorEnVista());
  EXPECT_FALSE(uno.brain->_atacando) << "the first enemy catches only what it sees";

  // The first enemy goes; the second takes its place and is switched on.
  uno.agent->setEnabled(false);
  uno.root->transform().setPosition({12, 0, -12});
  // Her agent is off during the move, as the controller is in irA, and on again before she is
  // switched on. At the origin she has the same 1.2 m gap to the player that the first enemy had
  // for 60 steps without catching him.
  dos.agent->setEnabled(false);
  dos.root->transform().setPosition({0, 0, 0});
  dos.agent->setEnabled(true);
  encender(dos);
  step(2);
  EXPECT_TRUE(dos.brain->_atacando);
  // A catch without sight is the point here: both must hold together. The count of one covers the
  // whole test, so it also shows that the first enemy raised no catch event earlier.
  EXPECT_FALSE(dos.vision->JugadorEnVista());
  EXPECT_EQ(count(Eventos::Atrapado), 1);
  EXPECT_TRUE(jugadorRoot->Bloqueado(MotivoBloqueo::Captura));
}

TEST_F(EnemigaOrlTest, SheIsSilentAndDropsNoTraps) {
  room();
  jugadorEn({0, 0, -12});
  // Hidden, the player cannot be caught, so the twenty rounds of noise are not cut short by a
  // capture.
  jugadorRoot->Esconder(MotivoEscondido::Escena);
  Enemy uno = enemigo({10, 0, 10});
  Enemiga dos = enemiga({0, 0, 0}, uno.ruta);
  encender(dos);
  step();
  int lineas = 0;
  for (int i = 0; i < 20; ++i) {
    // The noise moves through x = -4, -2, 0, 2, 4 and starts over, four rounds in all; i = 7 gives
    // 2 * 2 - 4 = 0. Successive noises are therefore never at the same place.
    dos.brain->Ruido({float(i % 5) * 2 - 4, 0, 6}, Evento::EscucharMuñeco);
    until([&] { return dos.brain->estadoActual == Estado::Alerta; }, 15);
    // The voice is sampled when the wait ends and again 60 steps later, and each sample adds 1 if
    // a line is playing, so a total of 0 means silence at all forty samples.
    lineas += dos.voz->isPlaying();
    step(60);
    lineas += dos.voz->isPlaying();
  }
  EXPECT_EQ(lineas, 0);
  EXPECT_TRUE(world().findObjectsOfType<BearTrapTevra>().empty());
}

TEST_F(EnemigaOrlTest, SheUsesAnEnemyUsedObjectOnlyOnceSwitchedOnAndOnlyTheFirstEnemysUseIsRecorded) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  Enemy uno = enemigo({10, 0, 10});
  Enemiga dos = enemiga({0, 0, 0}, uno.ruta);
  step();
  struct Caso {
    const char* quien;
    EN_EnemigoBase* cerebro;
    bool encenderla;
    int usos, registros;  // the object's uses, and the journal's entries so far
  };
  // The order matters: she stays on after the second case, and `registros` is a running total
  // while `usos` starts again with each new object. Her use leaves the journal at 0; the first
  // enemy's brings it to 1.
  const Caso casos[] = {
      {"she, switched off", dos.brain, false, 0, 0},
      {"she, switched on", dos.brain, true, 1, 0},
      {"the first enemy", uno.brain, false, 1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.quien);
    if (c.encenderla) {
      encender(dos);
      step();
    }
    auto& o = make("Telefono");
    o.setTag(ES_Tags::ObjetoEnemigo);
    auto& col = o.addComponent<engine::BoxCollider>();
    auto& obj = o.addComponent<ObjetoPrueba>();
    // The trigger is called by hand with the object's collider, so neither enemy has to walk there
    // and the result does not depend on physics timing.
    c.cerebro->onTriggerEnter(col);
    EXPECT_EQ(obj.usos, c.usos);
    EXPECT_EQ(count(Eventos::ObjetoUsadoPorEnemigo), c.registros);
    world().destroy(o);
  }
}

}  // namespace
