#pragma once
// Layer names (content/layers.json: {"layers": {"Default": 0, "Jugador": 8, ...}}).
#include <string>

namespace engine {

class Layers {
 public:
  // -1 when the name is unknown.
  static int nameToLayer(const std::string& name);
  static std::string layerToName(int layer);
  // A mask with the bits of the named layers.
  static int mask(std::initializer_list<const char*> names);
  static void reload();
};

}  // namespace engine
