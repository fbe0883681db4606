#pragma once
// EX_CopiarTransform_Eje_Y: makes its object follow another object's position and heading (turning
// about the vertical axis only), each frame.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class EX_CopiarTransform_Eje_Y : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> objetivoPosicion;   // position source while `copiando`
  engine::Ref<engine::SceneObject> objetivoPosicionA;  // position source while `copiandoA`
  engine::Ref<engine::SceneObject> objetivoRotacion;   // heading source in both modes
  bool copiando = true;
  bool copiandoA = false;

  // Both modes may run in one frame; the second wins. A source that is gone is skipped.
  void update() override;
  // At once: `t`'s world position, and `t`'s own heading.
  void AsignarTransform(const engine::Transform& t);

 private:
  void Copiar(const engine::Ref<engine::SceneObject>& fuentePosicion);
};
