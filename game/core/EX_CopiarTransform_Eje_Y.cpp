/*
 * Copies position and heading from the chosen sources every frame, or once on demand from a given
 * transform. Pitch and roll are dropped in both cases, so the follower stays upright.
 */
#include "game/core/EX_CopiarTransform_Eje_Y.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<EX_CopiarTransform_Eje_Y> registration("EX_CopiarTransform_Eje_Y", [](auto& c) {
  c.field("objetivoPosicion", &EX_CopiarTransform_Eje_Y::objetivoPosicion);
  c.field("objetivoPosicionA", &EX_CopiarTransform_Eje_Y::objetivoPosicionA);
  c.field("objetivoRotacion", &EX_CopiarTransform_Eje_Y::objetivoRotacion);
  c.field("copiando", &EX_CopiarTransform_Eje_Y::copiando);
  c.field("copiandoA", &EX_CopiarTransform_Eje_Y::copiandoA);
});

namespace {
// Keeps only the Y angle: a source reading (30, 90, 10) gives (0, 90, 0).
engine::Quat soloRumbo(const engine::Transform& t) { return engine::math::euler(0, t.eulerAngles().y, 0); }
}  // namespace

// Position and heading are independent: with the position source gone, the object stays in place
// but still turns.
void EX_CopiarTransform_Eje_Y::Copiar(const engine::Ref<engine::SceneObject>& fuentePosicion) {
  if (fuentePosicion) transform().setPosition(fuentePosicion->transform().position());
  if (objetivoRotacion) transform().setRotation(soloRumbo(objetivoRotacion->transform()));
}

void EX_CopiarTransform_Eje_Y::update() {
  if (copiando) Copiar(objetivoPosicion);
  if (copiandoA) Copiar(objetivoPosicionA);
}

void EX_CopiarTransform_Eje_Y::AsignarTransform(const engine::Transform& t) {
  transform().setPositionAndRotation(t.position(), soloRumbo(t));
}
