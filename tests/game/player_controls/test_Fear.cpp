// Fear: the view cone's edge, a wall in the way, the rise to the fatal level and the cool-off, and
// the forced turn: its time, upright, and under its own lock only.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/player/Fear.h"
#include "game/player/JG_Jugador.h"
#include "tests/game/player_controls/PlayerFixture.h"

using engine::Vec3;

namespace {

class FearTest : public PlayerTest {
 protected:
  Player jugador() {
    floor();
    return player({0, kDePie, 0}, true, [this](Player& p) {
      root = &p.root->addComponent<JG_Jugador>();
      root->fp_Controller = p.motor;
      root->fp_CameraLook = p.look;
      aura = &make("Aura").addComponent<engine::Image>();
      aura->color = {0.6f, 0, 0, 1};
      miedo = &p.root->addComponent<Fear>();
      miedo->fearAura = aura;
      miedo->OnDeath.addListener([this] { ++muertes; });
    });
  }
  // A scare from `donde` that lasts while `activo` holds.
  void asustar(Vec3 donde, float fuerza) {
    miedo->Scare(donde, fuerza, [this] { return activo; });
  }

  JG_Jugador* root = nullptr;
  Fear* miedo = nullptr;
  engine::Image* aura = nullptr;
  int muertes = 0;
  bool activo = true;
};

TEST(FearLook, TheViewConeEndsBelowSeventyFiveDegrees) {
  const struct {
    float grados;
    bool mira;
  } casos[] = {{0, true}, {74, true}, {74.99f, true}, {75, false}, {90, false}, {180, false}};
  for (const auto& c : casos) {
    const float r = c.grados * engine::math::kDegToRad;
    const Vec3 haciaFantasma(std::sin(r), 0, std::cos(r));
    EXPECT_EQ(Fear::LooksAtGhost(haciaFantasma, {0, 0, 1}), c.mira) << c.grados;
    EXPECT_EQ(Fear::LooksAtGhost(haciaFantasma * 7.0f, {0, 0, 1}), c.mira) << "length does not count";
  }
}

TEST_F(FearTest, FearRisesWhileLookedAtFiresOnDeathOnceAndCoolsOff) {
  jugador();
  step(3);
  EXPECT_FALSE(miedo->enabled()) << "calm";
  asustar({0, kDePie, 6}, 5);
  seconds(1);
  EXPECT_NEAR(miedo->level, 5, 0.15f);
  EXPECT_NEAR(aura->color.w, 0.5f, 0.015f) << "opacity level / fatalLevel";
  EXPECT_FLOAT_EQ(aura->color.x, 0.6f) << "the overlay keeps its colour";
  EXPECT_EQ(muertes, 0);
  seconds(0.95);
  EXPECT_EQ(muertes, 0);
  seconds(0.1);
  EXPECT_EQ(muertes, 1) << "about 2 s at force 5";
  seconds(1);
  EXPECT_EQ(muertes, 1) << "once per rise past the fatal level";
  EXPECT_GE(aura->color.w, 1);

  activo = false;
  step();  // the frame the scare had already begun
  const float antes = miedo->level;
  seconds(2);
  EXPECT_NEAR(miedo->level, antes - 2, 0.05f) << "1 per second";
  seconds(antes);
  EXPECT_EQ(miedo->level, 0);
  EXPECT_FALSE(miedo->enabled());
  EXPECT_EQ(aura->color.w, 0) << "fully transparent when calm";

  activo = true;
  asustar({0, kDePie, 6}, 20);
  seconds(0.6);
  EXPECT_EQ(muertes, 2) << "a new rise past it";
}

TEST_F(FearTest, AWallOrAGhostOutsideTheConeStopsTheRise) {
  jugador();
  step(3);
  solid("Pared", {0, 1, 3}, {4, 3, 0.2f});
  step();
  miedo->level = 4;
  miedo->setEnabled(true);
  asustar({0, kDePie, 6}, 5);
  seconds(2);
  EXPECT_NEAR(miedo->level, 2, 0.05f) << "the wall stops the rise and it cools";

  // Behind the player: the turn faces him to it, and then he looks at it.
  activo = false;
  seconds(3);
  activo = true;
  miedo->turnSpeed = 1e-3f;  // no turn to speak of
  asustar({0, kDePie, -6}, 5);
  seconds(1);
  EXPECT_EQ(miedo->level, 0) << "out of the view cone";
}

TEST_F(FearTest, TheForcedTurnTakesItsTimeStaysUprightAndFreesOnlyItsOwnLock) {
  Player p = jugador();
  step(3);
  activo = false;
  // Behind the player, 1.5 m above his eyes: 180 degrees at 360 per second.
  asustar({0, kDePie + 1.5f, -4}, 5);
  EXPECT_FALSE(p.motor->enabled()) << "no walking during the turn";
  EXPECT_TRUE(p.look->enabled());
  seconds(0.25);
  EXPECT_NEAR(engine::math::angleBetween(p.root->transform().forward(), {0, 0, 1}), 90, 3);
  root->Bloquear(MotivoBloqueo::Trampa);  // a bear trap snaps shut meanwhile
  seconds(0.3);
  EXPECT_NEAR(engine::math::angleBetween(p.root->transform().forward(), {0, 0, -1}), 0, 0.01f);
  const Vec3 angulos = p.root->transform().eulerAngles();
  EXPECT_NEAR(angulos.x, 0, 1e-3f) << "no pitch on the root";
  EXPECT_NEAR(angulos.z, 0, 1e-3f);
  EXPECT_FALSE(p.motor->enabled()) << "the trap still holds him";
  root->Liberar(MotivoBloqueo::Trampa);
  EXPECT_TRUE(p.motor->enabled());

  // Facing the ghost already: the turn ends at the next frame.
  asustar({0, kDePie, -4}, 5);
  EXPECT_FALSE(p.motor->enabled());
  step();
  EXPECT_TRUE(p.motor->enabled());
}

}  // namespace
