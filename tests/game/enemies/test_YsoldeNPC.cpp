// The scripted visitor in her fixture hall: the whole visit on the fixed clock as a table of (time,
// what happened) for both endings, her distance gate measured as it is, her walk and her poses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/YsoldeNPC.h"
#include "game/interaction/IT_DoorAnim.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;

struct Fila {
  double t;  // seconds after the call
  std::string que;
};

// The hall with the visitor behind its south door (tests/apariciones/Visitante.json).
class Visit {
 public:
  Visit() {
    for (int i = 0; i < YsoldeNPC::kFrases; ++i) subtitulos.push_back(en("Subtitulos/Subtitulo " + std::to_string(i)));
    auto escucha = [this](engine::SceneEvent& e, const char* que) { e.addListener([this, que] { anotar(que); }); };
    escucha(y->EventOpen, "open");
    escucha(y->EventClose, "close");
    escucha(y->EventAct, "action");
    escucha(y->EventEndAct, "action end");
    escucha(y->EventFinalEv, "final");
    escucha(y->RunAwayEv, "leaving");
  }

  // An object of the visitor's template, active or not.
  engine::SceneObject* en(const std::string& camino) const {
    engine::Transform* t = c.world().find("Visitante")->transform().find(camino);
    return t ? &t->object() : nullptr;
  }
  void mover(const Vec3& p) {
    auto* cc = jugador->getComponent<engine::CharacterController>();
    cc->setEnabled(false);
    jugador->transform().setPosition(p);
    cc->setEnabled(true);
  }
  void anotar(const std::string& que) { traza.push_back({engine::Time::time() - t0, que}); }

  // Runs frames until `t` seconds after the call, noting what shows and hides and the phrases heard.
  void hasta(double t) {
    while (engine::Time::time() - t0 < t - 1e-9) {
      c.frames(1);
      for (int i = 0; i < YsoldeNPC::kFrases; ++i) {
        const bool v = subtitulos[i]->activeSelf();
        if (v != visto[i]) anotar("subtitle " + std::to_string(i) + (v ? " on" : " off"));
        visto[i] = v;
      }
      for (int i = 0; i < 2; ++i) {
        const bool v = preguntas[i]->activeSelf();
        if (v != pregunta[i]) anotar("question " + std::to_string(i + 1) + (v ? " on" : " off"));
        pregunta[i] = v;
      }
      const auto& diario = engine::Journal::entries();
      for (; leidas < diario.size(); ++leidas) {
        const auto& e = diario[leidas];
        if (e.event != Eventos::VisitanteFrase) continue;
        const std::string frase = e.object.substr(e.object.find("phrase "));
        anotar(frase);
        // Heard at her position from the scene's pool, at 0.3.
        const int n = std::stoi(frase.substr(7));
        const std::string clip = "YsoldePhrases_" + std::to_string(n + 1);
        bool oido = false;
        for (int f = 0; f < ST_Audio::kFuentes; ++f) {
          const engine::AudioSource* s = ST_Audio::audio->Fuente(f);
          if (s && s->isPlaying() && s->clip && s->clip->name() == clip) {
            oido = true;
            EXPECT_FLOAT_EQ(s->volume, 0.3f);
            EXPECT_LT(glm::distance(s->transform().position(), y->transform().position()), 0.05f);
          }
        }
        EXPECT_TRUE(oido) << clip;
      }
    }
  }
  void responder(const char* boton) {
    en(boton)->getComponent<engine::Button>()->onClick.invoke();
    anotar(std::string("pressed ") + boton);
  }
  int pose() const { return y->animator->getInteger(EN_Enemigo::kParametroAccion); }

  mutable SceneRun c{"tests/apariciones/Visitante.json"};
  YsoldeNPC* y = c.world().find("Visitante/Ysolde")->getComponent<YsoldeNPC>();
  engine::SceneObject* jugador = c.world().find("Jugador");
  engine::SceneObject* preguntas[2] = {en("Pregunta 1"), en("Pregunta 2")};
  std::vector<engine::SceneObject*> subtitulos;
  bool visto[YsoldeNPC::kFrases] = {};
  bool pregunta[2] = {};
  std::size_t leidas = 0;
  double t0 = 0;
  std::vector<Fila> traza;
};

// Every expected row matched by one of the trace, in time within `tolerancia`, and nothing else.
void comparar(const std::vector<Fila>& traza, const std::vector<Fila>& esperado, double tolerancia = 0.05) {
  std::vector<bool> usada(traza.size(), false);
  for (const Fila& e : esperado) {
    bool hallada = false;
    for (std::size_t i = 0; i < traza.size() && !hallada; ++i) {
      if (usada[i] || traza[i].que != e.que || std::abs(traza[i].t - e.t) > tolerancia) continue;
      usada[i] = hallada = true;
    }
    EXPECT_TRUE(hallada) << "missing: " << e.t << " " << e.que;
  }
  for (std::size_t i = 0; i < traza.size(); ++i)
    EXPECT_TRUE(usada[i]) << "unexpected: " << traza[i].t << " " << traza[i].que;
}

const char* const kQuien = "Pregunta 1/Respuesta ¿Quién eres?";
const char* const kVete = "Pregunta 2/Respuesta Vete";
const char* const kPasa = "Pregunta 2/Respuesta Pasa";

// The first part of both endings: called with the player 2.5 m from her end point, answered at 11 s.
const std::vector<Fila> kComienzo = {
    {5, "open"},
    {7, "close"},
    {8, "phrase 0"},
    {8, "subtitle 0 on"},
    {10.2, "subtitle 0 off"},
    {10.2, "question 1 on"},
    {11, std::string("pressed ") + kQuien},
    {11, "question 1 off"},
    {11.5, "phrase 1"},
    {11.5, "subtitle 1 on"},
    {16.5, "subtitle 1 off"},
    {16.5, "question 2 on"},
};

void comenzar(Visit& v) {
  v.mover({0, 1.08f, 0});  // 2.5 m from where she stops: near
  v.c.frames(2);
  v.t0 = engine::Time::time();
  v.y->YsoldeHere();
  v.hasta(11);
  v.responder(kQuien);
  v.hasta(17);
}

TEST(YsoldeVisit, StaysAndActsWhenAskedIn) {
  Visit v;
  comenzar(v);
  v.responder(kPasa);
  v.hasta(37);
  std::vector<Fila> esperado = kComienzo;
  for (const Fila& f : std::vector<Fila>{{17, std::string("pressed ") + kPasa},
                                         {17, "question 2 off"},
                                         {17.5, "phrase 3"},
                                         {17.5, "subtitle 3 on"},
                                         {22.8, "subtitle 3 off"},
                                         {22.8, "action"},
                                         {22.8, "phrase 4"},
                                         {22.8, "subtitle 4 on"},
                                         {25.8, "subtitle 4 off"},
                                         {25.8, "phrase 5"},
                                         {25.8, "subtitle 5 on"},
                                         {28.3, "subtitle 5 off"},
                                         {29.8, "action end"},
                                         {35.8, "final"}})
    esperado.push_back(f);
  comparar(v.traza, esperado);
  EXPECT_EQ(v.pose(), YsoldeNPC::Accion);
  // She stopped walking when her action began: still at her end point.
  EXPECT_LT(glm::distance(v.y->transform().position(), v.y->pointEnd->transform().position()), 1e-3f);
}

TEST(YsoldeVisit, TurnsAndLeavesWhenSentAway) {
  Visit v;
  comenzar(v);
  v.responder(kVete);
  v.hasta(29);
  std::vector<Fila> esperado = kComienzo;
  for (const Fila& f : std::vector<Fila>{{17, std::string("pressed ") + kVete},
                                         {17, "question 2 off"},
                                         {17.5, "phrase 2"},
                                         {17.5, "subtitle 2 on"},
                                         {18, "leaving"},
                                         {21, "subtitle 2 off"},
                                         {21.5, "open"},
                                         {23, "close"}})
    esperado.push_back(f);
  comparar(v.traza, esperado);
  // She walked back out for 5 s and stands still after it, wherever that is.
  const Vec3 fuera = v.y->transform().position();
  EXPECT_FALSE(v.y->MoveAway);
  EXPECT_FALSE(v.y->RotAway);
  v.hasta(31);
  EXPECT_EQ(v.y->transform().position(), fuera);
  EXPECT_LT(glm::distance(fuera, v.y->pointStart->transform().position()), 1e-3f);  // 4.5 m in 5 s: she got there
  EXPECT_EQ(v.pose(), YsoldeNPC::DePie);
  EXPECT_EQ(v.c.world().find("Puerta")->getComponent<IT_DoorAnim>()->_abierta, false);
}

TEST(YsoldeVisit, WalksInWithTheWalkingPoseThenStands) {
  Visit v;
  v.t0 = engine::Time::time();
  v.y->YsoldeHere();
  v.hasta(1);
  EXPECT_EQ(v.pose(), YsoldeNPC::DePie);  // waiting on her start point
  v.hasta(5.5);
  EXPECT_EQ(v.pose(), YsoldeNPC::Caminando);
  EXPECT_TRUE(v.c.world().find("Puerta")->getComponent<IT_DoorAnim>()->_abierta);
  v.hasta(7.7);  // 4.5 m at 0.035 m a step: 129 steps
  EXPECT_EQ(v.pose(), YsoldeNPC::DePie);
  EXPECT_LT(glm::distance(v.y->transform().position(), v.y->pointEnd->transform().position()), 1e-5f);
}

// ---- the distance gate -----------------------------------------------------------------------------

struct Cerca {
  float distancia;
  bool habla;
};

class YsoldeGate : public ::testing::TestWithParam<Cerca> {};

// Her first phrase waits for the player within half of d2 (8 m here), however close he stands.
TEST_P(YsoldeGate, HerPhraseWaitsForThePlayerWithinHalfOfD2) {
  const Cerca c = GetParam();
  Visit v;
  v.y->d1 = 0;  // a scene that leaves the lower bound alone
  v.c.frames(1);
  // Her root at the player's height, so that the distance is the one asked for.
  const Vec3 jugador = v.jugador->transform().position();
  v.y->transform().setPosition(jugador + Vec3(c.distancia, 0, 0));
  int cerca = 0, lejos = 0;
  v.y->playerNerby.addListener([&] { ++cerca; });
  v.y->playerNoNerby.addListener([&] { ++lejos; });
  v.y->fphr1 = true;
  v.c.frames(30);
  int frases = 0;
  for (const auto& e : engine::Journal::entries()) frases += e.event == Eventos::VisitanteFrase;
  EXPECT_EQ(frases, c.habla ? 1 : 0);
  EXPECT_EQ(v.y->fphr1, !c.habla);
  EXPECT_GT(c.habla ? cerca : lejos, 0);
  EXPECT_EQ(c.habla ? lejos : cerca, 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, YsoldeGate,
                         ::testing::Values(Cerca{0.05f, true}, Cerca{0.2f, true}, Cerca{3.9f, true}, Cerca{4.0f, false},
                                           Cerca{7, false}));

}  // namespace

namespace {

TEST(YsoldeVisit, LeavingStopsAfterFiveSecondsEvenShortOfHerStart) {
  Visit v;
  v.y->SpeedMoving = 0.01f;  // 2.5 m in the 5 s of the walk back: not enough for her 4.5 m
  v.y->transform().setPosition(v.y->pointEnd->transform().position());
  v.t0 = engine::Time::time();
  v.y->RunAway();
  v.hasta(3.6);
  EXPECT_TRUE(v.y->MoveAway);
  v.hasta(8.45);
  EXPECT_EQ(v.pose(), YsoldeNPC::Caminando);
  v.hasta(8.6);
  const Vec3 parada = v.y->transform().position();
  v.hasta(10);
  EXPECT_EQ(v.y->transform().position(), parada);
  EXPECT_NEAR(glm::distance(parada, v.y->pointEnd->transform().position()), 2.5f, 0.05f);
  EXPECT_EQ(v.pose(), YsoldeNPC::Caminando);  // the walk's pose is kept
}

}  // namespace

namespace {

TEST(YsoldeVisit, AnAnswerGivenFromAfarWaitsForThePlayerToComeNear) {
  Visit v;
  v.y->transform().setPosition(v.y->pointEnd->transform().position());
  v.mover({0, 1.08f, 4});  // 6.6 m away
  v.c.frames(2);
  v.t0 = engine::Time::time();
  v.y->Answer1();
  v.hasta(2);
  v.mover({0, 1.08f, 0});
  v.hasta(4);
  comparar(v.traza, {{2.5, "phrase 1"}, {2.5, "subtitle 1 on"}});
}

}  // namespace
