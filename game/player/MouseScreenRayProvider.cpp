#include "game/player/MouseScreenRayProvider.h"

#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_EstadoEscena.h"

static const engine::ComponentClass<MouseScreenRayProvider> registration("MouseScreenRayProvider");

engine::Ray MouseScreenRayProvider::CreateRay() {
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  const engine::Camera* camara = escena ? escena->camaraPrincipal.get() : nullptr;
  if (!camara) camara = engine::Camera::main();
  // Without a camera there is nothing under the pointer: a ray that points nowhere useful from the origin.
  if (!camara) return {};
  return camara->screenPointToRay(engine::Input::mousePosition());
}
