/*
 * Translates between layer names and indices 0 to 31 through one shared table, filled on first use
 * with built-in names and then with those of layers.json. Every lookup goes through table(), so
 * after reload() the next one reads the file again.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Data.h"

namespace engine {
namespace {
struct Table {
  std::array<std::string, 32> names;
  bool loaded = false;
};
Table& table() {
  static Table t;
  if (!t.loaded) {
    // Set before reading, so a file that fails is logged once and not retried at each lookup.
    t.loaded = true;
    t.names[0] = "Default";
    t.names[1] = "TransparentFX";
    t.names[2] = "Ignore Raycast";
    t.names[4] = "Water";
    t.names[5] = "UI";
    const std::string path = Assets::path("layers.json");
    if (std::filesystem::exists(path)) {
      try {
        DataDocument doc = DataDocument::load(path);
        DataNode layers = doc.root()["layers"];
        for (const auto& key : layers.keys()) {
          const int n = layers[key].asInt();
          if (n >= 0 && n < 32) t.names[n] = key;
        }
      } catch (const ContentError& e) {
        log::error(e.what());
      }
    }
  }
  return t;
}
}  // namespace

int Layers::nameToLayer(const std::string& name) {
  const auto& names = table().names;
  // Unnamed slots hold empty strings, which an empty name must not match.
  for (int i = 0; i < 32; ++i)
    if (!name.empty() && names[i] == name) return i;
  return -1;
}

std::string Layers::layerToName(int layer) { return layer >= 0 && layer < 32 ? table().names[layer] : std::string(); }

int Layers::mask(std::initializer_list<const char*> names) {
  int m = 0;
  // Unknown names add no bit. With the built-in names, "Water" (4) and "UI" (5) give 16 + 32 = 48.
  for (const char* n : names)
    if (int l = nameToLayer(n); l >= 0) m |= 1 << l;
  return m;
}

void Layers::reload() { table().loaded = false; }

}  // namespace engine
