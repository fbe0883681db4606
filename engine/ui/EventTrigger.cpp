/*
 * Binds the scene events to the scene file under the handler names and delivers each event: the
 * scene event first, then the matching listeners in the order they were added.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {
namespace {
const ComponentClass<EventTrigger> registration("EventTrigger", [](auto& c) {
  c.field("onPointerDown", &EventTrigger::onPointerDownEvent);
  c.field("onPointerUp", &EventTrigger::onPointerUpEvent);
  c.field("onPointerClick", &EventTrigger::onPointerClickEvent);
  c.field("onPointerEnter", &EventTrigger::onPointerEnterEvent);
  c.field("onPointerExit", &EventTrigger::onPointerExitEvent);
  c.field("onBeginDrag", &EventTrigger::onBeginDragEvent);
  c.field("onDrag", &EventTrigger::onDragEvent);
  c.field("onEndDrag", &EventTrigger::onEndDragEvent);
});
}  // namespace

void EventTrigger::addListener(PointerEventKind kind, Listener listener) {
  listeners_.push_back({kind, std::move(listener)});
}

void EventTrigger::removeAllListeners() { listeners_.clear(); }

void EventTrigger::fire(PointerEventKind kind, const SceneEvent& bound, PointerEventData& e) {
  bound.invoke();
  // A listener may add others: those wait for the next event.
  const std::size_t count = listeners_.size();
  // The live size is tested too, as a listener may call removeAllListeners: if the first of three
  // does, the loop ends at i = 1.
  for (std::size_t i = 0; i < count && i < listeners_.size(); ++i)
    if (listeners_[i].kind == kind) {
      // Called through a copy, since adding or clearing listeners during the call can destroy the
      // stored function.
      Listener l = listeners_[i].listener;
      l(e);
    }
}

}  // namespace engine
