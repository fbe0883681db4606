#pragma once
// SC_Cofre: the reward chest. Once its video has closed, the view moves to a close-up of the chest;
// each tap shakes it, and after nine taps, or two seconds without one after the first, it opens and
// a locked skin is won and shown in the skin viewer. The chest screen's close button brings the menu
// back as it was.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class SC_SistemaCofre;
class UI_Usar;
class UI_VisualizadorSkins;

class SC_Cofre : public engine::Component {
 public:
  static constexpr float tiempoEsperaToques = 2.0f;  // seconds: the longest pause between taps
  static constexpr std::int32_t kToquesMaximos = 9;
  inline static const std::string kSacudir = "Sacudir";
  inline static const std::string kAbrir = "Abrir";

  engine::Ref<engine::Animator> animatorCofre;
  engine::Ref<engine::Animator> animatorCamaraCofre;
  engine::Ref<UI_VisualizadorSkins> visualizador_Skins;
  engine::Ref<SC_SistemaCofre> sistema_Cofre;
  engine::Ref<UI_Usar> botonUsar;
  engine::Ref<engine::CanvasGroup> canvas_Group_Inicio;
  engine::Ref<engine::CanvasGroup> canvas_Group_Tienda;
  engine::Ref<engine::SceneObject> camaraMenu;
  engine::Ref<engine::SceneObject> camaraAnimacion;
  std::int32_t toques = 0;
  bool enCurso = false;

  // Called when the chest's video has closed (on this platform the chest button calls it at once).
  void VideoRecompensadoCerrado(bool completado);
  void Desactivar();
  void ResetearTriggers();
  void Ganar_Skin();
  void Activar() {}

 private:
  struct EstadoGrupo {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  engine::Routine Toques();
  static EstadoGrupo Guardar(const engine::CanvasGroup* grupo);
  static void Restaurar(engine::CanvasGroup* grupo, const EstadoGrupo& estado);

  // The two panels as they were when the chest opened: closing the chest puts them back so.
  EstadoGrupo inicioAntes_, tiendaAntes_;
};
