// Spawn spots and random placement: the seed decides which item takes which spot, every spot is taken
// once, a group that runs out or has no spots is a clear error, throw spots and headings, objects that
// are not carried, and what a container's use does to the item of its spot.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Utilidades.h"
#include "game/interaction/IT_Cajon.h"
#include "game/interaction/IT_RecogibleObjectRandomSpawn.h"
#include "game/interaction/OJ_Contenido.h"
#include "game/interaction/OJ_ParaTirar.h"
#include "game/player/JG_Brazo.h"
#include "tests/game/interaction/ItemsFixture.h"

using engine::Vec3;
using Grupo = OJ_Posicion::Grupo;

namespace {

// Two groups of tests on how items are given their spots. The first loads the items room under a
// seed and reads the result from the hierarchy, since a placed item becomes a child of its spot.
// The second builds its own spots and askers, so that a group can run short or have no spot at
// all. There the spots are made first, then the registry, then the askers, and one step runs
// before any result is read.
class Colocacion : public ItemsTest {
 protected:
  // Which spot each of the fixture's three small items took.
  std::map<std::string, std::string> reparto() {
    std::map<std::string, std::string> r;
    for (const char* nombre : {"Botella", "Lata", "Taza"}) {
      const engine::Transform* padre = objeto(nombre).transform().parent();
      // An item left without a parent goes in under a name of its own, so the caller can tell it
      // from a placed one.
      r[nombre] = padre ? padre->object().path() : "(none)";
    }
    return r;
  }
};

TEST_F(Colocacion, TheSameSeedPlacesTheSameItemsInTheSameSpotsAndAnotherSeedChangesIt) {
  const auto primero = reparto();
  std::map<std::string, int> usos;
  // Turns the map round to count items per spot. If two items shared a spot, the map would hold
  // two entries, one of them with a count of 2.
  for (const auto& [item, spot] : primero) ++usos[spot];
  EXPECT_EQ(usos.size(), 3u) << "three items, three spots, each taken once";
  for (const auto& [spot, n] : usos) EXPECT_EQ(n, 1) << spot;
  EXPECT_EQ(usos.count("(none)"), 0u);
  // Each item sits on its spot, its local pose zero, and the spot knows it.
  for (const char* nombre : {"Botella", "Lata", "Taza"}) {
    IT_Recogible& i = item(nombre);
    EXPECT_EQ(i.transform().localPosition(), Vec3(0)) << nombre;
    ASSERT_NE(i.posicionAsignada.get(), nullptr) << nombre;
    EXPECT_EQ(i.posicionAsignada->getComponent<OJ_Posicion>()->interactivoActivar.get(), &i) << nombre;
  }

  // The first layout came from the fixture's own load, so this comparison counts on the fixture
  // starting from seed 1 too.
  cargar(1);
  EXPECT_EQ(reparto(), primero);

  bool cambio = false;
  // Another seed may give the same layout by chance, so seeds 2 to 11 are tried until one differs.
  for (std::uint64_t seed = 2; seed < 12 && !cambio; ++seed) {
    cargar(seed);
    cambio = reparto() != primero;
  }
  EXPECT_TRUE(cambio) << "no other seed among ten placed the items differently";
}

TEST_F(Colocacion, UsingADrawerSwitchesOnItsItemUnlessThePlayerHoldsIt) {
  engine::SceneObject& espacio = objeto("Cajon").transform().find("Espacio")->object();
  ASSERT_EQ(espacio.children().size(), 1u);
  // Which item lies in the drawer depends on the seed, so it is reached through the spot and not
  // by name.
  IT_Recogible& dentro = *espacio.children()[0]->getComponent<IT_Recogible>();
  IT_Interactivo& cajon = *objeto("Cajon").getComponent<IT_Cajon>();

  dentro.object().setActive(false);
  cajon.Interaccionar(Accion::Recoger, false);
  EXPECT_TRUE(dentro.object().activeSelf()) << "a hidden item lying in the drawer is switched on";

  // Held as a hand-fixed stand-in, the item itself is hidden: the drawer must leave it so.
  JG_Brazo& brazo = *objeto("Brazo").getComponent<JG_Brazo>();
  engine::SceneObject& sustituto = make("Sustituto", brazo.brazoAnimado.get());
  brazo.brazoObjetosEstaticos = {{"Sostener", &sustituto}};
  dentro.Recoger("Sustituto");
  step();
  // The item has to be hidden by being held, or the second use of the drawer would prove nothing.
  ASSERT_FALSE(dentro.object().activeSelf());
  cajon.Interaccionar(Accion::Recoger, false);
  EXPECT_FALSE(dentro.object().activeSelf());
}

// Spots and askers built in code, so that the counts can differ from the fixture's.
class Registro : public EngineTest {
 protected:
  OJ_Posicion& spot(const std::string& nombre, Grupo g, Vec3 en) {
    engine::SceneObject& o = make(nombre);
    o.transform().setPosition(en);
    auto& p = o.addComponent<OJ_Posicion>();
    p.grupo = g;
    return p;
  }
  template <class T>
  T& pide(const std::string& nombre, Grupo g, bool hijo = true) {
    engine::SceneObject& o = make(nombre);
    // The object stays off while the fields are written, so they are all filled in by the time it
    // is switched on.
    o.setActive(false);
    auto& t = o.addComponent<T>();
    t.posicionarseAleatoriamente = true;
    t.grupo = g;
    t.hacerHijo = hijo;
    o.setActive(true);
    return t;
  }
};

TEST_F(Registro, AGroupThatRunsOutOrHasNoSpotsIsAnErrorNamingItAndTheAskerStays) {
  spot("A", Grupo::Bateria, {1, 0, 0});
  spot("B", Grupo::Bateria, {2, 0, 0});
  make("Registro").addComponent<OJ_Contenido>();
  IT_Recogible& p1 = pide<IT_Recogible>("Pila 1", Grupo::Bateria);
  IT_Recogible& p2 = pide<IT_Recogible>("Pila 2", Grupo::Bateria);
  IT_Recogible& p3 = pide<IT_Recogible>("Pila 3", Grupo::Bateria);
  IT_Recogible& nota = pide<IT_Recogible>("Nota", Grupo::Note);
  step();
  int colocadas = 0;
  // Adds one for each battery that got a parent. Which of the three goes without is left open;
  // only the total of two for two spots is fixed.
  for (IT_Recogible* p : {&p1, &p2, &p3}) colocadas += p->transform().parent() != nullptr;
  EXPECT_EQ(colocadas, 2);
  EXPECT_EQ(nota.transform().parent(), nullptr);
  EXPECT_EQ(nota.transform().position(), Vec3(0));
  std::vector<std::string> errores;
  // Two errors are expected: one for the third battery and one for the note, in the order the
  // askers were made.
  for (const auto& l : engine::log::lines())
    if (l.level == engine::LogLevel::Error) errores.push_back(l.text);
  ASSERT_EQ(errores.size(), 2u);
  EXPECT_NE(errores[0].find("group Bateria"), std::string::npos) << errores[0];
  EXPECT_NE(errores[1].find("group Note for Nota"), std::string::npos) << errores[1];
}

TEST_F(Registro, ObjectsNotCarriedTakeASpotTooAndWithoutChildhoodOnlyMoveThere) {
  OJ_Posicion& a = spot("A", Grupo::piece2, {1, 2, 3});
  make("Registro").addComponent<OJ_Contenido>();
  auto& soporte = pide<IT_RecogibleObjectRandomSpawn>("Soporte", Grupo::piece2, false);
  // A heading other than zero, so that a placement which also copied the spot's rotation would
  // show.
  soporte.transform().setEulerAngles({0, 30, 0});
  step();
  EXPECT_EQ(soporte.transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(soporte.transform().position(), Vec3(1, 2, 3)), 0, 1e-5f);
  EXPECT_NEAR(soporte.transform().eulerAngles().y, 30, 1e-3f) << "its rotation unchanged";
  EXPECT_EQ(a.interactivoActivar.get(), nullptr) << "the spot is not told";
}

TEST_F(Registro, AScatteredItemAlwaysLandsOnAThrowSpotFacingWithinAQuarterTurnOfAhead) {
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& o = make("Tiro " + std::to_string(i));
    // The spots stand at x 0, 2, 4 and 6 with the same height and depth, so x alone tells which
    // one an item took.
    o.transform().setPosition({static_cast<float>(i) * 2, 0.5f, 7});
    o.addComponent<OJ_Posicion_ParaTirar>();
  }
  make("Registro").addComponent<OJ_Contenido>();
  std::vector<OJ_ParaTirar*> items;
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& o = make("Hoja " + std::to_string(i));
    o.setActive(false);
    // 170 degrees lies outside the quarter turn allowed below, so an item that kept it would fail.
    o.transform().setEulerAngles({0, 170, 0});  // its authored heading does not count
    items.push_back(&o.addComponent<OJ_ParaTirar>());
    o.setActive(true);
  }
  step();
  std::map<float, int> usados;
  for (OJ_ParaTirar* i : items) {
    const Vec3 p = i->transform().position();
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    EXPECT_NEAR(p.z, 7, 1e-5f);
    ++usados[p.x];
    // The heading is brought to a signed angle first: 300 has to read as -60 for the two bounds to
    // make sense. The extra hundredth of a degree is for rounding.
    const float rumbo = Utilidades::Angulo(i->transform().eulerAngles().y);
    EXPECT_GE(rumbo, -90.01f);
    EXPECT_LE(rumbo, 90.01f);
    EXPECT_TRUE(i->VisibleParaMano);
  }
  EXPECT_EQ(usados.size(), 4u) << "no two share a throw spot";
}

}  // namespace
