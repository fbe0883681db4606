/*
 * Answers what the player holds by comparing run-time classes; both public forms of Contiene end
 * in the same typeid test.
 */
#include "game/interaction/IT_Cartera.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<IT_Cartera> registration("IT_Cartera", [](auto& c) {
  c.operation("Vaciar", &IT_Cartera::Vaciar);
  c.operation("Quitar_ElementoEnCartera", &IT_Cartera::Quitar_ElementoEnCartera);
  c.operation("Quitar_ElementoEnUso", &IT_Cartera::Quitar_ElementoEnUso);
});

void IT_Cartera::awake() { cartera_ = this; }

void IT_Cartera::Vaciar() {
  elementoEnCartera_.reset();
  elementoEnUso_.reset();
}

bool IT_Cartera::ContieneAlgo() const { return elementoEnCartera_ || elementoEnUso_; }

bool IT_Cartera::Contiene(const IT_Interactivo* i) const {
  // A door or puzzle without a sample of its key has no class to compare: nothing matches it.
  if (!i) return false;
  // Dereferencing gives the class of the actual object, not IT_Interactivo.
  return contiene(typeid(*i));
}

bool IT_Cartera::contiene(const std::type_info& clase) const {
  // Each handle is tested before typeid, which throws bad_typeid on a dereferenced null pointer.
  if (IT_Interactivo* llevado = elementoEnCartera_.get(); llevado && typeid(*llevado) == clase) return true;
  IT_Interactivo* enUso = elementoEnUso_.get();
  if (!enUso) return false;
  return typeid(*enUso) == clase;
}
