/*
 * Registers Button and sends pointer clicks through press(), which does nothing while the button
 * is inactive, disabled or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {
const ComponentClass<Button> registration("Button", [](auto& c) {
  c.template base<Selectable>();
  c.field("onClick", &Button::onClick);
});
}  // namespace

void Button::onPointerClick(PointerEventData& /*event*/) { press(); }

void Button::press() {
  if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

}  // namespace engine
