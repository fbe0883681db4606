// The main building: loading the scene Juego (reading its file, building its objects, baking its
// navigation mesh) with and without the mesh cache beside the scene, and its headless frame.
// Runs on a copy of content/ in a temporary folder, so that the cache written here stays out of the
// source tree. Goals: the load with the cache under 300 ms, the frame well under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Data.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/MC_Muñeco.h"
#include "game/enemies/SpawnBearTrap.h"
#include "game/enemies/TrigEvenFORENEMY.h"
#include "game/puzzles/BearTrapTevra.h"
#include "game/puzzles/CrackingFloors.h"
#include "game/puzzles/ZC_ZonasDeCrujido.h"

namespace {

// A content copy, a profile and a World with the build list; removed at the end.
class Banco {
 public:
  explicit Banco(bool conCache) {
    char pattern[] = "/tmp/encierro-banco-XXXXXX";
    dir_ = mkdtemp(pattern);
    original_ = engine::Assets::contentRoot();
    std::filesystem::copy(original_, dir_ + "/content", std::filesystem::copy_options::recursive);
    engine::Application::setHeadless(true);
    engine::Application::useProfile(dir_ + "/perfil");
    engine::StoredSettings::open(engine::Application::configPath() + "/settings.json");
    engine::log::setEcho(false);
    engine::log::clear();
    engine::Assets::setContentRoot(dir_ + "/content");
    engine::Assets::clearCache();
    world_ = std::make_unique<engine::World>();
    world_->setBuildList(engine::BuildList::load(engine::Assets::contentRoot()));
    if (conCache) {
      world_->loadSceneNow("Juego");
      engine::Navigation::current()->bakeToFile(engine::Navigation::cachePathFor(escena()));
    }
  }
  ~Banco() {
    world_.reset();
    engine::Assets::setContentRoot(original_);
    engine::Assets::clearCache();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  engine::World& world() { return *world_; }
  std::string escena() const { return dir_ + "/content/scenes/Juego.json"; }
  // Any warning or error (a stale cache says so) makes the measure meaningless.
  bool limpio() const {
    return engine::log::count(engine::LogLevel::Warning) == 0 && engine::log::count(engine::LogLevel::Error) == 0;
  }

 private:
  std::string dir_, original_;
  std::unique_ptr<engine::World> world_;
};

void BM_JuegoCarga(benchmark::State& state) {
  const bool conCache = state.range(0) == 1;
  Banco banco(conCache);
  for (auto _ : state) {
    engine::Random::seed(1);
    banco.world().loadSceneNow("Juego");
  }
  if (!banco.limpio()) state.SkipWithError("the load logged a warning or an error");
  state.SetLabel(conCache ? "with the mesh cache" : "baking the mesh");
}
BENCHMARK(BM_JuegoCarga)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The parts of a load on their own: reading the file, and baking the mesh of the built scene.
void BM_JuegoLeerArchivo(benchmark::State& state) {
  Banco banco(false);
  for (auto _ : state) benchmark::DoNotOptimize(engine::DataDocument::load(banco.escena()));
}
BENCHMARK(BM_JuegoLeerArchivo)->Unit(benchmark::kMillisecond);

void BM_JuegoHornearMalla(benchmark::State& state) {
  Banco banco(false);
  banco.world().loadSceneNow("Juego");
  for (auto _ : state) engine::Navigation::current()->bake();
}
BENCHMARK(BM_JuegoHornearMalla)->Unit(benchmark::kMillisecond);

void BM_JuegoFotograma(benchmark::State& state) {
  Banco banco(true);
  banco.world().loadSceneNow("Juego");
  for (int i = 0; i < 120; ++i) banco.world().runFrame(1.0 / 60.0);
  for (auto _ : state) banco.world().runFrame(1.0 / 60.0);
  if (!banco.limpio()) state.SkipWithError("the frames logged a warning or an error");
}
BENCHMARK(BM_JuegoFotograma)->Unit(benchmark::kMicrosecond);

// What the idle floor hazards and the doll cost a frame: the same frame with them (1) and with their
// objects switched off (0). Nothing comes near them in these frames, so both sides must leave the
// enemy at the same place (checked). Goal: at most 5 % more with them.
template <class T>
void apagar(engine::World& w) {
  for (T* c : w.findObjectsOfType<T>()) c->object().setActive(false);
}

void BM_JuegoPeligros(benchmark::State& state) {
  static std::optional<engine::Vec3> sinPeligros;  // where the enemy stood in the run without them
  const bool con = state.range(0) == 1;
  Banco banco(true);
  engine::Random::seed(1);
  banco.world().loadSceneNow("Juego");
  engine::World& w = banco.world();
  if (!con) {
    apagar<BearTrapTevra>(w);
    apagar<CrackingFloors>(w);
    apagar<ZC_ZonasDeCrujido>(w);
    apagar<MC_Muñeco>(w);
    apagar<TrigEvenFORENEMY>(w);
    apagar<SpawnBearTrap>(w);
    if (engine::SceneObject* hud = w.find("HUDPeligros")) hud->setActive(false);
  }
  for (int i = 0; i < 120; ++i) w.runFrame(1.0 / 60.0);
  // Compared after the warm-up: the timed frames differ in number between the two sides.
  const EN_Enemigo* e = w.findObjectOfType<EN_Enemigo>();
  const engine::Vec3 aqui = e ? e->transform().position() : engine::Vec3(0);
  if (!con) sinPeligros = aqui;
  if (con && sinPeligros && glm::distance(*sinPeligros, aqui) > 1e-5f)
    state.SkipWithError("the frames with and without the hazards went differently");
  for (auto _ : state) w.runFrame(1.0 / 60.0);
  if (!banco.limpio()) state.SkipWithError("the frames logged a warning or an error");
  state.SetLabel(con ? "with the hazards" : "without them");
}
// A fixed 10 s of game time after the warm-up, before the enemies' patrols begin, so that both sides
// run the same frames; the median of seven runs evens out a busy machine.
BENCHMARK(BM_JuegoPeligros)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
