// Clip and controller files: sampling, event windows, and the errors broken files give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "tests/engine/animation/Probe.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

// Feeds small JSON texts to the clip, controller and timeline parsers and checks what comes out:
// sampled curve values, the events fired in a stretch of time, or the message of the ContentError
// thrown. Good clips go through this helper, which parses under a made-up file name, so the error
// tests can look for that name in the message. The refusal tests walk tables of broken texts, each
// paired with the part of the message that locates or explains the fault. Tests that need real
// files use a fixture that points the global content root at a temporary folder and clears the
// asset cache on the way in and out, since both outlive a single test.
std::shared_ptr<AnimationClip> clip(const std::string& json) { return AnimationClip::fromText(json, "test.clip.json"); }

TEST(AnimationClipTest, LinearAndTangentKeysInterpolate) {
  auto c = clip(R"({"curves": [
      {"property": "position", "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 2, "value": [4, 2, 0]}]},
      {"property": "scale", "interpolation": "tangent",
       "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [1, 1, 1]}]},
      {"property": "position", "path": "A",
       "keys": [{"t": 0, "value": [0, 0, 0], "interpolation": "tangent", "out": [3, 0, 0]}, {"t": 1, "value": [1, 0, 0]}]}]})");
  // Fatal on a mismatch, because the checks below index the curves directly.
  ASSERT_EQ(c->curves.size(), 3u);
  // The JSON gives no "length", so it comes from the latest key over all curves: they end at 2, 1
  // and 1 seconds, which makes 2.
  EXPECT_FLOAT_EQ(c->length, 2.0f);  // the last key
  // Half way between the keys at 0 and 2 seconds: half of (4, 2, 0). The component a position
  // doesn't use stays 0.
  EXPECT_EQ(c->curves[0].sample(1.0f), Vec4(2, 1, 0, 0));
  EXPECT_EQ(c->curves[0].sample(-1.0f), Vec4(0, 0, 0, 0));  // before the first key: the first value
  EXPECT_EQ(c->curves[0].sample(5.0f), Vec4(4, 2, 0, 0));   // after the last: the last value
  // Flat tangents: an ease in and out through the middle point.
  EXPECT_FLOAT_EQ(c->curves[1].sample(0.5f).x, 0.5f);
  // With both slopes 0 the curve is 3u² - 2u³; at u = 0.25 that is 0.1875 - 0.03125 = 0.15625,
  // where a straight line would give 0.25. The middle point alone could not tell the two apart.
  EXPECT_FLOAT_EQ(c->curves[1].sample(0.25f).x, 0.15625f);
  // Hermite with slope 3 leaving the first key and 0 arriving: h10 * 3 + h01 at u = 0.5.
  EXPECT_FLOAT_EQ(c->curves[2].sample(0.5f).x, 0.125f * 3 + 0.5f);
}

// The number of values in a key picks the form: three are Euler angles in degrees, four are a
// quaternion in x, y, z, w order.
TEST(AnimationClipTest, RotationKeysInEulerAnglesOrQuaternions) {
  auto c = clip(R"({"length": 1, "curves": [
      {"property": "rotation", "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 360, 0]}]},
      {"property": "rotation", "keys": [{"t": 0, "value": [0, 0, 0, 1]}, {"t": 1, "value": [0, 0.70710678, 0, 0.70710678]}]}]})");
  // Euler keys interpolate as angles: half way through a full turn faces backwards.
  EXPECT_TRUE(c->curves[0].euler);
  // 0 and 360 degrees are the same orientation, so blending them as quaternions would show no turn
  // at all. Interpolating the angles gives 180 at the middle.
  EXPECT_NEAR(math::angleBetween(c->curves[0].sampleRotation(0.5f), math::euler(0, 180, 0)), 0.0f, 0.01f);
  EXPECT_FALSE(c->curves[1].euler);
  // The second key is a quarter turn about y (sine and cosine of 45 degrees), so the middle of the
  // blend is 45 degrees. The comparison is by angle between rotations, which leaves room for
  // rounding.
  EXPECT_NEAR(math::angleBetween(c->curves[1].sampleRotation(0.5f), math::euler(0, 45, 0)), 0.0f, 0.01f);

  // -q is the same rotation as q: a tangent key written on the other hemisphere, with its slopes,
  // must give the same curve as the one written on this side.
  auto h = clip(R"({"length": 1, "curves": [
      {"property": "rotation", "interpolation": "tangent", "keys": [{"t": 0, "value": [0, 0, 0, 1]},
          {"t": 1, "value": [0, 0.70710678, 0, 0.70710678], "in": [0, 1.5, 0, -0.5]}]},
      {"property": "rotation", "interpolation": "tangent", "keys": [{"t": 0, "value": [0, 0, 0, 1]},
          {"t": 1, "value": [0, -0.70710678, 0, -0.70710678], "in": [0, -1.5, 0, 0.5]}]}]})");
  // Only times between the keys are compared: at the ends both curves give the same rotation
  // whatever happens to the slopes. Flipping the second key's value without its "in" slope would
  // show up here.
  for (float t : {0.25f, 0.5f, 0.75f})
    EXPECT_NEAR(math::angleBetween(h->curves[0].sampleRotation(t), h->curves[1].sampleRotation(t)), 0.0f, 0.01f) << t;
}

// A true/false key is read as 1 or 0 in x and holds until the next key's time, with no blend
// between: still 0 at 0.99, and 1 exactly at 1.0.
TEST(AnimationClipTest, ActivationIsStepped) {
  auto c = clip(R"({"length": 2, "curves": [{"path": "Luz", "property": "active",
      "keys": [{"t": 0, "value": false}, {"t": 1, "value": true}]}]})");
  EXPECT_EQ(c->curves[0].sample(0.99f).x, 0.0f);
  EXPECT_EQ(c->curves[0].sample(1.0f).x, 1.0f);
}

// One stretch of playback time to scan for events. The times run on across loops instead of
// wrapping, so 2.25 on a clip of length 1 means a quarter into the third pass.
struct EventWindowCase {
  const char* name;
  double from, to;
  bool includeFrom, loop;
  std::vector<std::string> expected;
};

// The end of a window counts and its start does not, unless includeFrom is set. Windows laid end
// to end therefore fire an event on their shared edge once, and the flag is what lets an event at
// time 0 fire. In the looping case from 0.25 to 2.25, B fires at 0.5, C and A at 1, B at 1.5, C
// and A at 2: at the seam the end of one pass comes before the start of the next.
TEST(AnimationClipTest, EventsInAWindowOncePerPass) {
  auto c = clip(R"({"length": 1, "events": [{"t": 0, "op": "A"}, {"t": 0.5, "op": "B"}, {"t": 1, "op": "C"}]})");
  const std::vector<EventWindowCase> cases = {
      {"start included", 0, 0.25, true, false, {"A"}},
      {"start excluded", 0, 0.25, false, false, {}},
      {"end included", 0.25, 1.0, false, false, {"B", "C"}},
      {"past the end of a non-looping clip", 0.9, 5.0, false, false, {"C"}},
      {"two loop passes", 0.25, 2.25, false, true, {"B", "C", "A", "B", "C", "A"}},
      {"empty window", 0.5, 0.5, false, true, {}},
  };
  for (const auto& tc : cases) {
    std::vector<std::string> fired;
    c->forEachEventBetween(tc.from, tc.to, tc.includeFrom, tc.loop,
                           [&](const ClipEvent& e, double) { fired.push_back(e.operation); });
    // Compares the order as well as the names, so C and A swapped at a loop seam would fail.
    EXPECT_EQ(fired, tc.expected) << tc.name;
  }
}

// A text that must be refused, and a fragment the error must contain. Curves, keys, transitions
// and the like are counted from 1 in these messages.
struct BrokenCase {
  const char* name;
  const char* json;
  const char* message;
};

TEST(AnimationContentErrorsTest, BrokenClipsAreRefusedWithThePlace) {
  const std::vector<BrokenCase> cases = {
      {"keys out of order",
       R"({"curves": [{"property": "position", "keys": [{"t": 1, "value": [0,0,0]}, {"t": 0.5, "value": [0,0,0]}]}]})",
       "curve 1, key 2: keys must be in increasing time order"},
      {"wrong width", R"({"curves": [{"property": "scale", "keys": [{"t": 0, "value": [1, 1]}]}]})",
       "must be an array of 3 numbers"},
      {"unknown property", R"({"curves": [{"property": "color", "keys": [{"t": 0, "value": [1,1,1]}]}]})",
       "unknown property \"color\""},
      {"misspelt member", R"({"loob": true})", "unknown member \"loob\""},
      {"event after the end", R"({"length": 1, "events": [{"t": 2, "op": "X"}]})", "lies after the clip's length"},
      {"bad length", R"({"length": 0})", "\"length\" must be more than 0"},
  };
  for (const auto& tc : cases) {
    try {
      // The result is dropped, since only the throw matters. Reaching the next line records a
      // failure without leaving the loop, so the remaining cases still run.
      clip(tc.json);
      ADD_FAILURE() << tc.name << ": accepted";
    } catch (const ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr("test.clip.json")) << tc.name;
      EXPECT_THAT(e.what(), HasSubstr(tc.message)) << tc.name;
    }
  }
}

// Each text should carry just the one fault it is named for, or another check may answer first.
// The unknown destination, for example, has an exit time, because a transition with neither
// condition nor exit time is refused on its own account. Names are case-sensitive: "abierta" does
// not find "Abierta". States written at the top level, without "layers", are reported under "Base
// Layer".
TEST(AnimationContentErrorsTest, BrokenControllersAreRefusedWithThePlace) {
  const std::vector<BrokenCase> cases = {
      {"unknown parameter",
       R"({"parameters": [{"name": "Abierta", "type": "int"}],
           "states": [{"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "abierta", "mode": "equals", "threshold": 1}]}]},
                      {"name": "B"}]})",
       "layer \"Base Layer\", state \"A\", transition 1, condition 1: unknown parameter \"abierta\""},
      {"mode of another type",
       R"({"parameters": [{"name": "Ver", "type": "bool"}],
           "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Ver", "mode": "greater", "threshold": 1}]}]}]})",
       "mode \"greater\" does not apply to the bool parameter \"Ver\""},
      {"unknown destination", R"({"states": [{"name": "A", "transitions": [{"to": "Z", "exitTime": 1}]}]})",
       "no state \"Z\" in this layer"},
      {"transition that always fires", R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
       "a transition needs a condition or an exit time"},
      {"two states of one name", R"({"states": [{"name": "A"}, {"name": "A"}]})", "a second state of this name"},
      {"missing default state", R"({"defaultState": "Q", "states": [{"name": "A"}]})", "the default state \"Q\""},
      {"unknown parameter type", R"({"parameters": [{"name": "P", "type": "double"}], "states": [{"name": "A"}]})",
       "unknown type \"double\""},
      {"no states", R"({"layers": [{"name": "Base"}]})", "a layer needs at least one state"},
      {"both durations",
       R"({"parameters": [{"name": "T", "type": "trigger"}],
           "states": [{"name": "A", "transitions": [{"to": "A", "duration": 1, "normalizedDuration": 0.5,
                                                      "conditions": [{"parameter": "T", "mode": "if"}]}]}]})",
       "not both"},
      {"broken inline clip", R"({"states": [{"name": "A", "clip": {"length": -1}}]})", "state \"A\", clip: \"length\""},
      {"missing clip file", R"({"states": [{"name": "A", "clip": "animation/no_such.clip.json"}]})",
       "state \"A\": clip:"},
  };
  for (const auto& tc : cases) {
    try {
      AnimatorController::fromText(tc.json, "test.controller.json");
      ADD_FAILURE() << tc.name << ": accepted";
    } catch (const ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr("test.controller.json")) << tc.name;
      EXPECT_THAT(e.what(), HasSubstr(tc.message)) << tc.name << "\n  got: " << e.what();
    }
  }
}

// Markers are checked against the component classes while the text is parsed, with no scene
// present: the class must be known, must have the operation, and the operation must accept the
// argument's kind.
TEST(AnimationContentErrorsTest, BrokenTimelinesAreRefusedWithThePlace) {
  const std::vector<BrokenCase> cases = {
      {"span ends before it starts", R"({"activations": [{"target": "A", "start": 2, "end": 1}]})",
       "activation 1: \"end\" comes before \"start\""},
      {"unknown class", R"({"markers": [{"time": 1, "target": "A", "component": "NoSuchClass", "op": "X"}]})",
       "unknown component class \"NoSuchClass\""},
      {"unknown operation", R"({"markers": [{"time": 1, "target": "A", "component": "AnimProbe", "op": "Nope"}]})",
       "AnimProbe has no operation \"Nope\""},
      {"argument of another kind",
       R"({"markers": [{"time": 1, "target": "A", "component": "AnimProbe", "op": "HitInt", "arg": "x"}]})",
       "\"HitInt\" takes"},
      {"negative time", R"({"markers": [{"time": -1, "op": "Hit"}]})", "must be a time of 0 or more"},
  };
  for (const auto& tc : cases) {
    try {
      Timeline::fromText(tc.json, "test.timeline.json");
      ADD_FAILURE() << tc.name << ": accepted";
    } catch (const ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr("test.timeline.json")) << tc.name;
      EXPECT_THAT(e.what(), HasSubstr(tc.message)) << tc.name << "\n  got: " << e.what();
    }
  }
}

// A content folder of the test's own, so that broken files never sit in the game's content.
class BrokenContentFileTest : public EngineTest {
 protected:
  // The old root is saved before the body replaces it. The animation folder has to exist before
  // any write, as an output stream does not create folders. The cache is cleared after the switch
  // so that nothing loaded under the old root answers for a path in the new one.
  BrokenContentFileTest() : previousRoot_(Assets::contentRoot()) {
    root_ = profile() + "/content";
    std::filesystem::create_directories(root_ + "/animation");
    Assets::setContentRoot(root_);
    Assets::clearCache();
  }
  // Puts the root back and empties the cache again, so that later tests in the same process don't
  // get this folder's files under the game's paths.
  ~BrokenContentFileTest() override {
    Assets::setContentRoot(previousRoot_);
    Assets::clearCache();
  }
  // The path is relative to the temporary root. The stream is a temporary that closes at the end
  // of the statement, so the text is on disk before the next line loads it.
  void write(const std::string& relative, const std::string& text) { std::ofstream(root_ + "/" + relative) << text; }

  std::string previousRoot_, root_;
};

// "Abierta" exists both as a parameter and as a state, which leaves the misspelt destination
// "Abiertaa" as the fault to report.
TEST_F(BrokenContentFileTest, ABrokenControllerFileNamesTheFileAndThePlace) {
  write("animation/puerta.controller.json",
        R"({"parameters": [{"name": "Abierta", "type": "int"}],
            "states": [{"name": "Cerrada", "transitions": [{"to": "Abiertaa", "conditions": [
                          {"parameter": "Abierta", "mode": "equals", "threshold": 1}]}]},
                       {"name": "Abierta"}]})");
  try {
    AnimatorController::load("animation/puerta");  // the ending may be left out
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("animation/puerta.controller.json"));
    EXPECT_THAT(e.what(), HasSubstr("state \"Cerrada\", transition 1: no state \"Abiertaa\""));
  }
  // A scene that uses it does not load, and says which file is at fault.
  try {
    // The same file is asked for a second time here, now through an Animator's field. The earlier
    // failed load must not make this one succeed, and the message must still name the controller
    // file and not just the scene.
    loadText(R"({"objects": [{"name": "Puerta", "components": [
                  {"type": "Animator", "fields": {"controller": "animation/puerta.controller.json"}}]}]})");
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("animation/puerta.controller.json"));
    EXPECT_THAT(e.what(), HasSubstr("Abiertaa"));
  }
}

// The text stops before its object and array are closed. The JSON parser's own complaint has to
// arrive as a ContentError carrying the path; an exception of another type would pass the catch
// and fail the test.
TEST_F(BrokenContentFileTest, AControllerFileThatIsNotJsonNamesTheFile) {
  write("animation/roto.controller.json", R"({"states": [ {"name": "A" )");
  try {
    AnimatorController::load("animation/roto.controller.json");
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("animation/roto.controller.json"));
  }
}

TEST_F(BrokenContentFileTest, ControllersLoadTheirClipFilesThroughTheCache) {
  write(
      "animation/abrir.clip.json",
      R"({"length": 0.5, "curves": [{"path": "Hoja", "property": "position", "keys": [{"t": 0, "value": [0,0,0]}]}]})");
  write("animation/puerta.controller.json",
        R"({"states": [{"name": "Abierta", "clip": "animation/abrir"}, {"name": "Otra", "clip": "animation/abrir"}]})");
  auto controller = AnimatorController::load("animation/puerta.controller.json");
  ASSERT_EQ(controller->layers.size(), 1u);
  const auto& states = controller->layers[0].states;
  // Both states name one path, without its ending, and must end up with the same clip.
  EXPECT_EQ(states[0].clip, states[1].clip);
  // The state's length is the clip's stated 0.5, although its only key is at 0: a given "length"
  // wins over the last key.
  EXPECT_FLOAT_EQ(states[0].length(), 0.5f);
}

}  // namespace
