// The lever with its battery, and the cassette tapes.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/core/Sonidos.h"
#include "game/interaction/IT_Puerta.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/PZ_Bateria.h"
#include "game/puzzles/PZ_Casete.h"
#include "game/puzzles/PZ_Palanca.h"
#include "game/puzzles/PZ_Textos.h"
#include "tests/game/puzzles/PuzzleFixture.h"

namespace {

// Checks the lever's separate placing and pulling, then the tapes' handling of sound that they
// share. All tapes play through the player's one audio source and turn down one mixer parameter. A
// tape's stop comes later than its start, so it must act only while the source and the volume are
// still as that tape left them. The tests overlap tapes, restarts and outside volume changes on a
// timeline worked out from the clip lengths.
class Palanca : public PuzzleTest {
 protected:
  Palanca() {
    bateria = &llevable<PZ_Bateria>("Bateria", {1, 0.1f, 1});
    // A spare, used to show that once the lever has its battery, a carried one is neither needed
    // nor spent.
    otraBateria = &llevable<PZ_Bateria>("OtraBateria", {-1, 0.1f, 1});
    engine::SceneObject& hoja = make("PuertaCerrojo");
    hoja.transform().setPosition({3, 1, 4});
    hoja.addComponent<engine::BoxCollider>();
    puertaCerrojo = &hoja.addComponent<IT_Puerta>();
    // The door starts locked, so only the lever's pull can account for it being open later.
    puertaCerrojo->cerradaConLlave = true;
    palanca = &interactivo<PZ_Palanca>("Palanca", {0, 1, 3});
    palanca->puerta = puertaCerrojo;
    caja = &make("BateriaEnCaja", &palanca->object());
    // The battery in the box starts hidden. The lever shows it when the carried one is placed.
    caja->setActive(false);
    palanca->bateria = caja;
    auto& fuente = palanca->object().addComponent<engine::AudioSource>();
    fuente.playOnAwake = false;
    fuente.clip = engine::AudioClip::synthesized("puerta_lejana", 0.5);
    palanca->audioSourcePuerta = &fuente;
    step();
  }
  PZ_Bateria* bateria = nullptr;
  PZ_Bateria* otraBateria = nullptr;
  IT_Puerta* puertaCerrojo = nullptr;
  PZ_Palanca* palanca = nullptr;
  engine::SceneObject* caja = nullptr;
};

TEST_F(Palanca, TheBatteryGoesInFirstThenAPullOpensTheBoltedDoorOnce) {
  usar(*palanca);
  EXPECT_EQ(pista(), PZ_Textos::PalancaSinBateria);
  EXPECT_FALSE(palanca->BateriaColocada());

  tomar(*bateria);
  usar(*palanca);
  EXPECT_TRUE(palanca->BateriaColocada());
  EXPECT_TRUE(bateria->Suprimido());
  EXPECT_TRUE(caja->activeSelf());
  EXPECT_FALSE(palanca->Bajada()) << "placing and pulling are two uses";
  EXPECT_FALSE(puertaCerrojo->_abierta);

  tomar(*otraBateria);
  usar(*palanca);
  EXPECT_TRUE(palanca->Bajada());
  EXPECT_FALSE(otraBateria->Suprimido()) << "a second battery is not consumed";
  EXPECT_TRUE(puertaCerrojo->_abierta);
  EXPECT_FALSE(palanca->VisibleParaMano);
  // The two waits sit on either side of the delay: nothing sounds at 1.6 s, and the source is
  // playing at 1.8 s.
  seconds(1.6);
  EXPECT_FALSE(palanca->audioSourcePuerta->isPlaying());
  seconds(0.2);
  EXPECT_TRUE(palanca->audioSourcePuerta->isPlaying()) << "the door's sound 1.75 s after the pull";

  usar(*palanca);
  EXPECT_TRUE(puertaCerrojo->_abierta) << "a second pull does nothing";
  EXPECT_EQ(veces(Eventos::PalancaBajada), 1);
}

class Casete : public PuzzleTest {
 protected:
  Casete() {
    // numeroCasete picks the recording by position: tape a plays the 2 s clip at 0 and tape b, set
    // to 1, the 3 s clip.
    Sonidos::sonidos->audios_casete = {engine::AudioClip::synthesized("cinta_0", 2),
                                       engine::AudioClip::synthesized("cinta_1", 3)};
    a = &llevable<PZ_Casete>("CaseteA", {1, 0.1f, 1});
    b = &llevable<PZ_Casete>("CaseteB", {-1, 0.1f, 1});
    b->numeroCasete = 1;
    step();
    fuente = world().findObjectOfType<JG_Jugador>()->audioJugador.get();
  }
  float volumen() {
    // If the parameter cannot be read, v keeps 99, a value that matches no volume expected here.
    float v = 99;
    ES_EstadoEscena::estadoEscena->audioGlobal->audioMixer().getFloat(PZ_Textos::ParametroVolumen, v);
    return v;
  }
  // The clip is tested before its name is read, since the source may hold none.
  bool reproduce(const char* clip) { return fuente->isPlaying() && fuente->clip && fuente->clip->name() == clip; }
  void tocarCinta(PZ_Casete& c) {
    c.Interaccionar(Accion::Casete, false);
    step();
  }
  PZ_Casete* a = nullptr;
  PZ_Casete* b = nullptr;
  engine::AudioSource* fuente = nullptr;
};

TEST_F(Casete, ATapePlaysItsRecordingWithTheGameTurnedDownUntilItsEnd) {
  ASSERT_NE(fuente, nullptr);
  tomar(*a);
  tocarCinta(*a);
  EXPECT_TRUE(reproduce("cinta_0"));
  EXPECT_FLOAT_EQ(fuente->volume, PZ_Casete::kVolumen);
  EXPECT_FLOAT_EQ(volumen(), -20);
  seconds(1);
  tocarCinta(*a);  // again: from the beginning, its stop moved to the new end
  // Restarted at 1 s, the 2 s tape now ends at 3 s. At 2.5 s, past its first end, it has to be
  // still playing, and at 3.1 s it has stopped.
  seconds(1.5);
  EXPECT_TRUE(reproduce("cinta_0"));
  EXPECT_FLOAT_EQ(volumen(), -20);
  seconds(0.6);
  EXPECT_FALSE(fuente->isPlaying());
  EXPECT_FLOAT_EQ(volumen(), 0);
}

TEST_F(Casete, DroppingATapeStopsItAtOnceAndItsStopLeavesTheNextTapeAlone) {
  tomar(*a);
  tocarCinta(*a);
  seconds(0.5);
  a->Interaccionar(Accion::Soltar, false);
  step();
  EXPECT_FALSE(fuente->isPlaying());
  EXPECT_FLOAT_EQ(volumen(), 0);

  tomar(*b);
  tocarCinta(*b);
  // Tape A would have ended 1.5 s into this wait. If its stop were still pending, it would cut off
  // tape B or restore the volume early.
  seconds(2);  // past the end tape A would have had
  EXPECT_TRUE(reproduce("cinta_1"));
  EXPECT_FLOAT_EQ(volumen(), -20);
  // 3.1 s after its start, the 3 s tape B has ended by itself and the volume is back at 0.
  seconds(1.1);
  EXPECT_FALSE(fuente->isPlaying());
  EXPECT_FLOAT_EQ(volumen(), 0);
}

TEST_F(Casete, AStopLeavesAMixerSomeoneElseSilencedSinceAndANumberWithoutRecordingPlaysNothing) {
  tomar(*a);
  tocarCinta(*a);
  // The tape had set -20. When its stop comes at 2 s it finds -80, a level it did not set, and
  // must not bring it back to 0.
  ES_EstadoEscena::estadoEscena->audioGlobal->audioMixer().setFloat(PZ_Textos::ParametroVolumen, -80);
  seconds(2.1);
  EXPECT_FLOAT_EQ(volumen(), -80);

  // Only positions 0 and 1 hold a recording, so 7 lies past the end of the list and the source has
  // to stay silent.
  a->numeroCasete = 7;
  tocarCinta(*a);
  EXPECT_FALSE(fuente->isPlaying());
}

}  // namespace
