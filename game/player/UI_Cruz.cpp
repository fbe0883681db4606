/*
 * Compares what the view ray reports with what the holder carries, on each update. The match is by
 * object identity, so the cross of another mirror does not light the button.
 */
#include "game/player/UI_Cruz.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/PZ_2_Cruz.h"
#include "game/puzzles/PZ_2_Espejo.h"

static const engine::ComponentClass<UI_Cruz> registration("UI_Cruz", [](auto& c) { c.template base<UI_Boton>(); });

void UI_Cruz::awake() {
  // This override hides the base version, so the base set-up has to be called explicitly.
  UI_Boton::awake();
  vision_ = world().findObjectOfType<JG_Vision>();
}

void UI_Cruz::update() {
  const JG_Vision* v = vision_.get();
  const auto* espejo = v ? dynamic_cast<const PZ_2_Espejo*>(v->ElementoEnVista()) : nullptr;
  const IT_Cartera* cartera = IT_Cartera::cartera();
  const IT_Interactivo* llevado = cartera ? cartera->ElementoEnCartera() : nullptr;
  // Carrying nothing is not carrying the cross, even for a mirror that has none.
  Encender(espejo && llevado && llevado == espejo->cruz.get() && !espejo->_lanzado);
}
