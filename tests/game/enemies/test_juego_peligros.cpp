// The harder enemies in the main building, headless: every level gives moving enemies; the player
// walks onto a bear trap, both enemies come and he struggles out by tapping; the second enemy catches
// a player who is not hidden, seen or not; a shot knocks the first enemy down and it comes back away
// from the player and patrols again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_Ragdoll.h"
#include "game/enemies/ORL_Ragdoll.h"
#include "game/interaction/Accion.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/BearTrapTevra.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;
using D = ES_EstadoJuego::Dificultad;

// Stands in for the shotgun: a ray from the player's eyes on the gun's layers; a bone of either enemy
// knocks that enemy down.
class DisparoDePrueba : public engine::Component {
 public:
  bool Disparar() {
    const JG_Jugador* j = object().getComponent<JG_Jugador>();
    const engine::Camera* cam = j ? j->camaraJugador.get() : nullptr;
    if (!cam) return false;
    engine::RaycastHit hit;
    const int capas = engine::Layers::mask({"Estatico", "Estatico_F", "Interactivo", "Interactivo_C", "Hueso"});
    if (!engine::Physics::raycast(cam->transform().position(), cam->transform().rotation() * Vec3(0, 0, 1), hit, 60,
                                  capas, engine::QueryTriggers::Ignore))
      return false;
    engine::SceneObject* o = hit.collider ? &hit.collider->object() : nullptr;
    if (!o) return false;
    if (o->compareTag(ES_Tags::Hueso))
      if (EN_Ragdoll* r = o->getComponentInParent<EN_Ragdoll>()) {
        r->Activar_Ragdoll();
        return true;
      }
    if (o->compareTag(ES_Tags::HuesoOrl))
      if (ORL_Ragdoll* r = o->getComponentInParent<ORL_Ragdoll>()) {
        r->Activar_Ragdoll();
        return true;
      }
    return false;
  }
};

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

TEST(JuegoPeligros, AShotKnocksTheFirstEnemyDownAndItComesBackAwayFromThePlayerAndPatrols) {
  Juego j;
  j.preparar(0, 0, D::Extremo);  // practice at Extremo: 20 s down
  j.c.frames(1);
  j.mover({-4.5f, -3.5f + 1.08f, 31}, 270);  // in the basement, 3.5 m before it, looking at it
  auto& arma = j.jugador->object().addComponent<DisparoDePrueba>();
  j.c.frames(2);
  ASSERT_FLOAT_EQ(j.uno->tiempo_Neutralizacion, 20);
  ASSERT_TRUE(arma.Disparar());
  EXPECT_TRUE(j.uno->_neutralizado);
  EXPECT_EQ(contar(Eventos::Derribado), 1);
  const double t0 = engine::Time::unscaledTime();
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

}  // namespace
