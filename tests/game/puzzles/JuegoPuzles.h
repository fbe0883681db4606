/*
 * Starts the building scene in a chosen state, advances it by frames or seconds, and finds
 * objects, components and journal entries for the tests. A test calls cargar() first, since the
 * world, time and object helpers all go through the run it creates; the journal helpers are static
 * and need no run.
 */
#pragma once
// A headless run of the main building with a chosen difficulty, and the look-ups the puzzle tests share.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoJuego.h"
#include "tests/support/EngineFixture.h"

class JuegoPuzlesTest : public ::testing::Test {
 protected:
  // Loads the building; the difficulty is set before its first frame, when the exit door reads it.
  void cargar(std::optional<ES_EstadoJuego::Dificultad> dificultad = ES_EstadoJuego::Dificultad::Facil,
              bool sinEstado = false) {
    // The run has to exist before the state is touched, because both branches below work on what
    // the scene has loaded.
    run_ = std::make_unique<SceneRun>("scenes/Juego.json");
    if (sinEstado) {
      // Running without a state takes both steps, the object switched off and the static reference
      // cleared. This branch wins over any difficulty passed in.
      if (engine::SceneObject* e = world().find("EstadoJuego")) e->setActive(false);
      ES_EstadoJuego::estadoJuego.reset();
    } else if (dificultad) {
      // With nullopt this is skipped and the scene keeps its own difficulty.
      ES_EstadoJuego::estadoJuego->AsignarDificultad(*dificultad);
    }
    run_->frames(1);
  }
  engine::World& world() { return run_->world(); }
  void frames(int n) { run_->frames(n); }
  // Rounds to the nearest frame at 60 a second: 0.33 s is 19.8, so 20 frames.
  void segundos(double s) { run_->frames(static_cast<int>(s * 60 + 0.5)); }
  template <class F>
  bool hasta(F listo, double segundos) {
    return run_->until(listo, segundos);
  }
  // Inactive objects too, by scene path.
  engine::SceneObject* objeto(const std::string& ruta) {
    // "HUD/Fundido" splits into the root "HUD" and the rest "Fundido", which is looked up below
    // that root; without a slash the root itself is the answer.
    const auto barra = ruta.find('/');
    engine::SceneObject* raiz = nullptr;
    const std::string primero = ruta.substr(0, barra);
    world().forEachObject([&](engine::SceneObject& o) {
      if (!raiz && o.name() == primero && !o.transform().parent()) raiz = &o;
    });
    if (!raiz || barra == std::string::npos) return raiz;
    engine::Transform* t = raiz->transform().find(ruta.substr(barra + 1));
    return t ? &t->object() : nullptr;
  }
  template <class T>
  T& componente(const std::string& ruta) {
    engine::SceneObject* o = objeto(ruta);
    EXPECT_NE(o, nullptr) << ruta;
    T* c = o ? o->getComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << ruta;
    return *c;
  }
  // An empty `quien` counts the event for every object.
  static int veces(std::string_view evento, std::string_view quien = {}) {
    int n = 0;
    for (const engine::JournalEntry& e : engine::Journal::entries())
      n += e.event == evento && (quien.empty() || e.object == quien);
    return n;
  }
  static std::vector<std::string> eventos(std::string_view evento) {
    std::vector<std::string> out;
    for (const engine::JournalEntry& e : engine::Journal::entries())
      if (e.event == evento) out.push_back(e.object);
    return out;
  }

  std::unique_ptr<SceneRun> run_;
};
