// Puzzle 1 in the main building: the code opens the safe, the diamond opens the pantry door and counts
// one puzzle; the mobile rings the house phone, which lures the first enemy, and the enemy smashes it and
// walks on.
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/UI_Observacion.h"
#include "game/puzzles/PZ_1_BotonDiamante.h"
#include "game/puzzles/PZ_1_CajaFuerte.h"
#include "game/puzzles/PZ_1_Celular.h"
#include "game/puzzles/PZ_1_Codigo.h"
#include "game/puzzles/PZ_1_Puerta.h"
#include "game/puzzles/PZ_1_Telefono.h"
#include "game/puzzles/PZ_Puerta_Final.h"
#include "tests/game/puzzles/JuegoPuzles.h"

namespace {

// Plays the safe, the pantry door and the phone lure by calling Interaccionar on the components
// directly, with no key presses and no walking. The tests then step the game with frames() or
// segundos() and read the outcome from component state, the HUD and the journal through veces()
// and eventos(). SetUp loads the building again for each test, so a test sets up whatever it needs
// itself, such as a carried code or diamond. Several waits are tuned to the game's own timers, so
// a changed delay in the safe, the phone or the hint can break a test whose logic is still right.
class Puzle1Test : public JuegoPuzlesTest {
 protected:
  // Dificil, whose enemy hurries to the ringing phone (Facil's would take minutes).
  void SetUp() override { cargar(ES_EstadoJuego::Dificultad::Dificil); }
  PZ_1_Codigo& codigo() { return *world().findObjectOfType<PZ_1_Codigo>(true); }
  // The `true` takes in inactive objects: the diamond is still looked up after the door has used
  // it up and switched it off.
  PZ_1_BotonDiamante& diamante() { return *world().findObjectOfType<PZ_1_BotonDiamante>(true); }
  PZ_1_CajaFuerte& caja() { return componente<PZ_1_CajaFuerte>("PuertaFinal/Puzle1/Caja fuerte/Puerta de la caja"); }
  PZ_1_Puerta& puerta() { return componente<PZ_1_Puerta>("PuertaFinal/Puzle1/Puerta de la despensa/Bisagra"); }
  PZ_1_Celular& celular() { return *world().findObjectOfType<PZ_1_Celular>(true); }
  PZ_1_Telefono& telefono() { return componente<PZ_1_Telefono>("PuertaFinal/Puzle1/Telefono de la casa"); }
  EN_Enemigo& enemigo() { return componente<EN_Enemigo>("Sotano/InicioEnemigo/Enemigo"); }
  IT_Cartera& cartera() { return *IT_Cartera::cartera(); }
  void tomar(IT_Recogible& i) {
    i.Interaccionar(Accion::Recoger, false);
    frames(1);
  }
  // The component can be disabled with its last text still in it, so a hint that is off reads as
  // empty.
  std::string pista() {
    const engine::Text* t = objeto("HUD/Pista/Texto")->getComponent<engine::Text>();
    return t->enabled() ? t->text : std::string();
  }
  bool botonLlamar() { return objeto("HUD/Barra/BotonLlamar")->getComponent<engine::Image>()->enabled(); }
};

TEST_F(Puzle1Test, TheCodeLiesOnAKitchenSpotAndTheSafeOpensOnceForIt) {
  // On one of the kitchen's note spots.
  ASSERT_TRUE(codigo().posicionAsignada);
  const engine::Vec3 en = codigo().posicionAsignada->transform().position();
  EXPECT_TRUE(en.x > -20 && en.x < -8 && en.z > 6 && en.z < 20) << en.x << " " << en.z;

  caja().Interaccionar(Accion::Recoger, false);
  segundos(0.3);
  EXPECT_EQ(pista(), PZ_1_CajaFuerte::kPista) << "without the code";
  EXPECT_FALSE(caja().Abierta());

  tomar(codigo());
  caja().Interaccionar(Accion::Recoger, false);
  frames(1);
  EXPECT_TRUE(caja().Abierta());
  EXPECT_TRUE(diamante().object().activeInHierarchy());
  EXPECT_FALSE(caja().VisibleParaMano);
  // A second use while the door is still turning. The single CajaFuerteAbierta counted below shows
  // that it starts nothing new.
  caja().Interaccionar(Accion::Recoger, false);
  segundos(2.1);
  EXPECT_EQ(veces(Eventos::CajaFuerteAbierta), 1);
  // The door turns toward -100 degrees and, after its two seconds, stands within 2 % of it.
  const float y = caja().object().transform().localEulerAngles().y;
  // The angle reads as 360 - 100 = 260. Two percent of the 100 degree swing is 2 degrees, so a
  // door that has come only to -98 reads 262, the edge of the tolerance.
  EXPECT_NEAR(y, 260, 2);
  EXPECT_EQ(cartera().ElementoEnCartera(), &codigo()) << "the code is not used up";
}

TEST_F(Puzle1Test, TheDiamondOpensThePantryDoorAndCountsThePuzzleOnce) {
  puerta().Interaccionar(Accion::Recoger, false);
  segundos(0.3);
  EXPECT_EQ(pista(), PZ_1_Puerta::kPista);
  EXPECT_FALSE(puerta().Abierta());

  // Switched on by hand in place of opening the safe, which keeps this test independent of the
  // code and the safe.
  diamante().object().setActive(true);
  frames(1);
  tomar(diamante());
  ASSERT_EQ(cartera().ElementoEnCartera(), &diamante());
  puerta().Interaccionar(Accion::Recoger, false);
  frames(1);
  EXPECT_TRUE(puerta().Abierta());
  EXPECT_TRUE(diamante().Suprimido());
  EXPECT_FALSE(diamante().object().activeSelf());
  EXPECT_EQ(cartera().ElementoEnCartera(), nullptr);
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 1);
  EXPECT_EQ(eventos(Eventos::PuzleResuelto), std::vector<std::string>{"Bisagra @ puzzle 1"});

  // Without this wait the hint from the first try could still be showing, and the empty reading
  // below would fail though the open door had shown nothing.
  segundos(4);  // past the hint
  puerta().Interaccionar(Accion::Recoger, false);
  segundos(0.3);
  EXPECT_EQ(pista(), "") << "an open door shows no hint";
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 1);
  EXPECT_FALSE(puerta().VisibleParaMano);
}

TEST_F(Puzle1Test, TheCallLuresTheEnemyWhichSmashesThePhoneOnceAndWalksOn) {
  // The enemy would rather chase the player it sees than a ringing phone.
  enemigo().vision->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  segundos(2);  // the enemy's brain is up
  tomar(celular());
  EXPECT_TRUE(botonLlamar());
  celular().Interaccionar(Accion::Llamar, false);
  frames(1);
  EXPECT_TRUE(telefono().Sonando());
  EXPECT_TRUE(telefono().Disponible());
  // The ring starts at once but the noise comes later: none is counted one frame after the call,
  // and one is counted a second on. The enemy gives chase on the noise.
  EXPECT_EQ(veces(Eventos::RuidoOido), 0);
  segundos(1);
  EXPECT_EQ(veces(Eventos::RuidoOido), 1) << "one noise, a second after the call";
  EXPECT_EQ(enemigo().estadoActual, EN_Enemigo::EstadoEnemigo::Persecucion);

  ASSERT_TRUE(hasta([&] { return veces(Eventos::TelefonoRoto) > 0; }, 60)) << "the enemy reaches the phone";
  EXPECT_TRUE(telefono().Utilizado());
  EXPECT_TRUE(celular().Llamo);
  EXPECT_FALSE(objeto("PuertaFinal/Puzle1/Telefono de la casa/Sano")->activeSelf());
  EXPECT_TRUE(objeto("PuertaFinal/Puzle1/Telefono de la casa/Roto")->activeSelf());
  EXPECT_TRUE(objeto("PuertaFinal/Puzle1/Telefono de la casa/Particulas")->activeSelf());
  // Disponible() and the call button are read only after two more frames, which gives them time to
  // follow the smash.
  frames(2);
  EXPECT_FALSE(telefono().Disponible());
  EXPECT_FALSE(botonLlamar()) << "nothing more to call";
  // Sent back on its patrol and walking again, not left in its attack pose.
  EXPECT_EQ(enemigo().estadoActual, EN_Enemigo::EstadoEnemigo::Patrulla);
  EXPECT_FALSE(enemigo().agente->isStopped);
  // The particles are still on right after the smash and must be off about three seconds later,
  // hence the 0.1 s of margin.
  segundos(3.1);
  EXPECT_FALSE(objeto("PuertaFinal/Puzle1/Telefono de la casa/Particulas")->activeSelf());

  celular().Interaccionar(Accion::Llamar, false);
  frames(1);
  EXPECT_FALSE(telefono().Sonando()) << "a smashed phone never rings";
  EXPECT_EQ(veces(Eventos::TelefonoRoto), 1);
}

TEST_F(Puzle1Test, APatrollingEnemyThatSmashesThePhoneWalksOn) {
  enemigo().vision->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  segundos(2);
  ASSERT_EQ(enemigo().estadoActual, EN_Enemigo::EstadoEnemigo::Patrulla);
  // Rung directly, without the mobile. Everything up to the smash takes about half a second, less
  // than the second the noise needed in the lure test, so the enemy is still patrolling when the
  // phone breaks. That is the case wanted here: its state does not change, yet its agent must be
  // released.
  telefono().Llamar();
  frames(1);
  // The contact as the enemy's trigger makes it: the enemy stops in its attack pose and uses the phone.
  enemigo().AtacarSanamente();
  telefono().Interaccionar();
  frames(1);
  EXPECT_TRUE(enemigo().agente->isStopped);
  segundos(0.45);
  EXPECT_EQ(veces(Eventos::TelefonoRoto), 1);
  EXPECT_EQ(enemigo().estadoActual, EN_Enemigo::EstadoEnemigo::Patrulla);
  EXPECT_FALSE(enemigo().agente->isStopped) << "patrolling already, it is set walking again all the same";
}

TEST_F(Puzle1Test, TwoContactsWithinTheSmashGiveOneSmash) {
  telefono().Llamar();
  frames(1);
  telefono().Interaccionar();
  telefono().Interaccionar();
  segundos(0.2);
  // Two contacts came in the same frame and this one comes 0.2 s later, inside the 0.45 s the test
  // above allows for a smash. The wait that follows leaves time for a second smash to show up in
  // the count.
  telefono().Interaccionar();
  segundos(0.5);
  EXPECT_EQ(veces(Eventos::TelefonoRoto), 1);
}

TEST_F(Puzle1Test, DroppingTheMobileEndsTheRingAfterTheNoiseAndAContactThenBreaksNothing) {
  segundos(2);
  tomar(celular());
  celular().Interaccionar(Accion::Llamar, false);
  // Half a second falls before the noise, so the mobile is dropped while the call is still
  // pending. With the 0.6 s below, the total is about 1.1 s, just past the noise.
  segundos(0.5);
  celular().Interaccionar(Accion::Soltar, false);
  frames(1);
  // Sonando() ends with the drop, while the audio and Disponible() last until the noise has been
  // made. The three are separate states and must not be taken for one another.
  EXPECT_FALSE(telefono().Sonando());
  EXPECT_TRUE(telefono().audioLlamada->isPlaying()) << "the ring goes on to the noise";
  EXPECT_TRUE(telefono().Disponible());
  segundos(0.6);
  EXPECT_EQ(veces(Eventos::RuidoOido), 1);
  frames(2);
  EXPECT_FALSE(telefono().Disponible());
  EXPECT_EQ(veces(Eventos::TelefonoCallado), 1);
  telefono().Interaccionar();  // an enemy meeting the silent phone
  // Longer than the 0.45 s in which a smash completes above, so a count of zero means that none
  // was started.
  segundos(0.5);
  EXPECT_EQ(veces(Eventos::TelefonoRoto), 0);
}

}  // namespace
