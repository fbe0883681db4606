#pragma once
// Renderer: the base of everything that draws a mesh with materials. It keeps the shared
// materials (assets) and, once a caller asks for material() or materials(), its own copies, so
// that a change made through them reaches this renderer only.
//
// Visibility is decided once per frame by frustum tests against every enabled camera whose
// culling mask holds the object's layer, also in headless runs. When it changes, every enabled
// component of the object gets onBecameVisible() or onBecameInvisible(). A renderer that is
// disabled, or whose object leaves the active hierarchy, becomes invisible (and the enabled
// components of that object hear of it even though the object is now inactive).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Mesh.h"

namespace engine {

class Renderer : public Component {
 public:
  // The mesh the renderer draws (null draws nothing and is never visible).
  virtual const std::shared_ptr<Mesh>& drawnMesh() const = 0;
  // Object-to-world matrix the mesh is drawn with.
  virtual Mat4 drawMatrix() const;

  // The first shared material (null when there is none).
  std::shared_ptr<Material> sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own copy of the first material, made on first call from the shared one (a
  // white "Standard" material when there is none). Later calls return the same copy.
  std::shared_ptr<Material> material();
  // Replaces the first material with `material` as this renderer's own (no copy is made).
  void setMaterial(std::shared_ptr<Material> material);
  // Own copies of all materials, made on first call.
  const std::vector<std::shared_ptr<Material>>& materials();

  // World-space box around the drawn mesh.
  Bounds bounds() const;
  // Seen by at least one camera in the last drawn (or culled) frame.
  bool isVisible() const { return visible_; }

  // Used by the drawing module.
  void setVisibleState(bool visible) { visible_ = visible; }

 private:
  friend struct RendererFields;
  std::vector<std::shared_ptr<Material>> materials_;
  bool instanced_ = false;  // materials_ holds this renderer's own copies
  bool visible_ = false;
};

}  // namespace engine
