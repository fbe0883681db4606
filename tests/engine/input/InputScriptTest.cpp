/*
 * Checks that timed input events are parsed from JSON and delivered through the Input queries on
 * the right frame. Tests build an InputScript from text or from a file; those that play it hand it
 * to Input::playScript and then step the world frame by frame, since a press or a typed text shows
 * only on the frame that received it. Event times count from an origin on the unscaled clock.
 * Faulty scripts are rejected with a ContentError while parsing, before anything is played.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Data.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using InputScriptTest = EngineTest;

TEST_F(InputScriptTest, EventsApplyOnTheFirstFrameWhoseUnscaledTimeReachesThem) {
  const InputScript script = InputScript::fromText(R"({ "events": [
    { "t": 0.5, "key": "W", "down": false },
    { "t": 0.25, "key": "W", "down": true },
    { "t": 0.25, "touch": "down", "id": 2, "x": 150, "y": 120 },
    { "t": 0.3, "touch": "move", "id": 2, "x": 180, "y": 120 },
    { "t": 0.3, "text": "12" }
  ] })");
  Time::setTimeScale(0);  // scripts follow unscaled time: a paused game still gets its input
  Input::playScript(script);
  int downFrame = -1, upFrame = -1, touchFrame = -1, textFrame = -1;
  for (int frame = 1; frame <= 40; ++frame) {
    step();
    if (Input::getKeyDown("W")) downFrame = frame;
    if (Input::getKeyUp("W")) upFrame = frame;
    if (Input::touchCount() == 1 && Input::getTouch(0).phase == TouchPhase::Began) touchFrame = frame;
    if (Input::inputString() == "12") {
      textFrame = frame;
      // The move shares the text's time of 0.3 s, so its position must already show on this frame.
      EXPECT_EQ(Input::getTouch(0).position, Vec2(180, 120));
    }
  }
  EXPECT_EQ(downFrame, 15);  // 15 / 60 = 0.25 s
  EXPECT_EQ(touchFrame, 15);
  EXPECT_EQ(textFrame, 18);
  EXPECT_EQ(upFrame, 30);
}

TEST_F(InputScriptTest, ScriptsPlayFromAnOrigin) {
  step(60);
  // One second has already passed. Counted from that moment, 0.1 s is 6 frames later; the limit of
  // 20 frames ends the loop below if the press never comes.
  Input::playScript(InputScript::fromText(R"({ "events": [ { "t": 0.1, "mouse": "down", "button": 0 } ] })"),
                    Time::unscaledTime());
  int frame = 0;
  while (!Input::getMouseButtonDown(0) && frame < 20) {
    step();
    ++frame;
  }
  EXPECT_EQ(frame, 6);
}

TEST_F(InputScriptTest, LoadsFromAFile) {
  const std::string path = profile() + "/input.json";
  std::ofstream(path) << R"({ "events": [ { "t": 0, "mouse": "move", "x": 640, "y": 360 },
                                           { "t": 0, "mouse": "delta", "dx": 12, "dy": -3 } ] })";
  const InputScript script = InputScript::load(path);
  ASSERT_EQ(script.events().size(), 2u);
  EXPECT_EQ(script.events()[1].event.kind, InputEvent::Kind::MouseDelta);
  EXPECT_EQ(script.events()[1].event.delta, Vec2(12, -3));
}

TEST_F(InputScriptTest, BrokenScriptsNameTheEventAndTheProblem) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message is only a fragment to be found in the full error text. 1e308 fits a double and is
  // caught by the coordinate range, while 1e999 does not fit and is already refused as a number.
  const Case cases[] = {
      {R"({ "events": [ { "key": "W", "down": true } ] })", "event 0: missing \"t\""},
      {R"({ "events": [ { "t": 0, "key": "W", "down": true }, { "t": 1, "key": "Wx", "down": true } ] })",
       "event 1: unknown key \"Wx\""},
      {R"({ "events": [ { "t": 0, "key": "W", "dowm": true } ] })", "event 0: unknown member \"dowm\""},
      {R"({ "events": [ { "t": 0, "key": "W", "mouse": "move" } ] })", "event 0: expected exactly one of"},
      {R"({ "events": [ { "t": -1, "text": "a" } ] })", "\"t\" must be 0 or more"},
      {R"({ "events": [ { "t": 0, "mouse": "click" } ] })", "unknown mouse event \"click\""},
      {R"({ "events": [ { "t": 0, "touch": "down", "x": 1, "y": 2 } ] })", "missing \"id\""},
      {R"({ "events": [ { "t": 0, "mouse": "down", "button": 5 } ] })", "\"button\" must be 0, 1 or 2"},
      {R"({ "events": {} })", "\"events\" must be an array"},
      {R"({ "evnts": [] })", "expected an object with \"events\""},
      {R"({ "events": [ )", "script.json"},
      {R"({ "events": [ { "t": 0, "mouse": "delta", "dx": 1e308, "dy": 0 } ] })", "\"dx\" must be from -100000"},
      {R"({ "events": [ { "t": 0, "mouse": "move", "x": 5, "y": 1e39 } ] })", "\"y\" must be from -100000"},
      {R"({ "events": [ { "t": 0, "touch": "down", "id": 1, "x": -2e5, "y": 0 } ] })", "\"x\" must be from"},
      {R"({ "events": [ { "t": 1e999, "text": "a" } ] })", "number overflow"},
      {R"({ "events": [ { "t": 0, "touch": "up", "id": 99999999999 } ] })", "\"id\": the number"},
  };
  for (const Case& c : cases) {
    try {
      InputScript::fromText(c.text, "script.json");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("script.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
