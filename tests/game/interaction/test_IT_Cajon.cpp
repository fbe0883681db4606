// Drawers, tap events, texts on appearance, look-only objects and key items.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Journal.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Text.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/interaction/DR_Llave.h"
#include "game/interaction/IE_IntEvent.h"
#include "game/interaction/IT_Cajon.h"
#include "game/interaction/IT_ObserMomentum.h"
#include "game/interaction/IT_SoloObservar.h"
#include "game/interaction/LeverControl_Item.h"
#include "game/interaction/MorvessaBook_Item.h"
#include "game/interaction/TEVRA_StartKey.h"
#include "tests/support/EngineFixture.h"

using engine::Vec3;

namespace {

// The hint box as the HUD has it, the sound bank with the drawer's clip and the sound pool.
const char* const kHud = R"({ "objects": [
  { "name": "Sonidos", "components": [ { "type": "Sonidos", "fields": { "cajon_abriendose": "cajon_abriendose" } },
                                        { "type": "ST_Audio" } ] },
  { "name": "HUD", "components": [ { "type": "RectTransform" }, { "type": "Canvas" },
                                   { "type": "UI_Canvas", "fields": { "observacion": { "ref": "pista" } } } ],
    "children": [
      { "id": "pista", "name": "Pista",
        "components": [ { "type": "RectTransform" }, { "type": "Image", "enabled": false }, { "type": "UI_Observacion" } ],
        "children": [ { "name": "Texto", "components": [ { "type": "RectTransform" }, { "type": "Text", "enabled": false } ] } ] }
    ] } ] })";

// The journal is reached through static calls, so it is emptied before each test: the checks below
// compare its exact entries and count. The HUD scene gives the drawers their clip and the texts a
// hint box to appear in.
class Objetos : public EngineTest {
 protected:
  Objetos() {
    engine::Journal::clear();
    loadText(kHud);
  }
  std::string pista() { return world().find("HUD/Pista/Texto")->getComponent<engine::Text>()->text; }
  // Counts the pool sources that are playing the drawer's clip at this moment. Overlapping plays
  // count separately, and one that has ended no longer counts, so call it soon after a tap.
  int clipsCajon() {
    int n = 0;
    for (int i = 0; i < ST_Audio::kFuentes; ++i)
      if (const engine::AudioSource* s = ST_Audio::audio->Fuente(i);
          s->isPlaying() && s->clip->name() == "cajon_abriendose")
        ++n;
    return n;
  }
  // Builds a closed drawer under a cabinet that is moved to (5, 0, 5) and turned 90 degrees, so
  // local and world axes differ and a slide worked out in world space would leave the expected
  // line. The closed position is set before the component is added, and the slide's fields before
  // the first step.
  IT_Cajon& cajon(Vec3 cerrado, IT_Cajon::Eje eje, float recorrido, bool positivo) {
    engine::SceneObject& mueble = make("Mueble");
    mueble.transform().setPosition({5, 0, 5});
    mueble.transform().setEulerAngles({0, 90, 0});
    engine::SceneObject& o = make("Cajon", &mueble);
    o.transform().setLocalPosition(cerrado);
    auto& c = o.addComponent<IT_Cajon>();
    c.eje = eje;
    c.recorrido = recorrido;
    c.positivo = positivo;
    step();
    return c;
  }
};

TEST_F(Objetos, ADrawerEasesAlongItsStraightLineWhereverItsParentsOriginIs) {
  const struct {
    Vec3 cerrado;
    IT_Cajon::Eje eje;
    bool positivo;
    Vec3 abierto;
  } casos[] = {
      {{0, 0.3f, 0}, IT_Cajon::Eje::Z, true, {0, 0.3f, 0.4f}},
      {{0, 0, 0}, IT_Cajon::Eje::X, false, {-0.4f, 0, 0}},  // closed at its parent's origin
      {{0.2f, 0.5f, -0.1f}, IT_Cajon::Eje::Y, true, {0.2f, 0.9f, -0.1f}},
  };
  for (const auto& c : casos) {
    // Folds the open position into one number to label the row: 43 for the first, -0.4 for the
    // second and -0.8 for the third.
    SCOPED_TRACE(c.abierto.x + c.abierto.y * 10 + c.abierto.z * 100);
    IT_Cajon& d = cajon(c.cerrado, c.eje, 0.4f, c.positivo);
    EXPECT_TRUE(d.VisibleParaMano);
    d.Interaccionar(Accion::Recoger, false);
    float antes = 0;
    for (int i = 0; i < 120; ++i) {
      step();
      const Vec3 p = d.transform().localPosition();
      // Guards the row closed at the origin: a slide direction got by normalizing that zero
      // position would be NaN and spread into the drawer's place.
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
      // Off the slide line by no more than rounding.
      const float fuera = glm::length(glm::cross(p - c.cerrado, glm::normalize(c.abierto - c.cerrado)));
      // The cross product with a unit vector has the length of the perpendicular distance, so this
      // measures sideways drift only, however far the drawer has slid.
      ASSERT_LT(fuera, 1e-5f) << "frame " << i;
      const float avance = glm::distance(p, c.cerrado);
      ASSERT_GE(avance, antes - 1e-6f) << "it never goes back while opening";
      antes = avance;
    }
    EXPECT_LT(glm::distance(d.transform().localPosition(), c.abierto), 1e-3f);
    // Destroys the whole cabinet through the root, not just the drawer, so each row runs with its
    // own pair alone.
    world().destroy(d.object().parent()->transform().root().object());
    step();
  }
}

TEST_F(Objetos, ASecondTapTurnsTheDrawerBackFromMidWayAndEachTapPlaysTheClip) {
  IT_Cajon& d = cajon({0, 0.3f, 0}, IT_Cajon::Eje::Z, 0.4f, true);
  d.Interaccionar(Accion::Recoger, false);
  EXPECT_EQ(clipsCajon(), 1);
  // Six steps are 0.1 s. The bounds below make sure the drawer is well inside its 0.4 travel, so
  // the second tap tests a reversal and not a tap on a drawer at rest.
  step(6);
  const float medio = d.transform().localPosition().z;
  ASSERT_GT(medio, 0.05f);
  ASSERT_LT(medio, 0.35f);
  d.Interaccionar(Accion::Recoger, false);
  EXPECT_EQ(clipsCajon(), 2) << "closing plays the same clip";
  step();
  EXPECT_LT(d.transform().localPosition().z, medio) << "back toward closed from where it was";
  step(120);
  EXPECT_NEAR(d.transform().localPosition().z, 0, 1e-3f);
  // Other actions, and releases, leave it alone.
  d.Interaccionar(Accion::Soltar, false);
  d.Interaccionar(Accion::Recoger, true);
  // The flag turns at the tap, not at the end of the slide. Had either call above counted as a
  // tap, it would be true here and the journal would hold a third entry.
  EXPECT_FALSE(d.cajonAbierto);
  std::vector<std::string> eventos;
  for (const auto& e : engine::Journal::entries()) eventos.push_back(e.event);
  EXPECT_EQ(eventos,
            (std::vector<std::string>{std::string(Eventos::CajonAbierto), std::string(Eventos::CajonCerrado)}));
}

TEST_F(Objetos, ASwitchedOffTapEventShowsNoHandAndIgnoresTapsUntilSwitchedOnAgain) {
  auto& e = make("Palanca").addComponent<IE_IntEvent>();
  int disparos = 0;
  e.IEn.addListener([&] { ++disparos; });
  e.desactivado = true;
  step();
  EXPECT_FALSE(e.VisibleParaMano);
  e.Interaccionar(Accion::Recoger, false);
  EXPECT_EQ(disparos, 0);
  e.desactivado = false;
  // The hand flag follows desactivado during a step, not at the assignment, so a step is needed
  // before it is read.
  step();
  EXPECT_TRUE(e.VisibleParaMano) << "within one frame";
  e.Interaccionar(Accion::Recoger, true);
  e.Interaccionar(Accion::Entrar, false);
  // The one shot is the released Recoger. The tap made while the event was off was dropped, not
  // kept for later, or the count would be 2.
  EXPECT_EQ(disparos, 1) << "Recoger fires, pressed or released; nothing else does";
}

TEST_F(Objetos, ATextOnAppearanceShowsAfterItsDelayAndSwitchesItselfOff) {
  engine::SceneObject& o = make("Nota");
  // The object stays off while the fields are filled in, because the timing starts at enabling and
  // must find the text and the delay already set.
  o.setActive(false);
  auto& m = o.addComponent<IT_ObserMomentum>();
  m.observacion = "Alguien estuvo aqui.";
  m.delay = 0;
  o.setActive(true);
  step(2);  // the text is asked for on the frame after enabling; the hint box shows it 0.25 s later
  step(15);
  EXPECT_EQ(pista(), "Alguien estuvo aqui.");
  EXPECT_TRUE(m.enabled());
  step(90);  // 2 s after enabling
  EXPECT_TRUE(m.enabled());
  // At 60 steps a second, 107 steps have run so far, about 1.78 s; these 30 bring it to 137, about
  // 2.28 s. With delay 0 the switch-off is due at 2 s, between the two checks.
  step(30);
  EXPECT_FALSE(m.enabled()) << "off 2 x delay + 2 seconds after it was enabled";
}

TEST_F(Objetos, ALookOnlyObjectShowsItsTextAndATapWithinTheTimeoutStartsItAgain) {
  auto& s = make("Cuadro").addComponent<IT_SoloObservar>();
  s.observacion = "Un cuadro viejo.";
  s.handTimeot = 1;
  step();
  EXPECT_TRUE(s.VisibleParaMano);
  s.Interaccionar(Accion::Recoger, false);
  EXPECT_FALSE(s.VisibleParaMano);
  step(30);
  EXPECT_EQ(pista(), "Un cuadro viejo.");
  s.Interaccionar(Accion::Recoger, true);  // a tap within the timeout, not tested against the prompt
  step(45);                                // 1.25 s after the first tap, 0.75 s after the second
  // Counted from the first tap alone, the 1 s timeout would have ended by now and the hand would
  // be back. Still hidden means that the second tap restarted the count.
  EXPECT_FALSE(s.VisibleParaMano);
  // 65 steps after the second tap, about 1.08 s, so the restarted timeout has run out.
  step(20);
  EXPECT_TRUE(s.VisibleParaMano);
  EXPECT_EQ(engine::Journal::entries().size(), 2u);
}

TEST_F(Objetos, KeyItemsLightTheirHandPrompt) {
  const struct {
    const char* nombre;
    // A plain function pointer, which lambdas without captures convert to, lets each row add a
    // different component type while the loop handles them all through the base class.
    IT_Recogible& (*crear)(engine::SceneObject&);
  } casos[] = {
      {"DR_Llave", [](engine::SceneObject& o) -> IT_Recogible& { return o.addComponent<DR_Llave>(); }},
      {"TEVRA_StartKey", [](engine::SceneObject& o) -> IT_Recogible& { return o.addComponent<TEVRA_StartKey>(); }},
      {"MorvessaBook_Item",
       [](engine::SceneObject& o) -> IT_Recogible& { return o.addComponent<MorvessaBook_Item>(); }},
      {"LeverControl_Item",
       [](engine::SceneObject& o) -> IT_Recogible& { return o.addComponent<LeverControl_Item>(); }},
  };
  for (const auto& c : casos) {
    IT_Recogible& i = c.crear(make(c.nombre));
    step();
    EXPECT_TRUE(i.VisibleParaMano) << c.nombre;
    EXPECT_EQ(i.className(), c.nombre);
  }
}

}  // namespace
