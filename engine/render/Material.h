#pragma once
// Material: how a surface or a screen effect is drawn: a shader found by name under
// content/shaders/, a colour, a main texture and named float, colour and texture parameters that
// the shader reads as uniforms of the same name.
//
// Content: content/<key>.material.json (the key may carry the ending or not):
//   { "shader": "Standard", "color": [1, 0, 0, 1], "mainTexture": "textures/pared",
//     "floats": { "_Glossiness": 0.2 }, "colors": { "_EmissionColor": [0, 0, 0, 1] },
//     "textures": { "_NoiseTex": "textures/ruido" } }
//
// Shared materials are assets; a renderer's material() makes its own copy on first use so that a
// change reaches that renderer only.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Assets.h"

namespace engine {

class Material : public Asset {
 public:
  Material() = default;
  explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

  std::string shader = "Standard";
  Color color{1, 1, 1, 1};  // the uniform _Color
  // The uniform _MainTex: an image (engine::Texture) or a RenderTexture; null draws white.
  std::shared_ptr<Asset> mainTexture;

  void setFloat(const std::string& name, float value) { floats_[name] = value; }
  void setColor(const std::string& name, const Color& value) { colors_[name] = value; }
  void setTexture(const std::string& name, std::shared_ptr<Asset> texture) { textures_[name] = std::move(texture); }
  // Unset parameters read as 0, black and null.
  float getFloat(const std::string& name) const;
  Color getColor(const std::string& name) const;
  std::shared_ptr<Asset> getTexture(const std::string& name) const;
  bool hasFloat(const std::string& name) const { return floats_.count(name) > 0; }
  bool hasColor(const std::string& name) const { return colors_.count(name) > 0; }
  bool hasTexture(const std::string& name) const { return textures_.count(name) > 0; }

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, std::shared_ptr<Asset>>& textures() const { return textures_; }

  // A copy with the same shader and values (its key marks it as an instance of this one).
  std::shared_ptr<Material> clone() const;

  // Reads content/<key>(.material.json). Throws ContentError naming the file and the problem.
  static std::shared_ptr<Material> load(const std::string& key);
  // The same from a text (tests, tools).
  static std::shared_ptr<Material> parse(const std::string& json, const std::string& nameForErrors);

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Asset>> textures_;
};

}  // namespace engine
