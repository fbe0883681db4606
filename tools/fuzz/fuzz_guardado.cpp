// libFuzzer target for the saved-record reader: any bytes must either decode into a record that
// passes its checks or be refused as unreadable, for both record classes; never crash, hang or
// allocate without bound. A record that decodes must survive a second round through the writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/core/ES_Anuncios_Personalizados.h"
#include "game/core/ES_Datos.h"
#include "game/core/Guardado.h"

namespace {
template <class T>
void leer(std::span<const std::uint8_t> bytes) {
  Archivo archivo;
  try {
    archivo = Guardado::Decodificar<T>(bytes);
  } catch (const ArchivoIlegible&) {
    return;
  }
  if (!archivo.dato.has_value()) return;
  const T& valor = std::any_cast<const T&>(archivo.dato);
  if (!valor.Valido()) std::abort();
  const std::vector<std::uint8_t> otra = Guardado::Codificar<T>(archivo);
  if (std::any_cast<const T&>(Guardado::Decodificar<T>(otra).dato) != valor) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  leer<ES_Datos>(bytes);
  leer<ES_Anuncios_Personalizados>(bytes);
  return 0;
}
