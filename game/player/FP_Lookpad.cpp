/*
 * Collects pointer positions from an event trigger on the same object and turns them into one look
 * delta per frame. awake() finds or adds the trigger and subscribes to it; presses and drags only
 * store positions, and update() takes the difference.
 */
#include "game/player/FP_Lookpad.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"

static const engine::ComponentClass<FP_Lookpad> registration("FP_Lookpad");

void FP_Lookpad::awake() {
  engine::EventTrigger* trigger = object().getComponent<engine::EventTrigger>();
  if (!trigger) trigger = &object().addComponent<engine::EventTrigger>();
  trigger_ = trigger;
  // The trigger may outlive this component: the listeners go quiet once it is gone.
  const engine::Ref<FP_Lookpad> self(this);
  trigger->addListener(engine::PointerEventKind::PointerDown, [self](engine::PointerEventData& e) {
    if (FP_Lookpad* p = self.get()) p->alPresionar(e);
  });
  trigger->addListener(engine::PointerEventKind::Drag, [self](engine::PointerEventData& e) {
    if (FP_Lookpad* p = self.get()) p->alArrastrar(e);
  });
  trigger->addListener(engine::PointerEventKind::EndDrag, [self](engine::PointerEventData& e) {
    if (FP_Lookpad* p = self.get()) p->alTerminarArrastre(e);
  });
  group_ = object().getComponent<engine::CanvasGroup>();
  if (engine::CanvasGroup* g = group_.get()) g->alpha = 0;
}

void FP_Lookpad::update() {
  // Several drag events in one frame add up: from x = 100, moves to 104 and then 109 give 9. A
  // frame without a drag event gives 0, because lastPosition has caught up.
  dragDelta = currentPosition - lastPosition;
  lastPosition = currentPosition;
}

void FP_Lookpad::onDisable() {
  // The pause hides the pad, often under a moving finger; its last movement must not go on turning
  // the view.
  dragDelta = engine::Vec2(0);
  // Without this, the first update() after the pad is shown again would deliver the leftover
  // movement.
  lastPosition = currentPosition;
  pressed = false;
}

void FP_Lookpad::onInitializePotentialDrag(engine::PointerEventData& eventData) { eventData.useDragThreshold = false; }

void FP_Lookpad::alPresionar(engine::PointerEventData& eventData) {
  eventData.use();
  pressed = true;
  // Both positions start at the touch point, so the distance from the previous finger's last
  // position is not read as movement.
  lastPosition = currentPosition = eventData.position;
}

void FP_Lookpad::alArrastrar(engine::PointerEventData& eventData) {
  eventData.use();
  currentPosition = eventData.position;
}

void FP_Lookpad::alTerminarArrastre(engine::PointerEventData&) {
  dragDelta = engine::Vec2(0);
  pressed = false;
}
