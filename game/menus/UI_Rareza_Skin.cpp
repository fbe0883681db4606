/*
 * Turns a rarity number into a row of stars by switching each star's object on or off.
 */
#include "game/menus/UI_Rareza_Skin.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

static const engine::ComponentClass<UI_Rareza_Skin> registration("UI_Rareza_Skin", [](auto& c) {
  c.field("estrellas", &UI_Rareza_Skin::estrellas);
});

void UI_Rareza_Skin::AsignarRareza(int rareza) {
  // With rareza 3 and five stars, indices 0 to 2 show and 3 and 4 hide. The index is cast to int
  // because an unsigned comparison would make -1 huge and light them all.
  for (std::size_t i = 0; i < estrellas.size(); ++i)
    if (estrellas[i]) estrellas[i]->object().setActive(static_cast<int>(i) < rareza);
}
