// The pool level from the menu's special level to the final escape screen and back to the menu, played
// by scripted input: the grate and the vent, the wires board, the bolted panel, the lever, the crank, the
// four stones and the cover, the key and the library's gate, the climb onto the ledge, the board and the
// book, the second exit door and the lock outside. The timed apparition freezes the player on the way
// and an answer sends it away. The run is kept as an input script, content/playthroughs/piscina.json,
// which a second test replays on its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Journal.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/BearTrapTevra.h"
#include "game/puzzles/PZ_PueNesk.h"
#include "tests/game/levels/Piloto.h"

using engine::Vec3;

namespace {

std::string diario() {
  std::string t;
  for (const auto& e : engine::Journal::entries())
    if (e.event != "noise" && e.event != "noise heard" && e.event != "item landed")
      t += "\n  " + std::to_string(e.t).substr(0, 6) + " " + std::string(e.event) + " " + e.object;
  return t;
}

int cuenta(std::string_view evento) {
  int n = 0;
  for (const auto& e : engine::Journal::entries()) n += e.event == evento;
  return n;
}

class Recorrido {
 public:
  explicit Recorrido(Piloto& p) : p_(p) {
    p_.cadaFrame = [this] { responderAparicion(); };
    p_.alFallar = [this] {
      const JG_Jugador* j = p_.jugador().getComponent<JG_Jugador>();
      const FP_Controller* m = p_.jugador().getComponent<FP_Controller>();
      return std::string(j && j->MovimientoBloqueado() ? " (held)" : " (free)") + " answers " +
             std::to_string(respuestas) + " W " + std::to_string(engine::Input::getKey("W")) + " motor " +
             std::to_string(m && m->enabled()) + " control " + std::to_string(m && m->canControl) + " grounded " +
             std::to_string(m && m->grounded) + diario();
    };
  }

  engine::SceneObject& en(const std::string& ruta) {
    engine::SceneObject* o = p_.world().find(ruta);
    if (!o) ADD_FAILURE() << "no " << ruta;
    return *o;
  }
  Vec3 pos(const std::string& ruta) { return en(ruta).transform().position(); }
  IT_Interactivo* llevado() { return IT_Cartera::cartera() ? IT_Cartera::cartera()->ElementoEnCartera() : nullptr; }

  // Walks next to the item at `ruta`, looks at it and takes it.
  void tomar(const std::string& ruta, Vec3 desde) {
    p_.caminar(desde);
    engine::SceneObject* item = &en(ruta);
    auto enMano = [&] { return llevado() && &llevado()->object() == item; };
    // A thin item seen from above can slip off the view ray while the look settles: press again.
    for (int intento = 0; intento < 3 && !enMano(); ++intento) {
      p_.mirar(pos(ruta));
      p_.pulsar("F");
      for (int i = 0; i < 30 && !enMano(); ++i) p_.frame();
    }
    if (!enMano()) ADD_FAILURE() << "could not take " << ruta;
  }
  // Stands at `desde`, looks at `ruta` (raised by `alto`) and uses it.
  void usar(const std::string& ruta, Vec3 desde, float alto = 0) {
    p_.caminar(desde);
    p_.mirar(pos(ruta) + Vec3(0, alto, 0));
    p_.pulsar("F");
  }
  // Presses on a press-and-look object and keeps looking until `evento` has one more entry.
  void llenar(const std::string& ruta, Vec3 mirada, std::string_view evento) {
    const int antes = cuenta(evento);
    for (int intento = 0; intento < 4 && cuenta(evento) == antes; ++intento) {
      p_.mirar(mirada);
      p_.pulsar("F");
      p_.hasta([&] { return cuenta(evento) > antes; }, 4, "fill " + ruta);
    }
  }

  // The timed apparition: its panel up, the pointer let go, the first answer, the look back.
  void responderAparicion() {
    if (respondiendo_) return;
    engine::SceneObject* panel = p_.world().find("Aparicion/Respuestas");
    if (!panel || !panel->activeInHierarchy()) return;
    respondiendo_ = true;
    ++respuestas;
    p_.esperar(0.5);
    const JG_Jugador* j = p_.jugador().getComponent<JG_Jugador>();
    EXPECT_TRUE(j && j->MovimientoBloqueado()) << "the apparition holds the player while it waits";
    p_.pulsar("Escape");
    p_.clic(*p_.world().find("Aparicion/Respuestas/Respuesta 1"));
    p_.esperar(0.1);
    p_.clicEnLaVista();
    respondiendo_ = false;
  }

  int respuestas = 0;

 private:
  Piloto& p_;
  bool respondiendo_ = false;
};

// The whole run; `p` records it.
void jugar(Piloto& p) {
  Recorrido r(p);
  // The menu: the level list, then its special level.
  p.esperar(0.5);
  p.clic(*p.world().find("Canvas Menu/Panel Inicio/Contenido/Boton Niveles"));
  p.clic(*p.world().find("Canvas Menu/Panel Niveles/Boton Nivel Especial"));
  ASSERT_TRUE(p.hasta([&] { return p.world().activeSceneName() == ES_Escenas::Piscina; }, 2, "load the pool"));
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::Nivel), 20);
  // A fresh profile plays at Fantasma: the level's enemy is about, and leaves the player alone.
  ASSERT_NE(ES_EstadoJuego::estadoJuego.get(), nullptr);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), ES_EstadoJuego::Dificultad::Fantasma);
  p.esperar(0.3);
  // The doors the wires and the lever open are shut to the enemy too: its paths go around them.
  for (const char* cerrada : {"SalaMaquinas/PuertaPiscina/Puerta", "SalaMaquinas/PuertaPasillo/Puerta"}) {
    const engine::NavObstacle* o = r.en(cerrada).getComponent<engine::NavObstacle>();
    ASSERT_NE(o, nullptr) << cerrada;
    EXPECT_TRUE(o->enabled()) << cerrada;
  }
  PZ_PueNesk* puerta = PZ_PueNesk::puerta_Final.get();
  ASSERT_NE(puerta, nullptr);
  EXPECT_FALSE(puerta->VisibleParaMano);

  // The changing room: five pushes loosen the grate, the sixth throws it.
  for (int i = 0; i < 6; ++i) {
    r.usar("Vestuario/Rejilla/Rejilla", {8.5f, 0, 3.3f});
    p.esperar(0.15);
  }
  EXPECT_EQ(cuenta(Eventos::RejillaCaida), 1);
  p.esperar(1);
  // Through the duct to its hatch, which carries the player into the machine room once.
  ASSERT_TRUE(p.ruta({{9.4f, 0, 2.7f}, {12, 0, 2.7f}, {18.5f, 0, 2.7f}}));
  r.llenar("Compuerta", r.pos("Vestuario/Trampilla/Compuerta"), Eventos::ConductoCruzado);
  p.esperar(1);
  EXPECT_GT(p.jugador().transform().position().x, 20.5f) << "in the machine room";
  EXPECT_EQ(cuenta(Eventos::ConductoCruzado), 1);

  // The four wires, one at a time, from the bench and the floor into the board: the lights come back,
  // the pool hall's door opens and the ledge's handholds hold.
  const Vec3 cuadro{28.6f, 0, 3};
  for (int i = 1; i <= 4; ++i) {
    const std::string cable = "SalaMaquinas/W" + std::to_string(i) + "/Cable " + std::to_string(i);
    const Vec3 c = r.pos(cable);
    if (i == 4) {
      ASSERT_TRUE(p.ruta({{26.5f, 0, 4}, {26.5f, 0, 8}}));
    }
    r.tomar(cable, i == 4 ? Vec3{c.x, 0, c.z - 1.3f} : Vec3{c.x, 0, c.z + 1.3f});
    if (i == 4) {
      ASSERT_TRUE(p.ruta({{26.5f, 0, 8}, {26.5f, 0, 4}}));
    }
    r.usar("SalaMaquinas/CuadroCables/Tablero", cuadro);
    p.esperar(0.2);
  }
  EXPECT_EQ(cuenta(Eventos::CableConectado), 4);
  EXPECT_TRUE(r.en("SalaMaquinas/Sala de maquinas").transform().find("Bombilla de maquinas")->object().activeSelf())
      << "the lights are back";

  // The bolt tool takes out the four bolts of the panel in front of the first crank; the panel slides away.
  const Vec3 destornillador = r.pos("SalaMaquinas/Destornillador/Destornillador");
  r.tomar("SalaMaquinas/Destornillador/Destornillador", {destornillador.x, 0, destornillador.z + 1.3f});
  ASSERT_TRUE(p.ruta({{26.5f, 0, 4}, {27.3f, 0, 9}}));
  for (int i = 1; i <= 4; ++i) {
    r.usar("SalaMaquinas/TrampillaPernos/Perno " + std::to_string(i), {27.3f, 0, 9});
    p.esperar(0.2);
  }
  EXPECT_EQ(cuenta(Eventos::PernosCompletos), 1);
  EXPECT_TRUE(r.en("SalaMaquinas/TrampillaPernos/Sonido de la tapa").getComponent<engine::AudioSource>()->isPlaying())
      << "the loose panel clanks";
  r.usar("SalaMaquinas/TrampillaPernos/Tapa", {27.3f, 0, 9});
  p.esperar(1.7);
  EXPECT_GT(std::abs(r.pos("SalaMaquinas/TrampillaPernos/Tapa").z - 9), 1) << "the panel slid aside";

  // The lever control opens the corridor (the tool drops by the swap); the first crank works the winch
  // at the exit (1 of 2).
  const Vec3 palanca = r.pos("SalaMaquinas/Palanca/Palanca");
  ASSERT_TRUE(p.ruta({{26.5f, 0, 4}}));
  r.tomar("SalaMaquinas/Palanca/Palanca", {palanca.x, 0, palanca.z + 1.4f});
  r.usar("SalaMaquinas/MandoPalanca/Mando", {23.4f, 0, 10.6f});
  p.esperar(1.5);
  const Vec3 manivela = r.pos("SalaMaquinas/Manivela1/Manivela 1");
  r.tomar("SalaMaquinas/Manivela1/Manivela 1", {manivela.x - 1.8f, 0, manivela.z});
  ASSERT_TRUE(p.ruta({{22, 0, 10.8f}, {22, 0, 13.5f}, {22, 0, 31.8f}, {18.5f, 0, 32}}));
  r.usar("Salida/ManivelaSalida/Cabrestante", {18.2f, 0, 36});
  EXPECT_EQ(puerta->puzles_Desbloqueados, 1);
  p.pulsar("F");
  EXPECT_EQ(puerta->puzles_Desbloqueados, 1) << "a second use of the done winch counts nothing";

  // Back through the machine room into the pool hall.
  ASSERT_TRUE(p.ruta({{22, 0, 31.8f}, {22, 0, 11}, {21.4f, 0, 10}, {18.5f, 0, 10}}));

  // The four stones, each pressed and kept in view until it is done.
  for (int i = 4; i >= 1; --i) {
    const float x = -2.0f + 4.0f * static_cast<float>(i - 1);
    p.caminar({x, 0, 9.6f});
    r.llenar("Piedra " + std::to_string(i), {x, 1.6f, 11.4f}, Eventos::PiedraColocada);
  }
  EXPECT_EQ(cuenta(Eventos::PiedraColocada), 4);

  // The cover: the zone beside it pulls the player to it; pressed and kept in view it opens.
  ASSERT_TRUE(p.ruta({{14.5f, 0, 9.8f}, {15.5f, 0, 14}, {17.5f, 0, 20.5f}}));
  p.mirar({17.5f, 1.8f, 24});
  p.frame({Piloto::tecla("W", true)});
  EXPECT_TRUE(p.hasta([] { return cuenta(Eventos::Teletransportado) > 0; }, 2, "the pull toward the cover"));
  p.frame({Piloto::tecla("W", false)});
  p.esperar(0.6);
  r.llenar("Lona", {13.8f, -0.05f, 23}, Eventos::CubiertaAbierta);
  p.esperar(0.5);
  r.tomar("Piscina/LlavePiscina/Llave de la piscina", {15.8f, 0, 25.6f});

  // The key opens the library's gate.
  ASSERT_TRUE(p.ruta({{15.5f, 0, 28.5f}, {0, 0, 28.5f}}));
  r.usar("Piscina/RejaBiblioteca/Reja", {0, 0, 28.5f}, 1.2f);
  p.esperar(1.5);

  // The picture's four pieces, one at a time, onto the board; the last releases the book.
  const Vec3 tablero{2, 0, 38.3f};
  auto llevarPieza = [&](const std::string& ruta, std::vector<Vec3> ida, Vec3 junto, std::vector<Vec3> vuelta) {
    ASSERT_TRUE(p.ruta(ida));
    r.tomar(ruta, junto);
    ASSERT_TRUE(p.ruta(vuelta));
    r.usar("Biblioteca/Tablero/Cuadro", tablero);
    p.esperar(0.6);
  };
  const Vec3 p4 = r.pos("Biblioteca/P4/Pieza 4"), p3 = r.pos("Biblioteca/P3/Pieza 3");
  llevarPieza("Biblioteca/P4/Pieza 4", {{0, 0, 31.5f}}, {p4.x - 1.6f, 0, p4.z}, {});
  llevarPieza("Biblioteca/P3/Pieza 3", {{-5, 0, 34}}, {p3.x + 1.6f, 0, p3.z}, {{-5, 0, 34}});
  // The first piece lies on the ledge: the handholds put the player up there, and he steps down.
  ASSERT_TRUE(p.ruta({{0, 0, 31.5f}, {0, 0, 28.5f}, {-7, 0, 26}}));
  r.usar("Piscina/Trepar/Asideros", {-7.3f, 0, 20});
  p.esperar(0.6);
  EXPECT_GT(p.jugador().transform().position().y, 2) << "on the ledge";
  const Vec3 arriba = p.jugador().transform().position();
  r.tomar("Piscina/P1/Pieza 1", {arriba.x, 0, arriba.z});
  ASSERT_TRUE(p.ruta({{-7, 0, 20}, {-7, 0, 26}, {0, 0, 28.5f}, {0, 0, 31.5f}}));
  r.usar("Biblioteca/Tablero/Cuadro", tablero);
  p.esperar(0.6);
  const Vec3 p2 = r.pos("Piscina/P2/Pieza 2");
  llevarPieza("Piscina/P2/Pieza 2", {{0, 0, 31.5f}, {0, 0, 28.5f}, {15.5f, 0, 28.5f}, {15.5f, 0, 14}},
              {p2.x - 1.55f, 0, p2.z + 0.3f}, {{15.5f, 0, 14}, {15.5f, 0, 28.5f}, {0, 0, 28.5f}, {0, 0, 31.5f}});
  EXPECT_EQ(cuenta(Eventos::TrozoColocado), 4);
  EXPECT_EQ(cuenta(Eventos::TableroCompleto), 1);

  // The book onto the lectern (2 of 2): the second exit door unlocks.
  const Vec3 libro = r.pos("Biblioteca/EstanteLibro/Libro");
  r.tomar("Biblioteca/EstanteLibro/Libro", {libro.x, 0, libro.z - 1.6f});
  r.usar("Biblioteca/AtrilLibro/Atril", {6.6f, 0, 35});
  p.esperar(0.2);
  EXPECT_EQ(puerta->puzles_Desbloqueados, 2);
  EXPECT_TRUE(puerta->VisibleParaMano);

  // To the exit, through the door, to the lock outside.
  ASSERT_TRUE(p.ruta({{0, 0, 31.5f},
                      {0, 0, 28.5f},
                      {15.5f, 0, 28.5f},
                      {15.5f, 0, 14},
                      {15.5f, 0, 10},
                      {18.5f, 0, 10},
                      {21.4f, 0, 10},
                      {22, 0, 11},
                      {22, 0, 31.8f},
                      {18.5f, 0, 32},
                      {15, 0, 35}}));
  r.usar("Salida/PuertaFinal/Puerta de salida", {15, 0, 38.5f}, 1.1f);
  EXPECT_EQ(cuenta(Eventos::PuertaNeskAbierta), 1);
  ASSERT_TRUE(p.ruta({{15, 0, 41.5f}}));
  r.usar("Salida/Cerradura/Candado", {15, 0, 44.4f});
  ASSERT_TRUE(p.hasta([&] { return cuenta(Eventos::PantallaEscapeFinal) == 1; }, 3, "the final escape screen"));
  // The enemy was about the whole time, and on this difficulty it never caught the player.
  EXPECT_GT(cuenta(Eventos::EstadoEnemigo), 0);
  EXPECT_EQ(cuenta(Eventos::Atrapado), 0);

  // Its button goes back to the menu.
  p.pulsar("Escape");
  p.esperar(0.2);
  p.clic(*p.world().find("PantallasEscape/EscapeFinal/Boton Menu"));
  ASSERT_TRUE(p.hasta([&] { return p.world().activeSceneName() == ES_Escenas::Menu; }, 5, "back to the menu"));
  EXPECT_GE(r.respuestas, 1) << "the timed apparition came on the way and was answered";
  EXPECT_GE(cuenta(Eventos::AparicionRespondida), 1);
}

std::string rutaGuion() { return engine::Assets::contentRoot() + "/playthroughs/piscina.json"; }

TEST(Piscina, PlayedFromTheMenusSpecialLevelToTheFinalEscapeScreen) {
  engine::Screen::setSize(1280, 720);
  SceneRun run(ES_Escenas::Menu);
  Piloto piloto(run);
  jugar(piloto);
  // ENCIERRO_ESCRIBIR_RECORRIDO=1 writes the run as the level's input script.
  if (std::getenv("ENCIERRO_ESCRIBIR_RECORRIDO")) std::ofstream(rutaGuion()) << piloto.guion();
}

// The kept script, played on its own from a fresh profile as the executable plays it, ends on the final
// escape screen and back in the menu.
TEST(Piscina, TheKeptScriptPlaysTheLevelThrough) {
  engine::Screen::setSize(1280, 720);
  std::ifstream f(rutaGuion());
  ASSERT_TRUE(f) << rutaGuion();
  std::stringstream texto;
  texto << f.rdbuf();
  const engine::InputScript guion = engine::InputScript::fromText(texto.str(), rutaGuion());
  SceneRun run(ES_Escenas::Menu);
  engine::Input::playScript(guion);
  const double fin = guion.events().back().time + 3;
  ASSERT_TRUE(run.until([&] { return run.world().activeSceneName() == ES_Escenas::Piscina; }, fin));
  run.until(fin);
  EXPECT_EQ(cuenta(Eventos::PantallaEscapeFinal), 1);
  EXPECT_EQ(cuenta(Eventos::PuertaNeskAbierta), 1);
  EXPECT_EQ(run.world().activeSceneName(), ES_Escenas::Menu);
}

// On a difficulty that hunts, the enemy that sees the player in the pool hall catches him; he comes back
// in the machine room with a life gone and what he had solved kept, and the level goes on.
TEST(Piscina, ACatchOnAHuntingDifficultyRevivesThePlayerWithHisProgress) {
  SceneRun run(ES_Escenas::Piscina);
  engine::StoredSettings::setInt(ES_Claves::Nivel, 20);
  ASSERT_NE(ES_EstadoJuego::estadoJuego.get(), nullptr);
  ES_EstadoJuego::estadoJuego->AsignarDificultad(ES_EstadoJuego::Dificultad::Normal);
  run.frames(90);
  PZ_PueNesk* puerta = PZ_PueNesk::puerta_Final.get();
  ASSERT_NE(puerta, nullptr);
  puerta->Nuevo_Puzle_Desbloqueado();
  JG_Jugador* jugador = run.world().findObjectOfType<JG_Jugador>();
  EN_Enemigo* enemigo = run.world().findObjectOfType<EN_Enemigo>();
  ASSERT_NE(jugador, nullptr);
  ASSERT_NE(enemigo, nullptr);
  // In the open on the west rim, in front of the enemy's start.
  auto* cc = jugador->object().getComponent<engine::CharacterController>();
  cc->setEnabled(false);
  jugador->transform().setPosition({-7, 1.08f, 16});
  cc->setEnabled(true);
  ASSERT_TRUE(run.until([] { return cuenta(Eventos::Atrapado) > 0; }, 30)) << diario();
  ASSERT_TRUE(run.until([] { return cuenta(Eventos::Revivido) > 0; }, 10)) << diario();
  run.frames(30);
  const Vec3 aqui = jugador->transform().position();
  EXPECT_GT(aqui.x, 20) << "back in the machine room";
  EXPECT_LT(aqui.z, 12);
  EXPECT_EQ(puerta->puzles_Desbloqueados, 1);
  EXPECT_EQ(run.world().activeSceneName(), ES_Escenas::Piscina);
  EXPECT_TRUE(run.until([&] { return !jugador->MovimientoBloqueado(); }, 10)) << "he can move again" << diario();
}

// No level table applies at this level, so the level's opening hook applies the difficulty table: the
// enemy moves at the chosen difficulty's speeds, and on Fantasma it leaves the player alone.
TEST(Piscina, TheDifficultyTableAppliesToTheEnemyAtTheSpecialLevel) {
  using D = ES_EstadoJuego::Dificultad;
  struct Caso {
    D dificultad;
    float patrulla;
    bool dejaAlJugador;
  };
  for (const Caso& c : {Caso{D::Fantasma, 1, true}, Caso{D::Facil, 0.2f, false}, Caso{D::Extremo, 1, false}}) {
    SCOPED_TRACE(static_cast<int>(c.dificultad));
    SceneRun run(ES_Escenas::Piscina);
    engine::StoredSettings::setInt(ES_Claves::Nivel, 20);
    ASSERT_NE(ES_EstadoJuego::estadoJuego.get(), nullptr);
    ES_EstadoJuego::estadoJuego->AsignarDificultad(c.dificultad);
    run.frames(90);  // past the level set-up's second
    EN_Enemigo* enemigo = run.world().findObjectOfType<EN_Enemigo>();
    ASSERT_NE(enemigo, nullptr);
    EXPECT_FLOAT_EQ(enemigo->velocidad_Patrulla, c.patrulla);
    ASSERT_NE(enemigo->vision.get(), nullptr);
    EXPECT_EQ(enemigo->vision.get()->IgnorandoJugador(), c.dejaAlJugador);
    JG_Jugador* jugador = run.world().findObjectOfType<JG_Jugador>();
    ASSERT_NE(jugador, nullptr);
    EXPECT_EQ(jugador->Escondido, c.dejaAlJugador);
    ASSERT_NE(jugador->navMeshObstacle.get(), nullptr);
    EXPECT_EQ(jugador->navMeshObstacle.get()->enabled(), c.dejaAlJugador);
  }
}

// The pool hall's bear trap, by the west wall off the way the level is played: a player who walks into it is held, and
// the hunting enemy hears it close.
TEST(Piscina, ThePoolHallTrapHoldsThePlayerAndCallsTheEnemy) {
  SceneRun run(ES_Escenas::Piscina);
  engine::StoredSettings::setInt(ES_Claves::Nivel, 20);
  ES_EstadoJuego::estadoJuego->AsignarDificultad(ES_EstadoJuego::Dificultad::Normal);
  run.frames(90);
  BearTrapTevra* trampa = run.world().findObjectOfType<BearTrapTevra>();
  ASSERT_NE(trampa, nullptr);
  const Vec3 aqui = trampa->transform().position();
  JG_Jugador& jugador = *run.world().findObjectOfType<JG_Jugador>();
  auto* cc = jugador.object().getComponent<engine::CharacterController>();
  cc->setEnabled(false);
  jugador.transform().setPosition({aqui.x, 1.08f, aqui.z - 2});
  jugador.transform().setEulerAngles({0, 0, 0});
  cc->setEnabled(true);
  engine::Input::playScript(
      engine::InputScript::fromText(
          R"({"events": [{"t": 0.05, "key": "W", "down": true}, {"t": 1.5, "key": "W", "down": false}]})"),
      engine::Time::unscaledTime());
  ASSERT_TRUE(run.until([&] { return trampa->trapped; }, 3)) << "he walks into it";
  EXPECT_TRUE(jugador.Bloqueado(MotivoBloqueo::Trampa));
  const EN_Enemigo& enemigo = *run.world().findObjectOfType<EN_Enemigo>();
  ASSERT_TRUE(enemigo.ObjetivoNoConstante.has_value()) << "the enemy hears the trap";
  EXPECT_LT(glm::length(Vec3(enemigo.ObjetivoNoConstante->x - aqui.x, 0, enemigo.ObjetivoNoConstante->z - aqui.z)),
            0.5f);
  EXPECT_NE(run.world().find("HUDPeligros/BotonLiberarse"), nullptr) << "the button that frees him";
}

}  // namespace
