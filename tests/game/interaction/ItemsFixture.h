#pragma once
// The items fixture: content/tests/items/ItemsFixture.json, a small room built from the test room's
// pieces (floor, wall, a stairs platform, a table, a dresser with a drawer and a shelf) with the
// player, his arm and view probes, the holder and router, the sound bank and pool, a spawn-spot
// registry with three small spots (one in the drawer, two on the shelf) and three small items asking
// for them, a key, a look-only picture, a save point over a reset volume, both enemies and the icon
// canvas. The player stands at the origin looking along +Z; his camera is 1.83 m up.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Journal.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ST_Audio.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "tests/support/EngineFixture.h"

class ItemsTest : public EngineTest {
 protected:
  explicit ItemsTest(std::uint64_t seed = 1) { cargar(seed); }

  // Loads the fixture afresh with the random source seeded, and runs its first frame (the placements).
  void cargar(std::uint64_t seed) {
    engine::Random::seed(seed);
    engine::Journal::clear();
    world().loadSceneNow("tests/items/ItemsFixture.json");
    step();
  }

  engine::SceneObject& objeto(const std::string& nombre) {
    engine::SceneObject* o = world().find(nombre);
    if (!o) {
      // Inactive objects are not found by name; look through everything.
      world().forEachObject([&](engine::SceneObject& x) {
        if (!o && x.name() == nombre) o = &x;
      });
    }
    EXPECT_NE(o, nullptr) << nombre;
    return *o;
  }
  template <class T = IT_Recogible>
  T& item(const std::string& nombre) {
    T* t = objeto(nombre).getComponent<T>();
    EXPECT_NE(t, nullptr) << nombre;
    return *t;
  }
  IT_Cartera& cartera() { return *IT_Cartera::cartera(); }
  engine::SceneObject& camara() { return objeto("Camara"); }

  // Takes an item lying anywhere (as if the player tapped it) and lets the frame run.
  void recoger(IT_Recogible& i) {
    i.Interaccionar(Accion::Recoger, false);
    step();
  }

  // The journal entries of one kind, as "object" texts.
  static std::vector<std::string> eventos(std::string_view evento) {
    std::vector<std::string> out;
    for (const auto& e : engine::Journal::entries())
      if (e.event == evento) out.push_back(e.object);
    return out;
  }
  // The clips the pool has started, by name, with their volumes, in source order.
  struct Sonando {
    std::string clip;
    float volumen;
    bool operator==(const Sonando&) const = default;
  };
  static std::vector<Sonando> sonando() {
    std::vector<Sonando> out;
    const ST_Audio* audio = ST_Audio::audio.get();
    for (int i = 0; audio && i < ST_Audio::kFuentes; ++i)
      if (const engine::AudioSource* s = audio->Fuente(i); s && s->isPlaying() && s->clip)
        out.push_back({s->clip->name(), s->volume});
    return out;
  }
  // Seconds of 60 Hz frames.
  void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }
  // Runs frames until `listo` holds, at most `segundos`.
  template <class F>
  bool hasta(F listo, double segundos = 5) {
    for (int i = 0; i < static_cast<int>(segundos * 60); ++i) {
      if (listo()) return true;
      step();
    }
    return listo();
  }
};
