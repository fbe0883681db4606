// The cellar's kept run, by input alone from the building at a fresh profile (the default difficulty
// and level, seed 1, as `--scene Juego --seed 1` starts): the pilot takes the start key wherever it
// lies (past the corridor's bolted door, the battery and the basement lever first), goes down to the
// basement, unlocks and opens the cellar door and walks down the stair; when the cellar loads a second
// pilot plays it as it does from the landing and walks out, and the building loads again with the
// level flag set. In the building he walks the rooms and doors of the building's table with the
// cellar's pilot, which keeps clear of the enemy. What the pilots sent, joined by its time, is
// content/playthroughs/bodega.json (ENCIERRO_GRABAR_PARTIDA=1 writes it).
//
// Its own test program: the building's pilot and the pilot of the other level runs share a class name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/StoredSettings.h"
#include "engine/scene/Assets.h"
#include "game/core/ES_Escenas.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/TEVRA_StartKey.h"
#include "game/puzzles/PZ_Bateria.h"
#include "game/puzzles/PZ_Palanca.h"
#include "tests/game/levels/JugarBodega.h"
#include "tests/game/puzzles/Recorrido.h"

namespace {

// The events of an input script as the pilots write it, one a line.
std::vector<std::string> lineasDeEventos(const std::string& guion) {
  std::vector<std::string> out;
  std::istringstream in(guion);
  for (std::string l; std::getline(in, l);) {
    const auto inicio = l.find("{\"t\":");
    if (inicio == std::string::npos) continue;
    l = l.substr(inicio);
    while (!l.empty() && (l.back() == ',' || l.back() == ' ')) l.pop_back();
    out.push_back(l);
  }
  return out;
}
double tiempo(const std::string& evento) {
  double t = -1;
  std::sscanf(evento.c_str(), "{\"t\": %lf", &t);
  return t;
}

class BodegaDesdeJuego : public RecorridoTest {
 protected:
  void SetUp() override {
    cargar(std::nullopt);  // the game state as a fresh profile has it
    piloto_ = std::make_unique<Piloto>(*run_);
    guia_ = std::make_unique<PilotoBodega>(*run_);
    guia().refugios = {{0, 0, 2.5f}, {-14, 0, 12}, {6, 0, 10}, {-6, 0, 8}, {-4, 0, 16}, {5, 0, 16}};
  }
  static int zonaLlamada(std::string_view nombre) {
    for (std::size_t i = 0; i < zonas().size(); ++i)
      if (zonas()[i].nombre == nombre) return static_cast<int>(i);
    return -1;
  }
  bool enLaBodega() { return world().activeSceneName() == ES_Escenas::Bodega; }
  // The building's pilot walks its rooms through their doors but keeps no watch on the enemy, which
  // at a fresh profile's settings hunts the whole building; the cellar's pilot does, so it walks here
  // too, through the rooms and doors of the building's table.
  PilotoBodega& guia() { return *guia_; }
  JG_Jugador* jugadorJG() { return world().findObjectOfType<JG_Jugador>(true); }
  // Still in the building with a player (six catches end the game, and its objects are gone).
  bool enJuego() { return world().activeSceneName() == ES_Escenas::Juego && jugadorJG(); }
  // Caught: waits for the revival.
  void revivirGuia() {
    for (int i = 0; i < 1800 && jugadorJG() && jugadorJG()->Bloqueado(MotivoBloqueo::Captura); ++i) guia().frames(1);
  }
  // The enemy keeps to the basement much of the time, by the stair's foot and the cellar door; a catch
  // there drops what he carries. At the stair's top he waits for it to be elsewhere (away from him
  // when it comes up).
  void esperarAbajo(double plazo = 60) {
    const engine::Vec3 pie{-4, -3.5f, 27.5f}, celda{4, -3.5f, 34};
    for (int i = 0; i < plazo * 2; ++i) {
      const engine::SceneObject* e = guia().enemigo();
      if (!e) return;
      const engine::Vec3 q = e->transform().position();
      const bool abajo = q.y < -1.5f;
      const float aPie = glm::length(engine::Vec2(q.x - pie.x, q.z - pie.z));
      const float aCelda = glm::length(engine::Vec2(q.x - celda.x, q.z - celda.z));
      if ((abajo && aPie > 8 && aCelda > 6) || (!abajo && !guia().cercaDelEnemigo(8))) return;
      guia().esperar(0.5);
    }
  }
  // Opens each closed door between his room and the room of `destino`, by the hand key from its near
  // side, walking through each doorway.
  bool abrirHasta(engine::Vec3 destino) {
    const int objetivo = zona(destino);
    for (int vueltas = 0; vueltas < 6 && enJuego(); ++vueltas) {
      const int aqui = zona(guia().jugador().transform().position());
      if (aqui < 0 || objetivo < 0 || aqui == objetivo) return true;
      const Paso* siguiente = primerPaso(aqui, objetivo);
      if (!siguiente) return false;
      const Paso& pa = *siguiente;
      const bool desdeA = pa.a == aqui;
      const engine::Vec3 antes = desdeA ? pa.ladoA : pa.ladoB, despues = desdeA ? pa.ladoB : pa.ladoA;
      if (pa.puerta) {
        IT_PuertaBase& puerta = componente<IT_PuertaBase>(pa.puerta);
        for (int intento = 0; intento < 4 && enJuego() && !puerta._abierta; ++intento) {
          if (!guia().irA(antes, 0.4f)) continue;
          if (!guia().mirar(pa.medio + engine::Vec3(0, 1.2f, 0))) continue;
          guia().pulsarTecla("F");
          for (int i = 0; i < 90 && !puerta._abierta; ++i) guia().frames(1);
        }
        if (!enJuego() || !puerta._abierta) return false;
        guia().frames(70);  // the leaf swings open
      }
      if (!pa.puerta && despues.y < antes.y) esperarAbajo();
      const bool cruzado = guia().irA(pa.medio, 0.4f) && guia().irA(despues, 0.4f);
      if (!cruzado) return false;
    }
    return enJuego() && zona(guia().jugador().transform().position()) == objetivo;
  }
  // Goes to `objeto` wherever it is and uses it until `hecho()` holds, again after a catch.
  template <class F>
  bool llegarYUsar(const engine::SceneObject& objeto, F hecho, int rondas = 6) {
    for (int r = 0; r < rondas && !hecho(); ++r) {
      revivirGuia();
      if (!enJuego()) return false;
      if (!abrirHasta(objeto.transform().position())) continue;
      guia().usar(objeto, hecho, 3);
    }
    return hecho();
  }

  // From wherever he is to the cellar's landing: the start key, the basement, the door unlocked and
  // opened, and down the stair until the cellar loads.
  bool bajarALaBodega() {
    TEVRA_StartKey* laLlave = world().findObjectOfType<TEVRA_StartKey>(true);
    PASO(laLlave);
    TEVRA_StartKey& llave = *laLlave;
    IT_DoorAnim& puerta = componente<IT_DoorAnim>("Sotano/D10/Puerta de la bodega");
    const engine::Vec3 delante{4.3f, -3.5f, 34.6f}, hoja{4, -2.3f, 36};
    PASO(puerta.llave.get() == &llave);
    // On the cinema seat it lies past the corridor's bolted door, which the basement lever opens.
    const int donde = zona(llave.transform().position());
    IT_Puerta& pasillo = componente<IT_Puerta>("SalaPrincipal/D3/Puerta del pasillo");
    if ((donde == zonaLlamada("Pasillo") || donde == zonaLlamada("Cine")) && !pasillo._abierta) {
      PZ_Palanca& palanca = componente<PZ_Palanca>("Sotano/Palanca/Palanca");
      PZ_Bateria* bateria = world().findObjectOfType<PZ_Bateria>(true);
      PASO(bateria);
      for (int r = 0; r < 6 && enJuego() && !palanca.BateriaColocada(); ++r) {
        llegarYUsar(bateria->object(), [&] { return !enJuego() || llevado() == bateria || palanca.BateriaColocada(); });
        PASO(enJuego());
        llegarYUsar(palanca.object(), [&] { return !enJuego() || palanca.BateriaColocada() || llevado() != bateria; });
      }
      PASO(enJuego() && palanca.BateriaColocada());
      guia().frames(40);
      llegarYUsar(palanca.object(), [&] { return !enJuego() || palanca.Bajada(); });
      PASO(enJuego() && palanca.Bajada());
      guia().frames(180);
      PASO(enJuego() && pasillo._abierta);
    }
    for (int r = 0; r < 6 && enJuego() && !puerta._abierta; ++r) {
      llegarYUsar(llave.object(), [&] { return !enJuego() || llevado() == &llave || puerta._abierta; });
      if (!enJuego()) break;
      if (llevado() != &llave && !puerta._abierta) continue;
      revivirGuia();
      if (!abrirHasta(delante) || !guia().irA(delante, 0.3f)) continue;
      if (!guia().mirar(hoja)) continue;
      guia().pulsarTecla("F");
      for (int i = 0; i < 90 && !puerta._abierta; ++i) guia().frames(1);
    }
    PASO(enJuego() && puerta._abierta);
    guia().frames(90);  // the leaf swings open
    // Through the doorway, clear of the open leaf on the hinge side, and down the stair.
    PASO(guia().irA(delante, 0.3f));
    const engine::Vec3 abajo{4.3f, -2.5f, 40};
    PASO(guia().mirar(abajo, true));
    guia().tecla("W", true);
    bool bajado = false;
    for (int i = 0; i < 720 && !bajado; ++i) {
      guia().frames(1);
      // While the cellar loads there is no player.
      bajado = enLaBodega() || !jugadorJG();
    }
    guia().tecla("W", false);
    PASO(bajado);
    for (int i = 0; i < 300 && !(enLaBodega() && jugadorJG()); ++i) guia().frames(1);
    PASO(enLaBodega() && jugadorJG());
    return true;
  }
  std::unique_ptr<PilotoBodega> guia_;
};

// At seed 1 the start key lies on the cinema seat, so the battery and the lever come first.
TEST_F(BodegaDesdeJuego, TheKeptRunGoesFromTheBuildingThroughTheCellarAndBack) {
  ASSERT_EQ(world().activeSceneName(), ES_Escenas::Juego);
  bool abajo = false;
  for (int intento = 0; intento < 6 && !abajo && enJuego(); ++intento) {
    abajo = bajarALaBodega();
    if (!abajo) {
      std::printf("try %d stopped at %s, %.1f s, %d catches\n", intento, fallo_.c_str(), piloto().ahora(),
                  veces(Eventos::Atrapado));
      if (enJuego()) revivirGuia();
    }
  }
  ASSERT_TRUE(abajo) << fallo_ << ", " << veces(Eventos::Atrapado) << " catches";
  EXPECT_EQ(veces(Eventos::PuertaAbierta, "Puerta de la bodega"), 1);
  const double llegada = piloto().ahora();

  PilotoBodega bodega(*run_);
  partida_bodega::jugarLaBodega(*run_, bodega);
  if (HasFatalFailure()) return;
  ASSERT_EQ(world().activeSceneName(), ES_Escenas::Juego);

  // One script: the building's events, then the cellar's, each timed on the run's unscaled clock.
  std::vector<std::string> eventos = lineasDeEventos(piloto().script());
  const std::vector<std::string> guiados = lineasDeEventos(guia().guion());
  eventos.insert(eventos.end(), guiados.begin(), guiados.end());
  std::stable_sort(eventos.begin(), eventos.end(),
                   [](const std::string& a, const std::string& b) { return tiempo(a) < tiempo(b); });
  const std::vector<std::string> enLaBodega = lineasDeEventos(bodega.guion());
  ASSERT_FALSE(eventos.empty()) << "the building's part sent nothing";
  ASSERT_FALSE(enLaBodega.empty());
  EXPECT_LE(tiempo(eventos.back()), llegada + 0.1);
  EXPECT_GE(tiempo(enLaBodega.front()), llegada);
  eventos.insert(eventos.end(), enLaBodega.begin(), enLaBodega.end());
  for (std::size_t i = 1; i < eventos.size(); ++i) ASSERT_LE(tiempo(eventos[i - 1]), tiempo(eventos[i])) << eventos[i];
  std::printf("the run took %.1f s (%d frames)\n", piloto().ahora(), static_cast<int>(piloto().ahora() * 60));

  if (std::getenv("ENCIERRO_GRABAR_PARTIDA")) {
    std::string s = "{ \"events\": [\n";
    for (std::size_t i = 0; i < eventos.size(); ++i) s += "  " + eventos[i] + (i + 1 < eventos.size() ? ",\n" : "\n");
    std::ofstream(engine::Assets::contentRoot() + "/playthroughs/bodega.json") << s << "] }\n";
  }
}

}  // namespace
