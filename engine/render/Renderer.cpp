/*
 * Gives mesh-drawing components their materials, world bounds and draw matrix, and registers them
 * as scene component types. A single list holds either the shared assets or this renderer's own
 * copies, and a flag tells which. The shared setters clear the flag; the first use of material(),
 * materials() or setMaterial() clones the list in place and sets it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Mat4 Renderer::drawMatrix() const { return transform().localToWorld(); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
  instanced_ = false;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (!instanced_) {
    // An empty slot gets a default material of its own, so a caller can edit it without a null
    // check.
    for (auto& m : materials_) m = m ? m->clone() : std::make_shared<Material>();
    instanced_ = true;
  }
  return materials_;
}

std::shared_ptr<Material> Renderer::material() {
  // Runs first, even for an empty list, so that the flag is set. Otherwise a later materials()
  // would clone the material added below and detach the pointer already handed out.
  materials();
  if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
  return materials_.front();
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
  // Marks the list as owned before the new material goes in; otherwise the next materials() call
  // would swap it for a clone.
  materials();
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
}

Bounds Renderer::bounds() const {
  const auto& mesh = drawnMesh();
  if (!mesh) return {transform().position(), Vec3{0}};
  return Bounds::fromMinMax(mesh->boundsMin, mesh->boundsMax).transformed(drawMatrix());
}

Mat4 SkinnedMeshRenderer::drawMatrix() const {
  if (SceneObject* bone = rootBone.get()) return bone->transform().localToWorld();
  return Renderer::drawMatrix();
}

// Renderer names this struct as a friend, which lets the registration below reach the private
// list.
struct RendererFields {
  static void describe(ClassBuilder<Renderer>& c) { c.field("materials", &Renderer::materials_); }
};

namespace {
const ComponentClass<Renderer> kRenderer("Renderer", [](auto& c) { RendererFields::describe(c); });
const ComponentClass<MeshRenderer> kMeshRenderer("MeshRenderer", [](auto& c) {
  c.template base<Renderer>();
  c.field("mesh", &MeshRenderer::mesh);
});
const ComponentClass<SkinnedMeshRenderer> kSkinned("SkinnedMeshRenderer", [](auto& c) {
  c.template base<Renderer>();
  c.field("mesh", &SkinnedMeshRenderer::mesh);
  c.field("rootBone", &SkinnedMeshRenderer::rootBone);
});
}  // namespace

}  // namespace engine
