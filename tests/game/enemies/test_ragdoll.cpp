// Knock-downs: a real ragdoll of the body's bones on joints, the down time and its text, the recovery
// back onto the exact rest poses, the respawn away from the player, and where the component may sit.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Text.h"
#include "game/enemies/EN_Ragdoll.h"
#include "game/enemies/ORL_Ragdoll.h"
#include "tests/game/enemies/EnemigaFixture.h"

namespace {

using Estado = EN_Enemigo::EstadoEnemigo;

struct Pose {
  engine::Vec3 p;
  engine::Quat q;
};

// One builder makes the bones for all three knock-down components, so the tests differ in the
// component and not in the body it throws down.
class RagdollTest : public EnemigaTest {
 protected:
  // A torso and a head on a character joint under `cuerpo`, both kinematic; the rest poses beside them.
  template <class R>
  R& huesos(engine::SceneObject& raiz, engine::SceneObject& cuerpo) {
    // Bones start kinematic and without gravity, the state animation needs; the tests can then see
    // the knock-down flip both and the recovery flip them back.
    auto hueso = [&](const std::string& n, engine::Vec3 at, float r) -> engine::RigidBody& {
      engine::SceneObject& o = make(n, &cuerpo);
      o.setTag(ES_Tags::Hueso);
      o.setLayer(engine::Layers::nameToLayer(ES_Tags::Hueso));
      o.transform().setLocalPosition(at);
      auto& b = o.addComponent<engine::RigidBody>();
      b.isKinematic = true;
      b.useGravity = false;
      b.mass = 10;
      o.addComponent<engine::SphereCollider>().radius = r;
      return b;
    };
    engine::RigidBody& torso = hueso("Torso", {0, 0.95f, 0}, 0.3f);
    engine::RigidBody& cabeza = hueso("Cabeza", {0, 1.6f, 0}, 0.2f);
    // The anchor is in the head's own space: 1.6 - 0.25 puts the neck at 1.35 m, between the
    // torso's centre at 0.95 and the head's.
    auto& cuello = cabeza.object().addComponent<engine::CharacterJoint>();
    cuello.connectedBody = &torso;
    cuello.anchor = {0, -0.25f, 0};
    // The two markers repeat the bones' local positions exactly, and they hang under the same body
    // so that they move with it. The exact comparison of pelvis and spine after the recovery
    // relies on both.
    engine::SceneObject& r1 = make("ReposoPelvis", &cuerpo);
    r1.transform().setLocalPosition({0, 0.95f, 0});
    engine::SceneObject& r2 = make("ReposoEspina", &cuerpo);
    r2.transform().setLocalPosition({0, 1.6f, 0});
    animador = &cuerpo.addComponent<engine::Animator>();
    auto& texto = make("Texto").addComponent<engine::Text>();
    texto.setEnabled(false);
    // Sits on the root and not under the body: the knock-down switches the body off, and a
    // component inside it would go off with it.
    R& rag = raiz.addComponent<R>();
    rag.huesos = {&torso, &cabeza};
    rag.pelvis = &torso.object();
    rag.spine = &cabeza.object();
    rag.rerotation = &r1;
    rag.rerotation2 = &r2;
    rag.animator = animador;
    rag.kestraParent = &cuerpo;
    // The plain variant gets no text. The branch is dropped at compile time for it, so that type
    // does not need the field.
    if constexpr (!std::is_same_v<R, Ragdollchik>) rag.OrmeGone = &texto;
    // Kept in the order of rag.huesos, torso then head, because the tests pair the two lists by
    // index.
    for (engine::RigidBody* b : {&torso, &cabeza})
      reposo.push_back({b->transform().localPosition(), b->transform().localRotation()});
    return rag;
  }
  engine::Animator* animador = nullptr;
  std::vector<Pose> reposo;
};

// Counted from the shot, with 2 s of down time: still down at 1 s, recovered at 2.02 s, and at
// 3.02 s the text has had its 3 s and the sight is back 1 s after the recovery. The frame counts
// sit just past those limits, so a change to either time moves the checks.
TEST_F(RagdollTest, AShotEnemyFallsAsARagdollIsDownForItsTimeAndComesBackOnItsRestPosesAwayFromThePlayer) {
  room();
  jugadorEn({0, 0, -2});
  Enemy e;
  EN_Ragdoll* rag = nullptr;
  // The knock-down is added in the callback, where the enemy's root and body are there to be
  // wired. Of the three points listed, two lie about 18 m from the player at (0, 0, -2) and the
  // third 1 m from him, so reappearing at the near one fails the 4 m check further down.
  e = enemigo({0, 0, 0}, {{12, 0, 12}, {-12, 0, 12}, {0, 0, -1}}, {0, 0, -10}, [&](Enemy& en) {
    rag = &huesos<EN_Ragdoll>(*en.root, *en.body);
    rag->enemigo = en.brain;
    rag->vision = en.vision;
  });
  step(2);
  e.brain->tiempo_Neutralizacion = 2;  // shorter than the text's 3 s
  e.brain->ComenzarAPatrullar();
  rag->Activar_Ragdoll();
  // Read before any frame runs, so it is the standing height that the fall is measured against.
  const float alto = rag->huesos[0]->transform().position().y;
  EXPECT_TRUE(rag->ragdollActivo);
  EXPECT_TRUE(e.brain->_neutralizado);
  EXPECT_FALSE(animador->enabled());
  EXPECT_TRUE(e.vision->IgnorandoJugador());
  for (const auto& h : rag->huesos) {
    EXPECT_FALSE(h->isKinematic);
    EXPECT_TRUE(h->useGravity);
    EXPECT_EQ(h->collisionDetection, engine::CollisionDetection::Continuous);
  }
  engine::Text* texto = rag->OrmeGone.get();
  EXPECT_TRUE(texto->enabled());
  EXPECT_EQ(texto->text, EN_Ragdoll::kPrefijo + "2" + EN_Ragdoll::kSufijo);

  step(60);
  EXPECT_LT(rag->huesos[0]->transform().position().y, alto - 0.3f) << "the body collapses";
  // The centres are 0.65 m apart at rest; 0.9 leaves the joint some play but catches a head that
  // has come loose.
  EXPECT_LT(glm::distance(rag->huesos[1]->transform().position(), rag->huesos[0]->transform().position()), 0.9f)
      << "the head stays on its joint";
  // It must not restart the count either: a fresh 2 s from here would keep the enemy down until 3
  // s, and the recovery checks one second on would fail.
  rag->Activar_Ragdoll();  // a second shot while down changes nothing
  EXPECT_EQ(texto->text, EN_Ragdoll::kPrefijo + "2" + EN_Ragdoll::kSufijo);

  step(61);  // 2.03 s: the body is gone and the bones are back under animation, on their poses
  EXPECT_FALSE(e.body->activeSelf());
  EXPECT_FALSE(rag->ragdollActivo);
  EXPECT_TRUE(animador->enabled());
  // By now physics has moved the bones, so exact equality holds only if the stored local poses are
  // written back, not approached.
  for (std::size_t i = 0; i < rag->huesos.size(); ++i) {
    const engine::RigidBody& h = *rag->huesos[i];
    EXPECT_TRUE(h.isKinematic);
    EXPECT_FALSE(h.useGravity);
    EXPECT_EQ(h.collisionDetection, engine::CollisionDetection::Discrete);
    EXPECT_EQ(h.transform().localPosition(), reposo[i].p);
    EXPECT_EQ(h.transform().localRotation(), reposo[i].q);
  }
  EXPECT_EQ(rag->pelvis->transform().position(), rag->rerotation->transform().position());
  EXPECT_EQ(rag->spine->transform().position(), rag->rerotation2->transform().position());
  EXPECT_TRUE(texto->enabled()) << "the text still has its 3 s";
  step(60);
  EXPECT_FALSE(texto->enabled());
  EXPECT_FALSE(e.vision->IgnorandoJugador()) << "it may see again 1 s after the recovery";
  EXPECT_FALSE(e.brain->_neutralizado);
  EXPECT_GT(glm::distance(e.position(), jugador_.position()), 4.0f) << "respawned away from the player";
  // The body is shown after the enemy has been moved, and its return may take some frames, hence
  // the wait. The position is read after that, so the walk is measured from where it reappeared.
  EXPECT_TRUE(until([&] { return e.body->activeSelf(); }, 2));
  const engine::Vec3 reaparecio = e.position();
  EXPECT_TRUE(until([&] { return glm::distance(e.position(), reaparecio) > 1; }, 3)) << "patrolling again";
  // One event of each kind: the second shot must not have been recorded as another knock-down.
  EXPECT_EQ(count(Eventos::Derribado), 1);
  EXPECT_EQ(count(Eventos::Recuperado), 1);
}

// The patrol points are about 17 m from where she falls, so ending more than 5 m from the origin
// means she was moved to one. The player is hidden with a reason of his own so that she has nobody
// to chase.
TEST_F(RagdollTest, TheSecondEnemyFallsAndComesBackThroughTheSameRoute) {
  room();
  jugadorEn({0, 0, -12});
  jugadorRoot->Esconder(MotivoEscondido::Escena);
  Enemy uno = enemigo({10, 0, 10}, {{12, 0, 12}, {-12, 0, 12}});
  ORL_Ragdoll* rag = nullptr;
  Enemiga dos = enemiga({0, 0, 0}, uno.ruta, [&](Enemiga& en) {
    rag = &huesos<ORL_Ragdoll>(*en.root, *en.body);
    rag->enemigo = en.brain;
    rag->vision = en.vision;
  });
  encender(dos);
  step(2);
  // A fractional time, so the text must show "6.25" with no rounding or padding; the 7 s run below
  // outlasts it.
  dos.brain->tiempo_Neutralizacion = 6.25f;
  dos.brain->ComenzarAPatrullar();
  rag->Activar_Ragdoll();
  EXPECT_EQ(rag->OrmeGone->text, ORL_Ragdoll::kPrefijo + "6.25" + ORL_Ragdoll::kSufijo);
  EXPECT_TRUE(dos.brain->_neutralizado);
  step(60 * 7);
  EXPECT_FALSE(dos.brain->_neutralizado);
  EXPECT_GT(glm::distance(dos.position(), engine::Vec3(0, 0, 0)), 5.0f) << "at a patrol point";
  EXPECT_TRUE(until([&] { return dos.body->activeSelf(); }, 2));
  const engine::Vec3 reaparecio = dos.position();
  EXPECT_TRUE(until([&] { return glm::distance(dos.position(), reaparecio) > 1; }, 3)) << "patrolling again";
}

// Nothing times this variant's recovery: the test calls Desactivar_Ragdoll itself. The body is
// hidden and the bones restored within that call, while the routine it starts goes on and has
// ended 61 frames later.
TEST_F(RagdollTest, ThePlainVariantOnlySwitchesTheBonesAndLeavesTheAnimatorRunning) {
  room();
  engine::SceneObject& raiz = make("Muneco");
  engine::SceneObject& cuerpo = make("Cuerpo", &raiz);
  Ragdollchik& rag = huesos<Ragdollchik>(raiz, cuerpo);
  step();
  rag.Activar_Ragdoll();
  EXPECT_TRUE(animador->enabled());
  EXPECT_FALSE(rag.huesos[0]->isKinematic);
  step(30);
  rag.Desactivar_Ragdoll();
  // Made while the first recovery's routine is still running, which is the case to guard.
  rag.Desactivar_Ragdoll();  // one recovery at a time
  EXPECT_FALSE(cuerpo.activeSelf());
  EXPECT_TRUE(rag.huesos[0]->isKinematic);
  EXPECT_EQ(rag.huesos[0]->transform().localPosition(), reposo[0].p);
  EXPECT_TRUE(rag.rutinaDesactivar.running());
  step(61);
  EXPECT_FALSE(rag.rutinaDesactivar.running());
}

// 0.65 has no exact float, so printing all its digits would give something like 0.64999998. Whole
// numbers must come out without a decimal point.
TEST_F(RagdollTest, TheDownTimeReadsAsItsShortestNumber) {
  const std::vector<std::pair<float, std::string>> casos = {{7, "7"},        {6.25f, "6.25"}, {150, "150"},
                                                            {0.65f, "0.65"}, {20, "20"},      {0, "0"}};
  for (const auto& [valor, texto] : casos) EXPECT_EQ(EN_Ragdoll::Numero(valor), texto);
}

// Both components hide the same body and differ in where they sit: one under it, one on the root.
// A single error shows that the check catches the first without complaining about the second.
TEST_F(RagdollTest, AKnockDownUnderTheBodyItHidesIsAnError) {
  engine::SceneObject& raiz = make("Enemigo");
  // Inactive until both have their kestraParent, so they wake with the field already filled.
  raiz.setActive(false);
  engine::SceneObject& cuerpo = make("Cuerpo", &raiz);
  engine::log::clear();
  make("Dentro", &cuerpo).addComponent<Ragdollchik>().kestraParent = &cuerpo;
  raiz.addComponent<Ragdollchik>().kestraParent = &cuerpo;
  raiz.setActive(true);
  int errores = 0;
  // Each matching line adds 1, the bool counting as an int.
  for (const auto& l : engine::log::lines())
    errores += l.level == engine::LogLevel::Error && l.text.find("inside the body it hides") != std::string::npos;
  EXPECT_EQ(errores, 1);
}

// In every scene of the build list, what runs routines of an enemy stays outside the body a
// knock-down hides: the knock-down itself, the brains and the route.
TEST(RagdollEscenas, NothingThatRunsAnEnemyLivesInsideTheBodyAKnockDownHides) {
  for (const std::string& escena : engine::BuildList::load(engine::Assets::contentRoot()).names) {
    SCOPED_TRACE(escena);
    SceneRun c(escena);
    // A scene may hold several knock-downs, and those with no body assigned have nothing to hide
    // and are skipped.
    for (Ragdollchik* r : c.world().findObjectsOfType<Ragdollchik>(true)) {
      const engine::SceneObject* cuerpo = r->kestraParent.get();
      if (!cuerpo) continue;
      SCOPED_TRACE(r->object().path());
      EXPECT_EQ(cuerpo->getComponentInChildren<Ragdollchik>(true), nullptr);
      EXPECT_EQ(cuerpo->getComponentInChildren<EN_Enemigo>(true), nullptr);
      EXPECT_EQ(cuerpo->getComponentInChildren<EN_EnemigoOrl>(true), nullptr);
      EXPECT_EQ(cuerpo->getComponentInChildren<EN_Recorrido>(true), nullptr);
      EXPECT_EQ(cuerpo->getComponentInChildren<EN_Vision>(true), nullptr);
    }
  }
}

}  // namespace
