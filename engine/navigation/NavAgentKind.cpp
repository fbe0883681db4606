/*
 * Reads the agent kinds from a JSON file, checking each entry as it goes and stopping with a
 * ContentError at the first problem. The result holds at least one kind, because a missing file
 * gives the default one and an empty list is refused.
 */
#include "engine/navigation/NavAgentKind.h"

#include <cmath>
#include <filesystem>

#include "engine/scene/Data.h"

namespace engine {

std::vector<NavAgentKind> loadAgentKinds(const std::string& path) {
  if (!std::filesystem::exists(path)) return {NavAgentKind{}};
  const DataDocument doc = DataDocument::load(path);
  const DataNode list = doc.root()["agentKinds"];
  if (!list.valid() || !list.isArray() || list.size() == 0)
    throw ContentError(path + ": \"agentKinds\" must list at least one agent kind");
  std::vector<NavAgentKind> kinds;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DataNode node = list[i];
    const std::string where = path + ": agent kind " + std::to_string(i);
    if (!node.isObject()) throw ContentError(where + " is not an object");
    NavAgentKind k;
    for (const auto& key : node.keys()) {
      const DataNode v = node[key];
      if (key == "name") {
        if (!v.isString() || v.asString().empty()) throw ContentError(where + ": \"name\" must be a text");
        k.name = v.asString();
        continue;
      }
      // Picks the float member that the key names; null marks an unknown key, so a misspelt member
      // is an error instead of a silent default.
      float* field = key == "radius"   ? &k.radius
                     : key == "height" ? &k.height
                     : key == "climb"  ? &k.climb
                     : key == "slope"  ? &k.slope
                                       : nullptr;
      if (!field) throw ContentError(where + ": unknown member \"" + key + "\"");
      if (!v.isNumber() || !std::isfinite(v.asDouble()))
        throw ContentError(where + ": \"" + key + "\" must be a number");
      *field = v.asFloat();
    }
    // Each test is written as "not in range" so that a NaN, which fails every comparison, is
    // refused too.
    if (!(k.radius >= 0.05f && k.radius <= 10) || !(k.height > 0.1f && k.height <= 20) ||
        !(k.climb >= 0 && k.climb <= 5) || !(k.slope > 0 && k.slope < 90))
      throw ContentError(where + " (\"" + k.name +
                         "\"): needs a radius of 0.05 to 10, a height of 0.1 to 20, a climb of 0 to 5 and a slope "
                         "above 0 and below 90");
    // A kind without a name is called "Humanoid", so two unnamed entries clash here.
    for (const auto& other : kinds)
      if (other.name == k.name) throw ContentError(where + ": the name \"" + k.name + "\" is used twice");
    kinds.push_back(k);
  }
  return kinds;
}

}  // namespace engine
