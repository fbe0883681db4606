// The death sequences on the fixed 1/60 s clock: the zoom death and the quick death frame by frame,
// the end of the game at the sixth catch, a catch while a revival waits, and the revived view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Journal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/EX_CopiarTransform_Eje_Y.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/core/SaveDataPrefs.h"
#include "game/core/Sonidos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Voces.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_AnimacionMorir.h"
#include "game/player/JG_Jugador.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Canvas_Dinamico.h"
#include "tests/game/player_controls/PlayerFixture.h"

using engine::Vec3;

namespace {

// What the player sees and can do in one frame.
struct Muestra {
  double t = 0;  // seconds since the catch
  // The death camera's field of view, not the player camera's.
  float fov = 0;
  bool camaraMuerte = false, camaraJugador = false, negro = false, texto = false, textoDop = false;
  // The first two tell whether walking and looking are unlocked; enPunto means within 5 cm of the
  // revival point.
  bool motor = false, mirada = false, reactivado = false, botones = false, enPunto = false;
};

class DeathTest : public PlayerTest {
 protected:
  // Builds all but the player: the scene's state and sounds, the HUD with one button, the black
  // image and both texts, and the enemy. Tests call jugador() afterwards to add the player and the
  // rig.
  DeathTest() {
    engine::SceneObject& escena = make("Escena");
    estado = &escena.addComponent<ES_EstadoEscena>();
    escena.addComponent<IT_Cartera>();
    escena.addComponent<ST_Audio>();
    sonidos = &escena.addComponent<Sonidos>();
    for (auto* clip : {&sonidos->acuchillar, &sonidos->cuerpo_golpeando_suelo, &sonidos->suspenso_1})
      *clip = engine::AudioClip::synthesized("clip", 0.5);
    auto fuente = [this](const char* nombre) {
      engine::AudioSource& a = make(nombre).addComponent<engine::AudioSource>();
      a.playOnAwake = false;
      // Thirty seconds outlast the longest recording, so a source does not stop merely because its
      // clip ran out.
      a.clip = engine::AudioClip::synthesized(nombre, 30);
      return &a;
    };
    sonidos->musicaAmbiente = fuente("MusicaAmbiente");
    sonidos->sonidoFinal = fuente("SonidoFinal");
    sonidos->vocesAmbiente = fuente("VocesAmbiente");

    engine::SceneObject& hud = make("HUD");
    barra = &hud.addComponent<UI_Canvas>();
    boton = &make("Mano", &hud).addComponent<engine::Image>();
    barra->botones.push_back({"Mano", boton, Accion::Recoger, true});
    capa = &hud.addComponent<UI_Canvas_Dinamico>();
    negro = &make("FondoNegro", &hud).addComponent<engine::Image>();
    // Black image and texts start switched off, so the first sample that shows one of them marks
    // the moment the sequence turned it on.
    negro->setEnabled(false);
    capa->fondoNegro = negro;
    texto = &make("TextoVidas", &hud).addComponent<engine::Text>();
    texto->setEnabled(false);
    capa->horaActual = texto;
    textoDop = &make("TextoAviso", &hud).addComponent<engine::Text>();
    textoDop->setEnabled(false);

    engine::SceneObject& e = make("Enemigo");
    e.transform().setPosition({0, 1.2f, 2});
    voces = &e.addComponent<EN_Voces>();
    enemigo = &e.addComponent<EN_Enemigo>();
    enemigo->voces = voces;
    prefs = &make("Nivel").addComponent<SaveDataPrefs>();
  }

  // The player with the rig as a child, as the player template carries it.
  Player jugador() {
    floor();
    return player({0, kDePie, 0}, true, [this](Player& p) {
      punto = &make("PuntoResucitacion");
      // Far from the start at the origin and turned by 135 degrees, so a revival cannot be
      // confused with staying in place.
      punto->transform().setPosition({-4, kDePie, 6});
      punto->transform().setEulerAngles({0, 135, 0});
      root = &p.root->addComponent<JG_Jugador>();
      root->fp_Controller = p.motor;
      root->fp_CameraLook = p.look;
      root->camaraJugador = p.camera->getComponent<engine::Camera>();
      root->puntoResucitacion = punto;
      root->enemigo = enemigo;

      engine::SceneObject& rig = make("RigMuerte", p.root);
      copiador = &rig.addComponent<EX_CopiarTransform_Eje_Y>();
      // The rig takes its position from the player's camera and its rotation from the body, so the
      // pitch of the view does not reach it.
      copiador->objetivoPosicion = p.camera;
      copiador->objetivoRotacion = p.root;
      muerte = &rig.addComponent<JG_AnimacionMorir>();
      muerte->textoDop = textoDop;
      camara = &make("CamaraMuerte", &rig).addComponent<engine::Camera>();
      camara->fieldOfView = 60;
      camara->setEnabled(false);
      jugadorCam = p.camera->getComponent<engine::Camera>();
    });
  }

  // Needs jugador() first: the rig's camera, the player and the revival point are null until then.
  Muestra muestra(double desde) const {
    Muestra m;
    m.t = engine::Time::time() - desde;
    m.fov = camara->fieldOfView;
    m.camaraMuerte = camara->enabled();
    m.camaraJugador = jugadorCam->enabled();
    m.negro = negro->enabled();
    m.texto = texto->enabled();
    m.textoDop = textoDop->enabled();
    m.motor = root->fp_Controller->enabled();
    m.mirada = root->fp_CameraLook->enabled();
    m.reactivado = root->Reactivado;
    m.botones = boton->object().activeSelf();
    m.enPunto = glm::distance(root->transform().position(), punto->transform().position()) < 0.05f;
    return m;
  }
  // Frames of 1/60 s from now, one sample after each.
  std::vector<Muestra> grabar(double segundos) {
    const double desde = engine::Time::time();
    std::vector<Muestra> v;
    // Adding 0.5 rounds to the nearest frame, where a plain cast could lose one. Ten seconds give
    // 600 samples.
    for (int i = 0; i < static_cast<int>(segundos * 60 + 0.5); ++i) {
      // The frame runs before the sample, so the first sample is at 1/60 s and the effects of the
      // catch call itself have to be checked before recording.
      step();
      v.push_back(muestra(desde));
    }
    return v;
  }
  // The time of the first sample that holds, or -1.
  static double primero(const std::vector<Muestra>& v, const std::function<bool(const Muestra&)>& f) {
    for (const Muestra& m : v)
      if (f(m)) return m.t;
    // -1 lies far outside the tolerances used here, so an event that never came fails a time check
    // instead of passing for an early one.
    return -1;
  }
  static int veces(std::string_view evento) {
    int n = 0;
    // The comparison adds 0 or 1 per entry. The count covers the whole journal, so a test that
    // runs several games clears it before each one.
    for (const auto& e : engine::Journal::entries()) n += e.event == evento;
    return n;
  }

  ES_EstadoEscena* estado = nullptr;
  Sonidos* sonidos = nullptr;
  UI_Canvas* barra = nullptr;
  engine::Image* boton = nullptr;
  UI_Canvas_Dinamico* capa = nullptr;
  engine::Image* negro = nullptr;
  engine::Text* texto = nullptr;
  engine::Text* textoDop = nullptr;
  EN_Enemigo* enemigo = nullptr;
  EN_Voces* voces = nullptr;
  SaveDataPrefs* prefs = nullptr;
  JG_Jugador* root = nullptr;
  JG_AnimacionMorir* muerte = nullptr;
  EX_CopiarTransform_Eje_Y* copiador = nullptr;
  engine::Camera* camara = nullptr;
  engine::Camera* jugadorCam = nullptr;
  engine::SceneObject* punto = nullptr;
};

constexpr double kFrame = 1.0 / 60;

// The timeline adds up from its parts: black at 1.5 s, revival 1.75 s later at 3.25, the unlock
// 4.5 s after that at 7.75, and the buttons 0.1 s later at 7.85. A change to one wait moves every
// later time in this test.
TEST_F(DeathTest, TheZoomDeathRunsItsTimelineAndRevivesThePlayer) {
  jugador();
  step(5);
  ASSERT_EQ(root->jugadorAnimacionMorir.get(), muerte) << "found among the player's children";
  int nuevosDias = 0;
  double nuevoDia = -1;
  const double captura = engine::Time::time();
  muerte->OnEveryNewday.addListener([&] {
    ++nuevosDias;
    nuevoDia = engine::Time::time() - captura;
  });
  // Switched on beforehand, so that finding it off at the end shows that the sequence did it.
  voces->_musicaActivada = true;

  root->Es_Atacado();
  EXPECT_TRUE(camara->enabled());
  EXPECT_FALSE(jugadorCam->enabled());
  EXPECT_FALSE(boton->object().activeSelf()) << "buttons hidden at the catch";
  EXPECT_TRUE(muerte->MirandoEnemigo());
  EXPECT_EQ(estado->vidas, 1);
  const std::vector<Muestra> v = grabar(10);

  float minimo = 1000;
  for (const Muestra& m : v) minimo = std::min(minimo, m.fov);
  EXPECT_EQ(minimo, JG_AnimacionMorir::kZoomCerca) << "the zoom-in ends at exactly 45";
  // The exact comparison works because the zoom ends on 45 itself; a zoom that only came close
  // would never match and would give -1.
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.fov == 45; }), 0.7, 2 * kFrame);
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.negro; }), 1.5, 2 * kFrame) << "fall and black screen";
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.enPunto; }), 3.25, 3 * kFrame) << "revival";
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.texto; }), 3.25, 3 * kFrame);
  // From here until 7.85 s both cameras are enabled: the player's comes on at the revival, the
  // death camera goes off with the return of the buttons.
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.camaraJugador; }), 3.25, 3 * kFrame);
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.reactivado; }), 7.75, 3 * kFrame);
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.motor; }), 7.75, 4 * kFrame);
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.botones; }), 7.85, 4 * kFrame) << "0.1 s after the unlock";
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.t > 7 && !m.camaraMuerte; }), 7.85, 4 * kFrame);
  // The image is also off before 1.5 s, so the condition on the time skips those samples and finds
  // the end of the fade.
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.t > 2 && !m.negro; }), 9.5, 3 * kFrame);
  EXPECT_EQ(nuevosDias, 1);
  EXPECT_NEAR(nuevoDia, 7.75, 3 * kFrame) << "4.5 s after the lives text";
  // Goes through every sample, because the first-time checks above would miss a lock that opened
  // for a few frames. 7.7 leaves three frames of slack before 7.75.
  for (const Muestra& m : v) {
    EXPECT_TRUE(m.t >= 7.7 || !(m.motor || m.mirada)) << "locked at " << m.t;
    EXPECT_FALSE(m.textoDop) << "only at five catches";
  }
  EXPECT_NEAR(v.back().fov, 60, 1.0f) << "back near the camera's own field of view";
  EXPECT_FALSE(texto->enabled()) << "faded and switched off";
  EXPECT_EQ(texto->text, JG_AnimacionMorir::kPrefijoVidas + "1");
  // Back to following the player, with the second enemy's anchor not in use.
  EXPECT_TRUE(copiador->copiando);
  EXPECT_FALSE(copiador->copiandoA);
  EXPECT_FALSE(voces->_musicaActivada);
  EXPECT_EQ(veces(Eventos::Atrapado), 1);
  EXPECT_EQ(veces(Eventos::Revivido), 1);
  EXPECT_EQ(veces(Eventos::FinDelJuego), 0);
}

// Leaves out the 1.5 s look, so its times count from the catch: revival at 1.75 and buttons at
// 6.35.
TEST_F(DeathTest, TheQuickDeathKeepsTheFirstPersonView) {
  jugador();
  step(5);
  root->Es_Atacado2();
  const std::vector<Muestra> v = grabar(9);
  for (const Muestra& m : v) {
    EXPECT_FALSE(m.camaraMuerte) << m.t;
    EXPECT_TRUE(m.camaraJugador) << m.t;
  }
  // Accepts anything from the catch to the second frame.
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.negro; }), kFrame, kFrame) << "black at once";
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.enPunto; }), 1.75, 3 * kFrame);
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.botones; }), 1.75 + 4.5 + 0.1, 4 * kFrame);
  EXPECT_FALSE(muerte->MirandoEnemigo());
}

TEST_F(DeathTest, ASecondCatchInTheLookPhaseIsRefusedAndOneAfterItStartsAgain) {
  jugador();
  step(5);
  root->Es_Atacado();
  // The look can refuse a new catch only while it lasts, so the second one has to come well before
  // the zoom ends at 0.7 s.
  step(20);  // 0.33 s: still zooming in
  ASSERT_TRUE(muerte->MirandoEnemigo());
  const float fov = camara->fieldOfView;
  // Had it been accepted, the quick death would have put the view back in first person; the two
  // checks after the next frame rule that out.
  root->Es_Atacado2();
  step();
  EXPECT_LT(camara->fieldOfView, fov) << "the first sequence zooms on";
  EXPECT_TRUE(camara->enabled());
  EXPECT_EQ(estado->vidas, 2) << "the refused catch still counts";
  // 61 frames since the first catch, about 1.02 s: the look is over, but the black screen at 1.5 s
  // has not come yet.
  step(40);  // past the stab: the look has ended
  ASSERT_FALSE(muerte->MirandoEnemigo());
  root->Es_Atacado();
  EXPECT_TRUE(muerte->MirandoEnemigo()) << "a new sequence";
  // Checked without a frame in between, so the new sequence sets its starting zoom within the
  // call.
  EXPECT_FLOAT_EQ(camara->fieldOfView, JG_AnimacionMorir::kZoomLejos);
}

// The second enemy catches while the first enemy's sequence still looks: the newer sequence takes over,
// the older one ends at once without a revival of its own, and the rig follows the second enemy's
// anchor until the player is back.
TEST_F(DeathTest, TheSecondEnemysCatchSupersedesALookingSequence) {
  jugador();
  engine::SceneObject& orl = make("EnemigaOrl");
  orl.transform().setPosition({1.5f, 1, 1.5f});
  muerte->enemigoOrl = &orl.addComponent<EN_EnemigoOrl>();
  engine::SceneObject& ancla = make("AnclaOrl");
  ancla.transform().setPosition({1, 1.2f, 1});
  // The anchor stands apart from the camera and from the enemy, so the rig's position shows which
  // target it follows.
  copiador->objetivoPosicionA = &ancla;
  step(5);
  root->Es_Atacado();
  // A quarter of a second in, the first sequence is still looking, a point at which Es_Atacado2
  // would be refused.
  step(15);
  root->Es_AtacadoOrl();
  EXPECT_TRUE(muerte->MirandoEnemigoOrl());
  // The new sequence looks at once, but the old one needs a frame to notice that it was replaced.
  step();
  EXPECT_FALSE(muerte->MirandoEnemigo()) << "the first sequence gave up its look";
  EXPECT_TRUE(copiador->copiandoA);
  EXPECT_FALSE(copiador->copiando);
  seconds(1.5);
  EXPECT_NEAR(glm::distance(copiador->transform().position(), Vec3(1, 1.2f, 1)), 0, 1e-3f)
      << "the rig follows the second enemy's anchor through the fall";
  const std::vector<Muestra> v = grabar(8);
  // A second revival here would mean that the replaced sequence had run on to its end.
  EXPECT_EQ(veces(Eventos::Revivido), 1);
  EXPECT_EQ(estado->vidas, 2);
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.botones; }), 7.85 - 1.5 - kFrame, 4 * kFrame)
      << "7.85 s after the second catch";
  // Unlike the first enemy's zoom death, after which copiando is on again.
  EXPECT_FALSE(copiador->copiando) << "after the second enemy's death the copier stays off";
  EXPECT_FALSE(copiador->copiandoA);
}

TEST_F(DeathTest, FiveCatchesShowTheExtraTextWithTheLivesText) {
  jugador();
  step(5);
  // Each catch adds one, so this catch is the fifth.
  estado->vidas = 4;
  root->Es_Atacado2();
  const std::vector<Muestra> v = grabar(8);
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.texto && m.textoDop; }), 1.75, 3 * kFrame);
  EXPECT_EQ(texto->text, JG_AnimacionMorir::kPrefijoVidas + "5");
  // Both fade from the one progress, nearly clear about 1.25 s after OnEveryNewday.
  const double fin = primero(v, [](const Muestra& m) { return m.t > 2 && !m.texto; });
  EXPECT_NEAR(fin, 1.75 + 4.5 + 1.25, 3 * kFrame);
  // Compared for equality, not closeness: both texts must go off in the same sample.
  EXPECT_EQ(fin, primero(v, [](const Muestra& m) { return m.t > 2 && !m.textoDop; }));
}

// The sixth catch: no lives text, no relocation, the first enemy gone and, 3 s after the lives test,
// exactly one end event; which one by the chance of the secret end and the stored switch.
TEST_F(DeathTest, TheSixthCatchEndsTheGameWithExactlyOneEndEvent) {
  // A chance of 0 or 1 takes the luck out of the draw. With the chance at 1 the secret end still
  // needs a stored switch of exactly 1: both 0 and 2 give the normal one.
  const struct {
    float porcentaje;
    int unchained;
    bool secreto;
  } casos[] = {{0, 1, false}, {1, 1, true}, {1, 0, false}, {1, 2, false}};
  jugador();
  step(5);
  // All cases share one scene, so each has to undo what the last one left: the count, the enemy
  // that was switched off, and the player who was not revived.
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "percent " << c.porcentaje << ", Unchained " << c.unchained);
    engine::Journal::clear();
    estado->vidas = 5;
    enemigo->object().setActive(true);
    root->Reactivado = true;
    muerte->_percentEnding = c.porcentaje;
    prefs->Unchained = c.unchained;
    int normal = 0, secreto = 0;
    double cuando = -1;
    const double captura = engine::Time::time();
    // The listeners of the previous case hold references to counters that went out of scope with
    // it, so they must go before the next catch can fire the events.
    muerte->OnDiePolnostyu.removeAllListeners();
    muerte->OnDiePolnostyuSecret.removeAllListeners();
    muerte->OnDiePolnostyu.addListener([&] { ++normal, cuando = engine::Time::time() - captura; });
    muerte->OnDiePolnostyuSecret.addListener([&] { ++secreto, cuando = engine::Time::time() - captura; });

    root->Es_Atacado();
    const std::vector<Muestra> v = grabar(9);
    EXPECT_EQ(estado->vidas, 6);
    // The sum catches both failures at once: no end event, and both of them.
    EXPECT_EQ(normal + secreto, 1);
    EXPECT_EQ(secreto, c.secreto ? 1 : 0);
    // 3.25 s is the moment at which a lives text would otherwise appear; the end comes 3 s later,
    // at 6.25.
    EXPECT_NEAR(cuando, 3.25 + 3, 3 * kFrame);
    EXPECT_EQ(primero(v, [](const Muestra& m) { return m.texto || m.enPunto || m.botones; }), -1);
    EXPECT_FALSE(enemigo->object().activeSelf());
    EXPECT_TRUE(v.back().camaraMuerte) << "the view stays on the death camera";
    EXPECT_FALSE(v.back().motor);
    EXPECT_EQ(veces(Eventos::FinDelJuego), 1);
    EXPECT_EQ(veces(Eventos::Revivido), 0);
    // Let the sequence's look end before the next case.
    muerte->Reiniciar();
    step();
  }
}

// A catch while the last revival still waits for its wake-up: the old wake-up is called off, the old
// sequence gives nothing back, and the new one waits its own full time.
TEST_F(DeathTest, ACatchDuringTheRevivalWaitIsNotWokenByTheOldRevival) {
  jugador();
  step(5);
  root->Es_Atacado2();
  // The quick death revives at 1.75 s and would wake him at 6.25. Now is 4.75, inside that wait.
  seconds(1.75 + 3);  // revived 3 s ago; the old wake-up would come 1.5 s from now
  ASSERT_TRUE(root->transform().position().x < -3) << "at the revival point";
  ASSERT_FALSE(root->Reactivado);
  root->Es_Atacado();
  const std::vector<Muestra> v = grabar(10);
  // The old wake-up would fall 1.5 s into this recording, so the first 3 s cover it with room to
  // spare.
  EXPECT_EQ(primero(v, [](const Muestra& m) { return m.t < 3 && (m.reactivado || m.motor || m.botones); }), -1)
      << "nothing from the old revival";
  EXPECT_EQ(primero(v, [](const Muestra& m) { return m.t < 3 && !m.camaraMuerte; }), -1);
  // The full time from the second catch, with nothing saved from the first one's wait.
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.reactivado; }), 7.75, 3 * kFrame);
  EXPECT_NEAR(primero(v, [](const Muestra& m) { return m.botones; }), 7.85, 4 * kFrame);
  EXPECT_EQ(estado->vidas, 2);
}

TEST_F(DeathTest, TheRevivedViewLooksAlongTheBody) {
  Player p = jugador();
  step(5);
  // Without this tilt the level view at the end would prove nothing, as it would have been level
  // from the start.
  p.head->transform().setLocalEulerAngles({20, 0, 0});  // looking down when caught
  root->Es_Atacado();
  // Past the unlock at 7.85 s, so the player's own look code is running again and must not bring
  // the old pitch back.
  seconds(9);
  const Vec3 cuerpo = p.root->transform().forward();
  const Vec3 vista = p.camera->transform().forward();
  EXPECT_NEAR(p.root->transform().eulerAngles().y, 135, 1e-3f);
  // Both are unit vectors, so 1 means the same direction in yaw and pitch. The 20 degree tilt, if
  // kept, would give about 0.94.
  EXPECT_NEAR(glm::dot(cuerpo, vista), 1, 1e-3f) << "the camera faces the body's way, level";
  EXPECT_NEAR(copiador->transform().eulerAngles().y, 135, 1e-2f) << "the rig follows the player again";
}

}  // namespace
