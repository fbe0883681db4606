#pragma once
// The body an agent kind is baked for: the mesh keeps `radius` off walls, needs `height` of
// clearance, steps up `climb` and walks slopes up to `slope`. Each kind gets its own mesh.
#include <string>
#include <vector>

namespace engine {

struct NavAgentKind {
  std::string name = "Humanoid";
  float radius = 0.5f;  // metres
  float height = 2.0f;  // metres
  float climb = 0.4f;   // highest step, metres
  float slope = 45.0f;  // steepest walkable slope, degrees
};

// The kinds of content/navigation.json:
//   { "agentKinds": [ { "name": "Humanoid", "radius": 0.5, "height": 2, "climb": 0.4, "slope": 45 } ] }
// Members left out take the defaults above. Without the file there is one kind, "Humanoid", with
// the defaults. Throws ContentError naming the file and the kind for a broken file.
std::vector<NavAgentKind> loadAgentKinds(const std::string& path);

}  // namespace engine
