#pragma once
// UI_Skin: one tile of the skin shop. It shows whether its skin is unlocked (white or grey) and
// whether it is its kind's selected skin (the mark of its first child), following the store through
// the viewer's notice; a tap opens the skin in the viewer.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/ES_Datos.h"

namespace engine {
class Image;
}

class UI_VisualizadorSkins;
class UI_Usar;

class UI_Skin : public engine::Component {
 public:
  TipoSkin tipoSkin = TipoSkin::Gorro;
  std::int32_t skinIndex = 0;
  engine::Ref<UI_VisualizadorSkins> visualizador;
  engine::Ref<UI_Usar> botonUsar;
  engine::Ref<engine::Image> imagen;
  engine::Ref<engine::Image> marcaSeleccion;
  engine::Color colorDesbloqueada{1, 1, 1, 1};
  engine::Color colorBloqueada{0.3f, 0.3f, 0.3f, 1};
  bool desbloqueada = false;
  bool seleccionada = false;

  void awake() override;
  // A tile of a section shown later reads the store then, not only at the viewer's notices.
  void onEnable() override { Comprobar_Desbloqueo(); }
  void onDestroy() override;
  void onTap() override { Boton_VisualizarSkin(); }

  void Comprobar_Desbloqueo();
  void Bloqueada();
  void Desbloqueada();
  void Seleccionar();
  void Deseleccionar();
  void Boton_VisualizarSkin();

 private:
  engine::SceneEvent::ListenerId escucha_ = 0;
};
