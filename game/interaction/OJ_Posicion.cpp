#include "game/interaction/OJ_Posicion.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Interactivo.h"

static const engine::ComponentClass<OJ_Posicion> registration("OJ_Posicion", [](auto& c) {
  c.field("interactivoActivar", &OJ_Posicion::interactivoActivar);
  c.operation("Interaccionar", &OJ_Posicion::Interaccionar);
});

void OJ_Posicion::Interaccionar() {
  if (IT_Interactivo* item = interactivoActivar.get()) item->object().setActive(true);
}
