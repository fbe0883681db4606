#pragma once
// The scene-flow tests' World: a build list of stand-in scenes from content/tests/flow (and the real
// intro and ending), time scale 1 and no stored values at the start of every test.
#include <string>
#include <vector>

#include "engine/app/StoredSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "tests/support/EngineFixture.h"

class FlowTest : public EngineTest {
 protected:
  FlowTest() {
    engine::Time::setTimeScale(1);
    engine::StoredSettings::removeAll();
    engine::BuildList lista;
    lista.names = {"Intro", "Menu", "Juego", "Roto", "Final"};
    lista.paths = {"scenes/Intro.json", "tests/flow/Menu.json", "tests/flow/Juego.json", "tests/flow/Roto.json",
                   "scenes/Final.json"};
    world().setBuildList(lista);
  }
  ~FlowTest() override { engine::Time::setTimeScale(1); }

  // Seconds of game time at 60 frames per second.
  void stepSeconds(double s) { step(static_cast<int>(s * 60.0 + 0.5)); }
};

// Records names in the order things happen.
struct Diario {
  std::vector<std::string> entradas;
  auto anotar(std::string nombre) {
    return [this, nombre = std::move(nombre)] { entradas.push_back(nombre); };
  }
};
