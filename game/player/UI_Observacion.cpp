#include "game/player/UI_Observacion.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

static const engine::ComponentClass<UI_Observacion> registration("UI_Observacion", [](auto& c) {
  c.operation("Observar", &UI_Observacion::Observar);
  c.operation("DetenerObservacion", &UI_Observacion::DetenerObservacion);
});

void UI_Observacion::awake() {
  imagen_ = object().getComponent<engine::Image>();
  texto_ = nullptr;
  for (const auto& hijo : object().children())
    if (auto* t = hijo->getComponentInChildren<engine::Text>(true)) {
      texto_ = t;
      break;
    }
}

void UI_Observacion::Observar(std::string t) {
  // The stopped routine leaves the panel as it was: an earlier hint stays up until this one shows.
  if (rutina_.state()) stopRoutine(rutina_);
  rutina_ = startRoutine(MostrarObservacion(std::move(t)));
}

void UI_Observacion::DetenerObservacion() {
  // The handle is kept after a hint runs out, so a late call restores the panel once more, harmlessly.
  if (!rutina_.state()) return;
  stopRoutine(rutina_);
  Restaurar();
}

engine::Routine UI_Observacion::MostrarObservacion(std::string t) {
  co_await engine::Wait(kRetrasoSegundos);
  if (engine::Image* imagen = imagen_.get()) imagen->setEnabled(true);
  if (engine::Text* texto = texto_.get()) {
    texto->setEnabled(true);
    texto->text = t;
  }
  co_await engine::Wait(kDuracionSegundos);
  Restaurar();
}

void UI_Observacion::Restaurar() {
  if (engine::Image* imagen = imagen_.get()) imagen->setEnabled(false);
  if (engine::Text* texto = texto_.get()) {
    texto->setEnabled(false);
    texto->text = TextoEnReposo;
  }
}
