// The harder enemies in the main building, headless: every level gives moving enemies; the player
// walks onto a bear trap, both enemies come and he struggles out by tapping; the second enemy catches
// a player who is not hidden, seen or not; the shotgun's hit on either enemy's bone knocks that enemy
// down and pulls the bone, and the enemy comes back away from the player and patrols again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SpringJoint.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_Ragdoll.h"
#include "game/enemies/EN_Vision.h"
#include "game/interaction/Accion.h"
#include "game/interaction/DR_Llave.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/BearTrapTevra.h"
#include "game/puzzles/Dorvan.h"
#include "game/puzzles/PZ_5_Arma.h"
#include "game/puzzles/PZ_5_CajaArma.h"
#include "game/puzzles/PZ_5_LanzarHueso.h"
#include "game/puzzles/TamsineBonesPizda.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;
using D = ES_EstadoJuego::Dificultad;

// The main building before its first frame; `preparar` stores the level and switch and sets the
// difficulty, as the menu leaves them.
struct Juego {
  Juego() { engine::Screen::setSize(1280, 720); }
  SceneRun c{"Juego"};
  EN_Enemigo* uno = c.world().findObjectOfType<EN_Enemigo>(true);
  EN_EnemigoOrl* dos = c.world().findObjectOfType<EN_EnemigoOrl>(true);
  JG_Jugador* jugador = c.world().findObjectOfType<JG_Jugador>();
  void preparar(int nivel, int unchained, D dificultad) {
    engine::StoredSettings::setInt(ES_Claves::Nivel, nivel);
    engine::StoredSettings::setInt(ES_Claves::Unchained, unchained);
    ES_EstadoJuego::estadoJuego->AsignarDificultad(dificultad);
  }
  void mover(const Vec3& p, float yaw) {
    auto* cc = jugador->object().getComponent<engine::CharacterController>();
    cc->setEnabled(false);
    jugador->transform().setPosition(p);
    jugador->transform().setEulerAngles({0, yaw, 0});
    cc->setEnabled(true);
  }
  // Inactive objects too, by scene path.
  template <class T>
  T* componente(const std::string& ruta) {
    const auto barra = ruta.find('/');
    engine::SceneObject* raiz = nullptr;
    c.world().forEachObject([&](engine::SceneObject& o) {
      if (!raiz && o.name() == ruta.substr(0, barra) && !o.transform().parent()) raiz = &o;
    });
    engine::Transform* t = raiz ? raiz->transform().find(ruta.substr(barra + 1)) : nullptr;
    return t ? t->object().getComponent<T>() : nullptr;
  }
  static void usar(IT_Interactivo& i) {
    i.Interaccionar(Accion::Recoger, false);
    i.Interaccionar(Accion::Recoger, true);
  }
  // The shotgun the way the player comes by it (in a game of five puzzles): the store key opens the gun
  // case, the shotgun is taken and loaded from the first ammunition box.
  PZ_5_Arma* armar() {
    auto* llave = componente<DR_Llave>("Sotano/LlaveTrastero/Llave del trastero");
    auto* caja = componente<PZ_5_CajaArma>("PuertaFinal/Puzle5/Caja del arma/Bisagra/Tapa");
    auto* arma = componente<PZ_5_Arma>("PuertaFinal/Puzle5/Escopeta");
    auto* municion = componente<Dorvan>("PuertaFinal/Puzle5/Municion 1");
    if (!llave || !caja || !arma || !municion) return nullptr;
    usar(*llave);
    c.frames(1);
    usar(*caja);
    c.frames(1);
    usar(*arma);
    c.frames(1);
    usar(*municion);
    c.frames(1);
    return arma->Cargada && IT_Cartera::cartera()->ElementoEnCartera() == arma ? arma : nullptr;
  }
  // Turns the player and tilts his head until the camera looks at `punto`, then shoots as the shoot
  // button does, through the router to the carried gun.
  void disparar(const Vec3& punto) {
    engine::Transform& camara = jugador->camaraJugador->object().transform();
    engine::Transform& cabeza = jugador->transform().child(0);
    for (int i = 0; i < 3; ++i) {
      const Vec3 d = punto - camara.position();
      jugador->transform().setEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
      cabeza.setLocalEulerAngles({-glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z))), 0, 0});
    }
    ES_Controles::controles->Click(Accion::Disparar, false);
  }
};

int contar(std::string_view evento) {
  int n = 0;
  for (const auto& e : engine::Journal::entries()) n += e.event == evento;
  return n;
}

float plano(const Vec3& a, const Vec3& b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

TEST(JuegoPeligros, EveryLevelGivesMovingEnemiesAndTheSecondOnlyWhereTheLevelCallsForHer) {
  struct Caso {
    int nivel;
    bool segunda;
  };
  for (const Caso c : {Caso{0, false}, Caso{1, false}, Caso{2, true}, Caso{3, true}, Caso{4, true}, Caso{20, false}}) {
    SCOPED_TRACE(c.nivel);
    Juego j;
    j.preparar(c.nivel, 1, D::Normal);
    j.c.until(3);
    ASSERT_NE(j.uno, nullptr);
    ASSERT_NE(j.dos, nullptr);
    EXPECT_GT(j.uno->velocidad_Patrulla, 0);
    EXPECT_GT(j.uno->velocidad_Persecucion, 0);
    EXPECT_EQ(j.dos->isActiveAndEnabled(), c.segunda);
    if (c.segunda) {
      EXPECT_GT(j.dos->velocidad_Patrulla, 0);
      EXPECT_GT(j.dos->velocidad_Persecucion, 0);
    }
  }
}

// A profile that has chosen nothing in the level list plays the practice level: the enemy takes the
// speeds of the difficulty chosen on the menu's start panel, and on Fantasma it leaves the player alone.
TEST(JuegoPeligros, WithNoLevelChosenTheEnemyHuntsAsTheMenusDifficultySays) {
  struct Caso {
    D dificultad;
    float patrulla, persecucion;
    bool ignorado;
  };
  for (const Caso c : {Caso{D::Facil, 0.2f, 0.3f, false}, Caso{D::Normal, 0.9f, 1.35f, false},
                       Caso{D::Dificil, 1, 1.7f, false}, Caso{D::Fantasma, 1, 1.7f, true}}) {
    SCOPED_TRACE(static_cast<int>(c.dificultad));
    Juego j;
    ES_EstadoJuego::estadoJuego->AsignarDificultad(c.dificultad);
    j.c.until(2);
    ASSERT_NE(j.uno, nullptr);
    EXPECT_FLOAT_EQ(j.uno->velocidad_Patrulla, c.patrulla);
    EXPECT_FLOAT_EQ(j.uno->velocidad_Persecucion, c.persecucion);
    EXPECT_EQ(j.uno->vision->IgnorandoJugador(), c.ignorado);
    EXPECT_EQ(j.jugador->Escondido, c.ignorado);
  }
}

TEST(JuegoPeligros, ThePlayerWalksOntoATrapBothEnemiesComeAndHeStrugglesOutByTapping) {
  // The normal level with the second enemy let loose: both are slow enough to let him struggle out.
  Juego j;
  j.preparar(2, 1, D::Normal);
  j.c.until(2.6);  // the second enemy is on and has her level
  ASSERT_TRUE(j.dos->isActiveAndEnabled());
  // Two metres south of the basement trap, facing it; the script walks him on and taps.
  const Vec3 aqui{-2, 0, 33};
  j.mover({-2, -3.5f + 1.08f, 31}, 0);
  // He carries the bottle.
  auto* botella = j.c.world().find("Botella")->getComponent<IT_Recogible>();
  botella->Interaccionar(Accion::Recoger, false);
  j.c.frames(1);
  ASSERT_EQ(IT_Cartera::cartera()->ElementoEnCartera(), static_cast<IT_Interactivo*>(botella));
  engine::Input::playScript(engine::InputScript::load(engine::Assets::path("tests/enemies/Trampa.input.json")));
  BearTrapTevra* trampa = nullptr;
  for (BearTrapTevra* t : j.c.world().findObjectsOfType<BearTrapTevra>())
    if (plano(t->transform().position(), aqui) < 0.5f) trampa = t;
  ASSERT_NE(trampa, nullptr);
  ASSERT_TRUE(j.c.until([&] { return trampa->trapped; }, 3));
  EXPECT_TRUE(j.jugador->Bloqueado(MotivoBloqueo::Trampa));
  EXPECT_EQ(contar(Eventos::TrampaCerrada), 1);
  EXPECT_EQ(IT_Cartera::cartera()->ElementoEnCartera(), nullptr) << "the bottle is dropped at the catch";
  EXPECT_GE(contar(Eventos::Soltado), 1);
  // Each heads for the trap, or for the player in it when it has seen him there.
  for (const auto* objetivo : {&j.uno->ObjetivoNoConstante, &j.dos->ObjetivoNoConstante})
    if (objetivo->has_value()) {
      EXPECT_LT(plano(**objetivo, aqui), 0.5f);
    }
  EXPECT_TRUE(j.uno->ObjetivoNoConstante || j.uno->ObjetivoConstante);
  EXPECT_TRUE(j.dos->ObjetivoNoConstante || j.dos->ObjetivoConstante);
  const float antes1 = plano(j.uno->transform().position(), aqui);
  const float antes2 = plano(j.dos->transform().position(), aqui);
  EXPECT_EQ(j.uno->estadoActual, EN_Enemigo::EstadoEnemigo::Persecucion);
  EXPECT_EQ(j.dos->estadoActual, EN_EnemigoOrl::EstadoEnemigoOrl::Persecucion);
  ASSERT_TRUE(j.c.until([&] { return contar(Eventos::TrampaEscapada) == 1; }, 6)) << "tapped free";
  EXPECT_FALSE(j.jugador->MovimientoBloqueado());
  EXPECT_LT(plano(j.uno->transform().position(), aqui), antes1 - 0.5f) << "the first enemy comes";
  EXPECT_LT(plano(j.dos->transform().position(), aqui), antes2 - 0.5f) << "the second enemy comes";
  EXPECT_EQ(contar(Eventos::Atrapado), 0);
  j.c.frames(120);
  for (BearTrapTevra* t : j.c.world().findObjectsOfType<BearTrapTevra>())
    EXPECT_GT(plano(t->transform().position(), aqui), 0.5f) << "the released trap is removed";
}

TEST(JuegoPeligros, TheSecondEnemyCatchesAPlayerWhoIsNotHiddenSeenOrNot) {
  // She stands in the cell facing east; the player one metre behind her, then one metre before her.
  for (const float x : {-17.1f, -14.9f}) {
    SCOPED_TRACE(x);
    Juego j;
    j.preparar(2, 1, D::Normal);
    j.c.frames(1);
    j.mover({x, -3.5f + 1.08f, 36}, 0);
    ASSERT_TRUE(j.c.until([&] { return contar(Eventos::Atrapado) == 1; }, 3));
    EXPECT_TRUE(j.dos->_atacando);
    EXPECT_FALSE(j.uno->_atacando);
    EXPECT_TRUE(j.jugador->Bloqueado(MotivoBloqueo::Captura));
  }
}

// What a shot at a bone does to that bone: the spring made for it holds it for a tenth of a second and
// pulls it on along the line of fire; the loose body stays in the basement.
template <class Tiron>
void ElHuesoEsTirado(SceneRun& c, engine::SceneObject& hueso, const Vec3& origen, const Vec3& direccion) {
  auto* tiron = hueso.getComponent<Tiron>();
  ASSERT_NE(tiron, nullptr) << hueso.path();
  ASSERT_NE(tiron->Resorte(), nullptr) << "the bone hit is pulled";
  EXPECT_EQ(tiron->Resorte()->connectedBody.get(), tiron->Cuerpo());
  const float antes = glm::dot(hueso.transform().position() - origen, direccion);
  c.frames(9);
  EXPECT_EQ(tiron->Resorte()->connectedBody.get(), nullptr) << "let go";
  EXPECT_GT(glm::dot(hueso.transform().position() - origen, direccion), antes + 0.3f) << "pulled away";
  c.frames(120);
  const Vec3 p = hueso.transform().position();
  EXPECT_TRUE(p.x > -20 && p.x < 8 && p.z > 26 && p.z < 40 && p.y > -3.6f && p.y < -0.5f)
      << "still in the basement: " << p.x << " " << p.y << " " << p.z;
}

TEST(JuegoPeligros, AShotgunHitOnTheFirstEnemysBoneKnocksItDownPullsTheBoneAndItComesBackAndPatrols) {
  Juego j;
  j.preparar(0, 0, D::Extremo);  // practice at Extremo: five puzzles, so the shotgun is in play; 20 s down
  j.c.frames(1);
  PZ_5_Arma* arma = j.armar();
  ASSERT_NE(arma, nullptr);
  j.mover({-4.5f, -3.5f + 1.08f, 31}, 270);  // in the basement, 3.5 m before it
  j.c.frames(2);
  ASSERT_FLOAT_EQ(j.uno->tiempo_Neutralizacion, 20);
  engine::Transform* torso = j.uno->transform().find("Cuerpo/Torso");
  ASSERT_NE(torso, nullptr);
  j.disparar(torso->position());
  const engine::Transform& camara = j.jugador->camaraJugador->object().transform();
  EXPECT_FALSE(arma->Cargada);
  EXPECT_EQ(contar(Eventos::Disparo), 1);
  EXPECT_TRUE(j.uno->_neutralizado);
  EXPECT_EQ(contar(Eventos::Derribado), 1);
  const double t0 = engine::Time::unscaledTime();
  ElHuesoEsTirado<PZ_5_LanzarHueso>(j.c, torso->object(), camara.position(), camara.forward());
  const auto* texto = j.uno->object().getComponent<EN_Ragdoll>()->OrmeGone.get();
  ASSERT_NE(texto, nullptr);
  EXPECT_TRUE(texto->isActiveAndEnabled()) << "the down text, for 3 s";
  EXPECT_EQ(texto->text, EN_Ragdoll::kPrefijo + "20" + EN_Ragdoll::kSufijo);
  j.c.until(t0 + 3.1);
  EXPECT_FALSE(texto->isActiveAndEnabled());
  j.c.until(t0 + 19.9);
  EXPECT_TRUE(j.uno->_neutralizado) << "still down";
  EXPECT_EQ(contar(Eventos::Atrapado), 0);
  ASSERT_TRUE(j.c.until([&] { return !j.uno->_neutralizado; }, 2));  // placed at a patrol point
  const Vec3 reaparecio = j.uno->transform().position();
  ASSERT_TRUE(j.c.until([&] { return contar(Eventos::Recuperado) == 1; }, 2));
  EXPECT_GT(glm::distance(reaparecio, j.jugador->transform().position()), 4) << "away from the player";
  j.jugador->Esconder(MotivoEscondido::Escena);  // out of its way from here
  EXPECT_TRUE(j.c.until([&] { return plano(j.uno->transform().position(), reaparecio) > 1.5f; }, 15))
      << "patrols again";
}

TEST(JuegoPeligros, AShotgunHitOnTheSecondEnemysBoneKnocksHerDownPullsTheBoneAndSheComesBackAndPatrols) {
  Juego j;
  j.preparar(2, 1, D::Extremo);  // she is let loose from the second level on
  j.c.frames(1);
  PZ_5_Arma* arma = j.armar();
  ASSERT_NE(arma, nullptr);
  j.mover({-10, -3.5f + 1.08f, 34}, 270);        // in the basement, facing the cell's doorway
  j.jugador->Esconder(MotivoEscondido::Escena);  // neither enemy comes for him: this is about the shot
  ASSERT_TRUE(j.c.until([&] { return j.dos->isActiveAndEnabled() && j.dos->tiempo_Neutralizacion > 0; }, 3));
  j.c.frames(6);
  j.dos->tiempo_Neutralizacion = 8;  // her level keeps her down 45 s; the run need not wait that long
  engine::Transform* torso = j.dos->transform().find("Cuerpo/Torso");
  ASSERT_NE(torso, nullptr);
  j.disparar(torso->position());
  const engine::Transform& camara = j.jugador->camaraJugador->object().transform();
  EXPECT_TRUE(j.dos->_neutralizado);
  EXPECT_FALSE(j.uno->_neutralizado) << "only the enemy hit falls";
  EXPECT_EQ(contar(Eventos::Derribado), 1);
  ElHuesoEsTirado<TamsineBonesPizda>(j.c, torso->object(), camara.position(), camara.forward());
  ASSERT_TRUE(j.c.until([&] { return !j.dos->_neutralizado; }, j.dos->tiempo_Neutralizacion + 1));
  const Vec3 reaparecio = j.dos->transform().position();
  ASSERT_TRUE(j.c.until([&] { return contar(Eventos::Recuperado) == 1; }, 2));
  EXPECT_GT(glm::distance(reaparecio, j.jugador->transform().position()), 4) << "away from the player";
  EXPECT_TRUE(j.c.until([&] { return plano(j.dos->transform().position(), reaparecio) > 1.5f; }, 15))
      << "patrols again";
  EXPECT_EQ(contar(Eventos::Atrapado), 0);
}

}  // namespace
