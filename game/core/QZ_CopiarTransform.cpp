/*
 * Copies the target's position in lateUpdate; without a target the object stays where it is.
 */
#include "game/core/QZ_CopiarTransform.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<QZ_CopiarTransform> registration("QZ_CopiarTransform", [](auto& c) {
  c.field("objetivo", &QZ_CopiarTransform::objetivo);
});

void QZ_CopiarTransform::lateUpdate() {
  if (objetivo) transform().setPosition(objetivo->transform().position());
}
