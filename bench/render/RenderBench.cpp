// Frame time of a 1,000-box scene at 1280 x 720 drawn by the engine (culling, sorting, lights,
// the 3-D image, the UI pass and the presented picture), next to a bare OpenGL loop drawing the
// same boxes with the same shader into a frame buffer of its own and presenting it as the engine
// does (a blit onto the window, then the swap): once with a draw call per box, once with a single
// instanced draw. Both end every frame with glFinish so that the software rasteriser's work is
// inside the measurement. Only quality levels at full resolution (4 and 5) draw the same pixels
// as the bare loop; the lower ones are there to show what the resolution scale buys. The first
// pictures of the engine at level 5 and of the bare loop are compared (pixels_that_differ: the
// share of pixels more than a few levels apart), and the run fails when they part.
//
//   SDL_VIDEODRIVER=offscreen build/release/bench/render/bench_render
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Window.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSide = 10;  // 10 x 10 x 10 boxes

bool openWindow() {
  static const bool ok = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!std::getenv("ENCIERRO_CONTENT")) Assets::setContentRoot(ENCIERRO_CONTENT_DIR);
    log::setEcho(false);
    return Window::open("bench", kWidth, kHeight, true);
  }();
  return ok;
}

Vec3 boxPosition(int i) {
  const int x = i % kSide, y = (i / kSide) % kSide, z = i / (kSide * kSide);
  return {static_cast<float>(x - kSide / 2) * 2.0f + 1, static_cast<float>(y - kSide / 2) * 2.0f + 1,
          static_cast<float>(z) * 2.0f};
}
constexpr Vec3 kEye{0, 0, -22};

// The pictures of each side after its first frame (RGBA, bottom row first), for the check that the
// engine at full resolution and the bare loop draw the same boxes alike.
std::vector<std::uint8_t>& enginePicture() {
  static std::vector<std::uint8_t> px;
  return px;
}
std::vector<std::uint8_t>& barePicture() {
  static std::vector<std::uint8_t> px;
  return px;
}
// Fails the run when more than one pixel in a hundred differs by more than a few levels.
void comparePictures(benchmark::State& state) {
  const auto& a = enginePicture();
  const auto& b = barePicture();
  if (a.empty() || b.empty()) return;
  if (a.size() != b.size()) {
    state.SkipWithError("the pictures differ in size");
    return;
  }
  std::size_t off = 0;
  for (std::size_t i = 0; i + 3 < a.size(); i += 4)
    for (std::size_t k = 0; k < 3; ++k)
      if (std::abs(int(a[i + k]) - int(b[i + k])) > 3) {
        ++off;
        break;
      }
  const double share = static_cast<double>(off) / static_cast<double>(a.size() / 4);
  state.counters["pixels_that_differ"] = share;
  if (share > 0.01) state.SkipWithError("the engine and the bare loop drew different pictures");
}

void setUp() {
  Screen::setSize(kWidth, kHeight);
  Quality::setVSyncCount(0);
  Application::setTargetFrameRate(-1);
}

void BM_EngineFrame(benchmark::State& state) {
  if (!openWindow()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  setUp();
  Quality::setLevel(static_cast<int>(state.range(0)));
  World world;
  SceneObject& cam = world.createObject("Camera");
  cam.transform().setPosition(kEye);
  auto& camera = cam.addComponent<Camera>();
  camera.clearFlags = CameraClear::SolidColor;
  auto& sun = world.createObject("Sun").addComponent<Light>();
  sun.type = LightType::Directional;
  sun.transform().setEulerAngles({30, 20, 0});
  auto mesh = Mesh::load("primitive:box");
  auto material = std::make_shared<Material>("Standard");
  for (int i = 0; i < kSide * kSide * kSide; ++i) {
    SceneObject& o = world.createObject("Box");
    o.transform().setPosition(boxPosition(i));
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = mesh;
    r.setSharedMaterial(material);
  }
  world.runFrame(1.0 / 60);
  glFinish();
  if (state.range(0) == 5) {
    int w = 0, h = 0;
    enginePicture() = Window::readScreen(w, h);
  }
  for (auto _ : state) {
    world.runFrame(1.0 / 60);
    glFinish();
  }
  if (state.range(0) == 5) comparePictures(state);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawn"] = Graphics::lastFrame().objectsDrawn;
  if (const char* shot = std::getenv("BENCH_SCREENSHOT")) Window::saveScreenshot(shot);
}
BENCHMARK(BM_EngineFrame)->Arg(5)->Arg(4)->Arg(3)->Arg(0)->ArgName("quality")->Unit(benchmark::kMillisecond)->UseRealTime();

std::string readContent(const std::string& key) {
  std::ifstream in(Assets::path(key));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

GLuint compile(GLenum stage, const std::string& text) {
  const GLuint s = glCreateShader(stage);
  const char* c = text.c_str();
  glShaderSource(s, 1, &c, nullptr);
  glCompileShader(s);
  return s;
}

// The same boxes, shader, light and view, drawn with nothing but GL calls; instanced:1 draws them
// all with one call, taking the model and normal matrices from a per-instance buffer.
void BM_BareGlLoop(benchmark::State& state) {
  const bool instanced = state.range(0) != 0;
  if (!openWindow()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  setUp();
  std::string lighting = readContent("shaders/Internal/Lighting.glsl");
  std::string fragment = readContent("shaders/Standard.frag");
  fragment.replace(fragment.find("#include \"Internal/Lighting.glsl\""), 33, lighting);
  const std::string header = "#version 330 core\n";
  const GLuint program = glCreateProgram();
  // The stock vertex shader takes its matrices per instance: the loop with a draw per box reads
  // them from uniforms instead, as a program without instancing would.
  std::string vertex = readContent("shaders/Standard.vert");
  const auto swap = [&vertex](const std::string& from, const std::string& to) {
    if (const auto at = vertex.find(from); at != std::string::npos) vertex.replace(at, from.size(), to);
  };
  if (instanced) {
    swap("uniform mat4 uModel;", "layout(location = 4) in mat4 aModel;");
    swap("uniform mat3 uNormalMatrix;", "layout(location = 8) in mat3 aNormalMatrix;");
    swap("uModel *", "aModel *");
    swap("uNormalMatrix *", "aNormalMatrix *");
  } else {
    swap("layout(location = 4) in mat4 aModel;", "uniform mat4 aModel;");
    swap("layout(location = 8) in mat3 aNormalMatrix;", "uniform mat3 aNormalMatrix;");
    swap("uniform mat4 uModel;", "uniform mat4 aModel;");
    swap("uniform mat3 uNormalMatrix;", "uniform mat3 aNormalMatrix;");
    swap("uModel *", "aModel *");
    swap("uNormalMatrix *", "aNormalMatrix *");
  }
  glAttachShader(program, compile(GL_VERTEX_SHADER, header + vertex));
  glAttachShader(program, compile(GL_FRAGMENT_SHADER, header + fragment));
  glBindAttribLocation(program, 0, "aPosition");
  glBindAttribLocation(program, 1, "aNormal");
  glBindAttribLocation(program, 2, "aUv");
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    state.SkipWithError("shader did not link");
    return;
  }

  auto mesh = Mesh::load("primitive:box");
  std::vector<float> data;
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    const Vec3 p = mesh->positions[i], n = mesh->normals[i];
    const Vec2 t = mesh->uvs[i];
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  GLuint vao, vbo, ibo, white;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * 4), data.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * 4), mesh->indices.data(),
               GL_STATIC_DRAW);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(12));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(24));
  const unsigned char px[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

  // The window has no depth buffer (the engine draws the 3-D image off screen), so the loop gets a
  // frame buffer of its own, as any program that draws with depth would.
  GLuint fbo, colour, depth;
  glGenTextures(1, &colour);
  glBindTexture(GL_TEXTURE_2D, colour);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);

  const Mat4 view = glm::translate(Mat4(1), -kEye);
  const Mat4 projection = glm::perspectiveLH_NO(60 * math::kDegToRad, static_cast<float>(kWidth) / kHeight, 0.3f, 1000.0f);
  const Vec3 lightDir = math::euler(30, 20, 0) * Vec3(0, 0, 1);
  std::vector<Mat4> models;
  for (int i = 0; i < kSide * kSide * kSide; ++i) models.push_back(glm::translate(Mat4(1), boxPosition(i)));
  const glm::mat3 normal(1);
  const auto at = [program](const char* n) { return glGetUniformLocation(program, n); };
  GLuint instances = 0;
  if (instanced) {
    std::vector<float> perInstance;
    for (const Mat4& m : models) {
      perInstance.insert(perInstance.end(), glm::value_ptr(m), glm::value_ptr(m) + 16);
      perInstance.insert(perInstance.end(), glm::value_ptr(normal), glm::value_ptr(normal) + 9);
    }
    glGenBuffers(1, &instances);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(perInstance.size() * 4), perInstance.data(), GL_STREAM_DRAW);
    constexpr GLsizei stride = 25 * 4;
    for (GLuint k = 0; k < 7; ++k) {
      const GLuint loc = 4 + k;
      glEnableVertexAttribArray(loc);
      const std::size_t offset = k < 4 ? 16 * k : 64 + 12 * (k - 4);
      glVertexAttribPointer(loc, k < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
      glVertexAttribDivisor(loc, 1);
    }
  }
  SDL_Window* window = SDL_GL_GetCurrentWindow();

  const auto frame = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClearColor(0.19f, 0.3f, 0.47f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glUniformMatrix4fv(at("uView"), 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(at("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform3f(at("uAmbient"), 0.21f, 0.23f, 0.26f);
    glUniform1i(at("uFogMode"), 0);
    glUniform4f(at("_Color"), 1, 1, 1, 1);
    glUniform1i(at("uLightCount"), 1);
    glUniform4f(at("uLightPosition"), lightDir.x, lightDir.y, lightDir.z, 0);
    glUniform4f(at("uLightColor"), 1, 1, 1, 10);
    glUniform4f(at("uLightCone"), 2, 2, 0, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, white);
    glUniform1i(at("_MainTex"), 0);
    glBindVertexArray(vao);
    const auto count = static_cast<GLsizei>(mesh->indices.size());
    if (instanced) {
      // The matrices change every frame in a game: upload them again, as the engine does.
      glBindBuffer(GL_ARRAY_BUFFER, instances);
      std::vector<float> perInstance;
      perInstance.reserve(models.size() * 25);
      for (const Mat4& m : models) {
        perInstance.insert(perInstance.end(), glm::value_ptr(m), glm::value_ptr(m) + 16);
        perInstance.insert(perInstance.end(), glm::value_ptr(normal), glm::value_ptr(normal) + 9);
      }
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(perInstance.size() * 4), perInstance.data(), GL_STREAM_DRAW);
      glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(models.size()));
    } else {
      const GLint model = at("aModel"), normalMatrix = at("aNormalMatrix");
      for (const Mat4& m : models) {
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(m));
        glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
      }
    }
    glBindVertexArray(0);
    // Presented as the engine presents: the picture blitted onto the window, then the swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (window) SDL_GL_SwapWindow(window);
    glFinish();
  };
  frame();
  if (!instanced) {
    barePicture().assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, barePicture().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  for (auto _ : state) frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  comparePictures(state);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  if (instances) glDeleteBuffers(1, &instances);
  glDeleteVertexArrays(1, &vao);
  glDeleteTextures(1, &white);
  glDeleteProgram(program);
  glDeleteFramebuffers(1, &fbo);
  glDeleteRenderbuffers(1, &depth);
  glDeleteTextures(1, &colour);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
BENCHMARK(BM_BareGlLoop)->ArgName("instanced")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
