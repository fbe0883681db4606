#include "game/core/ES_EscenaCargando.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"

static const engine::ComponentClass<ES_EscenaCargando> registration("ES_EscenaCargando", [](auto& c) {
  c.field("barraCargando", &ES_EscenaCargando::barraCargando);
  c.field("contenedor", &ES_EscenaCargando::contenedor);
  c.field("cargarAlIniciar", &ES_EscenaCargando::cargarAlIniciar);
  c.field("escenaCargar", &ES_EscenaCargando::escenaCargar);
  c.operation("CargarEscenaAsyncronica", &ES_EscenaCargando::CargarEscenaAsyncronica);
});

void ES_EscenaCargando::start() {
  if (cargarAlIniciar) CargarEscenaAsyncronica(escenaCargar);
}

void ES_EscenaCargando::CargarEscenaAsyncronica(std::string escena) {
  if (Cargando()) return;
  panelMostrado_ = false;
  if (contenedor && !contenedor->activeSelf()) {
    contenedor->setActive(true);
    panelMostrado_ = true;
  }
  rutina_ = startRoutine(Cargar(std::move(escena)));
}

engine::Routine ES_EscenaCargando::Cargar(std::string escena) {
  carga_ = world().loadSceneAsync(escena);
  // On success the new scene replaces this one (this component included) on the frame the load
  // ends, so the loop only comes out of it when this object survives scene loads or the load failed.
  while (!carga_->done()) {
    if (barraCargando) barraCargando->setValue(std::clamp(carga_->progress() / 0.9f, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  // The engine has logged why; the current scene goes on, so the panel this load put up goes away.
  if (carga_->failed() && panelMostrado_ && contenedor) contenedor->setActive(false);
}

void ES_EscenaCargando::CargarConPanel(const std::string& escena) {
  auto* cargador = engine::World::current().findObjectOfType<ES_EscenaCargando>();
  if (!cargador) {
    engine::log::warning("no loading panel (ES_EscenaCargando) in the scene to load \"" + escena + "\" with");
    return;
  }
  cargador->CargarEscenaAsyncronica(escena);
}
