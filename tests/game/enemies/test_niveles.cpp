// The level and difficulty tables of both enemies: what each level and each difficulty sets, which
// scene events fire, when the second enemy's table arrives, and that the difficulty that leaves the
// player alone holds for the whole level whatever else hides and shows him.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/StoredSettings.h"
#include "engine/navigation/NavObstacle.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemies/EN_Niveles.h"
#include "tests/game/enemies/EnemigaFixture.h"

namespace {

using engine::StoredSettings;
using D = ES_EstadoJuego::Dificultad;

// The tables below fill this by position, so the order of the six fields is part of every row:
// moving one would shift the expected numbers without a compile error.
struct Valores {
  float trampa, patrulla, persecucion, alerta, derribo, puertas;
};
// What a scene leaves in the fields before any table: recognisable values, so that "unchanged" shows.
constexpr Valores kEscena{0.05f, 0.11f, 0.12f, 0.13f, 0.14f, 0.15f};

// Writes the five fields both enemy types have under the same names. The trap value stays out,
// because the tests set it on the first enemy alone through spawnKapkanVar.
template <class E>
void escena(E& e) {
  e.velocidad_Patrulla = kEscena.patrulla;
  e.velocidad_Persecucion = kEscena.persecucion;
  e.tiempo_Alerta = kEscena.alerta;
  e.tiempo_Neutralizacion = kEscena.derribo;
  e.tiempo_Abrir_Puertas = kEscena.puertas;
}

// The trap value comes in as an argument so that one reader serves both enemies. For the second
// enemy the tests pass the same constant they expect back, which makes that field compare equal
// and leaves the other five to decide.
template <class E>
Valores leer(const E& e, float trampa) {
  return {trampa,          e.velocidad_Patrulla,    e.velocidad_Persecucion,
          e.tiempo_Alerta, e.tiempo_Neutralizacion, e.tiempo_Abrir_Puertas};
}

// Non-fatal checks, so one bad row reports all its wrong fields at once. A failure points at a
// line in here; the SCOPED_TRACE of the calling loop tells which case it was.
void comparar(const Valores& a, const Valores& b) {
  EXPECT_FLOAT_EQ(a.trampa, b.trampa);
  EXPECT_FLOAT_EQ(a.patrulla, b.patrulla);
  EXPECT_FLOAT_EQ(a.persecucion, b.persecucion);
  EXPECT_FLOAT_EQ(a.alerta, b.alerta);
  EXPECT_FLOAT_EQ(a.derribo, b.derribo);
  EXPECT_FLOAT_EQ(a.puertas, b.puertas);
}

class NivelesTest : public EnemigaTest {
 protected:
  // Records the order in which the scene events fire.
  void oir(engine::SceneEvent& ev, const std::string& nombre) {
    // The name is captured by value because the parameter refers to a temporary string that is
    // gone once oir returns. The listener writes into the fixture's list, so the fixture has to
    // outlive the event.
    ev.addListener([this, nombre] { eventos.push_back(nombre); });
  }
  // With no difficulty given, the state object exists but keeps the one it was built with. That
  // differs from having no state object in the world, which the difficulty test uses as a case of
  // its own.
  ES_EstadoJuego& estado(std::optional<D> d) {
    auto& e = make("EstadoJuego").addComponent<ES_EstadoJuego>();
    if (d) e.AsignarDificultad(*d);
    return e;
  }
  std::vector<std::string> eventos;
};

struct CasoPrimera {
  std::optional<int> guardado;  // stored level; none: the scene's levelGame (3) stands
  Valores esperado;
  std::vector<std::string> eventos;
};

// SyncronizeLevels is called by hand and no frame runs, so values and events must be in place when
// it returns. Level 1 sets values without an event, level 0 fires an event without setting values,
// and the unlisted levels 20 and -1 do neither.
TEST_F(NivelesTest, TheFirstEnemysLevelTable) {
  const Valores n1{0.4f, 0.2f, 0.3f, 7, 150, 1.1f}, n2{0.55f, 0.9f, 0.65f, 6.25f, 90, 0.9f},
      n3{0.7f, 1, 1.7f, 5.5f, 60, 0.8f}, n4{0.9f, 1, 1.9f, 5.5f, 30, 0.8f};
  const std::vector<CasoPrimera> casos = {
      {std::nullopt, n3, {"EventNormal"}},
      {0, kEscena, {"EventPractice"}},
      {1, n1, {}},
      {2, n2, {"EventNormal"}},
      {3, n3, {"EventNormal"}},
      {4, n4, {"EventNormal"}},
      {20, kEscena, {}},
      {-1, kEscena, {}},
  };
  for (const CasoPrimera& c : casos) {
    SCOPED_TRACE(c.guardado ? std::to_string(*c.guardado) : "nothing stored");
    // Clearing the key first makes the "nothing stored" case real; a level left in the settings by
    // earlier code would otherwise be read instead of the scene's 3.
    StoredSettings::remove(ES_Claves::Nivel);
    if (c.guardado) StoredSettings::setInt(ES_Claves::Nivel, *c.guardado);
    eventos.clear();
    auto& e = make("Enemigo").addComponent<EN_Enemigo>();
    // Every case starts from 3, so the rows for other stored levels show that storage wins over
    // the scene. The first row, with nothing stored, expects the table of level 3.
    e.levelGame = 3;
    e.spawnKapkanVar = kEscena.trampa;
    escena(e);
    oir(e.EventPractice, "EventPractice");
    oir(e.EventNormal, "EventNormal");
    e.SyncronizeLevels();
    comparar(leer(e, e.spawnKapkanVar), c.esperado);
    // Compares the whole list, so an extra event, a repeated one or a different order fails as
    // well as a missing one.
    EXPECT_EQ(eventos, c.eventos);
    if (c.guardado) {
      EXPECT_EQ(e.levelGame, *c.guardado);
    }
  }
}

// When valores is false, esperado is a filler and the scene's own values are expected instead.
struct CasoSegunda {
  int nivel, unchained;
  bool valores;  // false: unchanged
  Valores esperado;
  std::vector<std::string> eventos;
};

// EventEasy depends on both settings: level 2 fires it with the switch at 0 and stays silent with
// it at 1, while level 1 fires it even at 1. At level 0 it comes before EventPractice.
TEST_F(NivelesTest, TheSecondEnemysLevelTableArrivesOneAndAHalfSecondsAfterHerSetUp) {
  // Not the first enemy's numbers throughout: at level 2 she chases at 0.7 where he has 0.65. The
  // leading 0 matches the 0 handed to leer, as no trap value is read from her.
  const Valores n2{0, 0.9f, 0.7f, 6.25f, 90, 0.9f}, n3{0, 1, 1.7f, 5.5f, 60, 0.8f}, n4{0, 1, 1.9f, 5.5f, 30, 0.8f};
  const std::vector<CasoSegunda> casos = {
      {0, 0, false, {}, {"EventEasy", "EventPractice"}},
      {1, 1, false, {}, {"EventEasy"}},
      {2, 0, true, n2, {"EventEasy"}},
      {2, 1, true, n2, {}},
      {3, 1, true, n3, {}},
      {4, 1, true, n4, {}},
      {20, 1, false, {}, {}},
  };
  for (const CasoSegunda& c : casos) {
    SCOPED_TRACE("level " + std::to_string(c.nivel) + ", unchained " + std::to_string(c.unchained));
    StoredSettings::setInt(ES_Claves::Nivel, c.nivel);
    StoredSettings::setInt(ES_Claves::Unchained, c.unchained);
    eventos.clear();
    engine::SceneObject& o = make("Enemiga");
    // Inactive until the scene values and listeners are in, so her set-up begins at
    // setActive(true) and the frame counts below measure from there.
    o.setActive(false);
    auto& e = o.addComponent<EN_EnemigoOrl>();
    escena(e);
    oir(e.EventPractice, "EventPractice");
    oir(e.EventEasy, "EventEasy");
    o.setActive(true);
    step(2);  // set up: stored level and switch read
    EXPECT_EQ(e.levelGame, c.nivel);
    EXPECT_EQ(e.Unchained, c.unchained);
    // Brackets the delay: 2 + 80 frames are 1.37 s, just short of the 90 frames that make 1.5 s,
    // and the 12 frames further down bring it to 94, just past. Longer or shorter steps here would
    // let a wrong delay through.
    step(60 + 20);  // 1.37 s after set-up
    comparar(leer(e, 0),
             Valores{0, kEscena.patrulla, kEscena.persecucion, kEscena.alerta, kEscena.derribo, kEscena.puertas});
    EXPECT_TRUE(eventos.empty());
    step(12);  // 1.57 s
    comparar(leer(e, 0), c.valores ? c.esperado
                                   : Valores{0, kEscena.patrulla, kEscena.persecucion, kEscena.alerta, kEscena.derribo,
                                             kEscena.puertas});
    EXPECT_EQ(eventos, c.eventos);
    // Each case gets an enemy of its own; this one is taken out, and a frame run, before the next
    // level is stored.
    world().destroy(o);
    step();
  }
}

// Fantasma carries the same numbers as Extremo. The leading 0 in the rows is not an expected trap
// value: the comparison puts the scene's value there, because a difficulty must leave the traps as
// they were.
TEST_F(NivelesTest, TheDifficultyTableIsTheSameForBothAndALaterCallWins) {
  struct Caso {
    std::optional<D> dificultad;
    std::optional<Valores> esperado;
  };
  const std::vector<Caso> casos = {
      {D::Extremo, Valores{0, 1, 1.7f, 5, 20, 0.65f}},       {D::Dificil, Valores{0, 1, 1.7f, 5.5f, 30, 0.8f}},
      {D::Normal, Valores{0, 0.9f, 1.35f, 6.25f, 45, 0.9f}}, {D::Facil, Valores{0, 0.2f, 0.3f, 7, 60, 1.1f}},
      {D::Fantasma, Valores{0, 1, 1.7f, 5, 20, 0.65f}},      {std::nullopt, std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dificultad ? static_cast<int>(*c.dificultad) : -1);
    // The last case creates no ES_EstadoJuego at all, and both enemies must then keep the scene's
    // values. The pointer is kept so that the state can be destroyed before the next case makes
    // another.
    engine::SceneObject* est = c.dificultad ? &estado(c.dificultad).object() : nullptr;
    auto& uno = make("Enemigo").addComponent<EN_Enemigo>();
    auto& dos = make("Enemiga").addComponent<EN_EnemigoOrl>();
    escena(uno);
    escena(dos);
    uno.spawnKapkanVar = kEscena.trampa;
    uno.InicializarCaracteristicas();
    dos.InicializarCaracteristicas();
    const Valores esperado = c.esperado.value_or(kEscena);
    comparar(leer(uno, uno.spawnKapkanVar), {kEscena.trampa, esperado.patrulla, esperado.persecucion, esperado.alerta,
                                             esperado.derribo, esperado.puertas});
    comparar(leer(dos, kEscena.trampa), {kEscena.trampa, esperado.patrulla, esperado.persecucion, esperado.alerta,
                                         esperado.derribo, esperado.puertas});
    // A later level table overwrites the difficulty's values.
    StoredSettings::setInt(ES_Claves::Nivel, 4);
    // Level 4 chases at 1.9 while the difficulty rows stop at 1.7, so reading 1.9 proves the level
    // table was written last.
    uno.SyncronizeLevels();
    EXPECT_FLOAT_EQ(uno.velocidad_Persecucion, 1.9f);
    StoredSettings::remove(ES_Claves::Nivel);
    if (est) world().destroy(*est);
    step();
  }
}

TEST_F(NivelesTest, FantasmaLeavesThePlayerAloneForTheWholeLevelThroughAVentCrawlAndAHidingSpot) {
  room();
  jugadorEn({0, 0, 0});
  // Starts switched off, so finding it enabled later shows that hiding the player turned it on.
  auto& obstaculo = jugadorRoot->object().addComponent<engine::NavObstacle>();
  obstaculo.setEnabled(false);
  jugadorRoot->navMeshObstacle = &obstaculo;
  Enemy uno = enemigo({0, 0, 6});
  Enemiga dos = enemiga({0, 0, -1.2f}, uno.ruta);  // right behind him, within reach
  estado(D::Fantasma);
  uno.brain->InicializarCaracteristicas();
  dos.brain->InicializarCaracteristicas();
  encender(dos);
  step();
  EXPECT_TRUE(jugadorRoot->Escondido);
  EXPECT_TRUE(uno.vision->IgnorandoJugador());
  EXPECT_TRUE(dos.vision->IgnorandoJugador());
  EXPECT_TRUE(obstaculo.enabled());

  // A vent crawl hides him and shows him again; a hiding spot too. Fantasma still holds.
  engine::SceneObject& entrada = make("Entrada");
  engine::SceneObject& salida = make("Salida");
  salida.transform().setPosition({0, kDePie, 0.5f});
  jugadorRoot->Recolocar_Conducto(&entrada, &salida);
  // Five seconds give the crawl time to end and withdraw its own hiding reason before the hiding
  // spot adds and removes another. Ending either must not uncover a player whom the difficulty
  // still hides.
  step(60 * 5);
  jugadorRoot->Esconder(MotivoEscondido::Escondite);
  jugadorRoot->Descubrir(MotivoEscondido::Escondite);
  EXPECT_TRUE(jugadorRoot->Escondido);
  step(60 * 3);
  EXPECT_EQ(count(Eventos::Atrapado), 0);
  EXPECT_FALSE(dos.brain->_atacando) << "a hidden player is never caught";
}

// Hidden means at least one reason is held. Here the held reasons go from none to Conducto, then
// Conducto and Escondite, then Escondite alone, then none, and Escondido turns false at the last
// step and not before.
TEST_F(NivelesTest, EachHidingReasonClearsOnlyItself) {
  jugadorEn({0, 0, 0});
  JG_Jugador& j = *jugadorRoot;
  EXPECT_FALSE(j.Escondido);
  j.Esconder(MotivoEscondido::Conducto);
  j.Esconder(MotivoEscondido::Escondite);
  j.Descubrir(MotivoEscondido::Conducto);
  EXPECT_TRUE(j.Escondido);
  j.Descubrir(MotivoEscondido::Dificultad);  // never taken: changes nothing
  EXPECT_TRUE(j.Escondido);
  j.Descubrir(MotivoEscondido::Escondite);
  EXPECT_FALSE(j.Escondido);
}

}  // namespace
