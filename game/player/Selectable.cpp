#include "game/player/Selectable.h"

#include <cstdio>

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

static const engine::ComponentClass<Selectable> registration("Selectable", [](auto& c) {
  c.field("lookPercentageLabel", &Selectable::lookPercentageLabel);
});

void Selectable::update() {
  engine::Text* etiqueta = lookPercentageLabel.get();
  if (!etiqueta) return;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2f", LookPercentage);
  etiqueta->text = texto;
}
