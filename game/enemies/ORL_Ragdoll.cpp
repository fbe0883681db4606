#include "game/enemies/ORL_Ragdoll.h"

#include "engine/scene/Registry.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_Recorrido.h"

static const engine::ComponentClass<ORL_Ragdoll> registration("ORL_Ragdoll", [](auto& c) {
  c.template base<Ragdollchik>();
  c.template field<engine::Ref<EN_EnemigoOrl>>("enemigo", &ORL_Ragdoll::enemigo);
  c.template field<engine::Ref<EN_VisionOrl>>("vision", &ORL_Ragdoll::vision);
  c.template field<engine::Ref<engine::Text>>("OrmeGone", &ORL_Ragdoll::OrmeGone);
});

void ORL_Ragdoll::PedirReaparicion() {
  if (EN_EnemigoOrl* e = enemigo.get())
    if (EN_Recorrido* r = e->recorrido.get()) r->ObtenerPuntoOrl();
}
