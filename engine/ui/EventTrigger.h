/*
 * Every handler override hands its kind, its scene event and the event data to fire, which does
 * all the delivering. Because the class implements the down, click and drag handlers at once, the
 * event system finds it as the nearest handler for its object: an enabled trigger takes presses
 * and drags that would otherwise go to a parent, even with no listener added.
 */
#pragma once
// EventTrigger: pointer events of its object as scene events (bound in the scene file) and as
// listeners added in code, for components that want the events without implementing the handlers.
#include <functional>
#include <vector>

#include "engine/scene/SceneEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class PointerEventKind {
  PointerDown,
  PointerUp,
  PointerClick,
  PointerEnter,
  PointerExit,
  BeginDrag,
  Drag,
  EndDrag
};

class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  // Registered for the scene file without the Event suffix, which sets them apart from the handler
  // methods here.
  SceneEvent onPointerDownEvent, onPointerUpEvent, onPointerClickEvent, onPointerEnterEvent, onPointerExitEvent,
      onBeginDragEvent, onDragEvent, onEndDragEvent;

  using Listener = std::function<void(PointerEventData&)>;
  // Listeners cannot be removed singly; removeAllListeners drops those of every kind.
  void addListener(PointerEventKind kind, Listener listener);
  void removeAllListeners();

  void onPointerDown(PointerEventData& e) override { fire(PointerEventKind::PointerDown, onPointerDownEvent, e); }
  void onPointerUp(PointerEventData& e) override { fire(PointerEventKind::PointerUp, onPointerUpEvent, e); }
  void onPointerClick(PointerEventData& e) override { fire(PointerEventKind::PointerClick, onPointerClickEvent, e); }
  void onPointerEnter(PointerEventData& e) override { fire(PointerEventKind::PointerEnter, onPointerEnterEvent, e); }
  void onPointerExit(PointerEventData& e) override { fire(PointerEventKind::PointerExit, onPointerExitEvent, e); }
  void onBeginDrag(PointerEventData& e) override { fire(PointerEventKind::BeginDrag, onBeginDragEvent, e); }
  void onDrag(PointerEventData& e) override { fire(PointerEventKind::Drag, onDragEvent, e); }
  void onEndDrag(PointerEventData& e) override { fire(PointerEventKind::EndDrag, onEndDragEvent, e); }

 private:
  // `bound` is invoked without arguments; only listeners receive `e`, and they may modify it.
  void fire(PointerEventKind kind, const SceneEvent& bound, PointerEventData& e);
  struct Entry {
    PointerEventKind kind;
    Listener listener;
  };
  // One list for all kinds; fire skips the entries of other kinds.
  std::vector<Entry> listeners_;
};

}  // namespace engine
