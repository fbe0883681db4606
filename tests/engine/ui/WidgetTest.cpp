/*
 * Drives sliders, input fields, scroll views and a scrollbar with simulated touches and keys, and
 * checks their values, layout and notifications. The fixtures build each widget in code and attach
 * listeners that append to vectors, so a test can compare the exact sequence of events. Input is
 * only queued when pushed; a step has to run before its effect can be checked. The scroll tests
 * reuse the widget fixture and add a drag helper, and the last one replays a script twice to
 * compare the world's state hash.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Builds sliders and input fields whose listeners write to this object's vectors, so the widgets
// must be gone before those members are.
class WidgetTest : public UiTest {
 protected:
  // Clears the scene while changes, texts and ended still exist: a focused field ends its edit on
  // the way out and its listener writes to ended. The base destructor runs after these members are
  // destroyed, too late for that.
  ~WidgetTest() override { clearScene(); }

  // A horizontal slider over (100, 100) - (300, 120) with a fill and a 20 x 20 handle.
  Slider& makeSlider(float minValue, float maxValue) {
    SceneObject& c = canvas();
    SceneObject& body = panel("slider", c, {100, 100}, {200, 20});
    SceneObject& fillArea = stretched("fill area", body);
    fill = stretched("fill", fillArea).getComponent<RectTransform>();
    SceneObject& handleArea = stretched("handle area", body);
    SceneObject& handleObject = panel("handle", handleArea, {0, 0}, {20, 0});
    handle = handleObject.getComponent<RectTransform>();
    // With the pivot in the middle and no offset, the handle is centred on its anchor, so value 5
    // of 0 to 10 puts it at x = 100 + 0.5 * 200 = 200.
    handle->setPivot({0.5f, 0.5f});
    handle->setAnchoredPosition({0, 0});
    auto& s = body.addComponent<Slider>();
    s.fillRect = fill;
    s.handleRect = handle;
    s.minValue = minValue;
    s.maxValue = maxValue;
    // Set before the listener is added and without notifying, so changes starts out empty.
    s.setValueWithoutNotify(minValue);
    s.onValueChanged.addListener([this](const float& v) { changes.push_back(v); });
    return s;
  }
  // Anchors at opposite corners with a zero size delta make the rectangle fill its parent. The
  // slider and scrollbar then show their state by moving these anchors.
  SceneObject& stretched(const std::string& name, SceneObject& parent) {
    SceneObject& o = make(name, &parent);
    auto& r = o.addComponent<RectTransform>();
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    r.setSizeDelta({0, 0});
    return o;
  }
  InputField& makeField() {
    SceneObject& c = canvas();
    SceneObject& box = panel("field", c, {500, 500}, {200, 40});
    SceneObject& label = rect("label", box, {0, 0}, {200, 40});
    Text& shown = label.addComponent<Text>();
    // Lets presses over the label land on the box, which holds the InputField.
    shown.raycastTarget = false;
    auto& f = box.addComponent<InputField>();
    f.textComponent = &shown;
    f.onValueChanged.addListener([this](const std::string& t) { texts.push_back(t); });
    f.onEndEdit.addListener([this](const std::string& t) { ended.push_back(t); });
    return f;
  }
  // Sends the whole string as one event in one step, which is why typing "abC" adds a single entry
  // to texts.
  void type(const std::string& text) {
    Input::pushEvent(InputEvent::typed(text));
    step();
  }
  // Press and release go in separate steps, so each is handled in a frame of its own.
  void press(Key k) {
    Input::pushEvent(InputEvent::keyEvent(k, true));
    step();
    Input::pushEvent(InputEvent::keyEvent(k, false));
    step();
  }

  Ref<RectTransform> fill, handle;
  std::vector<float> changes;
  std::vector<std::string> texts, ended;
};

// Local (0, 0) is the pivot, which makeSlider puts at the handle's centre.
float handleCentreX(const Ref<RectTransform>& h) { return h->localToScreen({0, 0}).x; }

TEST_F(WidgetTest, SliderFollowsAPressAndADrag) {
  Slider& s = makeSlider(0, 10);
  step();
  // 50 pixels along a 200 pixel slider is a quarter of the range 0 to 10, so 2.5. The handle is
  // still around x = 100, so this press misses it and the value jumps.
  down(0, {150, 110});
  step();
  EXPECT_FLOAT_EQ(s.value(), 2.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  EXPECT_NEAR(handleCentreX(handle), 150, 1e-3f);
  move(0, {250, 200});  // off the slider: the drag still follows along the slider
  step();
  EXPECT_FLOAT_EQ(s.value(), 7.5f);
  // Far past the right end, so the value stops at the maximum.
  move(0, {900, 110});
  step();
  EXPECT_FLOAT_EQ(s.value(), 10);
  move(0, {900, 130});  // no change, no event
  step();
  up(0);
  step();
  EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10}));
}

TEST_F(WidgetTest, SliderGripsItsHandleWhereItWasPressed) {
  Slider& s = makeSlider(0, 10);
  s.setValue(5);  // handle centred at x = 200
  step();
  // Drops the notification from setValue(5), leaving only what the drag causes.
  changes.clear();
  down(0, {205, 110});  // 5 pixels right of the handle's centre: no jump
  step();
  EXPECT_FLOAT_EQ(s.value(), 5);
  // The grip offset of 5 is kept: the centre goes to 220, and 120 / 200 of the range is 6.
  move(0, {225, 110});
  step();
  EXPECT_FLOAT_EQ(s.value(), 6);
  EXPECT_EQ(changes, (std::vector<float>{6}));
}

TEST_F(WidgetTest, SliderClampsAndRoundsValuesSetFromCode) {
  Slider& s = makeSlider(1, 5);
  s.wholeNumbers = true;
  s.setValue(2.6f);
  EXPECT_EQ(s.value(), 3);
  s.setValue(40);
  EXPECT_EQ(s.value(), 5);
  EXPECT_FLOAT_EQ(s.normalizedValue(), 1);
  // Leaves no entry in changes, which therefore holds only 3 (2.6 rounded) and 5 (40 clamped).
  s.setValueWithoutNotify(1);
  EXPECT_EQ(changes, (std::vector<float>{3, 5}));
  s.direction = SliderDirection::RightToLeft;
  // 2 lies a quarter of the way from 1 to 5; filled from the right, that covers 0.75 to 1.
  s.setValue(2);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
}

TEST_F(WidgetTest, InputFieldHookUpperCasesTypedCharacters) {
  InputField& f = makeField();
  f.onValidateInput = [](const std::string&, int, char c) { return static_cast<char>(std::toupper(c)); };
  type("ignored: not focused");
  EXPECT_EQ(f.text(), "");
  tap({600, 520});
  EXPECT_TRUE(f.isFocused());
  type("abC");
  type("1z");
  EXPECT_EQ(f.text(), "ABC1Z");
  EXPECT_EQ(f.textComponent->text, "ABC1Z");
  EXPECT_EQ(texts, (std::vector<std::string>{"ABC", "ABC1Z"}));
  press(Key::Backspace);
  EXPECT_EQ(f.text(), "ABC1");
  press(Key::Return);
  EXPECT_FALSE(f.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"ABC1"}));
  type("more");
  EXPECT_EQ(f.text(), "ABC1");
}

TEST_F(WidgetTest, InputFieldHookSeesTheTextAndCanReject) {
  InputField& f = makeField();
  std::vector<std::pair<std::string, int>> seen;
  // Called once per typed character with the text accepted so far; returning 0 rejects the
  // character. The rejected x leaves the text at "a", so b is offered at position 1 too.
  f.onValidateInput = [&](const std::string& text, int position, char c) -> char {
    seen.emplace_back(text, position);
    return c == 'x' ? 0 : c;
  };
  f.activate();
  type("axb");
  EXPECT_EQ(f.text(), "ab");
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"", 0}, {"a", 1}, {"a", 1}}));
}

TEST_F(WidgetTest, InputFieldContentTypesAndLimit) {
  struct Case {
    InputContentType type;
    int limit;
    const char* typed;
    const char* kept;
  };
  // A limit of 0 means no limit. Numbers keep a minus only at the start, decimals one point, and
  // Pin no minus at all. The non-ASCII literal is split because the hex escape would otherwise
  // take in the following b as another digit.
  const Case cases[] = {
      {InputContentType::Standard, 0, "a-1.b \t", "a-1.b "},
      {InputContentType::Standard, 0,
       "a\xc3\xb1"
       "b",
       "ab"},  // outside ASCII: not taken
      {InputContentType::IntegerNumber, 0, "-12-3a.", "-123"},
      {InputContentType::IntegerNumber, 0, "1-2", "12"},
      {InputContentType::DecimalNumber, 0, "-1.2.3", "-1.23"},
      {InputContentType::Alphanumeric, 0, "a b_9Z", "ab9Z"},
      {InputContentType::Pin, 0, "-0012", "0012"},
      {InputContentType::Standard, 3, "12345", "123"},
  };
  for (const Case& k : cases) {
    InputField& f = makeField();
    f.contentType = k.type;
    f.characterLimit = k.limit;
    f.activate();
    type(k.typed);
    EXPECT_EQ(f.text(), k.kept) << k.typed;
    f.setText(k.typed);  // text from code follows the same rules
    EXPECT_EQ(f.text(), k.kept) << k.typed;
    // Destroys the canvas along with the field, so that the next case starts without the old one.
    world().destroy(f.object().parent() ? *f.object().parent() : f.object());
    step();
  }
}

TEST_F(WidgetTest, PressElsewhereEndsTheEdit) {
  InputField& f = makeField();
  SceneObject& other = panel("other", *f.object().parent(), {0, 0}, {100, 100});
  (void)other;
  tap({600, 520});
  type("12");
  // Lands on the other panel, which has no input handler of its own; the press alone must end the
  // edit and clear the selection.
  tap({50, 50});
  EXPECT_FALSE(f.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
  EXPECT_EQ(EventSystem::current()->selected(), nullptr);
}

// A field hidden while it has the focus gives the selection up with it, so that once shown again a
// press focuses it as before.
TEST_F(WidgetTest, FieldHiddenWhileFocusedTakesTheFocusAgainWhenShown) {
  InputField& f = makeField();
  tap({600, 520});
  ASSERT_TRUE(f.isFocused());
  f.object().setActive(false);
  step();
  EXPECT_FALSE(f.isFocused());
  EXPECT_EQ(EventSystem::current()->selected(), nullptr);
  f.object().setActive(true);
  step();
  tap({600, 520});
  EXPECT_TRUE(f.isFocused());
  type("7");
  EXPECT_EQ(f.text(), "7");
}

// The content is 400 pixels wider than the viewport, so its x runs from 0 at position 0 to -400 at
// position 1.
class ScrollTest : public WidgetTest {
 protected:
  // A 200 x 200 viewport at the origin showing a 600 x 200 content, scrolled horizontally.
  ScrollRect& makeScroll(ScrollMovement movement) {
    SceneObject& c = canvas();
    SceneObject& view = panel("view", c, {0, 0}, {200, 200});
    SceneObject& strip = rect("content", view, {0, 0}, {600, 200});
    content = strip.getComponent<RectTransform>();
    auto& s = view.addComponent<ScrollRect>();
    s.content = content;
    s.vertical = false;
    s.movementType = movement;
    return s;
  }
  // Runs a step after each point, so every move is handled separately. The first point of the path
  // should only pass the drag threshold, since the content moves relative to where the drag
  // begins.
  void dragFrom(Vec2 from, std::initializer_list<Vec2> path) {
    down(0, from);
    step();
    for (Vec2 p : path) {
      move(0, p);
      step();
    }
    up(0);
    step();
  }
  Ref<RectTransform> content;
};

TEST_F(ScrollTest, DraggingMovesTheContentFromWhereTheDragBegan) {
  ScrollRect& s = makeScroll(ScrollMovement::Clamped);
  step();
  dragFrom({150, 100}, {{130, 100}, {50, 100}});  // the drag begins at 130, past the threshold
  EXPECT_NEAR(content->anchoredPosition().x, -80, 1e-3f);
  EXPECT_NEAR(s.horizontalNormalizedPosition(), 0.2f, 1e-4f);
  // Moves 1170 pixels left from the drag's start at 170, far beyond the end, so the clamped
  // content stops at -400.
  dragFrom({190, 100}, {{170, 100}, {-1000, 120}});
  EXPECT_NEAR(content->anchoredPosition().x, -400, 1e-3f);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  EXPECT_NEAR(s.horizontalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollTest, ElasticContentSpringsBackAfterRelease) {
  makeScroll(ScrollMovement::Elastic);
  step();
  dragFrom({20, 100}, {{40, 100}, {140, 100}});
  const float pulled = content->anchoredPosition().x;
  EXPECT_GT(pulled, 0);
  EXPECT_LT(pulled, 100);  // pulling past the edge gives less than the finger moved
  step(60);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 0.5f);
}

TEST_F(ScrollTest, LinkedScrollbarShowsAndMovesThePosition) {
  ScrollRect& s = makeScroll(ScrollMovement::Clamped);
  SceneObject& track = panel("track", *s.object().parent(), {0, 250}, {200, 20});
  SceneObject& knob = stretched("knob", track);
  auto& bar = track.addComponent<Scrollbar>();
  bar.handleRect = knob.getComponent<RectTransform>();
  s.horizontalScrollbar = &bar;
  s.setEnabled(false);
  s.setEnabled(true);  // links the bar
  step();
  EXPECT_NEAR(bar.size(), 1.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(bar.value(), 0, 1e-4f);
  // Half of the 400 pixel range puts the content at -200; the drag below adds -100, and 300 / 400
  // gives 0.75. The knob then starts at 0.75 * (1 - 1/3) = 0.5 of the track.
  bar.setValue(0.5f);
  EXPECT_NEAR(content->anchoredPosition().x, -200, 1e-3f);
  dragFrom({150, 100}, {{130, 100}, {30, 100}});
  EXPECT_NEAR(bar.value(), 0.75f, 1e-4f);
  // The handle spans a third of the track at three quarters of the free length.
  EXPECT_NEAR(knob.getComponent<RectTransform>()->anchorMin().x, 0.5f, 1e-4f);
}

TEST_F(ScrollTest, SameScriptGivesTheSameState) {
  auto run = [&] {
    makeScroll(ScrollMovement::Elastic);
    step();
    // Event times count from the current time, so the second run plays the same script although
    // the clock has moved on.
    Input::playScript(InputScript::fromText(R"({ "events": [
      { "t": 0.0, "touch": "down", "id": 4, "x": 150, "y": 100 },
      { "t": 0.1, "touch": "move", "id": 4, "x": 120, "y": 100 },
      { "t": 0.2, "touch": "move", "id": 4, "x": 20, "y": 100 },
      { "t": 0.3, "touch": "move", "id": 4, "x": -200, "y": 90 },
      { "t": 0.4, "touch": "up", "id": 4 } ] })"),
                      Time::unscaledTime());
    step(50);
    // Shows that the script really moved the content; two runs that did nothing would also hash
    // alike.
    EXPECT_LT(content->anchoredPosition().x, -100);
    const std::uint64_t hash = world().stateHash();
    // Cleared after hashing, so that the second run's hash does not include the first run's
    // objects.
    clearScene();
    return hash;
  };
  const std::uint64_t first = run();
  EXPECT_EQ(run(), first);
}

}  // namespace
