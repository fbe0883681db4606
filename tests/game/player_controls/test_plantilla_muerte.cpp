// The player and HUD templates as the test room places them: the death rig below the player, wired to
// the HUD's lives texts, the fear overlay and the climb button; a catch there plays and revives.
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EX_CopiarTransform_Eje_Y.h"
#include "game/player/FP_Controller.h"
#include "game/player/Fear.h"
#include "game/player/JG_AnimacionMorir.h"
#include "game/player/JG_Jugador.h"
#include "game/player/LadderScript.h"
#include "tests/support/EngineFixture.h"

namespace {

// Loads the room from its scene file, compares the rig's references by pointer with objects found
// by path, then starts one catch with a direct call to Es_Atacado. From there the test only lets
// time pass and samples which camera is on at two moments. The wiring checks come first because
// the timed part reads through the same references.
class PlayerTemplateTest : public EngineTest {};

TEST_F(PlayerTemplateTest, TheTestRoomsPlayerCarriesTheWiredDeathRig) {
  world().loadSceneNow("scenes/TestRoom.json");
  step();
  engine::SceneObject* jugador = world().find("Jugador");
  ASSERT_NE(jugador, nullptr);
  JG_Jugador* root = jugador->getComponent<JG_Jugador>();
  JG_AnimacionMorir* muerte = root->jugadorAnimacionMorir.get();
  ASSERT_NE(muerte, nullptr) << "the rig below the player";
  EXPECT_EQ(muerte->texto.get(), world().find("HUD/Fundido/TextoVidas")->getComponent<engine::Text>());
  EXPECT_EQ(muerte->textoDop.get(), world().find("HUD/Fundido/TextoAviso")->getComponent<engine::Text>());
  EXPECT_EQ(muerte->camaraJugador.get(), root->camaraJugador.get());
  EXPECT_EQ(muerte->copiarEjeY->objetivoPosicion.get(), &root->camaraJugador->object())
      << "the rig follows the player's eyes";
  EXPECT_EQ(jugador->getComponent<Fear>()->fearAura.get(),
            world().find("HUD/MiedoAura")->getComponent<engine::Image>());
  // The button is reached through the climber's own reference, so its name shows which object of
  // the scene was wired in.
  engine::SceneObject* boton = jugador->getComponent<LadderScript>()->ButtonObject.get();
  ASSERT_NE(boton, nullptr);
  EXPECT_EQ(boton->name(), "BotonEscalar");
  EXPECT_FALSE(boton->activeSelf());

  root->Es_Atacado();
  EXPECT_TRUE(muerte->camaraAnimacion->enabled());
  EXPECT_FALSE(root->camaraJugador->enabled());
  // At 60 frames a second, 200 steps are 3.33 s: the lives text is up and the player's camera is
  // back on.
  step(200);  // 3.3 s
  EXPECT_TRUE(muerte->texto->enabled());
  EXPECT_EQ(muerte->texto->text, JG_AnimacionMorir::kPrefijoVidas + "1");
  EXPECT_TRUE(root->camaraJugador->enabled());
  // 500 steps in total, 8.33 s after the catch, when the animation camera must be off and the
  // motor on again.
  step(300);  // 8.3 s
  EXPECT_FALSE(muerte->camaraAnimacion->enabled()) << "revived";
  EXPECT_TRUE(root->fp_Controller->enabled());
}

}  // namespace
