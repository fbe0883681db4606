// The first enemy in the main building, played from input scripts only (keys, mouse and taps, as a
// player would): the player takes the cup from the hall sideboard's drawer, carries it across the
// hall, lets it fall by the wardrobe and hides in the wardrobe. The landing noise brings the patrolling
// enemy up from the basement to the cup's floor point in chase, then it watches there, then patrols
// on, passing by the hidden player. The same walk without hiding ends with the player seen in the open,
// chased and caught, and revived at the hall's revival point.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/GauntherGhost.h"
#include "game/player/JG_Jugador.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;
using Estado = EN_Enemigo::EstadoEnemigo;

float plano(const Vec3& a, const Vec3& b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

// "Enemigo @ x y z" → the point.
Vec3 punto(const std::string& objeto) {
  Vec3 p{0};
  const auto at = objeto.find(" @ ");
  if (at != std::string::npos) std::sscanf(objeto.c_str() + at + 3, "%f %f %f", &p.x, &p.y, &p.z);
  return p;
}

// One run of Juego on Dificil (the enemy walks and runs as at the building's level 3) under an input script, with what
// the enemy did frame by frame.
struct Partida {
  struct Cambio {
    double t;
    Estado estado;
    Vec3 donde;
  };

  explicit Partida(const std::string& guion) {
    // The ghost's scares are another story, told by its own runs: here only the enemy hunts.
    for (GauntherGhost* g : c.world().findObjectsOfType<GauntherGhost>()) g->object().setActive(false);
    engine::Screen::setSize(1280, 720);
    ES_EstadoJuego::estadoJuego->AsignarDificultad(ES_EstadoJuego::Dificultad::Dificil);
    engine::Input::playScript(engine::InputScript::load(engine::Assets::path("tests/enemies/" + guion)));
  }

  // Frames until `t` seconds, noting every state change of the enemy, and how near it came to the
  // player while he was hidden.
  void hasta(double t) {
    while (engine::Time::unscaledTime() < t - 1e-9) {
      c.frames(1);
      if (cambios.empty() || cambios.back().estado != enemigo->estadoActual)
        cambios.push_back({engine::Time::unscaledTime(), enemigo->estadoActual, enemigo->transform().position()});
      if (jugador->Escondido)
        cercaDelEscondido =
            std::min(cercaDelEscondido, plano(enemigo->transform().position(), jugador->transform().position()));
      if (!cayo && contar(Eventos::Aterrizado) > 0) {
        cayo = true;
        patrullabaAlCaer = patrullaba;
      }
      patrullaba = enemigo->estadoPatrulla.running() && enemigo->agente->velocity() != Vec3(0);
    }
  }

  // The journal's entries of these kinds, as "event: object", in order.
  static std::vector<std::string> momentos(const std::vector<std::string_view>& eventos) {
    std::vector<std::string> v;
    for (const auto& e : engine::Journal::entries())
      for (std::string_view ev : eventos)
        if (e.event == ev)  // the enemy's states with the state, the rest without their points
          v.push_back(e.event + ": " +
                      (ev == Eventos::EstadoEnemigo ? e.object : e.object.substr(0, e.object.find(" @ "))));
    return v;
  }
  static const engine::JournalEntry* primero(std::string_view evento) {
    for (const auto& e : engine::Journal::entries())
      if (e.event == evento) return &e;
    return nullptr;
  }
  static int contar(std::string_view evento) {
    int n = 0;
    for (const auto& e : engine::Journal::entries()) n += e.event == evento;
    return n;
  }
  const Cambio* cambioA(Estado e, double desde = 0) const {
    for (const Cambio& x : cambios)
      if (x.estado == e && x.t >= desde) return &x;
    return nullptr;
  }

  SceneRun c{"Juego"};
  EN_Enemigo* enemigo = c.world().findObjectOfType<EN_Enemigo>();
  JG_Jugador* jugador = c.world().findObjectOfType<JG_Jugador>();
  std::vector<Cambio> cambios;
  float cercaDelEscondido = 1e9f;
  bool patrullaba = false, cayo = false;
  bool patrullabaAlCaer = false;  // walking its patrol in the frame before the cup landed
};

TEST(JuegoEnemigoGuion, TheCupDroppedByTheWardrobeBringsTheEnemyPastThePlayerHiddenThere) {
  Partida p("Juego.escondite.input.json");
  ASSERT_NE(p.enemigo, nullptr);
  ASSERT_NE(p.jugador, nullptr);
  const Vec3 inicio = p.enemigo->transform().position();
  p.hasta(55);

  // Whatever the seed put in the sideboard's drawer (seed 1: the cup) fell after the patrol had begun
  // (20 s), while the enemy was walking it.
  const engine::JournalEntry* tomado = Partida::primero(Eventos::Recogido);
  ASSERT_NE(tomado, nullptr) << "nothing was picked up";
  const std::string cosa = tomado->object;
  const engine::JournalEntry* cae = Partida::primero(Eventos::Aterrizado);
  ASSERT_NE(cae, nullptr) << "it never landed";
  EXPECT_GT(cae->t, 20.0);
  EXPECT_TRUE(p.patrullabaAlCaer);
  const engine::JournalEntry* oido = Partida::primero(Eventos::RuidoOido);
  ASSERT_NE(oido, nullptr);
  EXPECT_DOUBLE_EQ(oido->t, cae->t) << "heard in the landing's frame";
  const Vec3 suelo = punto(oido->object);
  EXPECT_LT(plano(suelo, punto(cae->object)), 0.05f) << "the floor point under the landing";
  EXPECT_NEAR(suelo.y, 0.16f, 0.05f) << "on the hall floor";

  // Chase to the floor point, up from the basement through the stair door; watch there; patrol on.
  const Partida::Cambio* persigue = p.cambioA(Estado::Persecucion, cae->t - 1e-6);
  ASSERT_NE(persigue, nullptr);
  EXPECT_LT(persigue->donde.y, -3) << "the noise found it in the basement";
  EXPECT_LT(plano(persigue->donde, inicio), 6) << "on its first patrol leg";
  const Partida::Cambio* observa = p.cambioA(Estado::Alerta, persigue->t);
  ASSERT_NE(observa, nullptr) << "it never got there";
  EXPECT_LT(glm::distance(observa->donde, suelo), p.enemigo->agente->stoppingDistance + 0.1f)
      << "watching at the floor point";
  const Partida::Cambio* patrulla = p.cambioA(Estado::Patrulla, observa->t);
  ASSERT_NE(patrulla, nullptr);
  EXPECT_NEAR(patrulla->t - observa->t, p.enemigo->tiempo_Alerta, 1.0 / 30) << "for its alert time";
  EXPECT_GT(plano(p.enemigo->transform().position(), suelo), 1.0f) << "and walked on";
  const std::vector<std::string> orden =
      Partida::momentos({Eventos::Aterrizado, Eventos::RuidoOido, Eventos::EstadoEnemigo, Eventos::Escondido,
                         Eventos::PuertaAbiertaPorEnemigo});
  ASSERT_GE(orden.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(orden.begin(), orden.begin() + 7),
            (std::vector<std::string>{
                "item landed: " + cosa, "noise heard: Enemigo", "enemy state: Enemigo @ Persecucion", "hidden: Armario",
                "door opened by enemy: Enemigo", "enemy state: Enemigo @ Alerta", "enemy state: Enemigo @ Patrulla"}));

  // The player hid before it ever saw him, and it went by without seeing or catching him.
  const engine::JournalEntry* escondido = Partida::primero(Eventos::Escondido);
  ASSERT_NE(escondido, nullptr);
  EXPECT_EQ(escondido->object, "Armario");
  EXPECT_TRUE(p.jugador->Escondido);
  // It watches about 4 m from the wardrobe, and with seed 1 walks on past it at about 2 m.
  EXPECT_LT(p.cercaDelEscondido, 4.5f) << "it came by";
  EXPECT_EQ(Partida::contar(Eventos::JugadorVisto), 0);
  EXPECT_EQ(Partida::contar(Eventos::Atrapado), 0);
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->vidas, 0);
}

TEST(JuegoEnemigoGuion, TheSameWalkWithoutHidingIsSeenChasedCaughtAndRevived) {
  Partida p("Juego.visto.input.json");
  ASSERT_NE(p.enemigo, nullptr);
  p.hasta(64);

  EXPECT_EQ(
      Partida::momentos({Eventos::RuidoOido, Eventos::JugadorVisto, Eventos::Atrapado, Eventos::Revivido}),
      (std::vector<std::string>{"noise heard: Enemigo", "player seen: Enemigo", "catch: Jugador", "revival: Jugador"}));
  EXPECT_EQ(Partida::contar(Eventos::Escondido), 0);
  const engine::JournalEntry* visto = Partida::primero(Eventos::JugadorVisto);
  const engine::JournalEntry* atrapado = Partida::primero(Eventos::Atrapado);
  ASSERT_NE(visto, nullptr);
  ASSERT_NE(atrapado, nullptr);
  EXPECT_GT(atrapado->t, visto->t);
  // Seen in the open by the wardrobe, across the hall from the stair door.
  const Partida::Cambio* persigue = p.cambioA(Estado::Persecucion);
  ASSERT_NE(persigue, nullptr);
  EXPECT_LT(persigue->t, visto->t);
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->vidas, 1);
  EXPECT_LT(glm::distance(p.jugador->transform().position(), Vec3(-1, 1.08f, 4)), 0.1f)
      << "revived at the hall's revival point";
  // Eight seconds after the catch's end (15 s), the enemy patrols again.
  const Partida::Cambio* patrulla = p.cambioA(Estado::Patrulla, atrapado->t);
  ASSERT_NE(patrulla, nullptr) << "the enemy never set off again";
  EXPECT_NEAR(patrulla->t - atrapado->t, 15.015 + EN_Enemigo::kEsperaReanudar, 0.05);
  EXPECT_FALSE(p.enemigo->_atacando);
}

}  // namespace
