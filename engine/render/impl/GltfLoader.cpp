// glTF 2.0 mesh files (.gltf with its buffers, or .glb): every triangle primitive of the default
// scene's nodes, with the node transforms applied, merged into one Mesh. glTF is right-handed;
// this world is left-handed, so x is mirrored. The mirror and the change of handedness cancel
// out for the winding: the triangles keep their order and stay counter-clockwise seen from
// outside (only a node transform that mirrors turns them over). Texture coordinates turn from
// glTF's top-left origin to the bottom-left one.
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/scene/Data.h"
#include "engine/scene/Mesh.h"

namespace engine {
namespace detail {
// Returns a reference to the slot that holds the reader, so kRegistered at the end can assign to
// it.
std::function<std::shared_ptr<Mesh>(const std::string& key, const std::string& path)>& meshFileReader();
}

namespace {

// Turns one parsed model into vertices and indices: readScene walks the nodes, readMesh appends
// each primitive, and both attribute and index reads go through view(), which does the range
// checks. The model is held by reference and must outlive the reader.
class GltfReader {
 public:
  GltfReader(const tinygltf::Model& model, std::string name) : model_(model), name_(std::move(name)) {}

  // Being noreturn, it serves as a guard: the code after a failed check can index without an else
  // branch. The message starts with the asset's name.
  [[noreturn]] void fail(const std::string& problem) const { throw ContentError(name_ + ": " + problem); }

  // A model without scenes has no node list to start from, so each of its meshes is read once,
  // untransformed. A file that yields no triangle at all, such as one with only lines, is an error
  // rather than an empty mesh.
  void readScene(Mesh& out) {
    if (!model_.scenes.empty()) {
      // A negative defaultScene means the file names none; the first scene is taken then.
      const int scene = model_.defaultScene >= 0 ? model_.defaultScene : 0;
      if (scene >= static_cast<int>(model_.scenes.size())) fail("the default scene does not exist");
      for (int node : model_.scenes[static_cast<std::size_t>(scene)].nodes) readNode(node, Mat4(1), 0, out);
    } else {
      for (std::size_t m = 0; m < model_.meshes.size(); ++m) readMesh(static_cast<int>(m), Mat4(1), out);
    }
    if (out.indices.empty()) fail("no triangles");
  }

 private:
  // Goes depth first, carrying the product of the transforms above. A mesh used by several nodes
  // is appended once per node, each copy with that node's transform.
  void readNode(int index, const Mat4& parent, int depth, Mesh& out) {
    if (index < 0 || index >= static_cast<int>(model_.nodes.size()))
      fail("node " + std::to_string(index) + " does not exist");
    // A child list that leads back to an ancestor would recurse without end; the depth count stops
    // it.
    if (depth > 64) fail("the node tree is deeper than 64 levels (a loop?)");
    const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(index)];
    Mat4 local(1);
    // A full matrix takes precedence over separate translation, rotation and scale. Both glTF and
    // glm store matrices column by column, so the 16 numbers are copied in order.
    if (node.matrix.size() == 16) {
      for (int i = 0; i < 16; ++i)
        glm::value_ptr(local)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
    } else {
      Mat4 t(1), r(1), s(1);
      if (node.translation.size() == 3)
        t = glm::translate(Mat4(1), Vec3(node.translation[0], node.translation[1], node.translation[2]));
      // glTF stores a quaternion as x, y, z, w, while the constructor takes w first; hence element
      // 3 leads.
      if (node.rotation.size() == 4)
        r = glm::mat4_cast(Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
      if (node.scale.size() == 3) s = glm::scale(Mat4(1), Vec3(node.scale[0], node.scale[1], node.scale[2]));
      // With column vectors the rightmost factor acts first: scale, then rotation, then
      // translation.
      local = t * r * s;
    }
    const Mat4 world = parent * local;
    // A negative mesh index means the node has no mesh. readMesh checks just the upper bound, so
    // this test has to stay in front of it.
    if (node.mesh >= 0) readMesh(node.mesh, world, out);
    for (int child : node.children) readNode(child, world, depth + 1, out);
  }

  // Appends to what earlier calls left in the mesh. Each primitive is read and checked in full
  // before its first vertex is added.
  void readMesh(int index, const Mat4& m, Mesh& out) {
    if (index >= static_cast<int>(model_.meshes.size())) fail("mesh " + std::to_string(index) + " does not exist");
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // the normal direction (1, 1, 0) becomes (0.5, 1, 0), whereas the plain matrix would tilt it
    // to (2, 1, 0).
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(m));
    for (const tinygltf::Primitive& prim : model_.meshes[static_cast<std::size_t>(index)].primitives) {
      // A mode of -1 counts as triangles. Only separate triangle lists get past this line, which
      // lets the index loop below step in threes.
      if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES) continue;  // points and lines draw nothing
      auto pos = prim.attributes.find("POSITION");
      if (pos == prim.attributes.end()) fail("a primitive has no POSITION");
      const std::vector<Vec3> positions = readVec<3>(pos->second, "POSITION");
      std::vector<Vec3> normals;
      if (auto n = prim.attributes.find("NORMAL"); n != prim.attributes.end())
        normals = readVec<3>(n->second, "NORMAL");
      std::vector<Vec2> uvs;
      if (auto t = prim.attributes.find("TEXCOORD_0"); t != prim.attributes.end())
        uvs = readVec<2>(t->second, "TEXCOORD_0");
      // An empty list means the attribute is absent, which is allowed. Otherwise the counts must
      // match, because the vertex loop reads all three lists with one index.
      if (!normals.empty() && normals.size() != positions.size()) fail("NORMAL and POSITION differ in count");
      if (!uvs.empty() && uvs.size() != positions.size()) fail("TEXCOORD_0 and POSITION differ in count");

      std::vector<std::uint32_t> indices;
      // Without an index accessor the vertices are used in file order: 0, 1, 2 form the first
      // triangle.
      if (prim.indices >= 0) {
        indices = readIndices(prim.indices);
      } else {
        for (std::size_t i = 0; i < positions.size(); ++i) indices.push_back(static_cast<std::uint32_t>(i));
      }
      if (indices.size() % 3 != 0) fail("a triangle list whose index count is not a multiple of 3");
      // Has to come before smoothNormals, which uses the indices to address the positions without
      // checking them.
      for (std::uint32_t i : indices)
        if (i >= positions.size()) fail("an index points past the vertices");

      // Made in the file's own space, so that they pass through the same normal matrix and mirror
      // as normals read from the file.
      if (normals.empty()) normals = smoothNormals(positions, indices);
      // Indices in a primitive count from its own first vertex. If the mesh already holds 24
      // vertices, index 2 becomes 26.
      const auto base = static_cast<std::uint32_t>(out.positions.size());
      for (std::size_t i = 0; i < positions.size(); ++i) {
        Vec3 p = Vec3(m * Vec4(positions[i], 1));
        Vec3 n = normalMatrix * normals[i];
        const float len = glm::length(n);
        // A normal of length zero, as smoothNormals leaves for a vertex that no triangle uses,
        // becomes straight up instead of a division by zero.
        n = len > 0 ? n / len : Vec3(0, 1, 0);
        // The mirror comes after the node transform, which is still expressed in the file's
        // right-handed space. Position and normal must flip together.
        p.x = -p.x;
        n.x = -n.x;
        out.positions.push_back(p);
        out.normals.push_back(n);
        // The vertical coordinate is turned over, so 0.25 becomes 0.75. Vertices without texture
        // coordinates all get (0, 0).
        out.uvs.push_back(uvs.empty() ? Vec2(0) : Vec2(uvs[i].x, 1 - uvs[i].y));
      }
      // A node transform that mirrors (negative determinant) turns its triangles inside out.
      const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
      for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::uint32_t a = base + indices[i], b = base + indices[i + 1], c = base + indices[i + 2];
        // Swapping the last two corners reverses the winding: with base 10, the triangle 0, 1, 2
        // is stored as 10, 12, 11.
        if (mirrored)
          out.indices.insert(out.indices.end(), {a, c, b});
        else
          out.indices.insert(out.indices.end(), {a, b, c});
      }
    }
  }

  // Sums the cross products of the triangles around each vertex. Their length is twice the
  // triangle's area, so large triangles weigh more. The sums are returned unnormalized, and
  // readMesh scales them to length 1. Vertices that share a place but not an index keep separate
  // normals.
  static std::vector<Vec3> smoothNormals(const std::vector<Vec3>& p, const std::vector<std::uint32_t>& idx) {
    std::vector<Vec3> n(p.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      // glTF lists front faces counter-clockwise in its right-handed space: the cross product is outward.
      const Vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
      for (int k = 0; k < 3; ++k) n[idx[i + static_cast<std::size_t>(k)]] += face;
    }
    return n;
  }

  // The bytes of an accessor's elements, checked against its view and buffer.
  struct View {
    // Points into the model's own buffer and owns nothing.
    const unsigned char* data;
    // Bytes from the start of one element to the next, larger than the element itself when
    // attributes are interleaved.
    std::size_t stride;
    std::size_t count;
    int componentType;
    bool normalized;
  };

  // Resolves accessor, buffer view and buffer, and checks the whole range once, so that readVec
  // and readIndices can step through the elements without further tests. elementSize is the bytes
  // of one complete element, not of one component.
  View view(int accessorIndex, int type, std::size_t elementSize, const std::string& what) const {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model_.accessors.size()))
      fail(what + ": accessor " + std::to_string(accessorIndex) + " does not exist");
    const tinygltf::Accessor& a = model_.accessors[static_cast<std::size_t>(accessorIndex)];
    if (a.sparse.isSparse) fail(what + ": sparse accessors are not supported");
    if (a.type != type) fail(what + ": unexpected element type");
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model_.bufferViews.size()))
      fail(what + ": the accessor has no buffer view");
    const tinygltf::BufferView& bv = model_.bufferViews[static_cast<std::size_t>(a.bufferView)];
    if (bv.buffer < 0 || bv.buffer >= static_cast<int>(model_.buffers.size()))
      fail(what + ": the buffer does not exist");
    const tinygltf::Buffer& buffer = model_.buffers[static_cast<std::size_t>(bv.buffer)];
    // A stride of zero means the elements are packed without gaps.
    const std::size_t stride = bv.byteStride ? bv.byteStride : elementSize;
    // The offset is tested first, so the subtraction in the second test cannot wrap below zero.
    if (bv.byteOffset > buffer.data.size() || bv.byteLength > buffer.data.size() - bv.byteOffset)
      fail(what + ": the buffer view reaches past its buffer");
    // Counted in room left rather than bytes needed, which a huge count would wrap around.
    if (a.count > 0) {
      // The last element needs its own size, not a full stride. With 100 bytes in the view, offset
      // 4, and size and stride 12, room is 96 and (96 - 12) / 12 is 7, so up to 8 elements pass. A
      // count of zero is kept out because count - 1 would wrap.
      const std::size_t room = a.byteOffset <= bv.byteLength ? bv.byteLength - a.byteOffset : 0;
      if (stride < elementSize || a.byteOffset > bv.byteLength || room < elementSize ||
          a.count - 1 > (room - elementSize) / stride)
        fail(what + ": the accessor reaches past its buffer view");
    }
    return {buffer.data.data() + bv.byteOffset + a.byteOffset, stride, a.count, a.componentType, a.normalized};
  }

  template <int N>
  std::vector<glm::vec<N, float>> readVec(int accessor, const std::string& what) const {
    const int type = N == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3;
    // The component type is needed to work out the element size before view() can check anything.
    // A bad accessor index is tolerated here and treated as float, and view() then reports it.
    const tinygltf::Accessor* a = accessor >= 0 && accessor < static_cast<int>(model_.accessors.size())
                                      ? &model_.accessors[static_cast<std::size_t>(accessor)]
                                      : nullptr;
    const int ct = a ? a->componentType : TINYGLTF_COMPONENT_TYPE_FLOAT;
    std::size_t componentSize = 4;
    if (ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)
      componentSize = 1;
    else if (ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
      componentSize = 2;
    else if (ct != TINYGLTF_COMPONENT_TYPE_FLOAT)
      fail(what + ": unsupported component type");
    const View v = view(accessor, type, componentSize * N, what);
    // Normalized integers map to 0..1: the byte 51 gives 0.2 and the short 65535 gives 1.
    if (ct != TINYGLTF_COMPONENT_TYPE_FLOAT && !v.normalized) fail(what + ": integer values must be normalized");
    std::vector<glm::vec<N, float>> out(v.count);
    for (std::size_t i = 0; i < v.count; ++i) {
      const unsigned char* e = v.data + i * v.stride;
      for (int k = 0; k < N; ++k) {
        float value = 0;
        if (ct == TINYGLTF_COMPONENT_TYPE_FLOAT) {
          // Copied bytewise because an element in a file buffer need not be aligned for a float.
          std::memcpy(&value, e + 4 * k, 4);
        } else if (ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
          value = static_cast<float>(e[k]) / 255.0f;
        } else {
          std::uint16_t s;
          std::memcpy(&s, e + 2 * k, 2);
          value = static_cast<float>(s) / 65535.0f;
        }
        // A NaN or infinity would otherwise spread into the transformed positions and normals.
        if (!std::isfinite(value)) fail(what + ": a value is not a finite number");
        out[i][k] = value;
      }
    }
    return out;
  }

  // Widens 8, 16 and 32 bit indices to 32 bits. Whether they fit the vertex count is left to
  // readMesh, which knows the positions.
  std::vector<std::uint32_t> readIndices(int accessor) const {
    const tinygltf::Accessor* a = accessor >= 0 && accessor < static_cast<int>(model_.accessors.size())
                                      ? &model_.accessors[static_cast<std::size_t>(accessor)]
                                      : nullptr;
    // Unlike in readVec, a missing accessor fails at once, since there is no default component
    // type to go on with.
    if (!a) fail("indices: accessor " + std::to_string(accessor) + " does not exist");
    std::size_t size = 0;
    switch (a->componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        size = 1;
        break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        size = 2;
        break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        size = 4;
        break;
      default:
        fail("indices: unsupported component type");
    }
    const View v = view(accessor, TINYGLTF_TYPE_SCALAR, size, "indices");
    std::vector<std::uint32_t> out(v.count);
    for (std::size_t i = 0; i < v.count; ++i) {
      const unsigned char* e = v.data + i * v.stride;
      if (size == 1) {
        out[i] = e[0];
      } else if (size == 2) {
        std::uint16_t s;
        std::memcpy(&s, e, 2);
        out[i] = s;
      } else {
        std::memcpy(&out[i], e, 4);
      }
    }
    return out;
  }

  const tinygltf::Model& model_;
  std::string name_;
};

// Reporting success without decoding lets the parse go on without image data.
bool skipImages(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;  // meshes only: textures come through materials
}

// Opens the path but uses the key in error messages. Any failure leaves as a ContentError, so a
// returned mesh has at least one triangle.
std::shared_ptr<Mesh> readGltf(const std::string& key, const std::string& path) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(skipImages, nullptr);
  tinygltf::Model model;
  std::string error, warning;
  // The length test comes first because size() - 4 would wrap for a shorter path.
  const bool binary = path.size() >= 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
  const bool ok = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, path)
                         : loader.LoadASCIIFromFile(&model, &error, &warning, path);
  if (!ok) {
    while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) error.pop_back();
    throw ContentError(key + ": not a readable glTF 2.0 file: " + (error.empty() ? "unknown error" : error));
  }
  auto mesh = std::make_shared<Mesh>();
  GltfReader(model, key).readScene(*mesh);
  // Comes after readScene because the bounds depend on the final positions; culling reads them.
  mesh->recalculateBounds();
  return mesh;
}

// The value itself is of no interest: initializing it runs the lambda, which installs readGltf
// during static initialization.
const bool kRegistered = [] {
  detail::meshFileReader() = readGltf;
  return true;
}();

}  // namespace
}  // namespace engine
