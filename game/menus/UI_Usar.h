#pragma once
// UI_Usar: the skin viewer's use button area: "use" for an unlocked skin, "in use" for the selected
// one, nothing for a locked one.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

enum class EstadoBoton : std::int32_t { Usar = 0, Usando = 2, Desactivar = 3 };

class UI_VisualizadorSkins;

class UI_Usar : public engine::Component {
 public:
  engine::Ref<UI_VisualizadorSkins> visualizadorSkins;
  engine::Ref<engine::SceneObject> boton_Usar;
  engine::Ref<engine::SceneObject> boton_Usando;

  void Asigar_Estado(EstadoBoton estadoBoton);
  void Boton_Usar();
  void Boton_Usando();
  void Desactivar_Botones();
  void Boton_Desactivar() { Desactivar_Botones(); }
  // Bound to the use buttons with their EstadoBoton value.
  void Click(int estadoBoton);
  void Reproducir_Sonido();
};
