#include "game/player/UI_BotonTrampa.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

static const engine::ComponentClass<UI_BotonTrampa> registration("UI_BotonTrampa", [](auto& c) {
  c.field("boton", &UI_BotonTrampa::boton);
});

void UI_BotonTrampa::awake() {
  if (!boton) boton = object().getComponent<engine::Button>();
}

void UI_BotonTrampa::Escuchar(std::function<void()> alPulsar) {
  Callar();
  if (engine::Button* b = boton.get()) id_ = b->onClick.addListener(std::move(alPulsar));
}

void UI_BotonTrampa::Callar() {
  if (engine::Button* b = boton.get(); b && id_ != 0) b->onClick.removeListener(id_);
  id_ = 0;
}
