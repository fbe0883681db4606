// The TimelinePlayer: markers, activation spans, animation tracks, setting the time, wrap modes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/engine/animation/Probe.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// "Director" carries the player and a probe; "Cam" is switched by a span from 2 to 6 s and "Mover"
// is moved along x by a 2 s clip that starts at 4 s.
const char* kIntro = R"({
  "duration": 10,
  "markers": [{"time": 1, "op": "Hit"}, {"time": 5, "op": "HitInt", "arg": 5},
              {"time": 8, "target": "Cam", "op": "SetActive", "arg": true}],
  "activations": [{"target": "Cam", "start": 2, "end": 6}],
  "animations": [{"target": "Mover", "start": 4, "clip": {"length": 2, "curves": [{"property": "position",
                    "keys": [{"t": 0, "value": [0,0,0]}, {"t": 2, "value": [4,0,0]}]}]}}]
})";

class TimelinePlayerTest : public EngineTest {
 protected:
  TimelinePlayerTest() {
    director_ = &make("Director");
    cam_ = &make("Cam", director_);
    mover_ = &make("Mover", director_);
    probe_ = &director_->addComponent<AnimProbe>();
  }
  TimelinePlayer& player(const char* json, TimelineWrap wrap = TimelineWrap::None) {
    auto& p = director_->addComponent<TimelinePlayer>();
    p.wrapMode = wrap;
    p.timeline = Timeline::fromText(json, "test.timeline.json");
    return p;
  }
  // Steps frames of 1/60 s until the player's time reaches `t` (or it stops).
  void playTo(TimelinePlayer& p, double t) {
    while (p.isPlaying() && p.time() < t - 1e-9) step();
  }

  SceneObject* director_;
  SceneObject* cam_;
  SceneObject* mover_;
  AnimProbe* probe_;
};

TEST_F(TimelinePlayerTest, PlaysMarkersSpansAndTracksInTime) {
  TimelinePlayer& p = player(kIntro);
  EXPECT_TRUE(p.isPlaying());  // playOnAwake
  EXPECT_DOUBLE_EQ(p.duration(), 10.0);
  step();
  EXPECT_FALSE(cam_->activeSelf());  // outside its span
  playTo(p, 1.0);
  EXPECT_EQ(probe_->calls, std::vector<std::string>{"Hit"});
  playTo(p, 2.0);
  EXPECT_TRUE(cam_->activeSelf());
  playTo(p, 5.0);
  EXPECT_NEAR(mover_->transform().localPosition().x, 2.0f, 0.05f);
  EXPECT_EQ(probe_->calls, (std::vector<std::string>{"Hit", "HitInt 5"}));
  playTo(p, 7.0);
  EXPECT_FALSE(cam_->activeSelf());
  EXPECT_EQ(mover_->transform().localPosition().x, 4.0f);  // the track holds its last pose
  playTo(p, 8.0);
  EXPECT_TRUE(cam_->activeSelf());  // the scene-object marker
}

TEST_F(TimelinePlayerTest, SettingTheTimeSkipsMarkersAndSetsSpansAtOnce) {
  TimelinePlayer& p = player(kIntro);
  step();
  ASSERT_FALSE(cam_->activeSelf());
  p.setTime(4.5);
  EXPECT_TRUE(cam_->activeSelf());
  EXPECT_NEAR(mover_->transform().localPosition().x, 1.0f, 1e-5f);
  EXPECT_DOUBLE_EQ(p.time(), 4.5);
  step();
  EXPECT_TRUE(probe_->calls.empty());  // the marker at 1 s was jumped over

  p.setTime(5.5);  // over the marker at 5 s too
  p.setTime(5.5);  // twice is the same as once
  step();
  EXPECT_TRUE(probe_->calls.empty());
  p.setTime(6.5);
  EXPECT_FALSE(cam_->activeSelf());

  // Paused, setting the time still takes effect at once, and nothing advances.
  p.pause();
  p.setTime(3.0);
  EXPECT_TRUE(cam_->activeSelf());
  step(30);
  EXPECT_DOUBLE_EQ(p.time(), 3.0);
  p.resume();
  step();
  EXPECT_GT(p.time(), 3.0);

  p.setTime(1000);
  EXPECT_DOUBLE_EQ(p.time(), 10.0);
}

TEST_F(TimelinePlayerTest, WrapModesAtTheEnd) {
  const char* loop = R"({"duration": 2, "markers": [{"time": 0.5, "op": "Hit"}]})";
  struct Case {
    TimelineWrap wrap;
    int hits;
    bool playing;
    int stoppedCount;
  };
  const std::vector<Case> cases = {
      {TimelineWrap::None, 1, false, 1},
      {TimelineWrap::Hold, 1, true, 0},
      {TimelineWrap::Loop, 3, true, 0},  // 0.5, 2.5 and 4.5 s
  };
  for (const Case& c : cases) {
    SceneObject& o = make("Loop");
    auto& probe = o.addComponent<AnimProbe>();
    auto& p = o.addComponent<TimelinePlayer>();
    p.wrapMode = c.wrap;
    p.timeline = Timeline::fromText(loop, "loop.timeline.json");
    int stopped = 0;
    p.stopped.addListener([&stopped] { ++stopped; });
    step(300);  // 5 s
    EXPECT_EQ(probe.count("Hit"), c.hits) << static_cast<int>(c.wrap);
    EXPECT_EQ(p.isPlaying(), c.playing) << static_cast<int>(c.wrap);
    EXPECT_EQ(stopped, c.stoppedCount) << static_cast<int>(c.wrap);
    if (c.wrap == TimelineWrap::Hold) {
      EXPECT_DOUBLE_EQ(p.time(), 2.0);
    }
    if (c.wrap == TimelineWrap::None) {
      EXPECT_DOUBLE_EQ(p.time(), 0.0);
    }
    world().destroy(o);
    step(1, 0);
  }
}

TEST_F(TimelinePlayerTest, ALoopFiresEachPassAFrameCovers) {
  // Frames are capped at 1/3 s; a 0.1 s loop passes three times in a 0.3 s frame.
  TimelinePlayer& p = player(R"({"duration": 0.1, "markers": [{"time": 0.05, "op": "Hit"}]})", TimelineWrap::Loop);
  step(1, 0.3);
  EXPECT_EQ(probe_->count("Hit"), 3);
  EXPECT_NEAR(p.time(), 0.0, 1e-6);
}

TEST_F(TimelinePlayerTest, ATrackFiresItsClipEventsOnce) {
  // The track starts at 0.5 s with events at its first instant and half way through its clip.
  const char* json = R"({"duration": 2, "animations": [{"start": 0.5, "clip": {"length": 1,
      "events": [{"t": 0, "op": "Hit"}, {"t": 0.5, "op": "HitInt", "arg": 1}]}}]})";
  struct Case {
    float dt;
    int frames;
  } cases[] = {{0.25f, 8}, {1.0f / 60, 120}, {0.3f, 7}};  // 0.25 s frames end exactly at the track's start
  for (const Case& c : cases) {
    SceneObject& o = make("Pista");
    auto& probe = o.addComponent<AnimProbe>();
    auto& p = o.addComponent<TimelinePlayer>();
    p.timeline = Timeline::fromText(json, "track.timeline.json");
    step(c.frames, c.dt);
    EXPECT_EQ(probe.count("Hit"), 1) << "frames of " << c.dt << " s";
    EXPECT_EQ(probe.count("HitInt 1"), 1) << "frames of " << c.dt << " s";
    world().destroy(o);
    step(1, 0);
  }
}

TEST_F(TimelinePlayerTest, StopPauseAndPlay) {
  TimelinePlayer& p =
      player(R"({"duration": 3, "markers": [{"time": 0, "op": "Hit"}, {"time": 2, "op": "HitInt", "arg": 2}]})");
  int stopped = 0;
  p.stopped.addListener([&stopped] { ++stopped; });
  step();
  EXPECT_EQ(probe_->count("Hit"), 1);  // a marker at the start fires
  p.stop();
  p.stop();
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_DOUBLE_EQ(p.time(), 0.0);
  step(10);
  EXPECT_DOUBLE_EQ(p.time(), 0.0);

  p.play();
  step();
  EXPECT_EQ(probe_->count("Hit"), 2);
  p.pause();
  EXPECT_TRUE(p.isPaused());
  p.play();  // resumes
  EXPECT_TRUE(p.isPlaying());

  p.setTime(1.99);
  p.setEnabled(false);
  step(120);
  EXPECT_DOUBLE_EQ(p.time(), 1.99);  // a disabled player does not advance
  p.setEnabled(true);
  step();
  EXPECT_EQ(probe_->count("HitInt 2"), 1);
}

TEST_F(TimelinePlayerTest, AMarkerThatPausesLetsTheRestOfItsFrameFire) {
  // Resuming goes on after the pausing marker's time, so markers of that frame left unfired would
  // never fire at all.
  TimelinePlayer& p = player(R"({"duration": 3, "markers": [
      {"time": 1, "target": "", "component": "TimelinePlayer", "op": "Pause"},
      {"time": 1, "op": "Hit"}, {"time": 2, "op": "HitInt", "arg": 2}]})");
  playTo(p, 1.0);
  EXPECT_TRUE(p.isPaused());
  EXPECT_EQ(probe_->calls, std::vector<std::string>{"Hit"});
  p.resume();
  step(90);
  EXPECT_EQ(probe_->calls, (std::vector<std::string>{"Hit", "HitInt 2"}));
}

TEST_F(TimelinePlayerTest, SceneItemsBindByReference) {
  Assets::put(typeid(Timeline), "animation/test_intro.timeline.json",
              Timeline::fromText(R"({"duration": 4, "markers": [{"time": 0.5, "op": "Hit"}]})",
                                 "animation/test_intro.timeline.json"));
  auto roots = loadText(R"({"objects": [
    {"name": "Intro", "components": [
      {"type": "AnimProbe"},
      {"type": "TimelinePlayer", "fields": {
         "timeline": "animation/test_intro.timeline.json", "wrapMode": "None",
         "markers": [{"time": 1, "event": [{"target": "#panel", "component": "AnimProbe", "op": "HitText", "arg": "uno"}]}],
         "activations": [{"target": "#panel", "start": 1, "end": 3}],
         "stopped": [{"target": "#panel", "component": "AnimProbe", "op": "HitText", "arg": "fin"}]}}]},
    {"id": "panel", "name": "Panel", "components": [{"type": "AnimProbe"}]}]})");
  ASSERT_EQ(roots.size(), 2u);
  auto* intro = roots[0]->getComponent<AnimProbe>();
  auto* panel = roots[1]->getComponent<AnimProbe>();
  auto* p = roots[0]->getComponent<TimelinePlayer>();
  step();
  EXPECT_FALSE(roots[1]->activeSelf());
  playTo(*p, 1.5);
  EXPECT_TRUE(roots[1]->activeSelf());
  EXPECT_EQ(intro->calls, std::vector<std::string>{"Hit"});
  EXPECT_EQ(panel->calls, std::vector<std::string>{"HitText uno"});
  step(300);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"HitText uno", "HitText fin"}));
}

TEST_F(TimelinePlayerTest, AMarkerWithoutReceiverIsWarnedAbout) {
  player(R"({"duration": 1, "markers": [{"time": 0.1, "op": "NadieLoTiene"}]})");
  step(10);
  EXPECT_EQ(log::count(LogLevel::Warning), 1u);
  EXPECT_THAT(log::lines().back().text, ::testing::HasSubstr("NadieLoTiene"));
}

}  // namespace
