// The World's lists of enabled components by kind, the look-up of components by type, and
// handles read through a base.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

struct Marker : Component {};
struct Special : Marker {};
struct Other : Component {};

// A second base ahead of Component puts the Component part away from the start of the object.
struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {1, 2, 3};
};
struct Both : Padding, Component, Listener {};

using ComponentLists = EngineTest;

std::vector<std::string> namesOf(const std::vector<Marker*>& list) {
  std::vector<std::string> out;
  for (const Marker* m : list) out.push_back(m->object().name());
  return out;
}

TEST_F(ComponentLists, FollowEnableDisableActivityAndDestructionInSceneOrder) {
  auto& a = make("A");
  auto& b = make("B");
  auto& child = make("A.child", &a);
  a.addComponent<Marker>();
  auto& special = b.addComponent<Special>();
  child.addComponent<Marker>();
  b.addComponent<Other>();
  EXPECT_EQ(namesOf(world().enabledComponents<Marker>()), (std::vector<std::string>{"A", "A.child", "B"}))
      << "derived classes count, children follow their parent";

  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"disabled", [&] { special.setEnabled(false); }, {"A", "A.child"}},
      {"enabled again: back in its place", [&] { special.setEnabled(true); }, {"A", "A.child", "B"}},
      {"parent deactivated", [&] { a.setActive(false); }, {"B"}},
      {"parent active again", [&] { a.setActive(true); }, {"A", "A.child", "B"}},
      {"moved first", [&] { b.transform().setAsFirstSibling(); }, {"B", "A", "A.child"}},
      {"asked to go: left out at once", [&] { world().destroy(child); }, {"B", "A"}},
      {"gone at the end of the frame", [&] { step(); }, {"B", "A"}},
      {"added during the run", [&] { make("C").addComponent<Special>(); }, {"B", "A", "C"}},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(namesOf(world().enabledComponents<Marker>()), c.expected) << c.what;
  }
  EXPECT_EQ(world().enabledComponents<Other>().size(), 1u);
}

TEST_F(ComponentLists, CamerasComeFromTheListInDepthOrder) {
  auto& far = make("Far").addComponent<Camera>();
  auto& near = make("Near").addComponent<Camera>();
  auto& main = make("Main");
  main.setTag("MainCamera");
  auto& mainCamera = main.addComponent<Camera>();
  far.depth = 5;
  near.depth = -1;
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&near, &mainCamera, &far}));
  EXPECT_EQ(Camera::main(), &mainCamera);
  mainCamera.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&near, &far}));
}

TEST_F(ComponentLists, LookUpsThroughAnyBaseFindTheRightPart) {
  auto& o = make("O");
  auto& both = o.addComponent<Both>();
  o.addComponent<Marker>();
  // Asked twice: the second answer comes from what was learnt of the class the first time.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(o.getComponent<Both>(), &both);
    Listener* listener = o.getComponent<Listener>();
    ASSERT_EQ(listener, static_cast<Listener*>(&both)) << "round " << round;
    listener->heard = 7;
    EXPECT_EQ(both.heard, 7);
    EXPECT_EQ(o.getComponents<Listener>().size(), 1u);
    EXPECT_EQ(o.getComponent<Other>(), nullptr);
  }
  // A handle read through a base or another class keeps pointing at the same part, and empties
  // with its target.
  const Ref<Both> ref(both);
  const Ref<Component> asComponent = ref;
  EXPECT_EQ(asComponent.get(), static_cast<Component*>(&both));
  world().destroy(o);
  step();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(asComponent.get(), nullptr);
  EXPECT_TRUE(Ref<Component>(ref).empty());
}

TEST_F(ComponentLists, ManyRootsAndChildrenGoTogether) {
  // Destroyed in one frame: every second root, a child of a survivor and a grandchild below it; a
  // child moved out of a doomed root stays.
  std::vector<SceneObject*> roots;
  for (int i = 0; i < 10; ++i) roots.push_back(&make("R" + std::to_string(i)));
  auto& kept = make("kept", roots[0]);
  auto& gone = make("gone", roots[1]);
  auto& goneToo = make("goneToo", &gone);  // asked for too, inside a tree that goes
  auto& rescued = make("rescued", roots[2]);
  for (int i = 0; i < 10; i += 2) world().destroy(*roots[static_cast<std::size_t>(i)]);
  world().destroy(goneToo);  // before its parent, so that both are taken out of their lists
  world().destroy(gone);
  rescued.transform().setParent(&roots[1]->transform());
  const Ref<SceneObject> keptRef(kept), rescuedRef(rescued);
  step();
  std::vector<std::string> left;
  for (const auto& r : world().roots()) left.push_back(r->name());
  EXPECT_EQ(left, (std::vector<std::string>{"R1", "R3", "R5", "R7", "R9"}));
  EXPECT_TRUE(keptRef.empty());
  ASSERT_FALSE(rescuedRef.empty());
  EXPECT_EQ(roots[1]->children().size(), 1u);
  EXPECT_EQ(roots[1]->children()[0].get(), rescuedRef.get());
}

}  // namespace
