#pragma once
// ES_ExtrasSkin: dresses its object in the selected skin of its kind: the main texture of each of its
// renderer's own materials becomes the skin's texture, from the first frame on.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"
#include "game/core/ES_Datos.h"

class ES_ExtrasSkin : public engine::Component {
 public:
  TipoSkin tipoSkin = TipoSkin::Gorro;

  engine::Ref<engine::MeshRenderer> renderizadorMalla;
  engine::Ref<engine::SkinnedMeshRenderer> renderizadorPiel;
  std::vector<std::shared_ptr<engine::Material>> materiales;  // the renderer's own instances

  void awake() override;
  void start() override;
  // Puts the selected skin's texture on every cached material; the skin screens call it again after
  // a selection.
  void Cargar_Skin();
};
