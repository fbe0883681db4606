// The class-wide button set: AsignarAcciones touches the bar only when the set really changes, and the
// creation of a plain interactive object makes the next call reach the bar whatever it asks for.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/UI_Canvas.h"
#include "tests/support/EngineFixture.h"

// Readable failures: actions print as their codes.
void PrintTo(Accion a, std::ostream* os) { *os << static_cast<int>(a); }

namespace {

using Acciones = std::vector<Accion>;

const Acciones kConduccion = {Accion::Acelerar, Accion::Frenar, Accion::MoverIzquierda, Accion::MoverDerecha,
                              Accion::Salir};

class AsignarAccionesTest : public EngineTest {
 protected:
  AsignarAccionesTest() {
    // The class-wide state outlives a test: a plain interactive object's creation forgets it.
    make("Olvido").addComponent<IT_Interactivo>();
  }

  // A bar with one entry per action code, each entry's image on its own object.
  UI_Canvas& barra() {
    engine::SceneObject& o = make("Barra");
    UI_Canvas& b = o.addComponent<UI_Canvas>();
    for (int i = 0; i < kNumeroDeAcciones; ++i) {
      Boton entrada;
      entrada.accion = static_cast<Accion>(i);
      entrada.boton = &make("Boton" + std::to_string(i), &o).addComponent<engine::Image>();
      b.botones.push_back(entrada);
    }
    step();  // the bar's start shows the on-foot set
    return b;
  }

  static Acciones mostrados(const UI_Canvas& b) {
    Acciones out;
    for (const Boton& e : b.botones)
      if (e.boton->object().activeSelf()) out.push_back(e.accion);
    return out;
  }
  static void mostrarAMano(const UI_Canvas& b, Accion a) {
    b.botones[static_cast<std::size_t>(a)].boton->object().setActive(true);
  }
  // The on-foot set in table (code) order.
  static Acciones predeterminadasOrdenadas() {
    Acciones a = IT_Interactivo::AccionesPredeterminadas;
    std::sort(a.begin(), a.end());
    return a;
  }
};

TEST_F(AsignarAccionesTest, TheSameValuesAgainLeaveTheButtonsAsTheyAre) {
  UI_Canvas& b = barra();
  EXPECT_EQ(mostrados(b), predeterminadasOrdenadas());

  IT_Interactivo::AsignarAcciones(kConduccion);
  EXPECT_EQ(mostrados(b),
            (Acciones{Accion::Acelerar, Accion::Frenar, Accion::Salir, Accion::MoverIzquierda, Accion::MoverDerecha}));

  // A fresh array with the same values: the buttons are not touched (the hand-shown entry stays), but
  // the request is still remembered.
  mostrarAMano(b, Accion::Recoger);
  const Acciones copia(kConduccion.begin(), kConduccion.end());
  IT_Interactivo::AsignarAcciones(copia);
  EXPECT_TRUE(b.botones[0].boton->object().activeSelf());
  EXPECT_EQ(IT_Interactivo::acciones, copia);

  // The same values in another order count as a change: the bar is rebuilt.
  IT_Interactivo::AsignarAcciones(
      {Accion::Frenar, Accion::Acelerar, Accion::MoverIzquierda, Accion::MoverDerecha, Accion::Salir});
  EXPECT_FALSE(b.botones[0].boton->object().activeSelf());
}

TEST_F(AsignarAccionesTest, DirectResetsOfTheBarDoNotCountAsApplied) {
  UI_Canvas& b = barra();
  IT_Interactivo::AsignarAcciones(kConduccion);
  b.ActivarBotones(IT_Interactivo::AccionesPredeterminadas, true);  // as a death sequence does
  IT_Interactivo::AsignarAcciones(kConduccion);
  EXPECT_EQ(mostrados(b), predeterminadasOrdenadas()) << "the last applied set is still the driving one";
}

TEST_F(AsignarAccionesTest, APlainInteractiveObjectsCreationMakesTheNextCallReachTheBar) {
  UI_Canvas& b = barra();
  IT_Interactivo::AsignarAcciones(kConduccion);
  mostrarAMano(b, Accion::Recoger);

  // A carryable item has a creation step of its own: the applied set is kept.
  make("Llave").addComponent<IT_Recogible>();
  IT_Interactivo::AsignarAcciones(kConduccion);
  EXPECT_TRUE(b.botones[0].boton->object().activeSelf());

  make("Puerta").addComponent<IT_Interactivo>();
  EXPECT_TRUE(IT_Interactivo::acciones.empty());
  IT_Interactivo::AsignarAcciones(kConduccion);
  EXPECT_FALSE(b.botones[0].boton->object().activeSelf()) << "rebuilt although the set was on screen";
}

TEST_F(AsignarAccionesTest, AnEmptySetHidesEveryButton) {
  UI_Canvas& b = barra();
  IT_Interactivo::AsignarAcciones(kConduccion);
  IT_Interactivo::AsignarAcciones({});
  EXPECT_TRUE(mostrados(b).empty());
  mostrarAMano(b, Accion::Recoger);
  IT_Interactivo::AsignarAcciones({});  // the last applied set was empty too
  EXPECT_EQ(mostrados(b), Acciones{Accion::Recoger});
}

TEST_F(AsignarAccionesTest, WithoutABarTheSetIsNotMarkedApplied) {
  IT_Interactivo::AsignarAcciones(kConduccion);
  EXPECT_EQ(IT_Interactivo::acciones, kConduccion);
  UI_Canvas& b = barra();
  IT_Interactivo::AsignarAcciones(kConduccion);
  EXPECT_EQ(mostrados(b),
            (Acciones{Accion::Acelerar, Accion::Frenar, Accion::Salir, Accion::MoverIzquierda, Accion::MoverDerecha}));
}

}  // namespace
