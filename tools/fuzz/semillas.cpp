// Writes the first corpus of the fuzz targets that content does not already provide, one folder
// each below FOLDER: guardado/ (the two default record files), ajustes/ (a settings file with the
// three kinds of value) and guion/ (an input script with every kind of event). The scene
// loader's corpus is the content's own scene files, which the run scripts copy.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/StoredSettings.h"
#include "game/core/ES_Anuncios_Personalizados.h"
#include "game/core/ES_Datos.h"
#include "game/core/Guardado.h"

namespace {
template <class T>
void escribir(const std::string& ruta) {
  Archivo archivo;
  archivo.dato = T{};
  const auto bytes = Guardado::Codificar<T>(archivo);
  std::ofstream(ruta, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

constexpr const char* kGuion = R"({ "events": [
  { "t": 0.0, "key": "W", "down": true },
  { "t": 2.0, "key": "W", "down": false },
  { "t": 1.0, "mouse": "move", "x": 640, "y": 360 },
  { "t": 1.0, "mouse": "delta", "dx": 12, "dy": -3 },
  { "t": 1.0, "mouse": "down", "button": 0 },
  { "t": 1.1, "mouse": "up", "button": 0 },
  { "t": 0.5, "touch": "down", "id": 1, "x": 150, "y": 120 },
  { "t": 0.6, "touch": "move", "id": 1, "x": 180, "y": 120 },
  { "t": 0.9, "touch": "up", "id": 1 },
  { "t": 3.0, "text": "1234" }
] }
)";
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string carpeta = argv[1];
  for (const char* sub : {"guardado", "ajustes", "guion"}) std::filesystem::create_directories(carpeta + "/" + sub);
  escribir<ES_Datos>(carpeta + "/guardado/datos.dat");
  escribir<ES_Anuncios_Personalizados>(carpeta + "/guardado/anuncios_personalizados.dat");

  engine::StoredSettings::open(carpeta + "/ajustes/settings.json");
  engine::StoredSettings::setInt("Nivel", 2);
  engine::StoredSettings::setFloat("SensibilidadMirar", 1.75f);
  engine::StoredSettings::setString("Idioma", "Español");
  engine::StoredSettings::save();

  std::ofstream(carpeta + "/guion/script.json") << kGuion;
  return 0;
}
