// The door reports of the two door kinds. They are compiled with the door classes: a build without
// them has no door to report.
#include "game/enemies/EN_EnemigoBase.h"

#if __has_include("game/interaction/IT_PuertaBase.h")
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_Puerta.h"

namespace {

// Open, or locked with its bolt shut: the enemy does not open it.
bool cerrada(const IT_PuertaBase& p) { return p.cerradaConLlave && !p._cerrojoAbierto; }

template <class Puerta>
void informar(EN_EnemigoBase& e, Puerta* p) {
  if (!p) return;
  engine::Ref<Puerta> ref(p);
  e.Informar_AbrirPuerta(*p, p->_abierta, cerrada(*p), [ref] {
    if (Puerta* q = ref.get()) q->Interaccionar_Enemigo();
  });
}

}  // namespace

void EN_EnemigoBase::Informar_AbrirPuerta(IT_Puerta* puerta) { informar(*this, puerta); }
void EN_EnemigoBase::Informar_AbrirPuerta(IT_DoorAnim* puerta) {
  if (rasgos_.abrePuertasAnimadas) informar(*this, puerta);
}
#endif
