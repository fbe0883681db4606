/*
 * Turns mouse and touch state into calls on handler components, keeping one PointerEventData per
 * pointer in pointers_. Each frame begins with a canvas layout and a check for presses whose
 * holder is gone; then the mouse and every touch raycast for the widget under them and pass it to
 * press, release, enterExit and drag. Those climb from the hit widget to the nearest object with
 * an enabled handler and call it through executeOn. Handlers may change the scene in between, so
 * state is often read again after a call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const SubsystemClass<EventSystem> registration(20);

// The constructor saves the instance that was current before in previous_, and the destructor puts
// it back.
EventSystem* gCurrent = nullptr;

// One finder shared by all instances, built on first use, so it can be set before any EventSystem
// exists.
EventSystem::WorldTapFinder& worldTapFinder() {
  static EventSystem::WorldTapFinder finder;
  return finder;
}

template <class H>
bool hasHandler(const SceneObject& o) {
  if (!o.activeInHierarchy()) return false;
  for (const auto& c : o.components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// Calls `fn` on every enabled H of the object. Handlers may change the scene: the list is taken first
// and every entry is checked again before its call.
template <class H, class F>
bool executeOn(SceneObject* o, F&& fn) {
  if (!o || !o->activeInHierarchy()) return false;
  std::vector<Ref<Component>> targets;
  for (const auto& c : o->components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  bool any = false;
  for (const auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    fn(*dynamic_cast<H*>(c));
    any = true;
  }
  return any;
}

// Calls `fn` on every H of the object whether or not it is active and enabled: the last word to a
// widget that holds a pointer as it goes away.
template <class H, class F>
void executeOnEvenHidden(SceneObject* o, F&& fn) {
  if (!o) return;
  std::vector<Ref<Component>> targets;
  for (const auto& c : o->components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (const auto& ref : targets)
    if (Component* c = ref.get()) fn(*dynamic_cast<H*>(c));
}

// Whether an object that holds a press (or drag) with handler H can still hear its end normally.
template <class H>
bool stillHolds(const Ref<SceneObject>& held) {
  // An object waiting to be destroyed can still be reached through its Ref, so that state is asked
  // for separately.
  const SceneObject* o = held.get();
  return o && !o->destroyPending() && hasHandler<H>(*o);
}

// The nearest object from `o` upward with an active and enabled H, or null when there is none or
// `o` is null.
template <class H>
SceneObject* handlerObject(SceneObject* o) {
  for (; o; o = o->parent())
    if (hasHandler<H>(*o)) return o;
  return nullptr;
}

// Only the nearest object with an H hears the event; its parents do not. It is returned even if
// its handlers changed the scene, so that press can record who took the event.
template <class H, class F>
SceneObject* executeHierarchy(SceneObject* o, F&& fn) {
  SceneObject* target = handlerObject<H>(o);
  if (target) executeOn<H>(target, fn);
  return target;
}

bool catchesTap(const Graphic& g, const Vec2& p) {
  if (!g.raycastTarget || !g.isActiveAndEnabled()) return false;
  const RectTransform* r = g.rectTransform();
  if (!r || !RectTransformUtility::rectangleContainsScreenPoint(*r, p)) return false;
  // The walk starts at the graphic's own object, so a mask there clips its taps too. A mask
  // without a RectTransform clips nothing.
  for (const SceneObject* o = &g.object(); o; o = o->parent()) {
    const RectMask* mask = o->getComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    const RectTransform* m = o->getComponent<RectTransform>();
    if (m && !RectTransformUtility::rectangleContainsScreenPoint(*m, p)) return false;
  }
  return CanvasGroup::resolve(g.object()).blocksRaycasts;
}

// The deepest object that has both at or below it: `a` itself when `b` lies under it, null for
// separate trees or a null argument.
SceneObject* commonRoot(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = x->parent())
    for (SceneObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(World& /*world*/) : previous_(gCurrent) { gCurrent = this; }

EventSystem::~EventSystem() {
  if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::current() { return gCurrent; }

void EventSystem::setWorldTapFinder(WorldTapFinder finder) { worldTapFinder() = std::move(finder); }

SceneObject* EventSystem::raycast(const Vec2& screen) const {
  const std::vector<Canvas*> canvases = Canvas::rootCanvases();
  std::vector<Graphic*> graphics;
  // Canvases and graphics both come in drawing order and are walked backwards, so the first match
  // is the one drawn on top.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    graphics.clear();
    (*c)->collectGraphics(graphics);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if (catchesTap(**g, screen)) return &(*g)->object();
  }
  return nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

// Answers from the hit stored when the pointer was last processed, without a new raycast. It is
// false for an unknown pointer and for a captured mouse.
bool EventSystem::isPointerOverWidget(int pointerId) const {
  const PointerEventData* p = pointer(pointerId);
  return p && p->hit;
}

void EventSystem::setSelected(SceneObject* object) {
  if (selected_.get() == object) return;
  SceneObject* old = selected_.get();
  // Stored before either handler runs, so a handler that calls selected() sees the new object. If
  // onDeselect selects something else, the check below skips onSelect for the object that lost its
  // turn.
  selected_ = object;
  executeOn<DeselectHandler>(old, [](DeselectHandler& h) { h.onDeselect(); });
  if (selected_.get() == object) executeOn<SelectHandler>(object, [](SelectHandler& h) { h.onSelect(); });
}

// ---------------------------------------------------------------- per pointer

void EventSystem::enterExit(PointerEventData& data, SceneObject* newEnter) {
  SceneObject* oldEnter = data.pointerEnter.get();
  // With no widget on one side (leaving to nothing, a first enter, or an old widget that no longer
  // exists) there is no pair of parent chains to compare, so every object recorded in hovered gets
  // its exit.
  if (!newEnter || !oldEnter) {
    std::vector<Ref<SceneObject>> hovered;
    // Taken out of `data` first, so handlers cannot alter the list being walked.
    hovered.swap(data.hovered);
    // Innermost first, as when the pointer walks out of them one by one.
    for (auto h = hovered.rbegin(); h != hovered.rend(); ++h)
      executeOn<PointerExitHandler>(h->get(), [&](PointerExitHandler& x) { x.onPointerExit(data); });
    oldEnter = nullptr;
    data.pointerEnter = nullptr;
    if (!newEnter) return;
  }
  if (oldEnter == newEnter) return;
  // Both loops stop at the common parent: moving from button A to button B in one panel exits A
  // and enters B, while the panel and its parents hear nothing.
  SceneObject* root = commonRoot(oldEnter, newEnter);
  for (SceneObject* o = oldEnter; o && o != root; o = o->parent()) {
    executeOn<PointerExitHandler>(o, [&](PointerExitHandler& x) { x.onPointerExit(data); });
    // Also drops entries whose object no longer exists.
    std::erase_if(data.hovered, [o](const Ref<SceneObject>& h) { return h.get() == o || !h; });
  }
  data.pointerEnter = newEnter;
  for (SceneObject* o = newEnter; o && o != root; o = o->parent()) {
    executeOn<PointerEnterHandler>(o, [&](PointerEnterHandler& x) { x.onPointerEnter(data); });
    data.hovered.emplace_back(o);
  }
}

void EventSystem::press(PointerEventData& data, SceneObject* hit) {
  data.eligibleForClick = true;
  data.delta = Vec2(0);
  data.dragging = false;
  data.useDragThreshold = true;
  data.used = false;
  data.pressPosition = data.position;
  data.pressHit = hit;

  // Must come before the down handlers: a control that selects itself when pressed would otherwise
  // be deselected again here.
  if (handlerObject<SelectHandler>(hit) != selected_.get()) setSelected(nullptr);
  // A finger hovers over nothing before it lands, so its enter is sent here, ahead of the down.
  if (data.pointerEnter.get() != hit) enterExit(data, hit);

  SceneObject* pressed = executeHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.onPointerDown(data); });
  // Without a down handler the nearest click handler holds the press, so that release can still
  // click it.
  if (!pressed) pressed = handlerObject<PointerClickHandler>(hit);
  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  // Looked up apart from the press holder: on a button inside a draggable list, the button takes
  // the press and the list the drag.
  data.pointerDrag = handlerObject<DragHandler>(hit);
  executeOn<InitializePotentialDragHandler>(data.pointerDrag.get(),
                                            [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data); });
  tap(hit, data.position);
}

void EventSystem::tap(SceneObject* hit, const Vec2& screen) {
  if (!hit) {
    const WorldTapFinder& finder = worldTapFinder();
    hit = finder ? finder(screen) : findWorldTapTarget(screen);
  }
  // With Component itself as the handler type, every enabled component of the object gets onTap.
  executeOn<Component>(hit, [](Component& c) { c.onTap(); });
}

void EventSystem::drag(PointerEventData& data) {
  SceneObject* target = data.pointerDrag.get();
  if (!target || !data.isPointerMoving()) return;
  if (!data.dragging) {
    const Vec2 moved = data.position - data.pressPosition;
    // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100,
    // which reaches 100 and starts the drag.
    if (!data.useDragThreshold || glm::dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold) {
      executeOn<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.onBeginDrag(data); });
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  if (data.pointerPress.get() != target) {
    executeOn<PointerUpHandler>(data.pointerPress.get(), [&](PointerUpHandler& h) { h.onPointerUp(data); });
    data.eligibleForClick = false;
    // With the holder cleared, release has nobody to send a second up to.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Read from `data` again, since the begin-drag and up handlers above may have destroyed the drag
  // object.
  executeOn<DragHandler>(data.pointerDrag.get(), [&](DragHandler& h) { h.onDrag(data); });
}

void EventSystem::release(PointerEventData& data, SceneObject* hit) {
  SceneObject* pressed = data.pointerPress.get();
  executeOn<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(data); });
  // Searched from what lies under the pointer now. Pressing a button's icon and releasing over its
  // label still clicks, as both climb to the same button.
  SceneObject* clickHandler = handlerObject<PointerClickHandler>(hit);
  // data.pointerPress is tested once more because the up handler may have destroyed the object or
  // ended the press.
  if (pressed && pressed == clickHandler && data.eligibleForClick && data.pointerPress)
    executeOn<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(data); });
  if (data.pointerDrag && data.dragging)
    executeOn<EndDragHandler>(data.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(data); });
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pressHit = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  data.eligibleForClick = false;
}

// The pointer stays in pointers_ without a press or drag, so while still down it only hovers until
// a new press begins.
void EventSystem::cancel(PointerEventData& data) {
  data.eligibleForClick = false;
  executeOnEvenHidden<PointerUpHandler>(data.pointerPress.get(), [&](PointerUpHandler& h) { h.onPointerUp(data); });
  if (data.dragging)
    executeOnEvenHidden<EndDragHandler>(data.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(data); });
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pressHit = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
}

void EventSystem::cancelLostPresses() {
  for (auto& [id, data] : pointers_) {
    // The holder took the press through a down handler or, lacking one, a click handler, so the
    // press is lost only when neither is left.
    const bool pressLost = data.pointerPress && !stillHolds<PointerDownHandler>(data.pointerPress) &&
                           !stillHolds<PointerClickHandler>(data.pointerPress);
    const bool dragLost = data.pointerDrag && !stillHolds<DragHandler>(data.pointerDrag);
    if (pressLost || dragLost) cancel(data);
  }
}

void EventSystem::processMouse() {
  const Input* in = Input::instance();
  if (!in || !in->mouseDevice().present) return;
  const Input::MouseDevice& mouse = in->mouseDevice();
  auto [it, fresh] = pointers_.try_emplace(PointerEventData::kMouseId);
  PointerEventData& data = it->second;
  data.pointerId = PointerEventData::kMouseId;
  if (Input::mouseCaptured()) {
    // The pointer stands still and hidden: its clicks belong to the view, not to the widget last
    // under it. A press from before the capture still ends.
    data.delta = Vec2(0);
    data.hit = nullptr;
    if (mouse.up[0] && (data.pointerPress || data.pointerDrag)) cancel(data);
    enterExit(data, nullptr);
    return;
  }
  // A mouse seen for the first time has no earlier position, so it starts with no movement instead
  // of a jump.
  data.delta = fresh ? Vec2(0) : mouse.position - data.position;
  data.position = mouse.position;
  SceneObject* hit = raycast(data.position);
  data.hit = hit;
  // Press runs before release, so a button that goes down and up within one frame still clicks.
  if (mouse.down[0]) press(data, hit);
  if (mouse.up[0]) {
    release(data, hit);
    // Released over another widget than the one entered: everything hovered is exited and the new
    // chain entered in full, shared parents included, unlike the plain move below.
    if (hit != data.pointerEnter.get()) {
      enterExit(data, nullptr);
      enterExit(data, hit);
    }
  }
  enterExit(data, hit);
  if (mouse.held[0]) drag(data);
}

void EventSystem::processTouches() {
  std::vector<int> live;
  for (const Touch& t : Input::touches()) {
    live.push_back(t.fingerId);
    const bool began = t.phase == TouchPhase::Began;
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // Finger ids are reused, so a new touch must not inherit the state of an earlier one.
    if (began) pointers_.erase(t.fingerId);
    PointerEventData& data = pointers_[t.fingerId];
    data.pointerId = t.fingerId;
    data.position = t.position;
    data.delta = began ? Vec2(0) : t.deltaPosition;
    SceneObject* hit = raycast(t.position);
    data.hit = hit;
    if (began) press(data, hit);
    if (ended) {
      // A cancelled touch still goes through release, so its holders get their up and end-drag,
      // but no click.
      if (t.phase == TouchPhase::Canceled) data.eligibleForClick = false;
      release(data, hit);
      enterExit(data, nullptr);
      pointers_.erase(t.fingerId);
    } else {
      enterExit(data, hit);
      drag(data);
    }
  }
  // Fingers the input no longer lists (a new World's input, say) leave no pointer behind.
  std::erase_if(pointers_, [&](const auto& p) {
    return p.first != PointerEventData::kMouseId && std::find(live.begin(), live.end(), p.first) == live.end();
  });
}

// Layout comes first because the raycasts test rectangles. Lost presses are cancelled before new
// input, so a release in this frame cannot click a widget that has since been hidden.
void EventSystem::beginFrame() {
  Canvas::layoutAll();
  cancelLostPresses();
  processMouse();
  processTouches();
}

void EventSystem::afterLateUpdate() { Canvas::layoutAll(); }

void EventSystem::endFrame() { cancelLostPresses(); }

}  // namespace engine
