// The main building: loading the scene Juego (reading its file, building its objects, baking its
// navigation mesh) with and without the mesh cache beside the scene, and its headless frame.
// Runs on a copy of content/ in a temporary folder, so that the cache written here stays out of the
// source tree. Goals: the load with the cache under 300 ms, the frame well under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Data.h"
#include "engine/scene/World.h"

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

}  // namespace

BENCHMARK_MAIN();
