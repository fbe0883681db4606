/*
 * Finds the graphic's rectangle and canvas anew on each call, and combines colour, tint and group
 * alpha into the colour to draw.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const ComponentClass<Graphic> registration("Graphic", [](auto& c) {
  c.field("color", &Graphic::color);
  c.field("raycastTarget", &Graphic::raycastTarget);
});
}  // namespace

RectTransform* Graphic::rectTransform() const { return object().getComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  const RectTransform* r = rectTransform();
  return r ? r->canvas() : nullptr;
}

Color Graphic::drawnColor() const {
  Color c = color * tint_;
  // Groups scale only the alpha: 0.8 in color, 0.5 in the tint and a group at 0.5 give 0.2.
  c.w *= CanvasGroup::resolve(object()).alpha;
  return c;
}

}  // namespace engine
