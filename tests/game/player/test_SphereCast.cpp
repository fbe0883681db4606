// The view probes: which icons each probe marks, and an interactive-tagged object without component
// or icon; and the responsive selector's choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/interaction/FloatingUINew.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_Pustishka.h"
#include "game/player/ResponsiveSelector.h"
#include "game/player/SphereCast.h"
#include "game/player/SphrNew.h"
#include "tests/support/EngineFixture.h"

using engine::Vec3;

namespace {

// Places small boxes in a row along +Z, runs a probe over them for a step, and checks which icons
// it raised through their Ready flag. The boxes differ in tag, component and icon, and these three
// decide whether a probe marks, skips or stops. Probes keep working while enabled, so a test that
// uses two must switch off or destroy the first before trusting the second. The selector test
// stands apart: it fills the selector's list by hand and calls Check directly, without a step.
class Sondas : public EngineTest {
 protected:
  // A box 1 m ahead per step along +Z; interactive ones carry the component and an icon not ready.
  FloatingUINew* caja(const std::string& nombre, float z, bool etiquetada, bool componente, bool icono) {
    engine::SceneObject& o = make(nombre);
    o.transform().setPosition({0, 0, z});
    // Scaled to 0.4 m a side, so boxes 0.6 m apart do not overlap: the one at 0.8 spans 0.6 to
    // 1.0, and the one at 1.4 spans 1.2 to 1.6.
    o.transform().setLocalScale(Vec3(0.4f));
    o.addComponent<engine::BoxCollider>();
    if (etiquetada) o.setTag(ES_Tags::Interactivo);
    FloatingUINew* f = nullptr;
    if (icono) {
      f = &o.addComponent<FloatingUINew>();
      // Lowered by hand, so a raised flag later can be put down to the probe.
      f->Ready = false;
    }
    // Without an icon f is still null, which gives the component an empty icon reference; callers
    // get that null back as well.
    if (componente) o.addComponent<IT_Interactivo>().FloatingUIB = f;
    return f;
  }
  template <class Sonda>
  Sonda& sonda() {
    engine::SceneObject& s = make("Sonda");
    return s.addComponent<Sonda>();
  }
  // The icons stay ready once marked; the probes never lower them.
  void marcar() { step(); }
};

// The table at 1.4 m stands between A and B, without tag or component. The first probe passes over
// it and ends on B; the second must not get beyond it.
TEST_F(Sondas, TheFirstProbeMarksEveryInteractiveHitAndTheSecondStopsAtTheFirstThatIsNot) {
  FloatingUINew* a = caja("A", 0.8f, true, true, true);
  caja("Mesa", 1.4f, false, false, false);
  FloatingUINew* b = caja("B", 2.0f, true, true, true);

  auto& s = sonda<SphereCast>();
  s.SphereRadius = 0.1f;
  s.maxDistance = 3;
  marcar();
  EXPECT_TRUE(a->Ready);
  EXPECT_TRUE(b->Ready) << "SphereCast marks every interactive hit";
  EXPECT_EQ(s.ElementoEnVista2.get(), b->object().getComponent<IT_Interactivo>()) << "the last hit's";
  // Left running, the first probe would raise B again in the next step and hide where the second
  // one stopped.
  s.setEnabled(false);

  a->Ready = b->Ready = false;
  auto& n = sonda<SphrNew>();
  n.SphereRad = 0.1f;
  n.distanciaMaxima = 3;
  marcar();
  EXPECT_TRUE(a->Ready);
  EXPECT_FALSE(b->Ready) << "SphrNew stops at the table";
  EXPECT_EQ(n.ElementoEnVista2.get(), nullptr) << "the table has no interactive component";
}

// Both faulty objects stand in front of the good one, so C being raised shows that the probe went
// on past them.
TEST_F(Sondas, AnInteractiveTaggedObjectWithoutComponentOrIconIsSkippedWithOneWarning) {
  for (bool primera : {true, false}) {
    SCOPED_TRACE(primera ? "SphereCast" : "SphrNew");
    // Both passes write to one log, so it is emptied for the second to count its own warnings.
    engine::log::clear();
    caja("Sin componente", 0.8f, true, false, true);
    caja("Sin icono", 1.2f, true, true, false);
    FloatingUINew* c = caja("C", 1.6f, true, true, true);
    if (primera) {
      auto& s = sonda<SphereCast>();
      s.SphereRadius = 0.1f;
      s.maxDistance = 3;
    } else {
      auto& n = sonda<SphrNew>();
      n.SphereRad = 0.1f;
      n.distanciaMaxima = 3;
    }
    // Three frames over the same objects, so a warning given per frame would be counted three
    // times.
    step(3);
    EXPECT_TRUE(c->Ready) << "the hits behind are still marked";
    int avisos = 0;
    // Counts the warnings that begin with the probe's own name, so warnings from elsewhere do not
    // matter here.
    for (const auto& l : engine::log::lines())
      if (l.level == engine::LogLevel::Warning && l.text.find(primera ? "SphereCast" : "SphrNew") == 0) {
        ++avisos;
        EXPECT_NE(l.text.find("Sin componente"), std::string::npos) << l.text;
      }
    EXPECT_EQ(avisos, 1) << "one warning, not one per frame";
    // Takes away the boxes and the first probe, which would otherwise act in the second pass too.
    for (const auto& root : world().roots()) world().destroy(*root);
    step();
  }
}

TEST_F(Sondas, TheResponsiveSelectorPicksTheSelectableNearestTheRayAboveItsThreshold) {
  auto& sel = make("Selector").addComponent<ResponsiveSelector>();
  auto selectable = [&](const std::string& nombre, float coseno) {
    engine::SceneObject& o = make(nombre);
    // 10 m away at the angle whose cosine is given, off the +Z ray.
    const float angulo = std::acos(coseno);
    // For a cosine of 0.98 this gives x of about 1.99 and z of 9.8, which is 10 m from the origin.
    o.transform().setPosition({10 * std::sin(angulo), 0, 10 * coseno});
    auto& s = o.addComponent<Selectable>();
    sel.selectables.emplace_back(&s);
    return &o;
  };
  const struct {
    float a, b;
    // The first two rows swap the values, so neither first nor last in the list can win by its
    // place. The last two put the threshold between 0.96 and 0.975: both at 0.96 give none, and
    // with 0.96 against 0.975 only b qualifies.
    int elegido;  // 0 none, 1 a, 2 b
  } casos[] = {{0.98f, 0.99f, 2}, {0.99f, 0.98f, 1}, {0.96f, 0.96f, 0}, {0.96f, 0.975f, 2}};
  for (const auto& c : casos) {
    // Objects of earlier rows stay in the world but leave the list, which is where the candidates
    // are registered.
    sel.selectables.clear();
    engine::SceneObject* a = selectable("a", c.a);
    engine::SceneObject* b = selectable("b", c.b);
    sel.Check({{0, 0, 0}, {0, 0, 1}});
    engine::SceneObject* esperado = c.elegido == 1 ? a : c.elegido == 2 ? b : nullptr;
    EXPECT_EQ(sel.GetSelection(), esperado) << c.a << " " << c.b;
    // LookPercentage is the cosine itself, not a value out of a hundred.
    EXPECT_NEAR(a->getComponent<Selectable>()->LookPercentage, c.a, 1e-4f);
  }
  // One at the ray's very origin has no direction: not selected, and no NaN.
  sel.selectables.clear();
  engine::SceneObject* encima = selectable("encima", 1);
  encima->transform().setPosition({0, 0, 0});
  sel.Check({{0, 0, 0}, {0, 0, 1}});
  EXPECT_EQ(sel.GetSelection(), nullptr);
  // NaN is unequal to everything, so this comparison would fail on it as well.
  EXPECT_EQ(encima->getComponent<Selectable>()->LookPercentage, 0);
}

TEST_F(Sondas, ANameOnlyObjectsIconIsReadyOnlyWhileTheProbeHasSomethingInView) {
  auto& s = sonda<SphereCast>();
  s.SphereRadius = 0.1f;
  s.maxDistance = 3;
  engine::SceneObject& o = make("Estatua");
  // Kept inactive until the icon and the flag are set, so the component wakes with its fields in
  // place.
  o.setActive(false);
  o.transform().setPosition({5, 0, 0});  // off the probe's line
  auto& icono = o.addComponent<FloatingUINew>();
  auto& p = o.addComponent<IT_Pustishka>();
  p.FloatingUIB = &icono;
  // Set to true beforehand, so the false checked after the step shows that the component cleared
  // it.
  p.VisibleParaMano = true;
  o.setActive(true);
  step();
  EXPECT_FALSE(p.VisibleParaMano) << "no hand prompt";
  EXPECT_FALSE(icono.Ready) << "nothing in view";
  FloatingUINew* a = caja("A", 1, true, true, true);
  step();
  ASSERT_TRUE(a->Ready);
  // Raised by hand, since the statue is off the probe's line; the check after the next step is
  // that the flag is left alone while A is in view.
  icono.Ready = true;
  step();
  EXPECT_TRUE(icono.Ready) << "the probe has an object in view";
  p.Interaccionar(Accion::Recoger, false);  // a tap does nothing
  EXPECT_FALSE(p.VisibleParaMano);
}

}  // namespace
