// The skin store saves on the main thread at every unlock and selection: the cost of encoding,
// decoding and of a whole save (temporary file, flush to the disk, rename) of the skin record.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "game/core/ES_Datos.h"
#include "game/core/Guardado.h"

namespace {

Archivo registro() {
  Archivo a;
  ES_Datos datos;
  datos.skinsArma_Desbloqueado[3] = true;
  a.dato = datos;
  return a;
}

void BM_CodificarSkins(benchmark::State& state) {
  const Archivo a = registro();
  for (auto _ : state) benchmark::DoNotOptimize(Guardado::Codificar<ES_Datos>(a));
}
BENCHMARK(BM_CodificarSkins);

void BM_DecodificarSkins(benchmark::State& state) {
  const auto bytes = Guardado::Codificar<ES_Datos>(registro());
  for (auto _ : state) benchmark::DoNotOptimize(Guardado::Decodificar<ES_Datos>(bytes));
}
BENCHMARK(BM_DecodificarSkins);

// Dominated by the flush to the disk, which depends on the machine's storage.
void BM_GuardarSkins(benchmark::State& state) {
  char pattern[] = "/tmp/encierro-bench-XXXXXX";
  const std::string perfil = mkdtemp(pattern);
  engine::Application::useProfile(perfil);
  const ES_Datos datos;
  for (auto _ : state) Guardado::Guardar("datos", datos);
  engine::Application::useProfile("");
  std::filesystem::remove_all(perfil);
}
BENCHMARK(BM_GuardarSkins)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
