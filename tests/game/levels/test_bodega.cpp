// The cellar, headless: it loads and runs clean, with the fog, the cleared level flag, the counters and
// the collectibles on spots of their groups; it holds exactly the collectibles that make 3 pieces and
// 4 books; its start reaches every place marked reachable. And the whole trip by scripted input: from
// the building's cellar door down into the cellar, the books and pieces, the code read from the note
// and typed on the phone's keypad (a wrong one first), the call and the visitor, the way out opening at
// the counts, and the building again with the level flag set. And the floor's hazards: the pantry's
// trap catches the player, who taps free on the hazards' button; the gallery's creaking board, on at the
// harder difficulties, brings the cellar's enemy.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavPath.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Eventos.h"
#include "game/core/SaveDataPrefs.h"
#include "game/core/SceneCellarManager.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/interaction/TEVRA_StartKey.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/BearTrapTevra.h"
#include "game/puzzles/BookPizzaPuzzle.h"
#include "game/puzzles/PieceCellarFinal.h"
#include "game/puzzles/PuzzleBooksCellar.h"
#include "game/puzzles/PuzzleDoorPieces.h"
#include "game/puzzles/RandomObjectSpawn.h"
#include "game/puzzles/Rannndddooomm.h"
#include "tests/game/levels/PilotoBodega.h"
#include "tests/support/EngineFixture.h"
#include "tools/scenetool/Level.h"

namespace {

int veces(std::string_view evento, const std::string& objeto = {}) {
  int n = 0;
  for (const auto& e : engine::Journal::entries()) n += e.event == evento && (objeto.empty() || e.object == objeto);
  return n;
}

// The group of the spot `o` was placed on, or -1.
int grupoDelSitio(const engine::SceneObject& o) {
  const engine::Transform* padre = o.transform().parent();
  if (!padre) return -1;
  const auto* sitio = padre->object().getComponent<OJ_Posicion>();
  return sitio ? static_cast<int>(sitio->grupo) : -1;
}
constexpr int grupo(OJ_Posicion::Grupo g) { return static_cast<int>(g); }

TEST(Bodega, RunsTenSecondsCleanWithEverythingInPlace) {
  SceneRun c("Bodega");
  c.frames(600);
  EXPECT_EQ(logWarnings(), "");
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.96f);
  EXPECT_TRUE(engine::StoredSettings::has(ES_Claves::BanderaNivel));
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::BanderaNivel, -1), 0) << "entering the cellar clears the flag";
  EXPECT_EQ(c.world().find("Bodega/Piezas")->getComponent<engine::Text>()->text, "0 encontrados");
  EXPECT_EQ(c.world().find("Bodega/Libros")->getComponent<engine::Text>()->text, "0 encontrados");
  std::set<const engine::SceneObject*> sitios;
  for (auto* l : c.world().findObjectsOfType<PuzzleBooksCellar>()) {
    EXPECT_EQ(grupoDelSitio(l->object()), grupo(OJ_Posicion::Grupo::TamañoGrande)) << l->object().path();
    sitios.insert(&l->transform().parent()->object());
  }
  for (auto* p : c.world().findObjectsOfType<PuzzleDoorPieces>()) {
    EXPECT_EQ(grupoDelSitio(p->object()), grupo(OJ_Posicion::Grupo::piece2)) << p->object().path();
    sitios.insert(&p->transform().parent()->object());
  }
  for (auto* n : c.world().findObjectsOfType<Rannndddooomm>())
    EXPECT_EQ(grupoDelSitio(n->object()), grupo(OJ_Posicion::Grupo::Note));
  EXPECT_EQ(sitios.size(), 5u);
  const std::string codigo = c.world().findObjectOfType<BookPizzaPuzzle>()->Codigo();
  EXPECT_GE(codigo.size(), 5u);
  EXPECT_EQ(c.world().findObjectOfType<RandomObjectSpawn>()->observacion, codigo) << "the wall note shows it after 4 s";
  EXPECT_FALSE(c.world().find("Llegada/Salida/Puerta de salida")->getComponent<IT_DoorAnim>()->_abierta);
}

// The way out opens on exactly 3 pieces and 4 books: the scene holds exactly the objects that can
// raise each count, every one of them tied to the level's manager, with no wire count set, and at
// least as many spots as objects in each group.
TEST(Bodega, HoldsExactlyThePiecesAndBooksTheWayOutNeeds) {
  SceneRun c("Bodega");
  auto& w = c.world();
  const SceneCellarManager* manager = w.findObjectOfType<SceneCellarManager>();
  ASSERT_NE(manager, nullptr);
  int piezas = 0, libros = 0;
  for (auto* o : w.findObjectsOfType<PuzzleBooksCellar>()) libros += o->sceneCellarManager.get() == manager;
  for (auto* o : w.findObjectsOfType<Rannndddooomm>()) {
    libros += o->sceneCellarManager.get() == manager;
    EXPECT_TRUE(o->bookpixxapuzzle);
  }
  for (auto* o : w.findObjectsOfType<PuzzleDoorPieces>()) {
    piezas += o->sceneCellarManager.get() == manager;
    EXPECT_EQ(o->wiresAmount, 0);
  }
  for (auto* o : w.findObjectsOfType<PieceCellarFinal>()) piezas += o->sceneCellarManager.get() == manager;
  EXPECT_EQ(piezas, SceneCellarManager::kPiezas);
  EXPECT_EQ(libros, SceneCellarManager::kLibros);
  EXPECT_EQ(RandomObjectSpawn::kOperacionProgramada, "soijdoij") << "its timed call must not count a fifth book";
  std::map<OJ_Posicion::Grupo, int> sitios, objetos;
  for (auto* s : w.findObjectsOfType<OJ_Posicion>()) ++sitios[s->grupo];
  for (auto* o : w.findObjectsOfType<ObjetoBodega>())
    if (o->posicionarseAleatoriamente) ++objetos[o->grupo];
  for (auto [g, n] : objetos) EXPECT_GE(sitios[g], n) << static_cast<int>(g);
}

}  // namespace

namespace {

// Locked doors keep enemies out of their doorways until they open, and every one of them opens in the
// game, so the way through counts as reached.
TEST(Bodega, TheStartReachesEveryPlaceMarkedReachable) {
  const auto nivel = scenetool::compileLevel(engine::Assets::contentRoot() + "/levels/Bodega.json");
  SceneRun c("Bodega");
  // Not Fantasma, whose player stands as an obstacle right where the paths start.
  ES_EstadoJuego::estadoJuego->AsignarDificultad(ES_EstadoJuego::Dificultad::Normal);
  c.frames(1);
  for (IT_PuertaBase* puerta : c.world().findObjectsOfType<IT_PuertaBase>())
    if (engine::NavObstacle* o = puerta->navMeshObstacle.get()) o->setEnabled(false);
  c.frames(1);
  const engine::Vec3 desde(3, 0, 1);
  int vistos = 0;
  for (const auto& p : nivel.plan.points)
    if ((p.kind == "spot" || p.kind == "patrol" || p.kind == "respawn") && p.reachable) {
      engine::NavPath camino;
      engine::NavMesh::calculatePath(desde, engine::Vec3(p.x, 0, p.z), engine::NavMesh::kAllAreas, camino);
      EXPECT_EQ(camino.status(), engine::NavPathStatus::Complete) << p.name;
      ++vistos;
    }
  EXPECT_GT(vistos, 20);
}

}  // namespace

namespace {

// Frames until `done()` holds, for at most `seconds`.
template <class F>
bool hasta(SceneRun& c, F done, double seconds) {
  return c.until(done, seconds);
}

// The player's own use of an object: Recoger on it, as the hand key sends it to the object in view.
void usar(IT_Interactivo* o) { o->Interaccionar(Accion::Recoger, false); }

void pulsar(engine::World& w, const std::string& boton) {
  engine::SceneObject* b = w.find("PantallaTelefono/" + boton);
  ASSERT_NE(b, nullptr) << boton;
  b->getComponent<engine::Button>()->press();
}

void teclear(engine::World& w, const std::string& digitos) {
  for (char d : digitos) pulsar(w, std::string("Tecla ") + d);
  pulsar(w, "Confirmar");
}

TEST(Bodega, TheWholeTripFromTheBuildingsCellarDoorAndBack) {
  SceneRun c("Juego");
  c.frames(5);
  auto& w = c.world();
  // At the cellar door with the start key in hand (its spot is drawn at random; the walk to it is the
  // kept run's).
  // The building's enemy waits in the basement; this run is about the cellar, so it is kept out.
  for (auto* e : w.findObjectsOfType<EN_Enemigo>()) e->object().setActive(false);
  engine::SceneObject* jugador = w.find("Jugador");
  auto* capsula = jugador->getComponent<engine::CharacterController>();
  capsula->setEnabled(false);
  jugador->transform().setPosition({4, -3.5f + 1.08f, 34.6f});
  jugador->transform().setEulerAngles({0, 0, 0});
  capsula->setEnabled(true);
  auto* puerta = w.find("Sotano/D10/Puerta de la bodega")->getComponent<IT_DoorAnim>();
  auto* llave = w.find("Llave de arranque")->getComponent<TEVRA_StartKey>();
  ASSERT_NE(llave, nullptr);
  IT_Cartera::cartera()->Asignar_ElementoEnCartera(llave);
  // Used twice (unlock, open), then walk north down the stair to the cellar's landing.
  usar(puerta);
  c.frames(180);
  ASSERT_TRUE(puerta->_cerrojoAbierto) << "the key unlocks it";
  usar(puerta);
  c.frames(180);
  ASSERT_EQ(veces(Eventos::PuertaAbierta), 1);
  // Past the open leaf (it swings into the doorway's basement side), onto the stair.
  capsula->setEnabled(false);
  jugador->transform().setPosition({3.6f, -3.5f + 1.08f, 36.8f});
  capsula->setEnabled(true);
  engine::Input::playScript(
      engine::InputScript::fromText(
          R"({"events": [{"t": 0.1, "key": "W", "down": true}, {"t": 8, "key": "W", "down": false}]})"),
      engine::Time::unscaledTime());
  ASSERT_TRUE(hasta(
      c, [&] { return w.activeSceneName() == ES_Escenas::Bodega; }, 20))
      << "the stair leads down to the cellar; the player stands at z " << w.find("Jugador")->transform().position().z;
  c.frames(300);  // 5 s: the wall note has read the code

  auto* manager = w.findObjectOfType<SceneCellarManager>();
  ASSERT_NE(manager, nullptr);
  const std::string codigo = w.findObjectOfType<BookPizzaPuzzle>()->Codigo();
  auto* pared = w.findObjectOfType<RandomObjectSpawn>();
  EXPECT_EQ(pared->observacion, codigo);
  // Books and pieces, each twice (the second use counts nothing); the code note, read twice.
  for (auto* l : w.findObjectsOfType<PuzzleBooksCellar>()) {
    usar(l);
    c.frames(2);
    usar(l);
  }
  for (auto* p : w.findObjectsOfType<PuzzleDoorPieces>()) {
    usar(p);
    c.frames(2);
    usar(p);
  }
  auto* nota = w.findObjectOfType<Rannndddooomm>();
  usar(nota);
  c.frames(30);
  usar(nota);
  c.frames(30);
  EXPECT_EQ(nota->observacion, codigo) << "the code is read from the note";
  usar(pared);
  c.frames(2);
  EXPECT_EQ(manager->booksAmount, 4);
  EXPECT_EQ(manager->piecesAmount, 2);
  EXPECT_EQ(w.find("Bodega/Libros")->getComponent<engine::Text>()->text, "4 encontrados");

  // The phone: a wrong code changes nothing; the right one closes the screen and starts the call.
  usar(w.find("Telefono/TelefonoPared/Telefono")->getComponent<IT_Interactivo>());
  c.frames(2);
  engine::SceneObject* pantalla = w.find("PantallaTelefono");
  ASSERT_TRUE(pantalla->activeSelf());
  teclear(w, "000000");
  c.frames(30);
  EXPECT_EQ(veces(Eventos::CodigoConfirmado), 0);
  EXPECT_TRUE(pantalla->activeSelf());
  for (int i = 0; i < 6; ++i) pulsar(w, "Borrar");
  teclear(w, codigo);
  c.frames(2);
  EXPECT_EQ(veces(Eventos::CodigoConfirmado), 1);
  EXPECT_FALSE(pantalla->activeSelf()) << "the screen closes on the right code";
  // Again: nothing more.
  usar(w.find("Telefono/TelefonoPared/Telefono")->getComponent<IT_Interactivo>());
  c.frames(2);
  for (int i = 0; i < 6; ++i) pulsar(w, "Borrar");
  teclear(w, codigo);
  pulsar(w, "Colgar");
  ASSERT_TRUE(hasta(
      c, [] { return veces(Eventos::VisitaEnviada) > 0; }, 90))
      << "the visitor is sent in";
  c.frames(60);
  EXPECT_EQ(veces(Eventos::CodigoConfirmado), 1);
  EXPECT_EQ(veces(Eventos::VisitaEnviada), 1);
  EXPECT_EQ(manager->booksAmount, 4) << "the call changes no count";

  // She comes in through the service door; near her, the player hears her out and sends her away.
  ASSERT_TRUE(hasta(
      c, [] { return veces(Eventos::PuertaAbierta, "Puerta de servicio") > 0; }, 6));
  jugador = w.find("Jugador");
  capsula = jugador->getComponent<engine::CharacterController>();
  capsula->setEnabled(false);
  jugador->transform().setPosition({11, 1.08f, 17});
  capsula->setEnabled(true);
  auto responder = [&](const std::string& boton) {
    engine::SceneObject* b = nullptr;
    EXPECT_TRUE(hasta(
        c, [&] { return (b = w.find("Telefono/InicioVisita/Visitante/" + boton)) != nullptr; }, 20))
        << boton;
    if (b) b->getComponent<engine::Button>()->press();
  };
  responder("Pregunta 1/Respuesta ¿Quién eres?");
  responder("Pregunta 2/Respuesta Vete");
  ASSERT_TRUE(hasta(
      c, [] { return veces(Eventos::VisitanteSeVa) > 0; }, 20))
      << "she leaves";
  EXPECT_TRUE(hasta(
      c, [] { return veces(Eventos::PuertaCerrada, "Puerta de servicio") > 0; }, 10));
  EXPECT_EQ(manager->booksAmount, 4);
  EXPECT_EQ(manager->piecesAmount, 2);

  // The fixed piece completes the lock: the way out opens and the flag is stored.
  usar(w.findObjectOfType<PieceCellarFinal>());
  c.frames(2);
  EXPECT_EQ(veces(Eventos::BodegaAbierta), 1);
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::BanderaNivel), 1);
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.05f);
  EXPECT_EQ(veces(Eventos::PuertaAbierta, "Puerta de salida"), 1) << "the way out opens by itself";
  // From the open doorway, past its leaf, up the stair.
  jugador = w.find("Jugador");
  capsula = jugador->getComponent<engine::CharacterController>();
  capsula->setEnabled(false);
  jugador->transform().setPosition({3.6f, 1.08f, -0.6f});
  jugador->transform().setEulerAngles({0, 180, 0});
  capsula->setEnabled(true);
  const double ahora = engine::Time::unscaledTime();
  engine::Input::playScript(
      engine::InputScript::fromText(
          R"({"events": [{"t": 0.2, "key": "W", "down": true}, {"t": 3, "key": "W", "down": false}]})"),
      ahora);
  ASSERT_TRUE(hasta(
      c, [&] { return w.activeSceneName() == ES_Escenas::Juego; }, 20));
  c.frames(120);
  const auto* prefs = w.findObjectOfType<SaveDataPrefs>();
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->on, 1) << "the building reads the level flag";
  EXPECT_EQ(veces(Eventos::EscenaCargada), 3);
}

}  // namespace

namespace {

using engine::Vec3;

float plano(const Vec3& a, const Vec3& b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

// The cellar at the easy level (as `--level 1` starts it), with the player put down at `p` facing
// `yaw` and the enemy, when `enemigoEn` is given, moved there first.
struct Peligros {
  SceneRun c{"Bodega"};
  engine::World& w = c.world();
  EN_Enemigo* enemigo = nullptr;
  engine::NavAgent* agente = nullptr;
  JG_Jugador* jugador = nullptr;
  explicit Peligros(std::optional<ES_EstadoJuego::Dificultad> dificultad = std::nullopt) {
    engine::StoredSettings::setInt(ES_Claves::Nivel, 1);
    if (dificultad) ES_EstadoJuego::estadoJuego->AsignarDificultad(*dificultad);
    c.frames(2);
    enemigo = w.findObjectOfType<EN_Enemigo>();
    agente = enemigo->object().getComponent<engine::NavAgent>();
    jugador = w.findObjectOfType<JG_Jugador>();
  }
  void ponerJugador(Vec3 p, float yaw) {
    auto* cc = jugador->object().getComponent<engine::CharacterController>();
    cc->setEnabled(false);
    jugador->transform().setPosition({p.x, 1.08f, p.z});
    jugador->transform().setEulerAngles({0, yaw, 0});
    cc->setEnabled(true);
  }
  void andar(double segundos) {
    const std::string guion = R"({"events": [{"t": 0.05, "key": "W", "down": true}, {"t": )" +
                              std::to_string(segundos) + R"(, "key": "W", "down": false}]})";
    engine::Input::playScript(engine::InputScript::fromText(guion), engine::Time::unscaledTime());
  }
};

TEST(BodegaPeligros, ThePantryTrapCatchesThePlayerWhoTapsFreeOnTheHazardsButton) {
  Peligros b;
  // The enemy, which sees all round but its back, out of sight in the phone room: it hears the trap
  // and comes, at the easy level's 0.3 m/s, but he is out before it is there.
  ASSERT_TRUE(b.agente->warp({13, 0, 18}));
  BearTrapTevra* trampa = b.w.findObjectOfType<BearTrapTevra>();
  ASSERT_NE(trampa, nullptr);
  const Vec3 aqui = trampa->transform().position();
  EXPECT_LT(plano(aqui, b.w.find("Despensa/T1")->transform().position()), 0.01f);
  b.ponerJugador(aqui - Vec3(0, 0, 2), 0);
  b.andar(1.5);
  ASSERT_TRUE(b.c.until([&] { return trampa->trapped; }, 3)) << "he walks into it";
  EXPECT_TRUE(b.jugador->Bloqueado(MotivoBloqueo::Trampa));
  EXPECT_EQ(veces(Eventos::TrampaCerrada), 1);
  ASSERT_TRUE(b.enemigo->ObjetivoNoConstante.has_value()) << "the enemy hears the trap";
  EXPECT_LT(plano(*b.enemigo->ObjetivoNoConstante, aqui), 0.5f);
  EXPECT_EQ(b.enemigo->estadoActual, EN_Enemigo::EstadoEnemigo::Persecucion);
  engine::SceneObject* boton = b.w.find("HUDPeligros/BotonLiberarse");
  ASSERT_NE(boton, nullptr);
  EXPECT_TRUE(boton->getComponent<engine::Button>()->enabled()) << "the cellar's HUD offers the button";
  const float antes = b.agente->remainingDistance();
  b.c.frames(30);  // he still stands where it caught him
  EXPECT_TRUE(b.jugador->Bloqueado(MotivoBloqueo::Trampa));

  PilotoBodega p(b.c);
  int toques = 0;
  for (; toques < 25 && veces(Eventos::TrampaEscapada) == 0; ++toques) {
    const float queda = trampa->trapAmount;
    p.tocar(*boton);
    EXPECT_FLOAT_EQ(trampa->trapAmount, queda - trampa->randon) << "tap " << toques + 1;
    p.frames(1);
  }
  ASSERT_EQ(veces(Eventos::TrampaEscapada), 1) << "tapped free";
  EXPECT_EQ(toques, static_cast<int>(std::ceil(1 / trampa->randon - 1e-4f)));
  EXPECT_FALSE(b.jugador->MovimientoBloqueado());
  EXPECT_FALSE(boton->getComponent<engine::Button>()->enabled());
  EXPECT_EQ(veces(Eventos::Atrapado), 0);
  EXPECT_LT(b.agente->remainingDistance(), antes - 0.3f) << "the enemy comes";
  b.c.frames(100);
  EXPECT_EQ(b.w.findObjectOfType<BearTrapTevra>(), nullptr) << "the sprung trap is removed";
}

// The board is on at the harder difficulties only; on, a step on it creaks and half a second later the
// cellar's enemy, in the pantry, heads for it.
TEST(BodegaPeligros, TheGalleryBoardCreaksAtTheHarderDifficultiesAndBringsTheEnemy) {
  using D = ES_EstadoJuego::Dificultad;
  struct Caso {
    D dificultad;
    bool cruje;
  };
  for (const Caso caso : {Caso{D::Dificil, true}, Caso{D::Fantasma, true}, Caso{D::Normal, false}}) {
    SCOPED_TRACE(static_cast<int>(caso.dificultad));
    engine::Journal::clear();
    Peligros b(caso.dificultad);
    const engine::SceneObject* zona = b.w.find("Galeria/C1/ZonaCrujido");
    ASSERT_NE(zona, nullptr);
    const engine::Transform* t = zona->transform().find("Tabla");  // found inactive too
    ASSERT_NE(t, nullptr);
    const engine::SceneObject* tabla = &t->object();
    EXPECT_EQ(tabla->activeSelf(), caso.cruje);
    const Vec3 aqui = tabla->transform().position();
    b.ponerJugador(aqui - Vec3(0, 0, 2.5f), 0);
    b.andar(1.2);
    const bool crujio = b.c.until([] { return veces(Eventos::Crujido) > 0; }, 2.5);
    EXPECT_EQ(crujio, caso.cruje);
    if (!caso.cruje) {
      b.c.frames(60);
      EXPECT_EQ(veces(Eventos::RuidoOido), 0);
      EXPECT_FALSE(b.enemigo->ObjetivoNoConstante.has_value());
      continue;
    }
    b.c.frames(20);
    EXPECT_EQ(veces(Eventos::RuidoOido), 0) << "not before half a second";
    ASSERT_TRUE(b.c.until([] { return veces(Eventos::RuidoOido) > 0; }, 0.3));
    ASSERT_TRUE(b.enemigo->ObjetivoNoConstante.has_value());
    EXPECT_LT(plano(*b.enemigo->ObjetivoNoConstante, aqui), 0.5f);
    EXPECT_EQ(b.enemigo->estadoActual, EN_Enemigo::EstadoEnemigo::Persecucion);
    // Round by the pantry's doorway, at the easy level's 0.3 m/s.
    const float lejos = b.agente->remainingDistance();
    b.c.frames(300);
    EXPECT_LT(b.agente->remainingDistance(), lejos - 1) << "the enemy comes";
    EXPECT_LT(plano(b.agente->destination(), aqui), 0.5f);
  }
}

}  // namespace
