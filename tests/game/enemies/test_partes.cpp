// The jaw swing and the eyes.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/enemies/EN_Mandibula.h"
#include "game/enemies/EN_Ojos.h"
#include "tests/support/EngineFixture.h"

namespace {

class PartesTest : public EngineTest {};

TEST_F(PartesTest, TheJawSwingsAndComesBackExactly) {
  engine::SceneObject& cabeza = make("Cabeza");
  // The turned head and the jaw's own starting tilt make a swing about a world axis, or one that
  // starts from zero, give a different result.
  cabeza.transform().setEulerAngles({0, 30, 0});
  engine::SceneObject& o = make("Mandibula", &cabeza);
  o.transform().setLocalEulerAngles({5, 10, 0});
  const engine::Quat inicio = o.transform().localRotation();
  auto& m = o.addComponent<EN_Mandibula>();
  m.grados = 25;
  m.tiempoDeRotacion = 0.3f;
  m.Girar();
  EXPECT_TRUE(m.rotando);
  // 30 frames are 0.5 s, past the 0.3 s the swing takes.
  step(30);
  const engine::Quat fin = inicio * engine::Quat(glm::radians(engine::Vec3(25, 0, 0)));
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(glm::abs(glm::dot(o.transform().localRotation(), fin)), 1, 1e-6f);
  step(60 * 3 + 5);
  EXPECT_FALSE(m.rotando);
  // Exact equality on purpose: coming back by adding up small turns would leave a rounding error.
  EXPECT_EQ(o.transform().localRotation(), inicio);
}

TEST_F(PartesTest, TheEyesPointTheirXAxisAtTheTarget) {
  engine::SceneObject& objetivo = make("Objetivo");
  objetivo.transform().setPosition({3, 2, -4});
  engine::SceneObject& ojos = make("Ojos");
  ojos.transform().setPosition({0, 1.7f, 0});
  ojos.addComponent<EN_Ojos>().mirada = &objetivo;
  step();
  const engine::Vec3 x = ojos.transform().rotation() * engine::Vec3(1, 0, 0);
  const engine::Vec3 hacia = glm::normalize(engine::Vec3(3, 2, -4) - engine::Vec3(0, 1.7f, 0));
  // A dot product of 0.9999 allows about 0.8 degrees.
  EXPECT_GT(glm::dot(x, hacia), 0.9999f);
}

}  // namespace
