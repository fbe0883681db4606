// The arm: which hold pose an item finds (its own entry before its class's), the hand-fixed objects,
// mirroring for the left hand, the ease-up and following the camera.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/JG_Brazo.h"
#include "tests/support/EngineFixture.h"

using engine::Vec3;

namespace {

// These three are empty because the lookup compares classes, not contents. LlaveMaestra derives
// from Llave so that a test can show that a base class's entry does not serve a derived item.
class Llave : public IT_Recogible {};
class LlaveMaestra : public Llave {};
class Moneda : public IT_Recogible {};

// Builds Brazo > BrazoAnimacion > BrazoAnimado > Linterna beside a separate camera. The root
// follows the camera and carries the mirroring, BrazoAnimacion does the easing, and BrazoAnimado
// is what gets shown or hidden.
class ArmTest : public EngineTest {
 protected:
  ArmTest() {
    engine::SceneObject& cam = make("Camara");
    camara = &cam;
    engine::SceneObject& a = make("Brazo");
    // The root stays inactive until its hierarchy exists and the component's fields are assigned,
    // so JG_Brazo does not start running with null references.
    a.setActive(false);
    engine::SceneObject& anim = make("BrazoAnimacion", &a);
    // This is the rest position that the ease ends at. It lies about 0.67 from posicionInicial:
    // 0.6 in y and 0.3 in z.
    anim.transform().setLocalPosition({0.3f, -0.2f, 0.5f});
    engine::SceneObject& model = make("BrazoAnimado", &anim);
    model.setActive(false);
    auto& renderer = model.addComponent<engine::MeshRenderer>();
    auto& poses = model.addComponent<engine::Animator>();
    // The state names have to match the pose names used in the arm's entries, since pose() reports
    // the state by name.
    poses.controller = engine::AnimatorController::fromText(R"({ "states": [
        {"name": "Vacio"}, {"name": "SostenerLlaveDorada"}, {"name": "SostenerLlave"},
        {"name": "SostenerMoneda"}, {"name": "SostenerLinterna"} ] })",
                                                            "poses");
    linterna = &make("Linterna", &model);
    linterna->setActive(false);
    brazo = &a.addComponent<JG_Brazo>();
    brazo->animator = &poses;
    brazo->brazoAnimacion = &anim;
    brazo->brazoAnimado = &model;
    brazo->skinnedMeshRenderer = &renderer;
    brazo->camara = camara;
    brazo->posicionInicial = {0.3f, -0.8f, 0.2f};
    brazo->rotacionInicial = {40, 0, 0};
    brazo->velocidad = 4;
    // The entry pairs a pose name with an object, while Activar is given the object's own name,
    // "Linterna", and not the pose.
    brazo->brazoObjetosEstaticos = {{"SostenerLinterna", linterna}};
    a.setActive(true);
    step();
  }

  template <class T>
  T& item(const std::string& name) {
    return make(name).addComponent<T>();
  }
  // The tests run a frame between Activar and this call, so that the animator has taken up the
  // requested state.
  std::string pose() { return brazo->animator->currentState().name; }
  bool shown() { return brazo->brazoAnimado->activeSelf(); }

  engine::SceneObject* camara = nullptr;
  engine::SceneObject* linterna = nullptr;
  JG_Brazo* brazo = nullptr;
};

TEST_F(ArmTest, AnItemsOwnEntryComesBeforeItsClassAndTheClassMustMatchExactly) {
  Llave& dorada = item<Llave>("LlaveDorada");
  Llave& muestra = item<Llave>("Llave 1");
  Llave& copia = item<Llave>("Llave 2");
  Moneda& moneda = item<Moneda>("Moneda 1");
  Moneda& otraMoneda = item<Moneda>("Moneda 2");
  LlaveMaestra& maestra = item<LlaveMaestra>("Maestra");
  // The object in a repeated entry is a sample that stands for its class: "Llave 2" finds its pose
  // through "Llave 1".
  brazo->brazoElementosRepetidos = {{"SostenerLlave", &muestra}, {"SostenerMoneda", &moneda}};
  brazo->brazoElementos = {{"SostenerLlaveDorada", &dorada}};

  const struct {
    IT_Recogible* elemento;
    const char* pose;  // null: no entry, the arm stays hidden
  } cases[] = {
      {&dorada, "SostenerLlaveDorada"},  // listed by object and of a listed class
      {&copia, "SostenerLlave"},        {&muestra, "SostenerLlave"},
      {&otraMoneda, "SostenerMoneda"},  {&maestra, nullptr},  // derives from a listed class: no match
  };
  for (const auto& c : cases) {
    brazo->Activar(c.elemento, Lado::Derecho, JG_Brazo::kSinObjetoBrazo);
    step();
    const std::string what = c.elemento->name();
    EXPECT_EQ(shown(), c.pose != nullptr) << what;
    if (c.pose) {
      EXPECT_EQ(pose(), c.pose) << what;
    }
    // Hides the arm again, so that the maestra case, which follows a shown one, cannot inherit
    // that arm's visibility.
    brazo->Desactivar();
  }
}

TEST_F(ArmTest, HandFixedObjectsGoByName) {
  brazo->Activar(nullptr, Lado::Derecho, "Linterna");
  step();
  EXPECT_TRUE(shown());
  EXPECT_TRUE(linterna->activeSelf());
  EXPECT_EQ(pose(), "SostenerLinterna");
  brazo->Desactivar();
  EXPECT_FALSE(shown());
  EXPECT_FALSE(linterna->activeSelf());

  // The flashlight's arm was put away just before, so an unknown name has to leave the arm hidden,
  // not bring back the last object.
  brazo->Activar(nullptr, Lado::Derecho, "Reloj");
  EXPECT_FALSE(shown()) << "no such object";
  brazo->Activar(nullptr, Lado::Derecho, JG_Brazo::kSinObjetoBrazo);
  EXPECT_FALSE(shown()) << "neither item nor object";
}

TEST_F(ArmTest, TheLeftHandMirrorsTheArmOnceAndTheRightUndoesIt) {
  Moneda& moneda = item<Moneda>("Moneda");
  brazo->brazoElementosRepetidos = {{"SostenerMoneda", &moneda}};
  engine::Transform& t = brazo->transform();
  brazo->Activar(&moneda, Lado::Izquierdo, JG_Brazo::kSinObjetoBrazo);
  EXPECT_EQ(t.localScale(), Vec3(-1, 1, 1));
  // Called again without a Desactivar between. Negating the current x scale would give 1 here, so
  // the side has to set the sign outright.
  brazo->Activar(&moneda, Lado::Izquierdo, JG_Brazo::kSinObjetoBrazo);
  EXPECT_EQ(t.localScale(), Vec3(-1, 1, 1)) << "mirrored once, not flipped back";
  brazo->Activar(&moneda, Lado::Derecho, JG_Brazo::kSinObjetoBrazo);
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
}

TEST_F(ArmTest, EachNewItemEasesUpFromTheLoweredPose) {
  Moneda& moneda = item<Moneda>("Moneda");
  brazo->brazoElementosRepetidos = {{"SostenerMoneda", &moneda}};
  engine::Transform& a = brazo->brazoAnimacion->transform();
  const Vec3 reposo = a.localPosition();
  brazo->Activar(&moneda, Lado::Derecho, JG_Brazo::kSinObjetoBrazo);
  // Measured with no frame run since Activar, so any progress was made inside that call.
  const float primera = glm::distance(a.localPosition(), reposo);
  // With velocidad 4 and a frame of 1/60 s, the first step covers 4/60 of the way: 0.671 * 0.933
  // is about 0.626.
  EXPECT_NEAR(primera, glm::distance(brazo->posicionInicial, reposo) * (1 - 4.0f / 60), 1e-4f)
      << "the first frame's step is taken at once";
  step(12);
  const float media = glm::distance(a.localPosition(), reposo);
  EXPECT_LT(media, primera * 0.6f);
  // The same item is activated in mid-ease. The distance must return to its first value, so an
  // unchanged item still restarts the motion.
  brazo->Activar(&moneda, Lado::Derecho, JG_Brazo::kSinObjetoBrazo);
  EXPECT_NEAR(glm::distance(a.localPosition(), reposo), primera, 1e-4f) << "restarted from the lowered pose";
  step(180);
  EXPECT_NEAR(glm::distance(a.localPosition(), reposo), 0, 1e-3f);
  // BrazoAnimacion was created without a rotation, so the 40 degree pitch of rotacionInicial has
  // to ease out to identity.
  EXPECT_LT(engine::math::angleBetween(a.localRotation(), engine::Quat(1, 0, 0, 0)), 0.1f);
}

TEST_F(ArmTest, ThePositionFollowsTheCameraExactlyAndTheRotationLags) {
  camara->transform().setPosition({2, 1.7f, -3});
  camara->transform().setEulerAngles({0, 90, 0});
  // After one frame the position must be equal, while the 90 degree turn must have begun but not
  // finished, hence the bounds of 1 and 89.
  step();
  EXPECT_EQ(brazo->transform().position(), Vec3(2, 1.7f, -3));
  const float behind = engine::math::angleBetween(brazo->transform().rotation(), camara->transform().rotation());
  EXPECT_GT(behind, 1);
  EXPECT_LT(behind, 89);
  step(120);
  EXPECT_LT(engine::math::angleBetween(brazo->transform().rotation(), camara->transform().rotation()), 0.1f);
}

TEST_F(ArmTest, HidingTakesTheArmAndTheCarriedItemOutOfSight) {
  make("Cartera").addComponent<IT_Cartera>();
  engine::SceneObject& objeto = make("Moneda");
  // The mesh sits on a child and the item component on its parent, so hiding has to search below
  // the item's own object.
  engine::SceneObject& cuerpo = make("Cuerpo", &objeto);
  auto& mesh = cuerpo.addComponent<engine::MeshRenderer>();
  Moneda& moneda = objeto.addComponent<Moneda>();
  IT_Cartera::cartera()->Asignar_ElementoEnCartera(&moneda);
  // Escondido works on the renderers' enabled flags, which is why this test reads those and not
  // shown().
  brazo->Escondido(true);
  EXPECT_FALSE(brazo->skinnedMeshRenderer->enabled());
  EXPECT_FALSE(mesh.enabled()) << "the item's first mesh among its children";
  brazo->Escondido(false);
  EXPECT_TRUE(brazo->skinnedMeshRenderer->enabled());
  EXPECT_TRUE(mesh.enabled());
}

}  // namespace
