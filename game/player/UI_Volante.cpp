/*
 * Tests the type of the object in view on each update. The cast accepts derived drones and turns
 * null into null, so an empty view means dark.
 */
#include "game/player/UI_Volante.h"

#include "engine/scene/Registry.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/DR_Dron.h"

static const engine::ComponentClass<UI_Volante> registration("UI_Volante", [](auto& c) {
  c.template base<UI_Boton>();
  c.field("vision", &UI_Volante::vision);
});

void UI_Volante::update() {
  const JG_Vision* v = vision.get();
  Encender(v && dynamic_cast<DR_Dron*>(v->ElementoEnVista()) != nullptr);
}
