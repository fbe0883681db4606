#pragma once
// The cellar as the pilot plays it by input alone, from its landing to the stair back up: the books,
// the pieces and the code note, the code read and tapped (a wrong one first) on the phone's keypad,
// the visitor waited for and sent away, the lock completed, and out; the building loads with the level
// flag set. He walks round the pantry's trap and the gallery's creaking board. Shared by the run that
// starts in the cellar and the one that comes down from the building.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "game/core/ES_Escenas.h"
#include "game/core/Eventos.h"
#include "game/core/SceneCellarManager.h"
#include "game/player/FP_Input.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/BearTrapTevra.h"
#include "game/puzzles/BookPizzaPuzzle.h"
#include "game/puzzles/CrackingFloors.h"
#include "game/puzzles/PuzzleBooksCellar.h"
#include "game/puzzles/PuzzleDoorPieces.h"
#include "game/puzzles/Rannndddooomm.h"
#include "tests/game/levels/PilotoBodega.h"

namespace partida_bodega {

inline int veces(std::string_view evento, const std::string& objeto = {}, std::size_t desde = 0) {
  int n = 0;
  const auto& entradas = engine::Journal::entries();
  for (std::size_t i = desde; i < entradas.size(); ++i)
    n += entradas[i].event == evento && (objeto.empty() || entradas[i].object == objeto);
  return n;
}

// Plays the cellar from its landing, the scene just loaded, until the building is loaded again.
inline void jugarLaBodega(SceneRun& c, PilotoBodega& p) {
  p.refugios = {{3, 0, 3}, {3, 0, 10}, {-8, 0, 8}, {13, 0, 8}, {-7, 0, 19}, {0, 0, 17}, {5, 0, 19}, {13, 0, 19}};
  const std::size_t llegada = engine::Journal::entries().size();  // the building's own boards creak before
  p.frames(250);                                                  // the wall note reads the code after 4 s
  auto& w = c.world();
  // The floor's hazards are live (a run started without the menu plays at Fantasma, where the board
  // is on): he keeps off both.
  ASSERT_EQ(w.findObjectsOfType<BearTrapTevra>().size(), 1u);
  ASSERT_EQ(w.findObjectsOfType<CrackingFloors>().size(), 1u);
  auto* manager = w.findObjectOfType<SceneCellarManager>();
  const std::string codigo = w.findObjectOfType<BookPizzaPuzzle>()->Codigo();
  auto tomar = [&](engine::SceneObject& o, auto hecho) {
    EXPECT_TRUE(p.usar(o, hecho)) << o.path() << " locked "
                                  << p.jugador().getComponent<JG_Jugador>()->MovimientoBloqueado() << " mobile "
                                  << p.jugador().getComponent<FP_Input>()->UseMobileInput << " enemy "
                                  << p.enemigo()->transform().position().x << " "
                                  << p.enemigo()->transform().position().z << " from "
                                  << p.jugador().transform().position().x << " " << p.jugador().transform().position().z
                                  << [] {
                                       std::string s;
                                       for (const auto& e : engine::Journal::entries())
                                         s += "\n  " + std::to_string(e.t) + " " + e.event + " " + e.object;
                                       return s;
                                     }();
  };

  // Books and pieces, the one farthest from the enemy first, until all are taken.
  std::vector<ObjetoBodega*> coleccion;
  for (auto* l : w.findObjectsOfType<PuzzleBooksCellar>()) coleccion.push_back(l);
  for (auto* x : w.findObjectsOfType<PuzzleDoorPieces>()) coleccion.push_back(x);
  for (int ronda = 0; ronda < 40; ++ronda) {
    ObjetoBodega* siguiente = nullptr;
    float lejos = -1;
    for (ObjetoBodega* o : coleccion)
      if (!o->Tomado()) {
        const engine::Vec3 d = o->transform().position() - p.enemigo()->transform().position();
        if (glm::length(d) > lejos) lejos = glm::length(d), siguiente = o;
      }
    if (!siguiente) break;
    p.usar(
        siguiente->object(), [siguiente] { return siguiente->Tomado(); }, 1);
  }
  EXPECT_EQ(manager->booksAmount, 3);
  EXPECT_EQ(manager->piecesAmount, 2);
  auto* nota = w.findObjectOfType<Rannndddooomm>();
  tomar(nota->object(), [nota] { return nota->Tomado(); });
  EXPECT_EQ(manager->booksAmount, 4);

  engine::SceneObject* telefono = w.find("Telefono/TelefonoPared/Telefono");
  tomar(*telefono, [&w] { return w.find("PantallaTelefono") != nullptr; });
  engine::SceneObject* pantalla = w.find("PantallaTelefono");
  ASSERT_NE(pantalla, nullptr) << w.activeSceneName() << [] {
    std::string s;
    for (const auto& e : engine::Journal::entries())
      if (e.event != Eventos::JugadorVisto && e.event != Eventos::JugadorPerdido && e.event != Eventos::RuidoOido)
        s += "\n  " + std::to_string(e.t) + " " + e.event + " " + e.object;
    return s;
  }();
  ASSERT_TRUE(pantalla->activeSelf());
  auto tecla = [&](const std::string& nombre) { p.tocar(*w.find("PantallaTelefono/" + nombre)); };
  for (int i = 0; i < 6; ++i) tecla("Tecla 0");
  tecla("Confirmar");
  p.frames(30);
  EXPECT_EQ(veces(Eventos::CodigoConfirmado), 0) << "a wrong code changes nothing";
  for (int i = 0; i < 6; ++i) tecla("Borrar");
  for (char d : codigo) tecla(std::string("Tecla ") + d);
  tecla("Confirmar");
  EXPECT_EQ(veces(Eventos::CodigoConfirmado), 1);
  EXPECT_FALSE(pantalla->activeSelf());
  // Waiting for her by the service door: her questions are answered, and she is sent away.
  const engine::Vec3 junto{11, 0, 17};
  for (int i = 0; i < 400 && veces(Eventos::VisitanteSeVa) == 0; ++i) {
    const engine::Vec3 j = p.jugador().transform().position();
    if (glm::length(engine::Vec2(j.x - junto.x, j.z - junto.z)) > 1.5f) p.irA(junto, 0.6f);
    if (engine::SceneObject* b = w.find("Telefono/InicioVisita/Visitante/Pregunta 1/Respuesta ¿Quién eres?"))
      p.tocar(*b);
    else if (engine::SceneObject* b2 = w.find("Telefono/InicioVisita/Visitante/Pregunta 2/Respuesta Vete"))
      p.tocar(*b2);
    else
      p.esperar(0.5);
  }
  EXPECT_EQ(veces(Eventos::VisitaEnviada), 1);
  EXPECT_EQ(veces(Eventos::VisitanteSeVa), 1);

  tomar(*w.find("Llegada/Cerradura/Pieza fija"), [] { return veces(Eventos::BodegaAbierta) > 0; });
  ASSERT_EQ(veces(Eventos::BodegaAbierta), 1);
  p.frames(90);
  // Out through the open door and up the stair.
  for (int i = 0; i < 5 && w.activeSceneName() == ES_Escenas::Bodega; ++i) p.irA({3, 0, -2.2f}, 0.5f);
  ASSERT_TRUE(c.until([&] { return w.activeSceneName() == ES_Escenas::Juego; }, 10))
      << "stopped at " << p.jugador().transform().position().x << " " << p.jugador().transform().position().z <<
      [] {
        std::string s;
        for (const auto& e : engine::Journal::entries())
          if (e.event != Eventos::JugadorVisto && e.event != Eventos::JugadorPerdido && e.event != Eventos::RuidoOido)
            s += "\n  " + std::to_string(e.t) + " " + e.event + " " + e.object;
        return s;
      }();
  c.frames(120);
  EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::BanderaNivel), 1);
  EXPECT_EQ(veces(Eventos::TrampaCerrada, {}, llegada), 0) << "he walks round the trap";
  EXPECT_EQ(veces(Eventos::Crujido, {}, llegada), 0) << "and round the board";
}

}  // namespace partida_bodega
