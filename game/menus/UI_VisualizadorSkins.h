#pragma once
// UI_VisualizadorSkins: the skin viewer. It fades in over a 3-D preview of the object wearing the
// skin, with its name, description and rarity; using an unlocked skin selects it in the skin store.
// Closed, it stays active but transparent, so that tiles and chests can still open it.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/ES_Datos.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class MeshRenderer;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

struct ES_Skin_Contenedor;
class ES_ExtrasSkin;
class UI_Rareza_Skin;
class UI_Usar;

enum class ConfiguracionVisualizador : std::int32_t { Con_Interaccion = 0, Sin_Interaccion = 1 };

class UI_VisualizadorSkins : public engine::Component {
 public:
  static constexpr float kFundido = 1.0f;  // seconds of the fade-in
  inline static const std::string kEstadoCamara = "Acercarse";

  engine::Ref<engine::Animator> camara;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> ui_nombre;
  engine::Ref<engine::Text> ui_descripcion;
  engine::Ref<UI_Rareza_Skin> ui_rareza;
  engine::Ref<engine::MeshRenderer> meshRenderer_Gorro;
  engine::Ref<engine::MeshRenderer> meshRenderer_Arma;
  engine::Ref<engine::MeshRenderer> meshRenderer_Puerta;
  engine::Ref<engine::MeshRenderer> meshRenderer_PantallaCine;
  engine::Ref<engine::MeshRenderer> meshRenderer_Dron;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshRenderer_Muñeco;
  engine::Ref<engine::Image> fondoPanel;
  engine::Ref<UI_Usar> botonUsar;
  engine::Ref<ES_ExtrasSkin> skinGorroMenu;
  bool _visualizando = false;
  std::int32_t _index = 0;
  TipoSkin _tipoSkin = TipoSkin::Gorro;
  engine::SceneEvent visualizador_Skins_Aplicar_Cambios;  // a skin was selected or unlocked

  void start() override;
  void update() override;

  // Shows skin `index` of a kind; false when the request is ignored (a fade-in runs, the viewer is
  // inactive, or the skin content has no such skin).
  bool Visualizar_Skin(int index, TipoSkin tipoSkin);
  void Seleccionar_Skin_Globalmente();
  // Whether the skin on show is its kind's selected skin in the store.
  bool EsLaSeleccionada() const;
  void Configurar(ConfiguracionVisualizador configuracion);
  void Cerrar(bool reproducirSonidoCerrar);
  void Desactivar_Skins();

 private:
  engine::Routine Mostrar(ES_Skin_Contenedor skin);
  engine::RoutineHandle rutina_;
};
