#pragma once
// ES_EscenaCargando: the loading panel of a scene. Every scene change except the intro's and the level
// reloads goes through it: the panel shows and its bar follows the background load, which reports
// progress up to 0.9 before the new scene takes over (so the bar is full at 0.9). One load at a time:
// a request while a load runs is dropped.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class SceneLoad;
class Slider;
}  // namespace engine

class ES_EscenaCargando : public engine::Component {
 public:
  engine::Ref<engine::Slider> barraCargando;    // range 0 to 1
  engine::Ref<engine::SceneObject> contenedor;  // the panel: bar and background
  bool cargarAlIniciar = false;
  std::string escenaCargar;  // loaded at start when cargarAlIniciar

  void start() override;

  // Starts the background load of `escena` behind the panel, unless a load is running. A scene that
  // cannot be loaded leaves the current one running: the panel goes away and later loads are possible.
  void CargarEscenaAsyncronica(std::string escena);

  // Busy while the load routine runs: a routine stopped early (the panel's object deactivated during a
  // load) frees the loader for later requests.
  bool Cargando() const { return rutina_.running(); }
  // The load running now (or the last one); empty before the first.
  const std::shared_ptr<engine::SceneLoad>& Carga() const { return carga_; }

  // CargarEscenaAsyncronica on the first loader of the loaded scenes; a warning when there is none.
  static void CargarConPanel(const std::string& escena);

 private:
  engine::Routine Cargar(std::string escena);

  engine::RoutineHandle rutina_;
  bool panelMostrado_ = false;  // this load activated the panel
  std::shared_ptr<engine::SceneLoad> carga_;
};
