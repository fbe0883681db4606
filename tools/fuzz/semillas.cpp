// Writes the two default record files into a folder, as the fuzzer's first corpus.
#include <cstdio>
#include <fstream>
#include <string>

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
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string carpeta = argv[1];
  escribir<ES_Datos>(carpeta + "/datos.dat");
  escribir<ES_Anuncios_Personalizados>(carpeta + "/anuncios_personalizados.dat");
  return 0;
}
