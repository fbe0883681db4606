// The button bar (which entries are on screen) and the buttons (which of them are lit, and what a
// press and a lift send).
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Vision.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Casete.h"
#include "game/player/UI_Celular.h"
#include "game/player/UI_Cruz.h"
#include "game/player/UI_DejarCaer.h"
#include "game/player/UI_Disparar.h"
#include "game/player/UI_Entrar.h"
#include "game/player/UI_Gancho.h"
#include "game/player/UI_Indicador.h"
#include "game/player/UI_Mano.h"
#include "game/player/UI_Salir.h"
#include "game/player/UI_Volante.h"
#include "game/puzzles/DR_Dron.h"
#include "game/puzzles/PZ_1_Celular.h"
#include "game/puzzles/PZ_2_Cruz.h"
#include "game/puzzles/PZ_2_Espejo.h"
#include "game/puzzles/PZ_5_Arma.h"
#include "game/puzzles/PZ_Casete.h"
#include "tests/game/player/Registro.h"
#include "tests/support/EngineFixture.h"

namespace {

// Tests the on-screen buttons at two levels that must not be mixed up: whether an entry's object
// is active, which the bar decides, and whether its image is lit, which the button's own rule
// decides. Lit means both drawn and open to touches, and the two helpers demand that both flags
// agree. BarraTest builds a bar entry by entry and calls its show and hide methods. BotonesTest
// puts single buttons beside a holder and a view ray, changes what is carried, in use or in view,
// and takes a step so the per-frame rules run. The last test calls the pointer handlers directly
// and reads what was sent from Registro::entregas.
bool encendida(const engine::Image& i) { return i.enabled() && i.raycastTarget; }
// Not the plain opposite of the helper above: an image with one flag on and the other off is
// neither lit nor dark, so a half-switched button fails both.
bool apagada(const engine::Image& i) { return !i.enabled() && !i.raycastTarget; }

class BarraTest : public EngineTest {
 protected:
  // An entry with its image on a new object under the bar; `T` is the button kind on it, if any.
  template <class T = void>
  engine::Image& entrada(Accion accion, bool desactivarImagen = true) {
    // The number is the size of the list before this entry joins it, so the names run Boton0,
    // Boton1 and so on.
    engine::SceneObject& o = make("Boton" + std::to_string(barra.botones.size()), &barraObjeto);
    engine::Image& imagen = o.addComponent<engine::Image>();
    // The image is already on the object by now, which a button needs because it looks it up when
    // created. With T left as void no button is added, and the entry shows the bar's work alone.
    if constexpr (!std::is_void_v<T>) o.addComponent<T>().accion = accion;
    Boton b;
    b.accion = accion;
    b.boton = &imagen;
    b.desactivarImagen = desactivarImagen;
    barra.botones.push_back(b);
    return imagen;
  }
  // Reads the entry's own active flag, whatever the state of the bar above it.
  static bool mostrada(const engine::Image& i) { return i.object().activeSelf(); }

  // Declared before barra, whose initialiser uses it; the order of these two members matters.
  engine::SceneObject& barraObjeto = make("Barra");
  UI_Canvas& barra = barraObjeto.addComponent<UI_Canvas>();
};

TEST_F(BarraTest, AtStartOnlyTheOnFootSetIsShown) {
  engine::Image& mano = entrada(Accion::Recoger);
  engine::Image& palanca = entrada(Accion::Moverse);
  engine::Image& acelerar = entrada(Accion::Acelerar);
  step();
  EXPECT_TRUE(mostrada(mano));
  EXPECT_TRUE(mostrada(palanca));
  EXPECT_FALSE(mostrada(acelerar));
  EXPECT_TRUE(apagada(acelerar)) << "hidden entries have their image switched off";
  // The static reference leads to this bar, so other code can reach it without being handed one.
  EXPECT_EQ(UI_Canvas::canvas.get(), &barra);
}

TEST_F(BarraTest, HidingAndShowing) {
  engine::Image& mano = entrada(Accion::Recoger);
  engine::Image& mano2 = entrada(Accion::Recoger);  // several entries may carry one action
  engine::Image& fija = entrada(Accion::Soltar, false);
  engine::Image& salir = entrada(Accion::Salir);
  step();

  // An empty list with the hide-all flag set shows nothing and hides everything.
  barra.ActivarBotones({}, true);
  for (const Boton& b : barra.botones) EXPECT_FALSE(mostrada(*b.boton)) << b.nombreBoton;

  barra.ActivarBotones({Accion::Recoger}, true);
  EXPECT_TRUE(mostrada(mano));
  EXPECT_TRUE(mostrada(mano2));
  // Its action was not in the list, so it stays hidden by the earlier call although its image is
  // one the bar leaves alone.
  EXPECT_FALSE(mostrada(fija));

  // Without the hide-all first, entries of other actions stay as they were.
  barra.ActivarBotones({Accion::Salir}, false);
  EXPECT_TRUE(mostrada(mano));
  EXPECT_TRUE(mostrada(salir));

  // An entry that keeps its image keeps its lit state through hide and show.
  fija.setEnabled(true);
  fija.raycastTarget = true;
  barra.DesactivarBotones();
  barra.ActivarBotones({Accion::Soltar}, false);
  EXPECT_TRUE(mostrada(fija));
  EXPECT_TRUE(encendida(fija));
}

// Compares the lit state right after showing, before any step, with the state one step later. The
// first shows what the act of showing does, the second what the per-frame rule adds.
TEST_F(BarraTest, ShownEntriesComeBackDarkUntilTheirOwnRuleLightsThem) {
  IT_Cartera& cartera = make("Cartera").addComponent<IT_Cartera>();
  // Something has to be carried, or the drop button's rule would keep it dark and the last check
  // could not pass.
  cartera.Asignar_ElementoEnCartera(&make("Piedra").addComponent<Registro>());
  engine::Image& soltar = entrada<UI_DejarCaer>(Accion::Soltar);
  engine::Image& gancho = entrada<UI_Gancho>(Accion::BajarGancho);
  engine::Image& indicador = entrada<UI_Indicador>(Accion::MoverArriba);
  engine::Image& salir = entrada<UI_Salir>(Accion::Salir);
  step();
  // Lit before it is hidden, so being dark after the show below is a real loss of state and not
  // how it began.
  EXPECT_TRUE(encendida(soltar));

  barra.DesactivarBotones();
  barra.ActivarBotones({Accion::Soltar, Accion::BajarGancho, Accion::MoverArriba, Accion::Salir}, false);
  EXPECT_TRUE(mostrada(soltar));
  EXPECT_TRUE(apagada(soltar)) << "showing does not light";
  EXPECT_TRUE(encendida(gancho)) << "lit by being shown";
  EXPECT_TRUE(encendida(indicador));
  EXPECT_TRUE(encendida(salir));
  step();
  EXPECT_TRUE(encendida(soltar)) << "lit by its per-frame rule";
}

// ---- the lit rules ----

class BotonesTest : public EngineTest {
 protected:
  // The holder and the view ray are members with initialisers, so both already exist here and
  // before any button a test makes.
  BotonesTest() {
    vision.distanciaMaxima = 3;
    Registro::entregas.clear();
  }
  template <class T>
  T& boton(Accion accion = Accion::Recoger) {
    engine::SceneObject& o = make("Boton");
    o.addComponent<engine::Image>();  // before the button, which looks it up at creation
    T& b = o.addComponent<T>();
    b.accion = accion;
    return b;
  }
  // An object of kind T straight ahead, in view.
  template <class T>
  T& enVista() {
    // At z = 2 the box has its near face at 1.5 m, inside the 3 m reach set in the constructor.
    // Two of these at once would stand in the same place, so a test that wants another kind
    // destroys the first.
    engine::SceneObject& o = make("Delante");
    o.transform().setPosition({0, 0, 2});
    o.addComponent<engine::BoxCollider>();
    return o.addComponent<T>();
  }
  template <class T>
  T& objeto(const std::string& nombre) {
    return make(nombre).addComponent<T>();
  }
  static bool encendido(const UI_Boton& b) { return encendida(*b.imagen); }

  // Made before any button, so rules that ask the holder what is carried find this one.
  IT_Cartera& cartera = make("Cartera").addComponent<IT_Cartera>();
  JG_Vision& vision = make("Camara").addComponent<JG_Vision>();
};

// Being in view is not enough: the same object is checked with its hand flag down and then up.
TEST_F(BotonesTest, TheHandFollowsWhatTheObjectInViewAsksFor) {
  UI_Mano& mano = boton<UI_Mano>();
  mano.vision = &vision;
  step();
  EXPECT_FALSE(encendido(mano)) << "nothing in view";

  Registro& puerta = enVista<Registro>();
  step();
  EXPECT_FALSE(encendido(mano)) << "in view but not asking for the hand";
  puerta.VisibleParaMano = true;
  step();
  EXPECT_TRUE(encendido(mano));

  // Destroyed while still the last thing the ray found.
  vision.setEnabled(false);
  // With the ray switched off nothing replaces what it last found, so the button itself meets the
  // destroyed object in its rule and has to go dark.
  world().destroy(puerta.object());
  step(2);
  EXPECT_FALSE(encendido(mano));
}

TEST_F(BotonesTest, TheWheelLightsForAnyKindOfDrone) {
  // An empty subclass made for this test: a check for the exact type DR_Dron would miss it, one
  // that accepts derived types does not.
  class DronDeCarreras : public DR_Dron {};
  UI_Volante& volante = boton<UI_Volante>(Accion::Manejar);
  volante.vision = &vision;
  IT_Interactivo* delante = &enVista<Registro>();
  step();
  EXPECT_FALSE(encendido(volante));
  // Both objects stand on the same spot, so the first must go or the ray could still stop at it.
  world().destroy(delante->object());
  delante = &enVista<DronDeCarreras>();
  step(2);
  EXPECT_TRUE(encendido(volante));
}

TEST_F(BotonesTest, TheCrossLightsForItsOwnMirrorUntilThrown) {
  PZ_2_Espejo& espejo = enVista<PZ_2_Espejo>();
  PZ_2_Cruz& cruz = objeto<PZ_2_Cruz>("Cruz");
  PZ_2_Cruz& otraCruz = objeto<PZ_2_Cruz>("OtraCruz");
  // The local variable takes the name of the member template from this point on, so the call needs
  // this-> to reach the template.
  UI_Cruz& boton = this->boton<UI_Cruz>();  // finds the scene's view ray at creation
  step();
  EXPECT_FALSE(encendido(boton)) << "a mirror without a cross, nothing carried";

  // From here the mirror knows its cross, and what is carried decides: the other cross leaves the
  // button dark, this one lights it.
  espejo.cruz = &cruz;
  cartera.Asignar_ElementoEnCartera(&otraCruz);
  step();
  EXPECT_FALSE(encendido(boton)) << "another cross";
  cartera.Asignar_ElementoEnCartera(&cruz);
  step();
  EXPECT_TRUE(encendido(boton));
  // The right cross is still carried and the mirror still in view, so the thrown flag alone puts
  // the light out.
  espejo._lanzado = true;
  step();
  EXPECT_FALSE(encendido(boton));
}

// One table drives four buttons at once, so each row also shows which of them must stay dark.
TEST_F(BotonesTest, HolderButtons) {
  UI_Disparar& disparar = boton<UI_Disparar>(Accion::Disparar);
  UI_DejarCaer& dejar = boton<UI_DejarCaer>(Accion::Soltar);
  UI_Casete& casete = boton<UI_Casete>(Accion::Casete);
  UI_Celular& llamar = boton<UI_Celular>(Accion::Llamar);
  PZ_5_Arma& arma = objeto<PZ_5_Arma>("Escopeta");
  PZ_1_Celular& celular = objeto<PZ_1_Celular>("Celular");
  PZ_Casete& cinta = objeto<PZ_Casete>("Cinta");
  Registro& maquina = objeto<Registro>("Maquina");
  llamar.celular = &celular;

  struct Caso {
    const char* nombre;
    // What is carried and what is in use are separate places, and a row may fill either, both or
    // neither. The first pair of flags sets up the gun and the phone; the last four are the
    // expected lights.
    IT_Interactivo *llevado, *enUso;
    bool cargada, llamo;
    bool disparar, dejar, casete, llamar;
  };
  // Firing and calling need their object carried: with the machine carried and the loaded gun
  // merely in use, the fire button stays dark. The tape counts in either place, and the drop
  // button is lit in all rows but the empty one.
  const Caso casos[] = {
      {"empty", nullptr, nullptr, true, false, false, false, false, false},
      {"loaded shotgun carried", &arma, nullptr, true, false, true, true, false, false},
      {"unloaded shotgun carried", &arma, nullptr, false, false, false, true, false, false},
      {"loaded shotgun in use, not carried", &maquina, &arma, true, false, false, true, false, false},
      {"something in use only", nullptr, &maquina, true, false, false, true, false, false},
      {"tape carried", &cinta, nullptr, true, false, false, true, true, false},
      {"tape in use", nullptr, &cinta, true, false, false, true, true, false},
      {"phone before the call", &celular, nullptr, true, false, false, true, false, true},
      {"phone after the call", &celular, nullptr, true, true, false, true, false, false},
  };
  for (const Caso& c : casos) {
    // The holder and the objects are shared by the rows, so it is emptied first and nothing from
    // the row before remains.
    cartera.Vaciar();
    cartera.Asignar_ElementoEnCartera(c.llevado);
    cartera.Asignar_ElementoEnUso(c.enUso);
    // Set in every row, relevant or not, because the gun and the phone keep their flags from one
    // row to the next.
    arma.Cargada = c.cargada;
    celular.Llamo = c.llamo;
    step();
    EXPECT_EQ(encendido(disparar), c.disparar) << c.nombre;
    EXPECT_EQ(encendido(dejar), c.dejar) << c.nombre;
    EXPECT_EQ(encendido(casete), c.casete) << c.nombre;
    EXPECT_EQ(encendido(llamar), c.llamar) << c.nombre;
  }
}

TEST_F(BotonesTest, TheEnterButtonIsAlwaysDark) {
  UI_Entrar& entrar = boton<UI_Entrar>(Accion::Entrar);
  // An object in view that asks for the hand would light the hand button, so the scene offers a
  // reason to light and the button still stays dark.
  enVista<Registro>().VisibleParaMano = true;
  step();
  EXPECT_FALSE(encendido(entrar));
}

TEST_F(BotonesTest, APressSendsTheActionAndOnlySteeringSendsItsRelease) {
  ES_Controles& controles = make("Controles").addComponent<ES_Controles>();
  // Stands in for the controller: view actions are written down under their own name, without a
  // ray or an object in view.
  controles.interaccionar_Click = [](Accion a, bool s) { Registro::entregas.push_back({"vista", a, s}); };
  // With one object carried and another in use, every route has somebody to write the delivery
  // down, so an action that is routed cannot go unnoticed for lack of a receiver.
  cartera.Asignar_ElementoEnCartera(&objeto<Registro>("llevado"));
  cartera.Asignar_ElementoEnUso(&objeto<Registro>("enUso"));
  UI_Boton& b = boton<UI_Boton>();
  step();

  const Accion conSuelta[] = {Accion::Acelerar,   Accion::Frenar,         Accion::MoverArriba,
                              Accion::MoverAbajo, Accion::MoverIzquierda, Accion::MoverDerecha};
  // Goes through all the codes from 0 up, so a new action is covered without touching the loop.
  for (int codigo = 0; codigo < kNumeroDeAcciones; ++codigo) {
    const auto accion = static_cast<Accion>(codigo);
    b.accion = accion;
    Registro::entregas.clear();
    engine::PointerEventData dedo;
    // Press and lift are called straight on the button with no step between them, so what is
    // counted was sent by the handlers themselves.
    b.onPointerDown(dedo);
    b.onPointerUp(dedo);
    int pulsaciones = 0, sueltas = 0;
    for (const Entrega& e : Registro::entregas) {
      EXPECT_EQ(e.accion, accion);
      (e.seSolto ? sueltas : pulsaciones)++;
    }
    const bool esDireccion = std::find(std::begin(conSuelta), std::end(conSuelta), accion) != std::end(conSuelta);
    // Routed actions arrive once as a press; the six steering actions also once as a release.
    const bool enruta =
        (ES_Controles::kAccionesEnUso | ES_Controles::kAccionesLlevado | ES_Controles::kAccionesEnVista) >> codigo & 1u;
    EXPECT_EQ(pulsaciones, enruta ? 1 : 0) << codigo;
    EXPECT_EQ(sueltas, esDireccion ? 1 : 0) << codigo;
  }
  // Each press in the loop was followed by its lift, so this is the value _presionando holds with
  // no finger down.
  EXPECT_EQ(b._presionando, 1);
}

}  // namespace
