/*
 * Shows selection by changing the width of an outline the object already has; objects without one
 * are left alone.
 */
#include "game/player/OutlineSelectionResponse.h"

#include "engine/render/Outline.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<OutlineSelectionResponse> registration("OutlineSelectionResponse");

void OutlineSelectionResponse::OnSelect(engine::SceneObject& selection) {
  if (auto* o = selection.getComponent<engine::Outline>()) o->outlineWidth = kAnchoSeleccion;
}

void OutlineSelectionResponse::OnDeselect(engine::SceneObject& selection) {
  // Writes 0 rather than an earlier width, so an outline that was visible before selection is
  // hidden afterwards.
  if (auto* o = selection.getComponent<engine::Outline>()) o->outlineWidth = 0;
}
