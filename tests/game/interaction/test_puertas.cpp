// The three door kinds on the fixed clock: the sounds of every material, the tap rules (hand
// timeout, lock and key, blocked, once, open at start), the eased turn, when a shut leaf is solid
// again, which enemies a door tells, and the animated door's events.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_PueAnim.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"
#include "tests/game/interaction/EscenaFixture.h"

namespace {

// The two key classes are empty because a lock looks only at the class: the cellar door below
// refuses a LlaveCocina and opens to a second LlaveSotano that is not its own sample.
class LlaveSotano : public IT_Recogible {};
class LlaveCocina : public IT_Recogible {};

using Sonidos_ = std::vector<std::pair<std::string, float>>;

class PuertasTest : public EscenaTest {
 protected:
  // A leaf 1 m wide hinged at `en` and turned `angulos`: the leaf collider first, then the doorway
  // volume (always a trigger, 0.6 m either side of the leaf), then an obstacle, switched off.
  template <class T>
  T& puerta(const std::string& nombre, const std::function<void(T&)>& ajustar = nullptr, engine::Vec3 en = {0, 0, 0},
            engine::Vec3 angulos = {0, 0, 0}) {
    engine::SceneObject& o = make(nombre);
    // The object stays inactive until `ajustar` has run, so the door wakes with its lock, material
    // and angles already set. Tests read the result as soon as this returns, for instance that a
    // locked door has its obstacle on.
    o.setActive(false);
    o.transform().setPosition(en);
    o.transform().setEulerAngles(angulos);
    // Must be added before the volume: hojaSolida asks for a single Collider and has to get the
    // leaf. The volume's isTrigger is true throughout, so with the order reversed a shut door
    // would read as passable.
    auto& hoja = o.addComponent<engine::BoxCollider>();
    hoja.center = {0.5f, 1, 0};
    hoja.size = {1, 2, 0.1f};
    auto& volumen = o.addComponent<engine::BoxCollider>();
    volumen.isTrigger = true;
    volumen.center = {0.5f, 1, 0};
    volumen.size = {1, 2, 1.2f};
    // Added switched off, so an obstacle found on later was put on by the door itself.
    o.addComponent<engine::NavObstacle>().setEnabled(false);
    T& p = o.addComponent<T>();
    if (ajustar) ajustar(p);
    o.setActive(true);
    step();
    return p;
  }
  template <class K>
  K& llave(const std::string& nombre) {
    return make(nombre).addComponent<K>();
  }
  static void tocar(IT_PuertaBase& p) { p.Interaccionar(Accion::Recoger, false); }
  // A door holding no obstacle gives false, the same as one switched off. A check that the
  // obstacle was cleared therefore means something only after an earlier check that it was on.
  static bool obstaculo(const IT_PuertaBase& p) {
    const engine::NavObstacle* o = p.navMeshObstacle.get();
    return o && o->enabled();
  }
  static bool hojaSolida(const IT_PuertaBase& p) { return !p.object().getComponent<engine::Collider>()->isTrigger; }
  // The sounds `accion` starts, the pool quiet before and after.
  Sonidos_ oir(const std::function<void()>& accion) {
    silencio();
    accion();
    // Read straight after the action with no frame between, so what counts is the clips the call
    // itself starts; one begun on a later step would be missed.
    Sonidos_ s = sonando();
    silencio();
    return s;
  }
};

// ---- Sounds ----

struct CasoSonido {
  const char* nombre;
  bool animada;  // IT_DoorAnim, else IT_Puerta
  // Cast to the TipoDeSonido of the door kind under test, so the same number means different
  // things: 3 is the Boxebox row for IT_Puerta and the Gates row for IT_DoorAnim.
  int material;
  Sonidos_ abrir, cerrar, rechazo;
  Sonidos_ cerrojo;  // IT_Puerta: the lever; IT_DoorAnim: a locked door tapped with the key
  Sonidos_ forzadaAbrir, forzadaCerrar;
};

// An empty list is a real expectation, not a skipped check: the operation must start no clip.
const Sonidos_ kNada;
// Expected of material 1, Tejido. Material 2, Metal, is silent in all its columns, for all three
// door kinds.
const Sonidos_ kMetal{{"puerta_metal_abrir", 0.2f}};

// Rows are positional: abrir, cerrar, rechazo, cerrojo, forzadaAbrir, forzadaCerrar. Lists compare
// in order and volumes exactly, so Madera's cerrojo must give the lock clip at 0.3 first and the
// opening clip at 0.475 second.
const CasoSonido kCasosSonido[] = {
    {"Madera",
     false,
     0,
     {{"puerta_abriendose", 0.475f}},
     {{"puerta_cerrandose", 0.475f}},
     {{"puerta_cerrada", 0.3f}},
     {{"puerta_cerrada", 0.3f}, {"puerta_abriendose", 0.475f}},
     {{"puerta_abriendose", 0.475f}},
     {{"puerta_cerrandose", 0.475f}}},
    {"Tejido", false, 1, kMetal, kMetal, kNada, kMetal, kMetal, kMetal},
    {"Metal", false, 2, kNada, kNada, kNada, kNada, kNada, kNada},
    {"Boxebox",
     false,
     3,
     {{"boxOpen", 0.475f}},
     {{"boxClose", 0.475f}},
     kNada,
     {{"boxClose", 0.3f}, {"boxOpen", 0.475f}},
     kNada,
     kNada},
    {"Shkafchik",
     false,
     4,
     {{"shkaO", 0.475f}},
     {{"shkaclo", 0.475f}},
     kNada,
     {{"puerta_cerrada", 0.3f}, {"shkaO", 0.475f}},
     kNada,
     kNada},
    {"anim Madera",
     true,
     0,
     {{"puerta_abriendose", 0.475f}},
     {{"puerta_cerrandose", 0.475f}},
     {{"puerta_cerrada", 0.3f}},
     {{"puerta_cerrada", 0.3f}, {"puerta_abriendose", 0.475f}},
     {{"puerta_abriendose", 0.475f}},
     {{"puerta_cerrandose", 0.475f}}},
    {"anim Tejido", true, 1, kMetal, kMetal, kNada, kMetal, kMetal, kMetal},
    {"anim Metal", true, 2, kNada, kNada, kNada, kNada, kNada, kNada},
    {"anim Gates",
     true,
     3,
     {{"openGates", 0.2f}},
     {{"openGates", 0.2f}},
     kNada,
     {{"openGates", 0.2f}},
     {{"openGates", 0.2f}},
     {{"openGates", 0.2f}}},
    {"anim Crankk", true, 4, {{"openCrank", 0.2f}}, {{"openCrank", 0.2f}}, kNada, kNada, kNada, kNada},
    {"anim lever", true, 5, {{"openLever", 0.2f}}, {{"openLever", 0.2f}}, kNada, kNada, kNada, kNada},
    {"anim shkafchik", true, 6, {{"shkaO", 0.475f}}, {{"shkaclo", 0.475f}}, kNada, kNada, kNada, kNada},
};

TEST_F(PuertasTest, EachMaterialPlaysItsOwnClipsForEveryOperation) {
  for (const CasoSonido& c : kCasosSonido) {
    SCOPED_TRACE(c.nombre);
    // The argument is a null pointer that carries only a type and is never dereferenced. It lets
    // one body build either door kind, with T taken from it.
    auto comprobar = [&](auto* tipo) {
      using T = std::remove_pointer_t<decltype(tipo)>;
      auto material = [&](T& d) { d.tipoDeSonido = static_cast<typename T::TipoDeSonido>(c.material); };
      T& libre = puerta<T>(std::string(c.nombre) + " libre", material);
      EXPECT_EQ(oir([&] { tocar(libre); }), c.abrir) << "tap open";
      // Longer than the hand timeout, which ends between 0.9 and 1.1 s; sooner, the shutting tap
      // would be ignored and no clip heard.
      seconds(1.1);
      EXPECT_EQ(oir([&] { tocar(libre); }), c.cerrar) << "tap shut";

      LlaveSotano& muestra = llave<LlaveSotano>("muestra");
      auto cerrada = [&](T& d) {
        material(d);
        d.cerradaConLlave = true;
        d.llave = &muestra;
      };
      T& conLlave = puerta<T>(std::string(c.nombre) + " cerrada", cerrada);
      EXPECT_EQ(oir([&] { tocar(conLlave); }), c.rechazo) << "locked tap";
      seconds(1.1);
      // The kinds part here: IT_Puerta is unlocked by its lever with no key held, IT_DoorAnim by a
      // tap with a matching key in the holder.
      if constexpr (std::is_same_v<T, IT_Puerta>) {
        EXPECT_EQ(oir([&] { conLlave.Abrir_PuertaConCerrojo(); }), c.cerrojo) << "lever";
      } else {
        LlaveSotano& mia = llave<LlaveSotano>("llave");
        cartera->Asignar_ElementoEnCartera(&mia);
        EXPECT_EQ(oir([&] { tocar(conLlave); }), c.cerrojo) << "key unlock";
        // The holder is shared by all rows. A key left in it would open the next row's locked
        // door, where a refusal is expected.
        cartera->Vaciar();
      }

      T& forzada = puerta<T>(std::string(c.nombre) + " forzada", material);
      // Decided at compile time because the two kinds spell their forced calls differently; an
      // ordinary `if` would have to compile both spellings for each type.
      if constexpr (std::is_same_v<T, IT_Puerta>) {
        EXPECT_EQ(oir([&] { forzada.Open_PuertaBezZamka(); }), c.forzadaAbrir) << "forced open";
        // Called with no wait after the forced opening: unlike taps, forced calls are not held
        // back by the hand timeout.
        EXPECT_EQ(oir([&] { forzada.Close_PuertaBezZamka(); }), c.forzadaCerrar) << "forced shut";
      } else {
        EXPECT_EQ(oir([&] { forzada.Abrir_PuertaBezZamka(); }), c.forzadaAbrir) << "forced open";
        EXPECT_EQ(oir([&] { forzada.Cerrar_PuertaBezZamka(); }), c.forzadaCerrar) << "forced shut";
      }
    };
    if (c.animada) {
      comprobar(static_cast<IT_DoorAnim*>(nullptr));
    } else {
      comprobar(static_cast<IT_Puerta*>(nullptr));
    }
  }
}

TEST_F(PuertasTest, TheLightDoorPlaysWoodClothOrNothing) {
  struct Caso {
    IT_PueAnim::TipoDeSonido material;
    Sonidos_ abrir, cerrar, rechazo, cerrojo, forzada;
  };
  const Caso casos[] = {
      {IT_PueAnim::TipoDeSonido::Madera,
       {{"puerta_abriendose", 0.475f}},
       {{"puerta_cerrandose", 0.475f}},
       {{"puerta_cerrada", 0.3f}},
       {{"puerta_cerrada", 0.3f}, {"puerta_abriendose", 0.475f}},
       {{"puerta_abriendose", 0.475f}}},
      {IT_PueAnim::TipoDeSonido::Tejido, kMetal, kMetal, kNada, kMetal, kMetal},
      {IT_PueAnim::TipoDeSonido::Metal, kNada, kNada, kNada, kNada, kNada},
  };
  LlaveSotano& muestra = llave<LlaveSotano>("muestra");
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.material));
    IT_PueAnim& p = puerta<IT_PueAnim>("ligera", [&](IT_PueAnim& d) { d.tipoDeSonido = c.material; });
    EXPECT_EQ(oir([&] { tocar(p); }), c.abrir);
    // No wait before the second tap, since this kind has no hand timeout; the same pair on the
    // other two kinds needs 1.1 s between.
    EXPECT_EQ(oir([&] { tocar(p); }), c.cerrar);
    IT_PueAnim& cerrada = puerta<IT_PueAnim>("ligera cerrada", [&](IT_PueAnim& d) {
      d.tipoDeSonido = c.material;
      d.cerradaConLlave = true;
      d.llave = &muestra;
    });
    EXPECT_EQ(oir([&] { tocar(cerrada); }), c.rechazo);
    // The clips cannot settle this for Metal, where opening and refusing are both silent; only the
    // state tells a refused tap from one that opened the door.
    EXPECT_FALSE(cerrada._abierta);
    EXPECT_EQ(oir([&] { cerrada.Abrir_PuertaConCerrojo(); }), c.cerrojo);
    EXPECT_TRUE(cerrada._abierta);
    IT_PueAnim& forzada = puerta<IT_PueAnim>("ligera forzada", [&](IT_PueAnim& d) { d.tipoDeSonido = c.material; });
    EXPECT_EQ(oir([&] { forzada.Abrir_PuertaBezZamka(); }), c.forzada);
  }
}

// ---- Tap rules ----

TEST_F(PuertasTest, ATapWithinTheHandTimeoutIsIgnoredAndTheLightDoorHasNone) {
  IT_Puerta& codigo = puerta<IT_Puerta>("codigo");
  IT_DoorAnim& animada = puerta<IT_DoorAnim>("animada");
  for (IT_PuertaBase* p : std::vector<IT_PuertaBase*>{&codigo, &animada}) {
    SCOPED_TRACE(p->name());
    tocar(*p);
    EXPECT_TRUE(p->_abierta);
    EXPECT_FALSE(p->VisibleParaMano);
    seconds(0.9);
    tocar(*p);
    EXPECT_TRUE(p->_abierta) << "second tap inside the timeout";
    // 0.9 + 0.2 = 1.1 s after the first tap but only 0.2 s after the second. The hand being back
    // shows that an ignored tap does not start the timeout over.
    seconds(0.2);
    EXPECT_TRUE(p->VisibleParaMano);
    tocar(*p);
    EXPECT_FALSE(p->_abierta);
  }

  IT_PueAnim& ligera = puerta<IT_PueAnim>("ligera");
  tocar(ligera);
  step();
  tocar(ligera);
  EXPECT_FALSE(ligera._abierta) << "no timeout: the next frame's tap reverses the turn";
}

TEST_F(PuertasTest, ALockedDoorKeepsEnemiesOutUntilAKeyOfItsClassOpensItForGood) {
  LlaveSotano& muestra = llave<LlaveSotano>("muestra");
  // The sample is inactive and never enters the holder; the door needs it only to know which class
  // of key fits.
  muestra.object().setActive(false);
  IT_Puerta& p = puerta<IT_Puerta>("sotano", [&](IT_Puerta& d) {
    d.cerradaConLlave = true;
    d.llave = &muestra;
    d.observacion = "Esta cerrada con llave";
  });
  EXPECT_TRUE(obstaculo(p)) << "a locked door starts with its obstacle on";

  // Another key class does not count; neither does an empty holder.
  LlaveCocina& otra = llave<LlaveCocina>("otra");
  cartera->Asignar_ElementoEnCartera(&otra);
  tocar(p);
  seconds(0.3);
  EXPECT_FALSE(p._abierta);
  EXPECT_EQ(pista(), "Esta cerrada con llave");
  EXPECT_EQ(veces(Eventos::PuertaRechazada, "sotano"), 1);
  EXPECT_TRUE(obstaculo(p));

  // With the 0.3 s above, 1.3 s have passed since the refused tap, so the next one cannot be lost
  // to the hand timeout.
  seconds(1);
  LlaveSotano& mia = llave<LlaveSotano>("mia");  // not the sample: any key of its class
  cartera->Asignar_ElementoEnCartera(&mia);
  tocar(p);
  EXPECT_TRUE(p._abierta);
  EXPECT_TRUE(p._cerrojoAbierto);
  EXPECT_FALSE(obstaculo(p)) << "the opened doorway is open to enemies too";
  EXPECT_EQ(veces(Eventos::PuertaAbierta, "sotano"), 1);

  // Emptied before the next two taps, so that shutting and opening again can only rest on the lock
  // having stayed undone.
  cartera->Vaciar();
  seconds(1.1);
  tocar(p);
  EXPECT_FALSE(p._abierta) << "unlocked for good: no key needed";
  seconds(1.1);
  tocar(p);
  EXPECT_TRUE(p._abierta);

  // Called while the door stands open after the last tap: the obstacle comes back without the door
  // having to be shut first.
  p.blockDoor();
  EXPECT_TRUE(obstaculo(p)) << "locked again";
}

TEST_F(PuertasTest, AForcedOrLeverOpeningAlsoClearsTheObstacle) {
  // None of the three doors is given a key, so the forced calls and the lever have to work without
  // one.
  IT_Puerta& forzada = puerta<IT_Puerta>("forzada", [](IT_Puerta& d) { d.cerradaConLlave = true; });
  IT_Puerta& palanca = puerta<IT_Puerta>("palanca", [](IT_Puerta& d) { d.cerradaConLlave = true; });
  IT_DoorAnim& animada = puerta<IT_DoorAnim>("animada", [](IT_DoorAnim& d) { d.cerradaConLlave = true; });
  for (IT_PuertaBase* p : std::vector<IT_PuertaBase*>{&forzada, &palanca, &animada}) EXPECT_TRUE(obstaculo(*p));
  forzada.Open_PuertaBezZamka();
  palanca.Abrir_PuertaConCerrojo();
  animada.Abrir_PuertaBezZamka();
  for (IT_PuertaBase* p : std::vector<IT_PuertaBase*>{&forzada, &palanca, &animada}) {
    SCOPED_TRACE(p->name());
    EXPECT_TRUE(p->_abierta);
    EXPECT_FALSE(obstaculo(*p));
  }
  EXPECT_FALSE(palanca.VisibleParaMano) << "the lever takes the hand away";
}

TEST_F(PuertasTest, ABlockedDoorShowsItsHintToThePlayerOnlyAndAnEnemyTapFollowsTheSameRules) {
  IT_Puerta& soldada = puerta<IT_Puerta>("soldada", [](IT_Puerta& d) {
    d.bloqueada = true;
    d.observacion = "Esta soldada";
  });
  // The enemy goes first on purpose: once the player had tapped, the hint would have been shown
  // and an empty one could no longer be expected.
  soldada.Interaccionar_Enemigo();
  seconds(0.5);
  EXPECT_EQ(pista(), "") << "an enemy at a blocked door shows the player nothing";
  EXPECT_FALSE(soldada._abierta);
  EXPECT_EQ(veces(Eventos::PuertaRechazada), 0);
  seconds(1);
  tocar(soldada);
  seconds(0.3);
  EXPECT_EQ(pista(), "Esta soldada");
  EXPECT_FALSE(soldada._abierta);

  IT_Puerta& libre = puerta<IT_Puerta>("libre");
  libre.Interaccionar_Enemigo();
  EXPECT_TRUE(libre._abierta);
  libre.Interaccionar_Enemigo();
  EXPECT_TRUE(libre._abierta) << "the hand timeout holds for enemies too";
}

TEST_F(PuertasTest, AOnceDoorStaysOpenButEveryUseStillWakesItsSpotItem) {
  engine::SceneObject& objeto = make("Nota");
  IT_Recogible& nota = objeto.addComponent<IT_Recogible>();
  // Off from the start, and switched off again by hand after each use, so that every check of
  // activeSelf sees a fresh wake and not the previous one.
  objeto.setActive(false);
  OJ_Posicion& spot = make("Spot").addComponent<OJ_Posicion>();
  spot.interactivoActivar = &nota;
  IT_Puerta& p = puerta<IT_Puerta>("armario", [&](IT_Puerta& d) {
    d.abrirSoloUnaVez = true;
    d.posicion = &spot;
  });
  tocar(p);
  EXPECT_TRUE(p._abierta);
  EXPECT_TRUE(objeto.activeSelf());
  objeto.setActive(false);
  seconds(1.1);
  tocar(p);
  EXPECT_TRUE(p._abierta);
  EXPECT_FALSE(p.VisibleParaMano) << "the timeout still starts";
  EXPECT_TRUE(objeto.activeSelf());
  objeto.setActive(false);
  // Sent in the same frame as the checks above, inside the hand timeout that the last tap began.
  // The item wakes all the same, so neither the timeout nor the kind of action holds it back.
  p.Interaccionar(Accion::Soltar, false);
  EXPECT_TRUE(objeto.activeSelf()) << "any action wakes the spot's item";
}

TEST_F(PuertasTest, ADoorOpenAtTheStartStandsOpenSilentlyAndTheFirstTapShutsIt) {
  IT_Puerta& p = puerta<IT_Puerta>("abierta", [](IT_Puerta& d) {
    d.abiertaPorDefecto = true;
    d.grados = 90;
  });
  EXPECT_TRUE(p._abierta);
  EXPECT_NEAR(engine::math::angleBetween(p.transform().localRotation(), engine::math::euler(0, 90, 0)), 0, 0.01);
  EXPECT_TRUE(sonando().empty());
  EXPECT_EQ(veces(Eventos::PuertaAbierta), 0);
  // Answered at once: standing open from the start does not begin a hand timeout.
  tocar(p);
  EXPECT_FALSE(p._abierta);
  EXPECT_EQ(veces(Eventos::PuertaCerrada, "abierta"), 1);
}

// ---- Turning and solidity ----

TEST_F(PuertasTest, TheTurnReplacesTheClosedAngleAndArrivesExactlyAfterItsDuration) {
  // `grados` is the yaw to arrive at, not an amount to add. Closed at 90 and set to 100, the leaf
  // travels only 10 degrees, which is why the checks on the way look for a value between 90 and
  // 100.
  IT_Puerta& p = puerta<IT_Puerta>("girada", [](IT_Puerta& d) { d.grados = 100; }, {0, 0, 0}, {0, 90, 0});
  tocar(p);
  const double t0 = engine::Time::time();
  while (engine::Time::time() - t0 < 0.5) step();
  EXPECT_GT(p.anguloActualY, 90);
  EXPECT_LT(p.anguloActualY, 100) << "on its way";
  while (engine::Time::time() - t0 < 3.0) step();
  // Together with the arrival check below, this pins the default turn to more than 3.0 s and no
  // more than 3.55 s.
  EXPECT_LT(p.progresoGiro, 1);
  while (engine::Time::time() - t0 < 3.55) step();
  EXPECT_FLOAT_EQ(p.anguloActualY, 100) << "to yaw 100, not 90 + 100";
  EXPECT_NEAR(engine::math::angleBetween(p.transform().localRotation(), engine::math::euler(0, 100, 0)), 0, 0.01);

  IT_Puerta& instantanea = puerta<IT_Puerta>("instantanea", [](IT_Puerta& d) {
    d.grados = 80;
    d._velocidad = 0;
  });
  tocar(instantanea);
  step();
  EXPECT_FLOAT_EQ(instantanea.anguloActualY, 80) << "no duration: there at once, no NaN";
}

TEST_F(PuertasTest, ALidTurningPastNinetyDegreesKeepsItsHinge) {
  IT_Puerta& tapa = puerta<IT_Puerta>("tapa", [](IT_Puerta& d) {
    d.eje = Eje::X;
    d.grados = 120;
    d.positivo = false;
  });
  // The lid turns about X, so its right vector is the hinge line and must not move during the
  // turn. Comparing it avoids Euler angles, which can describe a pitch past 90 degrees as a
  // different pitch with yaw and roll added.
  const engine::Vec3 bisagra = tapa.transform().right();
  float peor = 0;
  tocar(tapa);
  // 240 frames at 60 per second are 4 s, longer than the turn. `peor` keeps the worst stray of any
  // frame and is not reset before closing, so a wobble midway fails even if the end pose is right.
  for (int i = 0; i < 4 * 60; ++i) {
    step();
    peor = std::max(peor, engine::math::angleBetween(tapa.transform().right(), bisagra));
  }
  EXPECT_LT(peor, 0.01f) << "the hinge axis strays";
  EXPECT_NEAR(engine::math::angleBetween(tapa.transform().localRotation(), engine::math::euler(-120, 0, 0)), 0, 0.01);
  seconds(0.1);
  tocar(tapa);
  for (int i = 0; i < 4 * 60; ++i) {
    step();
    peor = std::max(peor, engine::math::angleBetween(tapa.transform().right(), bisagra));
  }
  EXPECT_LT(peor, 0.01f);
  EXPECT_NEAR(engine::math::angleBetween(tapa.transform().localRotation(), engine::math::euler(0, 0, 0)), 0, 0.01);
}

TEST_F(PuertasTest, AShutLeafTurnsSolidInItsOwnClosedPoseOnceTheDoorwayIsClear) {
  // Closed at yaw 90, opening to yaw 180.
  IT_Puerta& p = puerta<IT_Puerta>("pasillo", [](IT_Puerta& d) { d.grados = 180; }, {0, 0, 0}, {0, 90, 0});
  ASSERT_TRUE(hojaSolida(p));
  tocar(p);
  step();
  EXPECT_FALSE(hojaSolida(p)) << "passable while open";

  // Someone stands in the doorway while it shuts (the leaf runs along -z from the hinge at yaw 90).
  engine::SceneObject& alguien = make("Jugador");
  alguien.setTag(ES_Tags::Jugador);
  // At yaw 90 the leaf's local x points along -z, so its centre, 0.5 m from the hinge, lies at z =
  // -0.5: the player stands in the middle of the doorway.
  alguien.transform().setPosition({0, 1.08f, -0.5f});
  auto& capsula = alguien.addComponent<engine::CharacterController>();
  capsula.radius = 0.3f;
  seconds(4);
  tocar(p);
  // Long enough for the turn to finish, so by now it is the player in the volume, not an
  // unfinished turn, that keeps the leaf passable.
  seconds(4);
  EXPECT_TRUE(p.jugadorDentro);
  EXPECT_FALSE(hojaSolida(p)) << "not solid on the player";

  capsula.setEnabled(false);
  alguien.transform().setPosition({3, 1.08f, 3});
  capsula.setEnabled(true);
  // No further tap is made: the door notices by itself that the volume has emptied and makes the
  // leaf solid within 0.1 s.
  seconds(0.1);
  EXPECT_FALSE(p.jugadorDentro);
  EXPECT_TRUE(hojaSolida(p)) << "shut at yaw 90: solid again";

  // A lid about X: its yaw stays 0 all the way, yet it is not solid before it is back down.
  IT_Puerta& tapa = puerta<IT_Puerta>("tapa",
                                      [](IT_Puerta& d) {
                                        d.eje = Eje::X;
                                        d.grados = 80;
                                      },
                                      {5, 0, 5});
  tocar(tapa);
  seconds(4);
  tocar(tapa);
  // Half a second into a closing turn of over 3 s, the lid is still more than 1 degree from shut.
  // A test of yaw alone would already call it closed.
  seconds(0.5);
  EXPECT_GT(std::abs(tapa.anguloActualX), 1);
  EXPECT_FALSE(hojaSolida(tapa)) << "still closing";
  seconds(3.5);
  EXPECT_TRUE(hojaSolida(tapa));
}

// ---- Enemies ----

struct CasoEnemigo {
  const char* nombre;
  bool animada;
  const char* etiqueta;
  bool interacciona;
  // The least number of reports wanted, except that 0 means exactly none.
  int golpes;
};

TEST_F(PuertasTest, AShutDoorHearsTheEnemiesItTellsThroughItsDoorwayVolume) {
  // The bodies that walk into the doors carry only a tag and colliders; the enemy code sits on
  // these two separate objects.
  make("Cerebro").addComponent<EN_Enemigo>();
  make("CerebroOrl").addComponent<EN_EnemigoOrl>();
  // The expected zeros: an animated door does not report EnemigoOrl, a door with
  // interaccionaConEnemigo off reports nobody, and a tag that is no enemy's is ignored.
  const CasoEnemigo casos[] = {
      {"codigo Enemigo", false, "Enemigo", true, 1},    {"codigo EnemigoOrl", false, "EnemigoOrl", true, 1},
      {"anim Enemigo", true, "Enemigo", true, 1},       {"anim EnemigoOrl", true, "EnemigoOrl", true, 0},
      {"codigo sin aviso", false, "Enemigo", false, 0}, {"codigo otra cosa", false, "Suelo", true, 0},
  };
  float x = 0;
  for (const CasoEnemigo& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Doors stand 10 m apart, from x = 10 to 60, so a body walking into one never touches a
    // neighbour's volume.
    x += 10;
    if (c.animada) {
      puerta<IT_DoorAnim>(c.nombre, [&](IT_DoorAnim& d) { d.interaccionaConEnemigo = c.interacciona; }, {x, 0, 0});
    } else {
      puerta<IT_Puerta>(c.nombre, [&](IT_Puerta& d) { d.interaccionaConEnemigo = c.interacciona; }, {x, 0, 0});
    }
    // A kinematic body with a solid capsule, walking at 1.5 m/s into the shut leaf.
    engine::SceneObject& cuerpo = make("Cuerpo");
    cuerpo.setTag(c.etiqueta);
    cuerpo.addComponent<engine::RigidBody>().isKinematic = true;
    cuerpo.addComponent<engine::CapsuleCollider>().radius = 0.4f;
    // Starts well outside, so that entering is seen. The volume's face is at z = -0.6 and the
    // capsule's radius is 0.4, so they meet near z = -1; the walk goes on to about -0.2, into the
    // leaf itself.
    for (float z = -3; z < -0.2f; z += 1.5f / 60) {
      cuerpo.transform().setPosition({x + 0.5f, 1, z});
      step();
    }
    // A real enemy told of the shut door taps it open, and walking on into the open leaf tells it
    // again (which the enemy ignores, the door being open): at least one report, or none.
    if (c.golpes == 0)
      EXPECT_EQ(veces(Eventos::PuertaGolpeada, c.nombre), 0);
    else
      EXPECT_GE(veces(Eventos::PuertaGolpeada, c.nombre), c.golpes);
    cuerpo.setActive(false);
  }
}

// ---- The animated door ----

TEST_F(PuertasTest, TheAnimatedDoorUnlocksSilentlyOfEventsThenEveryToggleFiresItsThree) {
  LlaveSotano& muestra = llave<LlaveSotano>("muestra");
  int interaccion = 0, abierta = 0, cerrada = 0;
  std::vector<double> esperas;
  IT_DoorAnim& p = puerta<IT_DoorAnim>("reja", [&](IT_DoorAnim& d) {
    d.cerradaConLlave = true;
    d.llave = &muestra;
    d.delay2 = 0.5f;
    d.IneractionEvent.addListener([&] { ++interaccion; });
    d.OpenEvent.addListener([&] { ++abierta; });
    d.CloseEvent.addListener([&] { ++cerrada; });
    d.waitEvent.addListener([&] { esperas.push_back(engine::Time::time()); });
    make("Hoja", &d.object());
    d.object().addComponent<engine::Animator>().controller =
        engine::AnimatorController::load("animation/puerta_animada");
  });
  engine::Animator& animador = *p.animador;

  LlaveSotano& mia = llave<LlaveSotano>("mia");
  cartera->Asignar_ElementoEnCartera(&mia);
  tocar(p);
  // The animator's parameter is read only after a frame has passed since the tap.
  step();
  EXPECT_TRUE(p._abierta);
  EXPECT_FALSE(p.cerradaConLlave);
  EXPECT_EQ(interaccion + abierta + cerrada, 0) << "the key unlock fires no event";
  EXPECT_EQ(animador.getInteger(IT_DoorAnim::kParametroAbierta), 1);
  cartera->Vaciar();

  seconds(1.1);
  const double t0 = engine::Time::time();
  // The unlocking tap left the door open, so this one shuts it and the next opens it; that is why
  // `cerrada` is counted first.
  tocar(p);
  EXPECT_EQ(interaccion, 1);
  EXPECT_EQ(cerrada, 1);
  seconds(1.1);
  const double t1 = engine::Time::time();
  tocar(p);
  EXPECT_EQ(interaccion, 2);
  EXPECT_EQ(abierta, 1);
  seconds(0.1);
  EXPECT_EQ(animador.getInteger(IT_DoorAnim::kParametroAbierta), 1);
  seconds(1);
  // The list has been filling since the door was built, so exactly two entries also show that the
  // key unlock started no wait of its own.
  ASSERT_EQ(esperas.size(), 2u);
  // Each wait is measured from its own tap and should equal delay2; 0.02 s allows for a little
  // over one frame of 1/60 s.
  EXPECT_NEAR(esperas[0] - t0, 0.5, 0.02);
  EXPECT_NEAR(esperas[1] - t1, 0.5, 0.02);
}

}  // namespace
