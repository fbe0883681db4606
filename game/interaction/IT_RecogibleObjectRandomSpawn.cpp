/*
 * Gives an object one random spot of its group when it starts. awake looks up the registry through
 * AlCrear, and start then draws the spot through AlEmpezar, so the lookup has to stay in the
 * earlier step. Both entry points are final; a subclass extends the two virtual methods.
 */
#include "game/interaction/IT_RecogibleObjectRandomSpawn.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/interaction/OJ_Contenido.h"

static const engine::ComponentClass<IT_RecogibleObjectRandomSpawn> registration(
    "IT_RecogibleObjectRandomSpawn", [](auto& c) {
      c.template base<IT_Interactivo>();
      c.field("posicionarseAleatoriamente", &IT_RecogibleObjectRandomSpawn::posicionarseAleatoriamente);
      c.field("hacerHijo", &IT_RecogibleObjectRandomSpawn::hacerHijo);
      c.field("grupo", &IT_RecogibleObjectRandomSpawn::grupo);
    });

void IT_RecogibleObjectRandomSpawn::awake() { AlCrear(); }

void IT_RecogibleObjectRandomSpawn::start() { AlEmpezar(); }

void IT_RecogibleObjectRandomSpawn::AlCrear() { contenido = world().findObjectOfType<OJ_Contenido>(); }

void IT_RecogibleObjectRandomSpawn::AlEmpezar() {
  if (!posicionarseAleatoriamente) return;
  OJ_Contenido* registro = contenido.get();
  if (!registro) {
    engine::log::error(className() + " " + object().path() +
                       ": asks for a spawn spot but the scene has no OJ_Contenido");
    return;
  }
  // The spot leaves the free list, so no one else draws it. A null result was already logged by
  // the registry.
  OJ_Posicion* spot = registro->ObtenerPosicion_Elemento(grupo, object().path());
  if (!spot) return;
  if (hacerHijo) {
    posicionAsignada = &spot->ObtenerPosicion(this).object();
    transform().setParent(&spot->transform(), false);
    transform().setLocalPosition(engine::Vec3(0));
    transform().setLocalEulerAngles(engine::Vec3(0));
  } else {
    // Rotation, parent and posicionAsignada stay unchanged on this path.
    transform().setPosition(spot->transform().position());
  }
}
