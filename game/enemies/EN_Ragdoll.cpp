#include "game/enemies/EN_Ragdoll.h"

#include "engine/scene/Registry.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Recorrido.h"

static const engine::ComponentClass<EN_Ragdoll> registration("EN_Ragdoll", [](auto& c) {
  c.template base<Ragdollchik>();
  c.template field<engine::Ref<EN_Enemigo>>("enemigo", &EN_Ragdoll::enemigo);
  c.template field<engine::Ref<EN_Vision>>("vision", &EN_Ragdoll::vision);
  c.template field<engine::Ref<engine::Text>>("OrmeGone", &EN_Ragdoll::OrmeGone);
});

void EN_Ragdoll::PedirReaparicion() {
  if (EN_Enemigo* e = enemigo.get())
    if (EN_Recorrido* r = e->recorrido.get()) r->findPoint = true;
}
