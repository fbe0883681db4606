/*
 * Loads scenes and templates from JSON text and checks the objects, field values, references and
 * event bindings that come out, or the message of the ContentError when the input is wrong. One
 * component registers a field of nearly every kind the tests need, and the JSON fills it by the
 * registered names. Tests with templates write their files into the test's own profile folder and
 * point the global content root there; the root must be put back and the asset cache cleared
 * before the next test. Broken input is listed in tables of cases, each checked for its message
 * and for leaving the world empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneEvent.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

enum class Humor { Calm, Angry };
// The position of a name is the value of its enumerator, so this list must follow the order of the
// enum: "Angry" is 1. With two names, the number 2 is out of range.
RegisterEnum<Humor> humorNames({"Calm", "Angry"});

// A plain struct, not a component, read as an element of a list. Its describe function names the
// members that JSON may set, and one of them is a reference, so references have to be resolved
// inside list elements too.
struct Point {
  float weight = 0;
  Ref<SceneObject> spot;
  static void describe(StructFields<Point>& f) { f.field("weight", &Point::weight).field("spot", &Point::spot); }
};

// The default values matter to the tests: a Holder without "fields" keeps count 0, and an override
// is checked against the values it leaves alone.
struct Holder : Component {
  int count = 0;
  // A single byte, so that a number such as 256, which an int would hold, has a field it does not
  // fit.
  std::uint8_t small = 0;
  float speed = 1;
  float radius = 1;
  std::string label;
  Humor humor = Humor::Calm;
  Vec3 offset{0};
  Ref<SceneObject> partner;
  Ref<Camera> camera;
  Ref<Holder> other;
  std::vector<Ref<SceneObject>> list;
  std::vector<Point> points;
  SceneEvent onFire;
  // Not registered as a field, so JSON cannot set it. It changes through Hit and Add and thereby
  // shows which bindings were really called.
  int hits = 0;
  void Hit() { ++hits; }
  void Add(int n) { hits += n; }
};
// The strings are the names the JSON uses for fields and operations. Renaming one breaks the
// scenes below, and also the messages that quote it.
static const ComponentClass<Holder> registration("Holder", [](auto& c) {
  c.field("count", &Holder::count);
  c.field("small", &Holder::small);
  c.field("speed", &Holder::speed);
  // The one bounded field of this class: zero is accepted and -0.5 is refused with the text "must
  // be 0 or more".
  c.field("radius", &Holder::radius, Range::atLeast(0));
  c.field("label", &Holder::label);
  c.field("humor", &Holder::humor);
  c.field("offset", &Holder::offset);
  c.field("partner", &Holder::partner);
  c.field("camera", &Holder::camera);
  c.field("other", &Holder::other);
  c.field("list", &Holder::list);
  c.field("points", &Holder::points);
  c.field("onFire", &Holder::onFire);
  c.operation("Hit", &Holder::Hit);
  c.operation("Add", &Holder::Add);
});

using SceneFiles = EngineTest;

// Object "a" comes first and refers to "b" and "cam", which stand after it, so ids have to be
// resolved after all objects are built. The camera field gives just an id; the component is found
// from the field's own kind.
TEST_F(SceneFiles, FieldsReferencesAndEventsAreRead) {
  auto roots = loadText(R"({"objects": [
    {"id": "a", "name": "A", "tag": "Player", "layer": 5, "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Holder", "fields": {
        "count": 3, "speed": 2.5, "label": "hola", "humor": "Angry", "offset": [1, 0, 0],
        "partner": "#b", "camera": {"ref": "cam"}, "other": {"ref": "b", "component": "Holder"},
        "list": ["#b", null, {"ref": "a"}],
        "points": [{"weight": 2, "spot": "#b"}],
        "onFire": [{"target": "#b", "component": "Holder", "op": "Add", "arg": 4},
                   {"target": "#cam", "op": "SetActive", "arg": false},
                   {"target": "#cam", "component": "Camera", "op": "SetEnabled", "arg": false}]}}]},
    {"id": "b", "name": "B", "components": [{"type": "Holder"}]},
    {"id": "cam", "name": "Cam", "components": [{"type": "Camera", "fields": {"fieldOfView": 45}}]}
  ]})");
  ASSERT_EQ(roots.size(), 3u);
  auto* h = roots[0]->getComponent<Holder>();
  auto* b = roots[1]->getComponent<Holder>();
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  EXPECT_EQ(h->label, "hola");
  EXPECT_EQ(h->humor, Humor::Angry);
  EXPECT_EQ(h->partner.get(), roots[1]);
  EXPECT_EQ(h->camera.get(), roots[2]->getComponent<Camera>());
  EXPECT_EQ(h->other.get(), b);
  ASSERT_EQ(h->list.size(), 3u);
  // A null in the list keeps its place as an empty reference, so the entry after it is still at
  // index 2.
  EXPECT_FALSE(h->list[1]);
  EXPECT_EQ(h->list[2].get(), roots[0]);
  EXPECT_EQ(h->points.at(0).spot.get(), roots[1]);
  EXPECT_EQ(roots[0]->tag(), "Player");
  EXPECT_EQ(roots[0]->layer(), 5);
  // Compared with a tolerance, since the angle is read back from the stored rotation and may
  // differ in the last digits.
  EXPECT_NEAR(roots[0]->transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(roots[2]->getComponent<Camera>()->fieldOfView, 45.0f);

  int listened = 0;
  // A listener added in code joins the bindings from the file; a single invoke runs both.
  h->onFire.addListener([&] { ++listened; });
  // Runs the three bindings of the file: Add(4) on B's Holder, SetActive(false) on Cam and
  // SetEnabled(false) on its Camera. Holder registers neither of the last two operations, and
  // Camera's is reached by the same name as any operation of its own.
  h->onFire.invoke();
  EXPECT_EQ(b->hits, 4);
  EXPECT_FALSE(roots[2]->activeSelf());
  EXPECT_FALSE(roots[2]->getComponent<Camera>()->enabled()) << "every component can be switched by a binding";
  EXPECT_EQ(listened, 1);
}

TEST_F(SceneFiles, BindingWhoseTargetIsGoneIsSkipped) {
  auto roots = loadText(R"({"objects": [
    {"name": "A", "components": [{"type": "Holder", "fields": {"onFire": [{"target": {"ref": "b", "component": "Holder"}, "op": "Hit"}]}}]},
    {"id": "b", "name": "B", "components": [{"type": "Holder"}]}]})");
  world().destroy(*roots[1]);
  // Destruction waits for the end of the frame, so without this step the target would still be
  // there and the binding would run.
  step();
  roots[0]->getComponent<Holder>()->onFire.invoke();  // nothing to call, nothing breaks
  SUCCEED();
}

// `what` labels the case in a failure, `json` is the whole input and `message` is a part that the
// error text must contain. Both tables of broken input, for scenes and for overrides, use it.
struct BrokenCase {
  const char* what;
  const char* json;
  const char* message;
};

class BrokenScenes : public EngineTest, public ::testing::WithParamInterface<BrokenCase> {};

// Each case must throw a ContentError that names its source, "test scene", as well as the exact
// place of the mistake. The last check is as important: objects built before the mistake was found
// must not remain in the world.
TEST_P(BrokenScenes, FailWithAMessageNamingTheFileObjectAndField) {
  const auto& c = GetParam();
  try {
    loadText(c.json);
    FAIL() << "loaded a broken scene: " << c.what;
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("test scene"));
    EXPECT_THAT(e.what(), HasSubstr(c.message)) << e.what();
  }
  EXPECT_TRUE(world().roots().empty()) << "nothing of a broken scene is added";
}

// The numeric cases sit just past different limits. 1e300 fits a double but not a float, whose
// largest value is about 3.4e38, while -1e999 fits neither and fails during parsing. 99999999999
// is more than a 32-bit int holds, and must be reported as a bad layer like 40, not wrapped into a
// valid one. The "wrong kind" case puts its mistake in a child, so the message has to give the
// path "A/K".
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenes,
    ::testing::Values(
        BrokenCase{"not json", "{", "not valid JSON"},
        BrokenCase{"unknown class", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                   "object \"A\": component Nope: unknown component class"},
        BrokenCase{"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"cuont": 1}}]}]})",
                   "component Holder: field \"cuont\": unknown field"},
        BrokenCase{"wrong kind", R"({"objects": [{"name": "A", "children": [{"name": "K", "components": [{"type": "Holder", "fields": {"count": "x"}}]}]}]})",
                   "object \"A/K\": component Holder: field \"count\": expected a whole number"},
        BrokenCase{"unknown enum", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"humor": "Sad"}}]}]})",
                   "unknown value \"Sad\""},
        BrokenCase{"missing id", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"partner": "#zz"}}]}]})",
                   "field \"partner\": no object with id \"zz\""},
        BrokenCase{"component missing", R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Holder", "fields": {"camera": "#a"}}]}]})",
                   "has no component of the field's kind"},
        BrokenCase{"unknown operation", R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Holder", "fields": {"onFire": [{"target": "#a", "component": "Holder", "op": "Fly"}]}}]}]})",
                   "Holder has no operation \"Fly\""},
        BrokenCase{"bad argument", R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Holder", "fields": {"onFire": [{"target": "#a", "component": "Holder", "op": "Add", "arg": "x"}]}}]}]})",
                   "the argument must be a whole number"},
        BrokenCase{"duplicate id", R"({"objects": [{"id": "a", "name": "A"}, {"id": "a", "name": "B"}]})", "used twice"},
        BrokenCase{"unknown key", R"({"objects": [{"name": "A", "positon": [0, 0, 0]}]})", "unknown key \"positon\""},
        BrokenCase{"bad layer", R"({"objects": [{"name": "A", "layer": 40}]})", "\"layer\" must be 0 to 31"},
        BrokenCase{"layer beyond an int", R"({"objects": [{"name": "A", "layer": 99999999999}]})", "\"layer\" must be 0 to 31"},
        BrokenCase{"unknown template", R"({"objects": [{"template": "templates/none"}]})", "cannot open"},
        BrokenCase{"name not a text", R"({"objects": [{"name": 5}]})", "\"name\" must be a text, found a number"},
        BrokenCase{"beyond a float", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"speed": 1e300}}]}]})",
                   "field \"speed\": the number 1e+300 is out of range"},
        BrokenCase{"beyond a double", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"speed": -1e999}}]}]})",
                   "number overflow"},
        BrokenCase{"position beyond a float", R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
                   "field \"position\": the number"},
        BrokenCase{"beyond a byte", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"small": 256}}]}]})",
                   "field \"small\": the number 256 is out of range"},
        BrokenCase{"enumeration beyond its names", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"humor": 2}}]}]})",
                   "field \"humor\": the number 2 is out of range (0 to 1)"},
        BrokenCase{"below its bound", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"radius": -0.5}}]}]})",
                   "field \"radius\": must be 0 or more, found -0.5"},
        BrokenCase{"engine field bound", R"({"objects": [{"name": "A", "components": [{"type": "Camera", "fields": {"fieldOfView": 0}}]}]})",
                   "component Camera: field \"fieldOfView\": must be more than 0 and at most 179, found 0"},
        BrokenCase{"zero quaternion", R"({"objects": [{"name": "A", "rotation": [0, 0, 0, 0]}]})", "must not be all zeros"}));

// Wraps `inner` in `depth` objects, each the single child of the one before. Every level adds two
// JSON nestings, an object and its "children" array, so the depth of the text is about twice the
// depth of the objects.
std::string nested(int depth, const std::string& inner) {
  std::string json;
  for (int i = 0; i < depth; ++i) json += R"({"name": "N", "children": [)";
  json += inner;
  for (int i = 0; i < depth; ++i) json += "]}";
  return json;
}

// Nesting is bounded before anything walks it, so that no file can overflow the stack.
TEST_F(SceneFiles, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  // The two depths reach two different limits. 8000 levels are some 16000 JSON nestings, far over
  // 512. 200 levels are 2 + 400 + 1 = 403 nestings, which the first limit lets through, so the
  // limit of 128 nested objects has to stop them.
  const struct {
    int depth;
    const char* message;
  } cases[] = {{8000, "nested more than 512 arrays and objects deep"}, {200, "objects nest more than 128 deep"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    try {
      loadText(R"({"objects": [)" + nested(c.depth, R"({"name": "Hoja"})") + "]}");
      // A non-fatal failure, so that the second depth is still tried when the first one loads.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr("test scene"));
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
  EXPECT_TRUE(world().roots().empty());
  // 100 levels give 203 nestings and 101 nested objects, inside both limits.
  const auto roots = loadText(R"({"objects": [)" + nested(100, R"({"name": "Hoja"})") + "]}");
  EXPECT_NE(world().find("Hoja"), nullptr) << "a hundred levels are fine";
}

// Templates that each hold two of the last expand exponentially: the count of objects a file
// builds, templates included, is bounded.
TEST_F(SceneFiles, TemplatesThatExpandWithoutBoundAreRefused) {
  const std::string dir = profile() + "/content/templates";
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything loads it.
  std::ofstream(dir + "/T0.json") << R"({"object": {"name": "Hoja"}})";
  // Each template holds two of the one before plus its own root: T0 has 1 object, T1 has 3, T2 has
  // 7, and T20 has 2^21 - 1 = 2097151. Twenty-one tiny files thus pass the limit of 100000, though
  // their nesting is only 21 deep.
  for (int i = 1; i <= 20; ++i) {
    const std::string below = "templates/T" + std::to_string(i - 1);
    std::ofstream(dir + "/T" + std::to_string(i) + ".json")
        << R"({"object": {"name": "T", "children": [{"template": ")" << below << R"("}, {"template": ")" << below << R"("}]}})";
  }
  // The content root is shared by the whole program, so the old one is kept here and restored
  // before the checks.
  const std::string saved = Assets::contentRoot();
  Assets::setContentRoot(profile() + "/content");
  std::string message;
  try {
    loadText(R"({"objects": [{"template": "templates/T20"}]})");
  } catch (const ContentError& e) {
    message = e.what();
  }
  // Loaded right after the refusal to show that the same kind of template works at a small size:
  // two T3 of 15 objects each are 30 in all. The size checked below counts the two roots.
  const auto small = loadText(R"({"objects": [{"template": "templates/T3"}, {"template": "templates/T3"}]})");
  Assets::setContentRoot(saved);
  Assets::clearCache();
  EXPECT_THAT(message, HasSubstr("more than 100000 objects, templates included"));
  EXPECT_EQ(small.size(), 2u);
}

TEST_F(SceneFiles, MessagesQuoteOnlyTheStartOfABadValue) {
  const std::string key(100000, 'k');
  try {
    // The bad key is 100000 bytes long. The message may quote its beginning and must state its
    // length, but the whole text has to stay under 400 characters.
    loadText(R"({"objects": [{"name": "A", ")" + key + R"(": 1}]})");
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("unknown key \"kkkk"));
    EXPECT_THAT(e.what(), HasSubstr("(100000 bytes)"));
    EXPECT_LT(std::string(e.what()).size(), 400u);
  }
}

// The root and its child refer to each other, and the root also refers to an object outside. In
// the copy the first two must point at the copied objects, by object and by component, while the
// third still points at the original.
TEST_F(SceneFiles, CloneRemapsReferencesInsideTheCopy) {
  auto roots = loadText(R"({"objects": [
    {"id": "root", "name": "Root", "components": [{"type": "Holder", "fields": {"partner": "#kid", "other": {"ref": "kid", "component": "Holder"}, "list": ["#outside"]}}],
     "children": [{"id": "kid", "name": "Kid", "components": [{"type": "Holder", "fields": {"partner": "#root"}}]}]},
    {"id": "outside", "name": "Outside"}]})");
  SceneObject& copy = world().instantiate(*roots[0], Vec3(5, 0, 0), Quat(1, 0, 0, 0));
  auto* h = copy.getComponent<Holder>();
  // The copied child is reached through the copy's transform, since the original has the same name
  // and a search by name could return either.
  SceneObject& kidCopy = copy.transform().child(0).object();
  EXPECT_EQ(h->partner.get(), &kidCopy);
  EXPECT_EQ(h->other.get(), kidCopy.getComponent<Holder>());
  EXPECT_EQ(kidCopy.getComponent<Holder>()->partner.get(), &copy);
  EXPECT_EQ(h->list.at(0).get(), roots[1]) << "references outside the copy stay as they were";
  EXPECT_EQ(copy.transform().position(), Vec3(5, 0, 0));
}

TEST_F(SceneFiles, CloneOfAnObjectDestroyedThisFrameIsWhole) {
  // Destruction waits for the end of the frame, so an object asked to go can still be copied (the
  // copy replaces it, say): the copy gets every component and child and is not doomed with it.
  auto roots = loadText(R"({"objects": [
    {"id": "root", "name": "Root", "components": [{"type": "Holder", "fields": {"partner": "#kid", "count": 7}}],
     "children": [{"id": "kid", "name": "Kid", "components": [{"type": "Holder"}]}]}]})");
  // Asked for before the copy is made, with no step in between, so the source is still complete
  // but already marked to go.
  world().destroy(*roots[0]);
  // Held by a Ref rather than a plain pointer: if the copy were destroyed together with its
  // source, the handle would read empty after the step and the test would fail cleanly.
  Ref<SceneObject> copy(world().instantiate(*roots[0], Vec3(1, 0, 0), Quat(1, 0, 0, 0)));
  step();
  ASSERT_TRUE(copy);
  auto* h = copy->getComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->count, 7);
  ASSERT_EQ(copy->transform().childCount(), 1u);
  SceneObject& kid = copy->transform().child(0).object();
  EXPECT_NE(kid.getComponent<Holder>(), nullptr);
  EXPECT_EQ(h->partner.get(), &kid);
  // Copy and original share the name "Root", so finding the copy by that name shows that the
  // original is gone.
  EXPECT_EQ(world().find("Root"), copy.get());
}

// The template refers to itself by the id "c". Three instances are made, two from code and one
// from a scene, and in the first two the reference must point at that same instance, not at the
// template or the other one.
TEST_F(SceneFiles, TemplatesInstantiateWithTheirOwnIds) {
  const std::string dir = profile() + "/content/templates";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/Coin.json") << R"({"object": {"id": "c", "name": "Coin", "components": [{"type": "Holder", "fields": {"partner": "#c"}}]}})";
  const std::string saved = Assets::contentRoot();
  Assets::setContentRoot(profile() + "/content");
  auto tmpl = Assets::load<Template>("templates/Coin");
  SceneObject& a = world().instantiate(*tmpl, Vec3(1, 0, 0), Quat(1, 0, 0, 0));
  SceneObject& b = world().instantiate(*tmpl);
  // Keys beside "template" replace those of the template's root: this instance is called "Moneda"
  // and stands at its own position.
  auto roots = loadText(R"({"objects": [{"template": "templates/Coin", "name": "Moneda", "position": [0, 2, 0]}]})");
  Assets::setContentRoot(saved);
  // The instances are checked after the cache is emptied, so they must not depend on the template
  // staying loaded.
  Assets::clearCache();
  EXPECT_EQ(a.getComponent<Holder>()->partner.get(), &a);
  EXPECT_EQ(b.getComponent<Holder>()->partner.get(), &b);
  EXPECT_EQ(roots.at(0)->name(), "Moneda");
  EXPECT_EQ(roots.at(0)->transform().position(), Vec3(0, 2, 0));
}

// The circle goes through a second file, Loop to Mid and back to Loop, so comparing a template
// with its direct children would not find it.
TEST_F(SceneFiles, ATemplateThatContainsItselfIsRefused) {
  const std::string dir = profile() + "/content/templates";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/Loop.json") << R"({"object": {"name": "Loop", "children": [{"template": "templates/Mid"}]}})";
  std::ofstream(dir + "/Mid.json") << R"({"object": {"name": "Mid", "children": [{"template": "templates/Loop"}]}})";
  const std::string saved = Assets::contentRoot();
  Assets::setContentRoot(profile() + "/content");
  std::string message;
  try {
    loadText(R"({"objects": [{"template": "templates/Loop"}]})");
  } catch (const ContentError& e) {
    // Kept for later, so that the content root and the cache are restored before any check is
    // made.
    message = e.what();
  }
  Assets::setContentRoot(saved);
  Assets::clearCache();
  EXPECT_THAT(message, HasSubstr("the template \"templates/Loop\" contains itself"));
  EXPECT_TRUE(world().roots().empty());
}

TEST_F(SceneFiles, HandlesReadEmptyOnceTheTargetIsDestroyed) {
  auto& a = make("A");
  auto& holder = make("H").addComponent<Holder>();
  holder.partner = &a;
  world().destroy(a);
  // destroy() only marks the object; the handle goes on giving it until the frame is over. After
  // the step it reads empty, both as a condition and compared with nullptr.
  EXPECT_TRUE(holder.partner) << "until the end of the frame";
  step();
  EXPECT_FALSE(holder.partner);
  EXPECT_TRUE(holder.partner == nullptr);
}

}  // namespace

namespace {
// 4294967297 is 2^32 + 1, which would turn into a harmless-looking 1 if it were cut down to 32
// bits. The refusal has to come before the conversion.
TEST_F(SceneFiles, WholeNumbersOutOfRangeAreRefusedNotWrapped) {
  try {
    loadText(R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"count": 4294967297}}]}]})");
    FAIL() << "a number out of range was read";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("field \"count\""));
    EXPECT_THAT(e.what(), HasSubstr("out of range"));
  }
}
}  // namespace

// ------------------------------------------------------------------ per-instance overrides

namespace {

// Templates written into the test's own content folder: a character with a head and a camera
// (two Holders on it), and a group that instances the character with overrides of its own.
class TemplateOverrides : public EngineTest {
 protected:
  // All the files are written before the content root is switched to their folder. In Pj, the
  // object "Cam" carries a Camera and then two Holders, with counts 0 and 2, which gives the
  // "index" of an override something to choose between.
  void SetUp() override {
    const std::string dir = profile() + "/content/templates";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/Pj.json") << R"({"object": {"id": "root", "name": "Pj",
      "components": [{"type": "Holder", "fields": {"partner": "#head", "count": 1, "list": ["#head"]}}],
      "children": [{"id": "head", "name": "Cabeza", "children": [{"id": "cam", "name": "Cam", "components": [
        {"type": "Camera", "fields": {"fieldOfView": 65}}, {"type": "Holder"}, {"type": "Holder", "fields": {"count": 2}}]}]}]}})";
    // The override in this file uses "#g", an id of this file and not of Pj. It is resolved for
    // each instance of the group, whatever name that instance is given.
    std::ofstream(dir + "/Grupo.json") << R"({"object": {"id": "g", "name": "Grupo", "components": [{"type": "Holder"}],
      "children": [{"template": "templates/Pj", "name": "Pj",
                    "overrides": [{"component": "Holder", "fields": {"partner": "#g", "count": 5}}]}]}})";
    // A template that reaches out to the scene it is placed in, by path.
    std::ofstream(dir + "/Mando.json") << R"({"object": {"name": "Mando", "components": [{"type": "Holder",
      "fields": {"partner": {"path": "Sala/Puerta 2"}, "list": [{"path": "Sala"}],
                 "onFire": [{"target": {"path": "Sala/Puerta 2", "component": "Holder"}, "op": "Hit"}]}}]}})";
    saved_ = Assets::contentRoot();
    Assets::setContentRoot(profile() + "/content");
  }
  // Runs after a failed test too, so the shared root and cache are restored without each test
  // doing it.
  void TearDown() override {
    Assets::setContentRoot(saved_);
    Assets::clearCache();
  }
  std::string saved_;
};

// The first override has no path and so applies to the instance's root. The others go down by
// child names, and "index" counts the components of the named class alone: index 1 is the second
// Holder, although it is the third component of "Cam".
TEST_F(TemplateOverrides, FieldsOfTheRootAndOfChildrenAreSetFromTheInstancingFile) {
  auto roots = loadText(R"({"objects": [
    {"id": "b", "name": "B"},
    {"template": "templates/Pj", "name": "Jugador", "overrides": [
      {"component": "Holder", "fields": {"partner": "#b", "other": {"ref": "b2", "component": "Holder"}, "label": "uno"}},
      {"path": "Cabeza/Cam", "component": "Camera", "enabled": false, "fields": {"fieldOfView": 40}},
      {"path": "Cabeza/Cam", "component": "Holder", "index": 1, "fields": {"count": 9}}]},
    {"id": "b2", "name": "B2", "components": [{"type": "Holder"}]}]})");
  SceneObject& pj = *roots.at(1);
  auto* h = pj.getComponent<Holder>();
  EXPECT_EQ(h->partner.get(), roots[0]) << "ids in an override are the instancing file's";
  EXPECT_EQ(h->other.get(), roots[2]->getComponent<Holder>()) << "also ids defined after the instance";
  EXPECT_EQ(h->label, "uno");
  EXPECT_EQ(h->count, 1) << "fields not named keep the template's value";
  ASSERT_EQ(h->list.size(), 1u);
  // The list was not overridden, so its "#head" was resolved among the ids of the template and
  // gives this instance's own head.
  EXPECT_EQ(h->list[0]->name(), "Cabeza") << "the template's own references still point inside the instance";
  SceneObject& cam = pj.transform().find("Cabeza/Cam")->object();
  EXPECT_FLOAT_EQ(cam.getComponent<Camera>()->fieldOfView, 40.0f);
  EXPECT_FALSE(cam.getComponent<Camera>()->enabled());
  auto holders = cam.getComponents<Holder>();
  ASSERT_EQ(holders.size(), 2u);
  // The first Holder keeps its default of 0, which shows that the index was respected; the second
  // goes from the template's 2 to 9.
  EXPECT_EQ(holders[0]->count, 0);
  EXPECT_EQ(holders[1]->count, 9);
}

// The objects that use the paths come before "Sala" in the file, so the paths cannot be resolved
// while the objects are being read. A path starts at a root of the scene and goes down by names.
TEST_F(TemplateOverrides, ReferencesByScenePathResolveOnceTheWholeSceneIsBuilt) {
  auto roots = loadText(R"({"objects": [
    {"template": "templates/Mando"},
    {"name": "Otro", "components": [{"type": "Holder", "fields": {"camera": {"path": "Sala/Puerta 2/Cam"}}}]},
    {"name": "Sala", "children": [{"name": "Puerta 1"}, {"name": "Puerta 2", "components": [{"type": "Holder"}],
                                   "children": [{"name": "Cam", "components": [{"type": "Camera"}]}]}]}]})");
  SceneObject& sala = *roots.at(2);
  SceneObject& puerta = sala.transform().find("Puerta 2")->object();
  auto* mando = roots[0]->getComponent<Holder>();
  EXPECT_EQ(mando->partner.get(), &puerta);
  EXPECT_EQ(mando->list.at(0).get(), &sala);
  // The binding in the template found its target by path as well: one call of Hit takes the door's
  // count from 0 to 1.
  mando->onFire.invoke();
  EXPECT_EQ(puerta.getComponent<Holder>()->hits, 1);
  EXPECT_EQ(roots[1]->getComponent<Holder>()->camera.get(), puerta.transform().find("Cam")->object().getComponent<Camera>())
      << "the field's own kind is looked up at the path";
}

// "optional" excuses an object that is not there, and the reference stays empty. It does not
// excuse an object that is there without the needed component: "B" exists but has no Camera, so
// the load fails.
TEST_F(TemplateOverrides, AnOptionalPathMayBeAbsentButNotWrong) {
  auto roots = loadText(R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {
    "partner": {"path": "HUD/Joystick", "optional": true}, "camera": {"path": "Nada", "optional": true}}}]}]})");
  EXPECT_FALSE(roots.at(0)->getComponent<Holder>()->partner);
  EXPECT_FALSE(roots.at(0)->getComponent<Holder>()->camera);
  try {
    loadText(R"({"objects": [{"name": "B", "components": [{"type": "Holder", "fields": {
      "camera": {"path": "B", "optional": true}}}]}]})");
    FAIL() << "an object without the component was taken";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("the object at \"B\" has no component of the field's kind"));
  }
}

// If a waiting reference were still written after the override, the null partner would become the
// door, the first list entry would become "Sala" and the event would call Hit on the door.
TEST_F(TemplateOverrides, OverridesReplaceReferencesTheTemplateLeftWaiting) {
  // The template's path references are still pending when the instance's overrides are read; the
  // overrides replace the lists they would have been written into.
  auto roots = loadText(R"({"objects": [
    {"id": "b", "name": "B", "components": [{"type": "Holder"}]},
    {"template": "templates/Mando", "overrides": [{"component": "Holder", "fields": {
      "partner": null, "list": ["#b", "#b"], "onFire": [{"target": {"ref": "b", "component": "Holder"}, "op": "Add", "arg": 3}]}}]},
    {"name": "Sala", "children": [{"name": "Puerta 2", "components": [{"type": "Holder"}]}]}]})");
  auto* mando = roots.at(1)->getComponent<Holder>();
  EXPECT_FALSE(mando->partner);
  ASSERT_EQ(mando->list.size(), 2u);
  // The template's list has one entry and the new one has two, so a second entry can only come
  // from the override.
  EXPECT_EQ(mando->list[1].get(), roots[0]);
  // Add(3) on B is the one binding left: B counts 3 and the door, target of the template's own
  // binding, stays at 0.
  mando->onFire.invoke();
  EXPECT_EQ(roots[0]->getComponent<Holder>()->hits, 3);
  EXPECT_EQ(roots[2]->transform().child(0).object().getComponent<Holder>()->hits, 0);
}

// Three layers set the same count: Pj says 1, Grupo's override 5 and the scene's override for G2
// says 7. The outermost one that speaks wins, so G1 shows 5 and G2 shows 7.
TEST_F(TemplateOverrides, NestedInstancesCarryOverridesAndOuterOnesReachInside) {
  auto roots = loadText(R"({"objects": [
    {"template": "templates/Grupo", "name": "G1"},
    {"id": "yo", "template": "templates/Grupo", "name": "G2", "overrides": [
      {"path": "Pj", "component": "Holder", "fields": {"count": 7, "partner": "#yo"}},
      {"path": "Pj/Cabeza/Cam", "component": "Camera", "fields": {"fieldOfView": 30}}]}]})");
  SceneObject& pj1 = roots.at(0)->transform().child(0).object();
  SceneObject& pj2 = roots.at(1)->transform().child(0).object();
  EXPECT_EQ(pj1.getComponent<Holder>()->count, 5) << "the inner template's override";
  EXPECT_EQ(pj1.getComponent<Holder>()->partner.get(), roots[0]) << "an inner override's ids are its template's";
  EXPECT_EQ(pj2.getComponent<Holder>()->count, 7) << "the outer override wins";
  // "#yo" is the id that the scene gives to the instance itself, so an override can point back at
  // the instance it belongs to.
  EXPECT_EQ(pj2.getComponent<Holder>()->partner.get(), roots[1]);
  EXPECT_FLOAT_EQ(pj2.transform().find("Cabeza/Cam")->object().getComponent<Camera>()->fieldOfView, 30.0f);
  // The override in G2 changed that instance alone; G1 was built from the same template and keeps
  // its 65.
  EXPECT_FLOAT_EQ(pj1.transform().find("Cabeza/Cam")->object().getComponent<Camera>()->fieldOfView, 65.0f);
}

class BrokenOverrides : public TemplateOverrides, public ::testing::WithParamInterface<BrokenCase> {};

// Works as the test of broken scenes does, with the templates of the fixture in place, so that the
// mistakes lie in the overrides and not in the files they use.
TEST_P(BrokenOverrides, FailNamingTheFileInstanceOverrideAndField) {
  const auto& c = GetParam();
  try {
    loadText(c.json);
    FAIL() << "loaded a broken override: " << c.what;
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("test scene")) << e.what();
    EXPECT_THAT(e.what(), HasSubstr(c.message)) << e.what();
  }
  // The template instance was already built when its override was found wrong, and it must not
  // stay in the world.
  EXPECT_TRUE(world().roots().empty());
}

// An override is named in the message by its path, or by its position, as in "override 0", when it
// has none. Index 2 is the first past the end, since "Cam" has two Holders. "#head" is an id
// inside Pj and cannot be used from the scene. The paths that lead nowhere are looked up after the
// scene is built, yet their messages must still name the object, the override and the field.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenOverrides,
    ::testing::Values(
        BrokenCase{"unknown path", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"path": "Cabeza/Camra", "component": "Camera"}]}]})",
                   "object \"P\": override \"Cabeza/Camra\": no child \"Camra\" under \"P/Cabeza\""},
        BrokenCase{"component lacking", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"path": "Cabeza", "component": "Camera"}]}]})",
                   "override \"Cabeza\": component Camera: the object \"Cabeza\" has no Camera"},
        BrokenCase{"index too far", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"path": "Cabeza/Cam", "component": "Holder", "index": 2}]}]})",
                   "has only 2 Holder"},
        BrokenCase{"unknown class", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"component": "Nope"}]}]})",
                   "override 0: component Nope: unknown component class"},
        BrokenCase{"no class", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"fields": {}}]}]})",
                   "needs a \"component\""},
        BrokenCase{"unknown field", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"component": "Holder", "fields": {"cuont": 1}}]}]})",
                   "object \"P\": override 0: component Holder: field \"cuont\": unknown field"},
        BrokenCase{"bad value", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"path": "Cabeza/Cam", "component": "Camera", "fields": {"fieldOfView": "ancho"}}]}]})",
                   "override \"Cabeza/Cam\": component Camera: field \"fieldOfView\": expected a number"},
        BrokenCase{"unknown id", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"component": "Holder", "fields": {"partner": "#head"}}]}]})",
                   "field \"partner\": no object with id \"head\" in this file"},
        BrokenCase{"unresolved path", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"component": "Holder", "fields": {"partner": {"path": "Sala/Nadie"}}}]}, {"name": "Sala"}]})",
                   "object \"P\": override 0: component Holder: field \"partner\": no object at the scene path \"Sala/Nadie\""},
        BrokenCase{"path lacks the component", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"component": "Holder", "fields": {"other": {"path": "Sala"}}}]}, {"name": "Sala"}]})",
                   "the object at \"Sala\" has no component of the field's kind"},
        BrokenCase{"ref and path", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"partner": {"ref": "a", "path": "A"}}}]}]})",
                   "either \"ref\" or \"path\""},
        BrokenCase{"unknown key", R"({"objects": [{"template": "templates/Pj", "name": "P", "overrides": [{"component": "Holder", "feilds": {}}]}]})",
                   "override 0: unknown key \"feilds\""},
        BrokenCase{"not an instance", R"({"objects": [{"name": "A", "overrides": []}]})",
                   "\"overrides\" belong to a template instance"}));

}  // namespace
