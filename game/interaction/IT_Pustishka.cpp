/*
 * Clears the hand flag on enabling, then on each frame takes Ready off the icon while the sphere
 * cast has no ElementoEnVista2. Nothing here sets Ready to true.
 */
#include "game/interaction/IT_Pustishka.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/interaction/FloatingUINew.h"
#include "game/player/JG_Vision.h"
#include "game/player/SphereCast.h"

static const engine::ComponentClass<IT_Pustishka> registration("IT_Pustishka",
                                                               [](auto& c) { c.template base<IT_Interactivo>(); });

void IT_Pustishka::awake() {
  Vision = world().findObjectOfType<JG_Vision>();
  vision2 = world().findObjectOfType<SphereCast>();
}

void IT_Pustishka::onEnable() { VisibleParaMano = false; }

void IT_Pustishka::update() {
  const SphereCast* sonda = vision2.get();
  FloatingUINew* icono = FloatingUIB.get();
  // Without a SphereCast found in awake, or without an icon, the frame is skipped.
  if (!sonda || !icono) return;
  if (!sonda->ElementoEnVista2) icono->Ready = false;
}
