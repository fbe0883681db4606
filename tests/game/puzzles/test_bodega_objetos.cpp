// The cellar's collectibles: each counts once on the level's manager with its clip and its event, the
// code notes show the level's code, the spawned ones take spots of their group, and with 3 pieces and
// 4 books the way out opens once. The code book draws its code in range and repeats it per seed.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Random.h"
#include "game/core/Eventos.h"
#include "game/puzzles/PieceCellarFinal.h"
#include "game/puzzles/PuzzleBooksCellar.h"
#include "game/puzzles/PuzzleDoorPieces.h"
#include "game/puzzles/RandomObjectSpawn.h"
#include "game/puzzles/Rannndddooomm.h"
#include "tests/game/puzzles/BodegaFixture.h"

namespace {

using Crear = std::function<IT_Interactivo*(engine::SceneObject&, SceneCellarManager*, BookPizzaPuzzle*)>;

template <class T>
T* conManager(engine::SceneObject& o, SceneCellarManager* m, BookPizzaPuzzle* libro) {
  T& c = o.addComponent<T>();
  c.sceneCellarManager = m;
  if constexpr (std::is_same_v<T, Rannndddooomm>) c.bookpixxapuzzle = libro;
  return &c;
}

engine::SceneEvent& alTomar(IT_Interactivo* c) {
  if (auto* p = dynamic_cast<PieceCellarFinal*>(c)) return p->IEn;
  return dynamic_cast<ObjetoBodega*>(c)->IEn;
}

// Two uses of each kind: the first counts (the notes on the wall never do), the second changes nothing.
TEST_F(BodegaTest, EachCollectibleCountsOnceWithItsClipAndItsEvent) {
  const struct {
    const char* nombre;
    Crear crear;
    int libros, piezas;
    const char* clip;  // "" for none
  } casos[] = {
      {"Libro", conManager<PuzzleBooksCellar>, 1, 0, "pickUpItemCellar"},
      {"Pieza", conManager<PuzzleDoorPieces>, 0, 1, "magicPickLock"},
      {"Nota del codigo", conManager<Rannndddooomm>, 1, 0, "pickUpItemCellar"},
      {"Nota de la pared", conManager<RandomObjectSpawn>, 0, 0, ""},
      {"Pieza fija", conManager<PieceCellarFinal>, 0, 1, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    manager->booksAmount = manager->piecesAmount = 0;
    engine::SceneObject& o = make(c.nombre);
    o.transform().setPosition({2, 1, 3});
    IT_Interactivo* objeto = c.crear(o, manager, libroCodigos);
    int disparos = 0;
    alTomar(objeto).addListener([&] { ++disparos; });
    step();
    EXPECT_TRUE(objeto->VisibleParaMano) << "offered while lying";
    silencio();
    objeto->Interaccionar(Accion::Recoger, false);
    const auto primero = sonando();
    step();
    objeto->Interaccionar(Accion::Recoger, false);
    step();
    EXPECT_EQ(manager->booksAmount, c.libros);
    EXPECT_EQ(manager->piecesAmount, c.piezas);
    EXPECT_EQ(disparos, c.libros + c.piezas);
    EXPECT_EQ(objeto->VisibleParaMano, c.libros + c.piezas == 0) << "the hand is withdrawn once taken";
    if (*c.clip) {
      ASSERT_EQ(primero.size(), 1u);
      EXPECT_EQ(primero[0], Sonido(c.clip, 0.3f));
    } else {
      EXPECT_TRUE(primero.empty());
    }
    EXPECT_EQ(recogidas(c.nombre), c.libros + c.piezas);
    // Another key (Soltar, Manejar) takes nothing.
    objeto->Interaccionar(Accion::Soltar, false);
    EXPECT_EQ(manager->booksAmount + manager->piecesAmount, c.libros + c.piezas);
  }
  EXPECT_EQ(avisos(), "");
}

// The code note shows the current code at every use and counts at the first; the wall note shows it
// from 4 s after the start on, however often it is used, and never counts.
TEST_F(BodegaTest, TheNotesShowTheLevelsCode) {
  auto* nota = conManager<Rannndddooomm>(make("Nota"), manager, libroCodigos);
  auto* pared = conManager<RandomObjectSpawn>(make("Pared"), manager, nullptr);
  step();
  const std::string elCodigo = codigo->text;
  ASSERT_EQ(elCodigo.size(), 6u);
  EXPECT_NE(pared->observacion, elCodigo) << "not before 4 s";
  for (int i = 0; i < 2; ++i) {
    nota->Interaccionar(Accion::Recoger, false);
    step(20);
    EXPECT_EQ(pista(), elCodigo);
    silencio();
    step(240);
  }
  EXPECT_EQ(manager->booksAmount, 1);
  EXPECT_TRUE(pared->bookpixxapuzzle) << "the wall note finds the code book itself";
  step(60);
  EXPECT_EQ(pared->observacion, elCodigo);
  pared->Interaccionar(Accion::Recoger, false);
  step(20);
  EXPECT_EQ(pista(), elCodigo);
  EXPECT_EQ(manager->booksAmount, 1);
  // A new code reaches the code note on its next frame.
  libroCodigos->Generate();
  step();
  EXPECT_EQ(nota->observacion, codigo->text);
  EXPECT_EQ(avisos(), "");
}

// Books and pieces set to place themselves take free spots of their group (children of the spot); a
// note on the wall stays where the scene put it, even when it asks.
TEST_F(BodegaTest, SpawnedCollectiblesTakeSpotsOfTheirGroup) {
  std::set<engine::SceneObject*> repisas, huecos;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& s = make("Repisa " + std::to_string(i));
    s.addComponent<OJ_Posicion>().grupo = OJ_Posicion::Grupo::TamañoGrande;
    repisas.insert(&s);
    contenido->posiciones_tamaño_grande.push_back(s.getComponent<OJ_Posicion>());
  }
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject& s = make("Hueco " + std::to_string(i));
    s.addComponent<OJ_Posicion>().grupo = OJ_Posicion::Grupo::piece2;
    huecos.insert(&s);
    contenido->piece2.push_back(s.getComponent<OJ_Posicion>());
  }
  std::vector<ObjetoBodega*> libros, piezas;
  for (int i = 0; i < 3; ++i) {
    auto* l = conManager<PuzzleBooksCellar>(make("Libro " + std::to_string(i)), manager, nullptr);
    l->posicionarseAleatoriamente = true;
    l->grupo = OJ_Posicion::Grupo::TamañoGrande;
    libros.push_back(l);
  }
  for (int i = 0; i < 2; ++i) {
    auto* p = conManager<PuzzleDoorPieces>(make("Pieza " + std::to_string(i)), manager, nullptr);
    p->posicionarseAleatoriamente = true;
    p->grupo = OJ_Posicion::Grupo::piece2;
    piezas.push_back(p);
  }
  auto* pared = conManager<RandomObjectSpawn>(make("Pared"), manager, nullptr);
  pared->posicionarseAleatoriamente = true;
  pared->grupo = OJ_Posicion::Grupo::TamañoGrande;
  pared->transform().setPosition({5, 1.5f, 5});
  step();
  std::set<engine::SceneObject*> usadas;
  for (ObjetoBodega* l : libros) {
    ASSERT_NE(l->transform().parent(), nullptr);
    EXPECT_TRUE(repisas.contains(&l->transform().parent()->object()));
    usadas.insert(&l->transform().parent()->object());
  }
  for (ObjetoBodega* p : piezas) {
    ASSERT_NE(p->transform().parent(), nullptr);
    EXPECT_TRUE(huecos.contains(&p->transform().parent()->object()));
    usadas.insert(&p->transform().parent()->object());
  }
  EXPECT_EQ(usadas.size(), 5u) << "no two share a spot";
  EXPECT_EQ(pared->transform().parent(), nullptr);
  EXPECT_EQ(pared->transform().position(), engine::Vec3(5, 1.5f, 5));
}

// Through the objects themselves: 2 pieces, the fixed piece, 3 books and the code note open the way
// out exactly once; a spare piece afterwards changes nothing.
TEST_F(BodegaTest, ThreePiecesAndFourBooksOpenTheWayOutOnce) {
  int aperturas = 0;
  manager->FinalDisblock.addListener([&] { ++aperturas; });
  std::vector<IT_Interactivo*> todos;
  for (int i = 0; i < 3; ++i)
    todos.push_back(conManager<PuzzleBooksCellar>(make("L" + std::to_string(i)), manager, nullptr));
  for (int i = 0; i < 2; ++i)
    todos.push_back(conManager<PuzzleDoorPieces>(make("P" + std::to_string(i)), manager, nullptr));
  todos.push_back(conManager<Rannndddooomm>(make("Nota"), manager, libroCodigos));
  auto* fija = conManager<PieceCellarFinal>(make("Fija"), manager, nullptr);
  auto* sobrante = conManager<PuzzleDoorPieces>(make("Sobrante"), manager, nullptr);
  step();
  for (IT_Interactivo* o : todos) {
    o->Interaccionar(Accion::Recoger, false);
    step();
  }
  EXPECT_EQ(aperturas, 0) << "two pieces of three";
  fija->Interaccionar(Accion::Recoger, false);
  step();
  EXPECT_EQ(aperturas, 1);
  EXPECT_EQ(veces(Eventos::BodegaAbierta), 1);
  sobrante->Interaccionar(Accion::Recoger, false);
  step(5);
  EXPECT_EQ(aperturas, 1);
  EXPECT_EQ(manager->piecesAmount, 4);
}

// A collectible without its manager, or a code note without its code book, warns once and counts
// nothing; a wire count set in the scene is ignored with a warning and the piece still counts.
TEST_F(BodegaTest, MissingReferencesAndSceneWireCountsAreReportedOnce) {
  auto* solo = conManager<PuzzleBooksCellar>(make("Solo"), nullptr, nullptr);
  auto* ciega = conManager<Rannndddooomm>(make("Ciega"), manager, nullptr);
  auto* cables = conManager<PuzzleDoorPieces>(make("Cables"), manager, nullptr);
  cables->wiresAmount = 4;
  step(3);
  solo->Interaccionar(Accion::Recoger, false);
  solo->Interaccionar(Accion::Recoger, false);
  step(3);
  cables->Interaccionar(Accion::Recoger, false);
  step();
  EXPECT_EQ(manager->booksAmount, 0);
  EXPECT_EQ(manager->piecesAmount, 1);
  EXPECT_EQ(cables->wiresAmount, 0);
  EXPECT_TRUE(solo->Tomado());
  EXPECT_EQ(ciega->observacion, ObjetoBodega::kPistaPredeterminada);
  EXPECT_EQ(avisos(),
            "PuzzleDoorPieces Cables: wiresAmount 4 set in the scene is ignored; the piece counts when it is taken\n"
            "Rannndddooomm Ciega: bookpixxapuzzle is not set; skipped\n"
            "cellar collectible Solo: sceneCellarManager is not set; skipped\n");
}

// The code: a whole number from 99999 to 999999 as plain digits, the same for one seed.
TEST_F(BodegaTest, TheCodeIsDrawnInRangeAndRepeatsPerSeed) {
  step();
  std::set<std::string> vistos;
  for (int i = 0; i < 2000; ++i) {
    libroCodigos->Generate();
    const std::string& t = codigo->text;
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos) << t;
    const int n = std::stoi(t);
    EXPECT_GE(n, 99999);
    EXPECT_LE(n, 999999);
    EXPECT_EQ(t, std::to_string(n)) << "no leading zeros or signs";
    vistos.insert(t);
  }
  EXPECT_GT(vistos.size(), 1990u);
  engine::Random::seed(7);
  libroCodigos->Generate();
  const std::string primero = codigo->text;
  engine::Random::seed(7);
  libroCodigos->Generate();
  EXPECT_EQ(codigo->text, primero);
  EXPECT_EQ(libroCodigos->Codigo(), primero);
}

}  // namespace
