#pragma once
// A component that writes every callback it receives into one shared list, so that tests can read
// the order of the lifecycle.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

struct Recorder : engine::Component {
  static std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
  }
  // The label of the next recorder made, so that its creation calls already carry it.
  static std::string& nextLabel() {
    static std::string l;
    return l;
  }
  // Physics steps come at their own pace; most tests leave them out of the record.
  static bool& recordFixed() {
    static bool r = false;
    return r;
  }
  std::string label = nextLabel();
  void note(const char* what) { calls().push_back(label + "." + what); }
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override {
    if (recordFixed()) note("fixedUpdate");
  }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
};
