/*
 * Owns the OpenGL objects behind drawing: shader programs, mesh buffers, render targets and image
 * textures, made on first use and then kept. Creating a Device makes it the current one and
 * advances a context count. Targets and image textures remember the count they were made under, so
 * names from a closed context are neither reused nor deleted in a later one. Shader text passes
 * through include expansion, compiling and linking before its program is cached. These calls need
 * the GL context to be current, and so does the Device's destructor.
 */
#include "engine/render/impl/GlDevice.h"

#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Texture.h"

namespace engine::gl {
namespace {

// Null while no device exists. Objects that may outlive the device test it before they delete GL
// names.
Device* gCurrent = nullptr;
std::uint64_t gGeneration = 0;  // counts contexts, so that names of a closed one are never reused

bool readFile(const std::string& path, std::string& out) {
  FileRead file = FileRead::whole(path, FileRead::kShader);
  if (!file.ok()) return false;
  out = std::move(file.bytes);
  return true;
}

// Replaces `#include "file"` lines with content/shaders/file, each file once.
bool expandIncludes(const std::string& source, const std::string& name, std::set<std::string>& seen,
                    std::string& out, std::string& error) {
  std::istringstream lines(source);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const auto start = line.find_first_not_of(" \t");
    if (start != std::string::npos && line.compare(start, 8, "#include") == 0) {
      const auto open = line.find('"', start);
      // A missing opening quote carries npos over to `close`, so the single test below catches
      // both missing quotes.
      const auto close = open == std::string::npos ? open : line.find('"', open + 1);
      if (close == std::string::npos) {
        error = name + ":" + std::to_string(number) + ": expected #include \"file\"";
        return false;
      }
      const std::string file = line.substr(open + 1, close - open - 1);
      // The name is recorded before the file is expanded, so two files that include each other end
      // here instead of recursing without end. A repeated include leaves no line in the output.
      if (!seen.insert(file).second) continue;
      std::string text;
      if (file.find("..") != std::string::npos || !readFile(Assets::path("shaders/" + file), text)) {
        error = name + ":" + std::to_string(number) + ": cannot include \"" + file + "\"";
        return false;
      }
      if (!expandIncludes(text, file, seen, out, error)) return false;
      continue;
    }
    out += line;
    out += '\n';
  }
  return true;
}

// Returns a shader that the caller must delete, or 0 with `error` filled. GL never hands out 0 as
// a shader name, so it can stand for failure.
GLuint compile(GLenum stage, const std::string& source, const std::string& name, std::string& error) {
  const GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = name + (stage == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

std::unique_ptr<Program> link(const std::string& vertex, const std::string& fragment, const std::string& name,
                              std::string& error) {
  static const std::string kHeader = "#version 330 core\n";
  const GLuint vs = compile(GL_VERTEX_SHADER, kHeader + vertex, name, error);
  if (!vs) return nullptr;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, kHeader + fragment, name, error);
  if (!fs) {
    // The vertex shader already exists at this point and would leak without this.
    glDeleteShader(vs);
    return nullptr;
  }
  const GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  // Bindings take effect at link time, so they must come before glLinkProgram. The numbers match
  // the attribute slots that MeshCache sets up in its vertex arrays.
  glBindAttribLocation(id, 0, "aPosition");
  glBindAttribLocation(id, 1, "aNormal");
  glBindAttribLocation(id, 2, "aUv");
  glLinkProgram(id);
  // The program keeps attached shaders alive; deleting them now only marks them to go when the
  // program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    error = name + " (link): " + log;
    glDeleteProgram(id);
    return nullptr;
  }
  auto p = std::make_unique<Program>();
  p->id = id;
  // A uniform that the shader lacks or does not use gives -1, and GL ignores values set at -1, so
  // shaders need not declare them all.
  const auto at = [id](const char* n) { return glGetUniformLocation(id, n); };
  p->model = at("uModel");
  p->view = at("uView");
  p->projection = at("uProjection");
  p->normalMatrix = at("uNormalMatrix");
  p->lightCount = at("uLightCount");
  p->lightPosition = at("uLightPosition");
  p->lightColor = at("uLightColor");
  p->lightSpot = at("uLightSpot");
  p->lightCone = at("uLightCone");
  p->ambient = at("uAmbient");
  p->fogMode = at("uFogMode");
  p->fogColor = at("uFogColor");
  p->fogParams = at("uFogParams");
  p->color = at("_Color");
  p->mainTex = at("_MainTex");
  p->mainTexTexelSize = at("_MainTex_TexelSize");
  p->time = at("_Time");
  p->outlineWidth = at("uOutlineWidth");
  p->viewportSize = at("uViewportSize");
  // A shader without aModel gives -1 here. One that has it counts as instanced only if it sits at
  // the location where the mesh vertex arrays feed the instance matrices.
  p->instanced = glGetAttribLocation(id, "aModel") == static_cast<GLint>(MeshCache::kModelAttribute);
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char nameBuffer[256] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, static_cast<GLuint>(i), sizeof nameBuffer, nullptr, &size, &type, nameBuffer);
    const std::string uniform = nameBuffer;
    // What remains are the shader's own parameters. A `u` followed by a capital is reserved, so
    // uFogColor is skipped while _Glow is listed. GL reports arrays with a `[0]` suffix, so the
    // bracket test drops them too.
    const bool engineOwned = (uniform.size() > 1 && uniform[0] == 'u' && std::isupper(static_cast<unsigned char>(uniform[1]))) ||
                             uniform == "_Color" || uniform == "_MainTex" || uniform == "_MainTex_TexelSize" ||
                             uniform == "_Time" || uniform.find('[') != std::string::npos || uniform.rfind("gl_", 0) == 0;
    if (engineOwned) continue;
    p->parameters.push_back({uniform, glGetUniformLocation(id, uniform.c_str()), type});
  }
  return p;
}

}  // namespace

GLint Program::location(const std::string& name) {
  auto it = named_.find(name);
  if (it != named_.end()) return it->second;
  const GLint loc = glGetUniformLocation(id, name.c_str());
  // A result of -1 is kept as well, so a name that the program lacks is asked for only once.
  named_.emplace(name, loc);
  return loc;
}

Program* ShaderCache::get(const std::string& name, ShaderUse use) {
  // The use is part of the key because it selects the stock vertex shader, so one fragment shader
  // can end up in two different programs.
  const auto key = std::make_pair(name, static_cast<int>(use));
  if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();
  if (failed_.count(key)) return nullptr;

  std::string error, vertexText, fragmentText, vertex, fragment;
  std::unique_ptr<Program> program;
  const std::string base = "shaders/" + name;
  const std::string stockVertex = use == ShaderUse::Surface ? "shaders/Standard.vert" : "shaders/Internal/Fullscreen.vert";
  // One set per stage: the stages compile separately, so a file included by both must be expanded
  // in both.
  std::set<std::string> seenV, seenF;
  if (name.empty() || name.find("..") != std::string::npos || !readFile(Assets::path(base + ".frag"), fragmentText)) {
    error = "no shader \"" + name + "\" (" + base + ".frag)";
  } else if (!readFile(Assets::path(base + ".vert"), vertexText) && !readFile(Assets::path(stockVertex), vertexText)) {
    error = "shader \"" + name + "\": no vertex shader (" + stockVertex + ")";
  } else if (expandIncludes(vertexText, name + ".vert", seenV, vertex, error) &&
             expandIncludes(fragmentText, name + ".frag", seenF, fragment, error)) {
    program = link(vertex, fragment, name, error);
  }
  return remember(key, std::move(program), error);
}

Program* ShaderCache::builtIn(const std::string& name, const std::string& vertex, const std::string& fragment) {
  // The "@" keeps a built-in apart from a shader file of the same name. Only the first call for a
  // name compiles its sources; later calls return that program whatever text they pass.
  const auto key = std::make_pair("@" + name, 0);
  if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();
  if (failed_.count(key)) return nullptr;
  std::string error;
  std::unique_ptr<Program> program = link(vertex, fragment, name, error);
  return remember(key, std::move(program), error);
}

// Keeps a linked program, or marks the key as failed (reported once) so that it is not tried again.
Program* ShaderCache::remember(const Key& key, std::unique_ptr<Program> program, const std::string& error) {
  if (!program) {
    failed_[key] = true;
    log::error("shader: " + error);
    return nullptr;
  }
  Program* raw = program.get();
  programs_[key] = std::move(program);
  return raw;
}

void ShaderCache::release() {
  for (auto& [key, p] : programs_) glDeleteProgram(p->id);
  programs_.clear();
  // Forgetting the failures lets those shaders be tried again after a release.
  failed_.clear();
}

namespace {
void freeMesh(GpuMesh& g) {
  glDeleteBuffers(1, &g.vbo);
  // The outline's vertex array uses this same index buffer, so it is deleted once here and not
  // again below.
  glDeleteBuffers(1, &g.ibo);
  glDeleteVertexArrays(1, &g.vao);
  if (g.outlineVao) {
    glDeleteBuffers(1, &g.outlineVbo);
    glDeleteVertexArrays(1, &g.outlineVao);
  }
}
}  // namespace

// Builds, on first request, a second vertex array whose normals are shared by all vertices at one
// place. A cube corner has three vertices with normals along x, y and z; all three get (0.577,
// 0.577, 0.577), so a shell pushed along them stays closed at the corner instead of splitting into
// separate faces.
GLuint MeshCache::outline(GpuMesh& g) {
  if (g.outlineVao) return g.outlineVao;
  const std::shared_ptr<Mesh> mesh = g.owner.lock();
  // With the mesh data gone nothing can be averaged, so the ordinary vertex array stands in.
  if (!mesh) return g.vao;
  // Average the normals of vertices at the same place (split only for flat shading).
  std::map<std::array<float, 3>, Vec3> sums;
  const std::size_t n = mesh->positions.size();
  for (std::size_t i = 0; i < n && i < mesh->normals.size(); ++i) {
    const Vec3& p = mesh->positions[i];
    // Positions are matched exactly; vertices that differ by even a rounding error keep separate
    // normals.
    sums[{p.x, p.y, p.z}] += mesh->normals[i];
  }
  std::vector<float> data(n * 6, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3& p = mesh->positions[i];
    Vec3 normal = sums[{p.x, p.y, p.z}];
    const float len = glm::length(normal);
    // Opposite normals cancel out, and vertices without normals sum to zero. Dividing by that
    // length would give NaN, so such a vertex gets a zero normal and is not pushed out.
    normal = len > 1e-6f ? normal / len : Vec3(0);
    float* v = &data[i * 6];
    v[0] = p.x;
    v[1] = p.y;
    v[2] = p.z;
    v[3] = normal.x;
    v[4] = normal.y;
    v[5] = normal.z;
  }
  glGenVertexArrays(1, &g.outlineVao);
  glBindVertexArray(g.outlineVao);
  glGenBuffers(1, &g.outlineVbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.outlineVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // The index buffer binding is stored in the bound vertex array. Sharing it works because the
  // vertices here keep the mesh's order.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  return g.outlineVao;
}

// Uploads a mesh on first use and returns its buffers, or null when there is nothing drawable.
// Entries are found by address, and the weak owner tells whether the address still belongs to the
// same mesh. A cached mesh is not compared with its data again, so later edits to its vertices do
// not reach the GPU through this call.
GpuMesh* MeshCache::get(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh || mesh->indices.empty() || mesh->positions.empty()) return nullptr;
  auto it = meshes_.find(mesh.get());
  if (it != meshes_.end()) {
    if (it->second.owner.lock() == mesh) return &it->second;
    // Another mesh now lives at the address of a freed one.
    freeMesh(it->second);
    meshes_.erase(it);
  }
  const std::size_t n = mesh->positions.size();
  // Interleaved position, normal, uv; missing normals and uvs read as zero.
  std::vector<float> data(n * 8, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    float* v = &data[i * 8];
    v[0] = mesh->positions[i].x;
    v[1] = mesh->positions[i].y;
    v[2] = mesh->positions[i].z;
    if (i < mesh->normals.size()) {
      v[3] = mesh->normals[i].x;
      v[4] = mesh->normals[i].y;
      v[5] = mesh->normals[i].z;
    }
    if (i < mesh->uvs.size()) {
      v[6] = mesh->uvs[i].x;
      v[7] = mesh->uvs[i].y;
    }
  }
  // Indices past the vertex list would read outside the buffer: such a mesh is not drawn.
  for (std::uint32_t index : mesh->indices)
    if (index >= n) {
      // Checked before any GL object is made, so leaving here has nothing to clean up.
      log::error("mesh \"" + mesh->key() + "\": an index points past its vertices; not drawn");
      return nullptr;
    }
  GpuMesh g;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &g.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  // 32 bytes a vertex: position at byte 0, normal at 12, uv at 24.
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
  // May change the bound array buffer. The attributes above are unaffected, since each recorded
  // its buffer when its pointer was set.
  ensureInstanceBuffer();
  // The vertex array remembers this buffer by name, so uploadInstances() has to refill the same
  // buffer rather than make a new one.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  constexpr GLsizei instanceStride = kInstanceFloats * sizeof(float);
  for (GLuint k = 0; k < 7; ++k) {
    const GLuint location = kModelAttribute + k;  // the normal matrix's columns follow the model's
    // Four columns of 16 bytes sit at 0, 16, 32 and 48, then three of 12 bytes at 64, 76 and 88.
    // An instance thus takes 100 bytes, or 25 floats.
    const std::size_t offset = k < 4 ? 16 * k : 64 + 12 * (k - 4);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, k < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, instanceStride,
                          reinterpret_cast<const void*>(offset));
    // Advances once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  g.indexCount = static_cast<GLsizei>(mesh->indices.size());
  g.owner = mesh;
  return &(meshes_[mesh.get()] = g);
}

// Frees the buffers of meshes that no longer exist. get() notices a dead entry only when a new
// mesh happens to reuse its address, so without this the others would stay until release().
void MeshCache::sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      freeMesh(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshCache::release() {
  for (auto& [mesh, g] : meshes_) freeMesh(g);
  meshes_.clear();
  if (instances_) glDeleteBuffers(1, &instances_);
  // Zero makes ensureInstanceBuffer() build a new buffer the next time it is needed.
  instances_ = 0;
  instanceBytes_ = 0;
}

void MeshCache::ensureInstanceBuffer() {
  if (instances_) return;
  // Never empty: a draw without instancing through a mesh's vertex array still reads instance 0.
  std::vector<float> identity(kInstanceFloats, 0.0f);
  // Elements 0, 5, 10 and 15 are the diagonal of the 4x4 model matrix; the next loop sets 16, 20
  // and 24, the diagonal of the 3x3 normal matrix behind it.
  for (int i = 0; i < 4; ++i) identity[static_cast<std::size_t>(i * 5)] = 1;
  for (int i = 0; i < 3; ++i) identity[static_cast<std::size_t>(16 + i * 4)] = 1;
  glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  instanceBytes_ = identity.size() * sizeof(float);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), identity.data(), GL_STREAM_DRAW);
}

void MeshCache::uploadInstances(const std::vector<float>& data) {
  ensureInstanceBuffer();
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const std::size_t bytes = data.size() * sizeof(float);
  // The store grows to the largest upload so far and does not shrink before release(). After 1000
  // bytes, an upload of 300 renews the 1000-byte store and fills its first 300.
  if (bytes > instanceBytes_) {
    instanceBytes_ = bytes;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data.data(), GL_STREAM_DRAW);
  } else {
    // A fresh store each time, so that the driver need not wait for the draw before.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data.data());
  }
}

// Makes the target match the wanted size, depth and context. When it already does, the picture is
// kept and no GL state changes; otherwise the old picture is lost, and the new framebuffer is left
// bound with the viewport set to its size.
void Target::ensure(int w, int h, bool withDepth) {
  // GL cannot attach an image of zero size, so a window or texture of 0 by 0 still gets one pixel.
  w = w < 1 ? 1 : w;
  h = h < 1 ? 1 : h;
  if (fbo && context == gGeneration && w == width && h == height && withDepth == hasDepth) return;
  // Must run before `context` is overwritten: release() compares the old count to tell whether the
  // old names belong to this context. With the new count it could delete unrelated objects that
  // carry the same numbers.
  release();
  context = gGeneration;
  width = w;
  height = h;
  hasDepth = withDepth;
  glGenTextures(1, &color);
  glBindTexture(GL_TEXTURE_2D, color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default minifying filter expects mipmaps, and this texture has none; without this line it
  // would be incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  // A new buffer starts black, not with whatever memory it got.
  glViewport(0, 0, w, h);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0));
  drawn = false;
}

void Target::release() {
  if (gCurrent && context == gGeneration) {
    if (depth) glDeleteRenderbuffers(1, &depth);
    if (color) glDeleteTextures(1, &color);
    if (fbo) glDeleteFramebuffers(1, &fbo);
  }
  // Cleared even when nothing was deleted, because names from a closed context mean nothing any
  // more.
  fbo = color = depth = 0;
  width = height = 0;
  drawn = false;
}

bool Target::valid() const { return fbo && gCurrent && context == gGeneration; }

namespace {
GLuint solidTexture(std::uint8_t value) {
  GLuint id = 0;
  const std::uint8_t px[4] = {value, value, value, 255};
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  // A filter without mipmaps, as the single pixel is the only level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return id;
}
}  // namespace

Device::Device() {
  gCurrent = this;
  // Advanced before any object is made, so everything created from here on carries the new count,
  // and whatever remains from an earlier context stops matching.
  ++gGeneration;
  whiteTexture = solidTexture(255);
  blackTexture = solidTexture(0);
  // A core context refuses to draw without a bound vertex array, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &emptyVao);
}

Device::~Device() {
  shaders.release();
  meshes.release();
  screen.release();
  presented.release();
  scratch_.clear();
  glDeleteTextures(1, &whiteTexture);
  glDeleteTextures(1, &blackTexture);
  glDeleteVertexArrays(1, &emptyVao);
  if (uiVao) glDeleteVertexArrays(1, &uiVao);
  if (uiVbo) glDeleteBuffers(1, &uiVbo);
  // Comes last because Target::release() deletes names only while a current device is set. If
  // another device has taken over in the meantime, it stays current.
  if (gCurrent == this) gCurrent = nullptr;
}

Device* Device::current() { return gCurrent; }

Target& Device::targetOf(RenderTexture& texture) {
  // The backend outlives the context only as an empty shell: its GL names die with the context.
  if (!texture.backend) texture.backend = std::make_shared<Target>();
  // The cast is unchecked, so a render texture's backend must hold nothing but a Target.
  Target& t = *static_cast<Target*>(texture.backend.get());
  // Runs on every call, so a changed width or height takes effect at the next use, with a fresh
  // black picture.
  t.ensure(texture.width, texture.height, true);
  return t;
}

namespace {
// The GL texture of an image, kept in Texture::backend; it dies with its context.
struct ImageBackend {
  GLuint id = 0;
  std::uint64_t context = 0;
  // An image can outlive the device, or live on into a later context where the same number names
  // another texture; it is deleted only in the context that made it.
  ~ImageBackend() {
    if (gCurrent && context == gGeneration) glDeleteTextures(1, &id);
  }
};
}  // namespace

GLuint Device::textureOf(Texture& image, GLuint fallback) {
  // GL would read past the end of a pixel list that is too short. A 64 by 64 image needs 16384
  // bytes; with fewer, the fallback is used.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return fallback;
  // Pixels are uploaded once per context. After a new context the count differs and the image is
  // sent again, so its pixels must still be there.
  if (auto* b = static_cast<ImageBackend*>(image.backend.get()); b && b->context == gGeneration) return b->id;
  auto b = std::make_shared<ImageBackend>();
  b->context = gGeneration;
  glGenTextures(1, &b->id);
  glBindTexture(GL_TEXTURE_2D, b->id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // The minifying filter set below reads the smaller levels, so they must exist.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Replacing a backend from an earlier context runs its destructor, which sees the old count and
  // leaves this context's names alone.
  image.backend = b;
  return b->id;
}

GLuint Device::textureOf(const std::shared_ptr<Asset>& texture, GLuint fallback) {
  if (!texture) return fallback;
  // A render texture that has not been drawn yet gets its target here and samples as black, not as
  // the fallback.
  if (auto* rt = dynamic_cast<RenderTexture*>(texture.get())) return targetOf(*rt).color;
  if (auto* image = dynamic_cast<Texture*>(texture.get())) return textureOf(*image, fallback);
  return fallback;
}

Target& Device::scratch(int index, int w, int h) {
  while (static_cast<int>(scratch_.size()) <= index) scratch_.push_back(std::make_unique<Target>());
  // Targets are held by pointer, so a reference returned earlier stays valid when the list grows.
  // Asking for the same index at another size rebuilds that target and discards its picture.
  Target& t = *scratch_[static_cast<std::size_t>(index)];
  t.ensure(w, h, false);
  return t;
}

std::vector<std::uint8_t> Device::read(const Target& target) {
  std::vector<std::uint8_t> px;
  // A target that was never made, or has been released, gives an empty list.
  if (!target.fbo) return px;
  px.resize(static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.fbo);
  // Rows are written without padding, which matches the width * height * 4 bytes reserved above.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}

}  // namespace engine::gl
