/*
 * Moves the item to a random free throw spot when it starts and gives it a random heading. The
 * spot comes from the scene's registry, which takes it off its list as it hands it out.
 */
#include "game/interaction/OJ_ParaTirar.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/OJ_Contenido.h"

static const engine::ComponentClass<OJ_ParaTirar> registration("OJ_ParaTirar",
                                                               [](auto& c) { c.template base<IT_Recogible>(); });

void OJ_ParaTirar::onEnable() { VisibleParaMano = true; }

void OJ_ParaTirar::AlCrear() { IT_Recogible::AlCrear(); }

void OJ_ParaTirar::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  OJ_Contenido* registro = contenido.get();
  if (!registro) {
    engine::log::error("OJ_ParaTirar " + object().path() + ": the scene has no OJ_Contenido to scatter it");
    return;
  }
  engine::Transform* spot = registro->ObtenerPosicion_ParaTirar(object().path());
  // With no spot left the registry has already logged the error, and the item stays where the
  // scene put it.
  if (!spot) return;
  transform().setPosition(spot->position());
  const engine::Vec3 angulos = transform().eulerAngles();
  // Only the y angle is drawn anew; x and z are written back as read, so the item keeps its tilt.
  transform().setEulerAngles({angulos.x, engine::Random::range(-90.0f, 90.0f), angulos.z});
}
