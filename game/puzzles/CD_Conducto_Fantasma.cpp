/*
 * Turns the player's crossings of the volume into one flag on the enemy's vision, raised on entry
 * and lowered on exit.
 */
#include "game/puzzles/CD_Conducto_Fantasma.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Vision.h"

static const engine::ComponentClass<CD_Conducto_Fantasma> registration("CD_Conducto_Fantasma", [](auto& c) {
  c.field("enemigo", &CD_Conducto_Fantasma::enemigo);
});

void CD_Conducto_Fantasma::onTriggerEnter(engine::Collider& other) { Ocultar(other, true); }
void CD_Conducto_Fantasma::onTriggerExit(engine::Collider& other) { Ocultar(other, false); }

void CD_Conducto_Fantasma::Ocultar(const engine::Collider& other, bool oculto) {
  if (!other.object().compareTag(ES_Tags::Jugador)) return;
  // The flag is a plain value, not a count of volumes, so the latest crossing decides it. Without
  // an enemy or its vision the crossing has no effect.
  if (EN_Enemigo* e = enemigo.get())
    if (EN_Vision* v = e->vision.get()) v->_perderDeVista = oculto;
}
