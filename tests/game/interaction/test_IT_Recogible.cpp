// Carryable items on the items fixture: the three drop modes and what their landing does, the landing
// table of the sound kinds, the swap, the silent cases, hand-fixed stand-ins, reset volumes, and the
// mends: a consumed item stays gone, a drop keeps the object in use, a put-down finds stairs and falls
// when there is nothing below.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_SoloObservar.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "tests/game/interaction/ItemsFixture.h"

using engine::Vec3;
using Modo = IT_Recogible::ModoCaida;
using Tipo = IT_Recogible::TipoDeSonidoRecogible;

namespace {

// Reads the position out of a journal detail. A text without the separator is reported as a
// failure and gives the zero point; the check is EXPECT because gtest's ASSERT macros can't be
// used in a function that returns a value.
Vec3 leerPunto(const std::string& texto) {
  // "Nombre @ x y z"
  Vec3 p(0);
  const auto at = texto.find(" @ ");
  EXPECT_NE(at, std::string::npos) << texto;
  // The 3 skips the separator itself, so sscanf starts at the first number.
  if (at != std::string::npos) std::sscanf(texto.c_str() + at + 3, "%f %f %f", &p.x, &p.y, &p.z);
  return p;
}

class Recogible : public ItemsTest {
 protected:
  // The player turned round to face -Z, where the room is empty: a throw lands on the bare floor.
  void darLaVuelta() {
    objeto("Jugador").transform().setEulerAngles({0, 180, 0});
    step();
  }
};

TEST_F(Recogible, EachDropModeLeavesTheHandAsItSaysAndOnlyAPutDownLandsSilently) {
  const struct {
    Modo modo;
    std::string_view evento;
    bool ruido;
    float lejos;  // metres ahead of the player (along -Z) at least, where the noise is
  } casos[] = {
      {Modo::EjercerFuerza, Eventos::Lanzado, true, 1.0f},
      {Modo::DejarCaer, Eventos::Soltado, true, 0.2f},
      {Modo::PosicionarEnSuelo, Eventos::DejadoEnSuelo, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.modo));
    // Each row starts from a freshly loaded scene with the same seed, so items are looked up after
    // this call and not kept from one row to the next.
    cargar(1);
    darLaVuelta();
    IT_Recogible& botella = item("Botella");
    recoger(botella);
    ASSERT_TRUE(botella._recodigo);
    ASSERT_EQ(cartera().ElementoEnCartera(), &botella);
    // Taken while the item is still in the hand, to compare with the heading after a put-down,
    // which levels the other two angles.
    const float yaw = botella.transform().eulerAngles().y;

    botella.Soltar(c.modo);
    engine::RigidBody& cuerpo = *botella.rigidbody;
    EXPECT_FALSE(cuerpo.isKinematic);
    EXPECT_TRUE(cuerpo.useGravity);
    EXPECT_EQ(botella.transform().parent(), nullptr);
    EXPECT_FALSE(cartera().ContieneAlgo());
    EXPECT_EQ(eventos(c.evento), std::vector<std::string>{"Botella"});
    // The speed is read before any step has run, so neither gravity nor a collision has changed it
    // and it can be compared with the launch constant.
    if (c.modo == Modo::EjercerFuerza) {
      // Along the camera, which faces -Z.
      EXPECT_NEAR(cuerpo.velocity().z, -IT_Recogible::velocidadLanzamiento, 1e-3f);
      EXPECT_NEAR(cuerpo.velocity().x, 0, 1e-3f);
    } else if (c.modo == Modo::PosicionarEnSuelo) {
      // The item is left 0.12 above the floor, not on it, so it still falls a little and makes the
      // contact that the landing check below waits for.
      EXPECT_NEAR(botella.transform().position().y, IT_Recogible::kAlturaSobreSuelo, 1e-4f) << "0.12 over the floor";
      EXPECT_NEAR(botella.transform().eulerAngles().x, 0, 1e-3f);
      EXPECT_NEAR(botella.transform().eulerAngles().z, 0, 1e-3f);
      EXPECT_NEAR(botella.transform().eulerAngles().y, yaw, 1e-2f) << "its heading kept";
    }

    ASSERT_TRUE(hasta([&] { return botella.aterrizado; })) << "the first floor contact counts as the landing";
    const auto aterrizajes = eventos(Eventos::Aterrizado);
    ASSERT_EQ(aterrizajes.size(), 1u);
    const auto ruidos = eventos(Eventos::Ruido);
    const auto oidos = eventos(Eventos::RuidoOido);
    if (c.ruido) {
      ASSERT_EQ(ruidos.size(), 1u);
      const Vec3 p = leerPunto(ruidos[0]);
      EXPECT_LT(p.y, 0.2f) << "the noise is where the item touches the floor: " << ruidos[0];
      // The player faces -Z, so farther ahead means a smaller z: a throw must land beyond z = -1,
      // a plain drop beyond -0.2.
      EXPECT_LT(p.z, -c.lejos) << ruidos[0];
      // Both enemies hear it, the first one first, at the floor point under the landing.
      ASSERT_EQ(oidos.size(), 2u);
      // rfind with start 0 can match only at the beginning, so this is a "starts with" test. The
      // separator in the prefix keeps "Enemigo" from also matching "EnemigoOrl".
      EXPECT_EQ(oidos[0].rfind("Enemigo @ ", 0), 0u) << oidos[0];
      EXPECT_EQ(oidos[1].rfind("EnemigoOrl @ ", 0), 0u) << oidos[1];
      for (const auto& o : oidos) {
        const Vec3 q = leerPunto(o);
        EXPECT_NEAR(q.x, p.x, 0.02f) << o;
        EXPECT_NEAR(q.z, p.z, 0.02f) << o;
      }
      ASSERT_FALSE(sonando().empty());
      // Only the last sound is looked at, since the pick-up sound may still be playing; the silent
      // case below has to go through the whole list instead.
      EXPECT_EQ(sonando().back().clip.rfind("metall_", 0), 0u) << sonando().back().clip;
      EXPECT_FLOAT_EQ(sonando().back().volumen, 0.25f);
    } else {
      EXPECT_TRUE(ruidos.empty());
      EXPECT_TRUE(oidos.empty());
      for (const auto& s : sonando()) EXPECT_EQ(s.clip.rfind("metall_", 0), std::string::npos) << s.clip;
    }
    // Later bounces are silent until the next pick-up and drop.
    step(60);
    // Still one entry after a further second in which the item may bounce or settle.
    EXPECT_EQ(eventos(Eventos::Aterrizado).size(), 1u);
  }
}

TEST_F(Recogible, EverySoundKindAlertsAndPlaysAsItsTableSays) {
  // Noise and clip are separate columns because neither follows from the other: Sugar, Card and
  // Lever alert the enemies without playing a clip, while SinSonido does neither.
  const struct {
    Tipo tipo;
    bool ruido;
    const char* clip;  // the clip names' prefix; null: no clip
    float volumen;
  } casos[] = {
      {Tipo::SinSonido, false, nullptr, 0},
      {Tipo::metall, true, "metall_", 0.25f},
      {Tipo::keyMetall, true, "keyMetal_", 0.5f},
      {Tipo::Sugar, true, nullptr, 0},
      {Tipo::Card, true, nullptr, 0},
      {Tipo::Wire, true, "wire_", 0.5f},
      {Tipo::Screwdriver, true, "screwdriver_", 0.5f},
      {Tipo::Shotgun, true, "shotgun_", 0.5f},
      {Tipo::Lever, true, nullptr, 0},
      {Tipo::pictPiece, true, "PictOueces_", 0.5f},
      {Tipo::book, true, "book_", 0.5f},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo));
    cargar(1);
    darLaVuelta();
    IT_Recogible& botella = item("Botella");
    botella.tipoDeSonido = c.tipo;
    recoger(botella);
    // Without this wait the pick-up sound could still be in the list and break the exact counts of
    // one clip or none below.
    step(40);  // the pick-up sound has ended
    botella.Soltar(Modo::DejarCaer);
    ASSERT_TRUE(hasta([&] { return botella.aterrizado; }));
    EXPECT_EQ(eventos(Eventos::Ruido).size(), c.ruido ? 1u : 0u);
    // One noise gives two entries, one for each enemy that hears it.
    EXPECT_EQ(eventos(Eventos::RuidoOido).size(), c.ruido ? 2u : 0u);
    const auto s = sonando();
    if (c.clip) {
      ASSERT_EQ(s.size(), 1u);
      EXPECT_EQ(s[0].clip.rfind(c.clip, 0), 0u) << s[0].clip;
      EXPECT_FLOAT_EQ(s[0].volumen, c.volumen);
    } else {
      EXPECT_TRUE(s.empty());
    }
  }
}

TEST_F(Recogible, TakingASecondItemReleasesTheFirstWithItsSwapModeFirst) {
  IT_Recogible& botella = item("Botella");
  IT_Recogible& llave = item("Llave");
  recoger(botella);
  // The mode is set on the item already in the hand, because a swap reads it from the item being
  // released and not from the one being taken.
  botella._caidaIntercambiar = Modo::PosicionarEnSuelo;
  recoger(llave);
  EXPECT_EQ(cartera().ElementoEnCartera(), &llave);
  EXPECT_TRUE(llave._recodigo);
  EXPECT_FALSE(botella._recodigo);
  EXPECT_TRUE(botella.colocadoEnSuelo) << "released with its own swap mode";
  EXPECT_EQ(botella.transform().parent(), nullptr);
  EXPECT_EQ(eventos(Eventos::DejadoEnSuelo), std::vector<std::string>{"Botella"});
  const auto recogidos = eventos(Eventos::Recogido);
  EXPECT_EQ(recogidos, (std::vector<std::string>{"Botella", "Llave"}));
  // Soltar and DejarEnSuelo mean nothing to an item that is not held; Recoger nothing to one that is.
  botella.Interaccionar(Accion::Soltar, false);
  botella.Interaccionar(Accion::DejarEnSuelo, false);
  // The key is in the hand now, so neither a press nor a release of Recoger may take it again or
  // add a third Recogido entry.
  llave.Interaccionar(Accion::Recoger, false);
  llave.Interaccionar(Accion::Recoger, true);
  EXPECT_EQ(eventos(Eventos::Soltado).size() + eventos(Eventos::Lanzado).size(), 0u);
  EXPECT_EQ(eventos(Eventos::Recogido).size(), 2u);
}

TEST_F(Recogible, ItemsNeverDroppedAndItemsThatMayNotCollideMakeNoLanding) {
  // The key lies on the floor from the start: touching it is no landing.
  step(30);
  EXPECT_TRUE(eventos(Eventos::Aterrizado).empty());
  darLaVuelta();
  IT_Recogible& botella = item("Botella");
  recoger(botella);
  // Switched off before the release, so the bottle's whole fall happens with landings disabled.
  botella._colisionable = false;
  botella.Soltar(Modo::DejarCaer);
  // An absence can't be waited for with hasta, so the test runs a fixed 1.5 s, time enough for the
  // bottle to reach the floor.
  step(90);
  EXPECT_FALSE(botella.aterrizado);
  EXPECT_TRUE(eventos(Eventos::Aterrizado).empty());
  EXPECT_TRUE(eventos(Eventos::Ruido).empty());
}

TEST_F(Recogible, AStandInOfTheArmHidesTheItemWhileCarriedAndTheDropShowsItAgain) {
  JG_Brazo& brazo = *objeto("Brazo").getComponent<JG_Brazo>();
  engine::SceneObject& linterna = make("Linterna", brazo.brazoAnimado.get());
  linterna.setActive(false);
  brazo.brazoObjetosEstaticos = {{"Sostener", &linterna}};
  IT_Recogible& botella = item("Botella");
  botella.Recoger("Linterna");
  step();
  EXPECT_FALSE(botella.object().activeSelf());
  EXPECT_TRUE(linterna.activeInHierarchy());
  EXPECT_EQ(cartera().ElementoEnCartera(), &botella);
  // The item's object is inactive at this point, so the drop has to work on a switched-off item
  // and turn it on again itself.
  botella.Interaccionar(Accion::Soltar, false);
  EXPECT_TRUE(botella.object().activeInHierarchy());
  EXPECT_FALSE(linterna.activeInHierarchy());
  EXPECT_EQ(botella.rigidbody->collisionDetection, engine::CollisionDetection::Continuous);
}

TEST_F(Recogible, AResetVolumeSendsTheItemToTheSavePointKeepingItsSpeed) {
  IT_Recogible& botella = item("Botella");
  recoger(botella);
  botella.Soltar(Modo::DejarCaer);
  botella.transform().setPosition({2, -3.2f, 2});
  botella.rigidbody->setVelocity({0, -3, 0});
  // Two steps are enough for the volume to act, and few enough that the item has hardly fallen
  // from the save point: at 3 m/s it covers about 0.1 m, inside the 0.2 allowed below.
  step(2);
  const Vec3 guardado = objeto("PuntoGuardado").transform().position();
  EXPECT_NEAR(botella.transform().position().x, guardado.x, 0.05f);
  EXPECT_NEAR(botella.transform().position().z, guardado.z, 0.05f);
  EXPECT_GT(botella.transform().position().y, guardado.y - 0.2f);
  // Tells a kept speed from a cleared one: starting again from rest, two steps of normal gravity
  // would give only about 0.3 m/s.
  EXPECT_LT(botella.rigidbody->velocity().y, -2.5f);
}

TEST_F(Recogible, AConsumedItemLeavesTheArmAndItsDrawerNoLongerBringsItBack) {
  // Whichever small item the seed put in the drawer.
  engine::SceneObject& espacio = objeto("Cajon").transform().find("Espacio")->object();
  // The seed decides which item lies here, but there must be exactly one, or the index below would
  // pick blindly.
  ASSERT_EQ(espacio.children().size(), 1u);
  IT_Recogible& consumido = *espacio.children()[0]->getComponent<IT_Recogible>();
  recoger(consumido);
  consumido.Suprimir();
  step();
  // The reference can still be read because consuming an item switches its object off and doesn't
  // destroy it.
  EXPECT_FALSE(consumido.object().activeSelf());
  EXPECT_FALSE(consumido._recodigo);
  EXPECT_EQ(consumido.transform().parent(), nullptr) << "out of the arm";
  EXPECT_FALSE(cartera().ContieneAlgo());
  EXPECT_EQ(eventos(Eventos::Suprimido).size(), 1u);

  // Opening the drawer is what could switch the item on again, if its spot still remembered it.
  objeto("Cajon").getComponent<IT_Interactivo>()->Interaccionar(Accion::Recoger, false);
  step();
  EXPECT_FALSE(consumido.object().activeSelf()) << "the drawer's spot has forgotten it";

  IT_Recogible& llave = item("Llave");
  recoger(llave);
  EXPECT_EQ(cartera().ElementoEnCartera(), &llave);
  const engine::SceneObject& mano = *objeto("Brazo").getComponent<JG_Brazo>()->brazoAnimado;
  std::vector<const engine::SceneObject*> enLaMano;
  // Other children of the arm are skipped. Inactive ones are not, so a consumed item left in the
  // hand would show up as a second entry even though it can't be seen.
  for (const auto& hijo : mano.children())
    if (hijo->getComponent<IT_Recogible>()) enLaMano.push_back(hijo.get());
  EXPECT_EQ(enLaMano, std::vector<const engine::SceneObject*>{&llave.object()}) << "only the new item is in the hand";
}

TEST_F(Recogible, ADropKeepsTheObjectInUseAndNothingIsTakenWhileOneIs) {
  // The picture serves only as some interactive object to fill the in-use slot; it is assigned
  // directly and never operated.
  IT_Interactivo& maquina = *objeto("Cuadro").getComponent<IT_Interactivo>();
  IT_Recogible& botella = item("Botella");
  recoger(botella);
  cartera().Asignar_ElementoEnUso(&maquina);
  botella.Interaccionar(Accion::Soltar, false);
  EXPECT_EQ(cartera().ElementoEnCartera(), nullptr);
  EXPECT_EQ(cartera().ElementoEnUso(), &maquina) << "only the slot that held the item is cleared";

  IT_Recogible& lata = item("Lata");
  // The hand is empty by now, so the refusal can only come from the slot in use.
  recoger(lata);
  EXPECT_FALSE(lata._recodigo) << "the hands are busy working something";
  EXPECT_EQ(cartera().ElementoEnCartera(), nullptr);
}

TEST_F(Recogible, APutDownFindsStairsAndFallsWhenNothingIsBelow) {
  IT_Recogible& botella = item("Botella");
  recoger(botella);
  // Over the stairs platform, whose top is 0.3 up.
  botella.transform().setPosition({4, 1.2f, 0});
  botella.Interaccionar(Accion::DejarEnSuelo, false);
  // Platform top 0.3 plus 0.12 gives 0.42. Had the search missed the stairs and found the floor,
  // the bottle would be at 0.12.
  EXPECT_NEAR(botella.transform().position().y, 0.3f + IT_Recogible::kAlturaSobreSuelo, 1e-3f);
  EXPECT_TRUE(botella.colocadoEnSuelo);
  ASSERT_TRUE(hasta([&] { return botella.aterrizado; })) << "a landing on stairs counts";
  EXPECT_TRUE(eventos(Eventos::Ruido).empty());

  // The same bottle is used again on purpose: colocadoEnSuelo is true from the first put-down and
  // has to be false after the failed one.
  recoger(botella);
  // Beyond the floor's edge nothing is within reach below: the item simply falls.
  botella.transform().setPosition({30, 1.2f, 30});
  botella.Interaccionar(Accion::DejarEnSuelo, false);
  EXPECT_FALSE(botella.colocadoEnSuelo);
  EXPECT_NEAR(botella.transform().position().y, 1.2f, 1e-3f) << "not moved to any made-up point";
  // With no ground found, the put-down is logged as a plain drop, and the hand is emptied all the
  // same.
  EXPECT_EQ(eventos(Eventos::Soltado), std::vector<std::string>{"Botella"});
  EXPECT_FALSE(cartera().ContieneAlgo());
}

}  // namespace
