/*
 * Drives the UI event system with scripted fingers and mouse input and checks which widgets hear
 * what, and in which order. Input is queued first and takes effect in the next step(), so each
 * step() stands for one frame. Recorders attached to objects write "name:event:pointer" entries
 * into a shared log, and many tests compare that whole log, which pins the order as well as the
 * set of events. Other tests ask hitAt() directly which object would catch a point, without
 * sending any events.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

using EventSystemTest = UiTest;
using Log = std::vector<std::string>;

TEST_F(EventSystemTest, TwoFingersWorkTwoWidgetsAtOnce) {
  SceneObject& c = canvas();
  SceneObject& stick = panel("stick", c, {0, 0}, {300, 300});
  SceneObject& button = panel("button", c, {1000, 0}, {200, 200});
  PointerRecorder& stickRecorder = record(stick);
  record(button);
  int clicks = 0;
  button.addComponent<Button>().onClick.addListener([&] { ++clicks; });

  down(1, {150, 150});
  step();
  down(2, {1100, 100});
  // A move of 50 pixels passes the drag threshold, so begin and the first drag arrive in the same
  // frame.
  move(1, {200, 150});
  step();
  move(1, {230, 160});
  up(2);
  step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stickRecorder.lastDrag, Vec2(230, 160));
  up(1);
  step();

  // The stick still gets a click after being dragged, because it is both the pressed and the
  // dragged widget and the finger lifts over it. A lifted finger hovers over nothing, so exit
  // closes each sequence.
  EXPECT_EQ(log, (Log{"stick:enter:1", "stick:down:1", "stick:tap",                                  // frame 1
                      "stick:begin:1", "stick:drag:1", "button:enter:2", "button:down:2", "button:tap",  // 2
                      "stick:drag:1", "button:up:2", "button:click:2", "button:exit:2",                 // 3
                      "stick:up:1", "stick:click:1", "stick:end:1", "stick:exit:1"}));                  // 4
}

TEST_F(EventSystemTest, FingerSlidingOffAButtonSendsItsUpButNoClick) {
  SceneObject& c = canvas();
  SceneObject& button = panel("button", c, {100, 100}, {100, 100});
  record(button);
  int clicks = 0;
  button.addComponent<Button>().onClick.addListener([&] { ++clicks; });

  down(3, {150, 150});
  step();
  move(3, {400, 150});
  step();
  up(3);
  step();
  EXPECT_EQ(clicks, 0);
  // Leaving the button sends exit before the drag begins, both in one frame. The drag then belongs
  // to the button although the finger is outside it, so up and end still arrive there.
  EXPECT_EQ(log, (Log{"button:enter:3", "button:down:3", "button:tap", "button:exit:3", "button:begin:3",
                      "button:drag:3", "button:up:3", "button:end:3"}));

  log.clear();
  down(3, {150, 150});
  step();
  move(3, {400, 150});
  step();
  // What counts for a click is where the finger lifts, not the path it took: 160 is inside the
  // button's 100 to 200.
  move(3, {160, 150});  // back over it before lifting: a click after all
  step();
  up(3);
  step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TopmostWidgetCatchesTheTap) {
  SceneObject& low = canvas(0);
  SceneObject& high = canvas(5);
  SceneObject& back = panel("back", low, {0, 0}, {400, 400});
  SceneObject& front = panel("front", low, {0, 0}, {200, 200});
  SceneObject& child = panel("child", back, {50, 250}, {50, 50});  // over its parent, under `front`'s area
  SceneObject& overlay = panel("overlay", high, {300, 300}, {100, 100});
  SceneObject& hidden = panel("hidden", high, {0, 0}, {100, 100});
  hidden.setActive(false);
  SceneObject& deaf = panel("deaf", high, {100, 0}, {100, 100});
  // With raycastTarget off, the image lets the point through to whatever lies below, here `front`
  // on the lower canvas.
  deaf.getComponent<Image>()->raycastTarget = false;
  SceneObject& invisible = panel("invisible", high, {0, 300}, {50, 50});
  invisible.getComponent<Image>()->color.w = 0;  // transparent images still catch taps
  step();

  struct Case {
    Vec2 point;
    SceneObject* expected;
  };
  // The points at (50, 50) and (150, 50) pass through the hidden and the deaf panel of the higher
  // canvas and reach `front`. At (60, 260) `front` has ended at y = 200, so the child wins over
  // its parent. The pair at x = 399.5 and x = 400 shows that a rectangle excludes its right edge,
  // so panels set side by side do not both claim a point.
  const Case cases[] = {
      {{50, 50}, &front},     {{150, 50}, &front},  {{300, 50}, &back},       {{60, 260}, &child},
      {{350, 350}, &overlay}, {{25, 325}, &invisible}, {{399.5f, 10}, &back}, {{400, 10}, nullptr},
      {{700, 700}, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hitAt(c.point), c.expected) << c.point.x << ", " << c.point.y;

  // Without its canvas the overlay no longer catches anything, and the point falls to the panel on
  // the lower canvas.
  high.getComponent<Canvas>()->setEnabled(false);
  EXPECT_EQ(hitAt({350, 350}), &back);
}

TEST_F(EventSystemTest, RectMaskClipsTapsToItsRectangle) {
  SceneObject& c = canvas();
  SceneObject& viewport = rect("viewport", c, {0, 0}, {100, 100});
  viewport.addComponent<RectMask>();
  SceneObject& item = panel("item", viewport, {50, 0}, {200, 50});
  step();
  EXPECT_EQ(hitAt({75, 25}), &item);
  // The item reaches from x = 50 to 250, so it does cover 150, but the viewport ends at 100. The
  // viewport has no image of its own, so nothing catches the point.
  EXPECT_EQ(hitAt({150, 25}), nullptr);
  viewport.getComponent<RectMask>()->setEnabled(false);
  EXPECT_EQ(hitAt({150, 25}), &item);
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhetherTapsAreBlocked) {
  struct Case {
    const char* name;
    bool outerBlocks, innerBlocks, innerIgnoresParents, innerEnabled;
    bool frontCatches;
  };
  // A widget catches taps if every enabled group from itself upward blocks them, and the walk
  // stops at a group that ignores its parents. In the fourth row the inner group blocks and ends
  // the walk, so the outer group's false is not read. In the last row the inner group's false is
  // skipped because it is disabled, and the outer group's true decides.
  const Case cases[] = {
      {"both block", true, true, false, true, true},
      {"inner lets through", true, false, false, true, false},
      {"outer lets through", false, true, false, true, false},
      {"inner ignores its parent", false, true, true, true, true},
      {"disabled inner group counts for nothing", true, false, false, false, true},
  };
  for (const Case& k : cases) {
    SceneObject& c = canvas();
    SceneObject& back = panel("back", c, {0, 0}, {200, 200});
    SceneObject& outer = rect("outer", c, {0, 0}, {200, 200});
    SceneObject& front = panel("front", outer, {0, 0}, {200, 200});
    outer.addComponent<CanvasGroup>().blocksRaycasts = k.outerBlocks;
    auto& inner = front.addComponent<CanvasGroup>();
    inner.blocksRaycasts = k.innerBlocks;
    inner.ignoreParentGroups = k.innerIgnoresParents;
    inner.setEnabled(k.innerEnabled);
    EXPECT_EQ(hitAt({100, 100}), k.frontCatches ? &front : &back) << k.name;
    // The next round puts its panels in the same place, so this canvas has to be gone before then
    // or it could catch the point.
    world().destroy(c);
    step();
  }
}

TEST_F(EventSystemTest, GroupAlphaMultipliesAndInteractableCombines) {
  SceneObject& c = canvas();
  SceneObject& outer = rect("outer", c, {0, 0}, {200, 200});
  SceneObject& button = panel("button", outer, {0, 0}, {200, 200});
  auto& outerGroup = outer.addComponent<CanvasGroup>();
  outerGroup.alpha = 0.5f;
  button.addComponent<CanvasGroup>().alpha = 0.5f;
  button.getComponent<Image>()->color = Color(1, 0, 0, 0.8f);
  // The image's own alpha times that of both groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(button.getComponent<Image>()->drawnColor().w, 0.2f);

  auto& b = button.addComponent<Button>();
  int clicks = 0;
  b.onClick.addListener([&] { ++clicks; });
  // Either switch alone is enough to disable the button: first the group above it, then its own
  // flag. It takes the tap again once both are true.
  outerGroup.interactable = false;
  tap({100, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b.currentState(), Selectable::State::Disabled);
  outerGroup.interactable = true;
  b.interactable = false;
  tap({100, 100});
  EXPECT_EQ(clicks, 0);
  b.interactable = true;
  tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentWithAHandler) {
  SceneObject& c = canvas();
  SceneObject& parent = panel("parent", c, {0, 0}, {200, 200});
  SceneObject& label = panel("label", parent, {0, 0}, {100, 100});  // on top, no handlers of its own
  (void)label;
  record(parent);
  tap({50, 50});
  // The label catches the point and the parent receives the events. There is no "parent:tap"
  // entry, because tap goes to the object that was hit and is not passed up like the others.
  EXPECT_EQ(log, (Log{"parent:enter:0", "parent:down:0", "parent:up:0", "parent:click:0", "parent:exit:0"}));
}

TEST_F(EventSystemTest, MouseIsPointerMinusOneAndHovers) {
  SceneObject& c = canvas();
  SceneObject& a = panel("a", c, {0, 0}, {100, 100});
  SceneObject& inner = panel("inner", a, {10, 10}, {20, 20});
  record(a);
  record(inner);
  Input::pushEvent(InputEvent::mouseMove({50, 50}));
  step();
  // Moving onto the inner panel does not leave the outer one: the pointer counts as over an object
  // while it is over any of its children. That is why no "a:exit" appears until the mouse leaves
  // both, and then the inner panel hears it first.
  Input::pushEvent(InputEvent::mouseMove({15, 15}));
  step();
  Input::pushEvent(InputEvent::mouseButton(0, true));
  step();
  Input::pushEvent(InputEvent::mouseButton(0, false));
  step();
  Input::pushEvent(InputEvent::mouseMove({500, 500}));
  step();
  EXPECT_EQ(log, (Log{"a:enter:-1", "inner:enter:-1", "inner:down:-1", "inner:tap", "inner:up:-1",
                      "inner:click:-1", "inner:exit:-1", "a:exit:-1"}));
  // The position keeps following the mouse even where no widget lies under it.
  EXPECT_EQ(EventSystem::current()->pointer(PointerEventData::kMouseId)->position, Vec2(500, 500));
}

TEST_F(EventSystemTest, DragFromAButtonInsideAListEndsThePressWithoutAClick) {
  SceneObject& c = canvas();
  SceneObject& list = panel("list", c, {0, 0}, {400, 400});
  SceneObject& item = panel("item", list, {0, 0}, {100, 100});
  record(list);  // has the drag handlers
  int clicks = 0;
  item.addComponent<Button>().onClick.addListener([&] { ++clicks; });
  log.clear();
  down(0, {50, 50});
  step();
  move(0, {55, 50});  // under the drag threshold: still a press
  step();
  EXPECT_TRUE(item.getComponent<Button>()->isPressed());
  // Now 30 pixels from the press, the drag starts. The button has no drag handler, so the list
  // takes the drag and the button's press is cancelled. The finger lifts at (80, 50), still inside
  // the button, so it is the drag that prevents the click.
  move(0, {80, 50});
  step();
  EXPECT_FALSE(item.getComponent<Button>()->isPressed());
  up(0);
  step();
  EXPECT_EQ(clicks, 0);
  // The list hears enter and exit because it contains the item, but no down, up or click, as the
  // button nearer to the finger takes those.
  EXPECT_EQ(log, (Log{"list:enter:0", "list:begin:0", "list:drag:0", "list:end:0", "list:exit:0"}));
}

TEST_F(EventSystemTest, PressOutsideWidgetsTapsTheWorld) {
  SceneObject& c = canvas();
  panel("button", c, {0, 0}, {100, 100});
  SceneObject& thing = make("thing");
  record(thing);
  std::vector<Vec2> asked;
  EventSystem::setWorldTapFinder([&](const Vec2& p) -> SceneObject* {
    asked.push_back(p);
    return &thing;
  });
  tap({50, 50});
  tap({600, 300});
  // The finder is shared by all tests and holds references to local variables of this one, so it
  // must be cleared before they go out of scope.
  EventSystem::setWorldTapFinder({});
  // The first tap landed on the panel, so the finder was asked about the second point only. The
  // object it returns hears a tap and none of the other pointer events.
  EXPECT_EQ(asked, (std::vector<Vec2>{{600, 300}}));
  EXPECT_EQ(log, (Log{"thing:tap"}));
}

TEST_F(EventSystemTest, PressOutsideWidgetsTapsTheColliderUnderThePointer) {
  SceneObject& eye = make("eye");
  eye.setTag("MainCamera");
  // No finder is set here, so the point is looked up through the main camera, which stands at the
  // origin and looks along +Z toward the crate.
  eye.addComponent<Camera>();
  SceneObject& crate = make("crate");
  crate.transform().setPosition({0, 0, 5});
  crate.addComponent<BoxCollider>();
  record(crate);
  SceneObject& c = canvas();
  panel("cover", c, {0, 0}, {100, 100});
  step();
  tap({640, 360});  // the middle of the screen looks straight at the crate
  tap({50, 50});    // the widget covers the world there
  tap({1200, 700});  // nothing there
  EXPECT_EQ(log, (Log{"crate:tap"}));
}

TEST_F(EventSystemTest, ButtonTintsItsGraphicWithoutTouchingItsColour) {
  SceneObject& c = canvas();
  SceneObject& button = panel("button", c, {0, 0}, {100, 100});
  Image& image = *button.getComponent<Image>();
  image.color = Color(1, 0, 0, 1);
  auto& b = button.addComponent<Button>();
  step();
  EXPECT_EQ(image.tint(), b.colors.normalColor);
  down(0, {50, 50});
  step(10);  // longer than the 0.1 s fade
  EXPECT_EQ(b.currentState(), Selectable::State::Pressed);
  EXPECT_EQ(image.tint(), b.colors.pressedColor);
  EXPECT_EQ(image.color, Color(1, 0, 0, 1));
  // The drawn colour is the image's colour times the tint. Red is 1 here, so the product equals
  // the tint's red.
  EXPECT_FLOAT_EQ(image.drawnColor().x, b.colors.pressedColor.x);
  up(0);
  step(10);
  EXPECT_EQ(image.tint(), b.colors.normalColor);
}

TEST_F(EventSystemTest, WidgetsDestroyedByAHandlerGetNoMoreEvents) {
  SceneObject& c = canvas();
  SceneObject& button = panel("button", c, {0, 0}, {100, 100});
  record(button);
  auto& b = button.addComponent<Button>();
  // This destroys the button in the middle of its own click, while the event system is still
  // handling the lift.
  b.onClick.addListener([&] { world().destroy(button); });
  tap({50, 50});
  down(0, {50, 50});
  step();
  up(0);
  step();
  EXPECT_EQ(log.back(), "button:exit:0");
  EXPECT_EQ(hitAt({50, 50}), nullptr);
}

// Destroys its object from inside a frame once armed, as a handler or a game rule would.
class Doomer : public Component {
 public:
  bool armed = false;
  void update() override {
    if (armed) world().destroy(object());
  }
};

// These are plain function pointers, so the lambdas below cannot capture anything and must reach
// what they change through the two arguments.
struct GoneCase {
  const char* name;
  void (*away)(SceneObject& widget, SceneObject& parent);
  void (*back)(SceneObject& widget, SceneObject& parent);  // null: it does not come back
};

class HeldWidgetGoneTest : public UiTest, public ::testing::WithParamInterface<GoneCase> {};

// Takes a widget away while a finger holds and drags it. The lift and the end of the drag must be
// sent in that same frame, and the rest of the press must stay silent even if the widget returns
// under the finger.
TEST_P(HeldWidgetGoneTest, HearsTheLiftAtOnceAndNothingMoreOfThatPress) {
  const GoneCase& c = GetParam();
  SceneObject& root = canvas();
  SceneObject& parent = rect("parent", root, {0, 0}, {400, 400});
  SceneObject& w = panel("w", parent, {0, 0}, {200, 200});
  record(w);
  int clicks = 0;
  w.addComponent<Button>().onClick.addListener([&] { ++clicks; });
  w.addComponent<Doomer>();
  down(1, {50, 50});
  step();
  // Moves 30 pixels so that a drag is running; without one there would be no "w:end:1" to expect.
  move(1, {80, 50});
  step();
  log.clear();
  c.away(w, parent);
  step();
  // A copy of what was heard in the frame of the disappearance, before later frames add to the
  // log.
  const Log heard(log.begin(), log.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "w:up:1"), heard.end()) << c.name;
  EXPECT_NE(std::find(heard.begin(), heard.end(), "w:end:1"), heard.end()) << c.name;
  if (c.back) {
    c.back(w, parent);
    step();
    // Both moves stay over the returned widget and are long enough to start a drag, which must not
    // happen for a press that has already ended.
    move(1, {120, 60});
    step();
    move(1, {60, 60});
    step();
  }
  up(1);
  step();
  step();
  for (const char* never : {"w:drag:1", "w:click:1", "w:down:1"})
    EXPECT_EQ(std::find(log.begin(), log.end(), never), log.end()) << c.name << ": " << never;
  // The log has not been cleared since before the widget went away, so a count of one proves that
  // the real lift did not send a second up.
  EXPECT_EQ(std::count(log.begin(), log.end(), "w:up:1"), 1) << c.name;
  EXPECT_EQ(std::count(log.begin(), log.end(), "w:end:1"), 1) << c.name;
  EXPECT_EQ(clicks, 0) << c.name;
  if (c.back) {
    log.clear();
    tap({50, 50});
    EXPECT_EQ(clicks, 1) << c.name << ": shown again, it takes a new press";
  }
}

// The five ways differ in who disappears and when: the widget or its parent is hidden, its
// handlers are switched off, or it is destroyed between frames or from an update within one. The
// last argument turns the case name into part of the test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, HeldWidgetGoneTest,
    ::testing::Values(
        GoneCase{"Hidden", [](SceneObject& w, SceneObject&) { w.setActive(false); },
                 [](SceneObject& w, SceneObject&) { w.setActive(true); }},
        GoneCase{"ParentHidden", [](SceneObject&, SceneObject& p) { p.setActive(false); },
                 [](SceneObject&, SceneObject& p) { p.setActive(true); }},
        GoneCase{"HandlersDisabled",
                 [](SceneObject& w, SceneObject&) {
                   // Both components handle pointer events, so both are switched off. The recorder
                   // must still hear the lift although it is already disabled.
                   w.getComponent<PointerRecorder>()->setEnabled(false);
                   w.getComponent<Button>()->setEnabled(false);
                 },
                 [](SceneObject& w, SceneObject&) {
                   w.getComponent<PointerRecorder>()->setEnabled(true);
                   w.getComponent<Button>()->setEnabled(true);
                 }},
        GoneCase{"Destroyed", [](SceneObject& w, SceneObject&) { w.world().destroy(w); }, nullptr},
        GoneCase{"DestroyedDuringAFrame", [](SceneObject& w, SceneObject&) { w.getComponent<Doomer>()->armed = true; },
                 nullptr}),
    [](const ::testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, TheCapturedMouseIsNoPointer) {
  SceneObject& c = canvas();
  SceneObject& b = panel("b", c, {0, 0}, {100, 100});
  record(b);
  int clicks = 0;
  b.addComponent<Button>().onClick.addListener([&] { ++clicks; });
  auto click = [&] {
    Input::pushEvent(InputEvent::mouseButton(0, true));
    step();
    Input::pushEvent(InputEvent::mouseButton(0, false));
    step();
  };
  Input::pushEvent(InputEvent::mouseMove({50, 50}));
  step();
  Input::setMouseCaptured(true);
  step();
  EXPECT_FALSE(EventSystem::current()->isPointerOverWidget()) << "a captured pointer is over nothing";
  // The mouse still rests at (50, 50) over the button, so these presses would click if capture did
  // not take the pointer away.
  for (int i = 0; i < 3; ++i) click();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log, (Log{"b:enter:-1", "b:exit:-1"}));

  // A press from before the capture still ends, without a click.
  Input::setMouseCaptured(false);
  log.clear();
  // The pointer is over the button again without a mouse move, so enter, down and tap all come in
  // this one frame.
  Input::pushEvent(InputEvent::mouseButton(0, true));
  step();
  // Capture and release fall into the same frame. The button gets its up, so it does not stay
  // pressed, then the exit, but no click.
  Input::setMouseCaptured(true);
  Input::pushEvent(InputEvent::mouseButton(0, false));
  step();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log, (Log{"b:enter:-1", "b:down:-1", "b:tap", "b:up:-1", "b:exit:-1"}));

  Input::setMouseCaptured(false);
  click();
  EXPECT_EQ(clicks, 1) << "free again, the pointer works the widgets";
}

}  // namespace
