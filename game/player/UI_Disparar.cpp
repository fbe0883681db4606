/*
 * Polls the holder and reads Cargada only once a pointer to the carried shotgun exists. With no
 * holder, or another item carried, arma is null and the button stays dark.
 */
#include "game/player/UI_Disparar.h"

#include "engine/scene/Registry.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_5_Arma.h"

static const engine::ComponentClass<UI_Disparar> registration("UI_Disparar",
                                                              [](auto& c) { c.template base<UI_Boton>(); });

void UI_Disparar::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera();
  const PZ_5_Arma* arma = cartera ? cartera->Obtener_ElementoEnCartera<PZ_5_Arma>() : nullptr;
  Encender(cartera && cartera->Contiene<PZ_5_Arma>() && arma && arma->Cargada);
}
