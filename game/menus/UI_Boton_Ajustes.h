#pragma once
// UI_Boton_Ajustes: opens and closes the menu's settings panel, each with its menu sound.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class UI_Boton_Ajustes : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> ajustes;

  void Abrir_Ajustes();
  void Cerrar_Ajustes();
};
