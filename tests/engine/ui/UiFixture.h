#pragma once
// Widgets built in code for the UI tests: a 1280 x 720 screen, canvases of one pixel per unit, and
// rectangles placed by their bottom-left corner in pixels.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

// Writes every pointer event it gets as "name:event:pointer".
class PointerRecorder : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerClickHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler {
 public:
  explicit PointerRecorder(std::vector<std::string>& log) : log_(log) {}
  void onPointerDown(engine::PointerEventData& e) override { note("down", e); }
  void onPointerUp(engine::PointerEventData& e) override { note("up", e); }
  void onPointerClick(engine::PointerEventData& e) override { note("click", e); }
  void onBeginDrag(engine::PointerEventData& e) override { note("begin", e); }
  void onDrag(engine::PointerEventData& e) override {
    note("drag", e);
    lastDrag = e.position;
  }
  void onEndDrag(engine::PointerEventData& e) override { note("end", e); }
  void onPointerEnter(engine::PointerEventData& e) override { note("enter", e); }
  void onPointerExit(engine::PointerEventData& e) override { note("exit", e); }
  void onTap() override { log_.push_back(name() + ":tap"); }
  engine::Vec2 lastDrag{0};

 private:
  void note(const char* what, const engine::PointerEventData& e) {
    log_.push_back(name() + ":" + what + ":" + std::to_string(e.pointerId));
  }
  std::vector<std::string>& log_;
};

class UiTest : public EngineTest {
 protected:
  UiTest() { engine::Screen::setSize(1280, 720); }
  ~UiTest() override {
    clearScene();
    engine::Screen::setSize(1280, 720);
  }
  // Destroys every object now, while the test's own members are still there for the handlers that
  // run on the way out (an input field ends its edit when disabled).
  void clearScene() {
    for (const auto& root : world().roots()) world().destroy(*root);
    step();
  }

  engine::SceneObject& canvas(int sortingOrder = 0) {
    engine::SceneObject& o = make("Canvas" + std::to_string(sortingOrder));
    o.addComponent<engine::RectTransform>();
    o.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return o;
  }
  // A rectangle from `corner` to `corner + size` in its parent's rectangle (pixels on a canvas).
  engine::SceneObject& rect(const std::string& name, engine::SceneObject& parent, engine::Vec2 corner,
                            engine::Vec2 size) {
    engine::SceneObject& o = make(name, &parent);
    auto& r = o.addComponent<engine::RectTransform>();
    r.setAnchorMin({0, 0});
    r.setAnchorMax({0, 0});
    r.setPivot({0, 0});
    r.setSizeDelta(size);
    r.setAnchoredPosition(corner);
    return o;
  }
  // A rectangle with an image that catches taps.
  engine::SceneObject& panel(const std::string& name, engine::SceneObject& parent, engine::Vec2 corner,
                             engine::Vec2 size) {
    engine::SceneObject& o = rect(name, parent, corner, size);
    o.addComponent<engine::Image>();
    return o;
  }
  PointerRecorder& record(engine::SceneObject& o) { return o.addComponent<PointerRecorder>(log); }

  void down(int finger, engine::Vec2 p) { engine::Input::pushEvent(engine::InputEvent::touchDown(finger, p)); }
  void move(int finger, engine::Vec2 p) { engine::Input::pushEvent(engine::InputEvent::touchMove(finger, p)); }
  void up(int finger) { engine::Input::pushEvent(engine::InputEvent::touchUp(finger)); }
  void tap(engine::Vec2 p) {
    down(0, p);
    step();
    up(0);
    step();
  }
  engine::SceneObject* hitAt(engine::Vec2 p) { return engine::EventSystem::current()->raycast(p); }

  std::vector<std::string> log;
};
