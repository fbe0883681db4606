#pragma once
// The GL objects of the one drawing context: compiled shaders by name, uploaded meshes, textures
// and frame buffers. Lives from Window::open to Window::close; only the drawing module sees it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/impl/Gl.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Mesh.h"

namespace engine {
class Texture;
}

namespace engine::gl {

// Shaders are found by name: content/shaders/<name>.frag, with <name>.vert beside it or, without
// one, the stock vertex shader of the use: "Standard" for surfaces, "Internal/Fullscreen" for
// screen effects. `#include "file"` lines pull in content/shaders/file.
enum class ShaderUse { Surface, Effect };

struct Program {
  GLuint id = 0;
  // Engine uniforms, looked up once (-1 when the shader does not use them).
  GLint model = -1, view = -1, projection = -1, normalMatrix = -1;
  GLint lightCount = -1, lightPosition = -1, lightColor = -1, lightSpot = -1, lightCone = -1;
  GLint ambient = -1, fogMode = -1, fogColor = -1, fogParams = -1;
  GLint color = -1, mainTex = -1, mainTexTexelSize = -1, time = -1;
  GLint outlineWidth = -1, viewportSize = -1;
  // Takes its model and normal matrices per instance (MeshCache::kModelAttribute on), so that one
  // call draws many objects.
  bool instanced = false;

  // The material's own uniforms (every active one outside the engine's), set from the material.
  struct Parameter {
    std::string name;
    GLint location;
    GLenum type;
  };
  std::vector<Parameter> parameters;

  GLint location(const std::string& name);

 private:
  std::unordered_map<std::string, GLint> named_;
};

class ShaderCache {
 public:
  // Null when the shader is missing or does not compile; the reason is logged once per name.
  Program* get(const std::string& name, ShaderUse use);
  // Built from sources in code (the outline shell, the UI).
  Program* builtIn(const std::string& name, const std::string& vertex, const std::string& fragment);
  void release();

 private:
  using Key = std::pair<std::string, int>;
  Program* remember(const Key& key, std::unique_ptr<Program> program, const std::string& error);
  std::map<Key, std::unique_ptr<Program>> programs_;
  std::map<Key, bool> failed_;
};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  std::weak_ptr<Mesh> owner;
  // For outline shells: the same triangles with the normals of coincident vertices averaged, so
  // that a shell pushed out along them stays closed at hard edges. Made on first use.
  GLuint outlineVao = 0, outlineVbo = 0;
};

class MeshCache {
 public:
  // Instance attributes of every uploaded mesh: the model matrix (four columns from this location)
  // and the normal matrix (three columns after them), read from the instance buffer.
  static constexpr GLuint kModelAttribute = 4;
  static constexpr GLuint kNormalAttribute = 8;
  static constexpr int kInstanceFloats = 16 + 9;
  // Fills the instance buffer (as kInstanceFloats floats per instance) for the next draw.
  void uploadInstances(const std::vector<float>& data);

  // Uploads a mesh on first use. A mesh is taken to be unchanged once drawn: a changed shape is
  // a new Mesh.
  GpuMesh* get(const std::shared_ptr<Mesh>& mesh);
  // The outline vertex array of an uploaded mesh.
  GLuint outline(GpuMesh& gpu);
  // Frees the buffers of meshes that no longer exist.
  void sweep();
  void release();

 private:
  void ensureInstanceBuffer();
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  GLuint instances_ = 0;
  std::size_t instanceBytes_ = 0;
};

// A frame buffer with a colour texture and, when asked, a depth buffer.
struct Target {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  bool hasDepth = false;
  bool drawn = false;  // has received a picture since it was made
  std::uint64_t context = 0;  // the Device generation the GL names belong to

  // (Re)makes the buffers when the size changed; the old picture is lost then.
  void ensure(int w, int h, bool withDepth);
  void release();
  // Its GL names belong to the open context.
  bool valid() const;
  ~Target() { release(); }
};

class Device {
 public:
  Device();
  ~Device();
  static Device* current();

  ShaderCache shaders;
  MeshCache meshes;
  Target screen;       // the 3-D image of the cameras that draw to the screen
  Target presented;    // the shown picture composed again for screenshots, UI included
  std::uint64_t framesPresented = 0;
  GLuint whiteTexture = 0, blackTexture = 0;
  GLuint emptyVao = 0;  // for the full-screen triangle
  GLuint uiVao = 0, uiVbo = 0;  // the UI's vertex stream, set up by the UI pass

  // The frame buffer of a render texture, made on first use and kept in its backend field.
  Target& targetOf(RenderTexture& texture);
  // GL texture of a texture asset (an engine::Texture, uploaded on first use and kept in its
  // backend field, or a RenderTexture); `fallback` for null, empty or other assets.
  GLuint textureOf(const std::shared_ptr<Asset>& texture, GLuint fallback);
  GLuint textureOf(Texture& image, GLuint fallback);

  // A temporary colour target of a size, for effect chains; kept between frames.
  Target& scratch(int index, int w, int h);

  // The bottom-up RGBA pixels of a target.
  static std::vector<std::uint8_t> read(const Target& target);

 private:
  std::vector<std::unique_ptr<Target>> scratch_;
};

}  // namespace engine::gl
