/*
 * Swaps the shared material of a selected object's renderer for the highlight and puts the former
 * one back on deselection. OnSelect() records the material in propios_, and OnDeselect() restores
 * it and drops the record.
 */
#include "game/player/HighlightSelectionResponse.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<HighlightSelectionResponse> registration("HighlightSelectionResponse", [](auto& c) {
  c.field("highlightMaterial", &HighlightSelectionResponse::highlightMaterial);
  c.field("defaultMaterial", &HighlightSelectionResponse::defaultMaterial);
});

void HighlightSelectionResponse::OnSelect(engine::SceneObject& selection) {
  engine::Renderer* r = selection.getComponent<engine::Renderer>();
  if (!r) return;
  // A renderer that is destroyed while selected may never be deselected, so its record is cleared
  // out here.
  std::erase_if(propios_, [](const Propio& p) { return !p.renderer; });
  const bool conocido =
      std::any_of(propios_.begin(), propios_.end(), [r](const Propio& p) { return p.renderer.get() == r; });
  // On a repeated selection the renderer already wears the highlight; recording it again would
  // store the highlight as the material to restore.
  if (!conocido) propios_.push_back({r, r->sharedMaterial()});
  r->setSharedMaterial(highlightMaterial);
}

void HighlightSelectionResponse::OnDeselect(engine::SceneObject& selection) {
  engine::Renderer* r = selection.getComponent<engine::Renderer>();
  if (!r) return;
  auto it = std::find_if(propios_.begin(), propios_.end(), [r](const Propio& p) { return p.renderer.get() == r; });
  if (it == propios_.end()) {
    r->setSharedMaterial(defaultMaterial);
    return;
  }
  r->setSharedMaterial(it->material);
  propios_.erase(it);
}
