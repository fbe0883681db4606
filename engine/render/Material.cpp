/*
 * Builds materials from JSON text and answers lookups of their named parameters. Control runs from
 * a key through load(), which finds and reads the file, to parse(), which checks each member and
 * fills a new Material. The first problem throws ContentError through fail(), so a half-read
 * material is never returned. A loader registered at static initialization connects this path to
 * Assets.
 */
#include "engine/render/Material.h"

#include <fstream>
#include <sstream>

#include "engine/core/FileRead.h"
#include "engine/scene/Data.h"
#include "engine/ui/Texture.h"

namespace engine {

// Uses find() so that reading an unset name does not add it; hasFloat() tells an unset value from
// a stored 0.
float Material::getFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::getColor(const std::string& name) const {
  auto it = colors_.find(name);
  // Unset colours have alpha 0, unlike three-number colours from content, which get alpha 1.
  return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

std::shared_ptr<Asset> Material::getTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

// Parameter maps are copied, so later changes to one material's values stay there, but the texture
// pointers still share the same assets. Cloning a clone adds the ending again.
std::shared_ptr<Material> Material::clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->setKey(key().empty() ? std::string("(instance)") : key() + " (instance)");
  return copy;
}

namespace {

[[noreturn]] void fail(const std::string& name, const std::string& problem) {
  throw ContentError(name + ": " + problem);
}

Color readColor(const DataNode& n, const std::string& name, const std::string& what) {
  if (!n.isArray() || (n.size() != 3 && n.size() != 4)) fail(name, what + ": expected 3 or 4 numbers");
  // Alpha starts at 1 and stays so when only three numbers are given: [1, 0, 0] becomes (1, 0, 0,
  // 1).
  Color c{0, 0, 0, 1};
  for (std::size_t i = 0; i < n.size(); ++i) {
    if (!n[i].isNumber()) fail(name, what + ": expected 3 or 4 numbers");
    c[static_cast<int>(i)] = n[i].asFloat();
  }
  return c;
}

std::shared_ptr<Asset> readTexture(const DataNode& n, const std::string& name, const std::string& what) {
  // An explicit null is legal; under "textures" it is still stored, so hasTexture() is true while
  // getTexture() returns null.
  if (n.isNull()) return nullptr;
  if (!n.isString()) fail(name, what + ": expected a texture key");
  try {
    return Assets::load<Texture>(n.asString());
  } catch (const ContentError& e) {
    // Rethrows with the material's name and member in front, so the message shows who asked for
    // the texture.
    fail(name, what + ": " + e.what());
  }
}

}  // namespace

// Members left out keep the defaults of Material, so {} gives a white "Standard" material.
std::shared_ptr<Material> Material::parse(const std::string& json, const std::string& name) {
  const DataDocument doc = DataDocument::parse(json, name);
  const DataNode root = doc.root();
  if (!root.isObject()) fail(name, "expected an object");
  auto m = std::make_shared<Material>();
  for (const std::string& key : root.keys()) {
    const DataNode n = root[key];
    if (key == "shader") {
      if (!n.isString() || n.asString().empty()) fail(name, "\"shader\": expected a shader name");
      m->shader = n.asString();
      // Reads the shader source just to prove it exists, so parsing from plain text also depends
      // on the content folder.
      if (FileRead::whole(Assets::path("shaders/" + m->shader + ".frag"), FileRead::kShader).status != FileRead::Status::Ok)
        fail(name, "\"shader\": no shader \"" + m->shader + "\" (shaders/" + m->shader + ".frag)");
    } else if (key == "color") {
      m->color = readColor(n, name, "\"color\"");
    } else if (key == "mainTexture") {
      m->mainTexture = readTexture(n, name, "\"mainTexture\"");
    } else if (key == "floats" || key == "colors" || key == "textures") {
      if (!n.isObject()) fail(name, "\"" + key + "\": expected an object of named values");
      for (const std::string& param : n.keys()) {
        const std::string what = "\"" + key + "\"." + param;
        const DataNode v = n[param];
        if (key == "floats") {
          if (!v.isNumber()) fail(name, what + ": expected a number");
          m->setFloat(param, v.asFloat());
        } else if (key == "colors") {
          m->setColor(param, readColor(v, name, what));
        } else {
          m->setTexture(param, readTexture(v, name, what));
        }
      }
    } else {
      // Rejecting unknown names makes a misspelt member an error instead of a silent default.
      fail(name, "unknown member \"" + key + "\"");
    }
  }
  return m;
}

std::shared_ptr<Material> Material::load(const std::string& key) {
  static const std::string kEnding = ".material.json";
  const bool hasEnding = key.size() >= kEnding.size() && key.compare(key.size() - kEnding.size(), kEnding.size(), kEnding) == 0;
  // Both "wood" and "wood.material.json" lead to the same file, and errors name this full form.
  const std::string relative = hasEnding ? key : key + kEnding;
  const FileRead file = FileRead::whole(Assets::path(relative), FileRead::kContent);
  if (!file.ok()) throw ContentError(relative + ": cannot open the file (" + file.reason + ")");
  return parse(file.bytes, relative);
}

namespace {
const bool kRegistered = [] {
  Assets::registerLoader<Material>([](const std::string& key) { return Material::load(key); });
  return true;
}();
}  // namespace

}  // namespace engine
