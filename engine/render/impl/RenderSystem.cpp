/*
 * Draws a world's cameras with OpenGL and shows the result in the window. Each frame, draw() culls
 * the renderers per camera, reports visibility changes, gathers the lights, draws each camera into
 * the shared screen image or its render texture, and then presents that image with the UI on top.
 * Without a GL device, culling and callbacks still run but nothing is drawn. Light choices are
 * indices into lights_, so the lights must be gathered before a camera is drawn. The Graphics
 * functions at the end serve callers that render, copy or read back pictures themselves.
 */
#include "engine/render/impl/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <unordered_map>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/impl/GlDevice.h"
#include "engine/render/impl/UiPass.h"
#include "engine/render/impl/WindowBackend.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
const SubsystemClass<RenderSystem> kRegistration(90);

constexpr int kMaxLights = 8;  // as MAX_LIGHTS in content/shaders/Internal/Lighting.glsl

// Drawn when a material names a shader that cannot be used: loud magenta, as content errors go.
const char* kErrorVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
void main() { gl_Position = uProjection * uView * uModel * vec4(aPosition, 1.0); }
)";
const char* kErrorFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// The outline shell: the mesh pushed out along its normals by a width in pixels, measured on the
// screen so that near and far objects get the same rim.
const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform float uOutlineWidth;
uniform vec2 uViewportSize;
void main() {
  vec4 clip = uProjection * uView * uModel * vec4(aPosition, 1.0);
  vec3 n = (uProjection * uView * vec4(uNormalMatrix * aNormal, 0.0)).xyz;
  vec2 dir = length(n.xy) > 1e-6 ? normalize(n.xy) : vec2(0.0);
  clip.xy += dir * uOutlineWidth * 2.0 / uViewportSize * clip.w;
  gl_Position = clip;
}
)";
const char* kOutlineFragment = R"(
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = _Color; }
)";

// Callers still have to check for null, as drawCamera does.
gl::Program* errorProgram(gl::Device& d) { return d.shaders.builtIn("error", kErrorVertex, kErrorFragment); }

// The steady clock is not moved by changes to the system time, which would upset the schedule in
// pace().
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sends time at four speeds: at 10 seconds the shader gets (0.5, 10, 20, 30). A negative location
// means the shader does not use it.
void setTimeUniform(GLint loc) {
  if (loc < 0) return;
  const float t = static_cast<float>(Time::time());
  glUniform4f(loc, t / 20.0f, t, t * 2.0f, t * 3.0f);
}

}  // namespace

// One light in the form the shaders take it: each Vec4 becomes one entry of a uniform array,
// packed by drawItems.
struct RenderSystem::LightData {
  Vec4 position{0};  // xyz position (w 1) or travel direction (w 0)
  Vec4 color{0};     // rgb colour times intensity, a range
  Vec4 spot{0};      // spot direction
  // For a spot, x is the cosine of the half angle and y that of 80 percent of it. No cosine
  // reaches the default 2, so it cannot be mistaken for a real cone.
  Vec4 cone{2, 2, 0, 0};
  // Kept apart from the colour, where it is already multiplied in, because chooseLights scores by
  // it.
  float intensity = 0;
  bool directional = false;
};

// One object ready to draw for one camera. The pointers own nothing, and the list lives just for
// one drawCamera call.
struct RenderSystem::DrawItem {
  Renderer* renderer = nullptr;
  gl::GpuMesh* mesh = nullptr;
  Material* material = nullptr;
  gl::Program* program = nullptr;
  Mat4 model{1};
  Bounds bounds;
  // Distance of the box centre from the eye along the view direction, not in a straight line;
  // blended items are sorted by it.
  float depth = 0;
  bool transparent = false;
  const Outline* outline = nullptr;
};

RenderSystem::RenderSystem(World& world) : world_(world) { RenderSettings::reset(); }
// Defined where gl::Target is a complete type, as destroying the frame buffers held in
// effectSources_ requires.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::current() {
  World* w = World::currentOrNull();
  return w ? w->subsystem<RenderSystem>() : nullptr;
}

void RenderSystem::sceneUnloading() {
  // Fog and ambient light belong to the scene that set them.
  RenderSettings::reset();
}

// The order matters: visibility callbacks run user code that may switch cameras, renderers and
// lights, so they come after culling but before lights are gathered and anything is drawn.
void RenderSystem::draw() {
  // Reset just here, so cameras rendered through Graphics between two frames add to the counts of
  // the last one.
  stats_ = {};
  const std::vector<Camera*> cameras = Camera::allCameras();
  cull(cameras);
  deliverVisibility();
  gl::Device* device = render::device();
  if (device) {
    gatherLights();
    device->meshes.sweep();
  }
  // perCamera_ was filled by cull() from this same list and is matched by index, so the camera
  // list must not be fetched again in between.
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    Camera* camera = cameras[i];
    if (!camera->isActiveAndEnabled()) continue;  // switched off by a visibility callback
    runEffectCallbacks(*camera);
    if (device) drawCamera(*device, *camera, perCamera_[i]);
  }
  if (device) {
    presentFrame(*device);
    pace();
  }
  // The reference turns empty once its camera is gone; erasing the entry frees that camera's
  // effect frame buffer with it.
  for (auto it = effectSources_.begin(); it != effectSources_.end();) {
    if (!it->second.first)
      it = effectSources_.erase(it);
    else
      ++it;
  }
}

// Fills the draw list of each camera and queues a change for each renderer whose visibility
// differs from last time. A renderer counts as visible when at least one camera sees it.
void RenderSystem::cull(const std::vector<Camera*>& cameras) {
  perCamera_.assign(cameras.size(), {});
  std::vector<Frustum> frustums;
  frustums.reserve(cameras.size());
  // Projection times view gives a frustum in world space, so it can be tested directly against the
  // transformed boxes.
  for (Camera* c : cameras) frustums.push_back(Frustum::fromMatrix(c->projectionMatrix() * c->viewMatrix()));

  std::vector<Ref<Renderer>> nowVisible;
  for (Renderer* r : world_.enabledComponents<Renderer>()) {
    bool seen = false;
    // A renderer without a mesh stays unseen, so one that loses its mesh while visible gets an
    // invisible change.
    if (const auto& mesh = r->drawnMesh()) {
      const Mat4 model = r->drawMatrix();
      const Bounds b = Bounds::fromMinMax(mesh->boundsMin, mesh->boundsMax).transformed(model);
      const int layer = r->object().layer();
      for (std::size_t i = 0; i < cameras.size(); ++i) {
        // Objects on a layer the camera does not show are left out of the culled count. That count
        // is per camera: an object outside two views adds 2.
        if (!cameras[i]->layerVisible(layer)) continue;
        if (!frustums[i].intersects(b)) {
          ++stats_.objectsCulled;
          continue;
        }
        seen = true;
        perCamera_[i].push_back({r, model, b});
      }
    }
    if (seen) nowVisible.emplace_back(r);
    // isVisible() still holds the previous state here; deliverVisibility updates it later.
    if (seen != r->isVisible()) changes_.emplace_back(Ref<Renderer>(r), seen);
  }
  // Renderers disabled, or on objects that left the active hierarchy, were not visited: they are
  // out of view.
  for (const Ref<Renderer>& old : visible_) {
    // A destroyed renderer needs no message. One that is still active was already handled by the
    // loop above and must not be queued twice.
    Renderer* r = old.get();
    if (r && !r->isActiveAndEnabled() && r->isVisible()) changes_.emplace_back(old, false);
  }
  // Replaced last, because the loop above still needs the previous list.
  visible_ = std::move(nowVisible);
}

// Works in two passes: all new states are set before the first callback runs, so a callback that
// asks about another renderer gets this frame's answer.
void RenderSystem::deliverVisibility() {
  if (changes_.empty()) return;
  // Moved to a local list, so that the loops below do not depend on the member while callbacks
  // run. The clear gives the moved-from vector a known state.
  const auto changes = std::move(changes_);
  changes_.clear();
  for (const auto& [r, seen] : changes)
    if (r) r->setVisibleState(seen);
  for (const auto& [r, seen] : changes) {
    // An earlier callback may have destroyed this renderer.
    if (!r) continue;
    // The components are copied as references first: a callback may add or remove some, which
    // would upset a loop over the object's own list. Each is tested again just before its call.
    std::vector<Ref<Component>> targets;
    for (const auto& c : r->object().components()) targets.emplace_back(c.get());
    for (const Ref<Component>& c : targets) {
      if (!c || !c->enabled()) continue;
      if (seen)
        c->onBecameVisible();
      else
        c->onBecameInvisible();
    }
  }
}

// Collects references first and tests each again before the call, since one effect's callback may
// destroy or disable another.
void RenderSystem::runEffectCallbacks(Camera& camera) {
  std::vector<Ref<CameraEffect>> effects;
  for (CameraEffect* e : camera.object().getComponents<CameraEffect>())
    if (e->enabled()) effects.emplace_back(e);
  for (const auto& e : effects)
    if (e && e->enabled()) e->onRenderImage();
}

// Rebuilds the list that chooseLights and drawItems index into; indices from an earlier call mean
// nothing afterwards.
void RenderSystem::gatherLights() {
  lights_.clear();
  for (Light* l : Light::allLights()) {
    LightData d;
    d.intensity = l->intensity;
    d.color = Vec4(Vec3(l->color) * l->intensity, l->range);
    const Vec3 forward = l->transform().forward();
    if (l->type == LightType::Directional) {
      d.directional = true;
      d.position = Vec4(forward, 0);
    } else {
      d.position = Vec4(l->transform().position(), 1);
      if (l->type == LightType::Spot) {
        // The clamp keeps the half angle below 90 degrees and above zero. An angle of 90 gives a
        // half angle of 45 and a cone of about (0.707, 0.809), the second being the cosine of 36
        // degrees.
        const float half = std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * math::kDegToRad;
        d.spot = Vec4(forward, 0);
        d.cone = Vec4(std::cos(half), std::cos(half * 0.8f), 0, 0);
      }
    }
    lights_.push_back(d);
  }
}

// Writes indices into lights_ in ascending order on every path, so drawItems can compare two
// choices with a plain vector comparison.
void RenderSystem::chooseLights(const Bounds& bounds, int limit, std::vector<int>& out) {
  out.clear();
  const int count = static_cast<int>(lights_.size());
  // Few enough lights: all of them (those out of reach add nothing in the shader).
  if (count <= limit) {
    for (int i = 0; i < count; ++i) out.push_back(i);
    return;
  }
  // Otherwise the strongest at the object: directional lights first, then by what the light
  // gives at the nearest point of the object's box; lights out of reach give nothing.
  lightScores_.clear();
  // The length of the extents is the radius of the sphere around the box, so the distance below is
  // measured to that sphere.
  const float radius = glm::length(bounds.extents);
  for (int i = 0; i < count; ++i) {
    const LightData& l = lights_[static_cast<std::size_t>(i)];
    if (l.directional) {
      // The large offset ranks directional lights ahead of positional ones of ordinary intensity,
      // and by intensity among themselves.
      lightScores_.emplace_back(1e6f + l.intensity, i);
      continue;
    }
    // For a light 10 units from the centre, radius 2 and range 16, dist is 8 and x is 0.5, so the
    // score is the intensity divided by 7.25. Inside the sphere the distance is 0 and the full
    // intensity counts.
    const float dist = std::max(0.0f, glm::distance(Vec3(l.position), bounds.center) - radius);
    if (dist > l.color.w) continue;
    // The lower bound avoids dividing by zero for a light with range 0.
    const float x = dist / std::max(l.color.w, 1e-4f);
    lightScores_.emplace_back(l.intensity / (1 + 25 * x * x), i);
  }
  // The stable sort keeps equal scores in light order. The second sort goes back to index order,
  // so that objects with the same lights in a different order of strength still get equal lists
  // and can share an upload or an instanced call.
  if (static_cast<int>(lightScores_.size()) > limit) {
    std::stable_sort(lightScores_.begin(), lightScores_.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    lightScores_.resize(static_cast<std::size_t>(limit));
    std::sort(lightScores_.begin(), lightScores_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  }
  for (const auto& s : lightScores_) out.push_back(s.second);
}

// Sets uniforms on the program in use, so the caller must have called glUseProgram with this one
// first. The main texture has unit 0; other samplers count up from 1.
void RenderSystem::bindMaterial(gl::Device& device, gl::Program& program, Material& material) {
  if (program.color >= 0) glUniform4fv(program.color, 1, glm::value_ptr(material.color));
  if (program.mainTex >= 0) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, device.textureOf(material.mainTexture, device.whiteTexture));
    glUniform1i(program.mainTex, 0);
  }
  // Every parameter the shader declares gets the material's value, or 0 / black / white when the
  // material does not set it, so no value leaks from the material drawn before.
  int unit = 1;
  for (const gl::Program::Parameter& p : program.parameters) {
    switch (p.type) {
      case GL_FLOAT:
        glUniform1f(p.location, material.getFloat(p.name));
        break;
      case GL_INT:
      case GL_BOOL:
        glUniform1i(p.location, static_cast<GLint>(material.getFloat(p.name)));
        break;
      case GL_FLOAT_VEC4:
        glUniform4fv(p.location, 1, glm::value_ptr(material.getColor(p.name)));
        break;
      case GL_FLOAT_VEC3:
        glUniform3fv(p.location, 1, glm::value_ptr(Vec3(material.getColor(p.name))));
        break;
      // Each sampler gets its own unit, in the order of the parameter list.
      case GL_SAMPLER_2D:
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, device.textureOf(material.getTexture(p.name), device.whiteTexture));
        glUniform1i(p.location, unit);
        ++unit;
        break;
      // Parameters of other types, such as matrices, are not set from the material.
      default:
        break;
    }
  }
}

// Works out the target and pixel rectangle, clears it, builds the draw list from the culled
// objects and draws it. With screen effects the scene first goes into a separate frame buffer,
// from which applyEffects writes to the target.
void RenderSystem::drawCamera(gl::Device& device, Camera& camera, const std::vector<Culled>& visible) {
  const RenderQuality& quality = RenderQuality::current();
  gl::Target* target = nullptr;
  if (camera.targetTexture) {
    target = &device.targetOf(*camera.targetTexture);
  } else {
    // The quality scale applies to the screen image but not to render textures: a 1920 x 1080
    // window at 0.5 is drawn at 960 x 540. At least one pixel is kept for a window of size zero.
    const int w = std::max(1, static_cast<int>(std::lround(Screen::width() * quality.resolutionScale)));
    const int h = std::max(1, static_cast<int>(std::lround(Screen::height() * quality.resolutionScale)));
    device.screen.ensure(w, h, true);
    target = &device.screen;
  }
  const Rect& v = camera.viewport;
  // Both edges are clamped rather than the size, so a viewport from -0.5 with width 1 covers the
  // range 0 to 0.5.
  const float x0 = std::clamp(v.x, 0.0f, 1.0f), y0 = std::clamp(v.y, 0.0f, 1.0f);
  const float x1 = std::clamp(v.x + v.width, 0.0f, 1.0f), y1 = std::clamp(v.y + v.height, 0.0f, 1.0f);
  const int vp[4] = {static_cast<int>(std::lround(x0 * static_cast<float>(target->width))),
                     static_cast<int>(std::lround(y0 * static_cast<float>(target->height))),
                     std::max(1, static_cast<int>(std::lround((x1 - x0) * static_cast<float>(target->width)))),
                     std::max(1, static_cast<int>(std::lround((y1 - y0) * static_cast<float>(target->height))))};

  // applyEffects picks its effects by the same test. If the two differed, the scene could be drawn
  // into the effect buffer and not reach the target.
  bool withEffects = false;
  if (quality.screenEffects)
    for (CameraEffect* e : camera.object().getComponents<CameraEffect>())
      if (e->enabled() && e->effectMaterial()) withEffects = true;

  gl::Target* drawInto = target;
  int drawVp[4] = {vp[0], vp[1], vp[2], vp[3]};
  if (withEffects) {
    // Each camera has its own effect source, as large as its viewport, so drawing in it starts at
    // 0, 0. Being kept between frames, it still holds the earlier picture for a camera that does
    // not clear.
    auto& entry = effectSources_[camera.instanceId()];
    entry.first = Ref<Camera>(camera);
    if (!entry.second) entry.second = std::make_unique<gl::Target>();
    entry.second->ensure(vp[2], vp[3], true);
    drawInto = entry.second.get();
    drawVp[0] = drawVp[1] = 0;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, drawInto->fbo);
  glViewport(drawVp[0], drawVp[1], drawVp[2], drawVp[3]);
  // glClear ignores the viewport but obeys the scissor. Without it, a camera covering half the
  // screen would wipe the other half too.
  glEnable(GL_SCISSOR_TEST);
  glScissor(drawVp[0], drawVp[1], drawVp[2], drawVp[3]);
  // glClear also obeys the write masks, so a depth mask left off would make the depth clear do
  // nothing.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  switch (camera.clearFlags) {
    // Skybox clears to the background colour, just as SolidColor does.
    case CameraClear::Skybox:
    case CameraClear::SolidColor: {
      const Color& c = camera.backgroundColor;
      glClearColor(c.x, c.y, c.z, c.w);
      glClearDepth(1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Keeps the colours already there, so this camera draws over the picture of an earlier one
    // without being hidden by its depth.
    case CameraClear::DepthOnly:
      glClearDepth(1);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }

  std::vector<DrawItem> items;
  items.reserve(visible.size());
  static const std::shared_ptr<Material> kDefault = std::make_shared<Material>();
  const Vec3 eye = camera.transform().position();
  const Vec3 forward = camera.transform().forward();
  for (const Culled& c : visible) {
    Renderer* r = c.renderer;
    // A callback may have switched the renderer off since it was culled.
    if (!r->isActiveAndEnabled()) continue;
    DrawItem it;
    it.mesh = device.meshes.get(r->drawnMesh());
    if (!it.mesh) continue;
    it.renderer = r;
    const auto& shared = r->sharedMaterials();
    // The first shared material is used for the whole mesh; an empty list or null entry falls back
    // to the default material.
    it.material = !shared.empty() && shared.front() ? shared.front().get() : kDefault.get();
    it.program = device.shaders.get(it.material->shader, gl::ShaderUse::Surface);
    if (!it.program) it.program = errorProgram(device);
    if (!it.program) continue;
    it.model = c.model;
    it.bounds = c.bounds;
    it.depth = glm::dot(it.bounds.center - eye, forward);
    // The alpha of the material's colour alone decides this; an alpha in its texture does not make
    // an item blended.
    it.transparent = it.material->color.w < 1.0f;
    if (quality.outlines)
      if (const Outline* o = r->object().getComponent<Outline>(); o && o->enabled() && o->outlineWidth > 0)
        it.outline = o;
    items.push_back(it);
  }
  drawItems(device, camera, items, drawVp[2], drawVp[3]);
  // The effects and later passes set their own viewport and are not meant to be cut by this
  // camera's rectangle.
  glDisable(GL_SCISSOR_TEST);
  drawInto->drawn = true;

  if (withEffects) applyEffects(device, camera, *drawInto, *target, vp);
  target->drawn = true;
  ++stats_.camerasDrawn;
}

// Draws the sorted items while skipping GL calls that would repeat the current state, then adds
// the outline shells. It sorts the caller's list in place.
void RenderSystem::drawItems(gl::Device& device, Camera& camera, std::vector<DrawItem>& items, int viewportW,
                             int viewportH) {
  // Opaque first, grouped by shader, material and mesh to save state changes; then blended ones
  // from far to near.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    // Which pointer is smaller has no meaning; comparing them just brings equal programs,
    // materials and meshes next to each other.
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.transparent) return a.depth > b.depth;
    if (a.program != b.program) return a.program < b.program;
    if (a.material != b.material) return a.material < b.material;
    return a.mesh < b.mesh;
  });

  const Mat4 view = camera.viewMatrix();
  const Mat4 projection = camera.projectionMatrix();
  const RenderQuality& quality = RenderQuality::current();
  const int lightLimit = std::min(quality.lightsPerObject, kMaxLights);

  // Set in full each time because fullscreenPass switches depth test, culling and blending off.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);

  struct ProgramState {
    bool prepared = false;
    std::vector<int> lights{-1};  // never matches a real choice at first
  };
  // GL keeps uniform values with each program while another is in use, so what was already sent is
  // remembered per program.
  std::unordered_map<gl::Program*, ProgramState> programs;
  gl::Program* current = nullptr;
  Material* currentMaterial = nullptr;
  bool blending = false;
  std::vector<int> chosen;
  // Four arrays of kMaxLights Vec4 each, one after another: position, colour, spot, cone. With 8
  // lights, the colour of light 2 starts at float 4 * (8 + 2) = 40.
  float lightBuffer[4 * 4 * kMaxLights];

  ProgramState* state = nullptr;
  std::vector<int> others;
  std::vector<float> instances;
  for (std::size_t i = 0; i < items.size();) {
    DrawItem& it = items[i];
    gl::Program& p = *it.program;
    if (&p != current) {
      state = &programs[&p];
      glUseProgram(p.id);
      current = &p;
      // Material uniforms set on the previous program do not carry over, so the material has to be
      // bound again even if it is the same.
      currentMaterial = nullptr;
      if (!state->prepared) {
        // These values are the same for all items of this camera, so each program gets them once
        // per call.
        state->prepared = true;
        if (p.view >= 0) glUniformMatrix4fv(p.view, 1, GL_FALSE, glm::value_ptr(view));
        if (p.projection >= 0) glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(projection));
        if (p.ambient >= 0) glUniform3fv(p.ambient, 1, glm::value_ptr(Vec3(RenderSettings::ambientLight)));
        if (p.fogMode >= 0) glUniform1i(p.fogMode, RenderSettings::fog ? static_cast<int>(RenderSettings::fogMode) : 0);
        if (p.fogColor >= 0) glUniform4fv(p.fogColor, 1, glm::value_ptr(RenderSettings::fogColor));
        if (p.fogParams >= 0)
          glUniform3f(p.fogParams, RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                      RenderSettings::fogEndDistance);
        setTimeUniform(p.time);
      }
    }
    if (it.material != currentMaterial) {
      bindMaterial(device, p, *it.material);
      currentMaterial = it.material;
    }
    // Blended items are tested against the depth buffer but do not write to it, so they are hidden
    // by opaque objects without hiding each other.
    if (it.transparent != blending) {
      blending = it.transparent;
      if (blending) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
      }
    }
    if (p.lightCount >= 0) {
      chooseLights(it.bounds, lightLimit, chosen);
      // Compared with what this program received last, not with the previous item. The initial -1
      // makes even an empty choice differ, so a light count of 0 is sent too.
      if (chosen != state->lights) {
        state->lights = chosen;
        const int n = static_cast<int>(chosen.size());
        for (int k = 0; k < n; ++k) {
          const LightData& l = lights_[static_cast<std::size_t>(chosen[static_cast<std::size_t>(k)])];
          std::copy_n(glm::value_ptr(l.position), 4, lightBuffer + 4 * k);
          std::copy_n(glm::value_ptr(l.color), 4, lightBuffer + 4 * (kMaxLights + k));
          std::copy_n(glm::value_ptr(l.spot), 4, lightBuffer + 4 * (2 * kMaxLights + k));
          std::copy_n(glm::value_ptr(l.cone), 4, lightBuffer + 4 * (3 * kMaxLights + k));
        }
        glUniform1i(p.lightCount, n);
        if (n > 0) {
          if (p.lightPosition >= 0) glUniform4fv(p.lightPosition, n, lightBuffer);
          if (p.lightColor >= 0) glUniform4fv(p.lightColor, n, lightBuffer + 4 * kMaxLights);
          if (p.lightSpot >= 0) glUniform4fv(p.lightSpot, n, lightBuffer + 8 * kMaxLights);
          if (p.lightCone >= 0) glUniform4fv(p.lightCone, n, lightBuffer + 12 * kMaxLights);
        }
      }
    }
    // Programs that take the matrices as plain uniforms draw one object per call.
    if (!p.instanced) {
      if (p.model >= 0) glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(it.model));
      if (p.normalMatrix >= 0) {
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(it.model));
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
      }
      glBindVertexArray(it.mesh->vao);
      glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
      ++stats_.objectsDrawn;
      ++stats_.drawCalls;
      ++i;
      continue;
    }
    // The opaque items that follow with the same shader, material, mesh and lights go in the same
    // call; blended ones one at a time, far to near.
    std::size_t end = i + 1;
    if (!it.transparent)
      for (; end < items.size(); ++end) {
        const DrawItem& next = items[end];
        if (next.program != it.program || next.material != it.material || next.mesh != it.mesh || next.transparent)
          break;
        // The light uniforms hold for the whole call, so an item with another choice ends the run.
        // The sort made equal items neighbours, but it does not consider lights.
        if (p.lightCount >= 0) {
          chooseLights(next.bounds, lightLimit, others);
          if (others != chosen) break;
        }
      }
    // Each instance adds 16 floats for the model matrix and 9 for the normal matrix, in the order
    // the mesh's instance attributes expect; three objects make 75 floats.
    instances.clear();
    for (std::size_t k = i; k < end; ++k) {
      const Mat4& m = items[k].model;
      const glm::mat3 normal = glm::inverseTranspose(glm::mat3(m));
      instances.insert(instances.end(), glm::value_ptr(m), glm::value_ptr(m) + 16);
      instances.insert(instances.end(), glm::value_ptr(normal), glm::value_ptr(normal) + 9);
    }
    device.meshes.uploadInstances(instances);
    glBindVertexArray(it.mesh->vao);
    glDrawElementsInstanced(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(end - i));
    stats_.objectsDrawn += static_cast<int>(end - i);
    ++stats_.drawCalls;
    i = end;
  }
  // The last item may have been a blended one; the shells below need depth writes and no blending.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  // Outline shells: only their back faces, so the object itself covers the inner part.
  gl::Program* shell = nullptr;
  for (const DrawItem& it : items) {
    if (!it.outline) continue;
    // The shell program is prepared at the first outlined item, so a view without outlines pays
    // nothing. If it cannot be built, the shells are skipped.
    if (!shell) {
      shell = device.shaders.builtIn("outline", kOutlineVertex, kOutlineFragment);
      if (!shell) break;
      glUseProgram(shell->id);
      glUniformMatrix4fv(shell->view, 1, GL_FALSE, glm::value_ptr(view));
      glUniformMatrix4fv(shell->projection, 1, GL_FALSE, glm::value_ptr(projection));
      // The size of the drawn area, not of the window: a width of 3 on 800 pixels shifts by 3 * 2
      // / 800 = 0.0075 of the -1..1 range. At half resolution, the same rim looks 6 window pixels
      // wide.
      glUniform2f(shell->viewportSize, static_cast<float>(viewportW), static_cast<float>(viewportH));
      glCullFace(GL_FRONT);
    }
    glUniform1f(shell->outlineWidth, it.outline->outlineWidth);
    glUniform4fv(shell->color, 1, glm::value_ptr(it.outline->outlineColor));
    glUniformMatrix4fv(shell->model, 1, GL_FALSE, glm::value_ptr(it.model));
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(it.model));
    glUniformMatrix3fv(shell->normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    // This vertex array has the averaged normals but the same triangles, so the mesh's index count
    // still holds.
    glBindVertexArray(device.meshes.outline(*it.mesh));
    glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
  }
  glCullFace(GL_BACK);
  glBindVertexArray(0);
}

// Draws one triangle over the current viewport with the source as main texture. The caller binds
// the frame buffer and sets the viewport first.
void RenderSystem::fullscreenPass(gl::Program& program, std::uint32_t sourceTexture, int sourceWidth,
                                  int sourceHeight, Material* material) {
  gl::Device* device = render::device();
  if (!device) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(program.id);
  static Material kPlain;
  bindMaterial(*device, program, material ? *material : kPlain);
  // Has to follow bindMaterial, which puts the material's own main texture on unit 0; the source
  // picture replaces it. A source of 0 reads as black.
  if (program.mainTex >= 0) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture ? sourceTexture : device->blackTexture);
    glUniform1i(program.mainTex, 0);
  }
  if (program.mainTexTexelSize >= 0) {
    const float w = static_cast<float>(std::max(sourceWidth, 1)), h = static_cast<float>(std::max(sourceHeight, 1));
    // For an 800 x 600 source this is (1/800, 1/600, 800, 600), which lets a shader step to
    // neighbouring pixels.
    glUniform4f(program.mainTexTexelSize, 1.0f / w, 1.0f / h, w, h);
  }
  setTimeUniform(program.time);
  glBindVertexArray(device->emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++stats_.drawCalls;
}

// Runs the camera's effects as a chain, each reading the picture the one before it wrote. With
// three effects the path is source, scratch 0, scratch 1, target.
void RenderSystem::applyEffects(gl::Device& device, Camera& camera, gl::Target& source, gl::Target& target,
                                const int vp[4]) {
  std::vector<CameraEffect*> effects;
  for (CameraEffect* e : camera.object().getComponents<CameraEffect>())
    if (e->enabled() && e->effectMaterial()) effects.push_back(e);
  GLuint picture = source.color;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // Holding the shared pointer keeps the material alive for the whole pass.
    const std::shared_ptr<Material> material = effects[i]->effectMaterial();
    gl::Program* program = device.shaders.get(material->shader, gl::ShaderUse::Effect);
    // An effect whose shader cannot be used passes the picture on unchanged instead of breaking
    // the chain.
    if (!program) program = device.shaders.get("Internal/Copy", gl::ShaderUse::Effect);
    if (!program) return;
    // The last effect alone writes to the real target, and just within the camera's rectangle
    // there.
    const bool last = i + 1 == effects.size();
    if (last) {
      glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
      glViewport(vp[0], vp[1], vp[2], vp[3]);
    } else {
      // Alternating between two buffers keeps a pass from reading the texture it is writing to.
      gl::Target& step = device.scratch(static_cast<int>(i % 2), vp[2], vp[3]);
      glBindFramebuffer(GL_FRAMEBUFFER, step.fbo);
      glViewport(0, 0, vp[2], vp[3]);
    }
    fullscreenPass(*program, picture, vp[2], vp[3], material.get());
    if (!last) picture = device.scratch(static_cast<int>(i % 2), vp[2], vp[3]).color;
  }
}

// The 3-D image, scaled to the window's size, into the bound draw frame buffer.
void RenderSystem::blitScreen(gl::Device& device, GLuint into, int w, int h) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  glViewport(0, 0, w, h);
  // A blit is cut by the scissor rectangle, as drawing is.
  glDisable(GL_SCISSOR_TEST);
  // Without a screen image from the open context the result is plain black, so the UI still has a
  // clean background.
  if (device.screen.valid()) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, device.screen.fbo);
    // Equal sizes are copied pixel for pixel; otherwise linear filtering smooths the scaling.
    const bool same = device.screen.width == w && device.screen.height == h;
    glBlitFramebuffer(0, 0, device.screen.width, device.screen.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Binds both the read and the draw side again, so the UI that follows is drawn over the image.
  glBindFramebuffer(GL_FRAMEBUFFER, into);
}

// Frame buffer 0 is the window itself. The UI goes on after the scaling, at full window resolution
// whatever the quality scale.
void RenderSystem::presentFrame(gl::Device& device) {
  const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  blitScreen(device, 0, w, h);
  render::drawUi(device, world_, w, h);
  ++device.framesPresented;
  render::present();
}

// Builds the shown picture again from the kept screen image and a new UI pass instead of reading
// the window back. Returns false before the first presented frame, when there is nothing to show.
bool RenderSystem::composePicture(gl::Device& device, gl::Target& into) {
  if (device.framesPresented == 0) return false;
  const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  into.ensure(w, h, false);
  blitScreen(device, into.fbo, w, h);
  render::drawUi(device, world_, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  into.drawn = true;
  return true;
}

void RenderSystem::pace() {
  // With vertical sync the swap itself waits for the display; where it does not hold (a driver
  // without a display, or one that refuses the interval) the frame rate is capped here: at the
  // target, or at the display's rate over the sync count asked for.
  const int sync = Quality::vSyncCount();
  if (sync > 0 && render::syncHolds()) return;
  int fps = Application::targetFrameRate();
  // Without a target rate, a 60 Hz display and a sync count of 2 give 30 frames per second. If
  // both are unset, the rate stays at zero and there is no cap.
  if (fps <= 0 && sync > 0) fps = std::max(1, render::displayRate() / sync);
  if (fps <= 0) return;
  const double now = steadySeconds();
  // After a long stall start a new schedule rather than racing to catch up.
  if (nextFrameAt_ == 0 || now - nextFrameAt_ > 0.25) nextFrameAt_ = now;
  // Advances from the planned time, not from now, so a small delay is made up: at 50 frames per
  // second, a frame 5 ms late is followed by a wait that is 5 ms shorter.
  nextFrameAt_ += 1.0 / fps;
  if (nextFrameAt_ > now)
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

// Draws one camera outside the usual frame with its own culling. perCamera_, visible_ and the
// renderers' visibility states stay untouched, so no visibility callbacks are sent.
void RenderSystem::renderCamera(Camera& camera) {
  runEffectCallbacks(camera);
  gl::Device* device = render::device();
  if (!device) return;
  const Frustum frustum = Frustum::fromMatrix(camera.projectionMatrix() * camera.viewMatrix());
  std::vector<Culled> visible;
  for (Renderer* r : world_.enabledComponents<Renderer>()) {
    if (!r->drawnMesh() || !camera.layerVisible(r->object().layer())) continue;
    const Bounds b = r->bounds();
    if (frustum.intersects(b)) visible.push_back({r, r->drawMatrix(), b});
  }
  // Gathered again because lights may have moved or changed since the last frame.
  gatherLights();
  drawCamera(*device, camera, visible);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// ---- Graphics ----

bool Graphics::available() { return render::device() != nullptr; }

void Graphics::render(Camera& camera) {
  if (RenderSystem* s = RenderSystem::current()) s->renderCamera(camera);
}

// A null source reads as black and a null destination means the shared screen image. Without a
// material, or when its shader cannot be used, the picture is copied as it is.
void Graphics::blit(const RenderTexture* source, RenderTexture* destination, Material* material) {
  gl::Device* device = render::device();
  RenderSystem* system = RenderSystem::current();
  if (!device || !system) return;
  GLuint picture = 0;
  int sw = 1, sh = 1;
  if (source) {
    // targetOf may have to create the frame buffer kept in the texture's backend field, hence the
    // cast; the picture is just read.
    gl::Target& s = device->targetOf(const_cast<RenderTexture&>(*source));
    picture = s.color;
    sw = s.width;
    sh = s.height;
  }
  gl::Target* out = nullptr;
  if (destination) {
    out = &device->targetOf(*destination);
  } else {
    // An existing screen image keeps its size, which may be scaled by the quality setting.
    if (!device->screen.fbo) device->screen.ensure(Screen::width(), Screen::height(), true);
    out = &device->screen;
  }
  // GL leaves the result undefined when a texture is read while it is being drawn to.
  if (out->color == picture) {
    log::error("Graphics::blit: the source and the destination are the same texture");
    return;
  }
  gl::Program* program = material ? device->shaders.get(material->shader, gl::ShaderUse::Effect) : nullptr;
  if (!program) program = device->shaders.get("Internal/Copy", gl::ShaderUse::Effect);
  if (!program) return;
  glBindFramebuffer(GL_FRAMEBUFFER, out->fbo);
  glViewport(0, 0, out->width, out->height);
  glDisable(GL_SCISSOR_TEST);
  system->fullscreenPass(*program, picture, sw, sh, material);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // readPixels gives back nothing for a target without this mark.
  out->drawn = true;
}

// Looks at the backend field directly instead of calling targetOf, so reading does not create a
// buffer. The result is empty for a texture that was never drawn to or whose GL names belong to a
// closed context.
std::vector<std::uint8_t> Graphics::readPixels(const RenderTexture& texture) {
  gl::Device* device = render::device();
  if (!device || !texture.backend) return {};
  const auto& t = *static_cast<const gl::Target*>(texture.backend.get());
  if (!t.drawn || !t.valid()) return {};
  auto px = gl::Device::read(t);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return px;
}

// The reference is to the system's live counters, which the next draw() resets; copy them to keep
// them. Without a system, a static set of default values is returned.
const Graphics::FrameStats& Graphics::lastFrame() {
  static const FrameStats kNone;
  RenderSystem* s = RenderSystem::current();
  return s ? s->stats() : kNone;
}

}  // namespace engine
