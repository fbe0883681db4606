// Voice lines: the chance of a line, forced lines, the pending repeat, the event that colours one
// line, silence while knocked down, empty line lists, and the chase music's fading.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/MS_MusicaPersecucion.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using Accion = EN_Enemigo::AnimacionEnemigo;
using Evento = EN_Enemigo::EventoEspecial;

class VocesTest : public EnemyTest {
 protected:
  // The object is inactive while it is put together, so a test can still change the line lists
  // before activar() starts the components. The brain is disabled and serves only as the state
  // that the voice reads.
  VocesTest() {
    engine::SceneObject& o = make("Voces");
    o.setActive(false);
    fuente = &o.addComponent<engine::AudioSource>();
    fuente->playOnAwake = false;
    brain = &o.addComponent<EN_Enemigo>();
    brain->setEnabled(false);
    voces = &o.addComponent<EN_Voces>();
    voces->audioEnemigo = fuente;
    voces->enemigo = brain;
    voces->tiempoMinimo = 4;
    voces->tiempoMaximo = 6;
    // The qualifier is needed because the member `voces` hides the inherited function of the same
    // name.
    voces->vocesEspañol = EnemyTest::voces(2);
    musica = &make("Musica").addComponent<MS_MusicaPersecucion>();
    voces->musicaPersecucion = musica;
  }
  void activar() { voces->object().setActive(true); }

  engine::AudioSource* fuente = nullptr;
  EN_Enemigo* brain = nullptr;
  EN_Voces* voces = nullptr;
  MS_MusicaPersecucion* musica = nullptr;
};

TEST_F(VocesTest, ALinePlaysWithItsChance) {
  activar();
  constexpr int kN = 2000;
  for (const float p : {100.0f, 50.0f, 30.0f, 0.0f}) {
    SCOPED_TRACE(p);
    int lineas = 0;
    for (int i = 0; i < kN; ++i) {
      // Each trial starts from silence. A line left over from the previous trial would hold back
      // the unforced call and be counted as a new one.
      fuente->stop();
      fuente->clip = nullptr;
      voces->ReproducirVoz(false, p);
      if (fuente->isPlaying()) ++lineas;
    }
    // Within four standard deviations of the binomial mean.
    const double media = kN * p / 100.0, sd = std::sqrt(kN * (p / 100.0) * (1 - p / 100.0));
    // For p = 50 the mean is 1000 and sd about 22.4, so the count may be off by about 90. For 100
    // and 0 sd is zero and the margin of 0.5 demands exactly 2000 or 0.
    EXPECT_NEAR(lineas, media, 4 * sd + 0.5);
  }
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 0u);
  // A chance above 100 is reported once but still plays a line. The loop ended with p = 0, so the
  // source was silent before this call.
  voces->ReproducirVoz(false, 150);
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(fuente->isPlaying());
}

TEST_F(VocesTest, AForcedLineCutsInAndAnUnforcedOneWaits) {
  activar();
  voces->Actualizar_Accion(Accion::Patrullar);
  voces->ReproducirVoz(true, 100);
  ASSERT_EQ(fuente->clip->name(), "patrullar");
  ASSERT_TRUE(voces->isInvoking(EN_Voces::kRepetir));
  // Lets the first line run on, so that a playing time near zero at the end can only mean a fresh
  // start.
  step(30);
  voces->Actualizar_Accion(Accion::Observar);
  voces->ReproducirVoz(false, 100);  // an alert while the line plays
  EXPECT_EQ(fuente->clip->name(), "patrullar");
  EXPECT_TRUE(voces->isInvoking(EN_Voces::kRepetir));
  voces->Actualizar_Accion(Accion::Perseguir);
  voces->ReproducirVoz(true, 100);
  EXPECT_EQ(fuente->clip->name(), "perseguir");
  EXPECT_LT(fuente->time(), 0.05);
}

TEST_F(VocesTest, AnEventColoursOnlyTheNextLine) {
  activar();
  voces->Actualizar_Accion(Accion::Observar);
  voces->Actualizar_EventoEspecial(Evento::EscucharMuñeco);
  voces->ReproducirVoz(true, 100);
  EXPECT_EQ(fuente->clip->name(), "escucharMuñeco");
  // The event is cleared by the line that used it, so the next call falls back to the action's own
  // line.
  EXPECT_EQ(voces->eventoEspecialActual, Evento::Nulo);
  voces->ReproducirVoz(true, 100);
  EXPECT_EQ(fuente->clip->name(), "observar");
}

TEST_F(VocesTest, AKnockedDownEnemySaysNothingAndOneWithoutItsEnemySpeaks) {
  activar();
  brain->_neutralizado = true;
  voces->ReproducirVoz(true, 100);
  EXPECT_FALSE(fuente->isPlaying());
  voces->enemigo = nullptr;
  voces->ReproducirVoz(true, 100);
  EXPECT_TRUE(fuente->isPlaying());
}

TEST_F(VocesTest, AnEmptyListIsSilenceNotAnOldLine) {
  // Two kinds of empty: a list with no entries, and an entry with no clips. Each gives one warning
  // on activation, hence the count of 2.
  voces->vocesEspañol.perseguir.clear();
  voces->vocesEspañol.observar[0].audios.clear();
  activar();
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 2u);
  for (const Accion a : {Accion::Perseguir, Accion::Observar}) {
    // A real line is started first, so the silence afterwards shows that the forced turn stopped
    // it. The repeat must stay pending, or one empty list would end the voice for good.
    voces->Actualizar_Accion(Accion::Patrullar);
    voces->ReproducirVoz(true, 100);
    ASSERT_TRUE(fuente->isPlaying());
    voces->Actualizar_Accion(a);
    voces->ReproducirVoz(true, 100);
    EXPECT_FALSE(fuente->isPlaying());
    EXPECT_TRUE(voces->isInvoking(EN_Voces::kRepetir));
  }
  // The event is used up by a silent turn too.
  voces->vocesEspañol.escucharTelefono.clear();
  // Set after its list was emptied, so the turn finds nothing to play and must still clear the
  // event; otherwise it would colour a later line.
  voces->Actualizar_EventoEspecial(Evento::EscucharTelefono);
  voces->ReproducirVoz(true, 100);
  EXPECT_EQ(voces->eventoEspecialActual, Evento::Nulo);
}

TEST_F(VocesTest, TheRepeatWaitsOutALongLine) {
  voces->vocesEspañol = EnemyTest::voces(20);  // lines longer than the repeat delay
  activar();
  voces->ReproducirVoz(true, 100);
  // Seven seconds outlast the longest repeat delay of 6, so at least one turn has come and found
  // the source busy. That turn must schedule another.
  seconds(7);  // the repeat came while the line still played
  EXPECT_TRUE(voces->isInvoking(EN_Voces::kRepetir));
  seconds(20);
  EXPECT_TRUE(fuente->isPlaying());  // a later turn played the next line
}

TEST_F(VocesTest, ChaseMusicSwellsFastAndDiesAwaySlowly) {
  activar();
  voces->MusicaPersecucion(true);
  seconds(1.0);
  EXPECT_NEAR(musica->volumen, 0.2f, 0.01f);
  voces->MusicaPersecucion(false);
  // Read before any time passes, so both limits below are shares of the level where the fade
  // begins. From about 0.2 the 5% mark is about 0.01, and it must be crossed between 5.5 and 6.1
  // seconds, against a swell of one second.
  const float pico = musica->volumen;
  seconds(5.5);
  EXPECT_GT(musica->volumen, 0.05f * pico);
  seconds(0.6);
  EXPECT_LT(musica->volumen, 0.05f * pico);
}

}  // namespace
