// Floating icons on the items fixture: when an icon shows (distance clamp and range, readiness, a
// clear line to the player, in front of the camera), picking up and dropping, an object that goes,
// and the manager that switches every icon off.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Image.h"
#include "game/interaction/FloatingUINew.h"
#include "game/interaction/FloatingUI_Manager.h"
#include "tests/game/interaction/ItemsFixture.h"

using engine::Vec3;

namespace {

class Iconos : public ItemsTest {
 protected:
  Iconos() { engine::Screen::setSize(1280, 720); }

  // A plain object with an icon (no probe marks it: it is neither tagged nor interactive), at the
  // player root's height, `z` metres along +Z (or behind him for negative z).
  FloatingUINew& conIcono(float z, float d1, float d2, bool ready) {
    engine::SceneObject& o = make("Marca");
    o.setActive(false);
    o.transform().setPosition({0, 1.08f, z});
    o.transform().setLocalScale(Vec3(0.1f));
    o.addComponent<engine::BoxCollider>();
    auto& f = o.addComponent<FloatingUINew>();
    f.plantillaUI = item("Botella").FloatingUIB->plantillaUI;
    f.d1 = d1;
    f.d2 = d2;
    f.Ready = ready;
    o.setActive(true);
    step(2);
    return f;
  }
};

TEST_F(Iconos, AnIconShowsOnlyWhenReadyInRangeAndInPlainSightOfThePlayer) {
  const struct {
    const char* caso;
    float z, d1, d2;
    bool ready, pared, visible;
  } casos[] = {
      {"in range", 1.5f, 0, 4, true, false, true},
      {"at half the range", 2.0f, 0, 4, true, false, false},
      {"closer than d1 counts as d1", 0.7f, 1.0f, 4, true, false, true},
      {"half the range not above d1", 1.0f, 2.0f, 3.9f, true, false, false},
      {"not ready", 1.5f, 0, 4, false, false, false},
      {"behind a wall", 1.5f, 0, 4, true, true, false},
      {"behind the camera", -1.5f, 0, 4, true, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cargar(1);
    if (c.pared) {
      engine::SceneObject& pared = make("Biombo");
      pared.transform().setPosition({0, 1.08f, 1});
      pared.addComponent<engine::BoxCollider>().size = {2, 2, 0.05f};
      step();
    }
    FloatingUINew& f = conIcono(c.z, c.d1, c.d2, c.ready);
    EXPECT_EQ(f.Visible(), c.visible);
    if (c.visible && c.z > 1) {
      // Over the object on screen: straight ahead, about the middle of the screen (the head bob
      // moves the camera a little).
      EXPECT_NEAR(f.uiUse->transform().position().x, 640, 60);
      EXPECT_GT(f.uiUse->transform().position().y, 0);
      EXPECT_LT(f.uiUse->transform().position().y, 720);
    }
  }
}

TEST_F(Iconos, PickingUpHidesTheIconAndDroppingMakesItReadyAgain) {
  IT_Recogible& llave = item("Llave");
  FloatingUINew& f = *llave.FloatingUIB;
  recoger(llave);
  EXPECT_FALSE(f.Ready);
  EXPECT_FALSE(f.noHand);
  EXPECT_FALSE(f.Visible());
  llave.Interaccionar(Accion::Soltar, false);
  EXPECT_TRUE(f.Ready);
  EXPECT_TRUE(f.noHand);
}

TEST_F(Iconos, AnIconGoesWithItsObject) {
  FloatingUINew& f = conIcono(1.5f, 0, 4, true);
  ASSERT_TRUE(f.Visible());
  engine::SceneObject& icono = f.uiUse->object();
  f.object().setActive(false);
  EXPECT_FALSE(f.uiUse->enabled()) << "no icon left frozen on screen";
  step();
  f.object().setActive(true);
  step();
  EXPECT_TRUE(f.Visible()) << "back with its object";
  engine::Ref<engine::SceneObject> ref(icono);
  world().destroy(f.object());
  step();
  EXPECT_FALSE(ref) << "destroyed with it";
}

TEST_F(Iconos, TheManagerKeepsEveryIconOffFromTwoSecondsOnWhenAsked) {
  FloatingUI_Manager& m = *objeto("Iconos").getComponent<FloatingUI_Manager>();
  FloatingUINew& f = conIcono(1.5f, 0, 4, true);
  EXPECT_TRUE(m.FloatingImages.empty());
  m.disableOnStart = true;
  seconds(2.1);
  ASSERT_GE(m.FloatingImages.size(), 6u) << "the fixture's icons and this one";
  EXPECT_FALSE(f.uiUse->object().activeSelf());
  m.disableOnStart = false;
  m.enableImages();
  step();
  EXPECT_TRUE(f.uiUse->object().activeSelf());
  m.disableImages();
  EXPECT_FALSE(f.uiUse->object().activeSelf());
}

}  // namespace
