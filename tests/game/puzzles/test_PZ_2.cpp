// Puzzle 2: the mirror, its key, the chest and the goat door.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/Eventos.h"
#include "game/player/UI_Cruz.h"
#include "game/puzzles/PZ_2_Baul.h"
#include "game/puzzles/PZ_2_Cabra.h"
#include "game/puzzles/PZ_2_Cruz.h"
#include "game/puzzles/PZ_2_Espejo.h"
#include "game/puzzles/PZ_2_Llave.h"
#include "game/puzzles/PZ_2_Puerta.h"
#include "game/puzzles/PZ_Textos.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using engine::Vec3;

namespace {

// Fixture with a mirror that accepts one cross, a second cross it must refuse, and a hidden key
// that appears when the mirror is thrown.
class Espejo : public PuzzleTest {
 protected:
  Espejo() { montar(); }

  // Kept apart from the constructor so a case can build the scene again after recargar(); it
  // overwrites the four pointers, which otherwise refer to objects of the previous scene.
  void montar() {
    cruz = &llevable<PZ_2_Cruz>("Cruz", {1, 0.1f, 1});
    otraCruz = &llevable<PZ_2_Cruz>("OtraCruz", {-1, 0.1f, 1});
    espejo = &interactivo<PZ_2_Espejo>("Espejo", {0, 1.6f, 3});
    llave = &llevable<PZ_2_Llave>("LlaveEspejo", {0, 1.6f, 3.2f});
    llave->object().setActive(false);
    espejo->cruz = cruz;
    espejo->llave = &llave->object();
    espejo->boxCollider = espejo->object().getComponent<engine::BoxCollider>();
    auto& body = espejo->object().addComponent<engine::RigidBody>();
    // Kinematic keeps the mirror hanging where it was placed; the throw clears this flag so that
    // physics can carry it away.
    body.isKinematic = true;
    body.useGravity = false;
    espejo->rigidbody = &body;
    auto& fuente = espejo->object().addComponent<engine::AudioSource>();
    fuente.playOnAwake = false;
    espejo->audioSource = &fuente;
    // One clip for each use, picked by how many uses came before: the first plays susto_0, the
    // third susto_2.
    for (const char* n : {"susto_0", "susto_1", "susto_2"})
      espejo->scaryCorra.push_back(engine::AudioClip::synthesized(n, 0.2));
    espejo->lanzar = {1.5f, 1, -2.5f};
    espejo->rotar = {0, 2, 1};
    step();
  }

  // One presentation of the cross, followed to the end of its shake; the offsets seen meanwhile.
  std::vector<Vec3> presentar() {
    const Vec3 colgado = espejo->transform().position();
    usar(*espejo);
    std::vector<Vec3> offsets;
    for (int i = 0; i < 200 && espejo->Vibrando(); ++i) {
      const Vec3 d = espejo->transform().position() - colgado;
      // Frames at the hanging position are skipped and equal neighbours merged, so an offset held
      // for several frames counts once.
      if (d != Vec3(0) && (offsets.empty() || offsets.back() != d)) offsets.push_back(d);
      step();
    }
    return offsets;
  }

  PZ_2_Cruz* cruz = nullptr;
  PZ_2_Cruz* otraCruz = nullptr;
  PZ_2_Espejo* espejo = nullptr;
  PZ_2_Llave* llave = nullptr;
};

TEST_F(Espejo, ThreePresentationsOfItsCrossPlayTheScareClipsInTurnAndOnlyTheThirdThrowsIt) {
  tomar(*cruz);
  const Vec3 colgado = espejo->transform().position();
  for (int uso = 0; uso < 3; ++uso) {
    usar(*espejo);
    seconds(0.2);
    // Had this restarted the shake, the clip index, the offset count or the event count below
    // would be off.
    usar(*espejo);  // during the shake: nothing, no restart
    seconds(0.2);
    ASSERT_TRUE(espejo->audioSource->isPlaying()) << uso;
    EXPECT_EQ(espejo->audioSource->clip->name(), "susto_" + std::to_string(uso));
    std::vector<Vec3> offsets;
    for (int i = 0; i < 200 && espejo->Vibrando(); ++i) {
      // Measured from the position saved before the first use, so drift left by an earlier shake
      // would show up here too.
      const Vec3 d = espejo->transform().position() - colgado;
      if (d != Vec3(0) && (offsets.empty() || offsets.back() != d)) offsets.push_back(d);
      step();
    }
    EXPECT_EQ(offsets.size(), 11u) << uso;
    for (const Vec3& d : offsets) {
      // The shake stays in y and z; x must match exactly, while the other two allow for float
      // rounding at the limit.
      EXPECT_EQ(d.x, 0);
      EXPECT_LE(std::abs(d.y), PZ_2_Espejo::kAmplitudVibrar + 1e-6f);
      EXPECT_LE(std::abs(d.z), PZ_2_Espejo::kAmplitudVibrar + 1e-6f);
    }
    EXPECT_EQ(espejo->Usos(), uso + 1);
    EXPECT_EQ(veces(Eventos::EspejoSacudido), uso + 1) << "the use during the shake started nothing";
    if (uso < 2) {
      EXPECT_FALSE(espejo->_lanzado);
      // Exact equality, because a small error left after each shake would add up over the uses.
      EXPECT_EQ(espejo->transform().position(), colgado);
      EXPECT_FALSE(llave->object().activeSelf());
    }
  }
  EXPECT_TRUE(espejo->_lanzado);
  EXPECT_TRUE(PZ_2_Espejo::_primerEspejoTirado);
  EXPECT_FALSE(espejo->rigidbody->isKinematic);
  EXPECT_TRUE(llave->object().activeSelf());
  EXPECT_TRUE(suena("metal_2") && suena("suspenso_1") && suena("voces_1"));
  seconds(0.2);
  EXPECT_GT(glm::distance(espejo->transform().position(), colgado), 0.05f) << "it flies off";
  // With the 0.2 above this is 3.1 seconds after the throw, by when the mirror has stopped being a
  // physical obstacle and its body is held still again.
  seconds(2.9);
  EXPECT_FALSE(espejo->boxCollider->enabled());
  EXPECT_TRUE(espejo->rigidbody->isKinematic);
}

TEST_F(Espejo, TheHintSaysWhatIsMissing) {
  usar(*espejo);
  EXPECT_EQ(pista(), PZ_Textos::EspejoSinCruz);
  // A cross of the right type is not enough: the mirror compares it with its own, and a refused
  // one does not count as a use.
  tomar(*otraCruz);
  usar(*espejo);
  EXPECT_EQ(pista(), PZ_Textos::EspejoOtraCruz);
  EXPECT_EQ(espejo->Usos(), 0);
  // The flag is shared by the class and this mirror has not been thrown itself. The wrong cross is
  // still in hand, so the hint shows that the flag is looked at before the cross.
  PZ_2_Espejo::_primerEspejoTirado = true;
  usar(*espejo);
  EXPECT_EQ(pista(), PZ_Textos::EspejoLanzado);
}

TEST_F(Espejo, ItsOwnCrossInHandDarkensTheHandForTheCrossButton) {
  step();
  EXPECT_TRUE(espejo->VisibleParaMano);
  tomar(*otraCruz);
  EXPECT_TRUE(espejo->VisibleParaMano);
  tomar(*cruz);
  // The flag is worked out from what the hand holds, so it goes false for the mirror's own cross
  // and true again once that cross is dropped.
  EXPECT_FALSE(espejo->VisibleParaMano);
  cruz->Interaccionar(Accion::Soltar, false);
  step();
  EXPECT_TRUE(espejo->VisibleParaMano);
  // Set with the hand empty, so the false below comes from the throw and not from a held cross.
  espejo->_lanzado = true;
  step();
  EXPECT_FALSE(espejo->VisibleParaMano);
}

TEST_F(Espejo, TheHudsCrossButtonShowsBeforeTheMirrorAndItsTapShakesIt) {
  // Brought up close and to about eye height, so that the mirror is in the player's view without
  // turning the camera.
  espejo->transform().setPosition({0, 1.83f, 1.2f});
  tomar(*cruz);
  step(2);
  // If the path finds nothing, the search below takes the first object with that bare name,
  // wherever it hangs in the hierarchy.
  engine::SceneObject* boton = world().find("HUD/Barra/BotonUsar");
  if (!boton)
    world().forEachObject([&](engine::SceneObject& o) {
      if (!boton && o.name() == "BotonUsar") boton = &o;
    });
  ASSERT_NE(boton, nullptr);
  EXPECT_TRUE(boton->activeInHierarchy()) << "the on-foot set shows the cross button";
  auto* cruzBoton = boton->getComponent<UI_Cruz>();
  ASSERT_NE(cruzBoton, nullptr);
  EXPECT_TRUE(cruzBoton->imagen->enabled()) << "lit: its mirror is in view and its cross in hand";
  engine::PointerEventData toque;
  // A tap is a press and a release in the same frame; the step after it lets the use reach the
  // mirror.
  cruzBoton->onPointerDown(toque);
  cruzBoton->onPointerUp(toque);
  step();
  EXPECT_TRUE(espejo->Vibrando());
}

TEST_F(Espejo, AThrowInAnEarlierSceneOfTheRunDoesNotKeepTheNextMirrorOnTheWall) {
  tomar(*cruz);
  for (int i = 0; i < 3; ++i) presentar();
  ASSERT_TRUE(PZ_2_Espejo::_primerEspejoTirado);

  // The thrown flag is static and outlives the objects, so the reload has to clear it or the new
  // mirror would refuse its first use.
  recargar();
  montar();
  tomar(*cruz);
  usar(*espejo);
  EXPECT_TRUE(espejo->Vibrando()) << "the reloaded mirror shakes at its first use";
  // Two more uses after the one above make three. Each waits for the shake to end, because a use
  // during it is ignored.
  for (int i = 0; i < 2; ++i) {
    while (espejo->Vibrando()) step();
    usar(*espejo);
  }
  while (espejo->Vibrando()) step();
  EXPECT_TRUE(espejo->_lanzado);
}

TEST_F(Espejo, WithTooFewScareClipsTheShakeStillRuns) {
  // With one clip left, the second use asks for index 1 of a list of size 1; it must go without a
  // clip and still count.
  espejo->scaryCorra.resize(1);
  tomar(*cruz);
  presentar();
  presentar();
  EXPECT_EQ(espejo->Usos(), 2);
}

TEST_F(Espejo, TheKeySpinsAboutTheVerticalUntilItIsTaken) {
  llave->object().setActive(true);
  step(2);
  const float antes = llave->transform().eulerAngles().y;
  seconds(0.5);
  // 40 degrees in half a second is 80 per second. Adding 360 before fmod handles the wrap: from
  // 350 to 30 gives 30 - 350 + 360 = 40.
  EXPECT_NEAR(std::fmod(llave->transform().eulerAngles().y - antes + 360, 360), 40, 2);
  EXPECT_TRUE(llave->VisibleParaMano);
  tomar(*llave);
  EXPECT_TRUE(llave->Recogida());
}

// Fixture for the two steps that follow the key: the chest reveals a goat, and the goat door takes
// it. The goat and the figure on the door start inactive, so their appearance proves the step
// happened.
class BaulYPuerta : public PuzzleTest {
 protected:
  BaulYPuerta() {
    llave = &llevable<PZ_2_Llave>("LlaveBaul", {1, 0.1f, 1});
    baul = &interactivo<PZ_2_Baul>("Baul", {0, 0.3f, 3});
    baul->_grados = -80;
    cabra = &llevable<PZ_2_Cabra>("Cabra", {0, 0.3f, 3.3f});
    cabra->object().setActive(false);
    baul->cabra = &cabra->object();
    puertaCabra = &interactivo<PZ_2_Puerta>("PuertaCabra", {2, 1, 3});
    figura = &make("Figura", &puertaCabra->object());
    figura->setActive(false);
    puertaCabra->cabra = figura;
    step();
  }
  PZ_2_Llave* llave = nullptr;
  PZ_2_Baul* baul = nullptr;
  PZ_2_Cabra* cabra = nullptr;
  PZ_2_Puerta* puertaCabra = nullptr;
  engine::SceneObject* figura = nullptr;
};

TEST_F(BaulYPuerta, TheChestOpensOnlyWithTheKeyAndKeepsItInHand) {
  usar(*baul);
  EXPECT_EQ(pista(), PZ_Textos::BaulCerrado);
  EXPECT_FALSE(baul->Abierta());
  tomar(*llave);
  usar(*baul);
  EXPECT_TRUE(baul->Abierta());
  EXPECT_TRUE(cabra->object().activeSelf());
  EXPECT_TRUE(suena("baulAbriendose"));
  // Unlike the goat at its door, the key is not used up by opening the chest.
  EXPECT_EQ(cartera().ElementoEnCartera(), llave);
  seconds(3.2);
  // Comparing rotations avoids Euler readings, where -80 may come back as 280. The 10 degrees
  // leave room for a lid still easing to its end.
  EXPECT_LT(engine::math::angleBetween(baul->transform().localRotation(), engine::math::euler(-80, 0, 0)), 10);
  EXPECT_TRUE(baul->VisibleParaMano) << "its hand flag is set once, before the first frame";
}

TEST_F(BaulYPuerta, TheGoatDoorConsumesTheGoatAndCountsOnce) {
  usar(*puertaCabra);
  EXPECT_EQ(pista(), PZ_Textos::PuertaCabra);
  // Activated by hand so this case depends on the door alone and not on the chest.
  cabra->object().setActive(true);
  step();
  tomar(*cabra);
  usar(*puertaCabra);
  EXPECT_TRUE(cabra->Suprimido());
  // Suppressing the goat must also empty the hand, or the player would go on carrying an item that
  // is gone.
  EXPECT_EQ(cartera().ElementoEnCartera(), nullptr);
  EXPECT_TRUE(figura->activeSelf());
  EXPECT_TRUE(puertaCabra->Abierta());
  EXPECT_EQ(resueltos(), 1);
  EXPECT_FALSE(puertaCabra->VisibleParaMano);
  usar(*puertaCabra);
  // Opening has two ways in, through use and by direct call; neither may count the puzzle or raise
  // its event a second time.
  puertaCabra->Abrir();
  EXPECT_EQ(resueltos(), 1);
  EXPECT_EQ(veces(Eventos::PuzleResuelto), 1);
}

}  // namespace
