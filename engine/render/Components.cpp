// Registration and small behaviour of the drawing module's plain components and settings.
#include <cmath>

#include "engine/render/CameraEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/WindZone.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Data.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

// Asks the current world on each call and returns by value, so the list is a snapshot. Without a
// world the result is empty instead of an error.
std::vector<Light*> Light::allLights() {
  std::vector<Light*> out;
  World* world = World::currentOrNull();
  if (!world) return out;
  return world->enabledComponents<Light>();
}

// Static state shared by the whole program; these starting values last until start() or reset()
// below, or another writer, replaces them.
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
float RenderSettings::fogDensity = 0.01f;
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogStartDistance = 0;
float RenderSettings::fogEndDistance = 300;
Color RenderSettings::ambientLight{0.21f, 0.23f, 0.26f, 1.0f};

// Repeats the seven initial values above by hand, so a changed default must be changed in both
// places, or the state after a reset differs from the state at program start.
void RenderSettings::reset() {
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  fogDensity = 0.01f;
  fogMode = FogMode::ExponentialSquared;
  fogStartDistance = 0;
  fogEndDistance = 300;
  ambientLight = {0.21f, 0.23f, 0.26f, 1.0f};
}

// Copies all seven fields over the shared settings, so with several such components the last one
// started wins. A field changed after this call does not reach RenderSettings through it.
void SceneRenderSettings::start() {
  RenderSettings::fog = fog;
  RenderSettings::fogColor = fogColor;
  RenderSettings::fogMode = fogMode;
  RenderSettings::fogDensity = fogDensity;
  RenderSettings::fogStartDistance = fogStartDistance;
  RenderSettings::fogEndDistance = fogEndDistance;
  RenderSettings::ambientLight = ambientLight;
}

// Returns the share of the surface colour that remains: 1 means no fog, 0 means fog only. With fog
// off the answer is 1 at every distance.
float RenderSettings::fogFactor(float distance) {
  if (!fog) return 1;
  float f = 1;
  switch (fogMode) {
    case FogMode::Linear: {
      const float span = fogEndDistance - fogStartDistance;
      // With start 0 and end 300, distance 75 gives 225 / 300 = 0.75. When the end is not beyond
      // the start, the division is skipped and fog becomes a hard step at the end distance.
      f = span > 0 ? (fogEndDistance - distance) / span : (distance < fogEndDistance ? 1.0f : 0.0f);
      break;
    }
    case FogMode::Exponential:
      f = std::exp(-fogDensity * distance);
      break;
    case FogMode::ExponentialSquared: {
      const float d = fogDensity * distance;
      // Squaring keeps near things clearer and thickens faster far away: at density 0.01, distance
      // 50 gives exp(-0.25), about 0.78, and distance 200 gives exp(-4), about 0.02.
      f = std::exp(-d * d);
      break;
    }
  }
  // Needed by the linear mode, which goes above 1 before the start distance and below 0 past the
  // end.
  return f < 0 ? 0 : (f > 1 ? 1 : f);
}

namespace {
// Render textures in content: <key>.rendertexture.json, { "width": 512, "height": 256 }.
std::shared_ptr<RenderTexture> loadRenderTexture(const std::string& key) {
  static const std::string kEnding = ".rendertexture.json";
  // The length test must come first: sizes are unsigned, so for a key shorter than the ending the
  // subtraction would wrap to a huge position.
  const bool hasEnding = key.size() >= kEnding.size() && key.compare(key.size() - kEnding.size(), kEnding.size(), kEnding) == 0;
  const std::string relative = hasEnding ? key : key + kEnding;
  const DataDocument doc = DataDocument::load(Assets::path(relative));
  const DataNode root = doc.root();
  const auto size = [&](const char* name) {
    // A root that is not an object is treated like a missing member, so both end in the same error
    // naming the file and the member.
    const DataNode n = root.isObject() ? root[name] : DataNode();
    if (!n.valid() || !n.isInteger() || n.asInt() < 1 || n.asInt() > 8192)
      throw ContentError(relative + ": \"" + name + "\" must be a whole number from 1 to 8192");
    return n.asInt();
  };
  return std::make_shared<RenderTexture>(size("width"), size("height"));
}

// The constant exists for its initializer, which registers the loader during static
// initialization.
const bool kRenderTextures = [] {
  Assets::registerLoader<RenderTexture>(loadRenderTexture);
  return true;
}();

// Names stand in the order of the enum values (Spot is 0, Directional 1, Point 2), so reordering
// LightType means reordering this list.
const RegisterEnum<LightType> kLightTypes({"Spot", "Directional", "Point"});
const RegisterEnum<WindZoneMode> kWindModes({"Directional", "Spherical"});

// Names by value; the modes start at 1.
const RegisterEnum<FogMode> kFogModes({"", "Linear", "Exponential", "ExponentialSquared"});

// The same seven settings that start() copies; a new one needs a field here, a line there and a
// default in reset().
const ComponentClass<SceneRenderSettings> kSceneRenderSettings("SceneRenderSettings", [](auto& c) {
  c.field("fog", &SceneRenderSettings::fog);
  c.field("fogColor", &SceneRenderSettings::fogColor);
  c.field("fogMode", &SceneRenderSettings::fogMode);
  c.field("fogDensity", &SceneRenderSettings::fogDensity);
  c.field("fogStartDistance", &SceneRenderSettings::fogStartDistance);
  c.field("fogEndDistance", &SceneRenderSettings::fogEndDistance);
  c.field("ambientLight", &SceneRenderSettings::ambientLight);
});

const ComponentClass<Light> kLight("Light", [](auto& c) {
  c.field("type", &Light::type);
  c.field("color", &Light::color);
  c.field("intensity", &Light::intensity, Range::atLeast(0));
  c.field("range", &Light::range, Range::atLeast(0));
  c.field("spotAngle", &Light::spotAngle, Range::between(0, 180));
  c.field("bounceIntensity", &Light::bounceIntensity, Range::atLeast(0));
});
// Only the radius carries a bound; the other wind numbers are registered without one.
const ComponentClass<WindZone> kWindZone("WindZone", [](auto& c) {
  c.field("mode", &WindZone::mode);
  c.field("radius", &WindZone::radius, Range::atLeast(0));
  c.field("windMain", &WindZone::windMain);
  c.field("windTurbulence", &WindZone::windTurbulence);
  c.field("windPulseMagnitude", &WindZone::windPulseMagnitude);
  c.field("windPulseFrequency", &WindZone::windPulseFrequency);
});
const ComponentClass<Outline> kOutline("Outline", [](auto& c) {
  c.field("outlineWidth", &Outline::outlineWidth, Range::atLeast(0));
  c.field("outlineColor", &Outline::outlineColor);
});
const ComponentClass<CameraEffect> kCameraEffect("CameraEffect",
                                                 [](auto& c) { c.field("material", &CameraEffect::material); });
}  // namespace

}  // namespace engine
