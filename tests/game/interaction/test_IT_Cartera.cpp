// The carried-items holder: exact-class membership over both slots, weak slots that read empty once
// their object is destroyed, and an empty key sample that matches nothing.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "tests/support/EngineFixture.h"

namespace {

// The key classes are empty because only their type matters here. LlaveAHija derives from LlaveA
// to show that inheritance does not count as a match, and Maquina is interactive but not
// carryable.
class LlaveA : public IT_Recogible {};
class LlaveB : public IT_Recogible {};
class LlaveAHija : public LlaveA {};
class Maquina : public IT_Interactivo {};

// Names a class in a table row, since a template argument can't be picked at run time; the two
// switches below turn it into one. Ninguna stands for an empty slot.
enum class Clase { Ninguna, A, B, AHija, Recogible, Maquina };

class CarteraTest : public EngineTest {
 protected:
  CarteraTest() : cartera(make("Cartera").addComponent<IT_Cartera>()) {}

  // Makes a new object at each call, even for a class asked for before, so two results of the same
  // class are never the same item. Ninguna gives null, which leaves the slot it is assigned to
  // empty.
  IT_Interactivo* crear(Clase c, const std::string& nombre) {
    engine::SceneObject& o = make(nombre);
    switch (c) {
      case Clase::Ninguna:
        return nullptr;
      case Clase::A:
        return &o.addComponent<LlaveA>();
      case Clase::B:
        return &o.addComponent<LlaveB>();
      case Clase::AHija:
        return &o.addComponent<LlaveAHija>();
      case Clase::Recogible:
        return &o.addComponent<IT_Recogible>();
      case Clase::Maquina:
        return &o.addComponent<Maquina>();
    }
    return nullptr;
  }
  // Runs the template form of Contiene for the class that the row asks about.
  bool contieneClase(Clase c) const {
    switch (c) {
      case Clase::Ninguna:
        return false;
      case Clase::A:
        return cartera.Contiene<LlaveA>();
      case Clase::B:
        return cartera.Contiene<LlaveB>();
      case Clase::AHija:
        return cartera.Contiene<LlaveAHija>();
      case Clase::Recogible:
        return cartera.Contiene<IT_Recogible>();
      case Clase::Maquina:
        return cartera.Contiene<Maquina>();
    }
    return false;
  }

  IT_Cartera& cartera;
};

TEST_F(CarteraTest, MembershipIsByExactClassOverBothSlots) {
  struct Caso {
    const char* nombre;
    Clase llevado, enUso, pregunta;
    bool esperado;
  };
  const Caso casos[] = {
      {"nothing held", Clase::Ninguna, Clase::Ninguna, Clase::A, false},
      {"carried, same class", Clase::A, Clase::Ninguna, Clase::A, true},
      {"carried, another key class", Clase::B, Clase::Ninguna, Clase::A, false},
      {"a derived class does not count", Clase::AHija, Clase::Ninguna, Clase::A, false},
      {"the base never matches a derived item", Clase::A, Clase::Ninguna, Clase::Recogible, false},
      {"in use only", Clase::Ninguna, Clase::Maquina, Clase::Maquina, true},
      {"in use after a carried miss", Clase::B, Clase::A, Clase::A, true},
      {"neither slot matches", Clase::B, Clase::Maquina, Clase::A, false},
  };
  for (const Caso& c : casos) {
    // The holder is shared by all rows, so both slots are emptied first.
    cartera.Vaciar();
    cartera.Asignar_ElementoEnCartera(crear(c.llevado, "Llevado"));
    cartera.Asignar_ElementoEnUso(crear(c.enUso, "EnUso"));
    // In the row "in use after a carried miss" the carried LlaveB fails and the in-use LlaveA
    // answers true: a miss in the first slot must not end the search.
    EXPECT_EQ(contieneClase(c.pregunta), c.esperado) << c.nombre;
    // A sample object of the asked class (another object than the held one) answers the same.
    const IT_Interactivo* muestra = crear(c.pregunta, "Muestra");
    EXPECT_EQ(cartera.Contiene(muestra), c.esperado) << c.nombre << " (by sample)";
  }
}

TEST_F(CarteraTest, AnEmptyKeySampleMatchesNothing) {
  cartera.Asignar_ElementoEnCartera(crear(Clase::A, "Llave"));
  cartera.Asignar_ElementoEnUso(crear(Clase::Maquina, "Dron"));
  // Both slots are filled, so false can't come from an empty holder, and a null sample must not be
  // read for its class.
  EXPECT_FALSE(cartera.Contiene(nullptr));
}

TEST_F(CarteraTest, DestroyedObjectsLeaveTheirSlotsEmpty) {
  IT_Interactivo* llave = crear(Clase::A, "Llave");
  IT_Interactivo* maquina = crear(Clase::Maquina, "Maquina");
  cartera.Asignar_ElementoEnCartera(llave);
  cartera.Asignar_ElementoEnUso(maquina);
  world().destroy(llave->object());
  world().destroy(maquina->object());
  // From here on llave and maquina may dangle; the checks below go through the holder only and
  // never use them.
  step();
  EXPECT_FALSE(cartera.ContieneAlgo());
  EXPECT_EQ(cartera.ElementoEnCartera(), nullptr);
  EXPECT_EQ(cartera.ElementoEnUso(), nullptr);
  EXPECT_FALSE(cartera.Contiene<LlaveA>());
  EXPECT_FALSE(cartera.Contiene<Maquina>());
  EXPECT_EQ(cartera.Obtener_ElementoEnCartera<IT_Recogible>(), nullptr);
}

TEST_F(CarteraTest, SlotsAndGetters) {
  EXPECT_FALSE(cartera.ContieneAlgo());
  EXPECT_EQ(cartera.Obtener_ElementoEnCartera<IT_Recogible>(), nullptr);

  IT_Interactivo* llave = crear(Clase::A, "Llave");
  IT_Interactivo* maquina = crear(Clase::Maquina, "Maquina");
  cartera.Asignar_ElementoEnUso(maquina);
  EXPECT_TRUE(cartera.ContieneAlgo()) << "the in-use slot alone counts";
  cartera.Asignar_ElementoEnCartera(llave);
  // The typed getters accept a base class, so a LlaveA is returned as IT_Recogible, whereas
  // Contiene asks for the exact class. The next line shows the other side: a type that the item
  // doesn't have gives null.
  EXPECT_EQ(cartera.Obtener_ElementoEnCartera<IT_Recogible>(), llave);
  EXPECT_EQ(cartera.Obtener_ElementoEnCartera<LlaveB>(), nullptr);
  EXPECT_EQ(cartera.Obtener_ElementoEnUso<Maquina>(), maquina);

  cartera.Quitar_ElementoEnUso();
  EXPECT_EQ(cartera.ElementoEnCartera(), llave);
  // The in-use slot is filled again so that Vaciar has both slots to clear.
  cartera.Asignar_ElementoEnUso(maquina);
  cartera.Vaciar();
  EXPECT_FALSE(cartera.ContieneAlgo());
}

TEST_F(CarteraTest, ALaterHolderReplacesTheSceneHolder) {
  EXPECT_EQ(IT_Cartera::cartera(), &cartera);
  IT_Cartera& otra = make("Otra").addComponent<IT_Cartera>();
  // The new holder takes over as soon as it is added, without a step and while the first one still
  // exists.
  EXPECT_EQ(IT_Cartera::cartera(), &otra);
}

}  // namespace
