/*
 * Checks the scene graph, scene loading and the camera against a real world object run by hand.
 * The tests build objects with make() and advance frames with step(), so they can look at the
 * state before and after a given frame. The scene loading tests first write a small content folder
 * to disk and load from it, and they share the global content root, which has to be put back
 * afterwards. Transform and camera tests need no files and compare positions within a small
 * tolerance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

void expectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using Transforms = EngineTest;

TEST_F(Transforms, EulerAnglesApplyZThenXThenY) {
  auto& o = make("O");
  o.transform().setEulerAngles({0, 90, 0});
  expectNear(o.transform().forward(), {1, 0, 0});  // a positive heading turns +Z toward +X
  o.transform().setEulerAngles({90, 0, 0});
  expectNear(o.transform().forward(), {0, -1, 0});  // positive pitch looks down
  // The heading goes in as -45 and comes back as -45 + 360 = 315, while pitch and roll are already
  // in range and return unchanged.
  o.transform().setEulerAngles({30, -45, 10});
  expectNear(o.transform().eulerAngles(), {30, 315, 10});  // reported in [0, 360)
  const Quat q = math::euler({30, 315, 10});
  // A quaternion product applies its rightmost factor first, so this turns about Z, then X, then
  // Y. The two results are compared by angle, because q and -q are the same rotation with
  // different components.
  const Quat byHand = math::angleAxis(315, {0, 1, 0}) * math::angleAxis(30, {1, 0, 0}) * math::angleAxis(10, {0, 0, 1});
  EXPECT_NEAR(math::angleBetween(q, byHand), 0.0f, 1e-2f);
}

TEST_F(Transforms, ChildrenFollowTheirParentAndKeepWorldPoseWhenMoved) {
  auto& parent = make("P");
  auto& child = make("C", &parent);
  child.transform().setLocalPosition({0, 0, 2});
  parent.transform().setPosition({1, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  // The parent's heading of 90 turns the child's offset of 2 along +Z into 2 along +X, so the
  // child lands at 1 + 2 = 3.
  expectNear(child.transform().position(), {3, 0, 0});
  child.transform().setParent(nullptr);
  expectNear(child.transform().position(), {3, 0, 0});
  // Passing false keeps the local values instead of the world pose. The local position stays (3,
  // 0, 0), and under the turned parent that is the world point (1, 0, -3).
  child.transform().setParent(&parent.transform(), false);
  expectNear(child.transform().localPosition(), {3, 0, 0});
  auto& mirror = make("Mirror");
  mirror.transform().setLocalScale({-1, 2, 1});
  child.transform().setParent(&mirror.transform());
  // Keeping the world scale of 1 means dividing by the new parent's scale on each axis: 1 / -1, 1
  // / 2 and 1 / 1.
  expectNear(child.transform().localScale(), {-1, 0.5f, 1});
  expectNear(child.transform().lossyScale(), {1, 1, 1});
  expectNear(parent.transform().inverseTransformPoint(child.transform().position()), {3, 0, 0});
}

TEST_F(Transforms, FindByPathAndByTag) {
  auto& root = make("Canvas");
  auto& panel = make("Panel", &root);
  auto& button = make("Boton", &panel);
  button.setTag("Respawn");
  EXPECT_EQ(world().find("Canvas/Panel/Boton"), &button);
  EXPECT_EQ(world().find("Boton"), &button);
  EXPECT_EQ(world().findWithTag("Respawn"), &button);
  // The button's own active flag is untouched; hiding an ancestor is enough to drop it from world
  // look-ups. The search through the root transform further down still finds it, with a path that
  // leaves out the root's own name.
  panel.setActive(false);
  EXPECT_EQ(world().find("Boton"), nullptr) << "look-ups see active objects only";
  EXPECT_EQ(root.transform().find("Panel/Boton"), &button.transform());
}

TEST_F(Transforms, ComponentLookUpsExactAndDerived) {
  struct Base : Component {};
  struct Derived : Base {};
  auto& o = make("O");
  auto& child = make("C", &o);
  child.addComponent<Derived>();
  EXPECT_NE(o.getComponentInChildren<Base>(), nullptr);
  EXPECT_EQ(child.getComponentExact<Base>(), nullptr);
  EXPECT_NE(child.getComponentExact<Derived>(), nullptr);
  // The search upward begins at the object itself, so the child finds its own component.
  EXPECT_EQ(child.getComponentInParent<Derived>(), child.getComponent<Derived>());
}

// Order matters in the constructor: the files must exist before the build list is read, and the
// list must be set before a scene can be loaded by name. Each test therefore starts with "One" as
// the active scene.
class SceneLoading : public EngineTest {
 protected:
  SceneLoading() {
    dir_ = profile() + "/content";
    std::filesystem::create_directories(dir_ + "/scenes");
    // Position in this list is the scene's index, so loadScene(1) means "Two".
    std::ofstream(dir_ + "/build.json")
        << R"({"scenes": ["scenes/One.json", "scenes/Two.json", "scenes/Broken.json"]})";
    std::ofstream(dir_ + "/scenes/One.json") << R"({"objects": [{"name": "InOne"}]})";
    std::ofstream(dir_ + "/scenes/Two.json") << R"({"objects": [{"name": "InTwo"}]})";
    // The JSON parses, but no component type is called "Nope", so the load fails while the objects
    // are being built.
    std::ofstream(dir_ + "/scenes/Broken.json") << R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})";
    saved_ = Assets::contentRoot();
    Assets::setContentRoot(dir_);
    world().setBuildList(BuildList::load(dir_));
    world().loadSceneNow("One");
  }
  ~SceneLoading() override { Assets::setContentRoot(saved_); }
  std::string dir_, saved_;
};

TEST_F(SceneLoading, BackgroundLoadRisesToNinetyPercentThenSwaps) {
  auto& keeper = make("Keeper");
  world().keepAcrossScenes(keeper);
  auto load = world().loadSceneAsync("Two");
  std::vector<float> progress;
  for (int i = 0; i < 6 && !load->done(); ++i) {
    step();
    progress.push_back(load->progress());
  }
  using ::testing::FloatEq;
  // Four steps of 0.225 reach 0.9, and the fifth frame does the swap and jumps to 1. ElementsAre
  // also fixes the number of entries at five, one below the loop's limit of six.
  EXPECT_THAT(progress, ::testing::ElementsAre(FloatEq(0.225f), FloatEq(0.45f), FloatEq(0.675f), FloatEq(0.9f), 1.0f));
  EXPECT_TRUE(load->done());
  EXPECT_FALSE(load->failed());
  EXPECT_EQ(world().activeSceneName(), "Two");
  EXPECT_NE(world().find("InTwo"), nullptr);
  EXPECT_EQ(world().find("InOne"), nullptr);
  EXPECT_NE(world().find("Keeper"), nullptr) << "objects marked to survive stay";
}

TEST_F(SceneLoading, ChildrenTakenOutOfASurvivorSurviveToo) {
  auto& keeper = make("Keeper");
  auto& kept = make("Kept", &keeper);
  auto& visitor = make("Visitor");
  world().keepAcrossScenes(keeper);
  // The child was under the survivor when it was marked, so it must outlive the scene even as a
  // root object.
  kept.transform().setParent(nullptr);
  visitor.transform().setParent(&keeper.transform());
  visitor.transform().setParent(nullptr);
  world().loadScene("Two");
  step();
  EXPECT_NE(world().find("Kept"), nullptr);
  EXPECT_NE(world().find("Visitor"), nullptr) << "it left the scene when it joined a survivor";
  EXPECT_EQ(world().find("InOne"), nullptr);
}

TEST_F(SceneLoading, SecondBackgroundLoadWhileOneRunsIsRefused) {
  auto first = world().loadSceneAsync("Two");
  auto second = world().loadSceneAsync("One");
  // The refusal shows at once, before any frame has run, and the first load carries on
  // undisturbed.
  EXPECT_TRUE(second->failed());
  step(6);
  EXPECT_EQ(world().activeSceneName(), "Two");
}

TEST_F(SceneLoading, BrokenOrUnknownScenesLeaveTheCurrentOneRunning) {
  for (const char* name : {"Broken", "Nowhere"}) {
    auto load = world().loadSceneAsync(name);
    step(6);
    EXPECT_TRUE(load->done());
    // A failed load also counts as done, so code that waits on done() does not wait forever but
    // has to ask failed() as well.
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(world().activeSceneName(), "One");
    EXPECT_NE(world().find("InOne"), nullptr);
  }
  // One error for each of the two background loads. The immediate load below reports its failure
  // by throwing instead, and it too leaves the old scene in place.
  EXPECT_EQ(engine::log::count(LogLevel::Error), 2u);
  EXPECT_THROW(world().loadSceneNow("Broken"), ContentError);
  EXPECT_NE(world().find("InOne"), nullptr);
}

TEST_F(SceneLoading, DirectLoadReplacesTheSceneAtTheEndOfTheFrame) {
  world().loadScene(1);
  EXPECT_EQ(world().activeSceneName(), "One");
  step();
  EXPECT_EQ(world().activeSceneName(), "Two");
}

using Cameras = EngineTest;

TEST_F(Cameras, WorldToScreenAndBack) {
  auto& o = make("Cam");
  o.setTag("MainCamera");
  auto& cam = o.addComponent<Camera>();
  Screen::setSize(1280, 720);
  EXPECT_EQ(Camera::main(), &cam);
  const Vec3 centre = cam.worldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  const Vec3 right = cam.worldToScreenPoint({1, 1, 10});
  EXPECT_GT(right.x, 640);
  EXPECT_GT(right.y, 360) << "screen y grows upward";
  EXPECT_LT(cam.worldToScreenPoint({0, 0, -5}).z, 0) << "behind the camera";
  const Ray ray = cam.screenPointToRay({right.x, right.y});
  expectNear(ray.direction, glm::normalize(Vec3(1, 1, 10)));
  // The z of a screen point is its depth in front of the camera, here 10, and that is what lets
  // the way back recover the full world point.
  expectNear(cam.screenToWorldPoint(right), {1, 1, 10});
}

}  // namespace
