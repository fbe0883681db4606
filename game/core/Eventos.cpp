/*
 * Forwards game events to the engine's journal, with a text built from the object's name and an
 * optional detail.
 */
#include "game/core/Eventos.h"

#include <string>

#include "engine/core/Journal.h"
#include "engine/scene/SceneObject.h"

namespace Eventos {

void Registrar(std::string_view evento, const engine::SceneObject* objeto) {
  engine::Journal::record(evento, objeto ? std::string_view(objeto->name()) : std::string_view());
}

void Registrar(std::string_view evento, const engine::SceneObject* objeto, std::string_view detalle) {
  std::string texto = objeto ? objeto->name() : std::string();
  if (!detalle.empty()) {
    // The separator needs both parts: without an object, the detail stands alone.
    if (!texto.empty()) texto += " @ ";
    texto += detalle;
  }
  engine::Journal::record(evento, texto);
}

}  // namespace Eventos
