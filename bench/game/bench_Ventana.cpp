// The windowed frame of the main building Juego at 1280 x 720, next to the test room's, drawn by the
// same engine with the same quality level (the default), each frame ending with glFinish so that the
// software rasteriser's work is inside the measurement. The player stands at the level's start; the
// scenes' frame pacers are switched off.
//
//   SDL_VIDEODRIVER=offscreen build/release/bench/game/bench_game_ventana
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Window.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "game/core/FrameRateManager.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

bool openWindow() {
  static const bool ok = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::log::setEcho(false);
    return engine::Window::open("bench", kWidth, kHeight, true);
  }();
  return ok;
}

void BM_FotogramaConVentana(benchmark::State& state) {
  if (!openWindow()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  const char* escena = state.range(0) == 0 ? "Juego" : "TestRoom";
  char pattern[] = "/tmp/encierro-ventana-XXXXXX";
  const std::string perfil = mkdtemp(pattern);
  engine::Application::useProfile(perfil);
  engine::StoredSettings::open(engine::Application::configPath() + "/settings.json");
  engine::Screen::setSize(kWidth, kHeight);
  engine::Quality::setVSyncCount(0);
  engine::Application::setTargetFrameRate(-1);
  {
    engine::World world;
    world.setBuildList(engine::BuildList::load(engine::Assets::contentRoot()));
    world.loadSceneNow(escena);
    // The scene's pacer would hold both at 60 frames a second: the measure is of the drawing.
    for (FrameRateManager* f : world.findObjectsOfType<FrameRateManager>()) f->stopAllRoutines();
    for (int i = 0; i < 30; ++i) world.runFrame(1.0 / 60);
    glFinish();
    for (auto _ : state) {
      world.runFrame(1.0 / 60);
      glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = engine::Graphics::lastFrame().objectsDrawn;
    state.SetLabel(escena);
  }
  std::error_code ec;
  std::filesystem::remove_all(perfil, ec);
}
BENCHMARK(BM_FotogramaConVentana)->Arg(0)->Arg(1)->ArgName("escena")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
